// Outdoor levels: the overworld and dark-world areas and the levels beyond them.
//
// An area is open ground ringed by its region's soft wall (wood, pines, rock), broken only where it
// opens to a neighbour. The masses inside come from one noise field over the whole map, so neighbours
// agree and the mini-map reads as one land. A clearing lies round (128, 164), where a hero put back into
// the level stands; paths join it to every opening and every feature (a facade, a cave mouth, a camp
// fire), crossing rivers by bridges.
#include <cmath>
#include <queue>
#include <stdexcept>

#include "Site.h"

namespace world {
namespace {

using plan::Guardian;

struct Look {
    T mass = T::Wall;   // the soft wall: tree line, pines, rock
    T rock = T::Cliff;  // rocks among it
    T house = T::Cliff; // what a facade is built of
    T trail = T::Path;  // paths
    double density = 0.25;
    double rockShare = 0.2;
    int river = 0, pond = 0; // chances in percent
    bool trees = false;      // tree elements at the wood's edge
    int borderMin = 2, borderMax = 4;
};

Look lookOf(const std::string& biome) {
    Look k;
    if (biome == "forest")
        k = {T::Wall, T::Cliff, T::Cliff, T::Path, 0.30, 0.12, 30, 20, true, 2, 4};
    else if (biome == "desert")
        k = {T::Cliff, T::Wall, T::Wall, T::Path, 0.20, 0.12, 0, 25, false, 2, 4};
    else if (biome == "snow")
        k = {T::Wall, T::Cliff, T::Cliff, T::Path, 0.26, 0.35, 20, 15, true, 2, 4};
    else if (biome == "highlands")
        k = {T::Cliff, T::Wall, T::Wall, T::Path, 0.38, 0.10, 20, 15, true, 2, 4};
    else if (biome == "dark")
        k = {T::Cliff, T::Wall, T::Cliff, T::Path, 0.24, 0.30, 15, 30, false, 2, 4};
    else if (biome == "cave")
        k = {T::Cliff, T::Cliff, T::Cliff, T::Floor, 0.20, 0.0, 0, 35, false, 3, 5};
    else if (biome == "castle")
        k = {T::Cliff, T::Wall, T::Wall, T::Path, 0.14, 0.30, 0, 10, true, 2, 4};
    else if (biome == "demon")
        k = {T::Cliff, T::Wall, T::Cliff, T::Path, 0.18, 0.25, 0, 25, false, 2, 4};
    else if (biome == "meadow")
        k = {T::Wall, T::Cliff, T::Cliff, T::Path, 0.10, 0.10, 25, 50, true, 2, 3};
    return k;
}

// The art of a dungeon mouth, by the level it stands on (frame sizes of the mouth sheets).
std::pair<int, int> mouthSize(const std::string& level) {
    if (level == "ow_c07") return {276, 125};
    if (level == "ow_e05") return {235, 137};
    if (level == "ow_b14") return {226, 147};
    if (level == "ow_f14") return {223, 75};
    if (level == "ow_g15") return {168, 100};
    if (level == "ow_h04") return {168, 163};
    return {173, 95};
}

class Outdoor {
  public:
    Outdoor(const Blueprint& bp, Level& level)
        : s(bp), site(level, hashText(bp.name) ^ 0x0D00), reg(plan::region(bp.region)),
          look(lookOf(reg.biome)), W(level.cw), H(level.ch) {
        if (s.gridCol > 0) {
            ox = (s.gridCol - 1) * 32;
            oy = (8 - s.gridRow) * 32;
        } else {
            ox = 600 + int(hashText(s.name) % 97) * 40;
            oy = 600 + int((hashText(s.name) >> 8) % 89) * 40;
        }
        hub = {W / 2 - 1, 19};
    }

    void run();

  private:
    const Blueprint& s;
    Site site;
    const plan::Region& reg;
    Look look;
    int W, H;
    int ox = 0, oy = 0; // where the area lies in the world's noise field, in cells
    Spot hub;           // the central clearing, in cells
    // The clearing round the hub in pixels; in a start area the hero sets out from its middle.
    Rect clearing() const { return Rect{hub.x - 5, hub.y - 4, hub.x + 7, hub.y + 5}.px(); }
    std::vector<Spot> targets;       // cells paths must reach
    std::vector<Spot> lockedTargets; // beyond a lock wall
    int topMargin = 3;               // plots keep this many rows from the top edge
    int houses = 0;                  // facades placed so far
    int lockRow = -1;                // a wall across the level with a gate in it (cells), -1: none
    Rect lockGate;                   // the gate's opening, in cells
    bool lockedPort(const Port& p) const;

    bool hasHold(const std::string& what) const {
        if (s.extra)
            for (const auto& h : s.extra->holds)
                if (h == what) return true;
        if (s.area)
            for (const auto& h : s.area->holds)
                if (h == what) return true;
        return false;
    }
    std::string kind() const { return s.extra ? s.extra->kind : "area"; }

    int edgeDistance(int x, int y) const { return std::min(std::min(x, y), std::min(W - 1 - x, H - 1 - y)); }
    double field(int x, int y, std::uint32_t salt) const {
        return fbm((ox + x) / 9.0, (oy + y) / 9.0, 0x51A7u + salt, 3);
    }

