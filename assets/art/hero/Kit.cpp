/*
 * Drawing happens in two stages: shapes first record only which ink covers each cell, and colours
 * are chosen when render() looks at the finished grid. Inks are numbered in the order they are
 * requested, and that number doubles as depth, so a later ink is treated as lying above an earlier
 * one. Dots live in a second grid of plain colours that bypasses shading. The rarity functions
 * supply the ramps, accent colours and ornament levels that drawers feed into this. All inks and
 * shapes must therefore be in place before render() is called.
 */
#include "Kit.h"

#include <algorithm>
#include <cmath>

namespace hero {

Ramp hue(int rarity) {
    switch (rarity) {
    case HOLY:
        return {pal::BLACK, pal::VALHALLA, pal::DEEP_KOAMARU};
    case BLUE:
        return {pal::ROYAL_BLUE, pal::CORNFLOWER, pal::VIKING};
    case ORANGE:
        return {pal::ROPE, pal::TAHITI_GOLD, pal::GOLDEN_FIZZ};
    case PURPLE:
        return {pal::DEEP_KOAMARU, pal::CLAIRVOYANT, pal::PLUM};
    case GREEN:
        return {pal::DELL, pal::CHRISTI, pal::ATLANTIS};
    case RED:
        return {pal::LOULOU, pal::BROWN, pal::MANDY};
    case PINK:
        return {pal::CLAIRVOYANT, pal::PLUM, pal::LIGHT_STEEL};
    case CYAN:
        return {pal::VENICE_BLUE, pal::VIKING, pal::WHITE};
    default:
        return {pal::DIM_GRAY, pal::HEATHER, pal::LIGHT_STEEL};
    }
}

// Mostly hue() moved one step darker: BLUE drops VIKING and gains DEEP_KOAMARU at the dark end.
// RED returns the same three colours in both functions.
Ramp deepHue(int rarity) {
    switch (rarity) {
    case HOLY:
        return {pal::BLACK, pal::VALHALLA, pal::OPAL};
    case BLUE:
        return {pal::DEEP_KOAMARU, pal::ROYAL_BLUE, pal::CORNFLOWER};
    case ORANGE:
        return {pal::OILED_CEDAR, pal::ROPE, pal::TAHITI_GOLD};
    case PURPLE:
        return {pal::VALHALLA, pal::DEEP_KOAMARU, pal::CLAIRVOYANT};
    case GREEN:
        return {pal::OPAL, pal::DELL, pal::CHRISTI};
    case RED:
        return {pal::LOULOU, pal::BROWN, pal::MANDY};
    case PINK:
        return {pal::LOULOU, pal::CLAIRVOYANT, pal::PLUM};
    case CYAN:
        return {pal::DEEP_KOAMARU, pal::VENICE_BLUE, pal::VIKING};
    default:
        return {pal::SMOKEY_ASH, pal::DIM_GRAY, pal::TOPAZ};
    }
}

// Usually the last colour of hue(). HOLY differs because its hue is nearly black and would not
// show as a sparkle, and PINK uses PLUM.
Color glow(int rarity) {
    switch (rarity) {
    case HOLY:
        return pal::GOLDEN_FIZZ;
    case BLUE:
        return pal::VIKING;
    case ORANGE:
        return pal::GOLDEN_FIZZ;
    case PURPLE:
        return pal::PLUM;
    case GREEN:
        return pal::ATLANTIS;
    case RED:
        return pal::MANDY;
    case PINK:
        return pal::PLUM;
    case CYAN:
        return pal::WHITE;
    default:
        return pal::LIGHT_STEEL;
    }
}

// A level from 0 to 4 meant for threshold tests, so a higher level keeps the details of the lower
// ones. Unlisted rarities get 0.
int ornament(int rarity) {
    switch (rarity) {
    case HOLY:
        return 3;
    case BLUE:
    case ORANGE:
        return 1;
    case PURPLE:
    case GREEN:
        return 2;
    case RED:
    case PINK:
        return 3;
    case CYAN:
        return 4;
    default:
        return 0;
    }
}

// In the ink grid -1 means empty, since 0 is a valid ink; in the dot grid 0 means no dot. Widening
// before the multiplication keeps the size out of int arithmetic.
Paint::Paint(int w_, int h_, int originX, int originY)
    : w(w_), h(h_), ox(originX), oy(originY), cell_(std::size_t(w_) * h_, -1),
      dots_(std::size_t(w_) * h_, 0) {}

// The returned id is the index into inks_, so it is valid only for this Paint. Ask for inks from
// back to front, because the order decides the shading.
int Paint::ink(const Ramp& ramp, Shade shade) {
    inks_.push_back({ramp, shade});
    return int(inks_.size()) - 1;
}

int Paint::again(int inkId) {
    // The definition is copied, so the ramp passed on does not point into inks_ while that vector
    // grows. A seam colour is not carried over to the new ink, and an unknown id throws.
    const InkDef d = inks_.at(std::size_t(inkId));
    return ink(d.ramp, d.shade);
}

// The seam is drawn on the neighbouring cells of lower inks, not on this ink's own cells. A colour
// of 0 means no seam.
void Paint::seam(int inkId, Color col) {
    inks_.at(std::size_t(inkId)).seam = col;
}

// Anything outside the canvas is dropped, so shapes may overhang the edges. A dot already on the
// cell survives being painted over.
void Paint::setCell(int k, int cx, int cy) {
    if (cx < 0 || cy < 0 || cx >= w || cy >= h) return;
    cell_[std::size_t(cy) * w + cx] = k;
}

void Paint::px(int k, int x, int y) {
    setCell(k, col(x), row(y));
}

// Both corners are included and may come in either order: 4, 2 to 11, 13 fills 8 x 12 cells.
void Paint::rect(int k, int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) px(k, x, y);
}

