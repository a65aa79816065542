#pragma once
// The sleeper: a shade that stands for some 3,000, 6,000 or 9,000 calm frames before it first wanders; an
// alert wakes it at once and the rest of its sleep waits for the next calm.
#include "enemies/Enemy.h"

class Shades : public Enemy {
  public:
    Shades(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
