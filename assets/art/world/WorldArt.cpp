/*
 * Draws shapes into pixel rasters and recolours what is already there, using plain geometry and
 * seeded noise. Randomness comes in two kinds: Noise carries state, so its results depend on call
 * order, while hash2 is a pure function of cell and seed, and valueNoise, fbm, erode, masonry and
 * rock build on it. The bevel, outline, masonry and rock passes read neighbours from a copy taken
 * at the start, so pixels already written cannot affect later ones. Those passes work on an
 * existing silhouette, so the shape has to be drawn first.
 */
#include "WorldArt.h"

#include <algorithm>
#include <cmath>

namespace vhworld {

namespace {
constexpr double PI = 3.14159265358979323846;
}

// The shifts never turn a nonzero state into zero, and zero would repeat forever; the constructor
// therefore replaces a zero seed.
std::uint32_t Noise::next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

double Noise::unit() {
    return double(next() >> 8) / double(1u << 24);
}

int Noise::range(int lo, int hi) {
    // An empty or single-value range returns without drawing a number, so the sequence does not
    // advance.
    if (hi <= lo) return lo;
    return lo + int(next() % std::uint32_t(hi - lo + 1));
}

double Noise::span(double lo, double hi) {
    return lo + (hi - lo) * unit();
}

double hash2(int x, int y, std::uint32_t seed) {
    // The casts to unsigned make negative coordinates and overflow wrap in a defined way, so cells
    // left of or above the origin hash as well.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / double(0x1000000);
}

double valueNoise(double x, double y, std::uint32_t seed, int wrap) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) {
        // The double modulo keeps negative cells in range: with wrap 8, cell -1 becomes 7, so the
        // left edge meets the right one.
        if (wrap > 0) i = ((i % wrap) + wrap) % wrap, j = ((j % wrap) + wrap) % wrap;
        return hash2(i, j, seed);
    };
    // Smoothstep weights flatten the slope at lattice points, which hides the grid: fx 0.25 gives
    // 0.15625.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

double fbm(double x, double y, std::uint32_t seed, int octaves, int wrap) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, seed + std::uint32_t(o) * 101u, wrap);
        norm += amp;
        x *= 2, y *= 2, amp *= 0.5;
        // The period doubles along with the coordinates, so every octave still repeats over the
        // same input distance.
        if (wrap > 0) wrap *= 2;
    }
    return sum / norm;
}

bool dither(int x, int y, double level) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const int t = bayer[((y % 4) + 4) % 4][((x % 4) + 4) % 4];
    // The half step makes level 0 show nowhere and level 1 everywhere; level 0.5 gives 8 > t +
    // 0.5, true for 8 of the 16 cells.
    return level * 16.0 > t + 0.5;
}

static void bevelImpl(Raster& r, const Ramp& ramp, int depth, bool limit, Color only) {
    const Raster before = r;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            if (!before.opaque(x, y)) continue;
            if (limit && before.get(x, y) != only) continue;
            auto inside = [&](int i, int j) {
                return before.opaque(i, j) && (!limit || before.get(i, j) == only);
            };
            // Light wins over shadow where a pixel touches both kinds of edge. With limit set, a
            // neighbour of another colour counts as an edge too.
            bool lit = !inside(x - 1, y) || !inside(x, y - 1);
            bool dark = false;
            for (int d = 1; d <= depth; ++d)
                if (!inside(x + d, y) || !inside(x, y + d)) dark = true;
            r.set(x, y, lit ? ramp.light : dark ? ramp.shadow : ramp.base);
        }
}

void bevel(Raster& r, const Ramp& ramp, int depth) {
    bevelImpl(r, ramp, depth, false, NONE);
}
void bevelColor(Raster& r, Color only, const Ramp& ramp, int depth) {
    bevelImpl(r, ramp, depth, true, only);
}

void ball(Raster& r, double cx, double cy, double rad, const Ramp& ramp, Color highlight) {
    for (int y = int(std::floor(cy - rad)); y <= int(std::ceil(cy + rad)); ++y)
        for (int x = int(std::floor(cx - rad)); x <= int(std::ceil(cx + rad)); ++x) {
            // Offsets run from the ball's centre to the pixel's centre in units of the radius.
            // They double as the x and y of the surface normal, and nz completes it to unit
            // length.
            const double dx = (x + 0.5 - cx) / rad, dy = (y + 0.5 - cy) / rad;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1.0) continue;
            const double nz = std::sqrt(1.0 - d2);
            // light from the top left and a little in front
            const double l = (-dx * 0.55 - dy * 0.55 + nz * 0.62);
            Color col = l > 0.62 ? ramp.light : l > 0.18 ? ramp.base : ramp.shadow;
            r.set(x, y, col);
        }
    if (highlight != NONE && rad >= 2.5)
        r.set(int(std::floor(cx - rad * 0.42)), int(std::floor(cy - rad * 0.42)), highlight);
}

