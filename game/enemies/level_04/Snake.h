#pragma once
// A desert snake, mirrored by its facing.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Snake : public Enemy {
  public:
    Snake(int x = 0, int y = 0) : Snake(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Snake(int x, int y, const bestiary::Look& look);
};
