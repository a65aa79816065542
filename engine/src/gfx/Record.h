#pragma once
// The renderer's side of the draw log (engine/DrawLog.h): where a draw, or a part of its frame, landed.
#include "engine/DrawLog.h"
#include "engine/gfx/Draw.h"

namespace engine::gfx {

inline DrawBox drawBox(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// The target box of the part `sub` (in frame pixels) of a frame `frameW` wide placed by `at`.
inline DrawBox subBounds(int frameW, const Rect& sub, Placement at) {
    if (sub.empty()) return {};
    // A mirrored frame is turned in place, so the part lies mirrored within it.
    at.originX -= at.flipped ? frameW - sub.x - sub.w : sub.x;
    at.originY -= sub.y;
    return drawBox(drawBounds({0, 0, sub.w, sub.h}, at));
}

} // namespace engine::gfx