void ring(Raster& r, double cx, double cy, double r0, double r1, Color col, double sy) {
    for (int y = int(std::floor(cy - r1 * sy)) - 1; y <= int(std::ceil(cy + r1 * sy)) + 1; ++y)
        for (int x = int(std::floor(cx - r1)) - 1; x <= int(std::ceil(cx + r1)) + 1; ++x) {
            // Dividing by sy undoes the squash, so r0 and r1 are measured along x; sy must not be
            // zero.
            const double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / sy;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d >= r0 && d <= r1) r.set(x, y, col);
        }
}

void arc(Raster& r, double cx, double cy, double r0, double r1, double a0, double a1, Color col, double sy) {
    auto norm = [](double a) {
        a = std::fmod(a, 360.0);
        return a < 0 ? a + 360.0 : a;
    };
    const double span = a1 - a0;
    for (int y = int(std::floor(cy - r1 * sy)) - 1; y <= int(std::ceil(cy + r1 * sy)) + 1; ++y)
        for (int x = int(std::floor(cx - r1)) - 1; x <= int(std::ceil(cx + r1)) + 1; ++x) {
            const double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / sy;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < r0 || d > r1) continue;
            // The minus sign turns the y-down screen into counter-clockwise angles.
            const double a = norm(std::atan2(-dy, dx) * 180.0 / PI);
            // Measuring from a0 lets an arc cross 0 degrees: from -30 to 30 the span is 60, and a
            // pixel at 350 lies 20 into it. An a1 below a0 draws nothing.
            if (span >= 360.0 || norm(a - a0) <= span) r.set(x, y, col);
        }
}

void star(Raster& r, double cx, double cy, int points, double rIn, double rOut, double phaseDeg, Color col) {
    std::vector<Pt> poly;
    // Outer and inner corners alternate, 180 / points degrees apart: 36 for five spikes. A phase
    // of 90 points the first spike up.
    for (int i = 0; i < points * 2; ++i) {
        const double a = (phaseDeg + i * 180.0 / points) * PI / 180.0;
        const double rad = (i % 2 == 0) ? rOut : rIn;
        poly.push_back({int(std::lround(cx + std::cos(a) * rad)), int(std::lround(cy - std::sin(a) * rad))});
    }
    r.fillPolygon(poly, col);
}

void sparkle(Raster& r, int cx, int cy, int len, Color core, Color arm) {
    for (int i = 1; i <= len; ++i) {
        r.set(cx + i, cy, arm), r.set(cx - i, cy, arm);
        r.set(cx, cy + i, arm), r.set(cx, cy - i, arm);
    }
    r.set(cx, cy, core);
}

void thickLine(Raster& r, double x0, double y0, double x1, double y1, double width, Color col) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Discs sit at most half a pixel apart. The minimum of one step keeps t defined for a
    // zero-length line.
    const int steps = std::max(1, int(std::ceil(len * 2)));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        r.fillCircle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, col);
    }
}

void setWrap(Raster& r, int x, int y, Color col) {
    if (r.w <= 0 || r.h <= 0) return;
    r.set(((x % r.w) + r.w) % r.w, ((y % r.h) + r.h) % r.h, col);
}

// Walks the output and looks up the source for each pixel, so the turn leaves no holes. The output
// keeps the source's size, so corners that turn past the edge are lost.
Raster rotated(const Raster& src, double degrees) {
    Raster out(src.w, src.h);
    const double a = degrees * PI / 180.0, ca = std::cos(a), sa = std::sin(a);
    const double cx = src.w / 2.0, cy = src.h / 2.0;
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // inverse of a counter-clockwise turn on a y-down screen
            const double sx = dx * ca - dy * sa, syy = dx * sa + dy * ca;
            out.set(x, y, src.get(int(std::floor(sx + cx)), int(std::floor(syy + cy))));
        }
    return out;
}

Raster resized(const Raster& src, int w, int h) {
    Raster out(w, h);
    if (src.w == 0 || src.h == 0) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, src.get(x * src.w / w, y * src.h / h));
    return out;
}

