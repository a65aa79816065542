// The painter of the shared tile layout. Every cell is drawn per pixel from the style: ground patterns are
// periodic (16 px for the 2x2 floors, 8 px for everything cut in single cells) so they tile seamlessly,
// and the edge pieces come from one distance field over the neighbour mask, so edges of neighbouring
// pieces meet.
#include <cmath>
#include <functional>
#include <vector>

#include "TileArt.h"

namespace tileart {

using namespace tiles;

double hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u + seed * 0xcb1ab31fu;
    h ^= h >> 16, h *= 0x7feb352du, h ^= h >> 15, h *= 0x846ca68bu, h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

double noise(double x, double y, std::uint32_t seed, int wrap, double scale) {
    const double fx = x / scale, fy = y / scale;
    const int cells = std::max(1, int(std::lround(wrap / scale)));
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    auto at = [&](int i, int j) {
        return hash2(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    const double a = at(x0, y0), b = at(x0 + 1, y0), c2 = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * s(tx)) * (1 - s(ty)) + (c2 + (d - c2) * s(tx)) * s(ty);
}

namespace {

// Profile entries that are not colours (alpha 0, never drawn as such).
constexpr Color INSIDE = 0x00000001; // the piece's inner texture
constexpr Color GROUND = 0x00000002; // the floor pattern (edges of opaque pieces that bulge in)
const Color OUTLINE = art::OUTLINE;

int mod(int a, int m) {
    return ((a % m) + m) % m;
}

// ---- the sheet and its cells ----

struct Sheet {
    Raster r{SHEET_W, SHEET_H};
    void paint(int index, const std::function<Color(int, int)>& fn) {
        const int ox = (index % COLUMNS) * CELL, oy = (index / COLUMNS) * CELL;
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) r.set(ox + x, oy + y, fn(x, y));
    }
    // Over what is already there (overlays drawn on a transparent cell stay transparent where clear).
    void stamp(int index, const Raster& src, int sx, int sy) {
        const int ox = (index % COLUMNS) * CELL, oy = (index / COLUMNS) * CELL;
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x)
                if (art::alphaOf(src.get(sx + x, sy + y))) r.set(ox + x, oy + y, src.get(sx + x, sy + y));
    }
};

// ---- ground: the 16x16 floor patterns ----

struct Rect {
    int x0, y0, x1, y1;
};
constexpr Rect SLABS[] = {{0, 0, 10, 7},  {10, 0, 16, 5},  {10, 5, 16, 11}, {0, 7, 5, 16},
                          {5, 7, 10, 12}, {5, 12, 10, 16}, {10, 11, 16, 16}};

// Voronoi cells on a 16x16 torus: which seed is nearest, and how close the runner-up is.
struct Voro {
    int id;
    double edge;   // distance difference to the second nearest seed
    double dx, dy; // offset from the own seed
};
Voro voronoi(int X, int Y, std::uint32_t seed, int count) {
    Voro v{0, 1e9, 0, 0};
    double best = 1e9, second = 1e9;
    for (int i = 0; i < count; ++i) {
        const double sx = 1 + hash2(i, 1, seed) * 14, sy = 1 + hash2(i, 2, seed) * 14;
        for (int ox = -16; ox <= 16; ox += 16)
            for (int oy = -16; oy <= 16; oy += 16) {
                const double dx = X + 0.5 - (sx + ox), dy = Y + 0.5 - (sy + oy);
                const double d = std::sqrt(dx * dx + dy * dy * 1.3);
                if (d < best)
                    second = best, best = d, v.id = i, v.dx = dx, v.dy = dy;
                else if (d < second)
                    second = d;
            }
    }
    v.edge = second - best;
    return v;
}

// Speckle with two tones at low density: keeps large areas from looking flat.
Color speckle(const Ramp& rp, int X, int Y, std::uint32_t seed, double dark = 0.07, double light = 0.05) {
    const double h = hash2(X, Y, seed);
    return h < dark ? rp.shadow : h > 1 - light ? rp.light : rp.base;
}

Color floorPattern(const Style& s, int X, int Y) {
    X = mod(X, 16), Y = mod(Y, 16);
    const Ramp& g = s.ground;
    const std::uint32_t sd = s.seed;
    switch (s.floor) {
    case Floor::Flagstones: {
        for (const Rect& r : SLABS)
            if (X >= r.x0 && X < r.x1 && Y >= r.y0 && Y < r.y1) {
                const int u = X - r.x0, v = Y - r.y0;
                if (u == 0 || v == 0) return s.groundDark;
                if (u == r.x1 - r.x0 - 1 || v == r.y1 - r.y0 - 1) return g.shadow;
                if (u == 1 || v == 1) return hash2(X, Y, sd + 7) < 0.8 ? g.light : g.base;
                return speckle(g, X, Y, sd);
            }
        return g.base;
    }
    case Floor::Tiles: {
        // large tiles, one per 16 px, with an inlay where four meet
        const int ix = X < 8 ? X : X - 16, iy = Y < 8 ? Y : Y - 16;
        if (std::abs(ix) + std::abs(iy) <= 1) return ix == 0 && iy == 0 ? s.accent.light : s.accent.base;
        if (X == 0 || Y == 0) return s.groundDark;
        if (X == 15 || Y == 15) return g.shadow;
        if (X == 1 || Y == 1) return g.light;
        // a carved border inside each tile
        if ((X == 3 || X == 12) && Y >= 3 && Y <= 12) return g.shadow;
        if ((Y == 3 || Y == 12) && X >= 3 && X <= 12) return g.shadow;
        if ((X == 4 || Y == 4) && X >= 4 && X <= 12 && Y >= 4 && Y <= 12) return g.light;
        return speckle(g, X, Y, sd, 0.05, 0.03);
    }
    case Floor::Cobbles: {
        const Voro v = voronoi(X, Y, sd, 7);
        if (v.edge < 1.1) return s.groundDark;
        if (v.edge < 1.9 && v.dx + v.dy > 0) return g.shadow;
        if (v.dx + v.dy < -3.2) return g.light;
        return speckle(g, X, Y, sd + 3, 0.06, 0.0);
    }
    case Floor::Checker: {
        // polished slabs of two tones, veined, a gold stud where four meet
        const bool dark = ((X / 8) + (Y / 8)) & 1;
        const int x = X % 8, y = Y % 8;
        const int ix = X < 8 ? X : X - 16, iy = Y < 8 ? Y : Y - 16;
        if (ix == 0 && iy == 0) return s.accent.light;
        if (std::abs(ix) + std::abs(iy) == 1) return s.accent.shadow;
        const Color base = dark ? s.groundDark : g.shadow, vein = dark ? g.shadow : g.base;
        if (mod(x + 2 * y + (dark ? 3 : 0), 11) == 0 && hash2(X, Y, sd) < 0.75) return vein;
        if (!dark && (x == 0 || y == 0)) return g.base; // the lit edge of a pale slab
        return base;
    }
    case Floor::Grass: {
        const double n = noise(X, Y, sd + 1, 16, 4);
        const double h = hash2(X, Y, sd);
        if (h < 0.09 && n > 0.3) return g.light;                             // a blade's tip
        if (hash2(X, mod(Y - 1, 16), sd) < 0.09 && n > 0.3) return g.shadow; // and its foot
        if (n < 0.3 && hash2(X, Y, sd + 2) < 0.55) return g.shadow;          // a darker hollow
        return g.base;
    }
    case Floor::Sand: {
        const double n = noise(X, Y, sd + 1, 16, 4);
        const int ripple = mod(X + 3 * Y + int(n * 5), 13);
        if (ripple == 0 && n > 0.35) return g.light;
        if (ripple == 1 && n > 0.35) return g.shadow;
        return speckle(g, X, Y, sd + 5, 0.035, 0.03);
    }
    case Floor::Snow: {
        const double n = noise(X, Y, sd + 1, 16, 4);
        const double h = hash2(X, Y, sd);
        if (h < 0.015) return g.light; // a glint
        if (n < 0.24 && hash2(X, Y, sd + 2) < 0.3) return g.shadow;
        if (n > 0.8 && hash2(X, Y, sd + 3) < 0.35) return g.light;
        return g.base;
    }
    case Floor::Dirt: {
        const double n = noise(X, Y, sd + 1, 16, 4);
        const double h = hash2(X, Y, sd);
        if (h < 0.045) return g.light;                                          // a pebble's lit side
        if (hash2(mod(X - 1, 16), mod(Y - 1, 16), sd) < 0.045) return g.shadow; // and its shade
        if (n < 0.3 && hash2(X, Y, sd + 2) < 0.5) return g.shadow;
        return g.base;
    }
    case Floor::Planks: {
        // boards 4 px wide running north-south, each with one butt joint in 16 px
        const int b = X / 4, x = X % 4;
        const int joint = mod(b * 9 + 5, 16);
        if (x == 0) return s.groundDark;
        if (Y == joint) return s.groundDark;
        if (x == 3) return g.shadow;
        if (x == 1) return hash2(X, Y / 4, sd + 1) < 0.7 ? g.light : g.base;
        if (hash2(b, Y / 5 + b, sd) < 0.18 && Y % 5 != 0) return g.shadow; // a streak of grain
        return g.base;
    }
    case Floor::Ashland: {
        const double n = noise(X, Y, sd + 1, 16, 4);
        if (hash2(X, Y, sd) < 0.06 && n > 0.3) return s.groundAccent;
        if (hash2(X, mod(Y - 1, 16), sd) < 0.06 && n > 0.3) return g.shadow;
        if (n < 0.3) return hash2(X, Y, sd + 2) < 0.5 ? s.groundDark : g.shadow;
        if (n > 0.74 && hash2(X, Y, sd + 3) < 0.4) return g.light;
        return g.base;
    }
    case Floor::Starfield: {
        const int x = X % 8, y = Y % 8;
        if (x == 0 || y == 0) return (x == 0 && y == 0) ? s.accent.light : s.groundDark;
        if (x == 1 || y == 1) return g.light;
        const double h = hash2(X, Y, sd);
        if (h < 0.03) return c::WHITE;
        if (h < 0.07) return s.groundAccent;
        return g.base;
    }
    }
    return g.base;
}

// Variant features stay inside one cell and off the joints, so any variant sits next to any other.
Color floorVariant(const Style& s, int variant, int parityIdx, int x, int y) {
    const int X = x + 8 * (parityIdx & 1), Y = y + 8 * (parityIdx >> 1);
    const Color base = floorPattern(s, X, Y);
    if (variant == 0 || base == s.groundDark || x == 0 || y == 0 || x == 7 || y == 7) return base;
    const std::uint32_t sd = s.seed + 101u * std::uint32_t(variant) + 13u * std::uint32_t(parityIdx);
    const bool organic = s.floor == Floor::Grass || s.floor == Floor::Sand || s.floor == Floor::Snow ||
                         s.floor == Floor::Dirt || s.floor == Floor::Ashland;
    if (variant == 1) { // a crack, or a darker hollow in soft ground
        if (organic) {
            const double dx = x - 3.5, dy = y - 4;
            return dx * dx + dy * dy * 1.6 < 5.5 && hash2(x, y, sd) < 0.6 ? s.ground.shadow : base;
        }
        const int cx = 2 + int(hash2(1, 1, sd) * 3);
        const bool onCrack =
            (x == cx && y >= 2 && y <= 3) || (x == cx + 1 && y >= 4 && y <= 5) || (x == cx + 2 && y == 5);
        return onCrack ? s.groundDark : base;
    }
    if (variant == 2) { // moss, lichen or inlaid colour near the edges
        const bool near = x <= 2 || y <= 2;
        return near && hash2(x, y, sd) < 0.35 ? s.groundAccent : base;
    }
    // variant 3: a worn patch: the light tone rubbed in, a chip in the middle
    if (x >= 2 && x <= 5 && y >= 2 && y <= 5) {
        if (x == 4 && y == 4) return s.ground.shadow;
        if (x == 3 && y == 3) return s.ground.light;
        return (hash2(x, y, sd) < 0.5) ? s.ground.light : s.ground.base;
    }
    return base;
}

// ---- edges: one distance field over the neighbour mask ----

struct Edge {
    bool any = false;
    double d = 0; // depth into the piece from its open side, in pixels
    int side = 0; // 0 N, 1 E, 2 S, 3 W
};

struct EdgeShape {
    bool round = false; // rounded outer corners and notches (natural edges)
    double radius = 3;
    double wobble[4][8] = {}; // per side, along the side: pushes the edge in and out
};

Edge edgeField(std::uint8_t mask, int x, int y, const EdgeShape& sh) {
    const double px = x + 0.5, py = y + 0.5;
    const bool open[4] = {!(mask & N), !(mask & E), !(mask & S), !(mask & W)};
    const double dist[4] = {py, 8 - px, 8 - py, px};
    const int along[4] = {x, y, x, y};
    Edge e;
    double best = 1e9;
    for (int s = 0; s < 4; ++s) {
        if (!open[s]) continue;
        const double d = dist[s] + sh.wobble[s][along[s]];
        if (d < best) best = d, e.side = s;
    }
    // Outer corners: both sides open.
    if (sh.round) {
        const double R = sh.radius;
        const int pairs[4][2] = {{0, 3}, {0, 1}, {2, 1}, {2, 3}}; // NW, NE, SE, SW
        const double cx[4] = {R, 8 - R, 8 - R, R}, cy[4] = {R, R, 8 - R, 8 - R};
        for (int k = 0; k < 4; ++k) {
            if (!open[pairs[k][0]] || !open[pairs[k][1]]) continue;
            const bool inX = k == 0 || k == 3 ? px < R : px > 8 - R;
            const bool inY = k < 2 ? py < R : py > 8 - R;
            if (!inX || !inY) continue;
            const double d = R - std::hypot(px - cx[k], py - cy[k]);
            if (d < best) {
                best = d;
                e.side = std::abs(px - cx[k]) > std::abs(py - cy[k]) ? pairs[k][1] : pairs[k][0];
            }
        }
    }
    // Inner corners: the diagonal open, both sides beside it closed.
    const std::uint8_t diag[4] = {NW, NE, SE, SW};
    const int sides[4][2] = {{0, 3}, {0, 1}, {2, 1}, {2, 3}};
    for (int k = 0; k < 4; ++k) {
        if (mask & diag[k]) continue;
        if (open[sides[k][0]] || open[sides[k][1]]) continue;
        const double dy = sides[k][0] == 0 ? py : 8 - py;
        const double dx = sides[k][1] == 3 ? px : 8 - px;
        const double d = sh.round ? std::hypot(dx, dy) : std::max(dx, dy);
        if (d < best) best = d, e.side = dx > dy ? sides[k][1] : sides[k][0];
    }
    if (best < 1e8) e.any = true, e.d = best;
    return e;
}

// Profile: colours by depth for each side; INSIDE beyond its end.
struct Profile {
    std::vector<Color> side[4];
};

Color profiled(const Profile& p, const Edge& e, Color inside) {
    if (!e.any) return inside;
    const auto& v = p.side[e.side];
    const int k = e.d < 0 ? 0 : int(e.d);
    if (k >= int(v.size())) return inside;
    return v[std::size_t(k)] == INSIDE ? inside : v[std::size_t(k)];
}

EdgeShape organicShape(std::uint32_t seed, double amp, double radius) {
    EdgeShape sh;
    sh.round = true;
    sh.radius = radius;
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 8; ++i) {
            // smooth along the side and zero at its ends, so corners and neighbours meet
            const double t = std::sin((i + 0.5) / 8.0 * M_PI);
            sh.wobble[s][i] = amp * t * (noise(i, s * 8, seed, 64, 2.0) - 0.5) * 2;
        }
    return sh;
}

