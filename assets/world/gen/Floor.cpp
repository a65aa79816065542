// Dungeon floors, tower floors and the single rooms: chambers joined by corridors inside a thick rock mass,
// torches on the north walls. A floor with a lock (a key door, a trigger gate, a hidden wall, the boss
// door, the gate behind the boss) keeps a strip along one side behind a wall with the gate in it; the way
// the lock guards opens into that strip, everything else lies before it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "Site.h"

namespace world {
namespace {

using plan::Role;

// enemies() draws an index into this list, so adding, removing or reordering entries changes the
// enemies of levels whose names and plans stay the same.
const char* const SLOTS[] = {
    "knight", "blueknight", "goldknight", "warlock",   "wanderer",    "beggar",     "thief",
    "scout",  "mage",       "shade",      "demon",     "demonknight", "fetus",      "demonmystic",
    "zombie", "blueghost",  "evilspirit", "ghostblob", "skelminion",  "skelknight", "skelarcher",
    "necro",  "eyetob",     "tick",       "ghost",     "snake",       "lavaworm"};

// port is null when the floor has no lock. It points into the blueprint's own ports and inB()
// compares that address, so that vector must not change during the work, and loops over it must
// take the ports by reference.
struct Lock {
    std::string openwith; // "" none, "key", "trigger", "secret", "noenemy"
    bool boss = false;    // a boss door
    const Port* port = nullptr;
};

// Builds one level in place and serves for one call of run() or single(), as rooms, boxes and lock
// pile up in the members. Zone A lies before the lock and zone B is the strip behind it; the bool
// b of the placement helpers chooses between them. Rooms and zones are in cells, elements and
// boxes in pixels. Most things are placed by a search with a predicate over the shared site, so
// what is placed early limits what comes later.
class FloorMaker {
  public:
    // The seed comes from the name alone, so draws don't depend on other levels. w may be null:
    // pits() then does nothing, and run() skips its search for floors that fall into this one.
    FloorMaker(const Blueprint& bp, Level& level, const World* w)
        : s(bp), site(level, hashText(bp.name) ^ 0xF1002), world_(w), W(level.cw), H(level.ch) {}

    void run();
    void single();

  private:
    const Blueprint& s;
    Site site;
    const World* world_;
    int W, H;
    Lock lock;
    Side bSide = Side::Right;
    Rect zoneA, zoneB, band, gate; // cells
    std::vector<Rect> roomsA, roomsB;
    std::vector<Rect> doorsThrough; // gate boxes, open for the connectivity test
    Rect bossGround;                // pixels: where the boss stands and moves, kept open
    Rect bossReach[2];              // pixels: its row and column, open to the distances its moves need
    Rng& rng() { return site.rng; }

    // The name of the floor numbered one higher, to be matched against a port's `to`: family 3 on
    // floor 4 gives "l03_05". Side rooms and single rooms get an empty name.
    std::string next() const {
        if (s.tower) return s.tower->prefix + two(s.floor + 1);
        if (s.family && !s.sideRoom) return "l0" + std::to_string(s.family->number) + "_" + two(s.floor + 1);
        return {};
    }
    bool inB(const Port& p) const { return lock.port == &p; }

    void chooseLock();
    void zones();
    void rooms(const Rect& zone, std::vector<Rect>& out, bool open);
    void corridor(Spot a, Spot b, int width);
    void joinRooms(std::vector<Rect>& rs);
    Spot centre(const Rect& r) const { return {r.cx(), r.cy()}; }
    const Rect& nearestRoom(const std::vector<Rect>& rs, Spot p) const;
    void edgePort(const Port& p);
    void stairsPort(const Port& p);
    void arrivePort(const Port& p);
    void gateDoor();
    void contents();
    void arena();
    void pits();
    void chasm();
    void decorate();
    void pillars(const Rect& r);
    void furnish();
    void check();

