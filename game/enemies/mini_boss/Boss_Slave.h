#pragma once
// The chained slave's double-size edition. A mini-boss: its health bar and hit flash are purple, it never
// bursts into gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_07/Slave.h"

class Boss_Slave : public Slave {
  public:
    Boss_Slave(int x = 0, int y = 0) : Slave(x, y, look) {}

    static const bestiary::Look look;
};
