// Terrain roles to the four tile layers, through the shared autotiler. A river crossing is a deck in the
// high layer over the water, so a level with one builds its bridge layers (with nothing set in them but
// the deck art: the hero simply walks over it).
#include <utility>
#include <vector>

#include "../../tiles/Autotiler.h"
#include "Blueprint.h"

namespace world {
namespace {

tiles::Role roleOf(T t) {
    switch (t) {
    case T::Floor:
        return tiles::Role::Floor;
    case T::Path:
        return tiles::Role::Path;
    case T::Bridge:
        return tiles::Role::Water;
    case T::StairsDown:
        return tiles::Role::StairsDown;
    case T::StairsUp:
        return tiles::Role::StairsUp;
    case T::Doorway:
        return tiles::Role::Doorway;
    case T::Wall:
        return tiles::Role::Wall;
    case T::Cliff:
        return tiles::Role::Cliff;
    case T::Water:
        return tiles::Role::Water;
    case T::Pit:
        return tiles::Role::Pit;
    case T::Void:
        return tiles::Role::Void;
    }
    return tiles::Role::Floor;
}

bool deck(const Level& l, int x, int y) {
    return l.t.in(x, y) && l.t.at(x, y) == T::Bridge;
}

void fillPockets(Level& l) {
    constexpr std::size_t POCKET = 6; // cells
    Grid<std::uint8_t> seen(l.cw, l.ch);
    Grid<std::uint8_t> held(l.cw, l.ch); // cells under an element's point
    for (const auto* box : {&l.entities, &l.exits, &l.doors})
        for (const auto& e : *box) held.set(e.x / CELL, e.y / CELL, 1);
    const auto open = [&](int x, int y) {
        const T t = l.t.get(x, y, T::Wall);
        return t == T::Floor || t == T::Path;
    };
    for (int y = 0; y < l.ch; ++y)
        for (int x = 0; x < l.cw; ++x) {
            if (seen.at(x, y) || !open(x, y)) continue;
            std::vector<std::pair<int, int>> cells{{x, y}};
            seen.at(x, y) = 1;
            bool sealed = true;
            for (std::size_t k = 0; k < cells.size(); ++k) { // the whole component, however large
                const auto [cx, cy] = cells[k];
                sealed &= !held.at(cx, cy);
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (!l.t.in(nx, ny)) {
                        sealed = false; // open to the level's edge
                        continue;
                    }
                    if (seen.at(nx, ny)) continue;
                    const T n = l.t.at(nx, ny);
                    if (open(nx, ny)) {
                        seen.at(nx, ny) = 1;
                        cells.emplace_back(nx, ny);
                    } else if (n != T::Wall && n != T::Cliff) {
                        sealed = false; // water, stairs, a doorway: the pocket belongs to something
                    }
                }
            }
            if (!sealed || cells.size() > POCKET) continue;
            int walls = 0, cliffs = 0;
            for (const auto& [cx, cy] : cells)
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const T n = l.t.get(cx + dx, cy + dy, T::Wall);
                    walls += n == T::Wall, cliffs += n == T::Cliff;
                }
            for (const auto& [cx, cy] : cells) l.t.at(cx, cy) = walls >= cliffs ? T::Wall : T::Cliff;
        }
}

// A rock or a clump of trees of up to four cells standing alone in the open is all face and no top (two
// rows of trunks, a block of cliff): it goes, unless an element stands on it.
void clearIslets(Level& l) {
    constexpr std::size_t ISLET = 4; // cells
    Grid<std::uint8_t> seen(l.cw, l.ch);
    Grid<std::uint8_t> held(l.cw, l.ch);
    for (const auto* box : {&l.entities, &l.exits, &l.doors})
        for (const auto& e : *box) held.set(e.x / CELL, e.y / CELL, 1);
    for (int y = 0; y < l.ch; ++y)
        for (int x = 0; x < l.cw; ++x) {
            const T kind = l.t.at(x, y);
            if (seen.at(x, y) || (kind != T::Wall && kind != T::Cliff)) continue;
            std::vector<std::pair<int, int>> cells{{x, y}};
            seen.at(x, y) = 1;
            bool alone = true;
            for (std::size_t k = 0; k < cells.size(); ++k) { // the whole mass, however large
                const auto [cx, cy] = cells[k];
                alone &= !held.at(cx, cy);
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}, std::pair{1, 1},
                      std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}}) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (!l.t.in(nx, ny)) {
                        alone = false;
                        continue;
                    }
                    const T n = l.t.at(nx, ny);
                    if (n == kind) {
                        if (!seen.at(nx, ny)) seen.at(nx, ny) = 1, cells.emplace_back(nx, ny);
                    } else if (n != T::Floor && n != T::Path) {
                        alone = false; // it leans on other ground: water, another mass, stairs
                    }
                }
            }
            if (alone && cells.size() <= ISLET)
                for (const auto& [cx, cy] : cells) l.t.at(cx, cy) = T::Floor;
        }
}

} // namespace

