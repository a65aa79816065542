#pragma once
// A desert caster of "fire" bolts that, while calm, traces a small loop: a circular motion restarted about
// itself every frame, turning 3 degrees each time.
#include <memory>

#include "enemies/Enemy.h"
#include "engine/Tween.h"

class Eyetob : public Enemy {
  public:
    Eyetob(int x = 0, int y = 0);

    std::shared_ptr<engine::CircularMotion> orbit01;
    std::int32_t orbpos = 0;

    void updateGfxList() override;
    void specificAnimation() override;
    void update() override;
};
