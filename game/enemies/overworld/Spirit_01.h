#pragma once
// A walker of the haunted places: fades in only near the hero; its kill is remembered per level.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Spirit_01 : public Enemy {
  public:
    Spirit_01(int x = 0, int y = 0) : Spirit_01(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Spirit_01(int x, int y, const bestiary::Look& look);
};
