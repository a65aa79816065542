// Exact pixels of image drawing: alpha, both tints, mirroring, quarter turns, scale, the subtract blend
// of the lighting overlay, clipping and the camera.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/CanvasGraphic.h"
#include "engine/gfx/Image.h"

using namespace engine;

namespace {

constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;

// A picture from rows of letters; '.' is transparent.
std::shared_ptr<const Canvas> picture(const std::vector<std::string>& rows) {
    static const std::map<char, std::uint32_t> colours{{'R', R}, {'G', G}, {'B', B},
                                                       {'W', W}, {'K', K}, {'.', 0}};
    auto c = std::make_shared<Canvas>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            c->setPixel(static_cast<int>(x), static_cast<int>(y), colours.at(rows[y][x]));
    return c;
}

std::vector<std::uint32_t> row(const Canvas& c, int y) {
    std::vector<std::uint32_t> out;
    for (int x = 0; x < c.width(); ++x) out.push_back(c.pixel(x, y));
    return out;
}

void draw(Image& image, Canvas& target, double x = 0, double y = 0) {
    image.render(target, {x, y}, {0, 0});
}

} // namespace

TEST(GfxImage, AlphaBlendsOverOpaqueAndCombinesWithTexelAlpha) {
    struct Case {
        std::uint32_t texel;
        double alpha;
        std::uint32_t expected; // over opaque blue
    } cases[] = {
        {R, 1, R},
        {R, 0.5, 0xFF80007F},
        {0x80FF0000, 1, 0xFF80007F},
        {0x80FF0000, 0.5, 0xFF4000BF}, // 64 of 255
        {R, 0, B},
        {0x00FF0000, 1, B},
    };
    for (const auto& c : cases) {
        Image img(std::make_shared<const Canvas>(1, 1, c.texel));
        img.alpha = c.alpha;
        Canvas screen(1, 1, B);
        draw(img, screen);
        EXPECT_EQ(screen.pixel(0, 0), c.expected) << std::hex << c.texel << " alpha " << c.alpha;
    }
}

TEST(GfxImage, TintsMultiplyAndColorize) {
    struct Case {
        const char* what;
        TintMode mode;
        std::uint32_t colour;
        double amount;
        std::uint32_t texel, expected;
    } cases[] = {
        {"multiply by white changes nothing", TintMode::Multiply, 0xFFFFFF, 1, 0xFF204060, 0xFF204060},
        {"multiply by grey", TintMode::Multiply, 0x808080, 1, W, 0xFF808080},
        {"multiply red keeps red only", TintMode::Multiply, 0xFF0000, 1, 0xFF808080, 0xFF800000},
        {"multiply half way", TintMode::Multiply, 0xFF0000, 0.5, W, 0xFFFF8080},
        {"multiply amount 0", TintMode::Multiply, 0x000000, 0, W, W},
        {"colorize 1 is a flat silhouette", TintMode::Colorize, 0x00FF00, 1, 0xFF204060, G},
        {"colorize keeps the texel alpha", TintMode::Colorize, 0x00FF00, 1, 0x80204060, 0x8000FF00},
        {"colorize half toward white", TintMode::Colorize, 0xFFFFFF, 0.5, K, 0xFF808080},
        {"colorize past 1 clamps per channel", TintMode::Colorize, 0x0000FF, 2, 0xFF808080, B},
        {"colorize 0 changes nothing", TintMode::Colorize, 0x0000FF, 0, 0xFF204060, 0xFF204060},
    };
    for (const auto& c : cases) {
        Image img(std::make_shared<const Canvas>(1, 1, c.texel));
        img.tintMode = c.mode;
        img.color = c.colour;
        img.tintAmount = c.amount;
        Canvas clear(1, 1, 0); // a transparent target takes the drawn pixel as it is
        draw(img, clear);
        EXPECT_EQ(clear.pixel(0, 0), c.expected) << c.what;
    }
    // A transparent texel stays transparent under a full colorize.
    Image img(picture({"R."}));
    img.tintMode = TintMode::Colorize;
    img.color = 0x0000FF;
    Canvas screen(2, 1, K);
    draw(img, screen);
    EXPECT_EQ(row(screen, 0), (std::vector<std::uint32_t>{B, K}));
}

