#pragma once
// A hidden caster of the spirit floors: it stands and sends "magic" bolts, holding its orb above its head.
#include "enemies/Enemy.h"

class Evil_Spirit : public Enemy {
  public:
    Evil_Spirit(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
