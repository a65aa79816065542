// Renderer budgets: one full 384x288 frame (four 48x36-cell tile layers, 300 alpha sprites, the lighting
// overlay with a busy scene's twelve lights) and the x4 upscale of the framebuffer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Rng.h"
#include "engine/gfx/CanvasGraphic.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Present.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Tilemap.h"

using namespace engine;

namespace {

constexpr int kW = 384, kH = 288;

// A 128x128 tile sheet: the top half opaque tiles, the bottom half tiles with holes.
std::shared_ptr<const Canvas> makeTileSheet() {
    auto c = std::make_shared<Canvas>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            std::uint32_t p = 0xFF000000u | static_cast<std::uint32_t>((x * 7) & 255) << 16 |
                              static_cast<std::uint32_t>((y * 5) & 255) << 8 | 0x40;
            if (y >= 64 && ((x + y) % 3 == 0)) p = 0;
            c->setPixel(x, y, p);
        }
    return c;
}

std::string layerText(int columns, int rows, int firstTile, int tileCount, int emptyEvery) {
    std::string s;
    Rng r(7);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            if (col) s += ',';
            if (emptyEvery && r.rand(emptyEvery) != 0)
                s += "-1";
            else
                s += std::to_string(firstTile + r.rand(tileCount));
        }
        s += '\n';
    }
    return s;
}

std::shared_ptr<const Canvas> makeSpriteSheet() {
    auto c = std::make_shared<Canvas>(64, 16, 0);
    for (int y = 2; y < 15; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x % 16) >= 3 && (x % 16) <= 12)
                c->setPixel(x, y, 0xFF8040C0u | static_cast<std::uint32_t>(x) << 8);
    return c;
}

std::shared_ptr<const Canvas> makeLight() {
    auto c = std::make_shared<Canvas>(96, 96, 0);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const int dx = x - 48, dy = y - 48, d2 = dx * dx + dy * dy;
            if (d2 < 48 * 48) c->setPixel(x, y, static_cast<std::uint32_t>(255 - d2 * 255 / (48 * 48)) << 24);
        }
    return c;
}

struct Frame {
    Canvas screen{kW, kH};
    std::vector<std::unique_ptr<Tilemap>> layers;
    std::vector<std::unique_ptr<Spritemap>> sprites;
    std::vector<Point> spots;
    CanvasGraphic overlay{kW, kH, 0xFFFFFFFF, true};
    Image light{makeLight()};

    Frame() {
        auto tiles = makeTileSheet();
        const int cols = kW / 8, rows = kH / 8;
        const std::string texts[4] = {layerText(cols, rows, 0, 128, 0), layerText(cols, rows, 128, 128, 3),
                                      layerText(cols, rows, 128, 128, 8),
                                      layerText(cols, rows, 128, 128, 12)};
        for (const auto& t : texts) {
            layers.push_back(std::make_unique<Tilemap>(tiles, kW, kH));
            layers.back()->loadFromString(t);
        }
        auto sheet = makeSpriteSheet();
        Rng r(3);
        for (int i = 0; i < 300; ++i) {
            auto s = std::make_unique<Spritemap>(sheet, 16, 16);
            s->add("walk", {0, 1, 2, 3}, 0.1, true);
            s->play("walk");
            s->originX = 8, s->originY = 14;
            s->alpha = 0.5 + r.rand(50) / 100.0;
            s->flipped = r.rand(2) == 1;
            if (i % 10 == 0) s->angle = 90;
            if (i % 15 == 0) s->tintMode = TintMode::Colorize, s->color = 0xFFFFFF, s->tintAmount = 0.25;
            spots.push_back(
                {static_cast<double>(r.rand(kW + 32) - 16), static_cast<double>(r.rand(kH + 32) - 16)});
            sprites.push_back(std::move(s));
        }
        light.centerOrigin();
        light.tintMode = TintMode::Colorize;
        light.tintAmount = 0.25;
        light.color = 0xFF0009;
        overlay.blend = BlendMode::Subtract;
        overlay.alpha = 0.08;
        overlay.scrollX = overlay.scrollY = 0;
    }

    static constexpr Point camera{100, 60};
    void draw() {
        screen.clear(0xFF000000);
        drawTiles();
        drawSprites();
        paintLights();
        drawOverlay();
    }
    void drawTiles() {
        for (auto& l : layers) l->render(screen, {0, 0}, camera);
    }
    void drawSprites() {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            sprites[i]->update();
            sprites[i]->render(screen, {spots[i].x + camera.x, spots[i].y + camera.y}, camera);
        }
    }
    void paintLights() {
        overlay.fill(0xFFFFFFFF);
        // A busy scene's lights: the hero, a camp fire, two characters, six torches, two bolts.
        static constexpr double scales[12] = {1, 3, 2, 2, 1, 1, 1, 1, 1, 1, 0.5, 0.5};
        for (int i = 0; i < 12; ++i) {
            light.scale = scales[i];
            overlay.drawGraphic(light, 30.0 * i + 10, 20.0 * i + 10);
        }
    }
    void drawOverlay() { overlay.render(screen, {0, 0}, camera); }
};

void BM_FullFrame(benchmark::State& state) {
    Frame f;
    for (auto _ : state) {
        f.draw();
        benchmark::DoNotOptimize(f.screen.data());
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

// The full frame's parts on their own: 0 the tile layers, 1 the sprites, 2 the lights painted on the
// overlay, 3 the overlay subtracted from the screen.
void BM_FramePart(benchmark::State& state) {
    Frame f;
    f.draw();
    void (Frame::*const parts[4])() = {&Frame::drawTiles, &Frame::drawSprites, &Frame::paintLights,
                                       &Frame::drawOverlay};
    const auto part = parts[state.range(0)];
    for (auto _ : state) {
        (f.*part)();
        benchmark::DoNotOptimize(f.screen.data());
    }
}
BENCHMARK(BM_FramePart)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_Upscale4(benchmark::State& state) {
    Frame f;
    f.draw();
    Canvas window;
    for (auto _ : state) {
        gfx::upscale(f.screen, window, 4);
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(BM_Upscale4)->Unit(benchmark::kMicrosecond);

} // namespace
