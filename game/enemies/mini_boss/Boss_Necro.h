#pragma once
// The Necro Mage's double-size edition: its orb rides higher and to the side it faced last update. A
// mini-boss: its health bar and hit flash are purple, it never bursts into gibs, it dies in a slow purple
// explosion and always drops loot.
#include "enemies/level_03/Necro.h"

class Boss_Necro : public Necro {
  public:
    Boss_Necro(int x = 0, int y = 0) : Necro(x, y, look) {}

    static const bestiary::Look look;
    void placeOrb() override;
};
