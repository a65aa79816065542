/*
 * Cuts a sheet of 16 x 6 equal cells into glyph coverage, measures how far each glyph moves the
 * pen, and answers coverage and line width from those tables. Beside this sit two process-wide
 * stores, the default font and the families by name. A lookup by name falls back to the default,
 * and an unset default to the built-in font.
 */
#include "engine/gfx/Font.h"

#include <map>

#include "engine/Log.h"

namespace engine {
namespace {

std::shared_ptr<const Font>& defaultSlot() {
    static std::shared_ptr<const Font> font;
    return font;
}

std::map<std::string, std::shared_ptr<const Font>>& families() {
    static std::map<std::string, std::shared_ptr<const Font>> map;
    return map;
}

} // namespace

std::shared_ptr<const Font> Font::fromSheet(const Canvas& sheet, int nominalSize) {
    const int w = sheet.width(), h = sheet.height();
    if (w < 16 || h < 6 || w % 16 != 0 || h % 6 != 0) {
        log::warn("font sheet of ", w, "x", h, " is not 16 x 6 equal cells; ignored");
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    f->cellW_ = w / 16;
    f->cellH_ = h / 6;
    f->nominal_ = nominalSize > 0 ? nominalSize : f->cellH_;
    f->cover_.assign(static_cast<std::size_t>(glyphCount) * f->cellW_ * f->cellH_, 0);
    for (int g = 0; g < glyphCount; ++g) {
        const int cx = (g % 16) * f->cellW_, cy = (g / 16) * f->cellH_;
        int rightmost = -1;
        for (int y = 0; y < f->cellH_; ++y)
            for (int x = 0; x < f->cellW_; ++x) {
                const auto a = static_cast<std::uint8_t>(sheet.pixel(cx + x, cy + y) >> 24);
                // Coverage lies glyph by glyph, each cell row by row; coverage() indexes it the
                // same way, so the two must change together.
                f->cover_[(static_cast<std::size_t>(g) * f->cellH_ + y) * f->cellW_ + x] = a;
                if (a > 0 && x > rightmost) rightmost = x;
            }
        f->visible_[static_cast<std::size_t>(g)] = rightmost >= 0;
        // One past the last inked column, plus a pixel of gap: ink up to column 4 advances 6, a
        // blank cell 1.
        f->advance_[static_cast<std::size_t>(g)] = rightmost + 1 + 1;
    }
    // As a blank cell it would advance just 1, so it gets half a cell, rounded up: 4 for a width
    // of 7.
    f->advance_[0] = (f->cellW_ + 1) / 2; // the space
    f->visible_[0] = false;
    return f;
}

std::shared_ptr<const Font> Font::builtin() {
    static const std::shared_ptr<const Font> font = fromSheet(builtinSheet());
    return font;
}

std::shared_ptr<const Font> Font::defaultFont() {
    const auto& f = defaultSlot();
    return f ? f : builtin();
}

void Font::setDefault(std::shared_ptr<const Font> font) {
    // Null empties the slot, which sends defaultFont() back to builtin().
    defaultSlot() = std::move(font);
}

void Font::registerFamily(const std::string& name, std::shared_ptr<const Font> font) {
    if (font)
        families()[name] = std::move(font);
    else
        families().erase(name);
}

std::shared_ptr<const Font> Font::family(const std::string& name) {
    auto it = families().find(name);
    return it == families().end() ? defaultFont() : it->second;
}

std::uint8_t Font::coverage(unsigned char c, int x, int y) const {
    if (x < 0 || y < 0 || x >= cellW_ || y >= cellH_) return 0;
    const auto g = static_cast<std::size_t>(glyphIndex(c));
    return cover_[(g * cellH_ + static_cast<std::size_t>(y)) * cellW_ + static_cast<std::size_t>(x)];
}

int Font::lineWidth(std::string_view line) const {
    int w = 0;
    for (char ch : line) w += advance(static_cast<unsigned char>(ch));
    // The gap after the last glyph is not part of the line: two advances of 6 measure 11. A blank
    // last glyph keeps its whole advance.
    if (!line.empty() &&
        visible_[static_cast<std::size_t>(glyphIndex(static_cast<unsigned char>(line.back())))])
        w -= 1;
    return w;
}

} // namespace engine
