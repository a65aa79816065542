#pragma once
// The crypt's summoner: a caster of "ice" bolts that raises a skeleton minion beside itself once in every
// 250 frames of its life, calm or alerted, while the floor holds fewer than ten enemies.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Necro : public Enemy {
  public:
    Necro(int x = 0, int y = 0) : Necro(x, y, look) {}

    static const bestiary::Look look;

    double summonCounter = 1;
    bool summonReady = false;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Necro(int x, int y, const bestiary::Look& look);
    // The orb's place and size by facing; the mini-boss holds it elsewhere.
    virtual void placeOrb();
};
