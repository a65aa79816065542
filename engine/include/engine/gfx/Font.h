#pragma once
// Bitmap fonts. A font sheet holds 96 glyph cells for ASCII 32..127 in reading order on a 16 x 6 grid of
// equal cells (cell = sheet width / 16 by sheet height / 6), glyphs white on transparent, top-aligned,
// baseline at cellHeight - 2. A glyph advances by its rightmost opaque column + 1, plus 1 px of spacing;
// the space advances ceil(cellWidth / 2). The nominal pixel size is the cell height: text drawn at pixel
// size S scales the glyphs by S / nominal with nearest sampling.
//
// A built-in font of the same format and metrics (8 x 8 cells) is compiled in, so text works before any font
// asset is registered.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"

namespace engine {

class Font {
  public:
    static constexpr int firstChar = 32;
    static constexpr int glyphCount = 96;

    // Reads a sheet in the format above. Null (and a log line) when its sides are not 16 and 6 cells of at
    // least 1 px. `nominalSize` 0 means the cell height.
    static std::shared_ptr<const Font> fromSheet(const Canvas& sheet, int nominalSize = 0);

    // The compiled-in font, and its sheet in the asset format.
    static std::shared_ptr<const Font> builtin();
    static Canvas builtinSheet();

    // The font that new texts use (the built-in one until another is set; null restores it).
    static std::shared_ptr<const Font> defaultFont();
    static void setDefault(std::shared_ptr<const Font> font);
    // Fonts registered under a family name; an unknown name gives the default font.
    static void registerFamily(const std::string& name, std::shared_ptr<const Font> font);
    static std::shared_ptr<const Font> family(const std::string& name);

    int cellWidth() const { return cellW_; }
    int cellHeight() const { return cellH_; }
    int nominalSize() const { return nominal_; }

    // Bytes outside 32..127 draw as '?'.
    static int glyphIndex(unsigned char c) {
        return (c >= firstChar && c < firstChar + glyphCount) ? c - firstChar : '?' - firstChar;
    }
    int advance(unsigned char c) const { return advance_[static_cast<std::size_t>(glyphIndex(c))]; }
    // Coverage 0..255 of a glyph's cell pixel (0 outside the cell).
    std::uint8_t coverage(unsigned char c, int x, int y) const;
    // Width in nominal pixels of one line: the advances, less the spacing after a final visible glyph.
    int lineWidth(std::string_view line) const;

  private:
    Font() = default;
    int cellW_ = 0, cellH_ = 0, nominal_ = 0;
    std::array<int, glyphCount> advance_{};
    std::array<bool, glyphCount> visible_{}; // has an opaque pixel
    std::vector<std::uint8_t> cover_;        // glyphCount cells of cellW x cellH
};

} // namespace engine