// ---- inner textures (8 px period) ----

Color pathTexture(const Style& s, int variant, int x, int y) {
    const Ramp& p = s.pathRamp;
    const std::uint32_t sd = s.seed + 31u + 7u * std::uint32_t(variant);
    switch (s.path) {
    case Path::Trail: {
        const double h = hash2(x, y, sd);
        if (h < 0.06) return p.light;
        if (hash2(mod(x - 1, 8), mod(y - 1, 8), sd) < 0.06) return p.shadow;
        if (variant == 1 && std::abs(x - 3.5) + std::abs(y - 3.5) < 2.5) return p.shadow; // a rut
        if (variant == 2 && hash2(x, y, sd + 9) < 0.12) return s.ground.shadow;           // grass creeping in
        return p.base;
    }
    case Path::Gravel: {
        const double h = hash2(x, y, sd);
        return h < 0.22 ? p.shadow : h > 0.8 ? p.light : p.base;
    }
    case Path::Slabs: {
        const int ox = (y < 4) ? 0 : 4;
        if (y == 0 || y == 4 || mod(x - ox, 8) == 0) return s.pathEdge;
        if (y == 1 || y == 5) return p.light;
        if (variant == 1 && x == 5 && y == 2) return p.shadow;
        return speckle(p, x, y, sd, 0.08, 0.0);
    }
    case Path::Boards: {
        if (y % 3 == 0) return s.pathEdge;
        if (y % 3 == 1) return (x == mod(y * 5 + variant, 8)) ? p.shadow : p.light;
        return (x == 3 + variant % 2) ? p.shadow : p.base;
    }
    case Path::Carpet: {
        const int a = mod(x - y, 8), b = mod(x + y - 7, 8);
        if ((a == 0 || b == 0) && variant != 3) return p.shadow;
        if (x == 4 && y == 4) return s.pathTrim;
        if (variant == 1 && x == 2 && y == 6) return p.light;
        return p.base;
    }
    case Path::Trodden: {
        // footprints pressed into snow: two small hollows
        const int fy = variant * 2 % 8;
        if ((x == 2 && mod(y - fy, 8) < 2) || (x == 5 && mod(y - fy - 4, 8) < 2)) return p.shadow;
        return hash2(x, y, sd) < 0.05 ? p.light : p.base;
    }
    case Path::Mosaic: {
        const int bx = x / 2, by = y / 2;
        const double h = hash2(bx, by, sd);
        if ((x & 1) && (y & 1)) return s.pathEdge;
        return h < 0.3 ? p.shadow : h < 0.8 ? p.base : (h < 0.92 ? p.light : s.pathTrim);
    }
    }
    return p.base;
}

