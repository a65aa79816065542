#pragma once
// A desert snake, mirrored by its facing.
#include "enemies/Enemy.h"

class Snake : public Enemy {
  public:
    Snake(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
