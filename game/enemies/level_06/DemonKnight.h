#pragma once
// An armoured walker of the demon floors: its shadow bobs with its stride.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class DemonKnight : public Enemy {
  public:
    DemonKnight(int x = 0, int y = 0) : DemonKnight(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    DemonKnight(int x, int y, const bestiary::Look& look);
};