Color liquidTexture(const Style& s, int variant, int x, int y) {
    const Ramp& l = s.liquidRamp;
    const std::uint32_t sd = s.seed + 57u;
    const int v = variant & 3;
    switch (s.liquid) {
    case Liquid::Water:
    case Liquid::Ink:
    case Liquid::Glow: {
        // short ripples that drift with the variant
        const int row = mod(y - v, 4);
        const int start = int(hash2(y / 4 + v, 3, sd) * 8);
        if (row == 1 && mod(x - start, 8) < 3) return l.light;
        if (row == 2 && mod(x - start - 1, 8) < 2) return l.shadow;
        if (hash2(x, y, sd + v) < 0.02) return s.liquidGlint;
        return l.base;
    }
    case Liquid::Ice: {
        // dark open water with floes
        const double n = noise(x, y, sd + 17u * std::uint32_t(v), 8, 2);
        if (n > 0.76) return n > 0.84 ? s.liquidGlint : l.light;
        const int row = mod(y - v, 4);
        if (row == 1 && mod(x - 3 * v, 8) < 2) return l.base;
        return l.shadow;
    }
    case Liquid::Swamp:
    case Liquid::Poison: {
        const double n = noise(x, y, sd + 17u * std::uint32_t(v), 8, 2);
        if (n < 0.28) return l.shadow;
        const double h = hash2(x, y, sd + v);
        if (h < 0.03) return s.liquidGlint; // a bubble
        if (h < 0.07) return l.light;
        return l.base;
    }
    case Liquid::Lava: {
        const double n = noise(x, y, sd + 17u * std::uint32_t(v), 8, 2);
        // mostly glowing red-orange under a dark skin, brightest in the cracks
        if (n < 0.3) return hash2(x, y, sd + v) < 0.5 ? s.groundDark : l.shadow; // cooled crust
        if (n < 0.5) return l.shadow;
        if (n > 0.78) return hash2(x, y, sd + 9 + v) < 0.3 ? s.liquidGlint : l.light;
        if (n > 0.66) return l.light;
        return l.base;
    }
    case Liquid::Blood: {
        const double n = noise(x, y, sd + 17u * std::uint32_t(v), 8, 2);
        if (n < 0.3) return l.shadow;
        if (n > 0.76 && hash2(x, y, sd) < 0.4) return s.liquidGlint;
        return l.base;
    }
    }
    return l.base;
}

// Crowns seen from above: overlapping round clusters, the lower ones in front (the view looks down and
// north), each lit on its top left. Period 8, so it also runs on into the faces below.
struct Ball {
    double x, y, r;
};
constexpr Ball BALLS[] = {{2.0, 1.5, 2.7}, {6.2, 2.6, 2.9}, {0.6, 5.0, 2.6}, {4.4, 6.4, 2.8}};

// The 24-px fill patterns: points on an n x n grid, each moved by up to `jitter` / 2 px, in every copy of
// the square round (px, py); `visit(gx, gy, dx, dy)` sees each copy's offset from (px, py).
constexpr int FIELD = 24;
template <class F> void fieldPoints(int n, double jitter, std::uint32_t seed, double px, double py, F visit) {
    const double step = double(FIELD) / n;
    for (int gy = 0; gy < n; ++gy)
        for (int gx = 0; gx < n; ++gx) {
            const double cx = (gx + 0.5) * step + (hash2(gx, gy, seed) - 0.5) * jitter;
            const double cy = (gy + 0.5) * step + (hash2(gx, gy, seed + 1) - 0.5) * jitter;
            for (int ox = -FIELD; ox <= FIELD; ox += FIELD)
                for (int oy = -FIELD; oy <= FIELD; oy += FIELD) visit(gx, gy, px - (cx + ox), py - (cy + oy));
        }
}

