// Golden images of the renderer: a few scenes that together reach every drawing path (opaque, holed and
// translucent tiles, backdrops, sprites with alpha and both tints past amount 1, mirroring, the blends,
// scaled and turned pictures, text, the lighting overlay, canvas copies) and every screen edge. The
// images in tests/golden/ were taken from the renderer as it stood before its fast paths, so any change of
// a single pixel shows here. VH2_GOLDEN_RECORD=1 rewrites them; do that only for an intended change of
// the output, and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Png.h"
#include "engine/gfx/Backdrop.h"
#include "engine/gfx/CanvasGraphic.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"
#include "engine/gfx/Tilemap.h"

using namespace engine;

namespace {

// A fixed hash of a pixel position, so the pictures never depend on the game's generator.
std::uint32_t hash(int x, int y, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^
                      static_cast<std::uint32_t>(y) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(salt) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

std::uint32_t rgb(int x, int y, int salt) {
    return hash(x, y, salt) & 0xFFFFFFu;
}

// 8 x 8 tiles on a 64 x 64 sheet. Rows 0-1 opaque, 2-3 with clear holes, 4-5 translucent (some texels
// clear or opaque), row 6 blank but for tile 52 (opaque with one translucent texel), row 7 all three.
std::shared_ptr<const Canvas> tileSheet() {
    auto c = std::make_shared<Canvas>(64, 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int row = y / 8, t = row * 8 + x / 8, u = x % 8, v = y % 8;
            const std::uint32_t base = rgb(t, 0, 1) & 0xC0C0C0u;
            const std::uint32_t colour = base + (static_cast<std::uint32_t>(u) * 8 << 16) +
                                         (static_cast<std::uint32_t>(v) * 8 << 8) +
                                         static_cast<std::uint32_t>(u + v) * 4;
            const std::uint32_t h = hash(x, y, 2);
            std::uint32_t a = 255;
            if (row == 2 || row == 3)
                a = (u + v + t) % 3 == 0 ? 0 : 255;
            else if (row == 4 || row == 5)
                a = h % 7 == 0 ? 0 : (h % 7 == 1 ? 255 : 20 + h % 220);
            else if (row == 6)
                a = t == 52 ? (u == 3 && v == 4 ? 128 : 255) : 0;
            else if (row == 7)
                a = h % 3 == 0 ? 0 : (h % 3 == 1 ? 255 : 1 + h % 254);
            c->setPixel(x, y, a << 24 | colour);
        }
    return c;
}

// Four 20 x 24 frames of a lopsided figure: a dark outline, a coloured body with a soft rim, a hole, and a
// mark in its top-left so every mirror and turn shows.
std::shared_ptr<const Canvas> spriteSheet() {
    auto c = std::make_shared<Canvas>(80, 24, 0);
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 20; ++x) {
                const double dx = (x - 9.0 - f) / 8.0, dy = (y - 12.0) / 11.0, d = dx * dx + dy * dy;
                std::uint32_t p = 0;
                if (d < 0.7)
                    p = 0xFF000000u | static_cast<std::uint32_t>(0x40 * f + x * 3) << 16 |
                        static_cast<std::uint32_t>(y * 5) << 8 | static_cast<std::uint32_t>(0x80 - x * 2 - y);
                else if (d < 0.85)
                    p = 0xFF101018u;
                else if (d < 1.0)
                    p = static_cast<std::uint32_t>(255 * (1.0 - d) / 0.15) << 24 | 0x203040u;
                if (x >= 8 && x < 11 && y >= 14 && y < 17) p = 0; // a hole
                if (x >= 4 && x < 8 && y >= 3 && y < 6) p = 0xFFF0E020u;
                c->setPixel(f * 20 + x, y, p);
            }
    return c;
}

// A radial light, opaque at its centre and clear at its rim, like the game's light images.
std::shared_ptr<const Canvas> lightPicture(int side, std::uint32_t colour) {
    auto c = std::make_shared<Canvas>(side, side, 0);
    const double r = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            if (d < 1) c->setPixel(x, y, static_cast<std::uint32_t>(255 * (1 - d)) << 24 | colour);
        }
    return c;
}

// A varied background; `translucentBand` makes the top rows half transparent and the next ones clear, so
// draws over a target that is not opaque are seen too.
Canvas background(int w, int h, bool translucentBand = false) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = 255;
            if (translucentBand && y < 16) a = 40 + 12 * (x % 16);
            if (translucentBand && y >= 16 && y < 24) a = 0;
            const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / w),
                                g = static_cast<std::uint32_t>(y * 255 / h);
            const std::uint32_t b = static_cast<std::uint32_t>((x / 8 + y / 8) % 4) * 0x20 + 0x40;
            c.setPixel(x, y, a << 24 | r << 16 | g << 8 | b);
        }
    return c;
}

