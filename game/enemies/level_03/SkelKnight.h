#pragma once
// A side-view skeleton with a long blade: mirrored by its facing, its pivot kept 6 px inside the blade side.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class SkelKnight : public Enemy {
  public:
    SkelKnight(int x = 0, int y = 0) : SkelKnight(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    SkelKnight(int x, int y, const bestiary::Look& look);
};
