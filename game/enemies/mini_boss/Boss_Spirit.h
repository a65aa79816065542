#pragma once
// The overworld spirit's double-size edition; its kill is remembered per level. A mini-boss: its health bar
// and hit flash are purple, it never bursts into gibs, it dies in a slow purple explosion and always drops
// loot.
#include "enemies/overworld/Spirit_01.h"

class Boss_Spirit : public Spirit_01 {
  public:
    Boss_Spirit(int x = 0, int y = 0) : Spirit_01(x, y, look) {}

    static const bestiary::Look look;
};
