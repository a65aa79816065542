#pragma once
// A level while it is being laid out: the terrain, what each object covers, and the placement rules that
// keep objects where they work (on open floor, off exits, clear of each other, reachable).
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Blueprint.h"
#include "Level.h"

namespace world {

struct Spot {
    int x = 0, y = 0; // an element's point, pixels
};

class Site {
  public:
    Site(Level& level, std::uint64_t seed);

    Level& L;
    Rng rng;
    Grid<std::uint8_t> keep; // cells that stay open ground: clearings, corridors, paths, yards
    Grid<std::uint8_t> used; // cells a feature has taken: nothing else goes there

    // What objects cover, in pixels.
    std::vector<Rect> solids;    // shut gates, statues, graves, blocks, blocking boxes
    std::vector<Rect> exitBoxes; // exits (solid while they arm)
    std::vector<Rect> entries;   // entrance cells
    std::vector<Rect> objects;   // every placed object's box, to keep things apart

    int pw() const { return L.pw(); }
    int ph() const { return L.ph(); }
    T at(int cx, int cy) const { return L.t.get(cx, cy, T::Void); }
    void set(int cx, int cy, T t) { L.t.set(cx, cy, t); }
    void fill(const Rect& cells, T t) { L.t.fill(cells, t); }
    void carve(const Rect& cells, T t = T::Floor, bool keepOpen = true);
    void reserve(const Rect& cells) { used.fill(cells, 1); }
    void keepOpen(const Rect& cells) { keep.fill(cells, 1); }

    // Terrain tests on pixel rectangles.
    bool walkablePx(const Rect& px) const; // every cell it touches is walkable, none outside
    bool noWallPx(const Rect& px) const;   // no solid terrain (pits allowed), inside the level
    bool hitsObject(const Rect& px, const std::vector<Rect>& boxes) const;
    // open floor: walkable, no solid object, no exit box
    bool freeFloor(const Rect& px) const;
    // free floor, and clear of every placed object and entrance
    bool clearPx(const Rect& px) const;

    // Elements, with their boxes recorded.
    Element& exit(const Port& port, int k, int x, int y);
    void entrance(const std::string& fromExit, int x, int y);
    // The `n` exits of an edge port, two cells apart from cell `o` along its side, each with the
    // entrance one exit's height inside the level.
    void edgeExits(const Port& port, int o, int n);
    Element& object(const std::string& tag, int x, int y, const Rect& box, bool solid = false);
    Element& enemy(const std::string& tag, int x, int y); // any hostile element (slot or kind)

    // The boxes objects cover, by element point.
    static Rect chestBox(int x, int y) { return {x, y + 2, x + 17, y + 16}; }
    static Rect fireBox(int x, int y) { return {x - 4, y - 12, x + 22, y + 12}; }
    static Rect ambushBox(int x, int y) { return {x + 31, y - 42, x + 47, y - 22}; }
    // The room an enemy needs around its element's point: to come in (48 x 40 above the point), and
    // where the kind the element makes stands once it has entered (world/Footprints.h).
    static Rect enemyBox(const std::string& tag, int x, int y);
    static Rect keyBox(int x, int y) { return {x, y - 8, x + 16, y + 8}; }
    static Rect blockBox(int x, int y) { return {x - 1, y, x + 18, y + 16}; }
    static Rect plateBox(int x, int y) { return {x + 2, y, x + 18, y + 16}; }
    static Rect statueBox(int x, int y) { return {x, y, x + 16, y + 16}; }
    static Rect shrineRow(int x, int y) { return {x - 50, y, x + 64, y + 28}; }
    static Rect crateBox(int x, int y) { return {x - 6, y - 5, x + 22, y + 16}; }
    static Rect npcBox(const std::string& kind, int x, int y);
    static Rect doorBox(const std::string& type, int x, int y);

    // Hero positions reachable from a cell (2 x 2 cells, the hero's box, its top-left cell), through
    // walkable cells that no solid object covers. `through` lists extra boxes that count as open
    // (gates the caller means to pass), `blocked` extra boxes that stop the hero (a body it cannot walk
    // through).
    Grid<std::uint8_t> reach(const std::vector<std::pair<int, int>>& from,
                             const std::vector<Rect>& through = {},
                             const std::vector<Rect>& blocked = {}) const;
    bool heroFitsCell(int cx, int cy, const std::vector<Rect>& through = {},
                      const std::vector<Rect>& blocked = {}) const;

    // Candidate points on a cell raster, in a seeded order, that satisfy `ok`; the nearest to (nx, ny)
    // first when `near` is set.
    std::optional<Spot> find(const std::function<bool(int, int)>& ok, std::optional<Spot> near = std::nullopt,
                             int step = CELL);

    // A failure of the layout; with VH2_WORLD_DUMP naming this level, its map goes to stderr first.
    std::logic_error fail(const std::string& what) const;

    // Torches along wall faces of an open area; `every` cells apart.
    void torches(const Rect& cells, int every);
};

// Cells of a finished level that are open floor: walkable, not under a solid object or an exit.
Grid<std::uint8_t> openFloor(const Level& l);

} // namespace world
