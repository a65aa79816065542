/*
 * Tests collision shapes against boxes, points and each other, with the owner's position passed
 * into each call rather than stored. A Grid turns the area asked about into a range of cells and
 * looks for a solid one; a MaskList asks its parts in turn and stops at the first hit. For two
 * masks, Grid picks the test from the other mask's type, while the fallback in Mask uses the
 * other's bounds.
 */
#include "engine/Mask.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Mask::overlapsMask(double px, double py, const Mask& other, double ox, double oy) const {
    // Generic fallback: treat the other mask as its bounds.
    return overlapsBox(px, py, other.bounds(ox, oy));
}

// --- Grid ------------------------------------------------------------------------------------------------

Grid::Grid(int width, int height, int cellWidth, int cellHeight, int x, int y)
    : x(x), y(y), cellW_(std::max(1, cellWidth)), cellH_(std::max(1, cellHeight)) {
    // Integer division drops a partial cell: width 100 with cells of 16 gives 6 columns, so the
    // grid ends at 96.
    columns_ = std::max(0, width) / cellW_;
    rows_ = std::max(0, height) / cellH_;
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

bool Grid::cell(int column, int row) const {
    // Outside counts as empty, which containsPoint() relies on for points off the grid.
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return false;
    return cells_[static_cast<std::size_t>(row) * columns_ + column] != 0;
}

void Grid::setCell(int column, int row, bool solid) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    cells_[static_cast<std::size_t>(row) * columns_ + column] = solid ? 1 : 0;
}

void Grid::clear() {
    std::fill(cells_.begin(), cells_.end(), 0);
}

int Grid::solidCount() const {
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), 1));
}

void Grid::loadFromString(std::string_view text) {
    clear();
    int row = 0, column = 0;
    for (char c : text) {
        if (c == '\n') {
            ++row;
            column = 0;
            if (row >= rows_) break;
            continue;
        }
        if (c == '\r') continue;
        if (c == '1') setCell(column, row, true);
        ++column;
    }
}

std::string Grid::saveToString() const {
    std::string out;
    out.reserve(static_cast<std::size_t>(rows_) * (columns_ + 1));
    for (int r = 0; r < rows_; ++r) {
        if (r) out += '\n';
        for (int c = 0; c < columns_; ++c) out += cell(c, r) ? '1' : '0';
    }
    return out;
}

Box Grid::bounds(double px, double py) const {
    const double l = px + x, t = py + y;
    return {l, t, l + static_cast<double>(columns_) * cellW_, t + static_cast<double>(rows_) * cellH_};
}

bool Grid::overlapsBox(double px, double py, const Box& box) const {
    const double gx = px + x, gy = py + y;
    // Cells [c0, c1] x [r0, r1] are those the half-open box meets.
    int c0 = static_cast<int>(std::floor((box.left - gx) / cellW_));
    // Taking 1 from the ceiling leaves out a cell the box only touches: with cells of 16, a box
    // from 16 to 32 gives c0 = 1 and c1 = 2 - 1 = 1.
    int c1 = static_cast<int>(std::ceil((box.right - gx) / cellW_)) - 1;
    int r0 = static_cast<int>(std::floor((box.top - gy) / cellH_));
    int r1 = static_cast<int>(std::ceil((box.bottom - gy) / cellH_)) - 1;
    // The clamp allows the direct reads below without the checks of cell(); for a box wholly off
    // the grid it leaves an empty range.
    c0 = std::max(c0, 0);
    r0 = std::max(r0, 0);
    c1 = std::min(c1, columns_ - 1);
    r1 = std::min(r1, rows_ - 1);
    for (int r = r0; r <= r1; ++r) {
        const std::uint8_t* rowCells = cells_.data() + static_cast<std::size_t>(r) * columns_;
        for (int c = c0; c <= c1; ++c)
            if (rowCells[c]) return true;
    }
    return false;
}

bool Grid::containsPoint(double px, double py, double qx, double qy) const {
    const double gx = px + x, gy = py + y;
    // Rounded down, not just cast: a point 4 units left of the grid with cells of 16 gives -0.25,
    // which must become column -1 and not column 0.
    return cell(static_cast<int>(std::floor((qx - gx) / cellW_)),
                static_cast<int>(std::floor((qy - gy) / cellH_)));
}

bool Grid::overlapsMask(double px, double py, const Mask& other, double ox, double oy) const {
    if (dynamic_cast<const Hitbox*>(&other)) return overlapsBox(px, py, other.bounds(ox, oy));
    // The roles swap here, so the list hands this grid to each part and the part's own type
    // decides the test.
    if (auto* list = dynamic_cast<const MaskList*>(&other)) return list->overlapsMask(ox, oy, *this, px, py);
    // Grid against grid (or any other shape): test our solid cells that meet the other's bounds.
    const Box ob = other.bounds(ox, oy);
    const double gx = px + x, gy = py + y;
    int c0 = std::max(0, static_cast<int>(std::floor((ob.left - gx) / cellW_)));
    int c1 = std::min(columns_ - 1, static_cast<int>(std::ceil((ob.right - gx) / cellW_)) - 1);
    int r0 = std::max(0, static_cast<int>(std::floor((ob.top - gy) / cellH_)));
    int r1 = std::min(rows_ - 1, static_cast<int>(std::ceil((ob.bottom - gy) / cellH_)) - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (cell(c, r)) {
                // Our cell as a box in the same coordinates as the other mask, so two grids need
                // not share a cell size or alignment. The other's bounds only narrow the range;
                // its overlapsBox() decides.
                Box cellBox{gx + c * cellW_, gy + r * cellH_, gx + (c + 1) * cellW_, gy + (r + 1) * cellH_};
                if (other.overlapsBox(ox, oy, cellBox)) return true;
            }
    return false;
}

// --- MaskList ---------------------------------------------------------------------------------------------

Box MaskList::bounds(double px, double py) const {
    Box b{};
    bool first = true;
    for (const auto& m : masks) {
        if (!m) continue;
        Box mb = m->bounds(px, py);
        // The first part replaces the zero box instead of merging with it: parts from 10 to 20 and
        // 30 to 40 give 10 to 40, not 0 to 40. Without parts the zero box is returned, whatever px
        // and py are.
        if (first) {
            b = mb;
            first = false;
        } else {
            b.left = std::min(b.left, mb.left);
            b.top = std::min(b.top, mb.top);
            b.right = std::max(b.right, mb.right);
            b.bottom = std::max(b.bottom, mb.bottom);
        }
    }
    return b;
}

bool MaskList::overlapsBox(double px, double py, const Box& box) const {
    // Parts share the list's position, null entries are skipped, and an empty list overlaps
    // nothing.
    return std::any_of(masks.begin(), masks.end(),
                       [&](const auto& m) { return m && m->overlapsBox(px, py, box); });
}

bool MaskList::containsPoint(double px, double py, double qx, double qy) const {
    return std::any_of(masks.begin(), masks.end(),
                       [&](const auto& m) { return m && m->containsPoint(px, py, qx, qy); });
}

bool MaskList::overlapsMask(double px, double py, const Mask& other, double ox, double oy) const {
    return std::any_of(masks.begin(), masks.end(),
                       [&](const auto& m) { return m && m->overlapsMask(px, py, other, ox, oy); });
}

} // namespace engine
