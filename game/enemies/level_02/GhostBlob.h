#pragma once
// A small ghostly blob that walks like the others and bobs its shadow.
#include "enemies/Enemy.h"

class GhostBlob : public Enemy {
  public:
    GhostBlob(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
