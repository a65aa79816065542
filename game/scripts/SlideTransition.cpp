/*
 * Places the old screen's picture just outside the new level, sets the camera on it and tweens one
 * camera axis until the view lies on the level. The entity then removes itself.
 */
#include "scripts/SlideTransition.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "scripts/Global.h"

namespace {

double clampRange(double v, double lo, double hi) {
    // A picture larger than the level gives swapped bounds: level 500, picture 600 makes the range
    // -100..0, so -250 becomes -100.
    if (hi < lo) std::swap(lo, hi);
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

// Reads the level size from Global, which must already describe the new level. The picture is
// copied, so the caller's canvas may change afterwards.
SlideTransition::SlideTransition(const engine::Canvas& picture, int direction)
    : _direction(direction), lw(Global::levelWidth), lh(Global::levelHeight) {
    setLayer(drawLayer);
    collidable = false;
    img = std::make_shared<engine::Image>(std::make_shared<const engine::Canvas>(picture));
    graphic = img;
}

void SlideTransition::added() {
    auto& e = engine::engine();
    const double sw = e.width, sh = e.height;
    // (The screen picture is cleared before every render, so the old frame never shows through.)
    vertBorder = sh > lh ? (sh - lh) / 2 : 0;
    horizBorder = sw > lw ? (sw - lw) / 2 : 0;

    const bool vertical = _direction == 1 || _direction == -1;
    switch (_direction) {
    case -1:
        y = lh, x = Global::PlayerX - e.halfWidth;
        break;
    case 1:
        y = -sh, x = Global::PlayerX - e.halfWidth;
        break;
    case -2:
        x = lw, y = Global::PlayerY - e.halfHeight;
        break;
    case 2:
        x = -sw, y = Global::PlayerY - e.halfHeight;
        break;
    default:
        engine::log::warn("SlideTransition: direction ", _direction, " is no side; nothing slides");
        if (scene()) scene()->remove(this);
        return;
    }
    // Only the axis across the slide is clamped or centred; the other must stay beyond the edge.
    if (vertical) {
        x = clampRange(x, 0, lw - img->width());
        if (sw > lw) x = lw / 2 - e.halfWidth;
    } else {
        y = clampRange(y, 0, lh - img->height());
        if (sh > lh) y = lh / 2 - e.halfHeight;
    }
    // The pan starts from this position, so the camera is set before the tween is made.
    e.camera = {x, y};

    double to = 0;
    switch (_direction) {
    case 1:
        to = -vertBorder;
        break;
    case -1:
        // With a screen 600 high, a level of 1000 ends at 400, its bottom edge in view; a level of
        // 500 ends at 500 - 600 + 50 = -50, centred.
        to = lh - sh + vertBorder;
        break;
    case 2:
        to = -horizBorder;
        break;
    case -2:
        to = lw - sw + horizBorder;
        break;
    }
    auto pan = std::make_shared<engine::VarTween>(frames, engine::TweenType::OneShot, [this] {
        if (scene()) scene()->remove(this);
    });
    pan->tween(vertical ? e.camera.y : e.camera.x, to, frames, engine::ease::sineInOut);
    addTween(pan, true);
}
