#pragma once
// Interface pieces that stand on one spot of the screen while their hit area follows the view: the HUD
// buttons, the equipment screen and its cells, the bag, the character sheet. Their pictures are laid out
// in screen pixels and drawn whatever the camera; their hit areas sit at the camera plus that spot, so
// the pointer (in level coordinates) meets them where they are drawn.
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Entity.h"
#include "engine/Graphic.h"

namespace screenfixed {

// Draws a picture with its offsets counted from (sx, sy) on the screen.
inline void draw(engine::Canvas& target, const engine::Graphic* g, double sx, double sy) {
    if (g && g->visible) const_cast<engine::Graphic*>(g)->render(target, {sx, sy}, {0, 0});
}

// Puts an entity at the screen point (sx, sy) as the view now stands.
inline void follow(engine::Entity& e, double sx, double sy) {
    const engine::Engine& en = engine::engine();
    e.x = en.camera.x + sx;
    e.y = en.camera.y + sy;
}

} // namespace screenfixed
