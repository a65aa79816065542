#pragma once
// Getting the logical framebuffer onto a window: nearest-neighbour integer upscale (screenshots, the
// bench), and where the picture lands under the engine's shake (screenOffset, screenZoom), which the
// window shell passes to its texture copy and `present` reproduces in software.
#include <cstdint>

#include "engine/Canvas.h"
#include "engine/Math.h"
#include "engine/gfx/Draw.h"

namespace engine::gfx {

// `target` becomes `factor` times the size of `source`, each pixel a factor x factor block.
// A factor below 1 counts as 1.
void upscale(const Canvas& source, Canvas& target, int factor);

// The window rectangle that shows a logical picture of logicalWidth x logicalHeight at integer `scale`,
// its top-left moved by `offset` logical pixels and zoomed by `zoom` about its centre.
Rect presentRect(int logicalWidth, int logicalHeight, int scale, Point offset, double zoom);

// Draws `frame` into `window` (of the window's size) at presentRect, nearest sampling, the rest filled
// with `background`.
void present(const Canvas& frame, Canvas& window, int scale, Point offset, double zoom,
             std::uint32_t background = 0xFF000000);

} // namespace engine::gfx
