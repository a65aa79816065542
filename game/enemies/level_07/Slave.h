#pragma once
// A chained walker: next to the hero it stops walking and only winds up and strikes.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Slave : public Enemy {
  public:
    Slave(int x = 0, int y = 0) : Slave(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Slave(int x, int y, const bestiary::Look& look);
};