void fillMap(Tilemap& map, int first, int count, int emptyEvery, int salt) {
    for (int r = 0; r < map.rows(); ++r)
        for (int c = 0; c < map.columns(); ++c) {
            const std::uint32_t h = hash(c, r, salt);
            if (emptyEvery && h % emptyEvery == 0) continue;
            map.setTile(c, r, first + static_cast<int>((h >> 8) % count));
        }
}

// --- Scenes ---------------------------------------------------------------------------------------------

// Backdrops and tile layers from a camera at a fractional point, so every layer is cut at all four edges.
Canvas tilesScene() {
    Canvas screen = background(197, 143);
    const auto sheet = tileSheet();
    const Point camera{13.5, 7.25};

    Backdrop sky(std::make_shared<const Canvas>(background(13, 11)));
    sky.scrollX = 0.5, sky.scrollY = 0.25, sky.offsetX = 3, sky.offsetY = -5;
    sky.render(screen, {0, 0}, camera);

    Tilemap ground(sheet, 232, 176);
    fillMap(ground, 0, 16, 7, 20);
    ground.x = -4.5, ground.y = -3;
    Tilemap holes(sheet, 232, 176);
    fillMap(holes, 16, 16, 2, 21);
    Tilemap glass(sheet, 232, 176);
    fillMap(glass, 32, 24, 3, 22);
    glass.alpha = 0.6;
    Tilemap mixed(sheet, 232, 176);
    fillMap(mixed, 48, 16, 2, 23);
    mixed.tintMode = TintMode::Multiply, mixed.color = 0x80C0FF, mixed.tintAmount = 1.5;
    Tilemap patch(sheet, 24, 16); // small: its colourise is worked out per pixel, not through a table
    fillMap(patch, 0, 64, 0, 24);
    patch.x = 60.5, patch.y = 40;
    patch.tintMode = TintMode::Colorize, patch.color = 0x20FF40, patch.tintAmount = 0.7;
    Tilemap glow(sheet, 232, 176);
    fillMap(glow, 16, 16, 4, 25);
    glow.blend = BlendMode::Add, glow.alpha = 0.5, glow.x = 3, glow.y = 2.5;
    for (Tilemap* m : {&ground, &holes, &glass, &mixed, &patch, &glow}) m->render(screen, {0, 0}, camera);

    Backdrop panel(sheet, 61, 37); // a fixed rectangle of a picture with holes
    panel.alpha = 0.5, panel.offsetX = -7, panel.offsetY = 2;
    panel.render(screen, {150, 120}, camera);
    Backdrop band(std::make_shared<const Canvas>(background(9, 5)), true, false);
    band.tintMode = TintMode::Colorize, band.color = 0xFF00FF, band.tintAmount = 0.4;
    band.render(screen, {0, 60}, camera);
    return screen;
}

