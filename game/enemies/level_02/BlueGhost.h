#pragma once
// A hidden ghost whose every swing is a magic hit (its special-attack chance is 100).
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class BlueGhost : public Enemy {
  public:
    BlueGhost(int x = 0, int y = 0) : BlueGhost(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    BlueGhost(int x, int y, const bestiary::Look& look);
};
