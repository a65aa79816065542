// The title backdrop (stormy sky, lightning, rain, the land lit by the flashes, the hills and the
// castle), the logo and its colour layer, and the ending picture.
//
// How the title stacks them, back to front: the sky (drawn 3x across, 2x down) fills the top; the
// near picture (drawn 2x, centred on the bottom edge, so only its top half shows) is black except
// while lightning flashes, so it is drawn as the land below the horizon as a flash would light it;
// the landscape strip goes over it along the bottom, clear above its hills.
#include <cmath>

#include "Registry.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

constexpr double PI = 3.14159265358979323846;

// --- sky (128 x 128, opaque) -------------------------------------------------------------------------
Raster sky() {
    // drawn three times as wide and twice as tall, so every pixel is a 3 x 2 block on screen
    constexpr int S = 128;
    Raster r(S, S, c::BLACK);
    const double mx = 94, my = 22;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const double t = y / double(S);
            // near black at the top, lighter toward the horizon
            Color col = t < 0.16  ? c::BLACK
                        : t < 0.4 ? c::VALHALLA
                        : t < 0.7 ? c::DEEP_KOAMARU
                                  : c::VENICE_BLUE;
            if (t >= 0.13 && t < 0.19 && dither(x, y, (t - 0.13) / 0.06)) col = c::VALHALLA;
            if (t >= 0.36 && t < 0.44 && dither(x, y, (t - 0.36) / 0.08)) col = c::DEEP_KOAMARU;
            if (t >= 0.66 && t < 0.74 && !dither(x, y, (t - 0.66) / 0.08)) col = c::DEEP_KOAMARU;
            // the moon in rings of its own light
            const double dm = std::hypot((x - mx) * 1.5, (y - my) * 1.0);
            if (dm < 22)
                col = dm < 11 ? c::LIGHT_STEEL : dm < 14 ? c::HEATHER : dm < 18 ? c::TOPAZ : c::DEEP_KOAMARU;
            if (dm < 11 && (x - mx) > 1 && (y - my) > -3 && (x - mx) * 1.5 + (y - my) > 6) col = c::HEATHER;
            // long storm clouds, lit along their tops where the moon is near
            const double n = fbm(x / 22.0, y / 5.0, 1300, 4);
            const double bank = n + 0.16 * std::sin(y / 8.0 + 1.0);
            if (bank > 0.6) {
                const double above =
                    fbm(x / 22.0, (y - 1) / 5.0, 1300, 4) + 0.16 * std::sin((y - 1) / 8.0 + 1.0);
                const double near = std::hypot((x - mx) * 1.5, y - my);
                if (above <= 0.6)
                    col = near < 50 ? c::HEATHER : near < 90 ? c::TOPAZ : c::DEEP_KOAMARU;
                else
                    col = bank > 0.7 ? c::BLACK : (t < 0.4 ? c::VALHALLA : c::DEEP_KOAMARU);
                if (bank > 0.7 && t > 0.55) col = c::VALHALLA;
            }
            r.set(x, y, col);
        }
    return r;
}

// --- lightning and rain (seamless tiles, clear background) -------------------------------------------
void bolt(Raster& r, int x0, std::uint32_t seed, int branches) {
    // a jagged bolt from top to bottom that meets itself across the tile's edge
    Noise n(seed);
    std::vector<Pt> pts;
    int x = x0;
    for (int y = 0; y <= r.h; y += 4) {
        pts.push_back({x, y});
        x += n.range(-4, 4);
    }
    const int drift = pts.back().x - x0;
    for (std::size_t i = 0; i < pts.size(); ++i)
        pts[i].x -= int(std::lround(drift * double(i) / (pts.size() - 1)));
    auto draw = [&](const std::vector<Pt>& p, Color core, Color glow) {
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const int steps = std::max(std::abs(p[i + 1].x - p[i].x), std::abs(p[i + 1].y - p[i].y));
            for (int s = 0; s <= steps; ++s) {
                const int px = p[i].x + (p[i + 1].x - p[i].x) * s / std::max(1, steps);
                const int py = p[i].y + (p[i + 1].y - p[i].y) * s / std::max(1, steps);
                setWrap(r, px - 1, py, glow), setWrap(r, px + 1, py, glow);
            }
        }
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const int steps = std::max(std::abs(p[i + 1].x - p[i].x), std::abs(p[i + 1].y - p[i].y));
            for (int s = 0; s <= steps; ++s)
                setWrap(r, p[i].x + (p[i + 1].x - p[i].x) * s / std::max(1, steps),
                        p[i].y + (p[i + 1].y - p[i].y) * s / std::max(1, steps), core);
        }
    };
    draw(pts, c::WHITE, c::CORNFLOWER);
    for (int b = 0; b < branches; ++b) {
        const std::size_t from = std::size_t(n.range(2, int(pts.size()) - 6));
        std::vector<Pt> br{pts[from]};
        int bx = pts[from].x, by = pts[from].y;
        const int dir = n.chance(0.5) ? 1 : -1;
        for (int k = 0; k < n.range(3, 6); ++k) {
            bx += dir * n.range(2, 6), by += n.range(3, 6);
            br.push_back({bx, by});
        }
        draw(br, c::LIGHT_STEEL, c::ROYAL_BLUE);
    }
}

