#pragma once
// A hidden phantom whose every strike looses a 20-frame burst of beam pieces, each a tenth of its damage; it
// stays on cleared levels.
#include <memory>

#include "enemies/Enemy.h"

class Phantom : public Enemy {
  public:
    Phantom(int x = 0, int y = 0);

    std::shared_ptr<engine::Spritemap> magicBolt2; // the mouth flash

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
