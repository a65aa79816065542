// Tile maps from the level documents' tile text, backdrops, graphic lists and the upscale.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Backdrop.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Present.h"
#include "engine/gfx/Tilemap.h"

using namespace engine;

namespace {

// Colours are 0xAARRGGBB. K is opaque black, so a pixel that nothing drew on reads K, while 0 is
// fully transparent.
constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, K = 0xFF000000;

// A 2 x 2 tile sheet of 2 x 2 tiles: 0 red, 1 green, 2 blank, 3 blue with a clear top-left pixel.
std::shared_ptr<const Canvas> tileSheet() {
    auto c = std::make_shared<Canvas>(4, 4, 0);
    const std::uint32_t fills[4] = {R, G, 0, B};
    // Tile t sits at column t % 2, row t / 2, so tile 3 starts at pixel (2, 2), the one cleared
    // below.
    for (int t = 0; t < 4; ++t)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) c->setPixel((t % 2) * 2 + x, (t / 2) * 2 + y, fills[t]);
    c->setPixel(2, 2, 0);
    return c;
}

// Reads back row by row through tile(column, row), the order in which the expected lists are
// written.
std::vector<int> cells(const Tilemap& m) {
    std::vector<int> v;
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.columns(); ++c) v.push_back(m.tile(c, r));
    return v;
}

} // namespace

TEST(GfxTilemap, ReadsTileTextDefensively) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<int> cells; // 3 columns x 2 rows
        // What loadFromString returns: the fields it rejected. In the junk case these are 4 (past
        // tile 3), x, 1.5, the huge number and the blank field, while " 2 " is accepted. A -1, a
        // trailing comma and surplus cells do not count.
        int bad;
    } cases[] = {
        {"exact", "0,1,2\n3,0,1", {0, 1, 2, 3, 0, 1}, 0},
        {"empty marker", "-1,1,-1\n-1,-1,-1", {-1, 1, -1, -1, -1, -1}, 0},
        {"short row and missing row", "0,1", {0, 1, -1, -1, -1, -1}, 0},
        {"long rows and extra rows", "0,1,2,3,3\n1,1,1,1\n2,2,2", {0, 1, 2, 1, 1, 1}, 0},
        {"out of range and junk", "4,x,1.5\n99999999999999,, 2 ", {-1, -1, -1, -1, -1, 2}, 5},
        {"CRLF and a trailing comma", "0,1,2,\r\n3,0,1\r\n", {0, 1, 2, 3, 0, 1}, 0},
        {"empty text", "", {-1, -1, -1, -1, -1, -1}, 0},
    };
    for (const auto& c : cases) {
        // 6 x 4 is in pixels; with 2 x 2 tiles it gives the 3 columns and 2 rows of the cases.
        Tilemap map(tileSheet(), 6, 4, 2, 2);
        EXPECT_EQ(map.loadFromString(c.text), c.bad) << c.what;
        EXPECT_EQ(cells(map), c.cells) << c.what;
    }
    Tilemap map(tileSheet(), 6, 4, 2, 2);
    map.setTile(0, 0, 7);
    map.setTile(9, 9, 1); // outside: ignored
    EXPECT_EQ(map.tile(0, 0), Tilemap::empty);
    EXPECT_EQ(map.tile(9, 9), Tilemap::empty);
}