Raster lightning() {
    Raster r(128, 128);
    bolt(r, 30, 1400, 3);
    bolt(r, 94, 1401, 2);
    return r;
}

Raster rain(int size, int drops, std::uint32_t seed) {
    // streaks slanting down to the right, the way the title drifts them
    Raster r(size, size);
    Noise n(seed);
    for (int i = 0; i < drops; ++i) {
        const int x = n.range(0, size - 1), y = n.range(0, size - 1), len = n.range(3, 7);
        const Color col = i % 5 == 0 ? c::LIGHT_STEEL : i % 2 ? c::HEATHER : c::CORNFLOWER;
        for (int k = 0; k < len; ++k) setWrap(r, x + k / 2, y + k, k == len - 1 ? c::LIGHT_STEEL : col);
    }
    return r;
}

// --- the land below the horizon, as a flash lights it (198 x 177, opaque) ------------------------
Raster flashLand() {
    constexpr int W = 198, H = 177;
    Raster r(W, H, c::VALHALLA);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = y / 88.0; // the half that shows
            // distant fields fade from lit blue at the horizon to dark near the viewer
            Color col = t < 0.08  ? c::CORNFLOWER
                        : t < 0.3 ? c::ROYAL_BLUE
                        : t < 0.6 ? c::DEEP_KOAMARU
                                  : c::VALHALLA;
            if (t >= 0.06 && t < 0.1 && dither(x, y, (t - 0.06) / 0.04)) col = c::ROYAL_BLUE;
            if (t >= 0.26 && t < 0.34 && dither(x, y, (t - 0.26) / 0.08)) col = c::DEEP_KOAMARU;
            if (t >= 0.55 && t < 0.65 && dither(x, y, (t - 0.55) / 0.1)) col = c::VALHALLA;
            // rows of far woods and hedges
            const double wood = fbm(x / 6.0, y / 2.0, 1500, 3);
            if (t > 0.05 && t < 0.7 && wood > 0.62) col = t < 0.3 ? c::DEEP_KOAMARU : c::VALHALLA;
            // a lake mirroring the flash
            const double lake = std::hypot((x - 140) / 30.0, (y - 14) / 5.0);
            if (lake < 1) col = lake < 0.6 ? c::WHITE : c::LIGHT_STEEL;
            if (y == 0) col = c::LIGHT_STEEL; // the horizon catches the light
            r.set(x, y, col);
        }
    // far towers on the horizon
    for (int k = 0; k < 3; ++k) {
        const int x = 40 + k * 9;
        r.fillRect(x, 1, 3, 3 + k, c::DEEP_KOAMARU);
    }
    return r;
}