    void ground();
    void water();
    void openings();
    void lockWall();
    void features();
    void mouth(const Port& p);
    void outcrop(const Port& p);
    void starGate(const Port& p);
    void facade(const Port& p, const plan::House* house);
    void campfire();
    void holds();
    void paths();
    bool route(Spot from, Spot to, int width);
    void tidy();
    void scatter();
    void title();
    void guard();
    bool greetable(const Rect& body) const;
    void check();

    // A free rectangle of cells for a feature, nearest to `near`.
    std::optional<Rect> plot(int w, int h, Spot near, bool avoidWater = true);
    bool plotFree(const Rect& r, bool avoidWater) const;
    bool allowKeep = false; // plots may take open ground (the clearing), never the reserved features
};

bool Outdoor::lockedPort(const Port& p) const {
    if (lockRow < 0) return false;
    return (s.name == "ow_e14z" && p.to == "level_ep_f1_01") || (s.name == "dw_c09" && p.to == "ow_wife_01");
}

void Outdoor::ground() {
    Level& l = site.L;
    const int bmin = look.borderMin, bmax = look.borderMax;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int d = edgeDistance(x, y);
            // the ring: thicker or thinner along the edge, following the noise
            const bool alongX = (y < H / 2 ? y : H - 1 - y) <= (x < W / 2 ? x : W - 1 - x);
            const double e = fbm((ox + (alongX ? x : y)) / 5.0, (oy + (alongX ? y : x)) / 5.0 + 77, 0xB0u, 2);
            const int ring = bmin + int(e * (bmax - bmin + 1.0));
            const double n = field(x, y, 0);
            const double threshold = 0.74 - look.density * 0.55;
            T t = T::Floor;
            if (d < std::max(2, ring) || n > threshold) {
                t = look.mass;
                if (field(x, y, 9) > 1.0 - look.rockShare * 1.4 && d >= 2) t = look.rock;
            }
            l.t.at(x, y) = t;
        }
    // smooth single cells away
    for (int pass = 0; pass < 2; ++pass) {
        Grid<T> next = l.t;
        for (int y = 1; y < H - 1; ++y)
            for (int x = 1; x < W - 1; ++x) {
                int solid = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && solidCell(l.t.at(x + dx, y + dy))) ++solid;
                if (edgeDistance(x, y) < 2) continue;
                if (solidCell(l.t.at(x, y)) && solid <= 2)
                    next.at(x, y) = T::Floor;
                else if (!solidCell(l.t.at(x, y)) && solid >= 6)
                    next.at(x, y) = look.mass;
            }
        l.t = next;
    }
    // the clearing round (128, 164), within clearing()
    for (int y = hub.y - 4; y <= hub.y + 4; ++y)
        for (int x = hub.x - 5; x <= hub.x + 6; ++x) {
            const double dx = (x - hub.x - 0.5) / 6.0, dy = (y - hub.y - 0.5) / 4.6;
            if (dx * dx + dy * dy <= 1.0) site.carve({x, y, x + 1, y + 1});
        }
    site.carve({hub.x - 1, 18, hub.x + 3, 21});
    if (s.area && s.area->start) {
        // the start square [112, 160) x [128, 184) stays bare
        site.carve({13, 15, 21, 24});
        site.reserve({14, 16, 20, 23});
        site.objects.push_back({112, 128, 160, 184});
    }
}

void Outdoor::water() {
    if (kind() == "gate" || kind() == "graveyard" || s.name == "dw_c09") return;
    Rng r(s.name, 0xA7);
    Level& l = site.L;
    // the forest's river runs south along the west side of column 03, the whole height of the forest
    if (s.gridCol == 3) {
        if (s.name.rfind("ow_", 0) == 0 && s.gridRow <= 5) {
            for (int y = 0; y < H; ++y) {
                const int wob = int(std::lround(1.2 * std::sin((oy + y) / 4.0)));
                const int x0 = 2 + wob;
                for (int x = x0; x < x0 + 3; ++x)
                    if (l.t.in(x, y) && !site.keep.at(x, y) && !site.used.at(x, y)) l.t.at(x, y) = T::Water;
            }
            return;
        }
    }
    if (r.chance(look.river)) {
        const bool vertical = r.chance(50);
        const int len = vertical ? W : H;
        // keep it to one side of the clearing
        const int base = r.chance(50) ? r.range(5, 9) : r.range(len - 11, len - 7);
        const double amp = r.range(1, 3), period = r.range(5, 9), phase = r.unit() * 6.28;
        const int width = r.range(2, 3);
        for (int t = 0; t < (vertical ? H : W); ++t) {
            const int c = base + int(std::lround(amp * std::sin(t / period + phase)));
            for (int k = 0; k < width; ++k) {
                const int x = vertical ? c + k : t, y = vertical ? t : c + k;
                if (!l.t.in(x, y) || site.keep.at(x, y) || site.used.at(x, y)) continue;
                l.t.at(x, y) = T::Water;
            }
        }
    }
    if (r.chance(look.pond)) {
        for (int tries = 0; tries < 20; ++tries) {
            const int rx = r.range(2, 4), ry = r.range(2, 3);
            const int cx = r.range(4 + rx, W - 5 - rx), cy = r.range(4 + ry, H - 5 - ry);
            bool ok = true;
            for (int y = cy - ry - 1; y <= cy + ry + 1 && ok; ++y)
                for (int x = cx - rx - 1; x <= cx + rx + 1 && ok; ++x)
                    if (site.keep.get(x, y, 1) || site.used.get(x, y, 1)) ok = false;
            if (!ok) continue;
            for (int y = cy - ry - 1; y <= cy + ry + 1; ++y)
                for (int x = cx - rx - 1; x <= cx + rx + 1; ++x) {
                    const double dx = (x - cx) / (rx + 0.5), dy = (y - cy) / (ry + 0.5);
                    const double d = dx * dx + dy * dy;
                    if (d <= 1.0)
                        l.t.at(x, y) = T::Water;
                    else if (d <= 1.9 && l.t.at(x, y) != T::Water)
                        l.t.at(x, y) = T::Floor;
                }
            break;
        }
    }
}

