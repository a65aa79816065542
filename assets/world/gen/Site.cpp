/*
 * Lays out one level by writing terrain and elements straight into the Level while keeping pixel
 * boxes for what has been placed. Placement methods append to solids, exitBoxes, entries and
 * objects, and the tests read those lists back, so an answer covers only what was recorded before
 * the call. Terrain is held in cells and boxes in half-open pixel rectangles, with cellsOf
 * bridging the two. The hero flood fill runs on the same terrain and solids, and openFloor derives
 * a similar mask from a Level alone.
 */
#include "Site.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "world/Footprints.h"

namespace world {

// Holds the level by reference, so the level must outlive the site; both masks take their size
// from it here.
Site::Site(Level& level, std::uint64_t seed)
    : L(level), rng(seed), keep(level.cw, level.ch), used(level.cw, level.ch) {}

void Site::carve(const Rect& cells, T t, bool keepIt) {
    fill(cells, t);
    if (keepIt) keep.fill(cells, 1);
}

bool Site::walkablePx(const Rect& px) const {
    // The far edges are exclusive, so a box ending exactly at pw() or ph() is still inside.
    if (px.x0 < 0 || px.y0 < 0 || px.x1 > pw() || px.y1 > ph()) return false;
    const Rect c = px.cellsOf();
    return L.t.all(c, [](T t) { return walkable(t); });
}

bool Site::noWallPx(const Rect& px) const {
    if (px.x0 < 0 || px.y0 < 0 || px.x1 > pw() || px.y1 > ph()) return false;
    const Rect c = px.cellsOf();
    return L.t.all(c, [](T t) { return !solidCell(t); });
}

bool Site::hitsObject(const Rect& px, const std::vector<Rect>& boxes) const {
    for (const auto& b : boxes)
        if (b.intersects(px)) return true;
    return false;
}

bool Site::freeFloor(const Rect& px) const {
    // Entrances and non-solid objects do not count here; clearPx adds them.
    return walkablePx(px) && !hitsObject(px, solids) && !hitsObject(px, exitBoxes);
}

bool Site::clearPx(const Rect& px) const {
    return freeFloor(px) && !hitsObject(px, objects) && !hitsObject(px, entries);
}

// Port.out needs at least n names, while Port.in may be shorter: the exits beyond it get no
// entrance. On the lower side the exit's top is at ph() - 16 and its entrance's at ph() - 32, so
// the two boxes touch without overlapping.
void Site::edgeExits(const Port& p, int o, int n) {
    for (int k = 0; k < n; ++k) {
        const int a = (o + 2 * k) * CELL;
        int ex = 0, ey = 0, nx = 0, ny = 0;
        switch (p.side) {
        case Side::Up:
            ex = a, ey = 0, nx = a, ny = 16;
            break;
        case Side::Down:
            ex = a, ey = ph() - 16, nx = a, ny = ph() - 32;
            break;
        case Side::Left:
            ex = 0, ey = a, nx = 16, ny = a;
            break;
        case Side::Right:
            ex = pw() - 16, ey = a, nx = pw() - 32, ny = a;
            break;
        }
        exit(p, k, ex, ey);
        if (k < int(p.in.size())) entrance(p.in[std::size_t(k)], nx, ny);
    }
}

Element& Site::exit(const Port& port, int k, int x, int y) {
    Element& e = L.exit(port.tag, x, y);
    // A random exit carries no fixed destination level.
    if (port.tag != "exit_random") e.set("levelName", port.levelName);
    e.set("toEntrance", port.out[std::size_t(k)]);
    e.set("stairs", port.kind == Port::Stairs ? "stairs" : "");
    for (const auto& [a, v] : port.attrs) e.set(a, v);
    exitBoxes.push_back({x, y, x + 16, y + 16});
    return e;
}

void Site::entrance(const std::string& fromExit, int x, int y) {
    // Entrances share the level's exit list and differ only by tag, which is why openFloor checks
    // the tag before clearing a box.
    L.exit("entrance", x, y).set("fromExit", fromExit);
    entries.push_back({x, y, x + 16, y + 16});
}

Element& Site::object(const std::string& tag, int x, int y, const Rect& box, bool solid) {
    Element& e = L.entity(tag, x, y);
    objects.push_back(box);
    // Only a solid box stops the hero in reach; the others merely keep later objects away.
    if (solid) solids.push_back(box);
    return e;
}

Element& Site::enemy(const std::string& tag, int x, int y) {
    Element& e = L.entity(tag, x, y);
    // the room it needs: nothing solid may be put there later
    objects.push_back(enemyBox(tag, x, y));
    return e;
}

Rect Site::enemyBox(const std::string& tag, int x, int y) {
    const footprints::Box f = footprints::stands(tag);
    // The union of both areas. For a point at (100, 100) the entry room is 76..124 by 60..100; a
    // footprint reaching 8 below the point moves the bottom to 108.
    return {std::min(x - 24, x + f.x0), std::min(y - 40, y + f.y0), std::max(x + 24, x + f.x1),
            std::max(y, y + f.y1)};
}

Rect Site::npcBox(const std::string& kind, int x, int y) {
    // Most kinds are measured from this shifted point: a deer at (100, 100) gives (110, 112) and
    // covers 87..133 by 60..112. The wife's box uses the raw point.
    const int px = x + 10, py = y + 12;
    if (kind == "deer") return {px - 23, py - 52, px + 23, py};
    if (kind == "devil") return {px - 8, py - 8, px + 8, py + 8};
    if (kind == "blacksmith") return {px - 8, py - 16, px + 8, py};
    if (kind == "buda") return {px - 9, py - 22, px + 9, py};
    if (kind == "wife") return {x - 3, y - 6, x + 19, y + 23};
    return {px - 9, py - 21, px + 9, py};
}

// Covers one half of the 32 x 32 door: the lower for "up", the right for "left", the left for
// "right", and the upper for any other type.
Rect Site::doorBox(const std::string& type, int x, int y) {
    if (type == "up") return {x, y + 16, x + 32, y + 32};
    if (type == "left") return {x + 16, y, x + 32, y + 32};
    if (type == "right") return {x, y, x + 16, y + 32};
    return {x, y, x + 32, y + 16};
}

bool Site::heroFitsCell(int cx, int cy, const std::vector<Rect>& through,
                        const std::vector<Rect>& blocked) const {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            if (!walkable(at(cx + dx, cy + dy))) return false;
    const Rect box{cx * CELL, cy * CELL, cx * CELL + 16, cy * CELL + 16};
    // Tested before the solids, so a blocked box stops the hero even where a through box would
    // open the way.
    for (const auto& b : blocked)
        if (b.intersects(box)) return false;
    for (const auto& s : solids)
        if (s.intersects(box)) {
            bool open = false;
            for (const auto& t : through)
                if (s.x0 == t.x0 && s.y0 == t.y0 && s.x1 == t.x1 && s.y1 == t.y1) open = true;
            if (!open) return false;
        }
    return true;
}

Grid<std::uint8_t> Site::reach(const std::vector<std::pair<int, int>>& from, const std::vector<Rect>& through,
                               const std::vector<Rect>& blocked) const {
    Grid<std::uint8_t> seen(L.cw, L.ch);
    std::deque<std::pair<int, int>> q;
    // Starts that are outside, repeated or unfit are skipped, so with no usable start the result
    // is all zero.
    for (auto [x, y] : from)
        if (seen.in(x, y) && !seen.at(x, y) && heroFitsCell(x, y, through, blocked)) {
            seen.at(x, y) = 1;
            q.emplace_back(x, y);
        }
    while (!q.empty()) {
        auto [x, y] = q.front();
        q.pop_front();
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& dd : d) {
            const int nx = x + dd[0], ny = y + dd[1];
            if (!seen.in(nx, ny) || seen.at(nx, ny) || !heroFitsCell(nx, ny, through, blocked)) continue;
            // Marked when queued, not when taken out, so no cell enters the queue twice.
            seen.at(nx, ny) = 1;
            q.emplace_back(nx, ny);
        }
    }
    return seen;
}