// --- the landscape strip (384 x 187, tiled across) -----------------------------------------------
// The land picture's top edge, the horizon, always falls on row 10 of this strip, so the strip is
// clear where the far plain should show and carries the hills, the woods and the castle in front.
Raster landscape() {
    constexpr int W = 384, H = 187;
    Raster r(W, H);
    const double k = 2 * PI / W;
    auto wave = [&](int x, double base, double amp, std::uint32_t seed) {
        const double a = x * k;
        return base - amp * (0.55 * std::sin(a * 2 + seed) + 0.3 * std::sin(a * 5 + seed * 1.7) +
                             0.25 * (fbm(std::cos(a) * 5 + 9, std::sin(a) * 5 + 9, seed, 3) - 0.5) * 2);
    };
    // the castle's crag and its hill stand in the middle layer, left of the screen's centre
    const int cx = W - 92;
    auto crag = [&](int x) {
        const double d = std::abs(((x - cx + W / 2) % W + W) % W - W / 2);
        return d < 60 ? 38 + d * d / 140.0 : 1e9;
    };
    // middle hills, moonlit along their crests
    for (int x = 0; x < W; ++x) {
        const int top = int(std::min(wave(x, 82, 16, 5), crag(x)));
        for (int y = std::max(0, top); y < H; ++y)
            r.set(x, y, y == top ? c::ROYAL_BLUE : y < top + 3 ? c::DEEP_KOAMARU : c::VALHALLA);
    }
    // the castle: keep, towers and walls, lit windows
    Raster castle(W, H);
    auto tower = [&](int x, int top, int w) {
        castle.fillRect(x, top, w, 48 - top, c::DEEP_KOAMARU);
        castle.fillPolygon({{x - 1, top}, {x + w / 2, top - 9}, {x + w, top}}, c::DEEP_KOAMARU);
    };
    castle.fillRect(cx - 30, 22, 58, 24, c::DEEP_KOAMARU);
    for (int q = 0; q < 58; q += 4) castle.fillRect(cx - 30 + q, 20, 2, 2, c::DEEP_KOAMARU);
    tower(cx - 34, 12, 9);
    tower(cx - 8, 0 + 9, 13);
    tower(cx + 22, 14, 9);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (castle.opaque(x, y)) {
                if (!castle.opaque(x - 1, y) || !castle.opaque(x, y - 1))
                    castle.set(x, y, c::ROYAL_BLUE);
                else if (!castle.opaque(x + 1, y))
                    castle.set(x, y, c::VALHALLA);
            }
    const int win[][2] = {{-3, 18},  {1, 18},  {-31, 24}, {25, 26}, {-20, 32},
                          {-10, 32}, {10, 32}, {0, 38},   {-1, 27}};
    for (auto& w : win)
        castle.set(cx + w[0], w[1], c::GOLDEN_FIZZ), castle.set(cx + w[0], w[1] + 1, c::TAHITI_GOLD);
    r.blit(castle, 0, 0);
    // a wood of pines on the middle hills
    Noise n(1600);
    for (int i = 0; i < 40; ++i) {
        const int x = n.range(0, W - 1);
        if (crag(x) < 1e8 && std::abs(x - cx) < 40) continue;
        int top = 0;
        while (top < H && !r.opaque(x, top)) ++top;
        const int hgt = n.range(9, 20);
        for (int j = 0; j < hgt; ++j) {
            const int half = (j * 4) / hgt + (j % 4 == 3 ? 1 : 0);
            for (int dx = -half; dx <= half; ++dx)
                setWrap(r, x + dx, top + 2 - hgt + j, dx == -half ? c::DEEP_KOAMARU : c::VALHALLA);
        }
        setWrap(r, x, top + 2 - hgt - 1, c::DEEP_KOAMARU);
    }
    // the near hills, darker, at the bottom
    for (int x = 0; x < W; ++x) {
        const int top = int(wave(x, 132, 14, 9));
        for (int y = std::max(0, top); y < H; ++y)
            r.set(x, y, y == top ? c::DEEP_KOAMARU : y < top + 2 ? c::VALHALLA : c::BLACK);
    }
    for (int i = 0; i < 26; ++i) {
        const int x = n.range(0, W - 1);
        int top = 100;
        while (top < H && r.get(x, top) != c::DEEP_KOAMARU) ++top;
        if (top >= H) continue;
        const int hgt = n.range(14, 30);
        for (int j = 0; j < hgt; ++j) {
            const int half = (j * 6) / hgt + (j % 5 == 4 ? 1 : 0);
            for (int dx = -half; dx <= half; ++dx)
                setWrap(r, x + dx, top + 2 - hgt + j, dx == -half ? c::VALHALLA : c::BLACK);
        }
    }
    return r;
}

// --- logo (144 x 25) ---------------------------------------------------------------------------------
// Letters drawn with a square pen along strokes in a 10 x 15 box (W is wider).
struct Stroke {
    double x0, y0, x1, y1;
};

void pen(Raster& r, double x0, double y0, double x1, double y1, int ox, int oy) {
    const int steps = int(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
        r.fillRect(ox + x, oy + y, 3, 2, c::WHITE);
    }
}

