#pragma once
// A walker of the haunted places: fades in only near the hero; its kill is remembered per level.
#include "enemies/Enemy.h"

class Spirit_01 : public Enemy {
  public:
    Spirit_01(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
