#pragma once
// A small coloured spark that rises and fades: from a weapon while a charged hit is armed, and under the
// title picture.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class SwordBuff : public engine::Entity {
  public:
    // Placed up to 8 px either way of (x, y) at random. The angle is accepted and changes nothing: sparks
    // never turn.
    SwordBuff(int x, int y, double angle = 0, std::uint32_t colour = 0xFFFFFF);

    std::shared_ptr<engine::Spritemap> sprite;

    void update() override;
};
