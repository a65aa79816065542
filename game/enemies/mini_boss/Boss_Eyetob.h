#pragma once
// The Eyetob's double-size edition; it holds its orb higher. A mini-boss: its health bar and hit flash are
// purple, it never bursts into gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_04/Eyetob.h"

class Boss_Eyetob : public Eyetob {
  public:
    Boss_Eyetob(int x = 0, int y = 0) : Eyetob(x, y, look) {}

    static const bestiary::Look look;
    void placeOrb() override;
};
