#pragma once
// The tick's double-size edition. A mini-boss: its health bar and hit flash are purple, it never bursts into
// gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_04/Tick.h"

class Boss_Tick : public Tick {
  public:
    Boss_Tick(int x = 0, int y = 0) : Tick(x, y, look) {}

    static const bestiary::Look look;
};
