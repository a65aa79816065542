#pragma once
// A hidden drifter of the woods that wanders in jerky random turns and never strikes (its swing never
// advances); it stays on cleared levels.
#include "enemies/Enemy.h"

class Shroom : public Enemy {
  public:
    Shroom(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