void Outdoor::openings() {
    for (const auto& p : s.ports) {
        if (p.kind != Port::Edge) continue;
        const int n = p.count, o = p.offset, span = 2 * n;
        Rect cut;
        switch (p.side) {
        case Side::Up:
            cut = {o, 0, o + span, 8};
            break;
        case Side::Down:
            cut = {o, H - 8, o + span, H};
            break;
        case Side::Left:
            cut = {0, o, 8, o + span};
            break;
        case Side::Right:
            cut = {W - 8, o, W, o + span};
            break;
        }
        site.carve(cut, T::Floor);
        // the bank beside the opening stays put, and nothing is built in the way in
        site.reserve(cut);
        switch (p.side) {
        case Side::Up:
            site.keepOpen({o, 8, o + span, 13});
            break;
        case Side::Down:
            site.keepOpen({o, H - 13, o + span, H - 8});
            break;
        case Side::Left:
            site.keepOpen({8, o, 13, o + span});
            break;
        case Side::Right:
            site.keepOpen({W - 13, o, W - 8, o + span});
            break;
        }
        site.edgeExits(p, o, n);
        const Spot inner = p.side == Side::Up     ? Spot{o + n - 1, 7}
                           : p.side == Side::Down ? Spot{o + n - 1, H - 9}
                           : p.side == Side::Left ? Spot{7, o + n - 1}
                                                  : Spot{W - 9, o + n - 1};
        (lockedPort(p) ? lockedTargets : targets).push_back(inner);
    }
}

void Outdoor::lockWall() {
    if (s.name != "ow_e14z" && s.name != "dw_c09") return;
    // a wall across the upper third, the gate in the middle
    lockRow = 11;
    Level& l = site.L;
    for (int x = 0; x < W; ++x)
        for (int y = lockRow - 1; y <= lockRow + 1; ++y) l.t.at(x, y) = T::Wall;
    lockGate = {W / 2 - 2, lockRow - 1, W / 2 + 2, lockRow + 2};
    site.fill(lockGate, T::Doorway);
    site.keepOpen(lockGate.grown(1));
    site.reserve({0, lockRow - 2, W, lockRow + 3});
    site.carve({W / 2 - 3, lockRow + 2, W / 2 + 3, lockRow + 5});
    site.carve({W / 2 - 3, lockRow - 5, W / 2 + 3, lockRow - 1});
    const int gx = lockGate.x0 * CELL, gy = lockGate.y0 * CELL;
    // a door "up" covers (x, y + 16) .. (x + 32, y + 32): the gate's middle row
    Element& d = site.L.door(gx, gy - 8);
    d.set("type", "up");
    if (s.name == "ow_e14z")
        d.set("openwith", "key");
    else
        d.set("openwith", "noenemy");
    site.solids.push_back(Site::doorBox("up", gx, gy - 8));
    site.objects.push_back(Site::doorBox("up", gx, gy - 8));
    targets.push_back({W / 2 - 1, lockRow + 3});
    lockedTargets.push_back({W / 2 - 1, lockRow - 4});
    // The Demiurge's hall: its body, and a hero's way round it to greet it
    if (s.name == "dw_c09") site.fill({3, lockRow + 3, W - 4, H - 3}, T::Floor);
}

bool Outdoor::plotFree(const Rect& r, bool avoidWater) const {
    if (r.x0 < 3 || r.y0 < topMargin || r.x1 > W - 3 || r.y1 > H - 3) return false;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            if (site.used.at(x, y) || (site.keep.at(x, y) && !allowKeep)) return false;
            if (avoidWater && site.L.t.at(x, y) == T::Water) return false;
        }
    if (lockRow >= 0 && r.y0 <= lockRow + 2 && r.y1 >= lockRow - 2) return false;
    if (allowKeep && r.px().intersects({112, 140, 144, 172})) return false;
    return true;
}

std::optional<Rect> Outdoor::plot(int w, int h, Spot near, bool avoidWater) {
    const auto at = site.find(
        [&](int px, int py) {
            return plotFree({px / CELL, py / CELL, px / CELL + w, py / CELL + h}, avoidWater);
        },
        Spot{(near.x - w / 2) * CELL, (near.y - h / 2) * CELL});
    if (!at) return std::nullopt;
    return Rect{at->x / CELL, at->y / CELL, at->x / CELL + w, at->y / CELL + h};
}

