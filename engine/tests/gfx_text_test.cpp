// Fonts and outlined text: the sheet format, measurement, scaling, alignment and the outline pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/Font.h"
#include "engine/gfx/Text.h"

using namespace engine;

namespace {

constexpr std::uint32_t Blue = 0xFF0000FF;

int opaqueCount(const Canvas& c) {
    int n = 0;
    for (std::uint32_t p : c.pixels()) n += (p >> 24) != 0;
    return n;
}

} // namespace

TEST(GfxFont, SheetFormatAndAdvances) {
    // 2 x 2 cells; 'A' (cell 33: column 1, row 2) has one pixel in its right column, 'B' none.
    Canvas sheet(32, 12, 0);
    sheet.setPixel(1 * 2 + 1, 2 * 2 + 0, 0xFFFFFFFF);
    auto font = Font::fromSheet(sheet);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->cellWidth(), 2);
    EXPECT_EQ(font->nominalSize(), 2);
    EXPECT_EQ(font->advance('A'), 3); // rightmost column 1, + 1, + 1 spacing
    EXPECT_EQ(font->advance('B'), 1);
    EXPECT_EQ(font->advance(' '), 1); // ceil(2 / 2)
    EXPECT_EQ(font->coverage('A', 1, 0), 255);
    EXPECT_EQ(font->coverage('A', 0, 0), 0);
    EXPECT_EQ(font->coverage('A', 5, 0), 0);
    EXPECT_EQ(font->lineWidth("AA"), 5); // no spacing after the last glyph

    for (auto [w, h] : {std::pair{30, 12}, {32, 10}, {0, 0}, {16, 5}})
        EXPECT_FALSE(Font::fromSheet(Canvas(w, h)));

    // The built-in font is in the same format.
    Canvas builtin = Font::builtinSheet();
    auto again = Font::fromSheet(builtin);
    ASSERT_TRUE(again);
    EXPECT_EQ(builtin.width(), 16 * Font::builtin()->cellWidth());
    EXPECT_EQ(again->nominalSize(), 8);
    for (char c : std::string("AMil .?")) EXPECT_EQ(again->advance(c), Font::builtin()->advance(c)) << c;
}

TEST(GfxText, MeasuresLinesInTheBuiltInFont) {
    struct Case {
        const char* text;
        double size;
        int width, height;
    } cases[] = {
        {"A", 8, 4, 8}, {"AB", 8, 9, 8},     {"A B", 8, 13, 8},     {"A ", 8, 9, 8},  {"M", 8, 5, 8},
        {"", 8, 0, 8},  {"A\nAB", 8, 9, 16}, {"AB\r\nA", 8, 9, 16}, {"A", 16, 8, 16}, {"A\n", 8, 4, 16},
    };
    for (const auto& c : cases) {
        Text t(c.text, 0, 0, c.size);
        EXPECT_EQ(t.width(), c.width) << c.text;
        EXPECT_EQ(t.height(), c.height) << c.text;
    }
    // Half scale of the default size is the game's 8 px: measured at 16, drawn at 8.
    Text half("AB");
    half.scale = 0.5;
    EXPECT_EQ(half.width(), 18);
    EXPECT_DOUBLE_EQ(half.scaledWidth(), 9);
    EXPECT_EQ(half.picture().width(), 9);
    // Bytes outside printable ASCII draw as '?'.
    EXPECT_EQ(Text("\x80\t", 0, 0, 8).width(), Text("??", 0, 0, 8).width());
}

TEST(GfxText, GlyphsScaleByNearestSampling) {
    // 'l' is one column of six pixels: at 16 px each becomes a 2 x 2 block.
    Text t("l", 0, 0, 16);
    const Canvas& p = t.picture();
    ASSERT_EQ(p.width(), 2);
    ASSERT_EQ(p.height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(p.pixel(x, y) != 0, y < 12) << x << "," << y;
    EXPECT_EQ(p.pixel(0, 0), 0xFFFFFFFFu);
}

TEST(GfxText, OutlineRingsTheGlyphsAtTheDrawnSize) {
    // '.' is a single pixel at row 5 of its cell. Drawn at (1, 1): the glyph lands on (1, 6).
    struct Case {
        double strength;
        std::uint32_t ring; // over blue
    } cases[] = {{9, 0xFF00FF00}, {20, 0xFF00FF00}, {4.5, 0xFF00807F}};
    for (const auto& c : cases) {
        Text t(".", 0, 0, 8);
        t.setTextColor(0xFF0000);
        t.setOutline(0x00FF00, c.strength);
        Canvas screen(4, 10, Blue);
        t.render(screen, {1, 1}, {0, 0});
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 4; ++x) {
                std::uint32_t want = Blue;
                if (x == 1 && y == 6)
                    want = 0xFFFF0000;
                else if (x <= 2 && y >= 5 && y <= 7)
                    want = c.ring;
                EXPECT_EQ(screen.pixel(x, y), want) << "strength " << c.strength << " at " << x << "," << y;
            }
    }
    // Without an outline the picture is the glyph alone, on the box.
    Text plain(".", 0, 0, 8);
    EXPECT_EQ(plain.picture().width(), 1);
    EXPECT_EQ(opaqueCount(plain.picture()), 1);
}

TEST(GfxText, AlignmentPlacesShorterLinesInTheBox) {
    // "AB" is 9 wide; the second line "A" (4 wide) starts at 0, 2 or 5. 'A''s top row is ".##.".
    struct Case {
        TextAlign align;
        int first;
    } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, 2}, {TextAlign::Right, 5}};
    for (const auto& c : cases) {
        Text t("AB\nA", 0, 0, 8);
        t.setAlign(c.align);
        const Canvas& p = t.picture();
        for (int x = 0; x < 9; ++x) {
            const bool ink = x == c.first + 1 || x == c.first + 2;
            EXPECT_EQ(p.pixel(x, 8) != 0, ink) << static_cast<int>(c.align) << " x " << x;
        }
    }
}

TEST(GfxText, RedrawsOnlyWhenSomethingChangedAndTakesTheImageStyle) {
    Text t("Hi", 0, 0, 8);
    const Canvas* first = &t.picture();
    const auto before = first->pixels();
    t.setText("Hi");
    t.setTextColor(0xFFFFFF);
    EXPECT_EQ(t.picture().pixels(), before);
    t.setTextColor(0x00FF00);
    EXPECT_EQ(t.picture().pixel(0, 0), 0xFF00FF00u);

    // Alpha and a full colorize apply to the finished picture, outline included.
    t.setOutline(0x292929, 9);
    t.tintMode = TintMode::Colorize;
    t.color = 0xFF0000;
    t.alpha = 1;
    Canvas screen(12, 10, 0xFF000000);
    t.render(screen, {1, 1}, {0, 0});
    EXPECT_EQ(screen.pixel(0, 0), 0xFFFF0000u); // an outline pixel, flattened to red
    EXPECT_EQ(screen.pixel(1, 1), 0xFFFF0000u); // a glyph pixel
    t.alpha = 0;
    Canvas untouched(12, 10, 0xFF000000);
    t.render(untouched, {1, 1}, {0, 0});
    EXPECT_EQ(opaqueCount(untouched), 12 * 10);
    EXPECT_EQ(untouched.pixel(1, 1), 0xFF000000u);
}
