#include "engine/gfx/CanvasGraphic.h"

#include <algorithm>
#include <typeinfo>

#include "engine/DrawLog.h"
#include "engine/gfx/Spritemap.h"

namespace engine {

namespace {

// More painted rectangles than this and it stops keeping track until the next fill.
constexpr std::size_t kMostPainted = 64;

gfx::Rect unite(const gfx::Rect& a, const gfx::Rect& b) {
    const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

} // namespace

CanvasGraphic::CanvasGraphic(int width, int height, std::uint32_t fillArgb, bool opaque)
    : Image(nullptr), pixels_(std::make_shared<Canvas>()), opaque_(opaque) {
    resize(width, height, fillArgb);
}

void CanvasGraphic::resize(int width, int height, std::uint32_t fillArgb) {
    if (opaque_) fillArgb |= 0xFF000000u;
    pixels_->resize(width, height, fillArgb);
    setSource(pixels_);
    uniform_ = {fillArgb, {}};
    known_ = true;
    settle();
}

void CanvasGraphic::painted(const gfx::Rect& rect) {
    if (!known()) return;
    const gfx::Rect r = rect.intersect(gfx::bounds(*pixels_));
    if (!r.empty()) uniform_.painted.push_back(r);
    if (uniform_.painted.size() > kMostPainted) known_ = false;
}

void CanvasGraphic::fillRect(const gfx::Rect& rect, std::uint32_t argb) {
    if (opaque_) argb |= 0xFF000000u;
    const gfx::Rect all = gfx::bounds(*pixels_);
    if (rect.intersect(all) == all) {
        // The whole picture: where it is still the colour, it need not be filled again; what was painted
        // lies within their bounds.
        gfx::Rect again = all;
        if (known() && uniform_.colour == argb) {
            again = {};
            for (const gfx::Rect& r : uniform_.painted) again = again.empty() ? r : unite(again, r);
        }
        gfx::fillRect(*pixels_, again, argb);
        uniform_ = {argb, {}};
        known_ = true;
        settle();
        return;
    }
    const bool wasKnown = known();
    gfx::fillRect(*pixels_, rect, argb);
    if (wasKnown) settle(), painted(rect);
}

void CanvasGraphic::copyPixels(const Canvas& source, const gfx::Rect& from, int x, int y, bool mergeAlpha) {
    const gfx::CopyMode mode =
        mergeAlpha ? gfx::CopyMode::Blend : (opaque_ ? gfx::CopyMode::Opaque : gfx::CopyMode::Replace);
    const bool wasKnown = known();
    gfx::copyPixels(*pixels_, x, y, source, from, mode);
    if (wasKnown) settle(), painted({x, y, from.w, from.h});
}

void CanvasGraphic::applyColorTransform(const gfx::Rect& rect, const gfx::ColorTransform& transform) {
    const bool wasKnown = known();
    gfx::applyColorTransform(*pixels_, rect, transform);
    if (opaque_) {
        const gfx::Rect d = rect.intersect(gfx::bounds(*pixels_));
        for (int yy = d.y; yy < d.bottom(); ++yy)
            for (int xx = d.x; xx < d.right(); ++xx)
                pixels_->setPixel(xx, yy, pixels_->pixel(xx, yy) | 0xFF000000u);
    }
    if (wasKnown) settle(), painted(rect);
}

void CanvasGraphic::drawGraphic(Graphic& graphic, double x, double y) {
    if (!graphic.visible) return;
    // A draw into this picture is not a draw on the screen: the log records only the latter.
    DrawLog* const log = drawLog;
    drawLog = nullptr;
    // Pictures and sprite sheets draw through drawImage alone, which reports what it paints.
    const std::type_info& kind = typeid(graphic);
    if (known() && (kind == typeid(Image) || kind == typeid(Spritemap))) {
        gfx::PaintingOnto onto(*pixels_, uniform_);
        graphic.render(*pixels_, {x, y}, {0, 0});
        settle();
        if (uniform_.painted.size() > kMostPainted) known_ = false;
    } else {
        graphic.render(*pixels_, {x, y}, {0, 0});
        known_ = false;
    }
    drawLog = log;
}

void CanvasGraphic::render(Canvas& target, Point point, Point camera) {
    const gfx::Placement at = placement(point, camera);
    // A draw the log records goes the plain way, which records it.
    if (drawLog || !known() || held() || !(clipRect() == gfx::bounds(*pixels_)) || !gfx::plainPlacement(at)) {
        Image::render(target, point, camera);
        return;
    }
    if (!(alpha > 0)) return;
    gfx::drawUniform(target, *pixels_, uniform_, at, colorTransform(), blend);
}

} // namespace engine
