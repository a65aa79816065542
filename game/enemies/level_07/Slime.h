#pragma once
// A caster of the last floors that shakes out "lightning" bolts, its orb always in front of it.
#include "enemies/Enemy.h"

class Slime : public Enemy {
  public:
    Slime(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