    // placement helpers
    bool inZone(const Rect& px, bool b) const {
        const Rect z = (b ? zoneB : zoneA).px();
        return px.inside(z);
    }
    // `tag` the element to place: a slot's room fits whatever kind the slot makes.
    bool enemyOk(const std::string& tag, int x, int y, bool b) const {
        const Rect box = Site::enemyBox(tag, x, y);
        if (!inZone(box, b) || !site.noWallPx(box)) return false;
        if (site.hitsObject(box, site.exitBoxes) || site.hitsObject(box, site.solids)) return false;
        if (!site.walkablePx({x, y - 16, x + 16, y})) return false;
        // Both distances must be under 56 pixels to refuse a spot, so the space kept free round an
        // entrance is a square: an enemy 60 pixels to the side passes even on the same row.
        for (const auto& e : site.entries)
            if (std::abs(e.x0 - x) < 56 && std::abs(e.y0 - y) < 56) return false;
        return !site.hitsObject({x - 12, y - 20, x + 20, y + 8}, site.objects);
    }
    void enemies(int n, bool b, const char* only = nullptr);
    Element* chest(int level, bool b, std::optional<Spot> near = std::nullopt);
    Element* key(const char* tag, bool b);
    void campfire(bool b);
    void merchant(bool b);
    void plates(int n);
    void latches(int n);
};

// Finds the port that the role's lock guards, then a side for the strip. When the blueprint has no
// such port the lock is cleared and the floor becomes one open zone. It must run before zones(),
// which reads lock.port and bSide.
void FloorMaker::chooseLock() {
    const std::string nx = next();
    auto portTo = [&](const std::string& to) -> const Port* {
        for (const auto& p : s.ports)
            if (p.to == to && p.kind != Port::Arrive) return &p;
        return nullptr;
    };
    switch (s.role) {
    case Role::KeyDoor:
        lock = {"key", false, portTo(nx)};
        break;
    case Role::Plates:
    case Role::Latch:
        lock = {"trigger", false, portTo(nx)};
        break;
    case Role::Ante:
        lock = {"key", true, portTo(nx)};
        break;
    case Role::Secret:
        lock = {"secret", false, portTo("secret_up")};
        break;
    case Role::Boss:
        lock = {"noenemy", false, portTo("random")};
        break;
    case Role::Wing:
        // In a wing with plates the lock guards the edge port that does not lead to sideRoom->off;
        // if there are several, the last one wins.
        if (s.sideRoom && s.sideRoom->holds == "plates")
            for (const auto& p : s.ports)
                if (p.kind == Port::Edge && p.to != s.sideRoom->off) lock = {"trigger", false, &p};
        break;
    default:
        break;
    }
    if (lock.openwith.empty() || !lock.port) {
        lock = {};
        return;
    }
    if (lock.port->kind == Port::Edge) {
        bSide = lock.port->side;
        return;
    }
    std::vector<Side> choice = {Side::Right, Side::Left};
    // A boss floor tries only left and right, so the arena keeps its full height, from which
    // contents() works out where the boss stands.
    if (s.role != Role::Boss) choice.insert(choice.end(), {Side::Up, Side::Down});
    for (Side c : choice) {
        bool taken = false;
        // A side with an edge opening is refused, because an opening for zone A would have to cut
        // through the lock's wall and the strip to reach that edge.
        for (const auto& p : s.ports)
            if (p.kind == Port::Edge && p.side == c) taken = true;
        if (!taken) {
            bSide = c;
            return;
        }
    }
    throw site.fail(s.name + ": no side left for the locked strip");
}

// A rock frame stays round the zones, two cells thick and three at the top. The lock's wall,
// `band`, is two cells thick with a gate four cells long at its middle. With W = H = 32 and the
// strip on the right, zone A has columns 2 to 19, the band 20 and 21, zone B 22 to 29, and the
// gate rows 14 to 17.
void FloorMaker::zones() {
    const Rect inner{2, 3, W - 2, H - 2};
    zoneA = inner;
    if (!lock.port) return;
    switch (bSide) {
    case Side::Right:
        band = {W - 12, 3, W - 10, H - 2};
        zoneB = {W - 10, 3, W - 2, H - 2};
        zoneA.x1 = W - 12;
        gate = {band.x0, H / 2 - 2, band.x1, H / 2 + 2};
        break;
    case Side::Left:
        band = {10, 3, 12, H - 2};
        zoneB = {2, 3, 10, H - 2};
        zoneA.x0 = 12;
        gate = {band.x0, H / 2 - 2, band.x1, H / 2 + 2};
        break;
    case Side::Up:
        band = {2, 10, W - 2, 12};
        zoneB = {2, 3, W - 2, 10};
        zoneA.y0 = 12;
        gate = {W / 2 - 2, band.y0, W / 2 + 2, band.y1};
        break;
    case Side::Down:
        band = {2, H - 10, W - 2, H - 8};
        zoneB = {2, H - 8, W - 2, H - 2};
        zoneA.y1 = H - 10;
        gate = {W / 2 - 2, band.y0, W / 2 + 2, band.y1};
        break;
    }
}

// Chambers on a coarse grid of slots inside a zone; `open` makes the whole zone one hall.
void FloorMaker::rooms(const Rect& zone, std::vector<Rect>& out, bool open) {
    if (open || (zone.w() < 14 && zone.h() < 14)) {
        Rect r = zone;
        site.carve(r);
        out.push_back(r);
        return;
    }
    // A zone of 28 by 27 cells gets two by two slots of 14 by 13. What the division leaves over
    // goes to the last slot, so the lower row here is 14 high.
    const int nx = std::max(1, zone.w() / 11), ny = std::max(1, zone.h() / 11);
    const int sw = zone.w() / nx, sh = zone.h() / ny;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int x0 = zone.x0 + i * sw, y0 = zone.y0 + j * sh;
            const int x1 = i == nx - 1 ? zone.x1 : x0 + sw, y1 = j == ny - 1 ? zone.y1 : y0 + sh;
            // Every slot but the last in its row or column gives up one cell, which keeps rock
            // between neighbours. In a slot from column 2 to 16 a room 9 wide may shift by 0 to 4,
            // so it ends at column 15 at the latest.
            const int w = rng().range(std::min(7, x1 - x0), x1 - x0 - (i < nx - 1 ? 1 : 0));
            const int h = rng().range(std::min(7, y1 - y0), y1 - y0 - (j < ny - 1 ? 1 : 0));
            const int rx = x0 + rng().range(0, x1 - x0 - w - (i < nx - 1 ? 1 : 0));
            const int ry = y0 + rng().range(0, y1 - y0 - h - (j < ny - 1 ? 1 : 0));
            Rect r{rx, ry, rx + w, ry + h};
            out.push_back(r);
        }
    // the room round the place a lost hero is put back at, (128, 164)
    const Rect hero{14, 17, 18, 22};
    // Before anything is carved, the room with the nearest centre is stretched to cover these
    // cells, even if that closes the rock gap to a neighbour. It makes cell (15, 18) floor, where
    // every reach() test starts; without it those tests would begin inside rock.
    if (hero.inside(zone)) {
        std::size_t best = 0;
        long bd = 1L << 40;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const long dx = out[i].cx() - 16, dy = out[i].cy() - 19, d = dx * dx + dy * dy;
            if (d < bd) bd = d, best = i;
        }
        Rect& r = out[best];
        r = {std::min(r.x0, hero.x0), std::min(r.y0, hero.y0), std::max(r.x1, hero.x1),
             std::max(r.y1, hero.y1)};
    }
    for (const auto& r : out) site.carve(r);
}

// Joins the points by an L of two straight legs, and a coin picks the elbow. The coin is drawn
// even when the points lie in line.
void FloorMaker::corridor(Spot a, Spot b, int width) {
    const bool hFirst = rng().chance(50);
    const Spot mid = hFirst ? Spot{b.x, a.y} : Spot{a.x, b.y};
    auto seg = [&](Spot p, Spot q) {
        const int x0 = std::min(p.x, q.x), x1 = std::max(p.x, q.x), y0 = std::min(p.y, q.y),
                  y1 = std::max(p.y, q.y);
        // An odd width is centred and an even one leans to the low side: at column 10 a width of 3
        // covers 9 to 11, a width of 4 covers 8 to 11. The clamp protects the outer frame but not
        // the lock's wall, which is why run() fills the band again afterwards.
        Rect r{x0 - width / 2, y0 - width / 2, x1 - width / 2 + width, y1 - width / 2 + width};
        r.x0 = std::max(r.x0, 2), r.y0 = std::max(r.y0, 3), r.x1 = std::min(r.x1, W - 2),
        r.y1 = std::min(r.y1, H - 2);
        site.carve(r);
    };
    seg(a, mid);
    seg(mid, b);
}

void FloorMaker::joinRooms(std::vector<Rect>& rs) {
    if (rs.size() < 2) return;
    std::vector<int> order(rs.size());
    for (std::size_t i = 0; i < rs.size(); ++i) order[i] = int(i);
    // a chain through the rooms by nearest neighbour, and one loop
    std::vector<bool> joined(rs.size(), false);
    // Grows a tree from room 0: each round joins the closest pair of centres with one room already
    // in the tree and one not. After size - 1 rounds every room is connected.
    joined[0] = true;
    for (std::size_t n = 1; n < rs.size(); ++n) {
        long bd = 1L << 40;
        int bi = -1, bj = -1;
        for (std::size_t i = 0; i < rs.size(); ++i) {
            if (!joined[i]) continue;
            for (std::size_t j = 0; j < rs.size(); ++j) {
                if (joined[j]) continue;
                const long dx = rs[i].cx() - rs[j].cx(), dy = rs[i].cy() - rs[j].cy(), d = dx * dx + dy * dy;
                if (d < bd) bd = d, bi = int(i), bj = int(j);
            }
        }
        joined[std::size_t(bj)] = true;
        corridor(centre(rs[std::size_t(bi)]), centre(rs[std::size_t(bj)]), rng().range(3, 4));
    }
    if (rs.size() >= 4) corridor(centre(rs.front()), centre(rs.back()), 3);
}

