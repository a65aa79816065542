#pragma once
// A hidden ghost whose every swing is a magic hit (its special-attack chance is 100).
#include "enemies/Enemy.h"

class BlueGhost : public Enemy {
  public:
    BlueGhost(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
