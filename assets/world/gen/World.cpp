// From the plan to one blueprint per level, with every link turned into ports on both sides; then
// every level laid out, tiled and written. The world is made once, on the first request.
#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "Blueprint.h"
#include "world/LevelNames.h"

namespace world {
namespace {

using namespace plan;

// Row 1 is 'a' and row 8 is 'h'.
const char ROWS[] = "abcdefgh";

// Row 4, column 4 under "ow_" gives "ow_d04". The row must be 1 to 8, since ROWS[8] is the
// terminating zero.
std::string gridName(const char* prefix, int row, int col) {
    return std::string(prefix) + ROWS[row - 1] + two(col);
}

// The name has a direction: "x-y-1" is the first exit from x and also the arrival in y, while the
// way back is "y-x-1". Both ports must use the same order of names or they do not meet.
std::string linkName(const std::string& a, const std::string& b, int k) {
    return a + "-" + b + "-" + std::to_string(k);
}

// Returns null for a level that has no note, so readers of Blueprint::area have to test it first,
// as span() does.
const Area* areaNote(const std::string& name) {
    for (const auto& a : areas())
        if (a.name == name) return &a;
    return nullptr;
}

std::string themeName(int k) {
    return "TILES_0" + std::to_string(k);
}

// Ports are remembered by position, not by address, because a level's port vector goes on growing
// after the link is made. Ports are only ever appended here, so the positions stay right.
struct EdgeLink {
    std::string a, b;
    std::size_t pa, pb;
};

// Fills the world in three stages: add() for every level, then the link methods, which look levels
// up by name, then placeEdges() once the edges are known.
class Builder {
  public:
    explicit Builder(World& w) : w_(w) {}

    // The returned reference lasts only until the next add(), which may move the whole vector. A
    // name already planned throws before anything is changed.
    Blueprint& add(Blueprint s) {
        if (w_.index.count(s.name)) throw std::logic_error("level planned twice: " + s.name);
        // The size before the push is the new level's position. This line has to precede the move,
        // which takes the name out of `s`.
        w_.index[s.name] = w_.blueprints.size();
        w_.blueprints.push_back(std::move(s));
        return w_.blueprints.back();
    }
    // An unknown name throws, so a slip in the plan's tables stops the build here. The reference
    // holds as long as no level is added.
    Blueprint& at(const std::string& name) {
        const auto it = w_.index.find(name);
        if (it == w_.index.end()) throw std::logic_error("the plan names no level " + name);
        return w_.blueprints[it->second];
    }
    bool has(const std::string& name) const { return w_.index.count(name) != 0; }

    // Both ways across an edge: `sa` is the side of `a`.
    void edge(const std::string& a, const std::string& b, Side sa, int count = 2,
              const std::string& tagA = "exit", const std::string& tagB = "exit", int offset = -1) {
        Port pa, pb;
        pa.kind = pb.kind = Port::Edge;
        pa.to = pa.levelName = b;
        pb.to = pb.levelName = a;
        pa.side = sa;
        pb.side = opposite(sa);
        pa.count = pb.count = count;
        pa.offset = pb.offset = offset;
        pa.tag = tagA;
        pb.tag = tagB;
        // One side's exits are the other side's arrivals: with a count of 2, "a-b-1" and "a-b-2"
        // leave `a` and enter `b`, and the "b-a" names go the other way.
        for (int k = 1; k <= count; ++k) {
            pa.out.push_back(linkName(a, b, k));
            pb.in.push_back(linkName(a, b, k));
            pb.out.push_back(linkName(b, a, k));
            pa.in.push_back(linkName(b, a, k));
        }
        Blueprint& sa_ = at(a);
        Blueprint& sb_ = at(b);
        sa_.ports.push_back(pa);
        sb_.ports.push_back(pb);
        // Read after both pushes, so size() - 1 is the port just added on each side.
        edges_.push_back({a, b, sa_.ports.size() - 1, sb_.ports.size() - 1});
    }

