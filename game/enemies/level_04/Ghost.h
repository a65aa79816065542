#pragma once
// The desert's egg-layer: a caster of "fire" bolts that lays a ghost egg once in every 1,051 frames of its
// life while the floor holds fewer than ten eggs and ten corpses.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Ghost : public Enemy {
  public:
    Ghost(int x = 0, int y = 0) : Ghost(x, y, look) {}

    static const bestiary::Look look;

    double summonCounter = 1;
    bool summonReady = false;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Ghost(int x, int y, const bestiary::Look& look);
    // The orb's place and size by facing; the mini-boss holds it elsewhere.
    virtual void placeOrb();
};
