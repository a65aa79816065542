#pragma once
// The lava fat's double-size edition. A mini-boss: its health bar and hit flash are purple, it never bursts
// into gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_05/LavaFat.h"

class Boss_LavaFat : public LavaFat {
  public:
    Boss_LavaFat(int x = 0, int y = 0) : LavaFat(x, y, look) {}

    static const bestiary::Look look;
};