// A dungeon mouth in a rock face at the top middle: the mouth art over the stairs.
void Outdoor::mouth(const Port& p) {
    auto [aw, ah] = mouthSize(s.name);
    const int ex = W / 2 * CELL - 8, ey = 12 * CELL;
    const int cx = ex + 8, bottom = ey + 16;
    Level& l = site.L;
    for (int x = 0; x < W; ++x) {
        const double t = (x * CELL + 4 - cx) / (aw / 2.0);
        if (std::abs(t) >= 1.0) continue;
        const int top = int(bottom - ah * 0.85 * std::sqrt(1 - t * t));
        for (int y = std::max(0, top / CELL); y < bottom / CELL; ++y) l.t.at(x, y) = T::Cliff;
    }
    site.fill({ex / CELL, ey / CELL, ex / CELL + 2, ey / CELL + 2}, p.down ? T::StairsDown : T::StairsUp);
    site.reserve({ex / CELL - 1, 0, ex / CELL + 3, bottom / CELL});
    site.carve({ex / CELL - 4, bottom / CELL, ex / CELL + 6, bottom / CELL + 3});
    site.object("dungeonentrance", ex - 8, ey - 16, {ex - 8, ey - 16, ex + 24, ey + 16});
    site.exit(p, 0, ex, ey);
    for (const auto& n : p.in) site.entrance(n, ex, ey + 16);
    targets.push_back({ex / CELL, bottom / CELL + 1});
}

// The star gate at the top middle, the stairs down to the dark world under its arch.
void Outdoor::starGate(const Port& p) {
    const int gx = W / 2 * CELL, gy = 140; // the gate's bottom centre
    const Rect court{5, 3, W - 5, 20};
    site.carve(court);
    site.fill({4, 9, 6, 18}, T::Cliff); // the arch's feet
    site.fill({W - 6, 9, W - 4, 18}, T::Cliff);
    const int ex = gx - 8, ey = 120;
    site.fill({ex / CELL, ey / CELL, ex / CELL + 2, ey / CELL + 2}, T::StairsDown);
    site.exit(p, 0, ex, ey);
    for (const auto& n : p.in) site.entrance(n, ex, ey + 16);
    site.reserve(court);
    site.object("stargate", gx - 8, gy + 8, {gx - 93, gy - 116, gx + 93, gy});
    targets.push_back({ex / CELL, ey / CELL + 3});
}

// A rock outcrop with steps into it (stairs) or a dark cave mouth (the way out of a dungeon ends here).
void Outdoor::outcrop(const Port& p) {
    const bool locked = lockedPort(p);
    Spot near = locked ? Spot{W / 2, 5} : Spot{W / 2 + (site.rng.chance(50) ? -8 : 8), 8};
    if (hasHold("stargate")) near = {W / 2, H - 9}; // the climb ends at the bottom, facing the gate
    // beyond a lock wall there are only the rows above it
    if (locked) topMargin = 1;
    auto r = plot(8, locked ? 7 : 8, near);
    if (!r) r = plot(6, 7, near, false);
    topMargin = 3;
    if (r && locked && r->y1 > lockRow - 2)
        throw site.fail(s.name + ": the locked steps fell before the wall");
    if (!r) throw site.fail(s.name + ": no room for the steps of " + p.to);
    const Rect rock{r->x0 + 1, r->y0, r->x1 - 1, r->y0 + 4};
    site.fill(rock, T::Cliff);
    const int sx = r->x0 + 3, sy = r->y0 + 2;
    site.fill({sx, sy, sx + 2, sy + 2}, p.kind == Port::Arrive || !p.down ? T::StairsUp : T::StairsDown);
    site.carve({r->x0, r->y0 + 4, r->x1, r->y1});
    site.reserve(*r);
    if (p.kind != Port::Arrive) site.exit(p, 0, sx * CELL, sy * CELL);
    for (const auto& n : p.in) site.entrance(n, sx * CELL, (sy + 2) * CELL);
    (locked ? lockedTargets : targets).push_back({sx, sy + 3});
}

// A house front: the door (two exit cells) in the middle of its face, a yard before it.
void Outdoor::facade(const Port& p, const plan::House* house) {
    (void)house;
    // houses stand with their backs to the top edge, left and right of the way up
    Spot near{hub.x + ((houses++ % 2) ? 8 : -8), 4};
    topMargin = 1;
    auto r = plot(7, 7, near);
    if (!r) r = plot(7, 7, hub);
    topMargin = 3;
    if (!r) throw site.fail(s.name + ": no room for the house " + p.to);
    const Rect body{r->x0, r->y0, r->x0 + 6, r->y0 + 4};
    site.fill(body, look.house);
    const int dx = body.x0 + 1, dy = body.y1 - 2;
    site.fill({dx, dy, dx + 4, dy + 2}, T::Doorway);
    site.carve({r->x0, body.y1, r->x1, r->y1});
    site.reserve(*r);
    for (int k = 0; k < 2; ++k) {
        site.exit(p, k, (dx + 2 * k) * CELL, dy * CELL);
        site.entrance(p.in[std::size_t(k)], (dx + 2 * k) * CELL, (dy + 2) * CELL);
    }
    targets.push_back({dx + 1, dy + 3});
}

void Outdoor::campfire() {
    // the fire on open ground; the ambusher's spot up and to the right of it stays clear
    const auto at = site.find(
        [&](int x, int y) {
            const Rect area = Rect{x - 8, y - 44, x + 48, y + 16}.cellsOf();
            if (area.x0 < 3 || area.y0 < 3 || area.x1 > W - 3 || area.y1 > H - 3) return false;
            if (lockRow >= 0 && area.y0 <= lockRow + 2) return false;
            for (int yy = area.y0; yy < area.y1; ++yy)
                for (int xx = area.x0; xx < area.x1; ++xx)
                    if (site.used.at(xx, yy) || site.L.t.at(xx, yy) == T::Water) return false;
            const Rect px = area.px();
            return !site.hitsObject(Site::fireBox(x, y).grown(12), site.objects) &&
                   !site.hitsObject(Site::ambushBox(x, y), site.objects) &&
                   !site.hitsObject(px, site.exitBoxes) && !site.hitsObject(px, site.entries);
        },
        Spot{(hub.x + 6) * CELL, (hub.y - 1) * CELL});
    if (!at) throw site.fail(s.name + ": no room for a camp fire");
    const Rect area = Rect{at->x - 8, at->y - 44, at->x + 48, at->y + 16}.cellsOf();
    site.carve(area);
    site.reserve(Site::fireBox(at->x, at->y).cellsOf());
    site.object("campfire", at->x, at->y, Site::fireBox(at->x, at->y)).set("firetype", reg.fireType);
    site.objects.push_back(Site::ambushBox(at->x, at->y));
    targets.push_back({at->x / CELL, at->y / CELL + 2});
}

