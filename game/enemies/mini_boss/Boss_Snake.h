#pragma once
// The snake's double-size edition. A mini-boss: its health bar and hit flash are purple, it never bursts into
// gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_04/Snake.h"

class Boss_Snake : public Snake {
  public:
    Boss_Snake(int x = 0, int y = 0) : Snake(x, y, look) {}

    static const bestiary::Look look;
};