// rs must not be empty. On equal distances the earlier room wins.
const Rect& FloorMaker::nearestRoom(const std::vector<Rect>& rs, Spot p) const {
    std::size_t best = 0;
    long bd = 1L << 40;
    for (std::size_t i = 0; i < rs.size(); ++i) {
        const long dx = rs[i].cx() - p.x, dy = rs[i].cy() - p.y, d = dx * dx + dy * dy;
        if (d < bd) bd = d, best = i;
    }
    return rs[best];
}

// Opens the middle of an edge, two cells per exit: with W = 32 and two exits at the top, columns
// 14 to 17. The corridor from `inner` has the same width and centre as the cut, so the opening
// goes on unnarrowed to the nearest room. The locked port uses zone B and so comes out behind the
// gate.
void FloorMaker::edgePort(const Port& p) {
    const bool b = inB(p);
    const Rect& zone = b ? zoneB : zoneA;
    const int n = p.count, span = 2 * n;
    const int o = horizontalEdge(p.side) ? W / 2 - n : H / 2 - n;
    Rect cut;
    Spot inner;
    switch (p.side) {
    case Side::Up:
        cut = {o, 0, o + span, zone.y0 + 1}, inner = {o + n, zone.y0 + 1};
        break;
    case Side::Down:
        cut = {o, zone.y1 - 1, o + span, H}, inner = {o + n, zone.y1 - 2};
        break;
    case Side::Left:
        cut = {0, o, zone.x0 + 1, o + span}, inner = {zone.x0 + 1, o + n};
        break;
    case Side::Right:
        cut = {zone.x1 - 1, o, W, o + span}, inner = {zone.x1 - 2, o + n};
        break;
    }
    site.carve(cut);
    site.reserve(cut);
    corridor(inner, centre(nearestRoom(b ? roomsB : roomsA, inner)), span);
    site.edgeExits(p, o, n);
    // the arrival band stays clear of furniture
    Rect keepClear = cut;
    switch (p.side) {
    case Side::Up:
        keepClear.y1 += 3;
        break;
    case Side::Down:
        keepClear.y0 -= 3;
        break;
    case Side::Left:
        keepClear.x1 += 3;
        break;
    case Side::Right:
        keepClear.x0 -= 3;
        break;
    }
    site.reserve(keepClear);
}

// The first pass wants solid cells above the flight, the second takes any fitting floor. Without a
// spot the level would lack a way its plan asks for, so it throws.
void FloorMaker::stairsPort(const Port& p) {
    const bool b = inB(p);
    const T kind = p.down ? T::StairsDown : T::StairsUp;
    // set into a room's north wall when one is free, else anywhere on open floor
    for (int pass = 0; pass < 2; ++pass) {
        const auto at = site.find([&](int x, int y) {
            if (x % 16 || y % 8) return false;
            const int cx = x / CELL, cy = y / CELL;
            // A candidate at (64, 40) puts the flight on columns 8 and 9, rows 5 and 6, and its
            // foot on rows 7 and 8. All eight cells must still be plain floor, with one more cell
            // inside the zone to the left, to the right and below.
            const Rect cells{cx - 1, cy, cx + 3, cy + 5};
            if (!inZone(cells.px(), b) && !inZone(Rect{cx - 1, cy - 1, cx + 3, cy + 5}.px(), b)) return false;
            if (!site.L.t.all({cx, cy, cx + 2, cy + 4}, [](T t) { return t == T::Floor; })) return false;
            if (site.used.get(cx, cy, 1) || site.used.get(cx + 1, cy + 3, 1)) return false;
            if (pass == 0 && !(solidCell(site.at(cx, cy - 1)) && solidCell(site.at(cx + 1, cy - 1))))
                return false;
            const Rect box{x, y, x + 16, y + 16};
            if (site.hitsObject(box.grown(40), site.exitBoxes) ||
                site.hitsObject(box.grown(24), site.entries) || site.hitsObject(box.grown(16), site.objects))
                return false;
            return !Rect{x, y, x + 16, y + 32}.intersects({120, 148, 136, 164});
        });
        if (!at) continue;
        const int cx = at->x / CELL, cy = at->y / CELL;
        site.fill({cx, cy, cx + 2, cy + 2}, kind);
        site.reserve({cx - 1, cy - 1, cx + 3, cy + 4});
        // The two rows at the foot are marked to stay open, since the hero steps on and off the
        // stairs there. Arrivals are put 16 pixels below the exit, at that foot and not on the
        // flight.
        site.keepOpen({cx, cy + 2, cx + 2, cy + 4});
        site.exit(p, 0, at->x, at->y);
        for (const auto& n : p.in) site.entrance(n, at->x, at->y + 16);
        return;
    }
    throw site.fail(s.name + ": no room for the stairs to " + p.to);
}

// All arrival names of the port share one spot in zone A, before any lock. On a locked floor the
// gate's centre goes to the search as the place to be near. The 24 pixels to the exits keep an
// arrival from standing on a way out.
void FloorMaker::arrivePort(const Port& p) {
    const Spot g{gate.cx() * CELL, gate.cy() * CELL};
    const auto at = site.find(
        [&](int x, int y) {
            const Rect box{x, y, x + 16, y + 16};
            return inZone(box, false) && site.clearPx(box.grown(8)) &&
                   !site.hitsObject(box.grown(24), site.exitBoxes) && !site.used.get(x / CELL, y / CELL, 1);
        },
        lock.port ? std::optional<Spot>(g) : std::nullopt);
    if (!at) throw site.fail(s.name + ": no room for the arrival " + p.in.front());
    for (const auto& n : p.in) site.entrance(n, at->x, at->y);
    site.reserve(Rect{at->x, at->y, at->x + 16, at->y + 16}.cellsOf());
}

