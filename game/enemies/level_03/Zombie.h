#pragma once
// The reference walker: a four-way melee chaser of the crypt floors.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Zombie : public Enemy {
  public:
    Zombie(int x = 0, int y = 0) : Zombie(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Zombie(int x, int y, const bestiary::Look& look);
};
