#pragma once
// An armoured walker of the demon floors: its shadow bobs with its stride.
#include "enemies/Enemy.h"

class DemonKnight : public Enemy {
  public:
    DemonKnight(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