// Needs the rooms of both zones, and must come before run() fills the band, because the carving
// here can bite into that wall.
void FloorMaker::gateDoor() {
    if (!lock.port) return;
    site.reserve(gate.grown(2));
    // open ground before and behind the gate
    const bool vertical = bSide == Side::Left || bSide == Side::Right;
    // For a gate at columns 20 and 21 with the strip on the right, `before` is columns 17 to 19
    // and `behind` 22 to 24. Rooms in zone A are random and need not touch the gate, so both
    // patches get a corridor to the nearest room on their own side.
    Rect before = gate, behind = gate;
    if (vertical) {
        before.x0 = bSide == Side::Right ? gate.x0 - 3 : gate.x1;
        before.x1 = before.x0 + 3;
        behind.x0 = bSide == Side::Right ? gate.x1 : gate.x0 - 3;
        behind.x1 = behind.x0 + 3;
    } else {
        before.y0 = bSide == Side::Down ? gate.y0 - 3 : gate.y1;
        before.y1 = before.y0 + 3;
        behind.y0 = bSide == Side::Down ? gate.y1 : gate.y0 - 3;
        behind.y1 = behind.y0 + 3;
    }
    site.carve(before);
    site.carve(behind);
    site.reserve(before);
    site.reserve(behind);
    corridor(centre(before), centre(nearestRoom(roomsA, centre(before))), 4);
    corridor(centre(behind), centre(nearestRoom(roomsB, centre(behind))), 4);
    // For left and up the door's origin lies 16 pixels before the gate's corner: a gate at column
    // 10 gives x = 80 - 16 = 64. The shift must come before door() and doorBox(), which have to
    // get the same point.
    int x = gate.x0 * CELL, y = gate.y0 * CELL;
    std::string type;
    switch (bSide) {
    case Side::Right:
        type = "right";
        break;
    case Side::Left:
        type = "left", x -= 16;
        break;
    case Side::Up:
        type = "up", y -= 16;
        break;
    case Side::Down:
        type = "down";
        break;
    }
    Element& d = site.L.door(x, y);
    d.set("type", type).set("openwith", lock.openwith);
    if (lock.boss) d.set("bossdoor", "boss");
    const Rect box = Site::doorBox(type, x, y);
    // As a solid and an object the door keeps other things away. Its entry in doorsThrough lets
    // the reach tests pass it, or everything in the strip would count as cut off.
    site.solids.push_back(box);
    site.objects.push_back(box);
    doorsThrough.push_back(box);
}

// Stops without an error at the first enemy that finds no spot, so a crowded floor may hold fewer
// than n. The tag is chosen before the search because the box to test depends on it.
void FloorMaker::enemies(int n, bool b, const char* only) {
    for (int i = 0; i < n; ++i) {
        const std::string tag = only ? only : SLOTS[rng().below(int(std::size(SLOTS)))];
        const auto at = site.find([&](int x, int y) { return enemyOk(tag, x, y, b); });
        if (!at) break;
        site.enemy(tag, at->x, at->y);
    }
}

// A negative level makes a "randomtreasure" without a level attribute, any other a "treasure" with
// one. Returns null when nothing fits; contents() ignores that, so a floor may go without its
// chest.
Element* FloorMaker::chest(int level, bool b, std::optional<Spot> near) {
    const auto at = site.find(
        [&](int x, int y) {
            const Rect box = Site::chestBox(x, y);
            return inZone(box, b) && site.clearPx(box.grown(8)) &&
                   !site.hitsObject(box.grown(24), site.exitBoxes) &&
                   !site.used.get(x / CELL, (y + 8) / CELL, 1);
        },
        near);
    if (!at) return nullptr;
    Element& e =
        site.object(level < 0 ? "randomtreasure" : "treasure", at->x, at->y, Site::chestBox(at->x, at->y));
    e.set("itemID", "").set("store", "").set("droptype", "");
    if (level >= 0) e.set("level", level);
    site.reserve(Site::chestBox(at->x, at->y).cellsOf());
    return &e;
}

// Throws where chest() would return null: a missing key would otherwise go unnoticed, and a door
// with openwith "key" would have nothing to open it.
Element* FloorMaker::key(const char* tag, bool b) {
    const auto at = site.find([&](int x, int y) {
        const Rect box = Site::keyBox(x, y);
        return inZone(box, b) && site.clearPx(box.grown(8)) &&
               !site.hitsObject(box.grown(24), site.exitBoxes);
    });
    if (!at) throw site.fail(s.name + ": no room for the " + tag);
    Element& e = site.object(tag, at->x, at->y, Site::keyBox(at->x, at->y));
    e.set("number", 1).set("droptype", "noenemy");
    return &e;
}

// The fire needs clear ground, its ambush box only ground without walls, exits and solid things.
// That box is then listed as an object, which keeps later enemies, pillars and pools out of it.
void FloorMaker::campfire(bool b) {
    const auto at = site.find([&](int x, int y) {
        const Rect fire = Site::fireBox(x, y), amb = Site::ambushBox(x, y);
        return inZone(fire, b) && site.clearPx(fire.grown(8)) && site.noWallPx(amb) &&
               !site.hitsObject(amb, site.exitBoxes) && !site.hitsObject(amb, site.solids) &&
               !site.hitsObject(fire.grown(24), site.exitBoxes) && !site.used.get(x / CELL, y / CELL, 1);
    });
    if (!at) throw site.fail(s.name + ": no room for a camp fire");
    site.object("campfire", at->x, at->y, Site::fireBox(at->x, at->y)).set("firetype", 1);
    site.objects.push_back(Site::ambushBox(at->x, at->y));
    site.reserve(Site::fireBox(at->x, at->y).cellsOf());
}

void FloorMaker::merchant(bool b) {
    const auto& wares = s.family->shop;
    const int n = int(wares.size());
    // Two cells for each ware and one spare at either end. Three wares make 8 cells, from x - 8 to
    // x + 56: the wares stand at x, x + 16 and x + 32, and the merchant at x + 16, 24 pixels above
    // their row.
    const int rowW = 2 * n + 2; // cells
    const auto at = site.find([&](int x, int y) {
        const Rect area{x - 8, y - 24, x - 8 + rowW * CELL, y + 40};
        return inZone(area, b) && site.clearPx(area) && !site.hitsObject(area.grown(16), site.exitBoxes) &&
               site.used.all(area.cellsOf(), [](std::uint8_t u) { return u == 0; });
    });
    if (!at) throw site.fail(s.name + ": no room for the merchant");
    const int mx = at->x + (rowW / 2 - 2) * CELL, my = at->y - 8;
    site.object("merchant", mx, my, Site::npcBox("merchant", mx, my))
        .set("NPCType", "Merchant")
        .set("NPCDialogue", "Lost down here too? Spend your coins while you still breathe, friend.");
    for (int k = 0; k < n; ++k) {
        const int cx = at->x + 2 * k * CELL, cy = at->y + 16;
        site.object("treasure", cx, cy, Site::chestBox(cx, cy))
            .set("itemID", wares[std::size_t(k)])
            .set("store", "store")
            .set("droptype", "")
            .set("level", 4);
    }
    site.reserve(Rect{at->x - 8, at->y - 24, at->x - 8 + rowW * CELL, at->y + 40}.cellsOf());
}

// Free blocks to push east onto plain plates; each pair has a lane of its own.
void FloorMaker::plates(int n) {
    for (int i = 0; i < n; ++i) {
        const auto at = site.find([&](int x, int y) {
            // On multiples of 8 the lane is exactly 13 by 6 cells. All of them must be unreserved
            // and are reserved at once below, so the next pair cannot cross this lane. The plate
            // lies 40 pixels east of the block in the same row.
            if (x % 8 || y % 8) return false;
            const Rect lane{x - 32, y - 16, x + 72, y + 32}; // hero behind the block, block, gap, plate
            return inZone(lane, false) && site.clearPx(lane) &&
                   !site.hitsObject(lane.grown(8), site.exitBoxes) &&
                   site.used.all(lane.cellsOf(), [](std::uint8_t u) { return u == 0; });
        });
        if (!at) throw site.fail(s.name + ": no room for a plate and its block");
        const int bx = at->x, by = at->y, px = bx + 40;
        site.object("moveable_block", bx, by, Site::blockBox(bx, by), true)
            .set("blocktype", 0)
            .set("movetype", "allways")
            .set("leveltype", 1);
        site.object("triggertile", px, by, Site::plateBox(px, by));
        site.reserve(Rect{bx - 32, by - 16, bx + 72, by + 32}.cellsOf());
    }
}

