/*
 * Turns a level document into a grid of cell flags and floods it with the hero's 2x2-cell box to
 * find what can be reached. The constructor lays the document's grids, fixed objects, shut doors
 * and exits onto cells. `seeds` turns a pixel box into start nodes, and `enter` alone decides how
 * one step ends. `extend` feeds seeds and then neighbours through `enter`, gathering the results
 * in a `Reach`. Doors are not baked into the flags: a `DoorPolicy` passed to each walk opens them,
 * so one terrain serves many walks.
 */
#include "Walk.h"

#include <algorithm>
#include <deque>

namespace levelcheck {

Terrain::Terrain(const Document& doc) : doc_(&doc) {
    // Size stays 0x0 here, so `usable()` is false and both `seeds` and `extend` return before
    // touching the empty cell arrays.
    if (!doc.sizeUsable) return;
    cols_ = doc.cols;
    rows_ = doc.rows;
    // Ruling of the team: a pit level that is no level makes the pits walls.
    pitsAreWalls_ = !isLevelName(doc.pitLevel());
    const std::size_t n = std::size_t(cols_) * std::size_t(rows_);
    bits_.assign(n, 0);
    // -1 marks a cell without a door, since 0 is a valid index.
    doorCell_.assign(n, -1);
    exitCell_.assign(n, -1);
    // Indexed by grid number, so the order must follow the document's grid numbering.
    static constexpr unsigned gridBit[GridCount] = {kSolid,  kPit,    kSolid2, kSolid3,
                                                    kSolid4, kSolid5, kUnder,  kJump};
    for (int cy = 0; cy < rows_; ++cy)
        for (int cx = 0; cx < cols_; ++cx) {
            unsigned b = 0;
            for (int g = 0; g < GridCount; ++g)
                if (doc.cell(g, cx, cy)) b |= gridBit[g];
            bits_[std::size_t(cy * cols_ + cx)] = b;
        }
    auto mark = [&](const Rect& r, auto&& fn) {
        const CellSpan s = cellsOf(r, cols_, rows_);
        for (int cy = s.cy0; cy < s.cy1; ++cy)
            for (int cx = s.cx0; cx < s.cx1; ++cx) fn(std::size_t(cy * cols_ + cx));
    };
    for (const SolidBox& sb : solidObjects(doc)) {
        // Doors get their own map below, because a cell flagged kFixed could not be opened by a
        // policy.
        if (sb.pushable || sb.afterClosure || sb.element->name == "door") continue;
        mark(sb.rect, [&](std::size_t i) { bits_[i] |= kFixed; });
    }
    for (const auto& e : doc.elements) {
        if (e.name == "door") {
            const DoorKind k = doorKind(e);
            const auto r = doorBox(e);
            // Doors that block nothing get no index, so an index counts shut doors and not door
            // elements.
            if (!doorShut(k) || !r) continue;
            const int id = int(doors_.size());
            // Keeps a pointer into the document's elements: the document must outlive the terrain
            // and its element list must not change.
            doors_.push_back({&e, k, *r, cellsOf(*r, cols_, rows_)});
            mark(*r, [&](std::size_t i) {
                if (doorCell_[i] < 0) doorCell_[i] = id;
            });
        } else if (isExit(e.name)) {
            const int id = int(exits_.size());
            exits_.push_back(&e);
            mark(exitBox(e), [&](std::size_t i) {
                if (exitCell_[i] < 0) exitCell_[i] = id;
            });
        }
    }
}

DoorPolicy Terrain::policy(bool gates, bool keyDoors, bool hidden) const {
    // Starts all shut; kinds not named below stay shut whatever the flags.
    DoorPolicy p(doors_.size(), 0);
    for (std::size_t i = 0; i < doors_.size(); ++i) {
        const DoorKind k = doors_[i].kind;
        if (k == DoorKind::NoEnemy || k == DoorKind::Trigger)
            p[i] = gates;
        else if (k == DoorKind::Key || k == DoorKind::Boss)
            p[i] = keyDoors;
        else if (k == DoorKind::Secret)
            p[i] = hidden;
    }
    return p;
}

void Terrain::block(const Rect& px) {
    const CellSpan s = cellsOf(px, cols_, rows_);
    for (int cy = s.cy0; cy < s.cy1; ++cy)
        for (int cx = s.cx0; cx < s.cx1; ++cx) bits_[std::size_t(cy * cols_ + cx)] |= kFixed;
}

// Outside the level the answer is false, even for kSolid.
bool Terrain::cellHas(int cx, int cy, unsigned bits) const {
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return false;
    return (bits_[std::size_t(cy * cols_ + cx)] & bits) != 0;
}

// Does no bounds check: callers keep cx within 0..cols-2 and cy within 0..rows-2.
unsigned Terrain::overlap(int cx, int cy) const {
    unsigned b = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) b |= bits_[std::size_t((cy + dy) * cols_ + cx + dx)];
    return b;
}

