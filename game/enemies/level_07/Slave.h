#pragma once
// A chained walker: next to the hero it stops walking and only winds up and strikes.
#include "enemies/Enemy.h"

class Slave : public Enemy {
  public:
    Slave(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
