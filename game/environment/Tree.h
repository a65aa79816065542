#pragma once
// A tree of the level file: still scenery, mirrored at random, with no collision type (whether the
// ground under it is walkable is the level grid's business).
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Tree : public engine::Entity {
  public:
    Tree(int x = 0, int y = 0, std::int32_t frame = 0);
    std::shared_ptr<engine::Spritemap> spr;
};