// Plates that stay down once stepped on.
void FloorMaker::latches(int n) {
    for (int i = 0; i < n; ++i) {
        const auto at = site.find([&](int x, int y) {
            const Rect box = Site::plateBox(x, y);
            return inZone(box, false) && site.clearPx(box.grown(8)) &&
                   !site.hitsObject(box.grown(24), site.exitBoxes) && !site.used.get(x / CELL, y / CELL, 1);
        });
        if (!at) throw site.fail(s.name + ": no room for a latching plate");
        // The plates are numbered from 1 in the order they are placed.
        site.object("triggerkey", at->x, at->y, Site::plateBox(at->x, at->y)).set("number", i + 1);
        site.reserve(Site::plateBox(at->x, at->y).cellsOf());
    }
}

// The level named by pitLevel must already be in world_->built, so the lower floor has to be made
// first; if it is not there, this throws. When no cell suits or a way would be cut, the floor
// stays whole and the level's pitLevel becomes "none".
void FloorMaker::pits() {
    if (!world_ || s.pitLevel == "none") return;
    const auto it = world_->built.find(s.pitLevel);
    if (it == world_->built.end()) throw site.fail(s.name + ": falls into " + s.pitLevel + ", not made yet");
    const Level& below = it->second;
    const Grid<std::uint8_t> landing = openFloor(below);
    auto lands = [&](int cx, int cy) {
        // the fall point plus 16 for every point of the cell: [px, px + 40) x [py, py + 40) below
        const Rect r = Rect{cx * CELL, cy * CELL, cx * CELL + 40, cy * CELL + 40}.cellsOf();
        // For cell (10, 12) this asks for open floor at columns 10 to 14 and rows 12 to 16 below.
        // A cell beyond the lower level's edge fails, so no hole drops the hero outside it.
        return landing.all(r, [](std::uint8_t v) { return v != 0; });
    };
    Level& l = site.L;
    const Grid<T> before = l.t;
    int placed = 0;
    for (const auto& r : roomsA) {
        // Holes keep three cells from every side of the room, so a room 8 cells wide has just two
        // columns left for them.
        if (r.w() < 8 || r.h() < 8) continue;
        for (int y = r.y0 + 3; y < r.y1 - 3; ++y)
            for (int x = r.x0 + 3; x < r.x1 - 3; ++x) {
                if (l.t.at(x, y) != T::Floor || site.used.at(x, y) || site.keep.at(x, y) == 2) continue;
                if (Rect{x, y, x + 1, y + 1}.intersects({13, 16, 19, 23})) continue;
                bool nearThing = false;
                const Rect px{x * CELL - 24, y * CELL - 24, x * CELL + 32, y * CELL + 32};
                if (site.hitsObject(px, site.entries) || site.hitsObject(px, site.exitBoxes) ||
                    site.hitsObject(px, site.objects))
                    nearThing = true;
                if (nearThing || !lands(x, y)) continue;
                // a broken pattern of holes, not a solid slab
                if (lattice(x / 2, y / 2, std::uint32_t(hashText(s.name))) < 0.3) continue;
                l.t.at(x, y) = T::Pit;
                ++placed;
            }
    }
    if (!placed) {
        site.L.pitLevel = "none";
        return;
    }
    // holes must not cut any way through
    const auto seen = site.reach({{15, 18}}, doorsThrough);
    bool ok = true;
    for (const auto& e : site.entries)
        if (!seen.get(e.x0 / CELL, e.y0 / CELL, 0)) ok = false;
    for (const auto& e : site.exitBoxes)
        if (!seen.get(e.x0 / CELL, e.y0 / CELL, 0)) ok = false;
    if (!ok) {
        l.t = before;
        site.L.pitLevel = "none";
    }
}

// A channel across one room, a deck over it; tried across the rooms until one leaves every way open.
void FloorMaker::chasm() {
    Level& l = site.L;
    // Objects count as well as entrances and exits, so a key cannot be left beyond the channel.
    // Boxes wider than 32 pixels and those on ground that cannot be walked are passed over.
    auto open = [&] {
        const auto seen = site.reach({{15, 18}}, doorsThrough);
        for (const auto& e : site.entries)
            if (!seen.get(e.x0 / CELL, e.y0 / CELL, 0)) return false;
        for (const auto& e : site.exitBoxes)
            if (!seen.get(e.x0 / CELL, e.y0 / CELL, 0)) return false;
        for (const auto& o : site.objects)
            if (o.w() <= 32 && !seen.get(o.x0 / CELL, o.y0 / CELL, 1) && site.walkablePx(o)) return false;
        return true;
    };
    for (const auto& r : roomsA) {
        if (r.w() < 10 || r.h() < 8 || r.contains(15, 19)) continue;
        // The attempts alternate between a vertical and a horizontal channel, first at a third of
        // the room, then at two thirds less two cells. In a room 12 wide from column 4, attempt 0
        // takes columns 8 to 10 and attempt 2 columns 10 to 12.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const Grid<T> before = l.t;
            const bool vertical = attempt % 2 == 0;
            const int len = vertical ? r.w() : r.h();
            const int c = (vertical ? r.x0 : r.y0) + (attempt < 2 ? len / 3 : (2 * len) / 3 - 2);
            const int mid = vertical ? r.cy() : r.cx();
            for (int t = vertical ? r.y0 : r.x0; t < (vertical ? r.y1 : r.x1); ++t)
                for (int k = c; k < c + 3; ++k) {
                    const int x = vertical ? k : t, y = vertical ? t : k;
                    if (site.used.at(x, y)) continue;
                    // The deck is three cells long at the room's middle. Reserved cells were
                    // skipped above and keep their ground, so the channel may have gaps elsewhere.
                    const bool deck = t >= mid - 1 && t < mid + 2;
                    l.t.at(x, y) = deck ? T::Bridge : T::Water;
                }
            // The first channel that leaves every way open stays. If none does, the floor is left
            // without one and no error is raised.
            if (open()) return;
            l.t = before;
        }
    }
}