    // Both ways by stairs: down from `a` to `b`.
    void stairs(const std::string& a, const std::string& b, const std::string& artA = "", bool down = true) {
        Port pa, pb;
        pa.kind = pb.kind = Port::Stairs;
        pa.to = pa.levelName = b;
        pb.to = pb.levelName = a;
        // `down` describes the port in `a`, and `b` gets the contrary. The towers pass false
        // because their second level is the upper one.
        pa.down = down;
        pb.down = !down;
        pa.art = artA;
        pa.out = {linkName(a, b, 1)};
        pb.in = {linkName(a, b, 1)};
        pb.out = {linkName(b, a, 1)};
        pa.in = {linkName(b, a, 1)};
        at(a).ports.push_back(pa);
        at(b).ports.push_back(pb);
    }

    // A house: the facade's door in the host, the bottom edge of the house.
    void house(const std::string& host, const std::string& house) {
        Port ph, pi;
        ph.kind = Port::Door;
        ph.to = ph.levelName = house;
        ph.tag = "exit_house";
        pi.kind = Port::Edge;
        pi.side = Side::Down;
        pi.to = pi.levelName = host;
        pi.tag = "exit_ow";
        // Two exits of two cells each, as span() reckons them, fill cells 14 to 17 of a house 32
        // cells wide, leaving 14 on either side. The port is not put in edges_, so placeEdges()
        // does not move it.
        pi.offset = 14;
        for (int k = 1; k <= 2; ++k) {
            ph.out.push_back(linkName(host, house, k));
            pi.in.push_back(linkName(host, house, k));
            pi.out.push_back(linkName(house, host, k));
            ph.in.push_back(linkName(house, host, k));
        }
        at(host).ports.push_back(ph);
        at(house).ports.push_back(pi);
    }

    // Adds one side only. A caller that wants a way back must add the port at the other end
    // itself, with matching names.
    void port(const std::string& level, Port p) { at(level).ports.push_back(std::move(p)); }

    // Openings along an edge: both sides agree on where, inside what each side can offer.
    void placeEdges() {
        for (const auto& e : edges_) {
            Blueprint& a = at(e.a);
            Blueprint& b = at(e.b);
            Port& pa = a.ports[e.pa];
            Port& pb = b.ports[e.pb];
            // An offset given to edge() is kept as it stands; only the default of -1 asks for a
            // place to be found.
            if (pa.offset >= 0) {
                pb.offset = pa.offset;
                continue;
            }
            auto [la, ha] = span(a, pa.side, pa.count);
            auto [lb, hb] = span(b, pb.side, pb.count);
            // The overlap of both ranges. For two exits, a 48-cell side offers starts 6 to 38 and
            // a 32-cell side 6 to 22, so together they offer 6 to 22.
            const int lo = std::max(la, lb), hi = std::min(ha, hb);
            if (hi < lo) throw std::logic_error("no room for the opening between " + e.a + " and " + e.b);
            // A fresh generator for each link, seeded with the two names, so the draw does not
            // depend on how many links came before it.
            Rng rng(e.a + e.b);
            // The argument is the number of possible starts: 17 for the range 6 to 22, and 1 when
            // lo and hi are equal.
            pa.offset = pb.offset = lo + rng.below(hi - lo + 1);
        }
    }

  private:
    // First cells an opening of `count` exits may start at on a side of a level.
    static std::pair<int, int> span(const Blueprint& s, Side side, int count) {
        const int len = horizontalEdge(side) ? s.cw : s.ch;
        // Six cells stay clear at each end, and every exit takes two cells. With 48 cells and two
        // exits, the last start is 48 - 6 - 4 = 38.
        int lo = 6, hi = len - 6 - 2 * count;
        // Only outdoor() sets `area`, and even there it may be null, so the pointer is tested
        // before the note is read.
        const bool topTaken = s.area && (!s.area->entry.empty() || s.area->mouth == "dark");
        // With an entry or a dark mouth in the level, openings on the left and right sides start
        // at cell 17 or later.
        if (topTaken && !horizontalEdge(side)) lo = std::max(lo, 17);
        // Outdoor grid levels give up two more cells at the far end of their left and right sides:
        // 36 instead of 38 in the 48-cell case.
        if (s.recipe == Recipe::Area && !horizontalEdge(side)) hi = std::min(hi, len - 8 - 2 * count);
        return {lo, hi};
    }

