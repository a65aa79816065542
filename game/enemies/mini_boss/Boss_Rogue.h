#pragma once
// A hidden rogue mini-boss of the first dungeon, taking the slots of the beggars, thieves and scouts: a
// four-way walker that stops walking beside the hero, never mirrored. A mini-boss.
#include "enemies/Enemy.h"

class Boss_Rogue : public Enemy {
  public:
    Boss_Rogue(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