int glyph(Raster& r, char ch, int ox, int oy) {
    auto s = [&](double a, double b, double c2, double d) { pen(r, a, b, c2, d, ox, oy); };
    switch (ch) {
    case 'V':
        s(0, 0, 4, 15), s(8, 0, 4, 15);
        return 11;
    case 'A':
        s(0, 15, 4, 0), s(4, 0, 8, 15), s(2, 10, 6, 10);
        return 11;
    case 'R':
        s(0, 0, 0, 15), s(0, 0, 6, 0), s(6, 0, 8, 2), s(8, 2, 8, 5), s(8, 5, 6, 7), s(0, 7, 6, 7),
            s(5, 7, 8, 15);
        return 11;
    case 'N':
        s(0, 15, 0, 0), s(0, 0, 8, 15), s(8, 15, 8, 0);
        return 11;
    case 'H':
        s(0, 0, 0, 15), s(8, 0, 8, 15), s(0, 7, 8, 7);
        return 11;
    case 'O':
        s(2, 0, 6, 0), s(6, 0, 8, 2), s(8, 2, 8, 13), s(8, 13, 6, 15), s(6, 15, 2, 15), s(2, 15, 0, 13),
            s(0, 13, 0, 2), s(0, 2, 2, 0);
        return 11;
    case 'L':
        s(0, 0, 0, 15), s(0, 15, 7, 15);
        return 10;
    case 'W':
        s(0, 0, 2.5, 15), s(2.5, 15, 5.5, 5), s(5.5, 5, 8.5, 15), s(8.5, 15, 11, 0);
        return 14;
    case 'I':
        s(0, 0, 0, 15);
        return 3;
    default:
        return 6;
    }
}

// Lays out the title's letters; returns the mask of the letter strokes.
Raster logoMask() {
    Raster m(144, 25);
    const char* word = "VARNHOLLOW";
    int width = 0;
    for (const char* p = word; *p; ++p) {
        Raster probe(40, 25);
        width += glyph(probe, *p, 0, 0) + 1;
    }
    width += 5 + 3 + 1 + 3; // gap, "I", space, "I"
    int x = (144 - width) / 2;
    for (const char* p = word; *p; ++p) x += glyph(m, *p, x, 2) + 1;
    x += 5;
    x += glyph(m, 'I', x, 2) + 1;
    glyph(m, 'I', x, 2);
    // serifs: stems get a pixel of foot and cap
    const Raster before = m;
    for (int y = 0; y < 25; ++y)
        for (int xx = 0; xx < 144; ++xx)
            if (before.opaque(xx, y) && (y == 2 || y == 18) && before.opaque(xx, y + (y == 2 ? 1 : -1)) &&
                before.opaque(xx, y + (y == 2 ? 3 : -3)))
                m.set(xx - 1, y, c::WHITE), m.set(xx + 1, y, c::WHITE);
    return m;
}

Raster logo() {
    const Raster m = logoMask();
    Raster r(144, 25);
    // a blade under the words, its hilt at the left
    r.hline(14, 133, 21, c::LIGHT_STEEL);
    r.hline(14, 133, 22, c::TOPAZ);
    r.fillPolygon({{133, 21}, {138, 22}, {133, 22}}, c::LIGHT_STEEL);
    r.fillRect(10, 19, 2, 6, c::TAHITI_GOLD), r.set(10, 19, c::GOLDEN_FIZZ);
    r.fillRect(4, 21, 6, 2, c::ROPE), r.fillRect(2, 21, 2, 2, c::GOLDEN_FIZZ);
    // drop shadow, then the letters in gold over dark steel
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 144; ++x)
            if (m.opaque(x, y)) r.set(x + 1, y + 2, c::BLACK);
    Raster letters = m;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 144; ++x)
            if (letters.opaque(x, y)) {
                const bool edgeTop = !m.opaque(x, y - 1) || !m.opaque(x - 1, y);
                const bool edgeLow = !m.opaque(x, y + 1) || !m.opaque(x + 1, y);
                letters.set(x, y,
                            edgeTop   ? c::GOLDEN_FIZZ
                            : edgeLow ? c::OILED_CEDAR
                                      : (y < 10 ? c::TAHITI_GOLD : c::STINGER));
            }
    letters.outline(c::VALHALLA);
    r.blit(letters, 0, 0);
    return r;
}

