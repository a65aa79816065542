#pragma once
// A picture (or a rectangle of it) drawn with a pivot, angle, scale, mirroring, alpha and a tint.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/gfx/Draw.h"

namespace engine {

using gfx::BlendMode;
using gfx::TintMode;

// The colour state every drawn kind shares. `color` is 0xRRGGBB.
struct PixelStyle {
    double alpha = 1;               // 0 draws nothing; clamped to 0..1
    std::uint32_t color = 0xFFFFFF; // tint colour
    double tintAmount = 1;          // how far the tint goes (see TintMode); may exceed 1
    TintMode tintMode = TintMode::Multiply;
    BlendMode blend = BlendMode::Normal;

    // The tint and alpha as one transform.
    gfx::ColorTransform colorTransform() const;
};

class Image : public Graphic, public PixelStyle {
  public:
    // A null source is a missing picture: it draws nothing and measures 0 x 0.
    explicit Image(std::shared_ptr<const Canvas> source = nullptr);
    Image(std::shared_ptr<const Canvas> source, const gfx::Rect& clip);

    // A solid rectangle (panels, bars): its own picture of one colour (0xAARRGGBB).
    static std::shared_ptr<Image> createRect(int width, int height, std::uint32_t argb = 0xFFFFFFFF);

    double originX = 0, originY = 0; // the pivot: the point of the picture that sits at the position
    double angle = 0;                // degrees, positive turns counter-clockwise on screen
    double scale = 1;                // uniform scale, times scaleX / scaleY
    double scaleX = 1, scaleY = 1;
    bool flipped = false; // mirrored left to right in place (the pivot stays where it is)
    // On a plate, the picture that captions stand on: the part of the frame (frame pixels) a caption may
    // cover. Only the draw log reads it (engine/DrawLog.h).
    std::optional<gfx::Rect> face;

    // Unscaled size of the shown rectangle.
    virtual int width() const { return clip_.w; }
    virtual int height() const { return clip_.h; }
    double scaledWidth() const { return width() * scale * scaleX; }
    double scaledHeight() const { return height() * scale * scaleY; }

    void centerOrigin() { originX = width() / 2.0, originY = height() / 2.0; }

    // The shown rectangle of the source (clamped to the source).
    const gfx::Rect& clipRect() const { return clip_; }
    void setClipRect(const gfx::Rect& clip);

    const std::shared_ptr<const Canvas>& source() const { return source_; }
    void setSource(std::shared_ptr<const Canvas> source); // shows the whole new picture

    void render(Canvas& target, Point point, Point camera) override;

    // Holds the picture: until release() it is drawn with the clip (frame) and pixel style it has now,
    // whatever they become meanwhile, and a sprite sheet stops advancing. Placement still follows.
    void hold();
    void release() { held_.reset(); }
    bool held() const { return held_.has_value(); }

    // The target pixels a render at (point, camera) would cover (for culling and tests).
    gfx::Rect screenBounds(Point point, Point camera) const;

  protected:
    gfx::Placement placement(Point point, Point camera) const;
    std::shared_ptr<const Canvas> source_;
    gfx::Rect clip_;

  private:
    struct Held {
        PixelStyle style;
        gfx::Rect clip;
    };
    std::optional<Held> held_;
};

} // namespace engine