    World& w_;
    std::vector<EdgeLink> edges_;
};

// Leaves cw and ch alone, so a grid level has the size that Blueprint gives by default.
Blueprint outdoor(const std::string& name, char region, int col, int row) {
    Blueprint s;
    s.name = name;
    s.recipe = Recipe::Area;
    s.region = region;
    s.sheet = plan::region(region).sheet;
    s.gridCol = col;
    s.gridRow = row;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with "dw".
    s.dark = name.rfind("dw", 0) == 0;
    s.area = areaNote(name);
    return s;
}

// The first and last floors of a family are 48 cells a side and those between 32. The role has no
// say here; planWorld() raises the height of a Descent floor itself.
int floorCells(const Family& f, int k, Role role) {
    if (k == 1 || k == f.floors) return 48;
    (void)role;
    return 32;
}

// All levels are added before the first link, because links look up both ends by name and hold
// references into the blueprint vector, which must not grow meanwhile.
void planWorld(World& w) {
    Builder b(w);

    // The overworld and the dark world grids.
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 16; ++col)
            b.add(outdoor(gridName("ow_", row, col), overworldMap[std::size_t(8 - row)][std::size_t(col - 1)],
                          col, row));
    // The map's first line is the highest row: here row 6 is read from index 0 and row 1 from
    // index 5. gridLinks() relies on the same direction when it treats row + 1 as up.
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 11; ++col)
            b.add(outdoor(gridName("dw_", row, col), darkWorldMap[std::size_t(6 - row)][std::size_t(col - 1)],
                          col, row));

    // The extra areas.
    for (const auto& e : extras()) {
        Blueprint s;
        s.name = e.name;
        s.recipe = Recipe::Extra;
        s.region = e.region;
        s.sheet = plan::region(e.region).sheet;
        s.cw = e.w / CELL;
        s.ch = e.h / CELL;
        s.dark = e.name.rfind("dw", 0) == 0;
        // A pointer to the plan's own entry, not a copy, so the table has to live as long as the
        // world. The same goes for house, family, sideRoom and tower below.
        s.extra = &e;
        b.add(s);
    }

    // Houses.
    for (const auto& h : houses()) {
        Blueprint s;
        s.name = h.name;
        s.recipe = Recipe::House;
        s.cw = 32;
        s.ch = 24;
        s.sheet = "TILES_HOUSE_01";
        s.house = &h;
        b.add(s);
    }

    // Dungeon families.
    for (const auto& f : families()) {
        // Links join neighbouring floors and roles belong to single floors, so 5 floors need 4
        // links and 5 roles. The chain below indexes f.links without a further check.
        if (int(f.links.size()) != f.floors - 1 || int(f.roles.size()) != f.floors)
            throw std::logic_error("family l0" + std::to_string(f.number) +
                                   ": roles or links do not fit its floors");
        // The name comes from the note's own floor number, so two notes for one floor are caught
        // by add() as a level planned twice.
        for (const auto& note : f.roles) {
            Blueprint s;
            s.name = "l0" + std::to_string(f.number) + "_" + two(note.floor);
            s.recipe = Recipe::Floor;
            s.family = &f;
            s.floor = note.floor;
            s.role = note.role;
            s.cw = s.ch = floorCells(f, note.floor, note.role);
            // Only the height changes: a Descent between the first and last floors is 32 wide and
            // 48 high.
            if (note.role == Role::Descent) s.ch = 48;
            s.sheet = themeName(f.number);
            b.add(s);
        }
        for (const auto& side : f.side) {
            Blueprint s;
            s.name = side.name;
            s.recipe = Recipe::Floor;
            s.family = &f;
            s.role = side.role;
            // Side rooms get neither a size nor a floor number here and keep Blueprint's defaults;
            // sideRoom is set for them alone.
            s.sideRoom = &side;
            s.sheet = themeName(f.number);
            b.add(s);
        }
    }

    // Towers.
    for (const auto& t : towers())
        for (int k = 1; k <= t.floors; ++k) {
            Blueprint s;
            s.name = t.prefix + two(k);
            s.recipe = Recipe::Tower;
            s.tower = &t;
            s.floor = k;
            s.sheet = "TILES_01";
            b.add(s);
        }