void tile(Level& l, std::uint32_t seed) {
    // Out of doors a rock or a tree line one cell tall with open ground above and below would be all face
    // and no top: a stub that reads as a wall lying on the floor. It goes; raised ground is at least two
    // cells tall.
    const bool outdoors =
        l.tileSet.rfind("TILES_OW", 0) == 0 || l.tileSet == "TILES_DW" || l.tileSet == "TILES_04_A";
    if (outdoors)
        for (int y = 1; y + 1 < l.ch; ++y)
            for (int x = 0; x < l.cw; ++x) {
                const T t = l.t.at(x, y);
                if ((t == T::Wall || t == T::Cliff) && walkable(l.t.at(x, y - 1)) &&
                    walkable(l.t.at(x, y + 1)))
                    l.t.at(x, y) = T::Floor;
            }
    // A pocket of open ground sealed inside a tree line or a rock mass, too small to be a clearing and
    // holding nothing, would show a stub of trunk or cliff face under the crowns: it is filled with what
    // surrounds it. Stairs, doorways and bridges are never part of a pocket.
    if (outdoors) fillPockets(l), clearIslets(l);
    // the hub carries old bridge layers it does not build: a crossing there is a ford
    const bool bridgesAllowed = l.name != "ow_c09";
    tiles::RoleMap map(l.cw, l.ch);
    bool anyDeck = false;
    for (int y = 0; y < l.ch; ++y)
        for (int x = 0; x < l.cw; ++x) {
            T t = l.t.at(x, y);
            if (t == T::Bridge && !bridgesAllowed) t = l.t.at(x, y) = T::Path;
            map.set(x, y, roleOf(t));
            if (t == T::Bridge) {
                anyDeck = true;
                // a deck runs the way its cells run
                int along = 0, across = 0;
                for (int d = -3; d <= 3; ++d) {
                    along += deck(l, x + d, y);
                    across += deck(l, x, y + d);
                }
                const bool westEast =
                    along > across || (along == across && !walkable(l.t.get(x, y - 1, T::Wall)));
                map.setBridge(x, y, 1, 1, westEast ? tiles::Bridge::WestEast : tiles::Bridge::NorthSouth);
            }
        }
    // no scattered litter under objects, exits and arrivals
    auto plain = [&](int px, int py, int w, int h) {
        const int x0 = std::max(0, px / CELL), y0 = std::max(0, py / CELL);
        const int x1 = std::min(l.cw, (px + w + CELL - 1) / CELL),
                  y1 = std::min(l.ch, (py + h + CELL - 1) / CELL);
        if (x1 > x0 && y1 > y0) map.setPlain(x0, y0, x1 - x0, y1 - y0);
    };
    for (const auto& e : l.exits) plain(e.x, e.y, 16, 16);
    for (const auto& e : l.entities) plain(e.x - 8, e.y - 8, 32, 32);
    for (const auto& d : l.doors) plain(d.x, d.y, 32, 32);
    // crowns over deep tree lines in the woods
    if (l.tileSet == "TILES_OW" || l.tileSet == "TILES_OW2" || l.tileSet == "TILES_OW4")
        for (int y = 0; y < l.ch; ++y)
            for (int x = 0; x < l.cw; ++x) {
                bool deep = true;
                for (int dy = -1; dy <= 2 && deep; ++dy)
                    for (int dx = -1; dx <= 1 && deep; ++dx)
                        if (l.t.get(x + dx, y + dy, T::Wall) != T::Wall) deep = false;
                if (deep) map.setCanopy(x, y, 1, 1);
            }

    tiles::Options opt;
    if (l.tileSet == "TILES_HOUSE_01") opt.decoration = 0.02;
    const tiles::Layers layers = tiles::autotile(map, seed, opt);
    const int band = l.tileBand * tiles::CELLS;
    auto inBand = [band](int index) { return index < 0 ? index : index + band; };
    for (int y = 0; y < l.ch; ++y)
        for (int x = 0; x < l.cw; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(l.cw) + std::size_t(x);
            l.bg.at(x, y) = inBand(layers.background[i]);
            l.detail.at(x, y) = inBand(layers.detail[i]);
            l.high.at(x, y) = inBand(layers.high[i]);
            l.fg.at(x, y) = inBand(layers.foreground[i]);
        }
    if (anyDeck) l.bridge = true;
}

} // namespace world
