// House interiors: one room under a beamed roof, the door in the middle of the bottom wall, the keeper
// at the back with its wares in a row, a hearth in the homes that have one. The room's shape follows its
// region (a timber hall in the forest and the highlands, round mud-brick corners in the desert, thick
// walls against the snow, a hewn vault in caves) and its furnishings follow who lives there.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "../../tiles/TileLayout.h"
#include "Site.h"

namespace world {
namespace {

// The biome of the area whose facade the house stands in.
std::string biomeOf(const std::string& host) {
    if (host.size() == 6 && host.rfind("ow_", 0) == 0) {
        const int row = 'h' - host[3], col = std::stoi(host.substr(4)) - 1;
        if (row >= 0 && row < int(plan::overworldMap.size()) && col >= 0 && col < 16)
            return plan::region(plan::overworldMap[std::size_t(row)][std::size_t(col)]).biome;
    }
    for (const auto& e : plan::extras())
        if (e.name == host) return plan::region(e.region).biome;
    return "forest";
}

} // namespace

namespace {

// Furniture (solid, drawn by the house set) by who lives in the house, set where it leaves the keeper,
// the wares, the hearth and the shrine room round them and blocks no way.
void furnish(Site& site, const plan::House& h, const Rect& room) {
    Level& l = site.L;
    const Grid<T> before = l.t;
    auto put = [&](const Rect& c) {
        const Rect ring{std::max(c.x0 - 1, room.x0), std::max(c.y0 - 1, room.y0), std::min(c.x1 + 1, room.x1),
                        std::min(c.y1 + 1, room.y1)};
        if (!c.inside(room) || !l.t.all(ring, [](T t) { return t == T::Floor; })) return;
        const Rect px = ring.px();
        if (site.hitsObject(px, site.objects) || site.hitsObject(px.grown(8), site.exitBoxes) ||
            site.hitsObject(px.grown(8), site.entries))
            return;
        site.fill(c, T::Cliff);
    };
    const int x0 = room.x0, x1 = room.x1, y0 = room.y0;
    if (h.character == "merchant") { // shelves down both side walls, a crate stack by the door
        put({x0, y0 + 3, x0 + 1, y0 + 11}), put({x1 - 1, y0 + 3, x1, y0 + 11});
        put({x1 - 4, 16, x1 - 2, 18});
    } else if (h.character == "buda") { // a shrine of runes: four pillars round the keeper
        for (const auto& [px, py] : {std::pair{6, 7}, std::pair{24, 7}, std::pair{6, 14}, std::pair{24, 14}})
            put({px, py, px + 2, py + 2});
    } else if (h.character == "deer") { // a home: a bed at the back, a table and stools
        put({x0, y0, x0 + 2, y0 + 4}), put({23, 13, 26, 15}), put({27, 14, 28, 15});
    } else if (h.character == "blacksmith") { // a forge along the back, an anvil, a rack of blades
        put({x1 - 7, y0, x1, y0 + 2}), put({21, 11, 23, 12}), put({x0, y0 + 4, x0 + 1, y0 + 12});
    } else if (h.character == "devil") { // a hall of black columns down to the altar
        for (int y = 8; y <= 16; y += 4) put({9, y, 11, y + 2}), put({21, y, 23, y + 2});
        put({x0, y0, x0 + 4, y0 + 2}), put({x1 - 4, y0, x1, y0 + 2});
    } else if (h.gamble) { // a strongroom: iron chests stacked along the walls
        for (int y = y0 + 1; y + 2 <= 17; y += 4) put({x0, y, x0 + 2, y + 2}), put({x1 - 2, y, x1, y + 2});
    } else if (h.stats) { // a quiet temple: two rows of columns
        for (int x = 6; x <= 24; x += 6) put({x, 15, x + 2, 17});
    } else { // a home: cupboards at the back, a table
        put({x0, y0, x0 + 4, y0 + 2}), put({x1 - 4, y0, x1, y0 + 2}), put({23, 13, 26, 15});
    }
    // Nothing may be shut away: the keeper, every chest and the hearth stay reachable from the door.
    const auto seen = site.reach({{14, l.ch - 5}});
    for (const Rect& o : site.objects)
        if (!seen.get(o.x0 / CELL, std::max(0, o.y1 / CELL - 2), 0) &&
            !seen.get(o.x0 / CELL, o.y1 / CELL, 0)) {
            l.t = before;
            return;
        }
}

} // namespace

void layoutHouse(const Blueprint& s, Level& l) {
    Site site(l, hashText(s.name) ^ 0x4005E);
    const plan::House& h = *s.house;
    const int W = l.cw, H = l.ch; // 32 x 24
    // walls: three rows at the back (top and two faces), two at the sides and the front
    site.fill({0, 0, W, H}, T::Wall);
    const std::string biome = biomeOf(h.host);
    l.tileBand = h.character == "devil" ? tiles::HOUSE_DEMON : tiles::houseBand(biome);
    Rect room{2, 3, W - 2, H - 2};
    if (biome == "snow") room = {3, 3, W - 3, H - 2}; // thick walls against the cold
    site.carve(room);
    if (biome == "desert" || biome == "cave") // rounded mud-brick or hewn corners
        for (const Rect corner : {Rect{room.x0, room.y0, room.x0 + 2, room.y0 + 1},
                                  Rect{room.x1 - 2, room.y0, room.x1, room.y0 + 1},
                                  Rect{room.x0, room.y1 - 1, room.x0 + 1, room.y1},
                                  Rect{room.x1 - 1, room.y1 - 1, room.x1, room.y1}})
            site.fill(corner, T::Wall);
    // a rug down the middle from the door
    site.fill({13, 9, 19, H - 2}, T::Path);
    // the door: the bottom wall opens over four cells, two exits in it, arrivals just inside
    const Port* out = nullptr;
    for (const auto& p : s.ports)
        if (p.kind == Port::Edge) out = &p;
    if (!out) throw std::logic_error(s.name + ": a house without a door");
    site.fill({14, H - 2, 18, H}, T::Path);
    for (int k = 0; k < 2; ++k) {
        site.exit(*out, k, (14 + 2 * k) * CELL, (H - 2) * CELL);
        site.entrance(out->in[std::size_t(k)], (14 + 2 * k) * CELL, (H - 4) * CELL);
    }
    // the keeper at the back, its wares in a row before it
    const int kx = 15 * CELL - 2, ky = 6 * CELL;
    if (!h.character.empty()) {
        Element& e = site.object(h.character, kx, ky, Site::npcBox(h.character, kx, ky));
        e.set("NPCType", "Merchant");
        e.set("NPCDialogue", h.dialogue);
    }
    int k = 0;
    const int n = int(h.shop.size());
    for (const auto& item : h.shop) {
        const int cx = (16 - n + 2 * k) * CELL + (k >= n / 2 ? 16 : 0) - 8, cy = 9 * CELL;
        site.object("treasure", cx, cy, Site::chestBox(cx, cy))
            .set("itemID", item)
            .set("store", "store")
            .set("droptype", "")
            .set("level", 4);
        ++k;
    }
    if (h.gamble) {
        const int cx = 15 * CELL, cy = 10 * CELL;
        site.object("treasure", cx, cy, Site::chestBox(cx, cy))
            .set("itemID", "")
            .set("store", "")
            .set("droptype", "")
            .set("level", h.gamble);
    }
    if (h.stats) {
        const int sx = 15 * CELL, sy = 11 * CELL;
        site.object("stats", sx, sy, Site::shrineRow(sx, sy));
    }
    if (h.campfire) {
        // the hearth in a corner, its ambusher's spot left clear
        const int fx = 4 * CELL, fy = 15 * CELL;
        site.object("campfire", fx, fy, Site::fireBox(fx, fy)).set("firetype", 1);
    }
    furnish(site, h, room);
    // torches on the back wall either side of the keeper
    for (int tx : {9, 21})
        site.L.entity("torchlight", tx * CELL - 4, 1 * CELL).set("dir", "up").set("torchtype", 1);
}

} // namespace world
