/*
 * Keeps a level as flat row-major arrays of 8-px cells and answers collision, exit and route
 * questions over them. The level's own bits come in through mark and last until reset, as do the
 * seen cells, while object bits, exits and zone costs are wiped by clearObjects and must then be
 * added again. Both searches, path and reach, move only through enter, which applies the layer
 * rules, the wall pushes, exits and drop bands. They number their nodes with index and turn the
 * numbers back with node.
 */
#include "Terrain.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace autoplay {

namespace {

// Rounds down rather than toward zero: -3 px is cell -1, where a plain cast of the quotient would
// give cell 0.
int floorDiv8(double v) {
    return static_cast<int>(std::floor(v / 8));
}

// What stops a layer (objects stop both).
unsigned stops(int layer) {
    // Pit is among the stopping bits for both layers; nodeOf takes it out again for the place
    // where the hero already is.
    return Terrain::Solid | Terrain::Object | Terrain::Foe | Terrain::Pit |
           (layer ? Terrain::Solid3 : Terrain::Solid2);
}

} // namespace

void Terrain::reset(int cols, int rows) {
    // Negative sizes become 0, or the product below would wrap to a huge cell count.
    cols_ = std::max(cols, 0);
    rows_ = std::max(rows, 0);
    const std::size_t n = std::size_t(cols_) * std::size_t(rows_);
    grid_.assign(n, 0);
    object_.assign(n, 0);
    exitCell_.assign(n, -1);
    cost_.assign(n, 0);
    seen_.assign(n, 0);
}

void Terrain::mark(int cx, int cy, Bit bit) {
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return;
    grid_[std::size_t(cy * cols_ + cx)] |= bit;
}

bool Terrain::has(int cx, int cy, unsigned bits) const {
    // Outside the level no bit is set, so a caller that wants the edge to act as a wall must test
    // the bounds itself, as pushAt does.
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return false;
    const std::size_t i = std::size_t(cy * cols_ + cx);
    return ((grid_[i] | object_[i]) & bits) != 0;
}

// grid_ and seen_ stay as they are, so the level's walls and what has been explored last from
// frame to frame.
void Terrain::clearObjects() {
    std::fill(object_.begin(), object_.end(), 0);
    std::fill(exitCell_.begin(), exitCell_.end(), -1);
    std::fill(cost_.begin(), cost_.end(), 0);
}

namespace {
// The cells a box touches (half-open: a box ending on a cell edge does not touch the next cell).
template <typename F> void cellsTouched(const Box& b, int cols, int rows, F&& f) {
    const int x0 = std::max(0, floorDiv8(b.x0)), y0 = std::max(0, floorDiv8(b.y0));
    // The last cell is the rounded-up edge less one: a box from 8 to 24 touches cells 1 and 2, not
    // 3. Clamping cuts off what lies outside the level, so for a box wholly outside f is not
    // called at all.
    const int x1 = std::min(cols - 1, static_cast<int>(std::ceil(b.x1 / 8)) - 1);
    const int y1 = std::min(rows - 1, static_cast<int>(std::ceil(b.y1 / 8)) - 1);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) f(std::size_t(cy * cols + cx));
}
} // namespace

void Terrain::addSolid(const Box& b, Bit bit) {
    cellsTouched(b, cols_, rows_, [&](std::size_t i) { object_[i] |= bit; });
}

void Terrain::addExit(const Box& b, int index) {
    cellsTouched(b, cols_, rows_, [&](std::size_t i) {
        object_[i] |= ExitCell;
        // Where two exits overlap, the one added first keeps the cell.
        if (exitCell_[i] < 0) exitCell_[i] = index;
    });
}

void Terrain::addCost(const Box& b, int cost) {
    // Overlapping zones add up, and costAt sums a node's four cells: a zone of cost 5 that covers
    // them all makes the node 20 dearer.
    cellsTouched(b, cols_, rows_, [&](std::size_t i) { cost_[i] += cost; });
}

bool Terrain::boxFree(const Box& b, int layer) const {
    bool free = true;
    const unsigned stop = stops(layer);
    // cellsTouched skips what lies outside, so without this test a box beyond the edge would pass
    // as free.
    if (b.x0 < 0 || b.y0 < 0 || b.x1 > cols_ * 8 || b.y1 > rows_ * 8) return false;
    cellsTouched(b, cols_, rows_, [&](std::size_t i) {
        if ((grid_[i] | object_[i]) & stop) free = false;
    });
    return free;
}

