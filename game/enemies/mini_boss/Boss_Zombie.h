#pragma once
// The zombie's double-size edition, rising slowly from the ground, on a sheet with its own frames. A
// mini-boss: its health bar and hit flash are purple, it never bursts into gibs, it dies in a slow purple
// explosion and always drops loot.
#include "enemies/level_03/Zombie.h"

class Boss_Zombie : public Zombie {
  public:
    Boss_Zombie(int x = 0, int y = 0);

    static const bestiary::Look look;
    void updateGfxList() override;
    void specificAnimation() override;
};
