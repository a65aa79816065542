/*
 * Randomness here rests on mix64: Rng feeds its state back through it, and lattice hashes a grid
 * point with it, so equal seeds repeat exactly and nothing touches global state. An Rng's results
 * depend on the order of its draws, while the noise functions depend only on their arguments. Rect
 * is half-open, so neighbours can share an edge without overlapping, and it converts between
 * pixels and cells by CELL. Grid works in cells and takes such rectangles for filling and testing.
 */
#pragma once
// Small tools of the world generator: a seeded generator of its own (so every level comes out the same
// whatever order the levels are made in), grids, rectangles and value noise.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace world {

constexpr int CELL = 8; // pixels per cell of every grid and tile layer

// Bytes are taken as unsigned, so one above 127 hashes the same where char is signed. Passing an
// earlier result as h continues that hash: "b" hashed from the hash of "a" equals the hash of
// "ab".
inline std::uint64_t hashText(std::string_view s, std::uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

inline std::uint64_t mix64(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The state is also the last value returned. below and range draw nothing when they have no choice
// to make, so changing a bound can shift every later draw.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : s_(mix64(seed)) {}
    explicit Rng(std::string_view name, std::uint64_t salt = 0) : s_(mix64(hashText(name) ^ mix64(salt))) {}
    std::uint64_t next() { return s_ = mix64(s_); }
    // 0 .. n-1 (0 when n <= 0)
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint64_t(n)); }
    // lo .. hi, both included
    int range(int lo, int hi) { return hi <= lo ? lo : lo + below(hi - lo + 1); }
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(int percent) { return below(100) < percent; }
    // v must not be empty, since below(0) gives 0 and v[0] would still be read.
    template <class V> const typename V::value_type& pick(const V& v) {
        return v[std::size_t(below(int(v.size())))];
    }
    template <class V> void shuffle(V& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[std::size_t(below(int(i)))]);
    }

  private:
    std::uint64_t s_;
};

// Half-open rectangle [x0, x1) x [y0, y1), in cells or pixels as the caller says.
struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    bool intersects(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool inside(const Rect& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    Rect grown(int d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Rect moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    // the cells (of CELL px) a pixel rectangle touches
    Rect cellsOf() const {
        // Rounds outward: pixels 12 to 28 give cells 1 to 4, as 12 / 8 is 1 and (28 + 7) / 8 is 4.
        return {floorDiv(x0, CELL), floorDiv(y0, CELL), floorDiv(x1 + CELL - 1, CELL),
                floorDiv(y1 + CELL - 1, CELL)};
    }
    Rect px() const { return {x0 * CELL, y0 * CELL, x1 * CELL, y1 * CELL}; }
    int cx() const { return (x0 + x1) / 2; }
    int cy() const { return (y0 + y1) / 2; }
    // Rounds down below zero too: -3 by 8 gives -1, where plain division gives 0. b must be
    // positive.
    static int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};

inline Rect rectWH(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

template <class T> struct Grid {
    int w = 0, h = 0;
    std::vector<T> v;
    Grid() = default;
    Grid(int w_, int h_, T fill = T{}) : w(w_), h(h_), v(std::size_t(w_) * std::size_t(h_), fill) {}
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    T& at(int x, int y) { return v[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }
    const T& at(int x, int y) const { return v[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }
    T get(int x, int y, T outside) const { return in(x, y) ? at(x, y) : outside; }
    void set(int x, int y, T t) {
        if (in(x, y)) at(x, y) = t;
    }
    void fill(const Rect& r, T t) {
        for (int y = std::max(0, r.y0); y < std::min(h, r.y1); ++y)
            for (int x = std::max(0, r.x0); x < std::min(w, r.x1); ++x) at(x, y) = t;
    }
    // A cell outside the grid fails the test; an empty rectangle passes it.
    template <class F> bool all(const Rect& r, F f) const {
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                if (!in(x, y) || !f(at(x, y))) return false;
        return true;
    }
};

// Smooth value noise in 0..1 over the plane, the same at the same point for the same seed.
inline double lattice(int x, int y, std::uint32_t seed) {
    const std::uint64_t h =
        mix64((std::uint64_t(std::uint32_t(x)) << 32) ^ std::uint32_t(y) ^ (std::uint64_t(seed) << 17));
    return double(h >> 11) * (1.0 / 9007199254740992.0);
}
inline double valueNoise(double x, double y, std::uint32_t seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    // Smoothed weights flatten the slope at lattice points, so no creases show along cell borders:
    // 0.25 becomes about 0.156.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}
inline double fbm(double x, double y, std::uint32_t seed, int octaves = 3) {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(x, y, seed + std::uint32_t(o) * 101u) * amp;
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in 0..1. octaves
    // must be at least 1.
    return sum / norm;
}

inline std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace world
