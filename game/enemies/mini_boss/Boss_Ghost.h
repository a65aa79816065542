#pragma once
// The desert ghost's double-size edition, which lays its eggs as its twin does. A mini-boss: its health bar
// and hit flash are purple, it never bursts into gibs, it dies in a slow purple explosion and always drops
// loot.
#include "enemies/level_04/Ghost.h"

class Boss_Ghost : public Ghost {
  public:
    Boss_Ghost(int x = 0, int y = 0) : Ghost(x, y, look) {}

    static const bestiary::Look look;
    void placeOrb() override;
};
