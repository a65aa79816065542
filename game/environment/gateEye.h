#pragma once
// One of the six glowing eyes of the star gate, one per boss; it stays away once its boss is beaten.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class gateEye : public engine::Entity {
  public:
    // (x, y) is the point the gate gives it; `eye` (1..6) is its frame and its boss.
    gateEye(int x = 0, int y = 0, std::int32_t eye = 0);

    std::int32_t eye = 0;
    std::shared_ptr<engine::Spritemap> spr;

    void added() override;

    // The boss-defeated flag that keeps the eye away; none for a number of no eye.
    static std::optional<std::string_view> flag(std::int32_t eye);
};
