// The title backdrop (stormy sky, lightning, rain, the far mountains lit by the flashes, the hills and
// the castle), the logo and its colour layer, and the ending picture.
//
// How the title stacks them, back to front: the sky (drawn 3x across, 2x down) fills the top; the
// lightning and the rain are tiled over the screen; the near picture (drawn 2x, centred on the bottom
// edge) is black except while lightning flashes, so it holds the far mountains a flash lights, clear
// above their ridge so that the sky, the bolts and the rain show; the landscape strip goes over it
// along the bottom, clear above its hills.
//
// The land pictures hang from the screen's bottom edge and the sky from its top, so the layout is
// drawn for the short screens (180 to 200 high): strip row s lands on screen row s + height - 187 and
// near-picture row r on screen row 2r + height - 177, which puts r on strip row 2r + 10. The castle's
// roofs start below strip row 14, so the castle stands whole from a height of 180 up.
#include <cmath>

#include "Registry.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

constexpr double PI = 3.14159265358979323846;

// --- sky (128 x 128, opaque) -------------------------------------------------------------------------
// Texel (x, y) covers screen pixels 3x..3x+2 by 2y..2y+1. A short screen shows the top 40 to 55 rows,
// so the moon, the clouds and the glow of the horizon sit there; below, the horizon colour goes on.
Raster sky() {
    constexpr int S = 128;
    Raster r(S, S, c::BLACK);
    const double mx = 228, my = 26; // the moon's centre in screen pixels, seen from 256 wide up
    auto base = [](int x, int y) {
        Color col = y < 3 ? c::BLACK : y < 12 ? c::VALHALLA : y < 26 ? c::DEEP_KOAMARU : c::VENICE_BLUE;
        if (y >= 1 && y < 5 && dither(x, y, (y - 1) / 4.0)) col = c::VALHALLA;
        if (y >= 9 && y < 15 && dither(x, y, (y - 9) / 6.0)) col = c::DEEP_KOAMARU;
        if (y >= 22 && y < 30 && dither(x, y, (y - 22) / 8.0)) col = c::VENICE_BLUE;
        return col;
    };
    // long storm banks, thickest across the middle of the visible sky and gone toward the horizon
    auto cloud = [](int x, int y) {
        const double envelope = std::exp(-std::pow((y - 17) / 11.0, 2));
        return fbm(x / 18.0, y / 4.0, 1300, 4) + 0.12 * std::sin(y / 6.0 + 1.0) - 0.62 + 0.2 * envelope;
    };
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const double sx = x * 3 + 1, sy = y * 2 + 0.5;
            const double dm = std::hypot(sx - mx, sy - my);
            Color col = base(x, y);
            // the moon's glow lifts the sky a step around it
            if (dm < 46 && (col == c::BLACK || col == c::VALHALLA) && dither(x, y, (46 - dm) / 26))
                col = col == c::BLACK ? c::VALHALLA : c::DEEP_KOAMARU;
            if (dm < 22 && dither(x, y, (22 - dm) / 8)) col = c::VENICE_BLUE;
            if (dm < 17) col = dm < 14 ? c::LIGHT_STEEL : dither(x, y, 0.5) ? c::HEATHER : c::VENICE_BLUE;
            // the shaded side of the moon, and two seas
            if (dm < 14 && std::hypot(sx - mx - 5, sy - my + 4) > 13) col = c::HEATHER;
            if (std::hypot(sx - mx + 4, sy - my - 2) < 3.5 || std::hypot(sx - mx - 3, sy - my + 5) < 2.5)
                col = c::HEATHER;
            // clouds, lit along their tops, darker than the sky they cross; they pass beside the moon
            const double k = cloud(x, y);
            if (k > 0 && dm > 24) {
                const bool rim = cloud(x, y - 1) <= 0;
                const double near = std::hypot(sx - mx, (sy - my) * 1.5);
                if (rim)
                    col = near < 90 ? c::HEATHER : near < 170 ? c::TOPAZ : c::ROYAL_BLUE;
                else {
                    const Color b = base(x, y);
                    col = b == c::VENICE_BLUE    ? c::DEEP_KOAMARU
                          : b == c::DEEP_KOAMARU ? c::VALHALLA
                                                 : c::BLACK;
                    if (k < 0.04 && near < 120) col = c::DEEP_KOAMARU; // the moon shines through thin edges
                }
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

// --- the far mountains, as a flash lights them (198 x 177) ------------------------------------------
// Clear above the ridges. Only the rows between the ridges (rows 26 to 44) and the strip's middle hills
// (strip rows 88 to 108, that is rows 39 to 49 here) ever show; the rest is plain ground.
Raster flashLand() {
    constexpr int W = 198, H = 177;
    Raster r(W, H);
    for (int x = 0; x < W; ++x) {
        const int far =
            int(std::lround(41 - 15 * fbm(x / 15.0, 3.0, 1500, 4) - 4 * std::abs(std::sin(x / 11.0))));
        const int near = int(std::lround(47 - 7 * fbm(x / 9.0, 7.0, 1501, 3)));
        for (int y = far; y < H; ++y) {
            Color col;
            if (y < near) {
                // snow on the far peaks; rock in facets, the slopes falling to the right in shade
                const double facet = fbm(x / 4.0, y / 3.0, 1502, 2) + 0.03 * (y - far);
                const bool shade = x > 0 && x + 1 < W && y < far + 10 &&
                                   fbm((x + 1) / 15.0, 3.0, 1500, 4) < fbm((x - 1) / 15.0, 3.0, 1500, 4);
                col = y == far                ? c::WHITE
                      : y < far + 3 && !shade ? c::LIGHT_STEEL
                      : facet < 0.5 && !shade ? c::CORNFLOWER
                      : facet < 0.75          ? c::ROYAL_BLUE
                                              : c::DEEP_KOAMARU;
            } else {
                // the nearer ridge and the plain below it, darker toward the viewer
                const int d = y - near;
                col = d == 0 ? c::CORNFLOWER : d < 3 ? c::ROYAL_BLUE : d < 8 ? c::DEEP_KOAMARU : c::VALHALLA;
                if (d >= 2 && d < 4 && dither(x, y, 0.5)) col = c::DEEP_KOAMARU;
                if (d >= 7 && d < 9 && dither(x, y, 0.5)) col = c::VALHALLA;
            }
            r.set(x, y, col);
        }
    }
    return r;
}

// --- the landscape strip (384 x 187, tiled across) -----------------------------------------------
// Strip row s shows on screen row s + height - 187; across, the castle stands at screen width / 2 - 96,
// whole on a screen 256 wide and clear of the logo's middle.
Raster landscape() {
    constexpr int W = 384, H = 187;
    Raster r(W, H);
    const double k = 2 * PI / W;
    auto wave = [&](int x, double base, double amp, std::uint32_t seed) {
        const double a = x * k;
        return base - amp * (0.55 * std::sin(a * 2 + seed) + 0.3 * std::sin(a * 5 + seed * 1.7) +
                             0.25 * (fbm(std::cos(a) * 5 + 9, std::sin(a) * 5 + 9, seed, 3) - 0.5) * 2);
    };
    // the castle's crag rises out of the middle hills
    const int cx = W - 96;
    auto dist = [&](int x) { return std::abs(((x - cx + W / 2) % W + W) % W - W / 2); };
    auto crag = [&](int x) {
        const int d = dist(x);
        return d < 66 ? 56 + d * d / 120.0 : 1e9;
    };
    // middle hills, moonlit along their crests
    for (int x = 0; x < W; ++x) {
        const int top = int(std::min(wave(x, 98, 9, 5), crag(x)));
        for (int y = std::max(0, top); y < H; ++y)
            r.set(x, y, y == top ? c::ROYAL_BLUE : y < top + 3 ? c::DEEP_KOAMARU : c::VALHALLA);
    }
    // the crag's rock: dark ledges across it
    for (int y = 56; y < 100; ++y)
        for (int x = cx - 66; x <= cx + 66; ++x)
            if (y % 4 == 1 && r.get(x, y) == c::VALHALLA && hash2(x / 4 + y, y / 4, 1601) > 0.6)
                r.set(x, y, c::BLACK);
    // the castle: keep, towers and curtain wall, dark against the sky, lit on the moon's side (right)
    Raster castle(W, H);
    auto tower = [&](int x, int top, int w) {
        castle.fillRect(x, top, w, 70 - top, c::VALHALLA);
        castle.fillPolygon({{x - 1, top}, {x + w / 2, top - 10}, {x + w, top}}, c::VALHALLA);
    };
    castle.fillRect(cx - 22, 40, 44, 30, c::VALHALLA);
    for (int q = 0; q < 44; q += 4) castle.fillRect(cx - 22 + q, 38, 2, 2, c::VALHALLA);
    castle.fillRect(cx - 12, 30, 22, 12, c::VALHALLA);
    for (int q = 0; q < 22; q += 4) castle.fillRect(cx - 12 + q, 28, 2, 2, c::VALHALLA);
    tower(cx - 26, 32, 8);
    tower(cx - 4, 24, 10);
    tower(cx + 18, 34, 8);
    castle.vline(cx + 1, 8, 13, c::VALHALLA), castle.fillRect(cx + 2, 8, 4, 2, c::BROWN); // the banner
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (castle.get(x, y) == c::VALHALLA) {
                if (!castle.opaque(x, y - 1) || !castle.opaque(x + 1, y))
                    castle.set(x, y, c::ROYAL_BLUE);
                else if (!castle.opaque(x, y - 2) || !castle.opaque(x + 2, y))
                    castle.set(x, y, c::DEEP_KOAMARU);
                else if (!castle.opaque(x - 1, y))
                    castle.set(x, y, c::BLACK);
            }
    const int win[][2] = {{-1, 30}, {3, 30},  {-23, 40}, {21, 42}, {-18, 48}, {-8, 46},
                          {8, 46},  {16, 52}, {0, 56},   {-2, 38}, {-12, 56}};
    for (auto& w : win)
        castle.set(cx + w[0], w[1], c::GOLDEN_FIZZ), castle.set(cx + w[0], w[1] + 1, c::TAHITI_GOLD);
    // the gate, lit from inside
    castle.fillRect(cx - 3, 62, 6, 8, c::BLACK), castle.fillRect(cx - 2, 64, 4, 6, c::OILED_CEDAR);
    r.blit(castle, 0, 0);
    // a wood of pines on the middle hills, none on the crag
    Noise n(1600);
    for (int i = 0; i < 44; ++i) {
        const int x = n.range(0, W - 1);
        const int hgt = n.range(8, 18);
        if (dist(x) < 70) continue;
        int top = 0;
        while (top < H && !r.opaque(x, top)) ++top;
        for (int j = 0; j < hgt; ++j) {
            const int half = (j * 4) / hgt + (j % 4 == 3 ? 1 : 0);
            for (int dx = -half; dx <= half; ++dx)
                setWrap(r, x + dx, top + 2 - hgt + j, dx == half ? c::DEEP_KOAMARU : c::VALHALLA);
        }
        setWrap(r, x, top + 2 - hgt - 1, c::DEEP_KOAMARU);
    }
    // the near hills, darker, at the bottom
    for (int x = 0; x < W; ++x) {
        const int top = int(wave(x, 144, 9, 9));
        for (int y = std::max(0, top); y < H; ++y)
            r.set(x, y, y == top ? c::DEEP_KOAMARU : y < top + 2 ? c::VALHALLA : c::BLACK);
    }
    for (int i = 0; i < 26; ++i) {
        const int x = n.range(0, W - 1);
        const int hgt = n.range(14, 28);
        int top = 110;
        while (top < H && r.get(x, top) != c::DEEP_KOAMARU) ++top;
        if (top >= H) continue;
        for (int j = 0; j < hgt; ++j) {
            const int half = (j * 6) / hgt + (j % 5 == 4 ? 1 : 0);
            for (int dx = -half; dx <= half; ++dx)
                setWrap(r, x + dx, top + 2 - hgt + j, dx == half ? c::VALHALLA : c::BLACK);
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
