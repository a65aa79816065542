#pragma once
// A hidden caster of the spirit floors: it stands and sends "magic" bolts, holding its orb above its head.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Evil_Spirit : public Enemy {
  public:
    Evil_Spirit(int x = 0, int y = 0) : Evil_Spirit(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Evil_Spirit(int x, int y, const bestiary::Look& look);
    // The orb's place and size by facing; the mini-boss holds it elsewhere.
    virtual void placeOrb();
};
