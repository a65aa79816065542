#pragma once
// Half-open pixel boxes, as the collision of the game has them: touching edges do not overlap.
#include <algorithm>
#include <string>

namespace levelcheck {

struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool contains(const Rect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    Rect moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    std::string str() const {
        return "[" + std::to_string(x0) + "," + std::to_string(x1) + ")x[" + std::to_string(y0) + "," +
               std::to_string(y1) + ")";
    }
};

inline Rect box(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

// Cells (8 px) a box touches, clipped to cols x rows; empty when it lies outside.
struct CellSpan {
    int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0; // half-open
    bool empty() const { return cx1 <= cx0 || cy1 <= cy0; }
};

inline int floorDiv8(int v) {
    return v >= 0 ? v / 8 : -((-v + 7) / 8);
}

inline CellSpan cellsOf(const Rect& r, int cols, int rows) {
    if (r.empty()) return {};
    CellSpan s{floorDiv8(r.x0), floorDiv8(r.y0), floorDiv8(r.x1 - 1) + 1, floorDiv8(r.y1 - 1) + 1};
    s.cx0 = std::max(s.cx0, 0);
    s.cy0 = std::max(s.cy0, 0);
    s.cx1 = std::min(s.cx1, cols);
    s.cy1 = std::min(s.cy1, rows);
    return s;
}

} // namespace levelcheck
