#pragma once
// The skeleton archer's double-size edition. A mini-boss: its health bar and hit flash are purple, it never
// bursts into gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_03/SkelArcher.h"

class Boss_SkelArcher : public SkelArcher {
  public:
    Boss_SkelArcher(int x = 0, int y = 0) : SkelArcher(x, y, look) {}

    static const bestiary::Look look;
};
