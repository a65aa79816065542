#pragma once
// The glob's double-size edition. A mini-boss: its health bar and hit flash are purple, it never bursts into
// gibs, it dies in a slow purple explosion and always drops loot.
#include "enemies/level_02/GhostBlob.h"

class Boss_GhostBlob : public GhostBlob {
  public:
    Boss_GhostBlob(int x = 0, int y = 0) : GhostBlob(x, y, look) {}

    static const bestiary::Look look;
};