// Sprites over a background whose top band is half transparent and then clear: alpha, both tints with
// amounts above 1, mirroring, the three blends, fractional positions and pivots, and every screen edge.
Canvas spritesScene() {
    Canvas screen = background(160, 120, true);
    const auto sheet = spriteSheet();
    struct Look {
        double alpha;
        TintMode mode;
        std::uint32_t colour;
        double amount;
        bool flipped;
        BlendMode blend;
    };
    const Look looks[] = {
        {1, TintMode::Multiply, 0xFFFFFF, 1, false, BlendMode::Normal},
        {0.7, TintMode::Multiply, 0xFFFFFF, 1, true, BlendMode::Normal},
        {0.33, TintMode::Multiply, 0xFFFFFF, 1, false, BlendMode::Normal},
        {0.05, TintMode::Multiply, 0xFFFFFF, 1, false, BlendMode::Normal},
        {1, TintMode::Multiply, 0xFF8040, 0.5, false, BlendMode::Normal},
        {1, TintMode::Multiply, 0x4080FF, 2, true, BlendMode::Normal},
        {0.8, TintMode::Multiply, 0x000000, 0.6, false, BlendMode::Normal},
        {1, TintMode::Colorize, 0xFFFFFF, 0.25, false, BlendMode::Normal},
        {1, TintMode::Colorize, 0xFF0000, 1, true, BlendMode::Normal},
        {1, TintMode::Colorize, 0x30C0FF, 1.6, false, BlendMode::Normal},
        {0.5, TintMode::Colorize, 0xFFFF00, 3, false, BlendMode::Normal},
        {1, TintMode::Multiply, 0xFFFFFF, 1, false, BlendMode::Add},
        {0.6, TintMode::Colorize, 0x8020FF, 0.5, true, BlendMode::Add},
        {1, TintMode::Multiply, 0xFFFFFF, 1, false, BlendMode::Subtract},
        {0.4, TintMode::Multiply, 0xFF4000, 1.2, true, BlendMode::Subtract},
    };
    constexpr int kLooks = sizeof looks / sizeof looks[0];
    Spritemap s(sheet, 20, 24);
    auto draw = [&](int i, double x, double y) {
        const Look& l = looks[i % kLooks];
        s.setFrame(i % 4);
        s.alpha = l.alpha, s.tintMode = l.mode, s.color = l.colour, s.tintAmount = l.amount;
        s.flipped = l.flipped, s.blend = l.blend;
        s.originX = (i % 3) * 4.5, s.originY = (i % 2) * 12;
        s.render(screen, {x, y}, {0, 0});
    };
    int i = 0;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 8; ++col, ++i)
            draw(i, col * 20 + (i % 3) * 0.5 + 4, row * 24 + (i % 2) * 0.49);
    const double edges[][2] = {{-7, 30},   {150, 50},   {60, -10},   {80, 110},  {-5, -5},
                               {155, 115}, {-19.5, 60}, {159.5, 70}, {30, 119.5}};
    for (const auto& e : edges) draw(i++, e[0], e[1]);
    return screen;
}

// Pictures scaled, mirrored by a negative scale, turned by quarter and odd angles, and both, tinted and
// faded; the largest runs over two screen edges.
Canvas transformsScene() {
    Canvas screen = background(200, 150);
    const auto sheet = spriteSheet();
    struct Turn {
        double x, y, scaleX, scaleY, angle;
        bool flipped;
        double alpha;
        TintMode mode;
        double amount;
    };
    const Turn turns[] = {
        {20, 20, 2, 2, 0, false, 1, TintMode::Multiply, 0},
        {60, 16, 3, 3, 0, false, 0.6, TintMode::Multiply, 0},
        {90, 10, 0.5, 0.5, 0, false, 1, TintMode::Multiply, 0},
        {110, 12, 0.37, 0.37, 0, true, 1, TintMode::Colorize, 0.5},
        {140, 20, 1.7, 1.7, 0, false, 1, TintMode::Colorize, 1.3},
        {170, 20, -1, 1, 0, false, 1, TintMode::Multiply, 0},
        {20, 60, 2, 0.5, 0, false, 0.8, TintMode::Multiply, 0.7},
        {45, 60, 1, -1.5, 0, false, 1, TintMode::Multiply, 0},
        {70, 60, 1, 1, 90, false, 1, TintMode::Multiply, 0},
        {95, 60, 1, 1, 180, false, 0.5, TintMode::Multiply, 0},
        {120, 60, 1, 1, 270, true, 1, TintMode::Multiply, 0},
        {145, 60, 1, 1, -90, false, 1, TintMode::Colorize, 2},
        {175, 60, 1, 1, 30, false, 1, TintMode::Multiply, 0},
        {20, 100, 1, 1, 45, true, 0.7, TintMode::Multiply, 0},
        {50, 100, 1, 1, 200.5, false, 1, TintMode::Multiply, 1.4},
        {80, 100, 1, 1, 330, false, 1, TintMode::Colorize, 0.25},
        {110, 100, 2, 2, 30, false, 1, TintMode::Multiply, 0},
        {145, 105, 1.5, 0.75, 90, true, 1, TintMode::Multiply, 0},
        {175, 105, 2, 2, 0, true, 1, TintMode::Colorize, 0.9},
        {10, 140, 6, 6, 0, false, 0.9, TintMode::Multiply, 1.2}, // big enough for a table
        {195, 145, 5, 5, 15, false, 1, TintMode::Colorize, 0.6},
        {-4, 75, 1.25, 1.25, 60, false, 1, TintMode::Multiply, 0},
    };
    Spritemap s(sheet, 20, 24);
    int i = 0;
    for (const Turn& t : turns) {
        s.setFrame(i++ % 4);
        s.centerOrigin();
        if (i % 3 == 0) s.originX = 3, s.originY = 20.5;
        s.scaleX = t.scaleX, s.scaleY = t.scaleY, s.angle = t.angle, s.flipped = t.flipped, s.alpha = t.alpha;
        s.tintMode = t.mode, s.tintAmount = t.amount,
        s.color = t.mode == TintMode::Colorize ? 0xFFE0A0 : 0x60A0FF;
        s.render(screen, {t.x, t.y}, {0, 0});
    }
    return screen;
}

