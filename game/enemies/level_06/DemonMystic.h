#pragma once
// A demon-floor caster of "gem" bolts: calm, it stands; alerted, it blinks along a random diagonal every
// 99 frames.
#include "enemies/Enemy.h"

class DemonMystic : public Enemy {
  public:
    DemonMystic(int x = 0, int y = 0);

    double teleporttimer = 1;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}
};