void FloorMaker::contents() {
    const bool tower = s.tower != nullptr;
    const bool top = tower && s.floor == s.tower->floors;
    // A tower floor never gets to the roles below: the top one, where floor equals floors, gets
    // the boss and a chest, the others nothing here.
    if (tower) {
        if (top) {
            enemies(1, false, s.tower->boss.c_str());
            chest(2, false);
        }
        return;
    }
    switch (s.role) {
    case Role::Hall:
        campfire(false);
        break;
    case Role::KeyRoom:
        // The key goes first because it throws when it finds no spot, while enemies simply come
        // fewer.
        key("key", false);
        enemies(4, false);
        break;
    case Role::BossKey:
        key("bosskey", false);
        enemies(4, false);
        break;
    case Role::Plates:
        plates(2);
        break;
    case Role::Latch:
        latches(2);
        break;
    case Role::Secret:
        chest(1, false);
        break;
    case Role::Rest:
        campfire(false);
        merchant(false);
        break;
    case Role::Treasure:
        chest(-1, false);
        enemies(3, false);
        break;
    case Role::Ante:
        campfire(false);
        chest(1, false);
        break;
    case Role::Boss: {
        // The boss stands 210 pixels below the hall's top, or 104 above its bottom if that is
        // higher. A hall from row 3 to 30 gives min(234, 136) = 136, one down to row 62 gives
        // min(234, 392) = 234. No search tests this spot.
        const int bx = zoneA.cx() * CELL, by = std::min(zoneA.y0 * CELL + 210, zoneA.y1 * CELL - 104);
        site.enemy(s.family->bossElement, bx, by);
        // a carpet down the arena to where the boss waits
        for (int y = zoneA.y0 + 1; y < zoneA.y1 - 1; ++y)
            for (int x = bx / CELL - 2; x < bx / CELL + 2; ++x)
                if (site.at(x, y) == T::Floor) site.set(x, y, T::Path);
        // The first box keeps later placements off the boss. The next three are read by arena(),
        // so contents() has to run before it.
        site.objects.push_back({bx - 52, by - 112, bx + 60, by + 8});
        bossGround = {bx - 88, by - 136, bx + 96, by + 40};
        bossReach[0] = {bx - 136, by - 24, bx + 136, by + 8};
        bossReach[1] = {bx - 16, by - 186, bx + 16, by + 116};
        chest(2, true);
        break;
    }
    case Role::Vault:
        enemies(1, false, "necroboss");
        key("bosskey", false);
        break;
    case Role::Wing:
        if (s.sideRoom->holds == "plates")
            plates(1);
        else if (s.sideRoom->holds == "chest")
            chest(1, false);
        else if (s.sideRoom->holds == "stats") {
            const auto at = site.find([&](int x, int y) {
                const Rect row = Site::shrineRow(x, y);
                return inZone(row, false) && site.clearPx(row.grown(8)) &&
                       !site.hitsObject(row.grown(16), site.exitBoxes);
            });
            if (!at) throw site.fail(s.name + ": no room for the shrines");
            site.object("stats", at->x, at->y, Site::shrineRow(at->x, at->y));
        }
        break;
    default:
        break;
    }
}

// The boss's arena: each family's hall has a plan of its own, kept clear of the ground the boss moves on,
// the carpet to it, the exits and the entrances: a pillared throne hall, burial niches with tombs, frozen
// pools in the corners, rock outcrops, broken walls round the middle, a cross between four pools, and a
// nave between two rows of columns. A plan that would cut a way off is dropped.
void FloorMaker::arena() {
    if (roomsA.empty() || !s.family) return;
    Level& l = site.L;
    const Grid<T> before = l.t;
    const Rect r = *std::max_element(roomsA.begin(), roomsA.end(), [](const Rect& a, const Rect& b) {
        return a.w() * a.h() < b.w() * b.h();
    });
    // Fills `c` (cells) with `t` where all of it and a ring round it is plain floor inside the hall, away
    // from the boss's ground and every object, exit and entrance.
    auto put = [&](const Rect& c, T t) {
        if (!c.inside(r)) return false;
        // the ring round the block may lean on the hall's own walls
        const Rect ring{std::max(c.x0 - 1, r.x0), std::max(c.y0 - 1, r.y0), std::min(c.x1 + 1, r.x1),
                        std::min(c.y1 + 1, r.y1)};
        const Rect px = ring.px();
        // The carpet is Path and not Floor, so a block never touches it. Blocks already placed
        // fail the test too, which leaves at least one cell between any two.
        if (!site.L.t.all(ring, [](T u) { return u == T::Floor; })) return false;
        if (!site.used.all(ring, [](std::uint8_t u) { return u == 0; })) return false;
        if (px.intersects(bossGround) || px.intersects(bossReach[0]) || px.intersects(bossReach[1]) ||
            site.hitsObject(px, site.objects) || site.hitsObject(px.grown(16), site.exitBoxes) ||
            site.hitsObject(px.grown(8), site.entries))
            return false;
        site.fill(c, t);
        return true;
    };
    const int x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1, cx = r.cx();
    // The largest block up to w x h that fits in a corner of the hall (fx, fy: right, bottom), three
    // cells below its top wall, where the ways in and out are.
    auto corner = [&](int fx, int fy, int w, int h, T t) {
        // Each try takes a cell off both sides, down to two: 8 by 3, then 7 by 2, 6 by 2 and so on
        // to 2 by 2. If even that is refused, the corner stays as it is.
        for (int k = 0; k <= std::max(w, h); ++k) {
            const int cw = std::max(2, w - k), ch = std::max(2, h - k);
            const int ax = fx ? x1 - 1 - cw : x0 + 1, ay = fy ? y1 - 1 - ch : y0 + 3;
            if (put({ax, ay, ax + cw, ay + ch}, t)) return;
        }
    };
    const std::pair<int, int> corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    switch (s.family->number) {
    case 1: // a throne hall: two rows of square pillars down its sides
        for (int y = y0 + 3; y + 2 <= y1 - 2; y += 5)
            put({x0 + 3, y, x0 + 5, y + 2}, T::Wall), put({x1 - 5, y, x1 - 3, y + 2}, T::Wall);
        break;
    case 2: // a tomb: piers out from both side walls make burial alcoves, a coffin in each
        // Six rows hold a pier of one row, a free row, a coffin of three and another free row. The
        // free rows are the ring that put() asks for, so a shorter step would make it refuse
        // blocks.
        for (int y = y0 + 4; y + 1 <= y1 - 2; y += 6) {
            put({x0, y, x0 + 4, y + 1}, T::Wall), put({x1 - 4, y, x1, y + 1}, T::Wall);
            put({x0 + 1, y + 2, x0 + 3, y + 5}, T::Cliff), put({x1 - 3, y + 2, x1 - 1, y + 5}, T::Cliff);
        }
        break;
    case 3: // a frozen crypt: an L of ice in each corner
        for (const auto& [fx, fy] : corners) corner(fx, fy, 8, 3, T::Water), corner(fx, fy, 3, 9, T::Water);
        break;
    case 4: // a snake pit: rock outcrops scattered over the floor
        // Forty is the number of tries, not of rocks: a try that lands badly is refused and not
        // repeated.
        for (int k = 0; k < 40; ++k) {
            const int w = rng().range(2, 3), h = rng().range(2, 3);
            const int ax = rng().range(x0 + 2, x1 - 2 - w), ay = rng().range(y0 + 2, y1 - 2 - h);
            put({ax, ay, ax + w, ay + h}, T::Cliff);
        }
        break;
    case 5: // ancient depths: four broken walls, an L in each quarter, round the middle
        for (const auto& [fx, fy] : corners) {
            const int ax = fx ? x1 - 10 : x0 + 4, ay = fy ? y1 - 6 : y0 + 4;
            put({ax, ay, ax + 6, ay + 2}, T::Wall);
            put({fx ? ax + 4 : ax, fy ? ay - 4 : ay + 2, fx ? ax + 6 : ax + 2, fy ? ay : ay + 6}, T::Wall);
        }
        break;
    case 6: // an oubliette: four pools cut the corners, so the floor is a cross
        // In a hall 24 wide the pools are 8 wide and start one cell from the side walls, which
        // leaves an arm of 6 cells between them.
        for (const auto& [fx, fy] : corners) corner(fx, fy, r.w() / 3, r.h() / 3, T::Water);
        break;
    default: // a church: a nave between two rows of columns, the aisles beyond them
        for (int y = y0 + 3; y + 2 <= y1 - 2; y += 4)
            put({cx - 7, y, cx - 5, y + 2}, T::Wall), put({cx + 5, y, cx + 7, y + 2}, T::Wall);
        break;
    }
    // All or nothing: one entrance or exit out of reach restores the hall as it was before the
    // first block.
    const auto seen = site.reach({{15, 18}}, doorsThrough);
    bool cut = false;
    for (const auto& e : site.entries) cut |= !seen.get(e.x0 / CELL, e.y0 / CELL, 0);
    for (const auto& e : site.exitBoxes) cut |= !seen.get(e.x0 / CELL, e.y0 / CELL, 0);
    if (cut) l.t = before;
}

