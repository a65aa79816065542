// The shipped world as the game reads it: the level documents from the asset registry, joined by their
// exits, stairs, pits, dungeon rotation and ways out. Walking is checked on the hero's 16 x 16 box over
// 8-pixel cells, so a level that only looks joined on paper fails here.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <deque>
#include <map>
#include <set>
#include <sstream>

#include "Assets.h"

namespace {

// Pixel rectangles are half-open: x1 and y1 lie just outside. Boxes that share an edge do not
// meet, so {0,0,16,16} and {16,0,32,16} are apart, because 16 < 16 fails. The walk relies on this
// to let the hero stand flush against a wall or door.
struct Box {
    int x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

struct Element {
    std::string tag;
    int x = 0, y = 0;
    std::map<std::string, std::string> a;
    // A missing attribute reads as an empty string, so the comparisons below simply fail for
    // elements that lack it.
    std::string at(const std::string& k) const {
        const auto it = a.find(k);
        return it == a.end() ? std::string() : it->second;
    }
};

struct Doc {
    std::string name, pitLevel;
    int w = 0, h = 0; // cells
    bool bridge = false;
    std::vector<std::string> grid, pit, grid2;
    std::vector<Element> entities, exits, entrances, doors;
    // Takes cells, not pixels. Everything outside the level is solid, which keeps the walk inside
    // it. Pit cells count as solid too: the hero is not walked across a pit, and explore() handles
    // falls separately from the cells beside it.
    bool solid(int cx, int cy) const {
        if (cx < 0 || cy < 0 || cx >= w || cy >= h) return true;
        // The length checks let a layer be absent or have short rows; the lacking cells read as
        // open.
        const auto set = [&](const std::vector<std::string>& g) {
            return std::size_t(cy) < g.size() && std::size_t(cx) < g[std::size_t(cy)].size() &&
                   g[std::size_t(cy)][std::size_t(cx)] == '1';
        };
        return set(grid) || set(pit) || (bridge && set(grid2));
    }
    // Outside the layer the answer is false, the opposite of solid(), so looking past the level's
    // border does not find a fall.
    bool pitCell(int cx, int cy) const {
        return cy >= 0 && cx >= 0 && std::size_t(cy) < pit.size() &&
               std::size_t(cx) < pit[std::size_t(cy)].size() && pit[std::size_t(cy)][std::size_t(cx)] == '1';
    }
    bool anyPit() const {
        for (const auto& r : pit)
            if (r.find('1') != std::string::npos) return true;
        return false;
    }
};

// Splits a node's text into rows. A missing node gives no rows, and a newline at the end adds
// none, but a newline at the start would become an empty row 0 and shift the whole grid down by
// one cell.
std::vector<std::string> lines(const pugi::xml_node& n) {
    std::vector<std::string> out;
    std::istringstream in(n.text().as_string());
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A door covers 32 x 32 pixels but blocks just the half named here: the lower half for "up", the
// right half for "left", the left half for "right", and the upper half for any other type. An "up"
// door at 96,0 blocks {96,16,128,32}.
Box doorBox(const Element& d) {
    const std::string t = d.at("type");
    if (t == "up") return {d.x, d.y + 16, d.x + 32, d.y + 32};
    if (t == "left") return {d.x + 16, d.y, d.x + 32, d.y + 32};
    if (t == "right") return {d.x, d.y, d.x + 16, d.y + 32};
    return {d.x, d.y, d.x + 32, d.y + 16};
}
bool doorStandsOpen(const Element& d) {
    return d.at("open") == "True" || d.at("broken") == "True";
}
// Doors that are shut but open by other means are not key doors, so explore() walks through them
// as if they were open.
bool keyDoor(const Element& d) {
    return !doorStandsOpen(d) && d.at("openwith") == "key";
}

// Objects the hero cannot walk through, besides the doors.
std::vector<Box> solidObjects(const Doc& d) {
    // Blocks are taken where the level document puts them. The walk does not push a moveable
    // block, so a way that needs one moved counts as closed.
    std::vector<Box> out;
    for (const auto& e : d.entities) {
        if (e.tag == "landmark")
            out.push_back({e.x, e.y, e.x + 16, e.y + 16});
        else if (e.tag == "moveable_block")
            out.push_back({e.x - 1, e.y, e.x + 18, e.y + 16});
        else if (e.tag == "wifegrave")
            out.push_back({e.x - 16, e.y, e.x + 32, e.y + 16});
    }
    return out;
}

class World {
  public:
    std::map<std::string, Doc> docs;

    // The documents are read once, on the first call, and shared by the tests. A parse failure is
    // therefore reported in whichever test asks first. Callers get a const reference and must not
    // rely on changing a document.
    static const World& get() {
        static const World w;
        return w;
    }

  private:
    World() {
        for (const auto& entry : Assets::registry().entries()) {
            if (entry.kind != assets::Kind::Xml) continue;
            const std::string name(entry.name);
            const auto text = Assets::text(name);
            if (!text) continue;
            pugi::xml_document x;
            if (!x.load_buffer(text->data(), text->size())) {
                ADD_FAILURE() << name << " does not parse";
                continue;
            }
            const auto root = x.document_element();
            Doc d;
            d.name = name;
            d.w = root.attribute("width").as_int() / 8;
            d.h = root.attribute("height").as_int() / 8;
            d.pitLevel = root.attribute("PitLevel").as_string();
            d.bridge = std::string(root.attribute("BridgeGrid").as_string()) == "True";
            d.grid = lines(root.child("grid"));
            d.pit = lines(root.child("pit"));
            d.grid2 = lines(root.child("grid2"));
            auto read = [](const pugi::xml_node& n) {
                Element e;
                e.tag = n.name();
                for (const auto& a : n.attributes()) e.a[a.name()] = a.value();
                e.x = n.attribute("x").as_int();
                e.y = n.attribute("y").as_int();
                return e;
            };
            for (const auto& n : root.child("entities").children()) d.entities.push_back(read(n));
            // Arrival points and ways out share the <exits> node; the tag separates them here, so
            // the index and loops over exits see no entrances.
            for (const auto& n : root.child("exits").children())
                (std::string(n.name()) == "entrance" ? d.entrances : d.exits).push_back(read(n));
            for (const auto& n : root.child("doors").children()) d.doors.push_back(read(n));
            docs.emplace(name, std::move(d));
        }
    }
};

// These villages are both the roots of the exploration and the targets of the way back, each
// entered at the pixel 120,148.
const std::vector<std::string> START_AREAS = {"ow_d04", "ow_a12", "ow_d15", "ow_a09"};
const std::vector<std::string> WAY_OUTS = {"ow_e09", "ow_e01", "ow_a16", "ow_h13",
                                           "ow_h09", "dw_d11", "ow_h05"};

// Matches names such as "l03_01" but not "l03_02". Stairs marked "random" lead elsewhere from a
// first floor than from deeper levels, see explore().
bool firstFloor(const std::string& n) {
    return n.size() == 6 && n[0] == 'l' && n.substr(3) == "_01";
}

// Where the hero can stand in one level with a given set of doors open: hero boxes on the 8-pixel raster,
// each named by its top-left cell.
struct Walk {
    const Doc* d = nullptr;
    std::vector<Box> blocked;
    // The hero covers 2 x 2 cells with its top-left at cx,cy, so position 15,18 tests cells 15..16
    // by 18..19 and the pixel box {120,144,136,160}.
    bool fits(int cx, int cy) const {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (d->solid(cx + dx, cy + dy)) return false;
        const Box b{cx * 8, cy * 8, cx * 8 + 16, cy * 8 + 16};
        for (const auto& s : blocked)
            if (s.meets(b)) return false;
        return true;
    }
    // The positions reachable from a pixel box (the nearest fitting cell of its raster).
    std::set<std::pair<int, int>> from(int px, int py) const {
        // A start pixel may lie off the raster or slightly inside a wall, so growing squares of up
        // to two cells around it are tried and the first fit is taken. 120,148 gives cell 15,18,
        // because 148 / 8 is cut to 18. If nothing fits, the result is empty and this arrival
        // reaches nothing.
        std::set<std::pair<int, int>> seen;
        std::deque<std::pair<int, int>> q;
        for (int r = 0; r <= 2 && q.empty(); ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int cx = px / 8 + dx, cy = py / 8 + dy;
                    if (q.empty() && fits(cx, cy)) q.push_back({cx, cy}), seen.insert({cx, cy});
                }
        while (!q.empty()) {
            auto [x, y] = q.front();
            q.pop_front();
            const int n[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& m : n) {
                const std::pair<int, int> p{x + m[0], y + m[1]};
                // A position is marked when it is queued, not when it is taken out, so none enters
                // the queue twice.
                if (!seen.count(p) && fits(p.first, p.second)) seen.insert(p), q.push_back(p);
            }
        }
        return seen;
    }
};

// Ordered so that a set can hold the arrivals already walked. Two entrances of one level are
// separate arrivals, since a wall or a locked door may divide the parts they open onto.
struct Arrival {
    std::string level;
    int x, y; // the hero box's top-left
    bool operator<(const Arrival& o) const { return std::tie(level, x, y) < std::tie(o.level, o.x, o.y); }
};

// Everything reached from the start areas with the given key doors open (by level and door index).
struct Reach {
    std::set<std::string> levels;
    // Pairs of level name and index. For the keys the index counts in Doc::entities, for the doors
    // in Doc::doors, so pairs from the two kinds must not be compared with each other.
    std::set<std::pair<std::string, std::size_t>> keysFound, bossKeysFound, keyDoorsMet, bossDoorsMet;
    std::map<std::string, std::set<std::string>> leadsTo; // level -> levels its reachable ways lead to
    std::vector<std::string> problems;
};

// Walks breadth first over arrivals, not levels: each one floods its level on foot, records the
// keys and doors touched, then queues what the touched exits and pits lead to. Where the game
// would choose a destination at random, all the candidates are followed, so the result is what can
// be reached by some run, not by a particular one.
Reach explore(const World& w, const std::set<std::pair<std::string, std::size_t>>& openDoors) {
    Reach r;
    std::set<Arrival> done;
    std::deque<Arrival> todo;
    for (const auto& s : START_AREAS) todo.push_back({s, 120, 148});
    // The candidates for the random links, gathered in advance because they depend on exits
    // elsewhere in the world. A level with two such exits is listed twice, which costs little as
    // repeated arrivals are dropped.
    std::vector<std::string> entryLevels, secretLevels;
    for (const auto& [name, d] : w.docs)
        for (const auto& e : d.exits) {
            if (e.tag == "exit_random") entryLevels.push_back(name);
            if (e.at("toEntrance") == "secret_01") secretLevels.push_back(name);
        }
    auto arriveAt = [&](const std::string& level, const std::string& entrance, const std::string& from) {
        const auto it = w.docs.find(level);
        if (it == w.docs.end()) {
            r.problems.push_back(from + " leads to " + level + ", which is no level");
            return;
        }
        bool found = false;
        for (const auto& e : it->second.entrances)
            if (e.at("fromExit") == entrance) todo.push_back({level, e.x, e.y}), found = true;
        // The level name is cut out of the message text: "ow_d04's exit at 16,0" gives "ow_d04".
        // Callers must keep the name first and follow it with an apostrophe, or the graph of ways
        // gets wrong keys.
        r.leadsTo[from.substr(0, from.find('\''))].insert(level);
        if (!found)
            r.problems.push_back(from + " arrives in " + level + " at no entrance \"" + entrance + "\"");
    };
    while (!todo.empty()) {
        const Arrival a = todo.front();
        todo.pop_front();
        // Links run in circles, so without this check the queue would not empty.
        if (!done.insert(a).second) continue;
        r.levels.insert(a.level);
        const Doc& d = w.docs.at(a.level);
        Walk walk{&d, solidObjects(d)};
        for (std::size_t i = 0; i < d.doors.size(); ++i)
            if (keyDoor(d.doors[i]) && !openDoors.count({a.level, i}))
                walk.blocked.push_back(doorBox(d.doors[i]));
        const auto seen = walk.from(a.x, a.y);
        // The hero box is grown by one pixel on each side so that standing flush counts as
        // touching. From cell 10 it spans 80..96, and a shut door starting at 96 is met because 96
        // < 97. Without the margin a shut door could not be met at all, as the walk stops at its
        // edge.
        auto touched = [&](const Box& b) {
            for (const auto& [cx, cy] : seen)
                if (Box{cx * 8 - 1, cy * 8 - 1, cx * 8 + 17, cy * 8 + 17}.meets(b)) return true;
            return false;
        };
        for (std::size_t i = 0; i < d.entities.size(); ++i) {
            const auto& e = d.entities[i];
            // A key's box reaches from 8 pixels above its y to 8 below, unlike the exits, whose
            // box starts at their y.
            if ((e.tag == "key" || e.tag == "bosskey") && touched({e.x, e.y - 8, e.x + 16, e.y + 8}))
                (e.tag == "key" ? r.keysFound : r.bossKeysFound).insert({a.level, i});
        }
        for (std::size_t i = 0; i < d.doors.size(); ++i)
            if (keyDoor(d.doors[i]) && touched(doorBox(d.doors[i])))
                (d.doors[i].at("bossdoor") == "boss" ? r.bossDoorsMet : r.keyDoorsMet).insert({a.level, i});
        // falls
        if (d.anyPit())
            for (const auto& [cx, cy] : seen)
                for (int dy = -1; dy <= 2; ++dy)
                    for (int dx = -1; dx <= 2; ++dx)
                        if (d.pitCell(cx + dx, cy + dy)) {
                            // Tested before queuing, because the main loop looks the level up with
                            // at(), which throws for an unknown name.
                            if (!w.docs.count(d.pitLevel))
                                r.problems.push_back(a.level + " falls into " + d.pitLevel);
                            else {
                                // The landing point is the pit cell moved two cells right and
                                // down: pit cell 5,6 lands at 56,64. Walk::from() then looks for
                                // room near it.
                                todo.push_back({d.pitLevel, (cx + dx) * 8 + 16, (cy + dy) * 8 + 16});
                                r.leadsTo[a.level].insert(d.pitLevel);
                            }
                            // Pushes both counters past their limit of 2, which ends the two
                            // loops: one fall is enough for each standing position. The search
                            // covers the ring of cells around the hero box, since the box itself
                            // cannot overlap a pit.
                            dx = dy = 3;
                        }
        for (const auto& e : d.exits) {
            if (!touched({e.x, e.y, e.x + 16, e.y + 16})) continue;
            const std::string to = e.at("levelName"), entrance = e.at("toEntrance");
            const bool stairs = e.at("stairs") == "stairs";
            const std::string from =
                a.level + "'s exit at " + std::to_string(e.x) + "," + std::to_string(e.y);
            // The order of these branches matters: the special links are sorted out first, and the
            // last branch takes levelName literally.
            if (e.tag == "exit_random") {
                for (int f = 1; f <= 7; ++f) arriveAt("l0" + std::to_string(f) + "_01", entrance, from);
            } else if (to == "random" && stairs) {
                // The grave level returns to the start point of the villages and not to an
                // entrance, so it queues the arrivals itself and must record the ways as well.
                if (a.level == "ow_wife_01")
                    for (const auto& s : START_AREAS)
                        todo.push_back({s, 120, 148}), r.leadsTo[a.level].insert(s);
                else if (firstFloor(a.level))
                    for (const auto& l : entryLevels) arriveAt(l, entrance, from);
                else
                    for (const auto& l : WAY_OUTS) arriveAt(l, entrance, from);
            } else if (stairs && entrance == "secret_02") {
                // The stairs up from the secret side can come out in any level that has a way down
                // to it, so all of those are tried.
                for (const auto& l : secretLevels) arriveAt(l, entrance, from);
            } else if (!stairs && entrance == "secret_01") {
                arriveAt("secret_up", entrance, from);
            } else {
                arriveAt(to, entrance, from);
            }
        }
    }
    return r;
}

// Keys are counters: open a door once more keys of its kind have been found than doors spent, until
// nothing new opens.
struct Unlocked {
    Reach last;
    std::set<std::pair<std::string, std::size_t>> open;
    std::vector<std::string> stuck;
};

// Explores again after each round of opened doors, because what lies behind them may hold more
// keys. It ends since every further round opens at least one door and their number is finite. Keys
// are counted over the whole world, not per level.
Unlocked unlockAll(const World& w) {
    Unlocked u;
    for (;;) {
        u.last = explore(w, u.open);
        std::size_t keysSpent = 0, bossSpent = 0;
        for (const auto& o : u.open)
            (w.docs.at(o.first).doors[o.second].at("bossdoor") == "boss" ? bossSpent : keysSpent)++;
        bool opened = false;
        // With two keys found, one door open and two more doors met, the first opens (2 > 1) and
        // the second waits (2 > 2 fails) until a later round finds another key. Boss keys and boss
        // doors are counted apart in the same way.
        for (const auto& d : u.last.keyDoorsMet)
            if (!u.open.count(d) && u.last.keysFound.size() > keysSpent)
                u.open.insert(d), ++keysSpent, opened = true;
        for (const auto& d : u.last.bossDoorsMet)
            if (!u.open.count(d) && u.last.bossKeysFound.size() > bossSpent)
                u.open.insert(d), ++bossSpent, opened = true;
        if (!opened) break;
    }
    for (const auto& [name, d] : w.docs)
        for (std::size_t i = 0; i < d.doors.size(); ++i)
            if (keyDoor(d.doors[i]) && !u.open.count({name, i}))
                u.stuck.push_back(name + " door " + std::to_string(i));
    return u;
}

// The walk is long; both tests that need it share one.
const Unlocked& unlocked() {
    static const Unlocked u = unlockAll(World::get());
    return u;
}

TEST(World, TheHubCarriesBridgeLayersItDoesNotBuild) {
    const auto text = Assets::text("ow_c09");
    ASSERT_TRUE(text);
    pugi::xml_document x;
    ASSERT_TRUE(x.load_buffer(text->data(), text->size()));
    const auto root = x.document_element();
    EXPECT_EQ(root.attribute("width").as_int(), 256);
    EXPECT_EQ(root.attribute("height").as_int(), 256);
    EXPECT_STREQ(root.attribute("PitLevel").as_string(), "none");
    EXPECT_STREQ(root.attribute("BridgeGrid").as_string(), "False");
    // 256 pixels at 8 per cell make 32 rows of 32. With BridgeGrid "False", Doc::solid() leaves
    // grid2 out, so these layers may hold walls without blocking the hub.
    for (const char* layer : {"grid2", "grid3", "grid4", "grid5"}) {
        const auto rows = lines(root.child(layer));
        EXPECT_EQ(rows.size(), 32u) << layer;
        for (const auto& r : rows) EXPECT_EQ(r.size(), 32u) << layer;
    }
}

TEST(World, StartAreasLeaveTheHeroRoomAtTheStartPoint) {
    const World& w = World::get();
    const Box hero{120, 148, 136, 164};
    for (const auto& name : START_AREAS) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(w.docs.count(name));
        const Doc& d = w.docs.at(name);
        // The end is rounded up so that partly covered cells are tested too: y from 148 to 164
        // touches rows 18, 19 and 20, one more than the raster box the walk starts from.
        for (int cy = hero.y0 / 8; cy < (hero.y1 + 7) / 8; ++cy)
            for (int cx = hero.x0 / 8; cx < (hero.x1 + 7) / 8; ++cx)
                EXPECT_FALSE(d.solid(cx, cy)) << cx << "," << cy;
        for (const auto& e : d.exits) EXPECT_FALSE(hero.meets({e.x, e.y, e.x + 16, e.y + 16})) << e.tag;
        for (const auto& e : d.doors) EXPECT_FALSE(hero.meets(doorBox(e)));
        for (const auto& b : solidObjects(d)) EXPECT_FALSE(hero.meets(b));
        bool fire = false;
        for (const auto& e : d.entities) fire |= e.tag == "campfire";
        EXPECT_TRUE(fire);
    }
}

// A new character starts with nothing to fight with and no black coins: its own village must give it a
// weapon, or it walks unarmed through the guardians' land to the one that does.
TEST(World, EveryStartVillageKeepsTheFreeSword) {
    const World& w = World::get();
    for (const auto& area : START_AREAS) {
        bool sword = false;
        for (const auto& [name, d] : w.docs) {
            if (name.rfind("house_", 0) != 0) continue;
            // A house belongs to a village if one of its own exits leads there; the village's exit
            // into the house is not looked at.
            const bool hosted = std::any_of(d.exits.begin(), d.exits.end(),
                                            [&](const Element& e) { return e.at("levelName") == area; });
            for (const auto& e : d.entities)
                sword |= hosted && e.tag == "treasure" && e.at("itemID") == "sword_01_z" &&
                         e.at("store") == "store";
        }
        EXPECT_TRUE(sword) << area;
    }
}

TEST(World, EveryLevelIsReachedFromTheStartAreasAndLeadsBack) {
    const World& w = World::get();
    // An exact count, to be changed together with the set of shipped levels. It also keeps the
    // loops below from passing on a world that failed to load.
    ASSERT_EQ(w.docs.size(), 424u);
    const Unlocked& u = unlocked();
    for (const auto& p : u.last.problems) ADD_FAILURE() << p;
    for (const auto& [name, d] : w.docs)
        if (name != "item_test_level") {
            EXPECT_TRUE(u.last.levels.count(name)) << name << " is never reached";
        }
    // and back: every level reached leads on to a start area again
    std::map<std::string, std::set<std::string>> back;
    // Turns the ways around, so one search starting at the villages finds all levels that lead to
    // them, instead of one search per level. The ways are kept per level, joined over all its
    // arrivals.
    for (const auto& [from, tos] : u.last.leadsTo)
        for (const auto& to : tos) back[to].insert(from);
    std::set<std::string> home(START_AREAS.begin(), START_AREAS.end());
    std::deque<std::string> q(START_AREAS.begin(), START_AREAS.end());
    while (!q.empty()) {
        const std::string l = q.front();
        q.pop_front();
        for (const auto& p : back[l])
            if (home.insert(p).second) q.push_back(p);
    }
    for (const auto& l : u.last.levels)
        EXPECT_TRUE(home.count(l)) << l << " never leads back to a start area";
}

// A gate that shuts nothing off is a lock on an empty room: with its doors shut, some way out of the level
// must be out of reach from the point a lost hero is put back at.
TEST(World, EveryShutGateCutsOffAWay) {
    const World& w = World::get();
    std::size_t gated = 0;
    for (const auto& [name, d] : w.docs) {
        // All doors that do not stand open count here, not just those that need a key.
        std::vector<Box> shut;
        for (const auto& e : d.doors)
            if (!doorStandsOpen(e)) shut.push_back(doorBox(e));
        if (shut.empty()) continue;
        ++gated;
        // Counts the exits touched on foot from 120,148, each once however many positions touch
        // it. Shutting the doors must lower the count by at least one.
        auto exitsFrom = [&](bool closed) {
            Walk walk{&d, solidObjects(d)};
            if (closed) walk.blocked.insert(walk.blocked.end(), shut.begin(), shut.end());
            const auto seen = walk.from(120, 148);
            std::size_t n = 0;
            for (const auto& e : d.exits)
                for (const auto& [cx, cy] : seen)
                    if (Box{cx * 8 - 1, cy * 8 - 1, cx * 8 + 17, cy * 8 + 17}.meets(
                            {e.x, e.y, e.x + 16, e.y + 16})) {
                        ++n;
                        break;
                    }
            return n;
        };
        EXPECT_LT(exitsFrom(true), exitsFrom(false)) << name << ": its gate shuts off no way";
    }
    // Guards against an empty pass: if the doors were no longer read, the loop above would skip
    // all levels and check nothing.
    EXPECT_GT(gated, 40u);
}

TEST(World, EveryKeyDoorHasItsKeyFoundBeforeIt) {
    const World& w = World::get();
    const Unlocked& u = unlocked();
    for (const auto& s : u.stuck) ADD_FAILURE() << s << " cannot be opened with the keys found before it";
    std::size_t doors = 0;
    for (const auto& [name, d] : w.docs)
        for (const auto& e : d.doors) doors += keyDoor(e);
    EXPECT_GT(doors, 7u);
    // The opened set holds key doors alone, so equal sizes mean that all of them opened; the stuck
    // list above names those that did not.
    EXPECT_EQ(u.open.size(), doors);
}

} // namespace

// The house sheet stacks one full tile layout per kind of house; each house draws from one band only,
// and the houses of the forest, the desert, the snow, the highlands, the castle and the devil's house
// each draw from a band of their own.
TEST(World, HousesDrawFromTheBandOfTheirRegion) {
    // One band is 512 cells in index order: tile 511 is in band 0 and tile 512 in band 1.
    constexpr int bandCells = 16 * 32;
    const auto sheet = Assets::image("TILES_HOUSE_01");
    ASSERT_TRUE(sheet);
    const int sheetCells = (sheet->width() / 8) * (sheet->height() / 8);
    auto bandOf = [&](const char* house) {
        const auto text = Assets::text(house);
        EXPECT_TRUE(text) << house;
        if (!text) return -1;
        pugi::xml_document x;
        x.load_buffer(text->data(), text->size());
        std::set<int> bands;
        for (const char* layer : {"background_tiles", "detail_tiles", "foreground_tiles"}) {
            // Newlines become commas so that a single split covers all rows. Rows must not end in
            // a comma, since that would leave an empty piece, on which std::stoi throws.
            std::string cells = x.document_element().child(layer).text().as_string();
            for (char& c : cells)
                if (c == '\n') c = ',';
            std::istringstream in(cells);
            for (std::string v; std::getline(in, v, ',');) {
                const int i = std::stoi(v);
                // Negative indices name no tile. They must be skipped before the division, because
                // -1 / 512 is 0 and would count as band 0.
                if (i < 0) continue;
                EXPECT_LT(i, sheetCells) << house << " " << layer;
                bands.insert(i / bandCells);
            }
        }
        EXPECT_EQ(bands.size(), 1u) << house;
        return bands.empty() ? -1 : *bands.begin();
    };
    // forest ow_d04, desert ow_a09, snow ow_d15, highlands ow_g10, castle gate ow_h06b, the devil's house
    const std::vector<int> bands = {bandOf("house_01"), bandOf("house_08"), bandOf("house_15"),
                                    bandOf("house_24"), bandOf("house_23"), bandOf("house_26")};
    // A set drops equal values, so the sizes match just when the six bands differ. Two houses that
    // failed with -1 would also show up here.
    EXPECT_EQ(std::set<int>(bands.begin(), bands.end()).size(), bands.size());
    EXPECT_EQ(bandOf("house_03"), bands[0]) << "one village, one kind of house";
}

// A boss that overlaps a wall as it enters is turned away, so the dark world's last hall must hold the
// Demiurge's 132 x 110 body where it stands and where it enters, 8 px right and down.
TEST(World, TheDemiurgesHallHoldsItsBody) {
    const World& w = World::get();
    ASSERT_TRUE(w.docs.count("dw_c09"));
    const Doc& d = w.docs.at("dw_c09");
    int found = 0;
    for (const auto& e : d.entities) {
        if (e.tag != "demiurge") continue;
        ++found;
        for (const int shift : {0, 8}) {
            // The element's position is the middle of the body's lower edge: at 128,128 the body
            // is {62,18,194,128}, which covers columns 7..24 and rows 2..15. Pit cells fail the
            // check as well as walls.
            const Box body{e.x + shift - 66, e.y + shift - 110, e.x + shift + 66, e.y + shift};
            for (int cy = body.y0 / 8; cy < (body.y1 + 7) / 8; ++cy)
                for (int cx = body.x0 / 8; cx < (body.x1 + 7) / 8; ++cx)
                    EXPECT_FALSE(d.solid(cx, cy)) << "shift " << shift << " cell " << cx << "," << cy;
        }
    }
    // Without this count the test would pass in a hall where the boss is absent.
    EXPECT_EQ(found, 1);
}
