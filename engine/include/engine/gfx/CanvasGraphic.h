#pragma once
// A picture of its own that can be painted on (fill, copy, colour transform, other graphics) and drawn
// like any image: with alpha, tint and a blend. The lighting overlay is one: a white canvas with the light
// images drawn onto it, subtracted from the screen at a small alpha.
#include <cstdint>
#include <memory>

#include "engine/gfx/Image.h"

namespace engine {

class CanvasGraphic : public Image {
  public:
    // `opaque`: the picture has no transparency; fills and copies into it come out with alpha 255 (a
    // copied pixel carries its alpha multiplied into its colour).
    CanvasGraphic(int width, int height, std::uint32_t fillArgb = 0, bool opaque = false);

    Canvas& canvas() { return *pixels_; }
    const Canvas& canvas() const { return *pixels_; }
    bool opaque() const { return opaque_; }

    void resize(int width, int height, std::uint32_t fillArgb = 0);

    void fill(std::uint32_t argb) { fillRect(gfx::bounds(*pixels_), argb); }
    void fillRect(const gfx::Rect& rect, std::uint32_t argb);
    // Copies a rectangle of `source` to (x, y): exactly, or blended when `mergeAlpha`.
    void copyPixels(const Canvas& source, const gfx::Rect& from, int x, int y, bool mergeAlpha = false);
    void applyColorTransform(const gfx::Rect& rect, const gfx::ColorTransform& transform);
    // Draws a graphic onto this picture as if its owner stood at (x, y) and the view were at (0, 0).
    void drawGraphic(Graphic& graphic, double x, double y);

    void render(Canvas& target, Point point, Point camera) override;

  private:
    // What it knows of itself: one colour but where it was painted since the last fill (the lighting
    // overlay: white but round its lights), while nothing else has changed its pixels. A fill then fills
    // only what was painted, a picture drawn onto bare colour is copied as it comes out over that colour,
    // and the picture drawn elsewhere reads only its painted parts.
    bool known() const { return known_ && pixels_->version() == version_; }
    void settle() { version_ = pixels_->version(); }
    void painted(const gfx::Rect& rect);

    std::shared_ptr<Canvas> pixels_;
    bool opaque_ = false;
    gfx::Uniform uniform_;
    bool known_ = false;
    std::uint64_t version_ = 0;
};

} // namespace engine