void Outdoor::features() {
    // the big mouth first: it takes the top of the area
    for (const auto& p : s.ports)
        if (p.kind == Port::Stairs && p.art == "mouth") mouth(p);
    const bool fire = (s.area && s.area->campfire) || hasHold("campfire");
    if (fire) campfire();
    for (const auto& p : s.ports) {
        if (p.kind == Port::Door) {
            const plan::House* h = nullptr;
            for (const auto* hh : s.hosted)
                if (hh->name == p.to) h = hh;
            facade(p, h);
        }
    }
    for (const auto& p : s.ports)
        if (hasHold("stargate") && p.to == "dw_c09") starGate(p);
    for (const auto& p : s.ports) {
        if (hasHold("stargate") && p.to == "dw_c09") continue;
        if (p.kind == Port::Stairs && p.art != "mouth") outcrop(p);
        if (p.kind == Port::Arrive && p.art == "cave") outcrop(p);
    }
    holds();
    // a lone arrival (the test level's stairs lead here): beside the clearing
    for (const auto& p : s.ports)
        if (p.kind == Port::Arrive && p.art != "cave") {
            const auto at = site.find(
                [&](int x, int y) {
                    const Rect c = Rect{x, y, x + 16, y + 16}.cellsOf();
                    return site.keep.all(c, [](std::uint8_t k) { return k != 0; }) &&
                           !site.used.all(c, [](std::uint8_t u) { return u != 0; }) &&
                           site.clearPx({x, y, x + 16, y + 16}) &&
                           !site.hitsObject({x - 16, y - 16, x + 32, y + 32}, site.exitBoxes);
                },
                Spot{(hub.x - 4) * CELL, (hub.y + 3) * CELL});
            if (!at) throw site.fail(s.name + ": no room for the arrival " + p.in.front());
            for (const auto& n : p.in) site.entrance(n, at->x, at->y);
        }
}

void Outdoor::holds() {
    auto clearing = [&](int w, int h, Spot near) -> std::optional<Rect> {
        auto r = plot(w, h, near);
        if (!r) {
            allowKeep = true;
            r = plot(w, h, near);
            allowKeep = false;
        }
        if (!r) return std::nullopt;
        site.carve(*r);
        site.reserve(*r);
        targets.push_back({r->cx(), r->y1 - 2});
        return r;
    };
    if (hasHold("wifegrave")) {
        auto r = clearing(10, 10, {W / 2, 9});
        if (!r) throw site.fail(s.name + ": no room for the grave");
        const int x = (r->x0 + 4) * CELL, y = (r->y0 + 6) * CELL;
        site.object("wifegrave", x, y, {x - 16, y - 48, x + 32, y + 16}, false);
        site.solids.push_back({x - 16, y, x + 32, y + 16});
    }
    if (hasHold("wife")) {
        auto r = clearing(6, 6, {hub.x + 7, hub.y - 8});
        if (!r) throw site.fail(s.name + ": no room for the ghost");
        const int x = (r->x0 + 2) * CELL, y = (r->y0 + 2) * CELL;
        site.object("wife", x, y, Site::npcBox("wife", x, y))
            .set("NPCDialogue",
                 "Find my grave, beyond the western woods. Bring me my soul, and rest in peace.");
    }
    if (hasHold("gollum")) {
        auto r = clearing(14, 10, {W / 2, 8});
        if (!r) throw site.fail(s.name + ": no room for the gollum");
        const int x = r->cx() * CELL, y = (r->y0 + 8) * CELL;
        site.enemy("gollum", x, y);
    }
    if (hasHold("stats")) {
        auto r = clearing(16, 5, {W / 2, H - 9});
        if (!r) throw site.fail(s.name + ": no room for the shrines");
        const int x = (r->x0 + 7) * CELL, y = (r->y0 + 1) * CELL;
        site.object("stats", x, y, Site::shrineRow(x, y));
    }
    if (hasHold("chest") || hasHold("chest3") || (s.area && s.area->chest)) {
        auto r = clearing(4, 4, {W - 7, 7});
        if (!r) throw site.fail(s.name + ": no room for the chest");
        const int x = (r->x0 + 1) * CELL, y = (r->y0 + 1) * CELL;
        site.object("treasure", x, y, Site::chestBox(x, y))
            .set("itemID", "")
            .set("store", "")
            .set("droptype", "")
            .set("level", hasHold("chest3") ? 3 : 0);
    }
    for (const char* who : {"merchant", "blacksmith", "devil"}) {
        if (!hasHold(who)) continue;
        const bool shop = s.extra && !s.extra->shop.empty();
        auto r = clearing(shop ? 16 : 6, shop ? 8 : 6, {W / 2, 9});
        if (!r) throw site.fail(s.name + std::string(": no room for the ") + who);
        const int x = (r->x0 + (shop ? 7 : 2)) * CELL, y = (r->y0 + 2) * CELL;
        site.object(who, x, y, Site::npcBox(who, x, y))
            .set("NPCType", "Merchant")
            .set("NPCDialogue", s.extra ? s.extra->dialogue : "");
        if (shop) {
            int k = 0;
            for (const auto& item : s.extra->shop) {
                const int cx = (r->x0 + 1 + 2 * k + (k >= 3 ? 4 : 0)) * CELL, cy = (r->y0 + 5) * CELL;
                site.object("treasure", cx, cy, Site::chestBox(cx, cy))
                    .set("itemID", item)
                    .set("store", "store")
                    .set("droptype", "")
                    .set("level", 4);
                ++k;
            }
        }
    }
    if (hasHold("key")) {
        // a key that drops once its plate is held down: push the block onto it
        auto r = clearing(12, 7, {W / 2, H / 2 - 4});
        if (!r) throw site.fail(s.name + ": no room for the key puzzle");
        const int py = (r->y0 + 2) * CELL;
        const int plateX = (r->x0 + 8) * CELL, blockX = (r->x0 + 3) * CELL;
        site.object("triggertile", plateX, py, Site::plateBox(plateX, py));
        site.object("moveable_block", blockX, py, Site::blockBox(blockX, py), true)
            .set("blocktype", 0)
            .set("movetype", "allways")
            .set("leveltype", 1);
        const int kx = (r->x0 + 5) * CELL, ky = (r->y0 + 5) * CELL;
        site.object("key", kx, ky, Site::keyBox(kx, ky)).set("number", 1).set("droptype", "trigger");
    }
}