// The inside of a crown over a 24-px square: leaf clusters on a jittered grid, of unequal size, shaded as
// leafBalls shades its four. Wraps at 24 on both sides.
Color leafField(int x, int y, const Ramp& t, Color dark, Color cap, std::uint32_t seed) {
    const double px = mod(x, FIELD) + 0.5, py = mod(y, FIELD) + 0.5;
    double best = -1e9, bx = 0, by = 0, br = 0;
    bool capped = false;
    fieldPoints(6, 2.6, seed, px, py, [&](int gx, int gy, double dx, double dy) {
        const double r = 2.4 + hash2(gx, gy, seed + 2) * 1.1, top = py - dy; // the cluster's centre row
        if (dx * dx + dy * dy > r * r || top <= best) return;
        best = top, bx = dx, by = dy, br = r, capped = hash2(gx, gy, seed + 3) < 0.3;
    });
    if (br == 0) return dark;
    const double rim = std::hypot(bx, by);
    if (rim > br - 0.9 && bx + by > 0.3) return dark;
    if (bx + by < -br * 0.85 && by < -br * 0.45 && capped) return cap;
    if (bx + by < -br * 0.2) return t.light;
    if (bx + by > br * 0.55) return t.shadow;
    return t.base;
}

Color leafBalls(int x, int y, const Ramp& t, Color dark, Color cap) {
    const double px = x + 0.5, py = y + 0.5;
    int best = -1;
    double bx = 0, by = 0, bestY = -1e9;
    for (int i = 0; i < 4; ++i)
        for (int ox = -8; ox <= 8; ox += 8)
            for (int oy = -8; oy <= 8; oy += 8) {
                const Ball& b = BALLS[i];
                const double dx = px - (b.x + ox), dy = py - (b.y + oy);
                if (dx * dx + dy * dy > b.r * b.r) continue;
                if (b.y + oy > bestY) bestY = b.y + oy, best = i, bx = dx, by = dy;
            }
    if (best < 0) return dark;
    const double r = BALLS[best].r;
    const double rim = std::hypot(bx, by);
    if (rim > r - 0.9 && bx + by > 0.3) return dark; // the shaded lower right rim
    if (bx + by < -r * 0.85 && by < -r * 0.45 && (best & 1)) return cap;
    if (bx + by < -r * 0.2) return t.light;
    if (bx + by > r * 0.55) return t.shadow;
    return t.base;
}

// Broken rock seen from above: stones of unequal size split by dark cracks, each lit on its top left and
// shaded on its lower right, with moss or glints lodged in the cracks. Period 8.
Color boulders(const Style& s, const Ramp& t, Color dark, int x, int y) {
    static constexpr double STONES[3][3] = {{2.6, 2.4, 1.0}, {6.6, 3.6, 0.8}, {3.4, 6.9, 0.9}};
    const std::uint32_t sd = s.seed + 223u;
    const double px = x + 0.5, py = y + 0.5;
    double best = 1e9, second = 1e9, bdx = 0, bdy = 0;
    for (const auto& st : STONES)
        for (int ox = -8; ox <= 8; ox += 8)
            for (int oy = -8; oy <= 8; oy += 8) {
                const double dx = px - (st[0] + ox), dy = py - (st[1] + oy);
                const double d = std::sqrt(dx * dx + dy * dy * 1.3) / st[2];
                if (d < best)
                    second = best, best = d, bdx = dx, bdy = dy;
                else if (d < second)
                    second = d;
            }
    const double edge = second - best;
    const double h = hash2(x, y, sd);
    if (edge < 0.55) return h < 0.2 ? s.accent.base : h < 0.35 ? t.shadow : dark;
    if (edge < 1.5 && bdx + bdy > 0.4) return t.shadow;
    if (bdx + bdy < -1.6 && edge > 1.0) return h < 0.8 ? t.light : t.base;
    return h < 0.1 ? t.shadow : h > 0.95 ? t.light : t.base;
}

// The same broken rock over a 24-px square: stones of unequal size on a jittered grid. Wraps at 24.
Color boulderField(const Style& s, const Ramp& t, Color dark, int x, int y) {
    const std::uint32_t sd = s.seed + 227u;
    const double px = mod(x, FIELD) + 0.5, py = mod(y, FIELD) + 0.5;
    double best = 1e9, second = 1e9, bdx = 0, bdy = 0;
    fieldPoints(5, 2.4, sd, px, py, [&](int gx, int gy, double dx, double dy) {
        const double d = std::sqrt(dx * dx + dy * dy * 1.3) / (0.75 + hash2(gx, gy, sd + 2) * 0.4);
        if (d < best)
            second = best, best = d, bdx = dx, bdy = dy;
        else if (d < second)
            second = d;
    });
    const double edge = second - best;
    const double h = hash2(mod(x, FIELD), mod(y, FIELD), sd + 3);
    if (edge < 0.55) return h < 0.2 ? s.accent.base : h < 0.35 ? t.shadow : dark;
    if (edge < 1.5 && bdx + bdy > 0.4) return t.shadow;
    if (bdx + bdy < -1.6 && edge > 1.0) return h < 0.8 ? t.light : t.base;
    return h < 0.1 ? t.shadow : h > 0.95 ? t.light : t.base;
}

// Period-8 textures of tops (a wall or a rock mass seen from above).
Color massTop(const Style& s, Mass m, const Ramp& t, Color dark, int x, int y) {
    const std::uint32_t sd = s.seed + 211u;
    switch (m) {
    case Mass::Bricks: {
        const int ox = y < 4 ? 1 : 5;
        if (y == 3 || y == 7 || x == ox) return t.shadow;
        return speckle(t, x, y, sd, 0.06, 0.06);
    }
    case Mass::Blocks: {
        if (x == 7 || y == 7) return t.shadow;
        if (x == 0 || y == 0) return t.light;
        return speckle(t, x, y, sd, 0.05, 0.04);
    }
    case Mass::Foliage:
    case Mass::Pines:
        return leafBalls(x, y, t, dark, m == Mass::Pines ? s.crownGlint : t.light);
    case Mass::Rock: {
        if (s.bareRock) return boulders(s, t, dark, x, y);
        const double n = noise(x, y, sd, 8, 4);
        if (std::abs(n - 0.5) < 0.05) return t.shadow;
        const double h = hash2(x, y, sd);
        return h < 0.08 ? t.shadow : h > 0.9 ? t.light : t.base;
    }
    case Mass::Plaster: { // a beam seen from above: grain along it
        if (y == 0 || y == 7) return t.shadow;
        if (y == 1) return t.light;
        return hash2(x / 3, y, sd) < 0.2 ? t.shadow : t.base;
    }
    case Mass::Crystal: {
        if (mod(x + y, 6) == 0) return t.light;
        if (mod(x - y, 7) == 3) return dark;
        return hash2(x, y, sd) < 0.1 ? t.shadow : t.base;
    }
    }
    return t.base;
}

