#pragma once
// The guard figure set behind the boss of the sixth dungeon theme: scenery behind every world object.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Image.h"

class BossGaurd : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -1;

    // (x, y): the boss's placement point.
    BossGaurd(int x = 0, int y = 0);
    std::shared_ptr<engine::Image> spr;
};
