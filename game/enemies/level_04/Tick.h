#pragma once
// A desert burrower: buried until alerted, it emerges for 66 frames, lunges after player 1 and digs in again
// when it calms down; its shadow shows only above ground.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Tick : public Enemy {
  public:
    Tick(int x = 0, int y = 0) : Tick(x, y, look) {}

    static const bestiary::Look look;

    double begin = 1; // emergence countdown: out of the ground below 0.01

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
    void wandering() override {}

  protected:
    // Its mini-boss edition passes its own look.
    Tick(int x, int y, const bestiary::Look& look);
};