bool Terrain::clearOf(const Box& b, unsigned bits) const {
    if (b.x0 < 0 || b.y0 < 0 || b.x1 > cols_ * 8 || b.y1 > rows_ * 8) return false;
    bool clear = true;
    cellsTouched(b, cols_, rows_, [&](std::size_t i) {
        if ((grid_[i] | object_[i]) & bits) clear = false;
    });
    return clear;
}

int Terrain::exitAt(const Box& b) const {
    int found = -1;
    cellsTouched(b, cols_, rows_, [&](std::size_t i) {
        // Cells come row by row, so a box on two exits gets the one in its topmost, then leftmost,
        // cell.
        if (found < 0 && exitCell_[i] >= 0) found = exitCell_[i];
    });
    return found;
}

// Does no bounds check: cx may be at most cols_ - 2 and cy at most rows_ - 2.
unsigned Terrain::cellsOf(int cx, int cy) const {
    unsigned b = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const std::size_t i = std::size_t((cy + dy) * cols_ + cx + dx);
            b |= grid_[i] | object_[i];
        }
    return b;
}

Terrain::Push Terrain::pushAt(int cx, int cy) const {
    // Only "solid" pushes: the level's walls and the solid objects.
    auto wall = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (x < 0 || y < 0 || x >= cols_ || y >= rows_ || has(x, y, Solid | Object)) return true;
        return false;
    };
    const bool up = wall(cx, cy - 1, cx + 1, cy - 1), down = wall(cx, cy + 2, cx + 1, cy + 2);
    const bool left = wall(cx - 1, cy, cx - 1, cy + 1), right = wall(cx + 2, cy, cx + 2, cy + 1);
    Push p;
    // A wall on one side pushes to the other, and walls on both sides cancel out. The level's edge
    // counts as a wall, so a node at cx 0 with nothing on its right gets x = 1.
    p.x = right && !left ? -1 : left && !right ? 1 : 0;
    p.y = up && !down ? 1 : down && !up ? -1 : 0;
    return p;
}

unsigned Terrain::cellsOf(int cx, int cy, const Push& p) const {
    unsigned b = cellsOf(cx, cy);
    auto add = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < cols_ && y < rows_) {
            const std::size_t i = std::size_t(y * cols_ + x);
            b |= grid_[i] | object_[i];
        }
    };
    // -100 marks an axis without a push. With p.x = 1 at cx 5 the box covers columns 5 and 6 and
    // the push adds column 7.
    const int ex = p.x < 0 ? cx - 1 : p.x > 0 ? cx + 2 : -100;
    const int ey = p.y < 0 ? cy - 1 : p.y > 0 ? cy + 2 : -100;
    for (int d = 0; d < 2; ++d) {
        if (ex != -100) add(ex, cy + d);
        if (ey != -100) add(cx + d, ey);
    }
    // Pushed along both axes, the box also overlaps the cell at the corner.
    if (ex != -100 && ey != -100) add(ex, ey);
    return b;
}

// A refused step returns with ok false. Otherwise `to` is where the hero ends up, which after a
// drop is not the cell asked for.
Terrain::Step Terrain::enter(int cx, int cy, int layer, int allowedExit, Push from) const {
    Step s;
    if (cx < 0 || cy < 0 || cx > cols_ - 2 || cy > rows_ - 2) return s;
    unsigned b = cellsOf(cx, cy);
    if (b & stops(layer)) return s;
    // Pushed off the walls here, and as the hero arrives with the push of where it stood.
    if ((cellsOf(cx, cy, pushAt(cx, cy)) | cellsOf(cx, cy, from)) & stops(layer)) return s;
    auto exitOf = [&](int x, int y) {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const int e = exitCell_[std::size_t((y + dy) * cols_ + x + dx)];
                if (e >= 0) return e;
            }
        return -1;
    };
    if (b & ExitCell) {
        const int e = exitOf(cx, cy);
        // With allowedExit -1 every exit added by addExit is refused here.
        if (e != allowedExit) return s;
        s.exit = e;
    }
    if (b & Jump) {
        // Carried down through everything until the box is off the band.
        int y = cy;
        while (y <= rows_ - 2 && (cellsOf(cx, y) & Jump)) ++y;
        // The band runs to the bottom of the level and leaves no room to land.
        if (y > rows_ - 2) return s;
        cy = y;
        b = cellsOf(cx, cy);
        if (b & (Pit | Solid)) return s;
        if (b & ExitCell) {
            const int e = exitOf(cx, cy);
            if (e != allowedExit) return s;
            s.exit = e;
        }
    }
    // The step itself was judged by the old layer; the new one holds from the next step on. Where
    // both bits are present, Solid5 wins.
    if (b & Solid5)
        layer = 1;
    else if (b & Solid4)
        layer = 0;
    s.ok = true;
    s.to = {cx, cy, layer};
    return s;
}

