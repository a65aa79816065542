#pragma once
// The beast's double-size edition. A mini-boss: its health bar and hit flash are purple, it never bursts into
// gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_07/Beast.h"

class Boss_Beast : public Beast {
  public:
    Boss_Beast(int x = 0, int y = 0) : Beast(x, y, look) {}

    static const bestiary::Look look;
};
