#pragma once
// The demon knight's double-size edition, on a sheet with its own walk and pose frames. A mini-boss: its
// health bar and hit flash are purple, it never bursts into gibs, it dies in a slow purple explosion and
// always drops loot.
#include "enemies/level_06/DemonKnight.h"

class Boss_DemonKnight : public DemonKnight {
  public:
    Boss_DemonKnight(int x = 0, int y = 0);

    static const bestiary::Look look;
    void updateGfxList() override;
    void specificAnimation() override;
};
