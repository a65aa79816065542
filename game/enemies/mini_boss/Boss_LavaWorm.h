#pragma once
// The lava worm's double-size edition. A mini-boss: its health bar and hit flash are purple, it never bursts
// into gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_05/LavaWorm.h"

class Boss_LavaWorm : public LavaWorm {
  public:
    Boss_LavaWorm(int x = 0, int y = 0) : LavaWorm(x, y, look) {}

    static const bestiary::Look look;
};