    // Single levels.
    {
        Blueprint s;
        s.name = "secret_up";
        s.recipe = Recipe::SecretUp;
        s.sheet = "TILES_OW_SECRET";
        b.add(s);
        s.name = "statue";
        s.recipe = Recipe::Statue;
        s.sheet = "TILES_01";
        b.add(s);
        // The same blueprint is used three times, as add() takes a copy. What is not set again
        // carries over, so this level has the statue's sheet, TILES_01.
        s.name = "item_test_level";
        s.recipe = Recipe::ItemTest;
        b.add(s);
    }

    // ---- links --------------------------------------------------------------------------------------
    std::set<std::pair<std::string, std::string>> walled, crossing;
    // Pairs are stored with the smaller name first, so the plan may list the two levels either way
    // round. joined() builds its key in the same order.
    for (const auto& [x, y] : walls()) walled.insert({std::min(x, y), std::max(x, y)});
    for (const auto& [x, y] : crossings()) crossing.insert({std::min(x, y), std::max(x, y)});
    // A wall overrides everything. Without one, neighbours join when they share a region or when
    // the plan lists a crossing between them.
    auto joined = [&](const Blueprint& a, const Blueprint& c) {
        const auto key = std::make_pair(std::min(a.name, c.name), std::max(a.name, c.name));
        if (walled.count(key)) return false;
        return a.region == c.region || crossing.count(key) != 0;
    };
    // Each level looks only right and up, so every neighbouring pair is met once, and edge() makes
    // both directions. The 8 by 16 grid has 120 + 112 = 232 pairs to consider.
    auto gridLinks = [&](const char* prefix, int rows, int cols) {
        for (int row = 1; row <= rows; ++row)
            for (int col = 1; col <= cols; ++col) {
                const std::string here = gridName(prefix, row, col);
                if (col < cols) {
                    const std::string right = gridName(prefix, row, col + 1);
                    if (joined(b.at(here), b.at(right))) b.edge(here, right, Side::Right);
                }
                if (row < rows) {
                    const std::string up = gridName(prefix, row + 1, col);
                    if (joined(b.at(here), b.at(up))) b.edge(here, up, Side::Up);
                }
            }
    };
    gridLinks("ow_", 8, 16);
    gridLinks("dw_", 6, 11);

    for (const auto& l : links()) {
        // For an edge, the link's width is the number of exits side by side. Everything else
        // becomes stairs, drawn as a mouth only when they start in ow_d11.
        if (l.via == Via::Edge)
            b.edge(l.a, l.b, sideOf(l.side), l.width);
        else
            b.stairs(l.a, l.b, l.a == "ow_d11" ? "mouth" : "");
    }
    for (const auto& h : houses()) {
        b.house(h.host, h.name);
        // Houses are appended in the same order as their door ports, so the n-th hosted house
        // belongs to the level's n-th Door port.
        b.at(h.host).hosted.push_back(&h);
    }

    // Dungeon entries and the ways out.
    for (const auto& a : areas()) {
        if (!a.entry.empty()) {
            // The entry's exit and arrival names mirror those of the stairs on each family's first
            // floor: "dungeon_in" leaves here and arrives there, "dungeon_back" does the reverse.
            // The attributes carry the entry and this area's own name.
            Port p;
            p.kind = Port::Stairs;
            p.tag = "exit_random";
            p.to = "random";
            p.out = {"dungeon_in"};
            p.in = {"dungeon_back"};
            p.attrs = {{"tileMap", a.entry}, {"exit", a.name}};
            p.art = "mouth";
            b.port(a.name, p);
        }
        // An arrival only, for the "dungeon_out" stairs of the Rest and Boss floors. The text of
        // wayOut is not used here, just whether there is any.
        if (!a.wayOut.empty()) {
            Port p;
            p.kind = Port::Arrive;
            p.in = {"dungeon_out"};
            p.art = "cave";
            b.port(a.name, p);
        }
    }

