#pragma once
// The one-shot push block: pushed once from the side its direction allows ("allways": any side), it
// slides 16 px away from the hero at 0.5 px a frame, stops at "solid", and never moves again.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class MoveableBlock_02 : public engine::Entity {
  public:
    static constexpr int slide = 16;
    static constexpr double speed = 0.5;

    MoveableBlock_02(int x = 0, int y = 0, std::string direction = "", std::int32_t levelType = 1);

    std::string direction; // "allways", "left", "right", "up", "down" or "none"
    std::int32_t levelType = 1;
    bool activated = false;
    bool targetOn = false;
    std::int32_t targetX = 0, targetY = 0;
    std::shared_ptr<engine::Spritemap> spr;

    void update() override;
};
