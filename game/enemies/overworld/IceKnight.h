#pragma once
// A side-view knight of the snow fields: it turns toward its target, and its kill is remembered per level.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class IceKnight : public Enemy {
  public:
    IceKnight(int x = 0, int y = 0) : IceKnight(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    IceKnight(int x, int y, const bestiary::Look& look);
};
