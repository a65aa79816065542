#pragma once
// A side-view knight of the snow fields: it turns toward its target, and its kill is remembered per level.
#include "enemies/Enemy.h"

class IceKnight : public Enemy {
  public:
    IceKnight(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