TEST(GfxTilemap, EmptyCellsDrawNothingAndTilesMeetTheView) {
    Tilemap map(tileSheet(), 6, 2, 2, 2);
    map.loadFromString("0,-1,3");
    Canvas screen(6, 2, K);
    map.render(screen, {0, 0}, {0, 0});
    // Tile 3 covers x 4 and 5. Its clear pixel lets the black through at (4, 0), so only the top
    // row differs there.
    const std::vector<std::uint32_t> top{R, R, K, K, K, B}, bottom{R, R, K, K, B, B};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(screen.pixel(x, 0), top[static_cast<std::size_t>(x)]) << x;
        EXPECT_EQ(screen.pixel(x, 1), bottom[static_cast<std::size_t>(x)]) << x;
    }
    // Scrolled by a camera of 3: cells that leave the view on the left are cut, the rest shift.
    Canvas view(4, 2, K);
    // Screen x is map x minus 3: the empty cell's last column lands on 0, tile 3 on 1 and 2 with
    // its clear pixel at 1, and x 3 is past the map's right edge.
    map.render(view, {0, 0}, {3, 0});
    EXPECT_EQ(view.pixel(0, 0), K);
    EXPECT_EQ(view.pixel(1, 0), K);
    EXPECT_EQ(view.pixel(2, 0), B);
    EXPECT_EQ(view.pixel(3, 0), K);
    // Alpha and a missing sheet.
    map.alpha = 0.5;
    Canvas faded(2, 1, K);
    map.render(faded, {0, 0}, {0, 0});
    // Half of red's 255 over black is 127.5, rounded up to 0x80; the result stays opaque.
    EXPECT_EQ(faded.pixel(0, 0), 0xFF800000u);
    Tilemap none(nullptr, 8, 8, 2, 2);
    none.render(faded, {0, 0}, {0, 0});
    // Views far away draw nothing and stay in range.
    Canvas far(4, 2, K);
    // Converting a double beyond int's range to int is undefined in C++, so positions this large
    // must be bounded before they become cell indices.
    map.render(far, {0, 0}, {-1e20, 1e20});
    map.render(far, {1e300, 0}, {0, 0});
    EXPECT_EQ(far.pixel(0, 0), K);
}

// Maps made from one read share its cells until one of them changes a cell: that map alone changes.
TEST(GfxTilemap, SharedCellsAreCopiedBeforeTheyChange) {
    const auto sheet = tileSheet();
    Tilemap first(sheet, 6, 4, 2, 2), second(sheet, 6, 4, 2, 2), other(sheet, 4, 4, 2, 2);
    EXPECT_EQ(first.loadFromString("0,1,3\n3,9,0"), 1); // 9 is past the sheet's tiles
    second.shareCells(first.cells());
    EXPECT_EQ(second.cells(), first.cells());
    EXPECT_EQ(cells(second), (std::vector<int>{0, 1, 3, 3, -1, 0}));
    // One write on each side: first must keep its 0 at (0, 0) and second its 3 at (2, 0).
    second.setTile(0, 0, 1);
    first.clearTile(2, 0);
    EXPECT_EQ(cells(first), (std::vector<int>{0, 1, -1, 3, -1, 0}));
    EXPECT_EQ(cells(second), (std::vector<int>{1, 1, 3, 3, -1, 0}));
    // Cells of another size are no map's of this size.
    other.shareCells(second.cells());
    // Six cells were offered to a map of four, so it keeps its own, all still empty.
    EXPECT_EQ(cells(other), (std::vector<int>{-1, -1, -1, -1}));
}