// Feet at (103, 103) put the box's corner at (95, 87); node (12, 11) has its corner at (96, 88),
// about 1.4 px off, and wins if open. On a tie the first one tried stays. With nothing open near,
// the node returned is invalid, and path and reach then find nothing.
Terrain::Node Terrain::nodeOf(double feetX, double feetY, int layer) const {
    if (!usable()) return {};
    const double left = feetX - 8, top = feetY - 16;
    const int x0 = floorDiv8(left), y0 = floorDiv8(top);
    Node best;
    double bestD = 1e9;
    for (int dy = -1; dy <= 2; ++dy)
        for (int dx = -1; dx <= 2; ++dx) {
            const int cx = x0 + dx, cy = y0 + dy;
            if (cx < 0 || cy < 0 || cx > cols_ - 2 || cy > rows_ - 2) continue;
            if (cellsOf(cx, cy) & (stops(layer) & ~Pit)) continue;
            const double d = std::hypot(cx * 8 - left, cy * 8 - top);
            if (d < bestD) bestD = d, best = {cx, cy, layer};
        }
    return best;
}

// The inverse of index, so the two must change together. A row holds cols_ - 1 nodes, as a box
// needs two columns: with 41 columns node (5, 3) on layer 1 is (3 * 40 + 5) * 2 + 1 = 251, and 251
// gives back layer 1, cell 125, column 5, row 3.
Terrain::Node Terrain::node(int index) const {
    const int layer = index % 2, cell = index / 2;
    return {cell % (cols_ - 1), cell / (cols_ - 1), layer};
}

int Terrain::costAt(const Node& n) const {
    int c = 0;
    // Walls near the box: keep to the middle of the way.
    for (int dy = -1; dy <= 2; ++dy)
        for (int dx = -1; dx <= 2; ++dx) {
            const int x = n.cx + dx, y = n.cy + dy;
            if (x < 0 || y < 0 || x >= cols_ || y >= rows_) continue;
            const std::size_t i = std::size_t(y * cols_ + x);
            // A node flush against a straight wall has four such cells beside it and costs 8 more,
            // nearly another step; one cell further off it costs nothing.
            if ((grid_[i] | object_[i]) & stops(n.layer)) c += 2;
        }
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) c += cost_[std::size_t((n.cy + dy) * cols_ + n.cx + dx)];
    return c;
}

