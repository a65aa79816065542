#pragma once
// A small ghostly blob that walks like the others and bobs its shadow.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class GhostBlob : public Enemy {
  public:
    GhostBlob(int x = 0, int y = 0) : GhostBlob(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    GhostBlob(int x, int y, const bestiary::Look& look);
};