// The step must be positive or the raster loops would not end.
std::optional<Spot> Site::find(const std::function<bool(int, int)>& ok, std::optional<Spot> near, int step) {
    std::vector<Spot> c;
    for (int y = 0; y < ph(); y += step)
        for (int x = 0; x < pw(); x += step) c.push_back({x, y});
    rng.shuffle(c);
    if (near) {
        const Spot n = *near;
        // A stable sort keeps the shuffled order among equally distant points, so ties still vary
        // with the seed. Near (80, 80), the point (96, 80) scores 256 and comes before (80, 104)
        // with 576.
        std::stable_sort(c.begin(), c.end(), [n](const Spot& a, const Spot& b) {
            const long da = long(a.x - n.x) * (a.x - n.x) + long(a.y - n.y) * (a.y - n.y);
            const long db = long(b.x - n.x) * (b.x - n.x) + long(b.y - n.y) * (b.y - n.y);
            return da < db;
        });
    }
    for (const auto& s : c)
        if (ok(s.x, s.y)) return s;
    return std::nullopt;
}

void Site::torches(const Rect& cells, int every) {
    // a north wall: two face rows over the floor
    int last = -100;
    for (int x = cells.x0; x < cells.x1; ++x) {
        const int y = cells.y0;
        // The rectangle's top row must be the floor directly under the wall, since only that row
        // is examined.
        if (!walkable(at(x, y)) || !solidCell(at(x, y - 1)) || !solidCell(at(x, y - 2))) continue;
        if (x - last < every) continue;
        const Rect torch{x * CELL + 2, (y - 2) * CELL, x * CELL + 14, y * CELL};
        if (hitsObject(torch.grown(8), objects) || hitsObject(torch.grown(4), exitBoxes)) continue;
        // Cells outside the grid read as taken.
        if (used.get(x, y - 1, 1) || used.get(x, y, 1)) continue;
        L.entity("torchlight", x * CELL - 4, (y - 2) * CELL).set("dir", "up").set("torchtype", 1);
        objects.push_back(torch);
        // Moves on only when a torch is placed, so a refused column lets the next one try. With
        // every = 6, a torch at column 10 allows the next at 16.
        last = x;
    }
}

