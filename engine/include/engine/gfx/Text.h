#pragma once
// Outlined bitmap text. The text is laid out in lines (split at '\n'), drawn at pixel size size x scale
// (half scale of the default size 16 gives the game's 8 px, 1:1 with an 8 px font), in `textColor`, with
// an optional outline. The finished picture then takes the image style like any picture (alpha, tint,
// angle, scaleX / scaleY, pivot, blend).
//
// Outline: a glow one pixel wide at the drawn size. Its opacity at a pixel is strength x the glyph
// coverage of the 3 x 3 block around it / 9, at most 1: strength 9 and above gives a solid ring, 5 (the
// interface texts) a ring with softened outer corners. The glyphs are drawn over it. The outline spills
// one pixel outside the measured box.
//
// Measures: width() and height() are the box at `size` (scale 1), like any image's unscaled size, so a
// pivot set from them stays put while the scale changes; scaledWidth() / scaledHeight() are as drawn.
// An empty text is one line high and 0 wide.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/Image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public Image {
  public:
    static constexpr double defaultSize = 16;

    explicit Text(std::string_view text = "", double x = 0, double y = 0, double size = defaultSize);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    double size() const { return size_; }
    void setSize(double size); // pixel size at scale 1; below 0 counts as 0

    const std::shared_ptr<const Font>& font() const { return font_; }
    void setFont(std::shared_ptr<const Font> font); // null: the default font

    std::uint32_t textColor() const { return textColor_; }
    void setTextColor(std::uint32_t rgb);

    std::uint32_t outlineColor() const { return outlineColor_; }
    double outlineStrength() const { return outlineStrength_; }
    void setOutline(std::uint32_t rgb, double strength); // strength 0 removes it

    TextAlign align() const { return align_; }
    void setAlign(TextAlign align); // lines within the box
    int leading() const { return leading_; }
    void setLeading(int pixels); // extra nominal pixels between lines

    int width() const override; // at `size`
    int height() const override;
    int lineCount() const { return static_cast<int>(lines_.size()); }

    void render(Canvas& target, Point point, Point camera) override;

    // The finished picture at the current size x scale (outline margin included); for tests and tools.
    const Canvas& picture();

  private:
    struct Line {
        std::size_t begin = 0, length = 0;
        int width = 0; // nominal pixels
    };
    void relayout();
    void rasterize(double pixelSize);
    int boxWidthAt(double pixelSize) const;
    int boxHeightAt(double pixelSize) const;

    std::string text_;
    double size_ = defaultSize;
    std::shared_ptr<const Font> font_;
    std::uint32_t textColor_ = 0xFFFFFF;
    std::uint32_t outlineColor_ = 0;
    double outlineStrength_ = 0;
    TextAlign align_ = TextAlign::Left;
    int leading_ = 0;

    std::vector<Line> lines_;
    int nominalW_ = 0, nominalH_ = 0;

    std::shared_ptr<Canvas> picture_;
    bool dirty_ = true;
    double rasterSize_ = -1;                       // pixel size the picture was made at
    int margin_ = 0;                               // outline margin of the picture
    gfx::Rect ink_;                                // the glyphs' pixels within the picture
    std::vector<std::uint8_t> nominalMask_, mask_; // reused between rebuilds
};

} // namespace engine
