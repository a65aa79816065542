#pragma once
// A four-way beast of the last floors.
#include "enemies/Enemy.h"

class Beast : public Enemy {
  public:
    Beast(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