// Returns the error for the caller to throw.
std::logic_error Site::fail(const std::string& what) const {
    const char* dump = std::getenv("VH2_WORLD_DUMP");
    if (dump && L.name == dump) {
        const auto seen = reach({{15, 18}});
        for (int y = 0; y < L.ch; ++y) {
            std::string row;
            for (int x = 0; x < L.cw; ++x) {
                const T t = at(x, y);
                // A dot is floor the hero reaches from cell (15, 18), a comma floor he does not.
                // The later marks overwrite earlier ones, so a solid shows over an entrance, and
                // that over an exit.
                char c = walkable(t)     ? (seen.at(x, y) ? '.' : ',')
                         : t == T::Pit   ? 'O'
                         : t == T::Water ? '~'
                                         : '#';
                if (walkable(t) && used.at(x, y)) c = 'u';
                for (const auto& e : exitBoxes)
                    if (e.cellsOf().contains(x, y)) c = 'X';
                for (const auto& e : entries)
                    if (e.cellsOf().contains(x, y)) c = 'e';
                for (const auto& e : solids)
                    if (e.cellsOf().contains(x, y)) c = 'S';
                row += c;
            }
            std::fprintf(stderr, "%s\n", row.c_str());
        }
    }
    return std::logic_error(what);
}

Grid<std::uint8_t> openFloor(const Level& l) {
    Grid<std::uint8_t> g(l.cw, l.ch);
    for (int y = 0; y < l.ch; ++y)
        for (int x = 0; x < l.cw; ++x) g.at(x, y) = walkable(l.t.at(x, y)) ? 1 : 0;
    auto clear = [&](const Rect& px) { g.fill(px.cellsOf(), 0); };
    for (const auto& e : l.exits)
        if (e.tag != "entrance") clear({e.x, e.y, e.x + 16, e.y + 16});
    for (const auto& d : l.doors) clear(Site::doorBox(d.attr("type"), d.x, d.y));
    // Entities with other tags leave their cells open.
    for (const auto& e : l.entities) {
        if (e.tag == "moveable_block")
            clear(Site::blockBox(e.x, e.y));
        else if (e.tag == "landmark")
            clear(Site::statueBox(e.x, e.y));
        else if (e.tag == "wifegrave")
            clear({e.x - 16, e.y, e.x + 32, e.y + 16});
    }
    return g;
}

} // namespace world
