#pragma once
// The blue ghost's double-size edition. A mini-boss: its health bar and hit flash are purple, it never bursts
// into gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_02/BlueGhost.h"

class Boss_BlueGhost : public BlueGhost {
  public:
    Boss_BlueGhost(int x = 0, int y = 0) : BlueGhost(x, y, look) {}

    static const bestiary::Look look;
};