void Paint::line(int k, int x0, int y0, int x1, int y1) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        px(k, x0, y0);
        if (x0 == x1 && y0 == y1) break;
        // One doubled error serves both tests, as the first changes err. From (0, 0) to (3, 1) err
        // starts at 3 - 1 = 2, and the cells are (0, 0), (1, 0), (2, 1) and (3, 1).
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Paint::ellipse(int k, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry - 1)); y <= int(std::ceil(cy + ry + 1)); ++y)
        for (int x = int(std::floor(cx - rx - 1)); x <= int(std::ceil(cx + rx + 1)); ++x) {
            // Whole coordinates are tested, so a centre of 7.5 with radius 5 gives the even width
            // 3 to 12. The tiny tolerance keeps cells that lie exactly on the rim.
            const double nx = (x - cx) / rx, ny = (y - cy) / ry;
            if (nx * nx + ny * ny <= 1.0 + 1e-9) px(k, x, y);
        }
}

void Paint::poly(int k, const std::vector<Pt>& pts) {
    if (pts.size() < 3) return;
    int minY = pts[0].y, maxY = pts[0].y;
    for (auto p : pts) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    for (int y = minY; y <= maxY; ++y) {
        std::vector<double> xs;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Pt a = pts[i], b = pts[(i + 1) % pts.size()];
            // Sampling just below the row keeps a corner from being counted twice. Level edges
            // never pass the test, which also rules out a division by zero.
            const double sy = y + 0.001;
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * double(b.x - a.x) / double(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings are filled in pairs, so self-overlapping outlines leave holes by the
        // even-odd rule.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.001)); x <= int(std::floor(xs[i + 1] + 0.001)); ++x)
                px(k, x, y);
    }
    // Tracing the edges adds what the scan misses: a square from 0 to 4 has no crossings on row 4,
    // so its bottom comes from here.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        line(k, a.x, a.y, b.x, b.y);
    }
}

void Paint::spans(int k, int y0, const std::vector<std::pair<int, int>>& rows) {
    // A pair whose first value exceeds its second leaves that row untouched but still counts as a
    // row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first <= rows[i].second) hline(k, rows[i].first, rows[i].second, y0 + int(i));
}

