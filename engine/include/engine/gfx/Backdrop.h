#pragma once
// A picture repeated to fill an area: either the whole view along the repeated axes (a backdrop), or a
// fixed rectangle from the graphic's position (a tiled image). offsetX / offsetY slide the pattern inside
// the area without moving the area.
#include <memory>

#include "engine/gfx/Image.h"

namespace engine {

class Backdrop : public Graphic, public PixelStyle {
  public:
    // Repeats over the whole view along each repeated axis; along an axis that does not repeat it shows
    // one copy from the graphic's position.
    explicit Backdrop(std::shared_ptr<const Canvas> texture, bool repeatX = true, bool repeatY = true);
    // Repeats over the rectangle width x height from the graphic's position.
    Backdrop(std::shared_ptr<const Canvas> texture, int width, int height);

    double offsetX = 0, offsetY = 0;

    bool repeatX() const { return repeatX_; }
    bool repeatY() const { return repeatY_; }
    int width() const { return width_; } // 0 along an unbounded axis
    int height() const { return height_; }

    void render(Canvas& target, Point point, Point camera) override;

  private:
    std::shared_ptr<const Canvas> texture_;
    bool repeatX_ = true, repeatY_ = true;
    bool fixed_ = false;
    bool opaque_ = false; // every texel opaque: rows can be copied
    int width_ = 0, height_ = 0;
};

} // namespace engine