// Text of the built-in font: sizes, scales, outlines of several strengths, alignment, alpha, a tint, a turn
// and a screen edge; one block is drawn into a clear canvas first and that canvas onto the screen.
Canvas textScene() {
    Canvas screen = background(180, 100);
    auto text = [](std::string_view s, double size, double scale) {
        auto t = std::make_shared<Text>(s, 0, 0, size);
        t->setFont(Font::builtin());
        t->scale = scale;
        return t;
    };
    auto a = text("Grief Dungeon", 16, 0.5);
    a->render(screen, {4, 3}, {0, 0});
    auto b = text("LEVEL UP!", 16, 1);
    b->setTextColor(0xFFD040), b->setOutline(0x000000, 9);
    b->render(screen, {4, 14}, {0, 0});
    auto c = text("soft ring\nsecond line\nend", 16, 0.5);
    c->setOutline(0x200010, 5), c->setAlign(TextAlign::Center), c->setTextColor(0x80FFC0);
    c->render(screen, {100.5, 4}, {0, 0});
    auto d = text("Right\naligned", 24, 0.5);
    d->setAlign(TextAlign::Right), d->setOutline(0x0000FF, 2), d->alpha = 0.5;
    d->render(screen, {8, 40}, {0, 0});
    auto e = text("tinted", 16, 0.75);
    e->tintMode = TintMode::Colorize, e->color = 0xFF2020, e->tintAmount = 0.6, e->setOutline(0xFFFFFF, 9);
    e->render(screen, {70, 46}, {0, 0});
    auto f = text("turned", 16, 0.5);
    f->angle = 90, f->setOutline(0x000000, 9);
    f->render(screen, {170, 90}, {0, 0});
    auto g = text("cut at the edge", 16, 1);
    g->setOutline(0x402000, 9);
    g->render(screen, {120, 86}, {0, 0});

    CanvasGraphic card(70, 30, 0x00000000);
    auto h = text("on a card", 16, 0.5);
    h->setOutline(0x000000, 5), h->setTextColor(0xC0E0FF);
    card.drawGraphic(*h, 3, 2);
    auto k = text("faded", 16, 0.5);
    k->alpha = 0.4;
    card.drawGraphic(*k, 3, 14);
    card.alpha = 0.85;
    card.render(screen, {100, 55}, {0, 0});
    return screen;
}

// A lit room: tiles and sprites, then the overlay the lighting system paints (an opaque white canvas with
// every light colourised a quarter toward its colour, some scaled, some fading, some cut by the canvas
// edge), subtracted at a strong and at the game's usual darkness; one light is added straight.
Canvas lightingScene(double darkness) {
    Canvas screen = background(192, 144);
    const auto sheet = tileSheet();
    Tilemap floor(sheet, 200, 152);
    fillMap(floor, 0, 16, 0, 30);
    Tilemap walls(sheet, 200, 152);
    fillMap(walls, 16, 48, 3, 31);
    for (Tilemap* m : {&floor, &walls}) m->render(screen, {0, 0}, {4, 4});
    Spritemap hero(spriteSheet(), 20, 24);
    hero.setFrame(2);
    hero.render(screen, {90, 60}, {0, 0});

    CanvasGraphic overlay(192, 144, 0xFFFFFFFF, true);
    overlay.scrollX = overlay.scrollY = 0;
    overlay.blend = BlendMode::Subtract;
    overlay.alpha = darkness;
    Image light(lightPicture(48, 0x000000));
    light.centerOrigin();
    light.tintMode = TintMode::Colorize;
    light.tintAmount = 0.25;
    struct Spot {
        double x, y, scale, alpha;
        std::uint32_t colour;
    } spots[] = {
        {100, 70, 1, 1, 0xFFFFFF},       {20, 20, 3, 1, 0xFF0009},     {180, 30, 2, 0.6, 0x60A0FF},
        {60, 130, 0.5, 1, 0xFFC040},     {150, 120, 1.5, 1, 0x00FF00}, {-10, 80, 1, 1, 0xFF8000},
        {120, 150, 0.75, 0.8, 0xFFFFFF}, {100, 70, 1, 1, 0xFF0009},
    };
    overlay.fill(0xFFFFFFFF);
    for (const Spot& s : spots) {
        light.scale = s.scale, light.alpha = s.alpha, light.color = s.colour;
        overlay.drawGraphic(light, s.x, s.y);
    }
    overlay.render(screen, {0, 0}, {50, 50});

    Image flare(lightPicture(32, 0xFFE0A0));
    flare.centerOrigin();
    flare.blend = BlendMode::Add;
    flare.alpha = 0.7;
    flare.render(screen, {40, 100}, {0, 0});
    return screen;
}

