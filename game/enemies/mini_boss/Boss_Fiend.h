#pragma once
// The mini-boss edition of the fiend: twice its size, with the mini-boss HP tier, a health bar, and its
// face turned to where the first hero stands now rather than to its last chase target.
#include "enemies/Enemy.h"

class Boss_Fiend : public Enemy {
  public:
    Boss_Fiend(int x = 0, int y = 0);

    void addSprite() override;
    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}
};
