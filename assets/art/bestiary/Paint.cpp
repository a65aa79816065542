/*
 * Shapes gather in a Painter's mask, and paint or flat copies that mask to the target, then
 * empties it for the next shape. The free functions mostly work on finished rasters: they scatter,
 * squash, thin, bury or rescale them. frame ties both halves together: it has the caller's draw
 * function fill a cell, or turns a standing drawing into a death stage, and then mirrors,
 * outlines, grounds and fades the cell in that order. sheet runs frame once per pose and joins the
 * cells in pose order.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace bestiary {

Painter::Painter(Raster& target) : dst(target), mask(target.w, target.h) {}

// The primitives all end here, so shapes may run past the cell edge: pixels outside the mask are
// dropped. White is only a marker, since later code asks just whether a mask pixel is opaque.
void Painter::plot(int x, int y) {
    if (!mask.inside(x, y)) return;
    mask.set(x, y, erasing ? art::CLEAR : c::WHITE);
}

// The flag outlives paint, flat and clear, so adding shapes again needs erase(false).
Painter& Painter::erase(bool on) {
    erasing = on;
    return *this;
}

Painter& Painter::ell(double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return *this;
    for (int y = int(std::floor(cy - ry)) - 1; y <= int(std::ceil(cy + ry)) + 1; ++y)
        for (int x = int(std::floor(cx - rx)) - 1; x <= int(std::ceil(cx + rx)) + 1; ++x) {
            // Tests pixel centres: a circle of radius 1 at (5, 5) fills columns and rows 4 and 5,
            // whose centres lie 0.5 away, but not column 3, which lies 1.5 away.
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) plot(x, y);
        }
    return *this;
}

// Rounds both edges rather than the size, so rectangles that share an edge meet without gap or
// overlap. A width of 0.4 at x 1 rounds to nothing.
Painter& Painter::rect(double x, double y, double w, double h) {
    for (int yy = int(std::lround(y)); yy < int(std::lround(y + h)); ++yy)
        for (int xx = int(std::lround(x)); xx < int(std::lround(x + w)); ++xx) plot(xx, yy);
    return *this;
}

Painter& Painter::poly(const std::vector<P>& pts) {
    if (pts.size() < 3) return *this;
    double minY = pts[0].y, maxY = pts[0].y;
    for (auto p : pts) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const P a = pts[i], b = pts[(i + 1) % pts.size()];
            // Even-odd fill. The half-open test counts a vertex once where the outline passes
            // through it, and skips level edges, which would divide by zero in the crossing
            // formula.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::floor(xs[i])); x <= int(std::ceil(xs[i + 1])); ++x)
                if (x + 0.5 >= xs[i] && x + 0.5 <= xs[i + 1]) plot(x, y);
    }
    return *this;
}

Painter& Painter::limb(double x0, double y0, double x1, double y1, double r0, double r1) {
    const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    const double rmax = std::max(r0, r1);
    for (int y = int(std::floor(std::min(y0, y1) - rmax)) - 1;
         y <= int(std::ceil(std::max(y0, y1) + rmax)) + 1; ++y)
        for (int x = int(std::floor(std::min(x0, x1) - rmax)) - 1;
             x <= int(std::ceil(std::max(x0, x1) + rmax)) + 1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // t is the pixel's place along the axis; clamping it to 0..1 rounds the ends. Equal
            // end points give t = 0, a disc of radius r0.
            double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double qx = x0 + t * dx - px, qy = y0 + t * dy - py;
            const double r = r0 + (r1 - r0) * t;
            if (qx * qx + qy * qy <= r * r) plot(x, y);
        }
    return *this;
}

void Painter::clear() {
    mask.fill(art::CLEAR);
}

void Painter::paint(const Ramp& m, bool sep) {
    int x0 = mask.w, y0 = mask.h, x1 = -1, y1 = -1;
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x)
            if (mask.opaque(x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return;
    if (sep)
        for (int y = y0 - 1; y <= y1 + 1; ++y)
            for (int x = x0 - 1; x <= x1 + 1; ++x) {
                // The seam goes on earlier paint just outside the shape, where a pixel shares a
                // side with it. Bare background gets none, and diagonal contact does not count.
                if (mask.opaque(x, y) || !dst.opaque(x, y)) continue;
                if (mask.opaque(x - 1, y) || mask.opaque(x + 1, y) || mask.opaque(x, y - 1) ||
                    mask.opaque(x, y + 1))
                    dst.set(x, y, art::OUTLINE);
            }
    const double cx = (x0 + x1 + 1) / 2.0, cy = (y0 + y1 + 1) / 2.0;
    // Offsets run from -1 to 1 across the whole mask, so shapes joined in one commit share one
    // light. The minimum of 1 avoids tiny divisors: a lone pixel has u = v = 0 and d of about
    // 0.64, the base tone.
    const double hw = std::max(1.0, (x1 - x0 + 1) / 2.0), hh = std::max(1.0, (y1 - y0 + 1) / 2.0);
    const bool large = hw >= 9 && hh >= 9;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!mask.opaque(x, y)) continue;
            const double u = (x + 0.5 - cx) / hw, v = (y + 0.5 - cy) / hh;
            // Distance from the lit spot up and to the left of the centre: a crescent of shadow on
            // the far side, a small light patch near the spot.
            const double d = std::hypot(u + 0.4, v + 0.5);
            const bool br = !mask.opaque(x + 1, y) || !mask.opaque(x, y + 1);
            const bool tl = !mask.opaque(x - 1, y) || !mask.opaque(x, y - 1);
            Color col = m.base;
            const bool checker = ((x + y) & 1) != 0;
            // br marks the lower right rim and tl the upper left one. A stroke one pixel wide is
            // both, so the rim rule does not darken it.
            if (d > 1.22 || (br && !tl && d > 0.85))
                col = m.shadow;
            else if (d < 0.42 && !br)
                col = m.light;
            else if (large && d > 1.08 && checker)
                col = m.shadow; // dithered edge of the shadow
            else if (large && d < 0.56 && checker && !br)
                col = m.light;
            dst.set(x, y, col);
        }
    clear();
}

void Painter::flat(Color col) {
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x)
            if (mask.opaque(x, y)) dst.set(x, y, col);
    clear();
}

void px(Raster& r, double x, double y, Color col) {
    r.set(int(std::floor(x)), int(std::floor(y)), col);
}

void seg(Raster& r, double x0, double y0, double x1, double y1, Color col) {
    r.line(int(std::floor(x0)), int(std::floor(y0)), int(std::floor(x1)), int(std::floor(y1)), col);
}

void speckle(Raster& r, Color col, int permille, unsigned seed, Color onlyOver) {
    Noise n(seed);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            // The number is drawn before the opacity test, so the pattern depends on the seed and
            // the raster size, not on the picture.
            const bool hit = int(n.next() % 1000) < permille;
            if (!hit || !r.opaque(x, y)) continue;
            if (onlyOver && r.get(x, y) != onlyOver) continue;
            r.set(x, y, col);
        }
}

Color darker(Color c) {
    const auto channel = [](Color v, int shift) { return int((v >> shift) & 255); };
    const int r = channel(c, 16) * 3 / 4, g = channel(c, 8) * 3 / 4, b = channel(c, 0) * 3 / 4;
    Color best = c;
    long bestDist = -1;
    for (Color p : art::db32::ALL) {
        const long dr = channel(p, 16) - r, dg = channel(p, 8) - g, db = channel(p, 0) - b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestDist < 0 || d < bestDist) best = p, bestDist = d;
    }
    return (best & 0x00FFFFFFu) | (c & 0xFF000000u);
}

Raster collapse(const Raster& fig, int footY, int stage, int stages, int leanDir) {
    // Find the figure's horizontal centre at its feet to pivot around.
    int minX = fig.w, maxX = -1;
    for (int y = 0; y < fig.h; ++y)
        for (int x = 0; x < fig.w; ++x)
            if (fig.opaque(x, y)) minX = std::min(minX, x), maxX = std::max(maxX, x);
    if (maxX < 0) return fig;
    const double t = double(stage + 1) / double(std::max(1, stages));
    const double sy = 1.0 - 0.6 * t, sx = 1.0 + 0.3 * t, shear = 0.5 * t * leanDir;
    const double cx = (minX + maxX + 1) / 2.0;
    Raster out(fig.w, fig.h);
    for (int y = 0; y < fig.h; ++y)
        for (int x = 0; x < fig.w; ++x) {
            const double up = footY + 1 - (y + 0.5);
            // Works back from each output pixel to its source, so stretching leaves no holes. The
            // lower edge of row footY stays fixed, as up is 0 there. The last of three stages has
            // t = 1: height factor 0.4, width factor 1.3, and a sideways lean of half the height
            // above the feet, to the right for leanDir 1.
            const double srcY = footY + 1 - up / sy;
            const double srcX = cx + (x + 0.5 - cx - shear * up) / sx;
            const int ix = int(std::floor(srcX)), iy = int(std::floor(srcY));
            if (fig.inside(ix, iy)) out.set(x, y, fig.get(ix, iy));
        }
    // Darken toward the end: the body loses its colour as it settles, in the palette's darker tones.
    if (stage == stages - 1)
        for (auto& p : out.px)
            if (art::alphaOf(p)) p = darker(p);
    return out;
}

Raster dissolve(const Raster& fig, int stage, int stages, unsigned seed) {
    const double t = double(stage + 1) / double(std::max(1, stages));
    Raster out = fig;
    out.shift(0, -int(std::lround(t * 3)));
    // Each stage has its own seed, so the holes differ from stage to stage.
    Noise n(seed + unsigned(stage) * 31u);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            if (!out.opaque(x, y)) continue;
            // More holes toward the top as the spirit unravels.
            const double keep = 1.0 - t * (0.45 + 0.4 * (1.0 - double(y) / out.h));
            // At t = 1 the top row keeps about 15 percent of its pixels and the bottom row about
            // 55.
            if (n.unit() > keep) out.set(x, y, art::CLEAR);
        }
    return out;
}

Raster sunk(const Raster& fig, int groundY, int depth, const Ramp& earth) {
    Raster out(fig.w, fig.h);
    int minX = fig.w, maxX = -1;
    for (int y = 0; y < fig.h; ++y)
        for (int x = 0; x < fig.w; ++x)
            if (fig.opaque(x, y)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                // Rows that would land on or below groundY are cut off, yet they still count for
                // the mound's width, which therefore does not change with depth.
                const int ny = y + depth;
                if (ny <= groundY - 1) out.set(x, ny, fig.get(x, y));
            }
    if (maxX >= 0) {
        Painter p(out);
        const double cx = (minX + maxX + 1) / 2.0, rx = (maxX - minX + 1) / 2.0 + 1;
        p.ell(cx, groundY, rx, 2.2).paint(earth, true);
        out.set(int(cx - rx * 0.6), groundY - 2, earth.light);
        out.set(int(cx + rx * 0.5), groundY - 1, earth.shadow);
    }
    return out;
}

// Integer scaling: going from 30 to 15 wide, column 7 reads source column 14. The index stays
// below the source size.
Raster resized(const Raster& src, int w, int h) {
    Raster out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, src.get(x * src.w / w, y * src.h / h));
    return out;
}

void standOnGround(Raster& cell, int ground) {
    for (int y = cell.h - 1; y >= 0; --y)
        for (int x = 0; x < cell.w; ++x)
            if (cell.opaque(x, y)) {
                if (y != ground) cell.shift(0, ground - y);
                return;
            }
}

Raster frame(const SheetLayout& layout, const Pose& pose, const DrawFn& draw) {
    Raster cell(layout.fw, layout.fh);
    Pose p = pose;
    const bool flip = p.dir == Dir::Right;
    // The draw function is therefore never asked for Dir::Right.
    if (flip) p.dir = Dir::Left;
    double alpha = 1.0;
    if (p.act == Act::Dead && layout.death != Death::Custom) {
        Raster standing(layout.fw, layout.fh);
        // Generic deaths start from the plain stand, whatever phase the pose carries.
        draw(standing, Pose{p.dir, Act::Stand, 0, 0, 3});
        const double t = double(p.stage + 1) / double(std::max(1, p.stages));
        if (layout.death == Death::Collapse) {
            cell = collapse(standing, layout.footY, p.stage, p.stages,
                            p.dir == Dir::Left ? 1 : (p.stage % 2 ? -1 : 1));
            alpha = 1.0 - 0.25 * t * t;
        } else {
            cell = dissolve(standing, p.stage, p.stages);
            alpha = 1.0 - 0.7 * t;
        }
    } else {
        draw(cell, p);
        if (p.act == Act::Dead) {
            const double t = double(p.stage + 1) / double(std::max(1, p.stages));
            alpha = 1.0 - 0.25 * t * t;
        }
    }
    if (flip) cell = cell.flippedX();
    // Outlining after the squash and the mirroring keeps the line from being stretched with the
    // body. The fade comes last, so it covers the outline too.
    if (layout.outline) cell.outline(layout.outlineColor);
    standOnGround(cell, layout.footY + (layout.outline ? 1 : 0));
    if (alpha < 1.0) cell.fade(alpha);
    return cell;
}

Raster sheet(const SheetLayout& layout, const std::vector<Pose>& poses, const DrawFn& draw) {
    std::vector<Raster> frames;
    frames.reserve(poses.size());
    for (const auto& pose : poses) frames.push_back(frame(layout, pose, draw));
    return art::strip(frames, layout.fw, layout.fh);
}

} // namespace bestiary