// Gives the first shut door in row order; a second one under the same box shows up only once the
// first is open. `open` needs one flag per entry of `doors()`.
int Terrain::doorIn(int cx, int cy, const DoorPolicy& open) const {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int d = doorCell_[std::size_t((cy + dy) * cols_ + cx + dx)];
            if (d >= 0 && !open[std::size_t(d)]) return d;
        }
    return -1;
}

int Terrain::exitIn(int cx, int cy) const {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int e = exitCell_[std::size_t((cy + dy) * cols_ + cx + dx)];
            if (e >= 0) return e;
        }
    return -1;
}

std::vector<int> Terrain::seeds(const Rect& hero) const {
    std::vector<int> out;
    if (!usable()) return out;
    // An x0 of 12 gives columns 1 and 2; an aligned 16 gives 2 twice, which the search below
    // drops.
    const int xs[2] = {floorDiv8(hero.x0), floorDiv8(hero.x0 + 7)};
    const int ys[2] = {floorDiv8(hero.y0), floorDiv8(hero.y0 + 7)};
    for (int y : ys)
        for (int x : xs) {
            if (x < 0 || y < 0 || x > cols_ - 2 || y > rows_ - 2) continue;
            const int n = node(x, y, 0);
            if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
        }
    return out;
}

// The order of tests matters: a wall hides a door, so `door` is set only where opening it would
// help, and a shut door hides an exit or pit behind it.
Terrain::Step Terrain::enter(int cx, int cy, int layer, const DoorPolicy& open) const {
    Step s;
    if (cx < 0 || cy < 0 || cx > cols_ - 2 || cy > rows_ - 2) return s;
    unsigned b = overlap(cx, cy);
    const unsigned stop = kSolid | kFixed | (layer ? kSolid3 : kSolid2) | (pitsAreWalls_ ? kPit : 0u);
    if (b & stop) return s;
    if (const int d = doorIn(cx, cy, open); d >= 0) {
        s.door = d;
        return s;
    }
    if (const int e = exitIn(cx, cy); e >= 0) {
        s.kind = StepKind::Exit;
        s.exit = e;
        return s;
    }
    if (b & kPit) {
        s.kind = StepKind::Fall;
        return s;
    }
    if (b & kJump) {
        // Carried down through everything until the box is off the band.
        int y = cy;
        while (y <= rows_ - 2 && (overlap(cx, y) & kJump)) ++y;
        if (y > rows_ - 2) {
            s.kind = StepKind::OffLevel;
            return s;
        }
        cy = y;
        // The landing box has other cells, so exit, pit and layer are judged afresh there.
        b = overlap(cx, cy);
        s.pushed = true;
        if (const int e = exitIn(cx, cy); e >= 0) {
            s.kind = StepKind::Exit;
            s.exit = e;
            return s;
        }
        // The stop list was applied only to the box stepped into, so pits that count as walls must
        // be excluded again here.
        if (b & kPit && !pitsAreWalls_) {
            s.kind = StepKind::Fall;
            return s;
        }
    }
    // Without either flag the layer is kept; with both, kSolid5 wins.
    if (b & kSolid5)
        layer = 1;
    else if (b & kSolid4)
        layer = 0;
    s.kind = StepKind::Walk;
    s.node = node(cx, cy, layer);
    return s;
}

// Nodes already in `r.seen` are not expanded again, so a newly opened door beside them would go
// unnoticed; a changed policy needs a fresh `flood`.
void extend(const Terrain& t, Reach& r, const std::vector<int>& seeds, const DoorPolicy& open, bool noJump) {
    if (!t.usable()) return;
    if (r.seen.empty()) r.seen.assign(std::size_t(t.nodeCount()), 0);
    std::deque<int> queue;
    auto take = [&](const Terrain::Step& s) {
        switch (s.kind) {
        case Terrain::StepKind::Blocked:
            if (s.door >= 0) r.doors.insert(s.door);
            break;
        case Terrain::StepKind::Exit:
            r.exits.insert(s.exit);
            break;
        case Terrain::StepKind::Fall:
            r.falls = true;
            break;
        case Terrain::StepKind::OffLevel:
            r.offLevel = true;
            break;
        case Terrain::StepKind::Walk:
            if (noJump && s.pushed) break;
            if (!r.seen[std::size_t(s.node)]) {
                // Marked when queued, not when taken out, so a node reached from several sides is
                // queued once.
                r.seen[std::size_t(s.node)] = 1;
                r.nodes.push_back(s.node);
                queue.push_back(s.node);
            }
            break;
        }
    };
    // Seeds pass through `enter` too: one on a wall adds nothing, and one on a band starts where
    // it lands.
    for (int n : seeds) take(t.enter(t.nodeX(n), t.nodeY(n), t.nodeLayer(n), open));
    static constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        const int x = t.nodeX(n), y = t.nodeY(n), layer = t.nodeLayer(n);
        // Neighbours past the edge need no check here, as `enter` returns Blocked for them.
        for (int k = 0; k < 4; ++k) take(t.enter(x + dx[k], y + dy[k], layer, open));
    }
}

Reach flood(const Terrain& t, const std::vector<int>& seeds, const DoorPolicy& open, bool noJump) {
    Reach r;
    extend(t, r, seeds, open, noJump);
    return r;
}

} // namespace levelcheck