// A face, 8x8, of a wall or a cliff. x, y in the cell.
Color massFace(const Style& s, Mass m, const Ramp& f, const Ramp& top, Color dark, bool lower, bool lip,
               bool capL, bool capR, int alt, int x, int y) {
    const std::uint32_t sd = s.seed + 307u;
    // the floor edge, caps and the lip come first
    if (lower && y == 7) return OUTLINE;
    if (capL && x == 0) return OUTLINE;
    if (capR && x == 7) return OUTLINE;
    if (lip) {
        if (y == 0) return OUTLINE;
        if (y == 1) return top.light;
        if (y == 2) return top.base;
    }
    Color c = f.base;
    switch (m) {
    case Mass::Bricks: {
        const int course = y / 4;
        const int vx = (course + (lower ? 1 : 0)) & 1 ? 4 : 0;
        if (y % 4 == 0)
            c = dark;
        else if (x == vx)
            c = dark;
        else if (y % 4 == 1)
            c = f.light;
        else if (mod(x - vx, 8) == 7)
            c = f.shadow;
        else
            c = speckle(f, x, y, sd, 0.05, 0.0);
        if (!lower && !lip && y == 0) c = s.accent.shadow; // a trim under the top
        if (alt == 1 && y % 4 != 0 && x != vx && course == 1 && x > vx && x < vx + 4) c = f.shadow;
        if (alt == 2 && !lower && y % 4 == 2 && x == 5) c = s.accent.light;
        if (alt == 2 && lower && y >= 5 && y < 7 && hash2(x, y, sd) < 0.5) c = s.groundAccent;
        break;
    }
    case Mass::Blocks: {
        if (y == 0 || x == 0)
            c = dark;
        else if (y == 1 || x == 1)
            c = f.light;
        else if (x == 7)
            c = f.shadow;
        else
            c = f.base;
        // a glint streak
        if (mod(x - y, 9) == 4 && x > 1 && y > 1) c = f.light;
        if (alt == 1 && x >= 3 && x <= 5 && y >= 3 && y <= 5)
            c = (x == 4 && y == 4) ? s.accent.light : s.accent.base;
        if (alt == 2 && y >= 2 && x == 6 - (y - 2) / 2) c = dark;
        break;
    }
    case Mass::Foliage:
    case Mass::Pines: {
        static constexpr int HANG[8] = {5, 6, 6, 5, 4, 5, 6, 5};
        const bool pine = m == Mass::Pines;
        // the trunk of each tree, lit on its left
        auto trunk = [&](int tx) -> Color {
            if (tx == 2) return f.light;
            if (tx == 3) return f.base;
            if (tx == 4) return f.shadow;
            if (tx == 7 && hash2(x, y, sd) < 0.6) return f.shadow; // one further back
            return dark;
        };
        if (!lower) {
            // the crowns' underside hanging over the trunks
            if (y < HANG[x])
                c = leafBalls(x, y, s.wallTop, dark, pine ? s.crownGlint : s.wallTop.light);
            else if (y == HANG[x])
                c = s.wallTop.shadow;
            else
                c = trunk(x);
            if (alt == 1 && y < HANG[x] && hash2(x, y, sd + 5) < 0.08) c = s.crownGlint;
        } else {
            c = trunk(x);
            if (y == 6) c = (x >= 2 && x <= 4) ? f.shadow : s.ground.shadow; // roots in the grass
            if (y == 5 && (x == 1 || x == 5)) c = f.shadow;
            if (alt == 1 && x == 3 && y == 2) c = f.shadow;                             // a knot
            if (alt == 2 && y >= 4 && y <= 5 && (x <= 1 || x >= 5)) c = s.groundAccent; // undergrowth
        }
        break;
    }
    case Mass::Rock:
    case Mass::Crystal: {
        const double n = noise(x, y * 2, sd, 8, 4);
        const int band = mod(y + int(n * 3), 4);
        if (band == 0)
            c = f.light;
        else if (band == 3)
            c = f.shadow;
        else
            c = f.base;
        if (mod(x * 3 + y, 11) == 0 && hash2(x, y, sd) < 0.6) c = dark; // fissures
        if (m == Mass::Crystal && mod(x - y, 5) == 0) c = f.light;
        if (lower && y == 6) c = f.shadow;
        if (alt == 1 && x >= 2 && x <= 4 && y >= 2 && y <= 4) c = (x + y) % 2 ? dark : f.shadow;
        if (alt == 2 && hash2(x, y, sd + 3) < 0.12) c = s.accent.base;
        break;
    }
    case Mass::Plaster: {
        if (!lower) {
            c = hash2(x, y, sd) < 0.06 ? f.shadow : f.base;
            if (y == 6) c = s.frame.light; // a rail under the plaster
            if (y == 7) c = s.frame.shadow;
            if (!lip && y == 0) c = f.shadow;
            if (alt == 1 && x >= 2 && x <= 5 && y >= 1 && y <= 4)
                c = (x == 2 || y == 1) ? s.frame.shadow : s.accent.base;
        } else {
            // wainscot panels, a skirting board
            const int px = x % 8;
            if (y == 0)
                c = s.frame.light;
            else if (y == 6)
                c = s.frame.shadow;
            else if (px == 0 || px == 7)
                c = s.frame.shadow;
            else if (px == 1 || y == 1)
                c = s.frame.light;
            else
                c = s.frame.base;
        }
        break;
    }
    }
    if (capL && x == 1 && (!lip || y > 2)) return f.light;
    if (capR && x == 6 && (!lip || y > 2)) return f.shadow;
    return c;
}

// ---- stairs, doorways, bridges (pictures larger than a cell are drawn whole, then cut) ----

Raster stairs(const Style& s, bool down) {
    Raster r(16, 16);
    const Ramp& fr = s.frame;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Color col;
            if (x <= 1 || x >= 14) { // side walls
                col = x == 0 || x == 15 ? OUTLINE : x == 1 ? fr.light : fr.shadow;
                if (y == 15) col = OUTLINE;
            } else if (down) {
                // steps falling away to the north: darker the deeper
                if (y <= 1)
                    col = y == 0 ? OUTLINE : fr.base;
                else {
                    const int step = (y - 2) / 3, row = (y - 2) % 3;
                    const Color treads[5] = {s.pitDark, s.pitWall.shadow, s.pitWall.base, s.pitWall.light,
                                             fr.base};
                    const Color tread = treads[std::min(4, step)];
                    col = row == 0 ? (step >= 2 ? fr.light : s.pitWall.base) : tread;
                    if (step == 0) col = row == 0 ? s.pitWall.shadow : s.pitDark;
                    if (x == 2) col = s.pitDark; // shade under the west wall
                }
            } else {
                // steps rising to the north: lit treads, shaded risers
                if (y == 0)
                    col = OUTLINE;
                else {
                    const int row = (y - 1) % 3;
                    col = row == 0 ? fr.light : row == 1 ? fr.base : s.wallDark;
                    if (x == 2 && row == 1) col = fr.shadow;
                    if (x == 13) col = row == 0 ? fr.base : s.wallDark;
                }
            }
            r.set(x, y, col);
        }
    return r;
}

Color sill(const Style& s, bool northSouth, int x, int y) {
    // the ground runs on through the opening; a threshold stone lies across it where the gate shuts
    const int v = northSouth ? y : x; // along the way through
    const Ramp& fr = s.frame;
    if (v == 3) return fr.light;
    if (v == 4) return fr.base;
    if (v == 5) return fr.shadow;
    return floorPattern(s, x, y);
}

// A pillar beside a north-south opening, on the wall cell left of it (side 0; side 1 mirrors).
Color jamb(const Style& s, int kind, int x, int y) {
    const Ramp& fr = s.frame;
    if (x < 4) return art::CLEAR;
    if (kind == 2) { // the pillar's head seen from above
        if (y < 2) return art::CLEAR;
        if (x == 4 || y == 2) return OUTLINE;
        if (x == 7) return OUTLINE;
        if (y == 3 || x == 5) return fr.light;
        return fr.base;
    }
    if (x == 4 || x == 7) return OUTLINE;
    if (kind == 0 && y <= 1) return y == 0 ? fr.light : fr.shadow; // capital
    if (kind == 1 && y == 7) return OUTLINE;
    if (kind == 1 && y >= 5) return y == 5 ? fr.light : fr.shadow; // base
    if (x == 5) return fr.light;
    if (x == 6) return (y % 3 == 2) ? fr.shadow : fr.base;
    return fr.base;
}

