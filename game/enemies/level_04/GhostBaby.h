#pragma once
// The ghost larva hatched from an egg: it rises and lurches after player 1 for good, with 6 hit points
// whatever its row says and no health bar.
#include "enemies/Enemy.h"

class GhostBaby : public Enemy {
  public:
    GhostBaby(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}
};