TEST(GfxImage, FlipMirrorsInPlaceAndPivotIsAPointOfTheShownFrame) {
    auto rgb = picture({"RGB"});
    struct Case {
        bool flipped;
        double scale, scaleX, originX;
        double at;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {false, 1, 1, 0, 0, {R, G, B, K, K, K}},  {true, 1, 1, 0, 0, {B, G, R, K, K, K}},
        {true, 1, 1, 1, 2, {K, B, G, R, K, K}},   // pivot 1 of the mirrored frame (G) at x 2
        {true, 2, 1, 0, 0, {B, B, G, G, R, R}},   // the scaled path mirrors the same way
        {false, 1, -1, 0, 3, {B, G, R, K, K, K}}, // a negative scale mirrors about the pivot
    };
    for (const auto& c : cases) {
        Image img(rgb);
        img.flipped = c.flipped;
        img.scale = c.scale;
        img.scaleX = c.scaleX;
        img.originX = c.originX;
        Canvas screen(6, 1, K);
        draw(img, screen, c.at, 0);
        EXPECT_EQ(row(screen, 0), c.expected) << "flipped " << c.flipped << " scale " << c.scale;
    }
}

TEST(GfxImage, QuarterTurnsAreExactAndPositiveTurnsCounterClockwise) {
    // "RG" pivoted on its top-left at (2, 2): the run that pointed right points up after +90.
    struct Case {
        double angle;
        int rx, ry, gx, gy;
    } cases[] = {
        {0, 2, 2, 3, 2},   {90, 2, 1, 2, 0},  {450, 2, 1, 2, 0},
        {180, 1, 1, 0, 1}, {-90, 1, 2, 1, 3}, {270, 1, 2, 1, 3},
    };
    for (const auto& c : cases) {
        Image img(picture({"RG"}));
        img.angle = c.angle;
        Canvas screen(4, 4, K);
        draw(img, screen, 2, 2);
        int drawn = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) drawn += screen.pixel(x, y) != K;
        EXPECT_EQ(drawn, 2) << c.angle;
        EXPECT_EQ(screen.pixel(c.rx, c.ry), R) << c.angle;
        EXPECT_EQ(screen.pixel(c.gx, c.gy), G) << c.angle;
    }
}

TEST(GfxImage, CentredPivotScaleAndCameraPlacement) {
    // A 2x2 picture centred on (3, 3) at scale 2 covers [1, 5) x [1, 5), each texel a 2x2 block.
    Image img(picture({"RG", "BW"}));
    img.centerOrigin();
    img.scale = 2;
    Canvas screen(6, 6, K);
    draw(img, screen, 3, 3);
    EXPECT_EQ(row(screen, 1), (std::vector<std::uint32_t>{K, R, R, G, G, K}));
    EXPECT_EQ(row(screen, 4), (std::vector<std::uint32_t>{K, B, B, W, W, K}));
    EXPECT_EQ(row(screen, 0), std::vector<std::uint32_t>(6, K));

    // The camera moves world graphics; scroll 0 keeps a graphic on the screen.
    Image dot(std::make_shared<const Canvas>(1, 1, R));
    Canvas view(4, 1, K);
    dot.render(view, {10, 0}, {8, 0});
    EXPECT_EQ(view.pixel(2, 0), R);
    dot.scrollX = 0;
    dot.render(view, {1, 0}, {8, 0});
    EXPECT_EQ(view.pixel(1, 0), R);
}

TEST(GfxImage, ClipsToTheTargetAndSkipsWhatMissesIt) {
    Image img(picture({"RGB", "RGB"}));
    Canvas screen(2, 2, K);
    draw(img, screen, -1, 1); // half off the left and the bottom
    EXPECT_EQ(row(screen, 0), (std::vector<std::uint32_t>{K, K}));
    EXPECT_EQ(row(screen, 1), (std::vector<std::uint32_t>{G, B}));

    // Far away, huge, or degenerate: nothing is drawn and nothing breaks.
    Canvas untouched(2, 2, K);
    for (double scale : {1e12, 0.0, -0.0}) {
        img.scale = scale;
        img.angle = 33;
        draw(img, untouched, 1e15, -1e15);
        draw(img, untouched, 1, 1);
    }
    img.scale = 1e12;
    draw(img, untouched, 1, 1); // covers everything once
    img.scale = 0;
    Canvas fresh(2, 2, K);
    draw(img, fresh, 0, 0);
    EXPECT_EQ(row(fresh, 0), (std::vector<std::uint32_t>{K, K}));

    // A missing picture and an empty clip draw nothing.
    Image missing;
    draw(missing, fresh);
    Image clipped(picture({"RG"}), {5, 5, 2, 2});
    EXPECT_EQ(clipped.width(), 0);
    draw(clipped, fresh);
    EXPECT_EQ(row(fresh, 1), (std::vector<std::uint32_t>{K, K}));
}

