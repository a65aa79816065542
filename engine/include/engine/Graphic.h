#pragma once
// Base of everything an entity can show. The gfx module provides the kinds (images, sprite maps,
// tile maps, text, graphic lists, backdrops, canvases).
#include "engine/Math.h"

namespace engine {

class Canvas;

class Graphic {
  public:
    virtual ~Graphic() = default;

    // Offset from the owner's position.
    double x = 0, y = 0;
    // How strongly the camera moves this graphic: 1 scrolls with the world, 0 stays on screen.
    double scrollX = 1, scrollY = 1;
    bool visible = true;
    // Whether the scene steps update() after the owner's own update (animations switch it on).
    bool active = false;

    virtual void update() {}
    // Draw at `point` (the owner's position) seen from `camera` (the view's top-left point).
    virtual void render(Canvas& target, Point point, Point camera) = 0;
};

} // namespace engine