// The cheapest way for a path `width` cells wide; walls are cut, water is bridged.
bool Outdoor::route(Spot from, Spot to, int width) {
    const int INF = 1 << 28;
    Grid<int> dist(W, H, INF);
    Grid<int> prev(W, H, -1);
    auto costAt = [&](int x, int y) {
        int c = 0;
        for (int dy = 0; dy < width; ++dy)
            for (int dx = 0; dx < width; ++dx) {
                const int cx = x + dx, cy = y + dy;
                if (!site.L.t.in(cx, cy)) return INF;
                const T t = site.L.t.at(cx, cy);
                const bool kept = site.keep.at(cx, cy) != 0;
                if (edgeDistance(cx, cy) < 2 && !kept) return INF;
                if (site.used.at(cx, cy) && !kept) return INF;
                if (lockRow >= 0 && cy >= lockRow - 1 && cy <= lockRow + 1 && !lockGate.contains(cx, cy))
                    return INF;
                if (t == T::Pit || t == T::Void) return INF;
                // paths join the ones already trodden rather than run beside them
                if (t == T::Water)
                    c += 32;
                else if (solidCell(t))
                    c += 10;
                else if (t == T::Path || t == T::Bridge)
                    c += 1;
                else
                    c += 3;
                c += int(lattice(cx, cy, 0x77) * 4.0);
            }
        return c;
    };
    using Item = std::pair<int, int>; // distance, cell
    std::priority_queue<Item, std::vector<Item>, std::greater<>> q;
    auto clampSpot = [&](Spot p) {
        return Spot{std::clamp(p.x, 0, W - width), std::clamp(p.y, 0, H - width)};
    };
    from = clampSpot(from);
    to = clampSpot(to);
    dist.at(from.x, from.y) = 0;
    q.push({0, from.y * W + from.x});
    while (!q.empty()) {
        auto [d, i] = q.top();
        q.pop();
        const int x = i % W, y = i / W;
        if (d > dist.at(x, y)) continue;
        if (x == to.x && y == to.y) break;
        const int nb[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& n : nb) {
            const int nx = x + n[0], ny = y + n[1];
            if (!dist.in(nx, ny)) continue;
            const int c = costAt(nx, ny);
            if (c >= INF) continue;
            if (d + c < dist.at(nx, ny)) {
                dist.at(nx, ny) = d + c;
                prev.at(nx, ny) = i;
                q.push({d + c, ny * W + nx});
            }
        }
    }
    if (dist.at(to.x, to.y) >= INF) return false;
    for (int i = to.y * W + to.x; i >= 0; i = prev.at(i % W, i / W)) {
        const int x = i % W, y = i / W;
        for (int dy = 0; dy < width; ++dy)
            for (int dx = 0; dx < width; ++dx) {
                T& t = site.L.t.at(x + dx, y + dy);
                if (t == T::Water)
                    t = T::Bridge;
                else if (t == T::Floor || solidCell(t))
                    t = look.trail;
                site.keep.at(x + dx, y + dy) = 1;
            }
        if (x == from.x && y == from.y) break;
    }
    return true;
}

void Outdoor::paths() {
    const Spot start{hub.x - 1, hub.y - 1};
    for (const auto& t : targets)
        if (!route(start, {t.x - 1, t.y - 1}, 3) && !route(start, {t.x, t.y}, 2))
            throw site.fail(s.name + ": no path to " + std::to_string(t.x) + "," + std::to_string(t.y));
    if (lockRow >= 0) {
        const Spot beyond{W / 2 - 1, lockRow - 4};
        for (const auto& t : lockedTargets)
            if (!route(beyond, {t.x - 1, t.y - 1}, 3) && !route(beyond, {t.x, t.y}, 2))
                throw site.fail(s.name + ": no path beyond the gate");
    }
}