// The canvas operations beside drawing: fills, blended rectangles, copies into an opaque canvas (alpha
// multiplied into the colour, the mini-map's mask), blended copies, an overlapping copy within one canvas,
// a colour transform in place, and a graphic list with a common offset.
Canvas canvasScene() {
    Canvas screen = background(96, 64, true);
    const Canvas pattern = background(24, 24, true);
    gfx::fillRect(screen, {-4, 40, 20, 30}, 0xFF204080);
    gfx::blendRect(screen, {10, 10, 30, 20}, 0xFF8000, 0.4);
    gfx::blendRect(screen, {30, 20, 30, 20}, 0x00FF80, 0.7, BlendMode::Add);
    gfx::blendRect(screen, {50, 30, 60, 40}, 0x8080FF, 0.5, BlendMode::Subtract);

    CanvasGraphic mask(40, 30, 0xFF000000, true);
    mask.copyPixels(pattern, {0, 0, 24, 24}, 4, 2);
    mask.copyPixels(*spriteSheet(), {20, 0, 20, 24}, 22, 8, true);
    mask.applyColorTransform({10, 5, 25, 20}, gfx::ColorTransform::tint(TintMode::Multiply, 0xC08040, 0.8));
    mask.render(screen, {50, 2}, {0, 0});

    gfx::copyPixels(screen, 6, 30, screen, {0, 20, 40, 20}, gfx::CopyMode::Replace);
    gfx::copyPixels(screen, 70, 40, pattern, {-3, -3, 30, 30}, gfx::CopyMode::Blend);
    gfx::applyColorTransform(screen, {0, 0, 20, 64},
                             gfx::ColorTransform::tint(TintMode::Colorize, 0x00FFFF, 1.5));

    GraphicList group{std::make_shared<Image>(std::make_shared<const Canvas>(pattern)),
                      std::make_shared<Spritemap>(spriteSheet(), 20, 24)};
    group.x = 60, group.y = 36;
    group.render(screen, {0, 0}, {0, 0});
    return screen;
}

struct Scene {
    const char* name;
    std::function<Canvas()> draw;
};

const Scene kScenes[] = {
    {"tiles", tilesScene},
    {"sprites", spritesScene},
    {"transforms", transformsScene},
    {"text", textScene},
    {"lighting-dark", [] { return lightingScene(0.6); }},
    {"lighting-dusk", [] { return lightingScene(0.08); }},
    {"canvas", canvasScene},
};

std::string goldenPath(const char* name) {
    return std::string(VH2_GOLDEN_DIR) + "/" + name + ".png";
}

} // namespace

TEST(GfxGolden, ScenesMatchTheirRecordedImages) {
    const char* record = std::getenv("VH2_GOLDEN_RECORD");
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        const Canvas got = scene.draw();
        if (record && std::string(record) == "1") {
            ASSERT_TRUE(png::writeFile(got, goldenPath(scene.name)));
            Canvas back;
            ASSERT_TRUE(png::readFile(goldenPath(scene.name), back));
            ASSERT_EQ(back.pixels(), got.pixels()) << "the PNG does not keep the picture exactly";
            continue;
        }
        Canvas want;
        ASSERT_TRUE(png::readFile(goldenPath(scene.name), want)) << goldenPath(scene.name);
        ASSERT_EQ(got.width(), want.width());
        ASSERT_EQ(got.height(), want.height());
        int differ = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                if (got.pixel(x, y) != want.pixel(x, y) && differ++ == 0) firstX = x, firstY = y;
        if (differ == 0) continue;
        const std::string actual = ::testing::TempDir() + "golden-" + scene.name + ".actual.png";
        png::writeFile(got, actual);
        ADD_FAILURE() << differ << " pixels differ, the first at (" << firstX << ", " << firstY << "): got "
                      << std::hex << got.pixel(firstX, firstY) << ", want " << want.pixel(firstX, firstY)
                      << "; the picture drawn is " << actual;
    }
}
