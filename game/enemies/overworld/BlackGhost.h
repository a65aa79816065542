#pragma once
// A hidden drifter that wanders in jerky random turns and strikes when it reaches the hero; it stays on
// cleared levels.
#include "enemies/Enemy.h"

class BlackGhost : public Enemy {
  public:
    BlackGhost(int x = 0, int y = 0);

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
