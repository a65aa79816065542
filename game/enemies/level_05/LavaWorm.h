#pragma once
// A lava emerger: always on the hunt, it comes out once during its first 66 frames and then lunges after
// player 1 wherever player 1 is.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class LavaWorm : public Enemy {
  public:
    LavaWorm(int x = 0, int y = 0) : LavaWorm(x, y, look) {}

    static const bestiary::Look look;

    double begin = 1; // emergence countdown: out of the ground below 0.01

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}

  protected:
    // Its mini-boss edition passes its own look.
    LavaWorm(int x, int y, const bestiary::Look& look);
};