    // Family floors: the chain, the side rooms, the ways out, the secret room.
    for (const auto& f : families()) {
        const std::string pre = "l0" + std::to_string(f.number) + "_";
        // The sides already holding an opening, by level. Stairs are not entered, since they take
        // no edge.
        std::map<std::string, std::set<Side>> used;
        static const Side order[] = {Side::Right, Side::Down, Side::Left, Side::Up};
        // Tries the four sides in turn, starting at `turn` and wrapping round, until one is free
        // in `a` with its opposite free in `c`. Family 2 at floor 1 has turn 3 and so starts with
        // Up, then Right, Down and Left.
        auto freeSide = [&](const std::string& a, const std::string& c, int turn) {
            for (int i = 0; i < 4; ++i) {
                const Side s = order[std::size_t((i + turn) % 4)];
                if (!used[a].count(s) && !used[c].count(opposite(s))) return s;
            }
            throw std::logic_error("no free side between " + a + " and " + c);
        };
        for (int k = 1; k < f.floors; ++k) {
            const std::string a = pre + two(k), c = pre + two(k + 1);
            // Link k - 1 joins floors k and k + 1: 'e' means an open edge, any other letter
            // stairs.
            if (f.links[std::size_t(k - 1)] == 'e') {
                // keep going the way the chain went: into the side facing the arrival's
                Side s = freeSide(a, c, f.number + k);
                // Both ends are booked. Leaving floor 1 by the right takes the left side of floor
                // 2, so the next link cannot land on it.
                used[a].insert(s);
                used[c].insert(opposite(s));
                b.edge(a, c, s);
            } else {
                b.stairs(a, c);
            }
        }
        for (const auto& side : f.side) {
            // Side rooms choose after the whole chain is placed, so they get only sides the chain
            // has left over.
            const Side s = freeSide(side.off, side.name, f.number);
            used[side.off].insert(s);
            used[side.name].insert(opposite(s));
            b.edge(side.off, side.name, s);
            b.at(side.off).sideRooms.push_back(side.name);
        }
        // the first floor's stairs back out, to where the dungeon was entered
        {
            Port p;
            p.kind = Port::Stairs;
            p.to = p.levelName = "random";
            p.down = false;
            p.out = {"dungeon_back"};
            p.in = {"dungeon_in"};
            b.port(pre + "01", p);
        }
        for (const auto& note : f.roles) {
            // These stairs have an exit name but no arrival, so they lead out one way.
            if (note.role == Role::Rest || note.role == Role::Boss) {
                Port p;
                p.kind = Port::Stairs;
                p.to = p.levelName = "random";
                p.down = false;
                p.out = {"dungeon_out"};
                b.port(pre + two(note.floor), p);
            }
            if (note.role == Role::Secret) {
                Port p;
                p.kind = Port::Edge;
                p.to = p.levelName = "secret_up";
                // Both exits carry the same name, so either one leads to the single arrival in
                // secret_up. The port is added directly, not through edge(), and placeEdges()
                // therefore leaves it alone.
                p.out = {"secret_01", "secret_01"};
                p.art = "secret";
                // a side of its own, away from the chain
                Side s = Side::Up;
                // Takes the first side not yet booked, in the order Right, Down, Left, Up. Only
                // this level's own side matters, as the other end is not an edge.
                for (Side t : order)
                    if (!used[pre + two(note.floor)].count(t)) {
                        s = t;
                        break;
                    }
                used[pre + two(note.floor)].insert(s);
                p.side = s;
                b.port(pre + two(note.floor), p);
                Port back;
                back.kind = Port::Arrive;
                // Where the stairs of secret_up come back to, under a name separate from the way
                // there.
                back.in = {"secret_02"};
                back.art = "secret";
                b.port(pre + two(note.floor), back);
            }
        }
        // the pit field falls into the next floor
        for (const auto& note : f.roles)
            if (note.role == Role::PitField || note.role == Role::Pits)
                b.at(pre + two(note.floor)).pitLevel = pre + two(note.floor + 1);
    }

    // Towers: stairs up from the overworld and between floors.
    for (const auto& t : towers()) {
        // `down` is false because floor k + 1 lies above floor k; stairs() then gives the upper
        // floor the matching way down.
        for (int k = 1; k < t.floors; ++k) b.stairs(t.prefix + two(k), t.prefix + two(k + 1), "", false);
    }

