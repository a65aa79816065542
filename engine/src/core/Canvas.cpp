/*
 * Rewrites the whole pixel buffer on a resize or a clear, then calls touch().
 */
#include "engine/Canvas.h"

#include <algorithm>

namespace engine {

void Canvas::resize(int width, int height, std::uint32_t fill) {
    // One side below 1 empties both, so 5 by 0 becomes 0 by 0.
    if (width < 1 || height < 1) width = height = 0;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    touch();
}

void Canvas::clear(std::uint32_t argb) {
    std::fill(pixels_.begin(), pixels_.end(), argb);
    touch();
}

} // namespace engine
