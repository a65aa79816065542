/*
 * An image drawn from a canvas it owns and edits in place. The constructor shares that canvas with
 * the base class through resize(), and the other methods write to it. When opaque_ is set, fills,
 * plain copies and colour transforms leave the pixels they touch at full alpha.
 */
#include "engine/gfx/CanvasGraphic.h"

#include "engine/DrawLog.h"

namespace engine {

// The base is built before pixels_ exists, so it starts with no source and resize() supplies it.
CanvasGraphic::CanvasGraphic(int width, int height, std::uint32_t fillArgb, bool opaque)
    : Image(nullptr), pixels_(std::make_shared<Canvas>()), opaque_(opaque) {
    resize(width, height, fillArgb);
}

void CanvasGraphic::resize(int width, int height, std::uint32_t fillArgb) {
    if (opaque_) fillArgb |= 0xFF000000u;
    pixels_->resize(width, height, fillArgb);
    setSource(pixels_);
}

void CanvasGraphic::fillRect(const gfx::Rect& rect, std::uint32_t argb) {
    gfx::fillRect(*pixels_, rect, opaque_ ? (argb | 0xFF000000u) : argb);
}

void CanvasGraphic::copyPixels(const Canvas& source, const gfx::Rect& from, int x, int y, bool mergeAlpha) {
    // Opaque mode darkens colours by their alpha, as if over black: a channel of 200 at alpha 128
    // becomes 100.
    const gfx::CopyMode mode =
        mergeAlpha ? gfx::CopyMode::Blend : (opaque_ ? gfx::CopyMode::Opaque : gfx::CopyMode::Replace);
    gfx::copyPixels(*pixels_, x, y, source, from, mode);
}

void CanvasGraphic::applyColorTransform(const gfx::Rect& rect, const gfx::ColorTransform& transform) {
    gfx::applyColorTransform(*pixels_, rect, transform);
    // The transform may have changed alpha, so it is set back to 255.
    if (opaque_) {
        const gfx::Rect d = rect.intersect(gfx::bounds(*pixels_));
        for (int yy = d.y; yy < d.bottom(); ++yy)
            for (int xx = d.x; xx < d.right(); ++xx)
                pixels_->setPixel(xx, yy, pixels_->pixel(xx, yy) | 0xFF000000u);
    }
}

void CanvasGraphic::drawGraphic(Graphic& graphic, double x, double y) {
    if (!graphic.visible) return;
    // A draw into this picture is not a draw on the screen: the log records only the latter.
    DrawLog* const log = drawLog;
    drawLog = nullptr;
    // With the camera at zero, scroll factors such as Backdrop's shift nothing.
    graphic.render(*pixels_, {x, y}, {0, 0});
    drawLog = log;
}

} // namespace engine
