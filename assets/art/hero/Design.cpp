/*
 * Collects a long item as inks, shapes and dots in axis coordinates, then turns it into pixels.
 * The drawing calls only append to lists; render later maps frame positions back to (v, u), asks
 * which shapes contain them and lets Paint produce the outlined picture. Shapes refer to inks by
 * index, so render registers the inks in list order before anything is filled. Threads are set on
 * the finished raster, over the outline. iconOf repeats render at growing scales until the result
 * fits.
 */
#include "Design.h"

#include <algorithm>
#include <cmath>

namespace hero {

// The result is the k that the shape calls take. render ignores what p.ink returns, so this index
// relies on Paint numbering its inks from zero in call order.
int Design::ink(const Ramp& r, Shade s) {
    inks.push_back({r, s});
    return int(inks.size()) - 1;
}

void Design::box(int k, double v0, double v1, double u0, double u1) {
    Shape s;
    s.kind = Shape::BOX, s.ink = k;
    // With cells on, a box 0..0 spans -0.499 to 0.499. The missing thousandth outweighs the 1e-6
    // tolerance in inside, so a point exactly half a cell away is not counted.
    const double grow = cells ? 0.5 - 1e-3 : 0;
    s.v0 = std::min(v0, v1) - grow, s.v1 = std::max(v0, v1) + grow, s.u0 = std::min(u0, u1) - grow,
    s.u1 = std::max(u0, u1) + grow;
    shapes.push_back(s);
}

void Design::poly(int k, std::vector<std::pair<double, double>> pts) {
    Shape s;
    s.kind = Shape::POLY, s.ink = k;
    s.pts = std::move(pts);
    shapes.push_back(s);
}

void Design::disc(int k, double v, double u, double r) {
    Shape s;
    s.kind = Shape::DISC, s.ink = k;
    s.v0 = v, s.u0 = u, s.r = r;
    shapes.push_back(s);
}

void Design::mirrored(int k, std::vector<std::pair<double, double>> pts) {
    std::vector<std::pair<double, double>> all = pts;
    // Walking back along the points keeps the outline one closed ring: (0,0), (2,1), (0,5)
    // continues with (0,5), (-2,1), (0,0).
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) all.push_back({-it->first, it->second});
    poly(k, std::move(all));
}

void Design::dot(Color col, double v, double u) {
    dots.push_back({v, u, col});
}

void Design::thread(Color col, double v0, double v1, double u0, double u1) {
    const std::size_t n = shapes.size();
    // Borrows box for the sorting and growing, then moves the shape to the other list. The ink of
    // -1 is not read there, as render paints threads in col.
    box(-1, v0, v1, u0, u1);
    after.push_back({shapes[n], col});
    shapes.pop_back();
}

namespace {

bool inside(const Design::Shape& s, double v, double u) {
    constexpr double e = 1e-6;
    switch (s.kind) {
    case Design::Shape::BOX:
        return v >= s.v0 - e && v <= s.v1 + e && u >= s.u0 - e && u <= s.u1 + e;
    case Design::Shape::DISC:
        return (v - s.v0) * (v - s.v0) + (u - s.u0) * (u - s.u0) <= s.r * s.r + e;
    case Design::Shape::POLY: {
        bool in = false;
        const auto& p = s.pts;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const double vi = p[i].first, ui = p[i].second, vj = p[j].first, uj = p[j].second;
            // The first test holds only when the edge's ends lie on different sides of u, so the
            // division never sees uj equal to ui.
            if ((ui > u) != (uj > u) && v < (vj - vi) * (u - ui) / (uj - ui) + vi) in = !in;
        }
        if (in) return true;
        // Points on an edge count, so thin shapes survive.
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const double ax = p[j].first, ay = p[j].second, bx = p[i].first, by = p[i].second;
            const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
            double t = len2 > 0 ? ((v - ax) * dx + (u - ay) * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double qx = ax + t * dx - v, qy = ay + t * dy - u;
            if (qx * qx + qy * qy <= 0.0025) return true;
        }
        return false;
    }
    }
    return false;
}

} // namespace

Raster render(const Design& d, int w, int h, const Pose& pose) {
    Paint p(w, h);
    for (const auto& i : d.inks) p.ink(i.ramp, i.shade);
    const double a = pose.angle * M_PI / 180;
    // Unit vectors in frame pixels: along the axis toward the tip, and across to its right.
    const double ax = -std::sin(a), ay = -std::cos(a);
    // At angle 0 the axis is (0, -1), up the frame, and across is (1, 0); at -45 the axis points
    // to the top right.
    const double nx = std::cos(a), ny = -std::sin(a);
    const double sgn = pose.flipV ? -1 : 1;
    p.field([&](double cx, double cy) {
        const double dx = cx - pose.gx, dy = cy - pose.gy;
        const double u = (dx * ax + dy * ay) * pose.scale, v = sgn * (dx * nx + dy * ny) * pose.scale;
        int k = -1;
        // No early exit: the last shape containing the point wins, so later shapes cover earlier
        // ones.
        for (const auto& s : d.shapes)
            if (inside(s, v, u)) k = s.ink;
        return k;
    });
    for (const auto& dt : d.dots) {
        // The inverse of the mapping above, hence dividing by scale.
        const double u = dt.u / pose.scale, v = sgn * dt.v / pose.scale;
        const double x = pose.gx + u * ax + v * nx, y = pose.gy + u * ay + v * ny;
        const int px = int(std::floor(x)), py = int(std::floor(y));
        if (p.filled(px, py)) p.dot(dt.col, px, py);
    }
    Raster out = p.render(d.outline);
    if (!d.after.empty()) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double dx = x + 0.5 - pose.gx, dy = y + 0.5 - pose.gy;
                const double u = (dx * ax + dy * ay) * pose.scale, v = sgn * (dx * nx + dy * ny) * pose.scale;
                for (const auto& [s, col] : d.after)
                    if (inside(s, v, u)) out.set(x, y, col);
            }
    }
    return out;
}

Raster iconOf(const Design& d, int w, int h, double angle) {
    // Render big, measure, and shrink until the piece fits with its outline.
    for (double scale = 1.0; scale < 4.0; scale += 0.05) {
        const int big = 96;
        Raster r = render(d, big, big, {big / 2.0, big / 2.0, angle, scale});
        int x0 = big, y0 = big, x1 = -1, y1 = -1;
        for (int y = 0; y < big; ++y)
            for (int x = 0; x < big; ++x)
                if (r.opaque(x, y))
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        if (x1 < 0) return Raster(w, h);
        const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
        if (bw <= w && bh <= h) {
            Raster out(w, h);
            // An odd spare pixel goes to the right and to the top: 13 x 13 in 16 x 16 lands at (1,
            // 2).
            out.blit(r.sub(x0, y0, bw, bh), (w - bw) / 2, (h - bh + 1) / 2);
            return out;
        }
    }
    return Raster(w, h);
}

} // namespace hero
