#pragma once
// A riser of the dunes: it climbs out of the sand and lurches after player 1 for good; its kill is remembered
// per level.
#include "enemies/Enemy.h"

class SandGhost : public Enemy {
  public:
    SandGhost(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}
};
