#pragma once
// A lava walker whose every strike spits a 20-frame burst of beam pieces, each a quarter of its damage.
#include <memory>

#include "enemies/Enemy.h"

class LavaDino : public Enemy {
  public:
    LavaDino(int x = 0, int y = 0);

    std::shared_ptr<engine::Spritemap> magicBolt2; // the mouth flash

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
