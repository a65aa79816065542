#pragma once
// A heavy side-view lava walker that faces its target; it starts still and on a random side.
#include "enemies/Enemy.h"

class LavaFat : public Enemy {
  public:
    LavaFat(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
