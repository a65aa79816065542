#pragma once
// A side-view skeleton with a long blade: mirrored by its facing, its pivot kept 6 px inside the blade side.
#include "enemies/Enemy.h"

class SkelKnight : public Enemy {
  public:
    SkelKnight(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
