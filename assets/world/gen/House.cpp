// House interiors: one room under a beamed roof, the door in the middle of the bottom wall, the keeper
// at the back with its wares in a row, a hearth in the homes that have one.
#include <stdexcept>

#include "Site.h"

namespace world {

void layoutHouse(const Blueprint& s, Level& l) {
    Site site(l, hashText(s.name) ^ 0x4005E);
    const plan::House& h = *s.house;
    const int W = l.cw, H = l.ch; // 32 x 24
    // walls: three rows at the back (top and two faces), two at the sides and the front
    site.fill({0, 0, W, H}, T::Wall);
    site.carve({2, 3, W - 2, H - 2});
    // alcoves for furniture along the back wall
    Rng r(s.name);
    const int left = r.range(3, 5), right = r.range(3, 5);
    site.fill({2, 3, 2 + left, 5}, T::Cliff);
    site.fill({W - 2 - right, 3, W - 2, 5}, T::Cliff);
    // tables, one by the hearth's wall unless a hearth stands there
    site.fill({24, 14, 27, 16}, T::Cliff);
    if (!h.campfire) site.fill({5, 16, 8, 18}, T::Cliff);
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
    // torches on the back wall either side of the keeper
    for (int tx : {9, 21})
        site.L.entity("torchlight", tx * CELL - 4, 1 * CELL).set("dir", "up").set("torchtype", 1);
}

} // namespace world