// Pillars in a hall, in pairs across its middle, where nothing stands and no way is cut.
void FloorMaker::pillars(const Rect& r) {
    if (r.w() < 14 || r.h() < 12) return;
    Level& l = site.L;
    // Taken anew for each room, so a failed test below removes this room's pillars and leaves
    // those of the rooms before it.
    const Grid<T> before = l.t;
    // Pillars start three cells in from the walls. A room from column 2 to 30 is 28 wide and gets
    // them at columns 5, 11, 17 and 23.
    const int step = r.w() >= 28 ? 6 : 5;
    for (int y = r.y0 + 3; y + 2 <= r.y1 - 3; y += step)
        for (int x = r.x0 + 3; x + 2 <= r.x1 - 3; x += step) {
            const Rect c{x, y, x + 2, y + 2};
            const Rect px = c.grown(2).px();
            if (!site.L.t.all(c.grown(1), [](T t) { return t == T::Floor; })) continue;
            if (!site.used.all(c.grown(1), [](std::uint8_t u) { return u == 0; })) continue;
            if (site.hitsObject(px, site.objects) || site.hitsObject(px.grown(16), site.exitBoxes) ||
                site.hitsObject(px.grown(8), site.entries))
                continue;
            site.fill(c, T::Wall);
        }
    const auto seen = site.reach({{15, 18}}, doorsThrough);
    for (const auto& e : site.entries)
        if (!seen.get(e.x0 / CELL, e.y0 / CELL, 0)) l.t = before;
    for (const auto& e : site.exitBoxes)
        if (!seen.get(e.x0 / CELL, e.y0 / CELL, 0)) l.t = before;
}

// Some chambers get a runner down their length, some a pool in a corner.
void FloorMaker::furnish() {
    Level& l = site.L;
    for (const auto& r : roomsA) {
        if (r.w() < 9 || r.h() < 8 || s.role == Role::Boss) continue;
        // 0 to 2 give a runner, 3 and 4 a pool if the room is at least 11 by 9, and the rest leave
        // it bare.
        const int pick = rng().below(10);
        if (pick < 3) {
            const bool across = r.w() >= r.h();
            const Rect run = across ? Rect{r.x0 + 2, r.cy() - 1, r.x1 - 2, r.cy() + 1}
                                    : Rect{r.cx() - 1, r.y0 + 2, r.cx() + 1, r.y1 - 2};
            for (int y = run.y0; y < run.y1; ++y)
                for (int x = run.x0; x < run.x1; ++x)
                    if (site.at(x, y) == T::Floor) site.set(x, y, T::Path);
        } else if (pick < 5 && r.w() >= 11 && r.h() >= 9) {
            const Grid<T> before = l.t;
            // The pool lies against the lower end, one cell off the walls: in a room from column 4
            // to 16 it starts at column 5 or 11.
            const int x = rng().chance(50) ? r.x0 + 1 : r.x1 - 5, y = r.y1 - 4;
            const Rect pool{x, y, x + 4, y + 3};
            if (!site.used.all(pool.grown(1), [](std::uint8_t u) { return u == 0; })) continue;
            if (site.hitsObject(pool.grown(2).px(), site.objects) ||
                site.hitsObject(pool.grown(3).px(), site.exitBoxes) ||
                site.hitsObject(pool.grown(2).px(), site.entries))
                continue;
            site.fill(pool, T::Water);
            const auto seen = site.reach({{15, 18}}, doorsThrough);
            bool ok = true;
            for (const auto& e : site.entries) ok &= seen.get(e.x0 / CELL, e.y0 / CELL, 0) != 0;
            for (const auto& e : site.exitBoxes) ok &= seen.get(e.x0 / CELL, e.y0 / CELL, 0) != 0;
            if (!ok) l.t = before;
        }
    }
}

void FloorMaker::decorate() {
    furnish();
    for (const auto& r : roomsA) site.torches(r, 7);
    for (const auto& r : roomsB) site.torches(r, 7);
    // a few crates in corners, off the ways through
    const int n = (s.role == Role::Boss) ? 0 : rng().range(0, 2);
    for (int i = 0; i < n; ++i) {
        // There is no zone test, so a crate may also end up in the locked strip. The wall it leans
        // on may be to its left, right or above, but one below does not count.
        const auto at = site.find([&](int x, int y) {
            const Rect b = Site::crateBox(x, y);
            if (!site.clearPx(b.grown(4)) || site.hitsObject(b.grown(24), site.exitBoxes)) return false;
            if (b.intersects({96, 128, 160, 184})) return false;
            const Rect c = b.cellsOf();
            // against a wall
            return solidCell(site.at(c.x0 - 1, c.y0)) || solidCell(site.at(c.x1, c.y0)) ||
                   solidCell(site.at(c.x0, c.y0 - 1));
        });
        if (!at) break;
        site.object("crate", at->x, at->y, Site::crateBox(at->x, at->y)).set("type", 1);
    }
}

