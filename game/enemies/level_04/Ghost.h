#pragma once
// The desert's egg-layer: a caster of "fire" bolts that lays a ghost egg once in every 1,051 frames of its
// life while the floor holds fewer than ten eggs and ten corpses.
#include "enemies/Enemy.h"

class Ghost : public Enemy {
  public:
    Ghost(int x = 0, int y = 0);

    double summonCounter = 1;
    bool summonReady = false;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
