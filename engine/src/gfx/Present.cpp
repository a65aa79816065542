/*
 * Brings a finished frame to window size. upscale() enlarges by a whole factor, repeating each
 * pixel; present() handles any zoom by sampling the nearest texel, takes its placement from
 * presentRect() and draws only the part that falls inside the window.
 */
#include "engine/gfx/Present.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::gfx {

void upscale(const Canvas& source, Canvas& target, int factor) {
    factor = std::max(1, factor);
    const int w = source.width(), h = source.height();
    const int tw = w * factor, th = h * factor;
    if (target.width() != tw || target.height() != th) target.resize(tw, th);
    if (source.empty()) return;
    const std::uint32_t* in = source.data();
    std::uint32_t* out = target.data();
    const std::size_t rowBytes = static_cast<std::size_t>(tw) * sizeof(std::uint32_t);
    for (int y = 0; y < h; ++y) {
        // The first of factor equal rows, copied to the others below: width 2, factor 3 and y 1
        // start at 1 x 3 x 6 = 18.
        std::uint32_t* first = out + static_cast<std::size_t>(y) * factor * tw;
        const std::uint32_t* row = in + static_cast<std::size_t>(y) * w;
        std::uint32_t* o = first;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            for (int k = 0; k < factor; ++k) *o++ = p;
        }
        for (int k = 1; k < factor; ++k)
            std::memcpy(first + static_cast<std::size_t>(k) * tw, first, rowBytes);
    }
}

Rect presentRect(int logicalWidth, int logicalHeight, int scale, Point offset, double zoom) {
    scale = std::max(1, scale);
    // Zero, negative, NaN and infinite zooms all become 1.
    if (!(zoom > 0) || !std::isfinite(zoom)) zoom = 1;
    const double w = static_cast<double>(logicalWidth) * scale,
                 h = static_cast<double>(logicalHeight) * scale;
    const double zw = std::round(w * zoom), zh = std::round(h * zoom);
    // Zoom works about the centre of the shifted picture, and the offset counts in unscaled
    // pixels. With no offset, 320 x 180 at scale 3 and zoom 1.5 becomes 1440 x 810 at (-240,
    // -135).
    const double cx = offset.x * scale + w / 2, cy = offset.y * scale + h / 2;
    // Converting a double outside int's range is undefined, hence the clamp first.
    auto toInt = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    return {toInt(std::round(cx - zw / 2)), toInt(std::round(cy - zh / 2)), toInt(zw), toInt(zh)};
}

void present(const Canvas& frame, Canvas& window, int scale, Point offset, double zoom,
             std::uint32_t background) {
    window.clear(background);
    if (frame.empty() || window.empty()) return;
    const Rect r = presentRect(frame.width(), frame.height(), scale, offset, zoom);
    const Rect d = r.intersect(bounds(window));
    // A tiny zoom can round the rectangle to zero size; it ends here, before r.h and r.w are
    // divisors.
    if (d.empty()) return;
    const long long fw = frame.width(), fh = frame.height();
    for (int y = d.y; y < d.bottom(); ++y) {
        // Nearest texel of the pixel centre, in integers: (2k + 1) * size / (2 * extent).
        const long long sy = std::min(fh - 1, (2LL * (y - r.y) + 1) * fh / (2LL * r.h));
        const std::uint32_t* row = frame.data() + sy * fw;
        std::uint32_t* out = window.data() + static_cast<std::size_t>(y) * window.width();
        for (int x = d.x; x < d.right(); ++x) {
            const long long sx = std::min(fw - 1, (2LL * (x - r.x) + 1) * fw / (2LL * r.w));
            out[x] = row[sx];
        }
    }
}

} // namespace engine::gfx
