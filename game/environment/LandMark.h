#pragma once
// A statue of the level file: still scenery and a solid obstacle.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Entity.h"
#include "engine/gfx/Image.h"

class LandMark : public engine::Entity {
  public:
    LandMark(int x = 0, int y = 0, std::int32_t statueType = 0);

    // The picture of a statue type; the first desert statue for any type but 0..5.
    static std::string_view artFor(std::int32_t statueType);

    std::int32_t statueType = 0;
    std::shared_ptr<engine::Image> spr;
};