// Ground no one can reach goes back to the wood; bridges stay only where a path crosses.
void Outdoor::tidy() {
    Level& l = site.L;
    Grid<std::uint8_t> seen(W, H);
    std::vector<std::pair<int, int>> stack = {{hub.x, hub.y}};
    if (lockRow >= 0) stack.push_back({W / 2, lockRow - 4});
    for (auto [x, y] : stack) seen.at(x, y) = 1;
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        const int nb[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& n : nb) {
            const int nx = x + n[0], ny = y + n[1];
            if (!l.t.in(nx, ny) || seen.at(nx, ny) || !walkable(l.t.at(nx, ny))) continue;
            seen.at(nx, ny) = 1;
            stack.push_back({nx, ny});
        }
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (walkable(l.t.at(x, y)) && !seen.at(x, y)) l.t.at(x, y) = look.mass;
}

void Outdoor::title() {
    const bool grid = s.gridCol > 0;
    if (s.name == "ow_demon_03") {
        site.L.entity("displayName", 16, 16).set("name", "The Gate");
        return;
    }
    if (!grid || s.name == "dw_c09") return;
    const bool guardian = reg.guardian != Guardian::None && !(s.area && (s.area->start || s.area->calm));
    if (!guardian) site.L.entity("displayName", 16, 16).set("name", reg.title);
}

// The region's guardian (or another threat) on open ground away from the arrivals.
void Outdoor::guard() {
    std::string who;
    const bool grid = s.gridCol > 0;
    const bool quiet = (s.area && (s.area->start || s.area->calm)) || s.name == "dw_c09";
    if (grid && !quiet) {
        switch (reg.guardian) {
        case Guardian::Spirit:
            who = "spirit";
            break;
        case Guardian::SandGhost:
            who = "sandghost";
            break;
        case Guardian::IceKnight:
            who = "iceknight";
            break;
        case Guardian::BlackGhost:
            who = "blackghost";
            break;
        default:
            break;
        }
    }
    std::vector<std::string> kinds;
    if (!who.empty()) kinds.push_back(who);
    const bool fire = (s.area && s.area->campfire) || hasHold("campfire");
    if (grid && reg.biome == "highlands" && !quiet && site.rng.chance(60)) kinds.push_back("phantom");
    if (kind() == "pass" && !hasHold("gollum")) kinds.push_back("iceknight");
    if (kind() == "climb" || kind() == "gate") kinds.push_back("phantom");
    if (kind() == "valley" && !fire)
        for (int i = 0; i < 2; ++i) kinds.push_back("castleknight");
    if (kind() == "cave" && !hasHold("key") && !hasHold("keydoor")) kinds.push_back("ghostegg");
    if (hasHold("demiurge")) kinds.push_back("demiurge");
    for (const auto& k : kinds) {
        const bool big = k == "demiurge" || k == "gollum";
        std::optional<Spot> at;
        for (int keepAway : {72, 40, 0}) {
            if (at) break;
            at = site.find(
                [&](int x, int y) {
                    // the Demiurge's body is 132 x 110 on its feet, tested where it stands and where it
                    // enters (8 px right and down)
                    const Rect box = k == "demiurge" ? Rect{x - 66, y - 110, x + 74, y + 8}
                                     : big           ? Rect{x - 48, y - 80, x + 48, y + 8}
                                                     : Site::enemyBox(k, x, y);
                    if (!site.noWallPx(box) || site.hitsObject(box, site.exitBoxes) ||
                        site.hitsObject(box, site.solids))
                        return false;
                    if (!site.walkablePx({x, y - 8, x + 8, y})) return false;
                    // an egg sits below its point, at (x + 8, y + 16), and hatches there
                    const Rect egg{x - 6, y - 9, x + 22, y + 32};
                    if (k == "ghostegg" && (!site.noWallPx(egg) || site.hitsObject(egg, site.exitBoxes) ||
                                            site.hitsObject(egg, site.solids)))
                        return false;
                    if (lockRow >= 0 && y / CELL < lockRow + 2 && k != "demiurge") return false;
                    if (lockRow >= 0 && k == "demiurge" && y / CELL <= lockRow + 3) return false;
                    if (k == "demiurge" && !greetable({x - 58, y - 102, x + 74, y + 8})) return false;
                    for (const auto& e : site.entries)
                        if (std::abs(e.x0 - x) < keepAway && std::abs(e.y0 - y) < keepAway) return false;
                    return !site.hitsObject({x - 16, y - 24, x + 16, y + 8}, site.objects);
                },
                big ? std::optional<Spot>(Spot{W / 2 * CELL, (H - 8) * CELL}) : std::nullopt,
                k == "demiurge" ? 2 : CELL); // the hall holds its body and a hero's way round it by a few px
        }
        if (at)
            site.enemy(k, at->x, at->y);
        else if (k == who || k == "demiurge")
            throw site.fail(s.name + ": no room for its " + k);
    }
}

