#pragma once
// The equipment screen's selection marker: a frame over the square that the keyboard or pad selection
// points at, shown while both coordinates are set; it leaves with the screen.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Selecter : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000005;

    Selecter();

    std::shared_ptr<engine::Spritemap> picture;
    double screenX = 0, screenY = 0;

    void update() override;
    void render(engine::Canvas& target) override;
};
