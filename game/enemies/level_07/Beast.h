#pragma once
// A four-way beast of the last floors.
#include "enemies/Bestiary.h"
#include "enemies/Enemy.h"

class Beast : public Enemy {
  public:
    Beast(int x = 0, int y = 0) : Beast(x, y, look) {}

    static const bestiary::Look look;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;

  protected:
    // Its mini-boss edition passes its own look.
    Beast(int x, int y, const bestiary::Look& look);
};
