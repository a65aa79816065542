#pragma once
// The software renderer's primitives: drawing a picture (or a part of it) onto a canvas with a pivot,
// scale, angle, mirroring, a colour transform and a blend; filling, copying and colour-transforming
// rectangles. Every graphic kind is built on these. Colours given as 0xRRGGBB are 24-bit; pixels are
// 0xAARRGGBB with straight alpha.
#include <cstdint>
#include <vector>

#include "engine/Canvas.h"

namespace engine::gfx {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    Rect intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

inline Rect bounds(const Canvas& c) {
    return {0, 0, c.width(), c.height()};
}

// How a tint colour meets the picture.
enum class TintMode {
    Multiply, // channel x colour, scaled by the amount: amount 1 multiplies fully, 0 leaves the picture
    Colorize, // channel blended toward the colour by the amount: 1 gives a flat silhouette in the colour;
              // amounts above 1 push past it (clamped per channel)
};

// How a drawn pixel meets the target.
enum class BlendMode {
    Normal,   // alpha over
    Add,      // target channel + source channel x alpha
    Subtract, // target channel - source channel x alpha, never below 0 (the lighting overlay)
};

// Per-channel affine change: c' = c x multiplier + offset, channels on 0..255, clamped at the end.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    static ColorTransform tint(TintMode mode, std::uint32_t rgb, double amount);
    // This transform, then `next`.
    ColorTransform then(const ColorTransform& next) const;
    bool isIdentity() const;
    // The transform's effect on one pixel.
    std::uint32_t apply(std::uint32_t argb) const;
};

// Where and how a frame lands on the target.
struct Placement {
    double x = 0, y = 0;             // target point the pivot lands on
    double originX = 0, originY = 0; // the pivot, in frame pixels (of the mirrored frame when flipped)
    double scaleX = 1, scaleY = 1;   // negative mirrors about the pivot
    double angle = 0;                // degrees, positive turns counter-clockwise on screen
    bool flipped = false;            // the frame mirrored left to right in place
};

// Draws `frame` of `source` (clipped to the source) onto `target`, nearest sampling. A texel lands on
// the target pixels whose centres map into it. Only the part inside `clip` (and the target) changes.
void drawImage(Canvas& target, const Canvas& source, const Rect& frame, const Placement& at,
               const ColorTransform& transform = {}, BlendMode blend = BlendMode::Normal,
               const Rect* clip = nullptr);

// A canvas that is one colour everywhere but in a list of rectangles (which may overlap): what a
// painted-on picture knows of itself (CanvasGraphic).
struct Uniform {
    std::uint32_t colour = 0;
    std::vector<Rect> painted;
};

// While one lives, drawImage onto `target` takes it for `uniform` and adds what it paints to the list:
// where a Normal draw lands on bare colour, its pixels are the frame laid over that colour, worked out
// once and copied.
class PaintingOnto {
  public:
    PaintingOnto(Canvas& target, Uniform& uniform);
    ~PaintingOnto();
    PaintingOnto(const PaintingOnto&) = delete;
    PaintingOnto& operator=(const PaintingOnto&) = delete;
    Canvas* const target;
    Uniform* const uniform;

  private:
    PaintingOnto* previous_;
};

// drawImage of the whole of `source`, which is `uniform`, placed without scale or turn: its bare parts
// are drawn as runs of the colour, without reading the picture. The same pixels.
void drawUniform(Canvas& target, const Canvas& source, const Uniform& uniform, const Placement& at,
                 const ColorTransform& transform = {}, BlendMode blend = BlendMode::Normal);
// Whether a placement is one drawUniform takes.
bool plainPlacement(const Placement& at);

// The target rectangle a draw would touch (before clipping); empty when nothing would be drawn.
Rect drawBounds(const Rect& frame, const Placement& at);

// Sets every pixel of the rectangle (clipped) to `argb`.
void fillRect(Canvas& target, const Rect& rect, std::uint32_t argb);
// Blends `rgb` at `alpha` over the rectangle.
void blendRect(Canvas& target, const Rect& rect, std::uint32_t rgb, double alpha,
               BlendMode blend = BlendMode::Normal);

enum class CopyMode {
    Replace, // pixels copied exactly, alpha included
    Opaque,  // what a copy into an opaque picture gives: the alpha multiplied into the colour, alpha 255
    Blend,   // alpha over the target
};
// Copies `from` of `source` so that its top-left lands on (x, y); both sides are clipped.
void copyPixels(Canvas& target, int x, int y, const Canvas& source, const Rect& from,
                CopyMode mode = CopyMode::Replace);

// Applies the transform to every pixel of the rectangle in place.
void applyColorTransform(Canvas& target, const Rect& rect, const ColorTransform& transform);

} // namespace engine::gfx
