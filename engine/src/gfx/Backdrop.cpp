/*
 * Paints a texture onto a canvas, repeated along either axis or tiled inside a fixed area. The
 * constructors settle the size of the bounded axes and whether the texture is fully opaque;
 * render() then finds the covered area, works out where the pattern falls in it, and fills each
 * row in runs that end at the texture's edge.
 */
#include "engine/gfx/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Raster.h"

namespace engine {
namespace {

// The remainder takes the sign of v, so negative positions are shifted up: wrap(-3, 16) is 13. n
// must be above 0.
int wrap(int v, int n) {
    const int r = v % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// Asked once, at construction; render() relies on the answer, so the texture's alpha must not be
// lowered afterwards.
bool allOpaque(const Canvas& c) {
    for (std::uint32_t p : c.pixels())
        if ((p >> 24) != 255) return false;
    return true;
}

} // namespace

Backdrop::Backdrop(std::shared_ptr<const Canvas> texture, bool repeatX, bool repeatY)
    : texture_(std::move(texture)), repeatX_(repeatX), repeatY_(repeatY) {
    opaque_ = texture_ && allOpaque(*texture_);
    if (texture_ && !texture_->empty()) {
        if (!repeatX_) width_ = texture_->width();
        if (!repeatY_) height_ = texture_->height();
    }
}

Backdrop::Backdrop(std::shared_ptr<const Canvas> texture, int width, int height)
    : texture_(std::move(texture)), fixed_(true), width_(std::max(0, width)), height_(std::max(0, height)) {
    opaque_ = texture_ && allOpaque(*texture_);
}

void Backdrop::render(Canvas& target, Point point, Point camera) {
    if (!texture_ || texture_->empty() || !(alpha > 0) || target.empty()) return;
    // The camera counts only by the scroll factor: at .5, a camera moved by 100 shifts the picture
    // by 50.
    const double ox = point.x + x - camera.x * scrollX, oy = point.y + y - camera.y * scrollY;
    if (!std::isfinite(ox) || !std::isfinite(oy) || !std::isfinite(offsetX) || !std::isfinite(offsetY))
        return;
    const double areaX = std::ceil(ox - 0.5), areaY = std::ceil(oy - 0.5);

    // The covered area in target pixels; an unbounded axis covers the whole target.
    const gfx::Rect screen = gfx::bounds(target);
    gfx::Rect d = screen;
    // Clips in doubles, so a far-off start is cut down before it becomes an int. Start -10 with
    // length 50 yields 0 and 40; false means nothing is left.
    auto bound = [](double start, int length, int limit, int& outStart, int& outLength) {
        const double s = std::max(start, 0.0), e = std::min(start + length, static_cast<double>(limit));
        if (!(e > s)) return false;
        outStart = static_cast<int>(s);
        outLength = static_cast<int>(e) - outStart;
        return true;
    };
    if ((fixed_ || !repeatX_) && !bound(areaX, width_, screen.right(), d.x, d.w)) return;
    if ((fixed_ || !repeatY_) && !bound(areaY, height_, screen.bottom(), d.y, d.h)) return;

    // Where the pattern's first texel lands; it repeats from there in both directions.
    const int tw = texture_->width(), th = texture_->height();
    // Only the pattern's phase matters, so far-off positions wrap instead of overflowing.
    const int px = static_cast<int>(std::fmod(std::ceil(ox + offsetX - 0.5), tw));
    const int py = static_cast<int>(std::fmod(std::ceil(oy + offsetY - 0.5), th));
    const int sw = tw, dw = target.width();
    const std::uint32_t* src = texture_->data();
    std::uint32_t* dst = target.data();
    const gfx::raster::Fixed fx(colorTransform());
    if (fx.invisible()) return;
    const bool opaque = opaque_;
    gfx::raster::dispatch(blend, fx, static_cast<long long>(d.w) * d.h, [&](auto paint) {
        using P = decltype(paint);
        for (int y = d.y; y < d.bottom(); ++y) {
            const std::uint32_t* row = src + static_cast<std::size_t>(wrap(y - py, th)) * sw;
            std::uint32_t* out = dst + static_cast<std::size_t>(y) * dw;
            int xpos = d.x;
            int col = wrap(xpos - px, tw);
            while (xpos < d.right()) {
                // The first run may start inside the texture: with px = 40, tw = 64 and xpos = 0,
                // col is 24 and the run 40 pixels. Later runs start at column 0.
                const int run = std::min(tw - col, d.right() - xpos);
                if (P::copiesOpaque && opaque) {
                    std::memcpy(out + xpos, row + col, static_cast<std::size_t>(run) * sizeof(std::uint32_t));
                } else {
                    paint.row(out + xpos, row + col, run);
                }
                xpos += run;
                col = 0;
            }
        }
    });
}

} // namespace engine