TEST(GfxImage, ClipRectShowsPartOfThePicture) {
    Image img(picture({"RGB"}), {1, 0, 2, 1});
    EXPECT_EQ(img.width(), 2);
    Canvas screen(3, 1, K);
    draw(img, screen);
    EXPECT_EQ(row(screen, 0), (std::vector<std::uint32_t>{G, B, K}));
    img.setClipRect({2, 0, 5, 1}); // clamped to the picture
    EXPECT_EQ(img.clipRect(), (gfx::Rect{2, 0, 1, 1}));
}

TEST(GfxImage, SubtractBlendDarkensByTheOverlayAndNeverBelowZero) {
    // The lighting overlay: white canvas, a black light painted on its second pixel, subtracted at 0.08.
    CanvasGraphic overlay(2, 1, 0xFFFFFFFF, true);
    Image light(std::make_shared<const Canvas>(1, 1, K));
    light.tintMode = TintMode::Colorize; // as the lighting tints its lights toward their colour
    light.tintAmount = 0.25;
    light.color = 0;
    overlay.drawGraphic(light, 1, 0);
    overlay.blend = BlendMode::Subtract;
    overlay.alpha = 0.08;
    Canvas screen(2, 1, 0xFF646464);
    overlay.render(screen, {0, 0}, {0, 0});
    EXPECT_EQ(screen.pixel(0, 0), 0xFF505050u) << "100 less 8% of 255";
    EXPECT_EQ(screen.pixel(1, 0), 0xFF646464u) << "under the light nothing is taken";

    overlay.alpha = 1;
    Canvas dark(2, 1, 0xFF102030);
    overlay.render(dark, {0, 0}, {0, 0});
    EXPECT_EQ(dark.pixel(0, 0), K);
    EXPECT_EQ(dark.pixel(1, 0), 0xFF102030u);
}

TEST(GfxImage, CanvasGraphicFillCopyAndTransform) {
    // An opaque canvas takes copies with their alpha multiplied in (the mini-map's mask cells).
    auto mask = std::make_shared<Canvas>(2, 1, 0x0FF00000);
    mask->setPixel(1, 0, 0xFF00FF00);
    CanvasGraphic window(3, 1, K, true);
    window.copyPixels(*mask, {0, 0, 2, 1}, 1, 0);
    EXPECT_EQ(window.canvas().pixel(0, 0), K);
    EXPECT_EQ(window.canvas().pixel(1, 0), 0xFF0E0000u);
    EXPECT_EQ(window.canvas().pixel(2, 0), G);

    // A transparent canvas copies exactly; merging blends; copies clip on both sides.
    CanvasGraphic plain(2, 1, 0);
    plain.copyPixels(*mask, {-1, 0, 4, 1}, 0, 0);
    EXPECT_EQ(plain.canvas().pixel(0, 0), 0u);
    EXPECT_EQ(plain.canvas().pixel(1, 0), 0x0FF00000u);
    plain.fillRect({0, 0, 1, 1}, B);
    plain.copyPixels(Canvas(1, 1, 0x80FF0000), {0, 0, 1, 1}, 0, 0, true);
    EXPECT_EQ(plain.canvas().pixel(0, 0), 0xFF80007Fu);

    plain.applyColorTransform({0, 0, 2, 1}, gfx::ColorTransform{0, 1, 1, 1, 255, 0, 0, 0});
    EXPECT_EQ(plain.canvas().pixel(0, 0), 0xFFFF007Fu);

    // A copy within one canvas reads its rows before overwriting them.
    CanvasGraphic strip(1, 3, 0);
    strip.canvas().setPixel(0, 0, R);
    strip.canvas().setPixel(0, 1, G);
    strip.copyPixels(strip.canvas(), {0, 0, 1, 2}, 0, 1);
    EXPECT_EQ(strip.canvas().pixel(0, 1), R);
    EXPECT_EQ(strip.canvas().pixel(0, 2), G);

    // Fills of an opaque canvas stay opaque.
    window.fill(0x00123456);
    EXPECT_EQ(window.canvas().pixel(2, 0), 0xFF123456u);
}