Raster logoColors() {
    // the letters again, inside the same outline, in glowing violet; the title pulses it toward white
    const Raster m = logoMask();
    Raster r(144, 25);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 144; ++x) {
            if (!m.opaque(x, y)) continue;
            const bool edgeTop = !m.opaque(x, y - 1) || !m.opaque(x - 1, y);
            const bool edgeLow = !m.opaque(x, y + 1) || !m.opaque(x + 1, y);
            Color col = y < 7 ? c::PLUM : y < 13 ? c::CLAIRVOYANT : c::LOULOU;
            if (edgeTop)
                col = y < 9 ? c::WHITE : c::PLUM;
            else if (edgeLow)
                col = c::LOULOU;
            r.set(x, y, col);
        }
    return r;
}

// --- the ending (256 x 171, opaque) ------------------------------------------------------------------
Raster ending() {
    // dawn after the storm: the sun rising over far mountains, the castle safe on its hill, and the
    // two of them on the near hill, hand in hand
    constexpr int W = 256, H = 171;
    Raster r(W, H);
    const int horizon = 100;
    const Color bands[] = {c::DEEP_KOAMARU, c::CLAIRVOYANT, c::MANDY, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
    const double sx = 150, sy = 90;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = std::pow(std::min(1.0, y / double(horizon)), 1.3) * 4.0;
            const int i = std::min(3, int(t));
            Color col = dither(x, y, t - i) ? bands[i + 1] : bands[i];
            // rays: alternate wedges round the sun are a shade lighter, fading outward
            const double a = std::atan2(sy - y, x - sx) * 180 / PI, d = std::hypot(x - sx, y - sy);
            if (a > 0 && int(std::floor(a / 9.0)) % 2 == 0 && d > 22 && dither(x, y, 0.8 - d / 170)) {
                if (col == c::DEEP_KOAMARU)
                    col = c::CLAIRVOYANT;
                else if (col == c::CLAIRVOYANT)
                    col = c::PLUM;
                else if (col == c::MANDY)
                    col = c::PANCHO;
                else if (col == c::TAHITI_GOLD)
                    col = c::GOLDEN_FIZZ;
            }
            r.set(x, y, col);
        }
    r.fillCircle(sx, sy, 19, c::GOLDEN_FIZZ);
    r.fillCircle(sx, sy, 15, c::WHITE);
    // thin clouds
    r.hline(20, 72, 36, c::PLUM), r.hline(32, 92, 39, c::PLUM), r.hline(176, 236, 26, c::PLUM);
    r.hline(112, 170, 80, c::MANDY), r.hline(124, 190, 83, c::PANCHO);
    // far mountains over the sun's foot
    for (int x = 0; x < W; ++x) {
        const int top = int(horizon - 6 - 10 * std::sin(x / 19.0 + 0.7) - 9 * fbm(x / 9.0, 1, 1700, 3));
        for (int y = top; y < horizon + 6; ++y) r.set(x, y, y == top ? c::PLUM : c::CLAIRVOYANT);
    }
    // the middle land with a river catching the light
    for (int x = 0; x < W; ++x) {
        const int top = int(horizon + 2 - 7 * std::sin(x / 31.0 + 2) - 4 * fbm(x / 11.0, 2, 1701, 3));
        for (int y = top; y < H; ++y) r.set(x, y, y == top ? c::MANDY : y < top + 3 ? c::BROWN : c::LOULOU);
    }
    for (int y = horizon + 6; y < H; ++y) {
        const double t = (y - horizon - 6) / double(H - horizon);
        const int x = int(sx + std::sin(y / 9.0) * 10 * t - t * 40);
        const int half = 1 + int(t * 6);
        for (int dx = -half; dx <= half; ++dx)
            if (r.get(x + dx, y) == c::LOULOU)
                r.set(x + dx, y, std::abs(dx) < half / 2 + 1 ? c::GOLDEN_FIZZ : c::TAHITI_GOLD);
    }
    // the castle on its hill at the left, windows lit
    const int cx = 52, base = 104;
    Raster castle(W, H);
    castle.fillRect(cx - 11, base - 14, 22, 14, c::LOULOU);
    castle.fillRect(cx - 15, base - 22, 7, 22, c::LOULOU),
        castle.fillRect(cx + 8, base - 20, 7, 20, c::LOULOU);
    castle.fillRect(cx - 3, base - 30, 7, 18, c::LOULOU);
    castle.fillPolygon({{cx - 16, base - 22}, {cx - 12, base - 30}, {cx - 8, base - 22}}, c::LOULOU);
    castle.fillPolygon({{cx - 4, base - 30}, {cx, base - 39}, {cx + 4, base - 30}}, c::LOULOU);
    castle.fillPolygon({{cx + 7, base - 20}, {cx + 11, base - 28}, {cx + 15, base - 20}}, c::LOULOU);
    castle.vline(cx, base - 46, base - 39, c::LOULOU), castle.fillRect(cx + 1, base - 46, 5, 3, c::BROWN);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (castle.get(x, y) == c::LOULOU && !castle.opaque(x + 1, y) && x > cx - 16)
                castle.set(x, y, c::BROWN);
    castle.set(cx, base - 25, c::GOLDEN_FIZZ), castle.set(cx - 12, base - 17, c::GOLDEN_FIZZ),
        castle.set(cx + 11, base - 15, c::GOLDEN_FIZZ);
    castle.set(cx - 5, base - 8, c::GOLDEN_FIZZ), castle.set(cx + 4, base - 8, c::GOLDEN_FIZZ);
    r.blit(castle, 0, 0);
    // the near hill, dark against the dawn, rising to the right
    for (int x = 0; x < W; ++x) {
        const int top = int(160 - 34 * std::exp(-std::pow((x - 196) / 58.0, 2)) - 3 * std::sin(x / 7.0));
        for (int y = top; y < H; ++y)
            r.set(x, y, y == top ? c::BROWN : y < top + 2 ? c::OILED_CEDAR : c::VALHALLA);
        if (hash2(x, 0, 1702) > 0.55) r.set(x, top - 1, c::OILED_CEDAR);
    }
    // the hero, cape and sword, and his wife beside him
    Raster f(W, H);
    const int hx = 188, feet = 127;
    f.fillCircle(hx + 0.5, feet - 21.5, 3, c::VALHALLA);
    f.fillRect(hx - 3, feet - 18, 7, 10, c::VALHALLA);
    f.fillRect(hx - 3, feet - 8, 3, 8, c::VALHALLA), f.fillRect(hx + 1, feet - 8, 3, 8, c::VALHALLA);
    f.fillPolygon({{hx + 3, feet - 18}, {hx + 8, feet - 3}, {hx + 3, feet - 6}},
                  c::VALHALLA); // cape in the wind
    f.line(hx - 5, feet - 12, hx - 7, feet - 1, c::VALHALLA),
        f.line(hx - 6, feet - 9, hx - 4, feet - 9, c::VALHALLA);
    const int wx = 200;
    f.fillCircle(wx + 0.5, feet - 19.5, 2.7, c::VALHALLA);
    f.fillPolygon({{wx - 2, feet - 17}, {wx + 2, feet - 17}, {wx + 6, feet}, {wx - 5, feet}}, c::VALHALLA);
    f.fillPolygon({{wx + 1, feet - 21}, {wx + 7, feet - 16}, {wx + 3, feet - 14}},
                  c::VALHALLA);                                // hair in the wind
    f.line(hx + 4, feet - 13, wx - 3, feet - 12, c::VALHALLA); // hand in hand
    // the sun rims their left sides
    for (int y = 0; y < H; ++y)
        for (int x = 1; x < W; ++x)
            if (f.opaque(x, y) && !f.opaque(x - 1, y)) f.set(x, y, c::BROWN);
    r.blit(f, 0, 0);
    // birds
    for (auto [bx, by] : {std::pair{104, 48}, {113, 44}, {121, 51}, {95, 55}})
        r.set(bx - 1, by - 1, c::LOULOU), r.set(bx, by, c::LOULOU), r.set(bx + 1, by - 1, c::LOULOU);
    return r;
}

void family() {
    using art::addImage;
    addImage("TITTLEBG", sky);
    addImage("LIGHTNINGBG", lightning);
    addImage("RAIN_BIG", [] { return rain(128, 70, 1800); });
    addImage("RAIN_01", [] { return rain(64, 24, 1801); });
    addImage("TITTLEBG_03", flashLand);
    addImage("TITTLEBG_02", landscape);
    addImage("TITTLELOGO", [] { return row({logo(), logo()}); });
    addImage("TITTLELOGOCOLORS", logoColors);
    addImage("ENDINGSCREEN", ending);
}

} // namespace

ART_FAMILY(family);
