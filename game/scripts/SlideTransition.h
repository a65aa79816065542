#pragma once
// The pan after an edge exit: the picture of the old screen lies just beyond the new level's edge on the
// side the hero came from, and the view slides from it into the new level in 40 frames. While it runs
// the camera waits.
#include <cstdint>
#include <memory>

#include "engine/Canvas.h"
#include "engine/Entity.h"
#include "engine/gfx/Image.h"

class SlideTransition : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000000;
    static constexpr int frames = 40;

    // direction: 1 the hero left the old level downwards, -1 upwards, -2 to the left, 2 to the right.
    SlideTransition(const engine::Canvas& picture, int direction);

    int _direction;
    double lw, lh;                          // the new level's size when built
    std::shared_ptr<engine::Image> img;     // the old screen
    double horizBorder = 0, vertBorder = 0; // half the amount the screen is wider / taller than the level

    void added() override;
};