std::vector<Terrain::Node> Terrain::path(const Query& q) const {
    std::vector<Node> out;
    if (!usable() || !q.from.valid()) return out;
    const int count = nodeCount();
    std::vector<int> g(std::size_t(count), -1), came(std::size_t(count), -1);
    const double tx = q.target.cx(), ty = q.target.cy();
    auto isGoal = [&](const Node& n) {
        Box b = n.box();
        // Comes first, so a box that meets `clear` is no goal even if `accept` would take it.
        if (q.clear && b.meets(*q.clear)) return false;
        if (q.accept && q.accept(b)) return true;
        if (q.exact) return false;
        // meets is strict: a box ending at x 16 does not meet one starting there until it is grown
        // by a pixel.
        if (q.touch) b = b.grown(1);
        return b.meets(q.target);
    };
    auto h = [&](const Node& n) {
        const double dx = std::abs(n.feetX() - tx) / 8, dy = std::abs(n.feetY() - 8 - ty) / 8;
        // 10 per cell plus 4 for each diagonal, the same scale as the step costs: 5 across and 2
        // down give 58, two diagonals (28) and three straight steps (30).
        return static_cast<int>(10 * std::max(dx, dy) + 4 * std::min(dx, dy));
    };
    using Item = std::pair<int, int>; // f, index
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    const int start = index(q.from);
    g[std::size_t(start)] = 0;
    open.push({h(q.from), start});
    int goal = -1, expanded = 0;
    static constexpr int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!open.empty() && expanded < q.maxExpand) {
        const auto [f, i] = open.top();
        open.pop();
        const Node n = node(i);
        // The queue cannot lower an entry, so a better way pushes a second one. If a node was
        // queued at cost 40 and later reached at 34, the old entry gives 40 > 34 and is dropped
        // without counting toward maxExpand.
        if (f - h(n) > g[std::size_t(i)]) continue; // a stale entry
        ++expanded;
        if (isGoal(n)) {
            goal = i;
            break;
        }
        const Push at = pushAt(n.cx, n.cy);
        for (int k = 0; k < 8; ++k) {
            // The push across the step is carried into it: a box a pixel into a wall's row cannot slide
            // along under that wall (along the step it only stops a pixel short).
            const Push push{dy[k] != 0 ? at.x : 0, dx[k] != 0 ? at.y : 0};
            const Step s = enter(n.cx + dx[k], n.cy + dy[k], n.layer, q.exit, push);
            if (!s.ok) continue;
            if (s.exit >= 0 && q.stairs && dx[k] != 0) continue;
            if (k >= 4) {
                // A diagonal sweeps both sides.
                const Step a = enter(n.cx + dx[k], n.cy, n.layer, q.exit, push);
                const Step b = enter(n.cx, n.cy + dy[k], n.layer, q.exit, push);
                // Both sides must also keep the layer, so a diagonal cannot cut past a cell that
                // would have moved the hero onto or off the bridge.
                if (!a.ok || !b.ok || a.to.layer != n.layer || b.to.layer != n.layer) continue;
            }
            const int j = index(s.to);
            // 14 stands for 10 times the root of 2. A drop costs one step however far it carries.
            int cost = g[std::size_t(i)] + (k >= 4 ? 14 : 10) + costAt(s.to);
            if (q.costSeen && !seen(s.to.cx, s.to.cy)) cost += 6;
            if (g[std::size_t(j)] >= 0 && g[std::size_t(j)] <= cost) continue;
            g[std::size_t(j)] = cost;
            came[std::size_t(j)] = i;
            // A step onto the exit sought ends the way there.
            if (s.exit >= 0) {
                // Taken without asking isGoal. The break leaves only the neighbour loop; emptying
                // the queue ends the search.
                goal = j;
                open = {};
                break;
            }
            open.push({cost + h(s.to), j});
        }
    }
    if (goal < 0) return out;
    // The start keeps -1 in `came`, since no way back to it costs less than its 0, and that ends
    // the walk.
    for (int i = goal; i >= 0; i = came[std::size_t(i)]) out.push_back(node(i));
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<int> Terrain::reach(const Node& from, int exit) const {
    // An unusable level gives an empty vector, an invalid start a full one of -1.
    std::vector<int> dist(std::size_t(nodeCount()), -1);
    if (!usable() || !from.valid()) return dist;
    std::queue<int> q;
    dist[std::size_t(index(from))] = 0;
    q.push(index(from));
    static constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!q.empty()) {
        const int i = q.front();
        q.pop();
        const Node n = node(i);
        const Push at = pushAt(n.cx, n.cy);
        for (int k = 0; k < 4; ++k) {
            const Push push{dy[k] != 0 ? at.x : 0, dx[k] != 0 ? at.y : 0};
            const Step s = enter(n.cx + dx[k], n.cy + dy[k], n.layer, exit, push);
            // Steps onto an exit are dropped whichever exit is allowed, so the flood does not pass
            // over one.
            if (!s.ok || s.exit >= 0) continue;
            const int j = index(s.to);
            if (dist[std::size_t(j)] >= 0) continue;
            dist[std::size_t(j)] = dist[std::size_t(i)] + 1;
            q.push(j);
        }
    }
    return dist;
}

void Terrain::see(const Box& view) {
    // A cell only partly in view counts as seen.
    cellsTouched(view, cols_, rows_, [&](std::size_t i) { seen_[i] = 1; });
}

bool Terrain::seen(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return false;
    return seen_[std::size_t(cy * cols_ + cx)] != 0;
}

} // namespace autoplay
