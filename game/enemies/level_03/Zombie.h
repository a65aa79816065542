#pragma once
// The reference walker: a four-way melee chaser of the crypt floors.
#include "enemies/Enemy.h"

class Zombie : public Enemy {
  public:
    Zombie(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
