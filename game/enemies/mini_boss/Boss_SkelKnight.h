#pragma once
// The skeleton knight's double-size edition, its pivot in the middle, on a sheet with its own frames. A
// mini-boss: its health bar and hit flash are purple, it never bursts into gibs, it dies in a slow purple
// explosion and always drops loot.
#include "enemies/level_03/SkelKnight.h"

class Boss_SkelKnight : public SkelKnight {
  public:
    Boss_SkelKnight(int x = 0, int y = 0);

    static const bestiary::Look look;
    void updateGfxList() override;
    void specificAnimation() override;
};