    // The secret room, the final area, the test level.
    {
        Port in;
        in.kind = Port::Arrive;
        in.in = {"secret_01"};
        b.port("secret_up", in);
        Port back;
        back.kind = Port::Stairs;
        back.to = back.levelName = "secret_up";
        back.down = false;
        back.out = {"secret_02"};
        b.port("secret_up", back);

        Port ng;
        ng.kind = Port::Stairs;
        ng.to = ng.levelName = "random";
        ng.out = {"newgame"};
        ng.art = "newgame";
        b.port("ow_wife_01", ng);

        Port test;
        test.kind = Port::Stairs;
        test.to = test.levelName = "ow_d04";
        test.down = false;
        // One way only: ow_d04 gets an arrival under this name but no exit to the test level.
        test.out = {linkName("item_test_level", "ow_d04", 1)};
        b.port("item_test_level", test);
        Port arrive;
        arrive.kind = Port::Arrive;
        arrive.in = {linkName("item_test_level", "ow_d04", 1)};
        b.port("ow_d04", arrive);
    }

    // Last, since an edge added after this would keep its offset of -1.
    b.placeEdges();
}

} // namespace

// The static is initialised once, even with several threads calling. If the build throws, nothing
// is kept and the next call starts again. Code run during the build must not call world() itself,
// which is why layoutFloor() is handed `made`.
World& world() {
    static World w = [] {
        World made;
        planWorld(made);
        // The plan must lay out exactly the shipped levels: no name left without a document, none extra.
        const auto names = levelnames::all();
        const std::set<std::string> shipped(names.begin(), names.end());
        std::set<std::string> planned;
        for (const auto& b : made.blueprints) planned.insert(b.name);
        if (planned != shipped) {
            // "+name" marks a level the plan has and the list lacks, "-name" the contrary.
            std::string odd;
            for (const auto& n : planned)
                if (!shipped.count(n)) odd += " +" + n;
            for (const auto& n : shipped)
                if (!planned.count(n)) odd += " -" + n;
            throw std::logic_error("the world plan's levels differ from the shipped list:" + odd);
        }
        // Layout: pit targets before the levels above them, so falls land on open floor.
        std::vector<std::size_t> order;
        // Everything but the family floors goes first, in planned order; the loop below adds those
        // floors and their side rooms.
        for (std::size_t i = 0; i < made.blueprints.size(); ++i)
            if (made.blueprints[i].recipe != Recipe::Floor) order.push_back(i);
        for (const auto& f : plan::families()) {
            const std::string pre = "l0" + std::to_string(f.number) + "_";
            // From the deepest floor up: a pit on floor 3 drops to floor 4, which by then is
            // already in made.built for layoutFloor() to consult.
            for (int k = f.floors; k >= 1; --k) order.push_back(made.index.at(pre + two(k)));
            for (const auto& side : f.side) order.push_back(made.index.at(side.name));
        }
        std::string problems;
        for (std::size_t i : order) {
            // A failing level is noted and the loop goes on, so one run reports every level with a
            // problem. The throw after the loop discards the whole world, never returning a
            // partial one.
            try {
                const Blueprint& s = made.blueprints[i];
                Level l(s.name, s.cw, s.ch, T::Wall);
                l.tileSet = s.sheet;
                l.pitLevel = s.pitLevel;
                switch (s.recipe) {
                case Recipe::Area:
                case Recipe::Extra:
                    layoutOutdoor(s, l);
                    break;
                case Recipe::House:
                    layoutHouse(s, l);
                    break;
                case Recipe::Floor:
                case Recipe::Tower:
                    layoutFloor(s, l, made);
                    break;
                // The secret room, the statue and the test level end up here.
                default:
                    layoutSingle(s, l);
                    break;
                }
                // The number comes from the level's name alone, so the order of layout has no
                // effect on it.
                tile(l, std::uint32_t(hashText(s.name)));
                made.documents[s.name] = documentText(l);
                // The level is moved away here, so its document has to be written first.
                made.built.emplace(s.name, std::move(l));
            } catch (const std::exception& e) {
                problems += std::string(e.what()) + "\n";
            }
        }
        if (!problems.empty()) {
            std::fputs(problems.c_str(), stderr);
            throw std::logic_error("the world plan does not lay out (see above)");
        }
        return made;
    }();
    return w;
}

} // namespace world