TEST(GfxBackdrop, RepeatsOverTheViewOrAFixedArea) {
    auto rg = std::make_shared<Canvas>(2, 1, R);
    rg->setPixel(1, 0, G);
    Backdrop everywhere(rg);
    everywhere.offsetX = 1;
    Canvas screen(5, 2, K);
    everywhere.render(screen, {0, 0}, {0, 0});
    // An offset of 1 moves the red column to x 1, and the copy to its left puts green at x 0.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(screen.pixel(x, y), x % 2 ? R : G) << x << "," << y;

    // Three pixels of a two-pixel picture: the second copy is cut after its red column.
    Backdrop area(rg, 3, 1);
    Canvas strip(5, 2, K);
    area.render(strip, {1, 1}, {0, 0});
    EXPECT_EQ(strip.pixel(0, 1), K);
    EXPECT_EQ(strip.pixel(1, 1), R);
    EXPECT_EQ(strip.pixel(2, 1), G);
    EXPECT_EQ(strip.pixel(3, 1), R);
    EXPECT_EQ(strip.pixel(4, 1), K);
    EXPECT_EQ(strip.pixel(1, 0), K);

    // Walking copy by copy from here to the view would take about 5e17 steps at two pixels each.
    everywhere.offsetX = 1e18; // only the phase of a far offset counts
    everywhere.render(screen, {0, 0}, {1e17, -1e17});

    Backdrop darkened(rg, false, true); // one column of copies from the position; darkened to black
    // Colour 0 turns the copies opaque black, which shows against the blue canvas; black at (1, 1)
    // proves the one-row picture repeats downwards.
    darkened.color = 0;
    Canvas column(4, 2, B);
    darkened.render(column, {1, 0}, {0, 0});
    EXPECT_EQ(column.pixel(0, 0), B);
    EXPECT_EQ(column.pixel(1, 1), K);
    EXPECT_EQ(column.pixel(2, 0), K);
    EXPECT_EQ(column.pixel(3, 0), B);
}

TEST(GfxGraphicList, DrawsInOrderWithOneOffset) {
    auto red = std::make_shared<Image>(std::make_shared<const Canvas>(2, 1, R));
    auto green = std::make_shared<Image>(std::make_shared<const Canvas>(1, 1, G));
    green->x = 1;
    // The null and the second red are dropped, which leaves a count of 2.
    GraphicList list{red, green, nullptr, red};
    EXPECT_EQ(list.count(), 2u);
    list.x = 1;
    Canvas screen(4, 1, K);
    // The list's x adds to each member's own: red covers 1 and 2, green lands on 1 + 1 = 2.
    list.render(screen, {0, 0}, {0, 0});
    EXPECT_EQ(screen.pixel(0, 0), K);
    EXPECT_EQ(screen.pixel(1, 0), R);
    EXPECT_EQ(screen.pixel(2, 0), G) << "later members draw on top";

    list.removeAll();
    list.add(green);
    list.add(red);
    green->visible = false;
    Canvas again(4, 1, K);
    list.render(again, {0, 0}, {0, 0});
    EXPECT_EQ(again.pixel(2, 0), R);
    // Removal goes by address. The local pointer still owns the image, so the same address can be
    // looked up afterwards.
    list.remove(red.get());
    EXPECT_FALSE(list.contains(red.get()));
}

TEST(GfxPresent, IntegerUpscaleAndShakePlacement) {
    Canvas small(2, 1, R);
    small.setPixel(1, 0, G);
    Canvas big;
    gfx::upscale(small, big, 3);
    ASSERT_EQ(big.width(), 6);
    ASSERT_EQ(big.height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(big.pixel(x, y), x < 3 ? R : G);

    EXPECT_EQ(gfx::presentRect(384, 288, 4, {0, 0}, 1), (gfx::Rect{0, 0, 1536, 1152}));
    // Scale 2 gives 200 x 100 and the zoom makes it 220 x 110; the extra 20 and 10 are split
    // evenly, hence -10 and -5.
    EXPECT_EQ(gfx::presentRect(100, 50, 2, {0, 0}, 1.1), (gfx::Rect{-10, -5, 220, 110}));
    // The shake is in unscaled pixels: (3, -1) times 2 moves the rectangle by (6, -2).
    EXPECT_EQ(gfx::presentRect(100, 50, 2, {3, -1}, 1), (gfx::Rect{6, -2, 200, 100}));

    Canvas window(4, 2);
    // Half a small pixel at scale 2 is one window pixel: column 0 shows the border colour, red
    // takes 1 and 2, and green's second column falls outside the window.
    gfx::present(small, window, 2, {0.5, 0}, 1, B);
    EXPECT_EQ(window.pixel(0, 0), B);
    EXPECT_EQ(window.pixel(1, 0), R);
    EXPECT_EQ(window.pixel(2, 1), R);
    EXPECT_EQ(window.pixel(3, 1), G);
}
