/*
 * Draws a clipped part of a shared canvas with its own position, scale, angle, tint and alpha.
 * placement() joins the image's geometry with the caller's point and camera, colorTransform()
 * joins tint and alpha, and render() passes both on to the drawing code. While a hold is in
 * effect, render() takes style and clip from the snapshot and the rest from the live fields.
 */
#include "engine/gfx/Image.h"

#include <algorithm>
#include <cmath>

#include "Record.h"

namespace engine {

gfx::ColorTransform PixelStyle::colorTransform() const {
    gfx::ColorTransform t;
    // A multiply by white changes nothing; skip building it so the common case stays the identity.
    if (!(tintMode == TintMode::Multiply && (color & 0xFFFFFFu) == 0xFFFFFFu) && tintAmount != 0)
        t = gfx::ColorTransform::tint(tintMode, color, tintAmount);
    // NaN counts as fully transparent; clamp alone would let it through.
    const double a = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
    t.alphaMultiplier *= a;
    return t;
}

Image::Image(std::shared_ptr<const Canvas> source) : source_(std::move(source)) {
    if (source_) clip_ = gfx::bounds(*source_);
}

Image::Image(std::shared_ptr<const Canvas> source, const gfx::Rect& clip) : Image(std::move(source)) {
    setClipRect(clip);
}

std::shared_ptr<Image> Image::createRect(int width, int height, std::uint32_t argb) {
    return std::make_shared<Image>(
        std::make_shared<const Canvas>(std::max(width, 1), std::max(height, 1), argb));
}

void Image::setClipRect(const gfx::Rect& clip) {
    clip_ = source_ ? clip.intersect(gfx::bounds(*source_)) : gfx::Rect{};
    // An empty result is stored with zero width and height, whatever the intersection left there.
    if (clip_.empty()) clip_.w = clip_.h = 0;
}

void Image::setSource(std::shared_ptr<const Canvas> source) {
    source_ = std::move(source);
    clip_ = source_ ? gfx::bounds(*source_) : gfx::Rect{};
}

gfx::Placement Image::placement(Point point, Point camera) const {
    gfx::Placement p;
    // A scroll factor of 0 pins the image to the screen; x 100, camera 40 and factor 0.5 put it at
    // 80.
    p.x = point.x + x - camera.x * scrollX;
    p.y = point.y + y - camera.y * scrollY;
    p.originX = originX;
    p.originY = originY;
    p.scaleX = scale * scaleX;
    p.scaleY = scale * scaleY;
    p.angle = angle;
    p.flipped = flipped;
    return p;
}

gfx::Rect Image::screenBounds(Point point, Point camera) const {
    return gfx::drawBounds(clip_, placement(point, camera));
}

void Image::render(Canvas& target, Point point, Point camera) {
    const PixelStyle& style = held_ ? held_->style : *this;
    const gfx::Rect& clip = held_ ? held_->clip : clip_;
    // The negated comparison makes a NaN alpha draw nothing too.
    if (!source_ || clip.empty() || !(style.alpha > 0)) return;
    const gfx::Placement at = placement(point, camera);
    gfx::drawImage(target, *source_, clip, at, style.colorTransform(), style.blend);
    if (drawLog) {
        DrawRecord r;
        r.box = gfx::drawBox(gfx::drawBounds(clip, at));
        // The face is measured from the clip's corner, and is cut to the clip's size before it is
        // placed.
        if (face) r.face = gfx::subBounds(clip.w, face->intersect({0, 0, clip.w, clip.h}), at);
        r.graphic = this;
        drawLog->add(std::move(r));
    }
}

void Image::hold() {
    // A second call while held keeps the first snapshot.
    if (!held_) held_ = Held{static_cast<const PixelStyle&>(*this), clip_};
}

} // namespace engine
