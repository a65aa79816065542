#pragma once
// The evil spirit's double-size edition, with a bigger orb held higher. A mini-boss: its health bar and hit
// flash are purple, it never bursts into gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_02/Evil_Spirit.h"

class Boss_Evil_Spirit : public Evil_Spirit {
  public:
    Boss_Evil_Spirit(int x = 0, int y = 0) : Evil_Spirit(x, y, look) {}

    static const bestiary::Look look;
    void placeOrb() override;
};
