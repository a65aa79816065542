#pragma once
// The beam and turning ring that stand on a hero who levels up. Made 8 px right of and 16 px below the
// given point, it stands on its player's published position from its first update and fades in 99.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"

class LevelUp : public engine::Entity {
  public:
    LevelUp(int x, int y, std::int32_t player = 0);

    std::int32_t player = 0; // 0 player 1, 1 player 2
    std::shared_ptr<engine::Spritemap> beam, ring;
    std::shared_ptr<engine::GraphicList> pictures;

    void update() override;
};
