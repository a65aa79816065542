#pragma once
// The skeleton minions that casters and bosses raise, on two sheets: each climbs out of the ground and
// then hunts player 1 for good. They have numbers of their own instead of a stat row and show no health
// bar.
#include "enemies/Enemy.h"

class SkelMinion : public Enemy {
  public:
    SkelMinion(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}
};

class SkelMinion_02 : public Enemy {
  public:
    SkelMinion_02(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}
};