// For one seed, a lower keep removes all that a higher one removes and more, so falling values
// give a steady dissolve.
void erode(Raster& r, double keep, std::uint32_t seed) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (r.opaque(x, y) && hash2(x, y, seed) >= keep) r.set(x, y, NONE);
}

void keepColors(Raster& r, const std::vector<Color>& colors) {
    for (auto& p : r.px)
        if (std::find(colors.begin(), colors.end(), p) == colors.end()) p = NONE;
}

Raster row(const std::vector<Raster>& frames) {
    if (frames.empty()) return Raster(1, 1);
    return art::strip(frames, frames[0].w, frames[0].h);
}

void outlineExcept(Raster& r, Color outlineColor, Color skip) {
    const Raster before = r;
    // Only the four direct neighbours count, so diagonal gaps at corners stay open.
    auto solid = [&](int x, int y) { return before.opaque(x, y) && before.get(x, y) != skip; };
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            if (before.opaque(x, y)) continue;
            if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))
                r.set(x, y, outlineColor);
        }
}

} // namespace vhworld

namespace vhworld {

void masonry(Raster& m, const Ramp& rp, Color mortar, int courseH, int blockW, std::uint32_t seed, int ox,
             int oy) {
    const Raster before = m;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (!before.opaque(x, y)) continue;
            const int yy = y + oy, course = yy / courseH, cy = ((yy % courseH) + courseH) % courseH;
            // Odd courses shift by half a block, so vertical joints do not line up.
            const int shift = (course % 2) ? blockW / 2 : 0;
            const int xx = x + ox + shift, cx = ((xx % blockW) + blockW) % blockW;
            // Rounds down for negative xx as well: with blockW 8, -1 and -8 both belong to block
            // -1, so one block keeps one hash.
            const int block = (xx >= 0 ? xx / blockW : (xx + 1) / blockW - 1);
            Color col = rp.base;
            // The order settles corners: mortar beats light, and light beats shadow. With courseH
            // 6, row 5 is mortar, row 0 light and row 4 shadow.
            if (cy == courseH - 1 || cx == blockW - 1)
                col = mortar;
            else if (cy == 0 || cx == 0)
                col = rp.light;
            else if (cy == courseH - 2 || cx == blockW - 2)
                col = rp.shadow;
            else if (hash2(x, y, seed) > 0.93)
                col = rp.shadow;
            // some blocks are a shade darker
            if (col == rp.base && hash2(block, course, seed + 1) > 0.75) col = rp.shadow;
            // The silhouette's own top and left edges are lit last, but mortar keeps its colour so
            // joints run to the rim.
            if (!before.opaque(x - 1, y) || !before.opaque(x, y - 1)) col = col == mortar ? mortar : rp.light;
            m.set(x, y, col);
        }
}

void rock(Raster& m, const Ramp& rp, Color dark, std::uint32_t seed, double scale) {
    const Raster before = m;
    int minY = m.h, maxY = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (before.opaque(x, y)) minY = std::min(minY, y), maxY = std::max(maxY, y);
    // The minimum of 1 avoids dividing by zero when the shape is a single row.
    const double span = std::max(1, maxY - minY);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (!before.opaque(x, y)) continue;
            // broad boulders: smooth noise, brighter toward the top, cut by dark cracks
            const double n = fbm(x / scale, y / (scale * 0.7), seed, 2);
            // With neutral noise (n = 0.5) v falls from 0.62 at the top, the base tone, to 0.27 at
            // the bottom, the shadow tone; noise moves it by up to 0.55 either way.
            double v = 0.62 - 0.35 * (y - minY) / span + (n - 0.5) * 1.1;
            // Near zero where a second noise field crosses its middle value, which traces thin
            // winding lines. Its own seed and larger scale keep cracks independent of the facets.
            const double crack = std::abs(fbm(x / (scale * 1.6), y / (scale * 1.1), seed + 7, 2) - 0.5);
            if (!before.opaque(x + 1, y) || !before.opaque(x, y + 1)) v -= 0.3;
            if (!before.opaque(x - 1, y) || !before.opaque(x, y - 1)) v += 0.25;
            Color col = v > 0.7 ? rp.light : v > 0.4 ? rp.base : v > 0.16 ? rp.shadow : dark;
            // Comes after the tone choice, so cracks also cut through lit edges.
            if (crack < 0.018) col = dark;
            m.set(x, y, col);
        }
}

} // namespace vhworld