// The last test of the finished floor, which throws instead of passing on a level with a way cut
// off. Pits, channels and pillars have tested their own changes by now, but rooms, corridors and
// ports have not, so their faults show up here.
void FloorMaker::check() {
    const auto seen = site.reach({{15, 18}}, doorsThrough);
    auto reached = [&](int px, int py) { return seen.get(px / CELL, py / CELL, 0) != 0; };
    for (const auto& e : site.entries)
        if (!reached(e.x0, e.y0))
            throw site.fail(s.name + ": an entrance is cut off at " + std::to_string(e.x0) + "," +
                            std::to_string(e.y0));
    for (const auto& e : site.exitBoxes)
        if (!reached(e.x0, e.y0))
            throw site.fail(s.name + ": an exit is cut off at " + std::to_string(e.x0) + "," +
                            std::to_string(e.y0));
    if (!site.freeFloor({120, 148, 136, 164})) throw site.fail(s.name + ": (128, 164) is not open floor");
}

// The order matters. The lock decides the zones, the zones the rooms, and the gate needs rooms on
// both sides. Edge openings carve corridors, so the band is filled after them. Stairs look for
// solid cells above them and so need the finished walls. Contents keep their distance from exits
// and entrances, so all ports come first. Channels, holes and pillars come last, as they must
// leave every way to those places open.
void FloorMaker::run() {
    site.fill({0, 0, W, H}, T::Wall);
    site.objects.push_back({112, 140, 144, 172}); // where a lost hero is put back
    chooseLock();
    zones();
    // These roles get one hall instead of chambers. Lanes for blocks, the merchant's row and the
    // boss need unbroken ground that a chamber of 7 cells could not give. s.sideRoom must be set
    // for a wing.
    const bool hall = s.role == Role::Boss || s.role == Role::Rest || s.role == Role::Plates ||
                      s.role == Role::Under || (s.role == Role::Wing && s.sideRoom->holds != "chest");
    rooms(zoneA, roomsA, hall);
    joinRooms(roomsA);
    if (lock.port) {
        rooms(zoneB, roomsB, true);
        gateDoor();
    }
    for (const auto& p : s.ports)
        if (p.kind == Port::Edge) edgePort(p);
    if (lock.port) {
        // the wall the lock stands in, whole again wherever a corridor brushed it
        site.fill(band, T::Wall);
        // The gate lies within the band, so it has to be set after the fill, which would otherwise
        // wall it up.
        site.fill(gate, T::Doorway);
    }
    for (const auto& p : s.ports)
        if (p.kind == Port::Stairs) stairsPort(p);
    // Arrivals come after all the stairs, because arrivePort() measures its distance from the
    // exits placed so far.
    for (const auto& p : s.ports)
        if (p.kind == Port::Arrive) arrivePort(p);
    contents();
    if (s.role == Role::Chasm) chasm();
    pits();
    // no pillars where the boss needs its arena, or where falls from above must land
    bool landing = false;
    // Asks the blueprints and not the built levels: a floor that falls into this one is made
    // later, since its pits() needs this one finished.
    if (world_)
        for (const auto& other : world_->blueprints) landing |= other.pitLevel == s.name;
    if (s.role == Role::Boss)
        arena();
    else if (!landing)
        for (const auto& r : roomsA) pillars(r);
    decorate();
    check();
}

// The single rooms: one hall each.
void FloorMaker::single() {
    site.fill({0, 0, W, H}, T::Wall);
    site.objects.push_back({112, 140, 144, 172});
    zoneA = {2, 3, W - 2, H - 2};
    rooms(zoneA, roomsA, true);
    // pillars in the corners
    for (auto [x, y] : {std::pair{5, 6}, {W - 7, 6}, {5, H - 6}, {W - 7, H - 6}})
        site.fill({x, y, x + 2, y + 2}, T::Cliff);
    Level& l = site.L;
    // The things below stand on fixed cells without a search, so the level must be large enough
    // for them. They go in before the ports, whose searches then work round them.
    if (s.recipe == Recipe::SecretUp) {
        for (int k = 0; k < 2; ++k) {
            const int x = (10 + 10 * k) * CELL, y = 9 * CELL;
            site.object("treasure", x, y, Site::chestBox(x, y))
                .set("itemID", "")
                .set("store", "")
                .set("droptype", "")
                .set("level", 3);
        }
        const int mx = 15 * CELL, my = 24 * CELL;
        site.object("metatronscube", mx, my, {mx, my, mx + 16, my + 16});
    } else if (s.recipe == Recipe::Statue) {
        const int sx = 15 * CELL, sy = 24 * CELL;
        site.object("stats", sx, sy, Site::shrineRow(sx, sy));
        for (int k = 0; k < 6; ++k) {
            const int x = (5 + 4 * k) * CELL, y = 10 * CELL;
            site.object("landmark", x, y, Site::statueBox(x, y), true).set("statueType", k);
        }
    } else if (s.recipe == Recipe::ItemTest) {
        for (int k = 0; k <= 5; ++k) {
            const int x = (4 + 4 * k) * CELL, y = 9 * CELL;
            site.object("treasure", x, y, Site::chestBox(x, y))
                .set("itemID", "")
                .set("store", "")
                .set("droptype", "")
                .set("level", k);
        }
        const char* wares[] = {"sword_01", "bow_01", "shield_01", "helm_01"};
        for (int k = 0; k < 4; ++k) {
            const int x = (6 + 4 * k) * CELL, y = 24 * CELL;
            site.object("treasure", x, y, Site::chestBox(x, y))
                .set("itemID", wares[k])
                .set("store", "store")
                .set("droptype", "")
                .set("level", 4);
        }
        for (int k = 0; k < 3; ++k) {
            const int x = (22 + 2 * k) * CELL, y = 14 * CELL;
            site.object("crate", x, y, Site::crateBox(x, y)).set("type", 1);
        }
        // One torch is set by hand for each direction, which is why the torches() call at the end
        // leaves this room out.
        const char* dirs[] = {"up", "left", "right", "down"};
        const Spot at[] = {
            {8 * CELL, 1 * CELL}, {2 * CELL, 14 * CELL}, {(W - 4) * CELL, 14 * CELL}, {24 * CELL, 1 * CELL}};
        for (int k = 0; k < 4; ++k)
            l.entity("torchlight", at[k].x, at[k].y).set("dir", dirs[k]).set("torchtype", 1);
    }
    // No lock is chosen for a single room, so inB() is false for every port and arrivals get no
    // place to be near.
    for (const auto& p : s.ports)
        if (p.kind == Port::Stairs) stairsPort(p);
    for (const auto& p : s.ports)
        if (p.kind == Port::Arrive) arrivePort(p);
    if (s.recipe != Recipe::ItemTest) site.torches(roomsA.front(), 8);
    check();
}

} // namespace

// w must already hold the finished level that this floor's pits lead to, and the blueprints of all
// levels that may fall into this one.
void layoutFloor(const Blueprint& s, Level& l, const World& w) {
    FloorMaker f(s, l, &w);
    f.run();
}

// Passes no world, since single() makes no pits and asks nothing about other levels.
void layoutSingle(const Blueprint& s, Level& l) {
    FloorMaker f(s, l, nullptr);
    f.single();
}

} // namespace world
