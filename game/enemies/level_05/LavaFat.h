#pragma once
// A heavy side-view lava walker that faces its target; it starts still and on a random side.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class LavaFat : public Enemy {
  public:
    LavaFat(int x = 0, int y = 0) : LavaFat(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    LavaFat(int x, int y, const bestiary::Look& look);
};
