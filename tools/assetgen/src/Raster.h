#pragma once
// A small RGBA picture with the drawing routines the art sources use. Colours are 0xAARRGGBB.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace art {

using Color = std::uint32_t;
constexpr Color rgb(std::uint32_t hex) {
    return 0xFF000000u | (hex & 0xFFFFFFu);
}
constexpr Color withAlpha(Color c, std::uint8_t a) {
    return (c & 0xFFFFFFu) | (std::uint32_t(a) << 24);
}
constexpr std::uint8_t alphaOf(Color c) {
    return std::uint8_t(c >> 24);
}
constexpr Color CLEAR = 0;

// The 32-colour palette every sprite, icon and tile uses, in its usual order.
namespace db32 {
constexpr Color BLACK = rgb(0x000000), VALHALLA = rgb(0x222034), LOULOU = rgb(0x45283c),
                OILED_CEDAR = rgb(0x663931), ROPE = rgb(0x8f563b), TAHITI_GOLD = rgb(0xdf7126),
                TWINE = rgb(0xd9a066), PANCHO = rgb(0xeec39a), GOLDEN_FIZZ = rgb(0xfbf236),
                ATLANTIS = rgb(0x99e550), CHRISTI = rgb(0x6abe30), ELF_GREEN = rgb(0x37946e),
                DELL = rgb(0x4b692f), VERDIGRIS = rgb(0x524b24), OPAL = rgb(0x323c39),
                DEEP_KOAMARU = rgb(0x3f3f74), VENICE_BLUE = rgb(0x306082), ROYAL_BLUE = rgb(0x5b6ee1),
                CORNFLOWER = rgb(0x639bff), VIKING = rgb(0x5fcde4), LIGHT_STEEL = rgb(0xcbdbfc),
                WHITE = rgb(0xffffff), HEATHER = rgb(0x9badb7), TOPAZ = rgb(0x847e87),
                DIM_GRAY = rgb(0x696a6a), SMOKEY_ASH = rgb(0x595652), CLAIRVOYANT = rgb(0x76428a),
                BROWN = rgb(0xac3232), MANDY = rgb(0xd95763), PLUM = rgb(0xd77bba),
                RAIN_FOREST = rgb(0x8f974a), STINGER = rgb(0x8a6f30);
constexpr Color ALL[32] = {
    BLACK,       VALHALLA,   LOULOU,      OILED_CEDAR, ROPE,        TAHITI_GOLD, TWINE,       PANCHO,
    GOLDEN_FIZZ, ATLANTIS,   CHRISTI,     ELF_GREEN,   DELL,        VERDIGRIS,   OPAL,        DEEP_KOAMARU,
    VENICE_BLUE, ROYAL_BLUE, CORNFLOWER,  VIKING,      LIGHT_STEEL, WHITE,       HEATHER,     TOPAZ,
    DIM_GRAY,    SMOKEY_ASH, CLAIRVOYANT, BROWN,       MANDY,       PLUM,        RAIN_FOREST, STINGER};
} // namespace db32

// The outline colour of figures and objects.
constexpr Color OUTLINE = db32::VALHALLA;

// A material's three tones, light from the top left.
struct Ramp {
    Color shadow, base, light;
};

struct Pt {
    int x, y;
};

class Raster {
  public:
    Raster() = default;
    Raster(int w, int h, Color fill = CLEAR);

    int w = 0, h = 0;
    std::vector<Color> px;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Color get(int x, int y) const { return inside(x, y) ? px[std::size_t(y) * w + x] : CLEAR; }
    void set(int x, int y, Color c) {
        if (inside(x, y)) px[std::size_t(y) * w + x] = c;
    }
    // Alpha-over: c drawn on top of what is there.
    void blend(int x, int y, Color c);
    bool opaque(int x, int y) const { return alphaOf(get(x, y)) != 0; }

    void fill(Color c);
    void fillRect(int x, int y, int rw, int rh, Color c);
    void rect(int x, int y, int rw, int rh, Color c); // 1-px frame
    void hline(int x0, int x1, int y, Color c);
    void vline(int x, int y0, int y1, Color c);
    void line(int x0, int y0, int x1, int y1, Color c); // Bresenham, both ends included
    void fillEllipse(double cx, double cy, double rx, double ry, Color c);
    void ellipse(double cx, double cy, double rx, double ry, Color c);
    void fillCircle(double cx, double cy, double r, Color c) { fillEllipse(cx, cy, r, r, c); }
    void fillPolygon(const std::vector<Pt>& points, Color c);
    // Fills the connected area of the colour at (x, y) (4-neighbourhood).
    void floodFill(int x, int y, Color c);

    // Copies src's opaque pixels (alpha-over) with its top-left at (dx, dy).
    void blit(const Raster& src, int dx, int dy, bool flipX = false, bool flipY = false);
    Raster sub(int x, int y, int sw, int sh) const;
    Raster flippedX() const;
    Raster flippedY() const;
    Raster rotated90() const; // clockwise
    Raster scaled(int factor) const;

    // Adds a 1-px outline of `c` on transparent pixels next to opaque ones (4-neighbourhood; 8 with
    // `diagonals`).
    void outline(Color c = OUTLINE, bool diagonals = false);
    void replace(Color from, Color to);
    void recolor(const std::map<Color, Color>& mapping);
    // Every opaque pixel becomes `c` (keeping its alpha): silhouettes, flash frames.
    void silhouette(Color c);
    // Multiplies alpha by `a` (0..1).
    void fade(double a);
    // Moves the whole picture by (dx, dy), dropping what leaves it.
    void shift(int dx, int dy);
    bool emptyPicture() const;
};

// A picture from text rows: each character is looked up in `palette`; ' ' and '.' are transparent
// unless the palette maps them.
Raster fromGrid(std::initializer_list<std::string_view> rows, const std::map<char, Color>& palette);
Raster fromGrid(const std::vector<std::string>& rows, const std::map<char, Color>& palette);

// Frames laid out in reading order in cells of cellW x cellH, `columns` per row (0: one row).
// Each frame is pasted at its cell's top-left; frames larger than a cell are clipped to it.
Raster strip(const std::vector<Raster>& frames, int cellW, int cellH, int columns = 0);

bool savePng(const Raster& r, const std::string& path);
bool loadPng(const std::string& path, Raster& out);
// The same PNG in memory (what the build packs into the game).
bool encodePng(const Raster& r, std::vector<std::uint8_t>& out);

} // namespace art