// A boss greets a hero that touches it from above or below within its width, so a hero arriving by any
// entrance must be able to walk, round the body it cannot pass through, to a place within a cell of its
// top or its bottom edge and within its width.
bool Outdoor::greetable(const Rect& body) const {
    std::vector<std::pair<int, int>> from;
    for (const Rect& e : site.entries) from.emplace_back(e.x0 / CELL, e.y0 / CELL);
    if (from.empty()) return false;
    const auto seen = site.reach(from, {}, {body});
    for (int cy = 0; cy < H - 1; ++cy)
        for (int cx = 0; cx < W - 1; ++cx) {
            if (!seen.at(cx, cy)) continue;
            const Rect hero{cx * CELL, cy * CELL, cx * CELL + 16, cy * CELL + 16};
            if (hero.x1 <= body.x0 || hero.x0 >= body.x1) continue;
            if ((hero.y1 <= body.y0 && hero.y1 > body.y0 - CELL) ||
                (hero.y0 >= body.y1 && hero.y0 < body.y1 + CELL))
                return true;
        }
    return false;
}

// Trees at the wood's edge, statues, crates.
void Outdoor::scatter() {
    Level& l = site.L;
    if (look.trees) {
        int placed = 0;
        for (int y = 2; y < H - 1 && placed < 9; ++y)
            for (int x = 1; x < W - 1 && placed < 9; ++x) {
                if (l.t.at(x, y) != look.mass || look.mass != T::Wall) continue;
                if (!walkable(l.t.at(x, y + 1)) || l.t.at(x - 1, y) != T::Wall ||
                    l.t.at(x + 1, y) != T::Wall || l.t.at(x, y - 1) != T::Wall)
                    continue;
                if (lattice(ox + x, oy + y, 0x7EE) > 0.12) continue;
                const int ex = x * CELL, ey = (y - 1) * CELL;
                const Rect art{ex - 10, ey - 21, ex + 27, ey + 16};
                if (site.hitsObject(art.grown(6), site.objects) || site.hitsObject(art, site.exitBoxes))
                    continue;
                site.object("tree", ex, ey, {ex - 2, ey + 4, ex + 18, ey + 16})
                    .set("frame", int(lattice(x, y, 3) * 8));
                ++placed;
            }
    }
    // a statue of the region in a wide spot
    if (!reg.statues.empty() && s.gridCol > 0 && lattice(ox, oy, 0x57A) < 0.4) {
        const int type = reg.statues[std::size_t(lattice(oy, ox, 1) * double(reg.statues.size()))];
        const auto at = site.find([&](int x, int y) {
            const Rect solid = Site::statueBox(x, y);
            const Rect art{x - 37, y - 50, x + 54, y + 24};
            if (!site.walkablePx(art.grown(0)) || site.hitsObject(art, site.objects) ||
                site.hitsObject(art.grown(8), site.exitBoxes) || site.hitsObject(art, site.entries))
                return false;
            const Rect c = solid.cellsOf();
            return !site.keep.all(c, [](std::uint8_t k) { return k != 0; }) &&
                   !site.used.all(c, [](std::uint8_t u) { return u != 0; });
        });
        if (at) {
            site.object("landmark", at->x, at->y, Site::statueBox(at->x, at->y), true)
                .set("statueType", type);
            site.objects.push_back({at->x - 37, at->y - 50, at->x + 54, at->y + 24});
        }
    }
    // crates by the houses and camps
    const bool settled = !s.hosted.empty() || hasHold("merchant") || hasHold("blacksmith");
    if (settled && s.name.rfind("ow", 0) == 0) {
        for (int i = 0; i < 3; ++i) {
            const auto at = site.find(
                [&](int x, int y) {
                    const Rect b = Site::crateBox(x, y);
                    // not in the clearing round the start point, where the hero sets out
                    if (s.area && s.area->start && b.intersects(clearing())) return false;
                    return site.clearPx(b.grown(4)) && !site.hitsObject(b.grown(24), site.exitBoxes) &&
                           !site.hitsObject(b.grown(8), site.solids);
                },
                Spot{(hub.x + 3 * i - 3) * CELL, (hub.y - 8) * CELL});
            if (!at) break;
            site.object("crate", at->x, at->y, Site::crateBox(at->x, at->y)).set("type", reg.fireType);
        }
    }
}

void Outdoor::check() {
    std::vector<Rect> gates;
    for (const auto& d : site.L.doors) gates.push_back(Site::doorBox(d.attr("type"), d.x, d.y));
    const auto seen = site.reach({{hub.x, hub.y}}, gates);
    auto reached = [&](int px, int py) { return seen.get(px / CELL, py / CELL, 0) != 0; };
    for (const auto& e : site.entries)
        if (!reached(e.x0, e.y0))
            throw site.fail(s.name + ": an entrance is cut off at " + std::to_string(e.x0) + "," +
                            std::to_string(e.y0));
    for (const auto& e : site.exitBoxes)
        if (!reached(e.x0, e.y0))
            throw site.fail(s.name + ": an exit is cut off at " + std::to_string(e.x0) + "," +
                            std::to_string(e.y0));
    if (!reached(120, 152) && !reached(120, 144)) throw site.fail(s.name + ": (128, 164) is cut off");
}

void Outdoor::run() {
    ground();
    lockWall();
    openings();
    water();
    features();
    paths();
    tidy();
    title();
    guard();
    scatter();
    check();
}

} // namespace

void layoutOutdoor(const Blueprint& s, Level& l) {
    Outdoor o(s, l);
    o.run();
    if (s.name == "ow_c09") {
        // the hub carries an old bridge's layers that the game does not build here
        l.carryBridge = true;
        for (int x = 3; x < 9; ++x)
            for (int y = 24; y < 28; ++y) l.g2.at(x, y) = 1;
        for (int x = 4; x < 8; ++x) l.g3.at(x, 23) = l.g4.at(x, 28) = l.g5.at(x, 27) = 1;
    }
}

} // namespace world