// The arch over a north-south opening (foreground); piece 0 left end, 1 middle, 2 right end, 3 single.
Color lintel(const Style& s, int piece, int x, int y) {
    const Ramp& fr = s.frame;
    const bool left = piece == 0 || piece == 3, right = piece == 2 || piece == 3;
    if (y == 0) return OUTLINE;
    if (y <= 3) {
        if (left && x == 0) return OUTLINE;
        if (right && x == 7) return OUTLINE;
        if (y == 1) return fr.light;
        if (y == 3) return fr.shadow;
        if (piece == 1 && (x == 3 || x == 4)) return s.accent.base; // the keystone
        return (x % 4 == 0) ? fr.shadow : fr.base;
    }
    // springers: the arch curving down at the ends
    const int reach = 7 - y; // 3, 2, 1, 0 for y = 4..7
    if (left && x < reach + 1) return x == reach ? OUTLINE : (x == 0 ? OUTLINE : fr.shadow);
    if (right && 7 - x < reach + 1) return 7 - x == reach ? OUTLINE : (x == 7 ? OUTLINE : fr.shadow);
    if (y == 4) return OUTLINE;
    return art::CLEAR;
}

Color doorHeadWE(const Style& s, int x, int y) {
    const Ramp& fr = s.frame;
    if (y < 3) return art::CLEAR;
    if (y == 3) return OUTLINE;
    if (y == 7) return OUTLINE;
    if (y == 4) return fr.light;
    if (y == 6) return fr.shadow;
    return (x == 3 || x == 4) ? s.accent.base : fr.base;
}

Color doorFootWE(const Style& s, int x, int y) {
    const Ramp& fr = s.frame;
    if (y > 3) return art::CLEAR;
    if (y == 0) return OUTLINE;
    if (y == 1) return fr.light;
    if (y == 2) return fr.base;
    return fr.shadow;
}

// Deck, rails and ends. u runs across the deck (0..7), v along it; across/along as in the layout.
Color bridgeCell(const Style& s, bool westEast, int across, int along, int x, int y) {
    const Ramp& b = s.bridge;
    const int u = westEast ? y : x, v = westEast ? x : y;
    const bool railA = across == 0 || across == 3, railB = across == 2 || across == 3;
    const bool endA = along == 0, endB = along == 2;
    // rails: the far rail is a beam, the near rail a beam on posts seen from the front
    if (railA && u <= 1) {
        if (u == 0) return OUTLINE;
        return (v % 4 == 1) ? b.light : b.base;
    }
    if (railA && u == 2) return b.shadow;
    if (railB && u >= 5) {
        if (u == 7) return OUTLINE;
        if (u == 5) return b.light;
        return (v % 4 == 1) ? b.shadow : b.base;
    }
    if (endA && v == 0) return OUTLINE;
    if (endA && v == 1) return b.shadow;
    if (endB && v == 7) return OUTLINE;
    if (endB && v == 6) return b.shadow;
    if (s.stoneBridge) {
        if (v % 4 == 0) return s.wallDark;
        if (v % 4 == 1) return b.light;
        return hash2(x, y, s.seed + 509) < 0.08 ? b.shadow : b.base;
    }
    // boards laid across the way
    if (v % 3 == 0) return b.shadow;
    if (v % 3 == 1) return u == 4 ? b.shadow : b.light;
    return b.base;
}

// The decks of the high layer and crowns stand over other layers: rails of a vertical deck face the
// viewer only on their south end, so nothing else differs.

Color ledge(const Style& s, int ends, int x, int y) {
    const bool l = ends & 1, r = ends & 2;
    const Color ground = floorPattern(s, x, y);
    // the lip tapers into the ground at an end
    const int taper = (l && x < 2) ? 2 - x : (r && x > 5) ? x - 5 : 0;
    if (y < 4 + taper) return ground;
    if (y == 4 + taper) return s.ground.light;
    if (y == 7) return s.cliffDark;
    return y == 5 + taper ? s.cliffFace.base : s.cliffFace.shadow;
}

Color crownTexture(const Style& s, int x, int y) {
    const Ramp& cr = s.crownRamp;
    switch (s.crown) {
    case Crown::Leaves:
    case Crown::Needles:
    case Crown::Thorns: {
        const Mass m = s.crown == Crown::Needles ? Mass::Pines : Mass::Foliage;
        const Color c2 = massTop(s, m, cr, cr.shadow, x, y);
        if (s.crown == Crown::Thorns) {
            if (mod(x + y, 4) == 0 || mod(x - y, 5) == 0) return c2 == cr.light ? s.crownGlint : cr.base;
            return art::CLEAR; // thorny tangle: open between the briars
        }
        if (s.crown == Crown::Leaves && hash2(x, y, s.seed + 601) < 0.03)
            return s.crownGlint; // fruit, blossom
        return c2;
    }
    case Crown::Beams: {
        // a beam across, every cell; open between
        if (y == 1) return cr.light;
        if (y == 2 || y == 3) return hash2(x / 3, y, s.seed) < 0.2 ? cr.shadow : cr.base;
        if (y == 4) return cr.shadow;
        if (y == 5 && (x == 3 || x == 4)) return s.crownGlint; // an iron bracket
        return art::CLEAR;
    }
    case Crown::Vault: // a vault overhead: a stone roof a shade darker than the walls
        return massTop(s, Mass::Bricks, cr, cr.shadow, x, y);
    }
    return art::CLEAR;
}

// The inside of a crown at (x, y) of the 24-px fill pattern: leaves and needles vary over it; beams,
// vaults and briars keep their own 8-px texture.
Color crownFill(const Style& s, int x, int y) {
    const Ramp& cr = s.crownRamp;
    if (s.crown == Crown::Leaves || s.crown == Crown::Needles) {
        const Color cap = s.crown == Crown::Needles ? s.crownGlint : cr.light;
        const Color c2 = leafField(x, y, cr, cr.shadow, cap, s.seed + 607);
        if (s.crown == Crown::Leaves && hash2(x, y, s.seed + 601) < 0.012) return s.crownGlint; // fruit
        return c2;
    }
    return crownTexture(s, mod(x, 8), mod(y, 8));
}

// ---- wall and cliff details (overlays on plain faces) ----