void Paint::erase(int x, int y) {
    const int cx = col(x), cy = row(y);
    if (cx < 0 || cy < 0 || cx >= w || cy >= h) return;
    // Both grids are cleared, otherwise a dot would remain visible over the gap.
    cell_[std::size_t(cy) * w + cx] = -1;
    dots_[std::size_t(cy) * w + cx] = 0;
}

void Paint::eraseRect(int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) erase(x, y);
}

void Paint::dot(Color colr, int x, int y) {
    const int cx = col(x), cy = row(y);
    if (cx < 0 || cy < 0 || cx >= w || cy >= h) return;
    dots_[std::size_t(cy) * w + cx] = colr;
}

void Paint::dots(Color colr, const std::vector<Pt>& pts) {
    for (auto p : pts) dot(colr, p.x, p.y);
}

bool Paint::filled(int x, int y) const {
    return inkAt(x, y) >= 0;
}

// Empty and outside cells both give -1, and dots are not considered.
int Paint::inkAt(int x, int y) const {
    const int cx = col(x), cy = row(y);
    if (cx < 0 || cy < 0 || cx >= w || cy >= h) return -1;
    return cell_[std::size_t(cy) * w + cx];
}

void Paint::field(const std::function<int(double, double)>& f) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The function receives cell centres in canvas coordinates, without the origin mapping
            // that px() applies. A negative result keeps what is already there.
            const int k = f(x + 0.5, y + 0.5);
            if (k >= 0) cell_[std::size_t(y) * w + x] = k;
        }
}

Raster Paint::render(Color outline, bool withOutline) const {
    Raster out(w, h);
    auto at = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= w || y >= h) ? -1 : cell_[std::size_t(y) * w + x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = at(x, y);
            if (k < 0) continue;
            const InkDef& d = inks_[std::size_t(k)];
            int light = 0, dark = 0;
            const int nx[4] = {0, -1, 0, 1}, ny[4] = {-1, 0, 1, 0};
            for (int i = 0; i < 4; ++i) {
                // Neighbours are visited up, left, down, right, which places the light at the top
                // left. Beyond the canvas counts as empty, so a shape cut by the border is shaded
                // as if it ended there.
                const int q = at(x + nx[i], y + ny[i]);
                if (q == k) continue;
                const bool rim = q < 0 || q < k;
                const bool under = q > k;
                if (i < 2) {
                    if (rim) ++light;
                    if (under) ++dark;
                } else if (rim) {
                    ++dark;
                }
            }
            // On a lone 3 x 3 block the top left corner scores 2 and is light, the top right 1 - 1
            // = 0 and stays base, and the bottom right -2 is shadow. A cell directly beneath a
            // higher ink scores -1, as if shaded by it.
            const int score = light - dark;
            Color seamCol = 0;
            // The first higher neighbour with a seam wins, and its colour replaces whatever the
            // shade mode picks.
            for (int i = 0; i < 4 && !seamCol; ++i) {
                const int q = at(x + nx[i], y + ny[i]);
                if (q > k && inks_[std::size_t(q)].seam) seamCol = inks_[std::size_t(q)].seam;
            }
            Color colr = d.ramp.base;
            switch (d.shade) {
            case Shade::Auto:
                colr = score > 0 ? d.ramp.light : score < 0 ? d.ramp.shadow : d.ramp.base;
                break;
            case Shade::Soft:
                colr = score > 0 ? d.ramp.light : d.ramp.base;
                break;
            case Shade::Flat:
                colr = d.ramp.base;
                break;
            case Shade::Light:
                colr = d.ramp.light;
                break;
            case Shade::Dark:
                colr = d.ramp.shadow;
                break;
            }
            out.set(x, y, seamCol ? seamCol : colr);
        }
    // Dots are stamped after shading and before the outline, so the outline pass sees them as part
    // of the picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const Color d = dots_[std::size_t(y) * w + x]; d != 0) out.set(x, y, d);
    if (withOutline) out.outline(outline);
    return out;
}

Raster row(const std::vector<Raster>& frames, int cellW, int cellH) {
    return art::strip(frames, cellW, cellH);
}

} // namespace hero
