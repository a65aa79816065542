#pragma once
// The synthetic frame the renderer's budgets are stated in: 384 x 288, four 48 x 36-cell tile layers (one
// opaque, three with holes), 300 alpha sprites (some mirrored, turned or whitened) and the lighting overlay
// with a busy scene's twelve lights, subtracted. `Frame` draws it with the engine; ReferenceFrame.h draws
// the same data again as plain loops.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Rng.h"
#include "engine/gfx/CanvasGraphic.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Tilemap.h"

namespace bench::synthetic {

constexpr int kW = 384, kH = 288;
constexpr int kColumns = kW / 8, kRows = kH / 8;
constexpr int kLayers = 4, kSprites = 300, kLights = 12;
constexpr double kCameraX = 100, kCameraY = 60;
// A busy scene's lights: the hero, a camp fire, two characters, six torches, two bolts.
constexpr double kLightScales[kLights] = {1, 3, 2, 2, 1, 1, 1, 1, 1, 1, 0.5, 0.5};
inline double lightX(int i) {
    return 30.0 * i + 10;
}
inline double lightY(int i) {
    return 20.0 * i + 10;
}
constexpr std::uint32_t kLightColor = 0xFF0009;
constexpr double kLightTint = 0.25, kDarkness = 0.08, kWhiten = 0.25;

// A 128x128 tile sheet: the top half opaque tiles, the bottom half tiles with holes.
inline std::shared_ptr<const engine::Canvas> tileSheet() {
    auto c = std::make_shared<engine::Canvas>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            std::uint32_t p = 0xFF000000u | static_cast<std::uint32_t>((x * 7) & 255) << 16 |
                              static_cast<std::uint32_t>((y * 5) & 255) << 8 | 0x40;
            if (y >= 64 && ((x + y) % 3 == 0)) p = 0;
            c->setPixel(x, y, p);
        }
    return c;
}

// Layer l's tile indices, row by row (-1 empty): the first layer full of opaque tiles, the others sparser
// and with holes.
inline std::vector<int> layerCells(int l) {
    static constexpr int first[kLayers] = {0, 128, 128, 128}, emptyEvery[kLayers] = {0, 3, 8, 12};
    std::vector<int> cells;
    engine::Rng r(7);
    for (int i = 0; i < kColumns * kRows; ++i)
        cells.push_back(emptyEvery[l] && r.rand(emptyEvery[l]) != 0 ? -1 : first[l] + r.rand(128));
    return cells;
}

inline std::string layerText(const std::vector<int>& cells) {
    std::string s;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            if (col) s += ',';
            s += std::to_string(cells[static_cast<std::size_t>(row * kColumns + col)]);
        }
        s += '\n';
    }
    return s;
}

// Four 16 x 16 walking frames.
inline std::shared_ptr<const engine::Canvas> spriteSheet() {
    auto c = std::make_shared<engine::Canvas>(64, 16, 0);
    for (int y = 2; y < 15; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x % 16) >= 3 && (x % 16) <= 12)
                c->setPixel(x, y, 0xFF8040C0u | static_cast<std::uint32_t>(x) << 8);
    return c;
}

// A round light: alpha falling from the middle, no colour.
inline std::shared_ptr<const engine::Canvas> lightPicture() {
    auto c = std::make_shared<engine::Canvas>(96, 96, 0);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const int dx = x - 48, dy = y - 48, d2 = dx * dx + dy * dy;
            if (d2 < 48 * 48) c->setPixel(x, y, static_cast<std::uint32_t>(255 - d2 * 255 / (48 * 48)) << 24);
        }
    return c;
}

struct Sprite {
    double x, y; // on screen
    double alpha;
    bool flipped, turned, whitened; // turned: a quarter turn; whitened: colourised white
};

inline std::vector<Sprite> sprites() {
    std::vector<Sprite> list;
    engine::Rng r(3);
    for (int i = 0; i < kSprites; ++i) {
        Sprite s{};
        s.alpha = 0.5 + r.rand(50) / 100.0;
        s.flipped = r.rand(2) == 1;
        s.turned = i % 10 == 0;
        s.whitened = i % 15 == 0;
        s.x = r.rand(kW + 32) - 16;
        s.y = r.rand(kH + 32) - 16;
        list.push_back(s);
    }
    return list;
}

// The frame drawn by the engine: tile maps, sprite maps and the lighting canvas.
struct Frame {
    engine::Canvas screen{kW, kH};
    std::vector<std::unique_ptr<engine::Tilemap>> layers;
    std::vector<std::unique_ptr<engine::Spritemap>> spriteMaps;
    std::vector<Sprite> spots = sprites();
    engine::CanvasGraphic overlay{kW, kH, 0xFFFFFFFF, true};
    engine::Image light{lightPicture()};

    Frame() {
        auto tiles = tileSheet();
        for (int l = 0; l < kLayers; ++l) {
            layers.push_back(std::make_unique<engine::Tilemap>(tiles, kW, kH));
            layers.back()->loadFromString(layerText(layerCells(l)));
        }
        auto sheet = spriteSheet();
        for (const Sprite& spot : spots) {
            auto s = std::make_unique<engine::Spritemap>(sheet, 16, 16);
            s->add("walk", {0, 1, 2, 3}, 0.1, true);
            s->play("walk");
            s->originX = 8, s->originY = 14;
            s->alpha = spot.alpha;
            s->flipped = spot.flipped;
            if (spot.turned) s->angle = 90;
            if (spot.whitened)
                s->tintMode = engine::TintMode::Colorize, s->color = 0xFFFFFF, s->tintAmount = kWhiten;
            spriteMaps.push_back(std::move(s));
        }
        light.centerOrigin();
        light.tintMode = engine::TintMode::Colorize;
        light.tintAmount = kLightTint;
        light.color = kLightColor;
        overlay.blend = engine::BlendMode::Subtract;
        overlay.alpha = kDarkness;
        overlay.scrollX = overlay.scrollY = 0;
    }

    static constexpr engine::Point camera{kCameraX, kCameraY};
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
        for (std::size_t i = 0; i < spriteMaps.size(); ++i) {
            spriteMaps[i]->update();
            spriteMaps[i]->render(screen, {spots[i].x + camera.x, spots[i].y + camera.y}, camera);
        }
    }
    void paintLights() {
        overlay.fill(0xFFFFFFFF);
        for (int i = 0; i < kLights; ++i) {
            light.scale = kLightScales[i];
            overlay.drawGraphic(light, lightX(i), lightY(i));
        }
    }
    void drawOverlay() { overlay.render(screen, {0, 0}, camera); }
};

} // namespace bench::synthetic