Color faceDeco(const Style& s, bool cliff, int kind, int x, int y) {
    const Mass m = cliff ? s.cliff : s.wall;
    const Ramp& f = cliff ? s.cliffFace : s.wallFace;
    const Color dark = cliff ? s.cliffDark : s.wallDark;
    const Ramp& a = s.accent;
    if (y == 7) return art::CLEAR; // keep the floor edge
    switch (kind) {
    case 0: { // a crack (a glowing seam in the dark themes' crystal)
        const bool on = (x == 3 && y >= 0 && y <= 2) || (x == 4 && y >= 2 && y <= 4) || (x == 5 && y == 4) ||
                        (x == 3 && y >= 4 && y <= 6);
        if (!on) return art::CLEAR;
        return m == Mass::Crystal ? a.light : dark;
    }
    case 1: { // a banner, a sign, roots, a shelf fungus
        if (m == Mass::Foliage || m == Mass::Pines || m == Mass::Rock) {
            // roots hanging, or a knot of vines
            const bool on = (x == 2 && y <= 5) || (x == 3 && y >= 4 && y <= 6) || (x == 5 && y <= 3) ||
                            (x == 6 && y >= 3 && y <= 4);
            return on ? (y < 2 ? s.groundDark : f.shadow) : art::CLEAR;
        }
        if (m == Mass::Plaster) { // a framed picture
            if (x < 1 || x > 6 || y < 1 || y > 5) return art::CLEAR;
            if (x == 1 || x == 6 || y == 1 || y == 5) return s.frame.shadow;
            return y >= 4 ? s.groundAccent : (x + y) % 3 == 0 ? a.light : a.base;
        }
        // a banner in the accent colour
        if (x < 2 || x > 5) return art::CLEAR;
        if (y == 0) return s.frame.shadow;
        if (y <= 4)
            return x == 2                           ? a.light
                   : x == 5                         ? a.shadow
                   : (y == 2 && (x == 3 || x == 4)) ? s.frame.light
                                                    : a.base;
        if (y == 5) return (x == 2 || x == 5) ? a.shadow : art::CLEAR;
        return art::CLEAR;
    }
    case 2: { // moss or ivy creeping down
        const double h = hash2(x, y, s.seed + 701);
        if (y <= 2 && h < 0.55) return h < 0.2 ? s.ground.shadow : s.groundAccent;
        if (y > 2 && y <= 4 && (x == 2 || x == 5) && h < 0.7) return s.groundAccent;
        return art::CLEAR;
    }
    default: { // a grate, a niche with a candle, ore, a window in houses
        if (m == Mass::Plaster) {
            if (x < 1 || x > 6 || y < 1 || y > 6) return art::CLEAR;
            if (x == 1 || x == 6 || y == 1 || y == 6) return s.frame.base;
            if (x == 3 || y == 3) return s.frame.shadow;
            return (x < 3 && y < 3) ? c::LIGHT_STEEL : c::CORNFLOWER; // panes
        }
        if (m == Mass::Rock || m == Mass::Crystal || m == Mass::Foliage || m == Mass::Pines) {
            const double h = hash2(x, y, s.seed + 809);
            if (h < 0.08) return a.light;
            if (h < 0.14) return a.base;
            return art::CLEAR;
        }
        if (x < 2 || x > 5 || y < 1 || y > 5) return art::CLEAR;
        if (y == 1 || x == 2 || x == 5) return OUTLINE;
        return (x == 3) ? dark : c::BLACK;
    }
    }
}

} // namespace

Raster paintSheet(const Style& s) {
    Sheet sh;
    const Ramp& g = s.ground;

    // Row 0-1: floors and their shadows.
    for (int v = 0; v < FLOOR_VARIANTS; ++v)
        for (int p = 0; p < 4; ++p)
            sh.paint(FLOOR + v * 4 + p, [&](int x, int y) { return floorVariant(s, v, p, x, y); });
    auto shade = [&](Color col) { // one step down the ground's ramp
        if (col == g.light) return g.base;
        if (col == g.base) return g.shadow;
        if (col == g.shadow || col == s.groundAccent) return s.groundDark;
        return col;
    };
    for (int k = 0; k < 4; ++k)
        for (int p = 0; p < 4; ++p)
            sh.paint(FLOOR_SHADOW + k * 4 + p, [&](int x, int y) {
                const Color base = floorVariant(s, 0, p, x, y);
                bool in = false;
                if (k == SHADOW_N || k == SHADOW_NW) in = in || y < 3;
                if (k == SHADOW_W || k == SHADOW_NW) in = in || x < 2;
                if (k == SHADOW_CORNER) in = x < 2 && y < 3 && x + y < 3;
                // a dithered fringe softens the edge
                const bool fringe =
                    (k == SHADOW_N || k == SHADOW_NW) ? y == 3 : (k == SHADOW_W ? x == 2 : false);
                if (in || (fringe && ((x + y) & 1))) return shade(base);
                return base;
            });

    // Row 2: path, water, pit, void, ledge.
    for (int v = 0; v < 4; ++v) sh.paint(PATH + v, [&](int x, int y) { return pathTexture(s, v, x, y); });
    for (int v = 0; v < 4; ++v) sh.paint(WATER + v, [&](int x, int y) { return liquidTexture(s, v, x, y); });
    for (int v = 0; v < 2; ++v)
        sh.paint(PIT + v, [&](int x, int y) {
            return hash2(x, y, s.seed + 3u + v) < 0.03 * (v + 1) ? s.pitWall.shadow : s.pitDark;
        });
    sh.paint(VOID_CELL, [&](int, int) { return c::BLACK; });
    for (int e = 0; e < 4; ++e) sh.paint(LEDGE + e, [&](int x, int y) { return ledge(s, e, x, y); });

    // Edge pieces.
    const EdgeShape soft = organicShape(s.seed + 11, 1.0, 3.0);
    const EdgeShape square{};
    const bool carpet =
        s.path == Path::Carpet || s.path == Path::Slabs || s.path == Path::Mosaic || s.path == Path::Boards;
    Profile pathP;
    for (auto& v : pathP.side)
        v = carpet ? std::vector<Color>{art::CLEAR, s.pathEdge, s.pathTrim, INSIDE}
                   : std::vector<Color>{art::CLEAR, s.pathEdge, INSIDE};
    Profile waterP;
    waterP.side[0] = {art::CLEAR, s.groundDark, s.liquidRamp.shadow, INSIDE};
    waterP.side[1] = {art::CLEAR, s.groundDark, INSIDE};
    waterP.side[2] = {art::CLEAR, s.liquidRamp.light, INSIDE};
    waterP.side[3] = {art::CLEAR, s.groundDark, INSIDE};
    Profile pitP;
    pitP.side[0] = {g.light, s.pitWall.light, s.pitWall.base, s.pitWall.shadow, INSIDE};
    pitP.side[1] = {g.shadow, s.pitWall.shadow, INSIDE};
    pitP.side[2] = {g.light, s.pitWall.shadow, INSIDE};
    pitP.side[3] = {g.light, s.pitWall.base, INSIDE};
    // Natural masses get wavy rims where the ground around them is natural too (past a wavy rim the ground
    // pattern shows, which would break flagstone joints).
    const bool naturalGround = s.floor == Floor::Grass || s.floor == Floor::Sand || s.floor == Floor::Snow ||
                               s.floor == Floor::Dirt || s.floor == Floor::Ashland;
    const bool organicWall =
        naturalGround && (s.wall == Mass::Foliage || s.wall == Mass::Pines || s.wall == Mass::Rock);
    const bool organicCliff =
        naturalGround && (s.cliff == Mass::Foliage || s.cliff == Mass::Pines || s.cliff == Mass::Rock);
    auto topProfile = [&](const Ramp& t, bool natural) {
        Profile p;
        const Color edge = natural ? OUTLINE : OUTLINE;
        p.side[0] = {edge, t.light, INSIDE};
        p.side[1] = {edge, t.shadow, INSIDE};
        p.side[2] = {t.light, INSIDE};
        p.side[3] = {edge, t.light, INSIDE};
        return p;
    };
    Profile wallP = topProfile(s.wallTop, organicWall);
    const Profile cliffP = topProfile(s.cliffTop, organicCliff);
    if (s.wall == Mass::Foliage || s.wall == Mass::Pines) wallP.side[2] = {INSIDE};
    Profile crownP;
    for (auto& v : crownP.side) v = {art::CLEAR, s.crownRamp.shadow, INSIDE};
    if (s.crown == Crown::Vault) // a vault ends in a lit rib
        for (auto& v : crownP.side) v = {art::CLEAR, OUTLINE, s.crownRamp.light, s.crownRamp.base, INSIDE};
    const EdgeShape crownShape =
        s.crown == Crown::Vault || s.crown == Crown::Beams ? square : organicShape(s.seed + 23, 1.2, 4.0);
    const EdgeShape wallShape = organicWall ? organicShape(s.seed + 17, 0.8, 2.5) : square;
    const EdgeShape cliffShape = organicCliff ? organicShape(s.seed + 19, 0.6, 2.0) : square;

    // Opaque tops bulge in with the ground showing past their rim, except along the face below.
    auto topCell = [&](std::uint8_t mask, const EdgeShape& shp, const Profile& p, Mass m, const Ramp& t,
                       Color dark, int x, int y) -> Color {
        EdgeShape e = shp;
        for (double& w : e.wobble[2]) w = 0;
        const Edge ed = edgeField(mask, x, y, e);
        if (ed.any && ed.d < 0 && ed.side != 2) return floorPattern(s, x, y);
        // a rock mass out in the open wears the ground's own cover on top (grass, sand, snow)
        const bool covered = naturalGround && m == Mass::Rock && &t == &s.cliffTop && !s.bareRock;
        return profiled(p, ed, covered ? floorPattern(s, x, y) : massTop(s, m, t, dark, x, y));
    };

    for (int slot = 0; slot < BLOB_PIECES; ++slot) {
        const std::uint8_t mask = blobMask(slot);
        sh.paint(PATH_EDGE + slot, [&](int x, int y) {
            const Edge e = edgeField(mask, x, y, carpet ? square : soft);
            if (e.any && e.d < 0) return art::CLEAR;
            return profiled(pathP, e, pathTexture(s, 0, x, y));
        });
        sh.paint(WATER_EDGE + slot, [&](int x, int y) {
            const Edge e = edgeField(mask, x, y, soft);
            if (e.any && e.d < 0) return art::CLEAR;
            return profiled(waterP, e, liquidTexture(s, 0, x, y));
        });
        sh.paint(PIT_EDGE + slot, [&](int x, int y) {
            const Edge e = edgeField(mask, x, y, square);
            return profiled(pitP, e, s.pitDark);
        });
        sh.paint(WALL_TOP + slot, [&](int x, int y) {
            return topCell(mask, wallShape, wallP, s.wall, s.wallTop, s.wallDark, x, y);
        });
        sh.paint(CLIFF_TOP + slot, [&](int x, int y) {
            return topCell(mask, cliffShape, cliffP, s.cliff, s.cliffTop, s.cliffDark, x, y);
        });
        if (slot == BLOB_FULL)
            for (int k = 0; k < CANOPY_FILL_CELLS * CANOPY_FILL_CELLS; ++k)
                sh.paint(CLIFF_TOP_FILL + k, [&](int x, int y) {
                    if (s.bareRock && s.cliff == Mass::Rock)
                        return boulderField(s, s.cliffTop, s.cliffDark, x + CELL * (k % CANOPY_FILL_CELLS),
                                            y + CELL * (k / CANOPY_FILL_CELLS));
                    return topCell(mask, cliffShape, cliffP, s.cliff, s.cliffTop, s.cliffDark, x, y);
                });
        if (slot == BLOB_FULL)
            for (int k = 0; k < CANOPY_FILL_CELLS * CANOPY_FILL_CELLS; ++k)
                sh.paint(CANOPY_FILL + k, [&](int x, int y) {
                    return crownFill(s, x + CELL * (k % CANOPY_FILL_CELLS),
                                     y + CELL * (k / CANOPY_FILL_CELLS));
                });
        sh.paint(CANOPY + slot, [&](int x, int y) {
            const Edge e = edgeField(mask, x, y, crownShape);
            if (e.any && e.d < 0) return art::CLEAR;
            const Color inside = crownTexture(s, x, y);
            const Color c2 = profiled(crownP, e, inside);
            // open crowns (beams, vaults, briars) keep their gaps at the rim too
            if (art::alphaOf(inside) == 0 && (s.crown == Crown::Beams || s.crown == Crown::Thorns))
                return art::CLEAR;
            return c2;
        });
    }

    // Faces.
    for (int bits = 0; bits < 16; ++bits) {
        const bool lower = bits & FACE_LOWER, lip = bits & FACE_LIP, capL = bits & FACE_CAP_LEFT,
                   capR = bits & FACE_CAP_RIGHT;
        sh.paint(WALL_FACE + bits, [&](int x, int y) {
            return massFace(s, s.wall, s.wallFace, s.wallTop, s.wallDark, lower, lip, capL, capR, 0, x, y);
        });
        sh.paint(CLIFF_FACE + bits, [&](int x, int y) {
            return massFace(s, s.cliff, s.cliffFace, s.cliffTop, s.cliffDark, lower, lip, capL, capR, 0, x,
                            y);
        });
    }
    for (int k = 0; k < 4; ++k) {
        const bool lower = k >= 2;
        const int alt = 1 + (k & 1);
        sh.paint(WALL_FACE_ALT + k, [&](int x, int y) {
            return massFace(s, s.wall, s.wallFace, s.wallTop, s.wallDark, lower, false, false, false, alt, x,
                            y);
        });
        sh.paint(CLIFF_FACE_ALT + k, [&](int x, int y) {
            return massFace(s, s.cliff, s.cliffFace, s.cliffTop, s.cliffDark, lower, false, false, false, alt,
                            x, y);
        });
        sh.paint(WALL_DECO + k, [&](int x, int y) { return faceDeco(s, false, k, x, y); });
        sh.paint(CLIFF_DECO + k, [&](int x, int y) { return faceDeco(s, true, k, x, y); });
    }

    // Stairs and doorways.
    const Raster down = stairs(s, true), up = stairs(s, false);
    for (int q = 0; q < 4; ++q) {
        sh.stamp(STAIRS_DOWN + q, down, (q & 1) * 8, (q >> 1) * 8);
        sh.stamp(STAIRS_UP + q, up, (q & 1) * 8, (q >> 1) * 8);
    }
    sh.paint(DOOR_SILL_NS, [&](int x, int y) { return sill(s, true, x, y); });
    sh.paint(DOOR_SILL_WE, [&](int x, int y) { return sill(s, false, x, y); });
    for (int side = 0; side < 2; ++side)
        for (int kind = 0; kind < 3; ++kind)
            sh.paint(DOOR_JAMB + side * 3 + kind,
                     [&](int x, int y) { return jamb(s, kind, side ? 7 - x : x, y); });
    for (int p = 0; p < 4; ++p) sh.paint(DOOR_LINTEL + p, [&](int x, int y) { return lintel(s, p, x, y); });
    sh.paint(DOOR_HEAD_WE, [&](int x, int y) { return doorHeadWE(s, x, y); });
    sh.paint(DOOR_FOOT_WE, [&](int x, int y) { return doorFootWE(s, x, y); });

    // Bridges.
    for (int across = 0; across < 4; ++across)
        for (int along = 0; along < 3; ++along) {
            sh.paint(BRIDGE_H + across * 3 + along,
                     [&](int x, int y) { return bridgeCell(s, true, across, along, x, y); });
            sh.paint(BRIDGE_V + across * 3 + along,
                     [&](int x, int y) { return bridgeCell(s, false, across, along, x, y); });
        }

    // Decoration.
    for (int i = 0; i < DECO_COUNT; ++i)
        sh.stamp(DECO + i, drawDeco(s.deco[std::size_t(i)], s, s.seed + 900u + i), 0, 0);
    for (int i = 0; i < DECO_LARGE_COUNT; ++i) {
        const Raster big = drawLargeDeco(s.large[std::size_t(i)], s);
        for (int q = 0; q < 4; ++q) sh.stamp(DECO_LARGE + i * 4 + q, big, (q & 1) * 8, (q >> 1) * 8);
    }
    return sh.r;
}

} // namespace tileart
