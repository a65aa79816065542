// Link checks: exits, entrances, the dungeon entries and ways out, the secret room, the star gate, the
// grid's edge links and the link graph of the whole world.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

#include "Check.h"
#include "Links.h"

namespace levelcheck {

namespace {

// The pointers refer to elements inside d, in document order, so the result must not outlive the
// document or a change to its element list.
std::vector<const Element*> exitsOf(const Document& d) {
    std::vector<const Element*> out;
    for (const auto& e : d.elements)
        if (isExit(e.name)) out.push_back(&e);
    return out;
}

// Callers compare the count with one, so a missing entrance (0) and a duplicated one (2 or more)
// fail the same test and the number can go straight into the message.
int entrancesNamed(const Document& d, const std::string& name) {
    int n = 0;
    for (const Element* e : d.all("entrance"))
        if (e->text("fromExit") == name) ++n;
    return n;
}

// Two notions of random exist: an exit_random element is a dungeon entry, while another exit with
// levelName "random" leads out of a floor or on from ow_wife_01. This test picks the second kind
// only.
bool isRandomExit(const Element& e) {
    return e.name != "exit_random" && e.text("levelName") == "random";
}

void targets(const World& w, Report& r) {
    for (const auto& d : w.docs())
        for (const Element* e : exitsOf(d)) {
            // The dungeon entries are judged by dungeonEntries instead, through their tileMap.
            if (e->name == "exit_random") continue;
            const std::string ln = e->text("levelName");
            // "random" passes here although it names no level; randomExits decides where it may
            // stand. After a bad name the loop moves on, so that exit gets one error and not
            // several.
            if (ln != "random" && !isLevelName(ln)) {
                r.error(d.name, e->where() + ": levelName " + quote(ln) + " is no level");
                continue;
            }
            if (ln == "item_test_level")
                r.error(d.name, e->where() + ": no exit may lead to item_test_level");
            const std::string to = e->text("toEntrance");
            // The exception covers an exit of secret_up that names secret_up itself and carries
            // secret_02, the return stairs that secretRoom asks for. Any other exit into secret_up
            // must carry secret_01.
            if (ln == "secret_up" && to != "secret_01" && !(d.name == "secret_up" && to == "secret_02"))
                r.error(d.name, e->where() + ": only secret_01 exits lead to secret_up");
        }
}

void entrances(const World& w, Report& r) {
    for (const auto& d : w.docs())
        for (const Element* e : exitsOf(d)) {
            const std::string to = e->text("toEntrance");
            // Tested before the special exits are skipped, because they too need a name: other
            // checks gather their toEntrance values and look them up in several levels.
            if (to.empty()) {
                r.error(d.name, e->where() + ": empty toEntrance");
                continue;
            }
            if (specialExit(*e)) continue;
            const Document* target = w.find(e->text("levelName"));
            // Without a parsed target there is nothing to count, and a count of zero would blame
            // the exit for a document that could not be read.
            if (!target || !target->parsed) continue;
            const int n = entrancesNamed(*target, to);
            // Both zero and two are errors: with none there is no place to arrive, with two the
            // place is ambiguous.
            if (n != 1)
                r.error(d.name, e->where() + ": " + target->name + " has " + std::to_string(n) +
                                    " entrances " + quote(to) + ", not exactly one");
        }
}

void randomExits(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        // Counted afresh for each document, since only the figure for ow_wife_01 is tested after
        // the loop.
        int count = 0;
        for (const Element* e : exitsOf(d)) {
            if (!isRandomExit(*e)) continue;
            ++count;
            if (d.info.family != Family::Floor && d.name != "ow_wife_01")
                r.error(d.name, e->where() + ": \"random\" exits belong on dungeon floors and in ow_wife_01");
            if (!isStairs(*e)) r.error(d.name, e->where() + ": a \"random\" exit must be a stairs exit");
        }
        // The parsed test keeps an unreadable ow_wife_01 from also being reported as holding 0
        // exits.
        if (d.name == "ow_wife_01" && d.parsed && count != 1)
            r.error(d.name, "holds " + std::to_string(count) +
                                " \"random\" exits, not one (the way to the next cycle)");
    }
}

void dungeonEntries(const World& w, Report& r) {
    int total = 0;
    std::map<int, std::vector<std::string>> byTheme;
    for (const auto& d : w.docs())
        for (const Element* e : d.all("exit_random")) {
            // Counted before the theme is validated, so the world total includes entries with a
            // bad tileMap while byTheme does not.
            ++total;
            const std::string tm = e->text("tileMap");
            // Zero means that the tileMap is no theme, which leaves 1 to 7 as usable keys for
            // byTheme.
            const int k = themeNumber(tm);
            if (!k) {
                r.error(d.name, e->where() + ": tileMap " + quote(tm) + " is no dungeon theme");
                continue;
            }
            byTheme[k].push_back(d.name);
            if (!isStairs(*e)) r.error(d.name, e->where() + ": a dungeon entry must be a stairs exit");
            const int closes = closureTheme(d.name);
            // Theme 6 has no fixed home and is exempt here; the other themes must lie in the level
            // that entryLevelOf names.
            if (k != 6 && d.name != entryLevelOf(k))
                r.error(d.name, e->where() + ": the " + tm + " entry belongs in " + entryLevelOf(k));
            if (k == 6 && closes)
                r.error(d.name,
                        e->where() +
                            ": the TILES_06 entry must not lie on a level its own boss does not close");
            if (closes && closes != k)
                r.error(d.name, e->where() + ": this level closes with the TILES_0" + std::to_string(closes) +
                                    " boss");
        }
    if (total != 7)
        r.error("world", std::to_string(total) + " exit_random elements, not seven (one per theme)");
    // The total alone is not enough. Seven entries with two of theme 2 and none of theme 5 pass
    // the test above, but this loop reports 2 entries of TILES_02 and 0 of TILES_05.
    for (int k = 1; k <= 7; ++k) {
        const auto it = byTheme.find(k);
        const int n = it == byTheme.end() ? 0 : int(it->second.size());
        if (n != 1)
            r.error("world", std::to_string(n) + " entries of TILES_0" + std::to_string(k) + ", not one");
    }
    for (const char* name : {"ow_c07", "ow_e05", "ow_b14", "ow_f14", "ow_g15", "ow_h04", "ow_d11"})
        if (const Document* d = w.find(name); d && d->parsed && !d->holds("dungeonentrance"))
            r.error(name, "holds no dungeonentrance");
}

std::set<std::string> entryNames(const World& w) {
    std::set<std::string> out;
    // Gathers the distinct arrival names of the entries in the whole world. Empty names are
    // dropped, otherwise firstFloors would demand an entrance with an empty fromExit on each first
    // floor.
    for (const auto& d : w.docs())
        for (const Element* e : d.all("exit_random"))
            if (!e->text("toEntrance").empty()) out.insert(e->text("toEntrance"));
    return out;
}

void firstFloors(const World& w, Report& r) {
    const auto names = entryNames(w);
    for (int k = 1; k <= 7; ++k) {
        const Document* d = w.find(floorName(k, 1));
        if (!d || !d->parsed) continue;
        // The names of all entries are required on each first floor, not just the name used by
        // that theme's own entry. A new toEntrance on a single exit_random therefore obliges all
        // seven first floors to have a matching entrance.
        for (const auto& n : names) {
            const int c = entrancesNamed(*d, n);
            if (c != 1)
                r.error(d->name,
                        std::to_string(c) + " entrances " + quote(n) + " for the dungeon entries, not one");
        }
        // One exit must satisfy both conditions; a random edge exit plus unrelated stairs does not
        // count as a way back.
        bool back = false;
        for (const Element* e : exitsOf(*d)) back = back || (isRandomExit(*e) && isStairs(*e));
        if (!back) r.error(d->name, "no \"random\" stairs exit back to the entry");
    }
}

// Levels holding a dungeon entry, and the six fixed ones.
std::set<std::string> entryLevels(const World& w) {
    std::set<std::string> out;
    // The fixed levels go in even if their exit_random is missing, so their arrivals are still
    // checked. The loop over the documents then adds wherever else an entry lies, such as the
    // theme 6 one. entryLevelOf yields an empty name for a theme without a fixed level.
    for (int k = 1; k <= 7; ++k)
        if (!entryLevelOf(k).empty()) out.insert(entryLevelOf(k));
    for (const auto& d : w.docs())
        if (d.holds("exit_random")) out.insert(d.name);
    return out;
}

void entryArrivals(const World& w, Report& r) {
    // The mirror image of firstFloors: here the names come from the random exits of the first
    // floors, and each of them must match one entrance in each entry level, since such an exit
    // does not name its destination.
    std::set<std::string> back;
    for (int k = 1; k <= 7; ++k)
        if (const Document* d = w.find(floorName(k, 1)))
            for (const Element* e : exitsOf(*d))
                if (isRandomExit(*e) && !e->text("toEntrance").empty()) back.insert(e->text("toEntrance"));
    for (const auto& name : entryLevels(w)) {
        const Document* d = w.find(name);
        if (!d || !d->parsed) continue;
        // Stays empty for a level that does not close, which makes the overlap test below a no-op
        // there.
        std::vector<Rect> blocking;
        if (closureTheme(name))
            for (const Element* x : d->all("exit_random")) blocking.push_back(blockingBox(*x));
        for (const auto& n : back) {
            const int c = entrancesNamed(*d, n);
            if (c != 1)
                r.error(name,
                        std::to_string(c) + " entrances " + quote(n) + " for the first floors, not one");
            // Runs for each entrance with that name, even when the count was already wrong. An
            // arrival inside a blocking box would put the hero where the closed entry stands.
            for (const Element* en : d->all("entrance"))
                if (en->text("fromExit") == n)
                    for (const Rect& b : blocking)
                        if (entranceBox(*en).overlaps(b))
                            r.error(name, en->where() + " lies in the Blocking box " + b.str() +
                                              " that closes the entry");
        }
    }
}

void waysOut(const World& w, Report& r) {
    std::set<std::string> out;
    // First floors are left out because their random exits lead back to the entry levels, which
    // entryArrivals covers. Random exits on deeper floors lead to the levels given by wayOutOf.
    for (const auto& d : w.docs())
        if (d.info.family == Family::Floor && !isFirstFloor(d.name))
            for (const Element* e : exitsOf(d))
                if (isRandomExit(*e) && !e->text("toEntrance").empty()) out.insert(e->text("toEntrance"));
    for (int k = 1; k <= 7; ++k) {
        const Document* d = w.find(wayOutOf(k));
        if (!d || !d->parsed) continue;
        // As with the entries, a name used on any deeper floor must have one entrance in the
        // way-out level of each theme, not only in that of its own theme.
        for (const auto& n : out) {
            const int c = entrancesNamed(*d, n);
            if (c != 1)
                r.error(d->name, std::to_string(c) + " entrances " + quote(n) + " for the ways out, not one");
        }
    }
    // Besides the boss floor of each theme, these two floors must also offer stairs out.
    std::vector<std::string> need{"l05_01", "l05_07"};
    for (int k = 1; k <= 7; ++k) need.push_back(floorName(k, bossFloorOf(k)));
    for (const auto& name : need) {
        const Document* d = w.find(name);
        if (!d || !d->parsed) continue;
        bool has = false;
        for (const Element* e : exitsOf(*d)) has = has || (isRandomExit(*e) && isStairs(*e));
        if (!has) r.error(name, "no \"random\" stairs exit out of the dungeon");
    }
}

void secretRoom(const World& w, Report& r) {
    for (const auto& d : w.docs())
        for (const Element* e : exitsOf(d)) {
            const std::string to = e->text("toEntrance");
            if (to == "secret_01" && isStairs(*e))
                r.error(d.name,
                        e->where() + ": a secret_01 exit must be an edge exit (stairs go to its levelName)");
            if (to == "secret_02" && d.name != "secret_up")
                r.error(d.name, e->where() + ": only secret_up's stairs lead back with secret_02");
        }
    // Checks the room itself first; the loop further down then checks the levels that lead into
    // it.
    if (const Document* s = w.find("secret_up"); s && s->parsed) {
        if (entrancesNamed(*s, "secret_01") != 1)
            r.error(s->name, "needs exactly one entrance \"secret_01\"");
        // The return stairs are recognised by secret_02 together with a levelName other than
        // "random". An edge exit with the same name does not count.
        bool back = false;
        for (const Element* e : exitsOf(*s))
            back = back ||
                   (isStairs(*e) && e->text("toEntrance") == "secret_02" && e->text("levelName") != "random");
        if (!back)
            r.error(s->name,
                    "no stairs exit with toEntrance \"secret_02\" back to the level it was entered from");
    }
    for (const auto& d : w.docs()) {
        bool hasSecret = false;
        for (const Element* e : exitsOf(d)) hasSecret = hasSecret || e->text("toEntrance") == "secret_01";
        // Only levels with a secret_01 exit need a place to come back to.
        if (!hasSecret || !d.parsed) continue;
        const int n = entrancesNamed(d, "secret_02");
        if (n != 1) {
            r.error(d.name, std::to_string(n) + " entrances \"secret_02\", not one");
            continue;
        }
        const Terrain& t = w.terrain(d);
        if (!t.usable()) continue;
        // Cannot stay null after the loop: the count above proved that one entrance has fromExit
        // secret_02, and the loop uses the same comparison.
        const Element* back = nullptr;
        // Starting points of the flood: the other entrances, the fixed hero position and the
        // landing places from the levels above. The secret_02 entrance is kept out, because
        // seeding it would make it reachable from itself and the test could not fail.
        std::vector<int> seeds;
        for (const Element* en : d.all("entrance")) {
            if (en->text("fromExit") == "secret_02")
                back = en;
            else {
                auto s = t.seeds(entranceBox(*en));
                seeds.insert(seeds.end(), s.begin(), s.end());
            }
        }
        auto s = t.seeds(heroBox(128, 164));
        seeds.insert(seeds.end(), s.begin(), s.end());
        for (const Document* up : w.above(d)) {
            auto l = w.landingSeeds(*up, d);
            seeds.insert(seeds.end(), l.begin(), l.end());
        }
        // The flood runs with the hidden wall closed. If the return entrance is reached even so,
        // it lies on the near side of the wall and the hero is not shut in after coming back.
        const Reach reach = flood(t, seeds, t.policy(true, true, false));
        bool ok = false;
        // One reached node under the entrance box is enough, on either of the two layers. An
        // entrance box that yields no nodes leaves ok false and is reported.
        for (int n2 : t.seeds(entranceBox(*back)))
            for (int layer = 0; layer < 2; ++layer)
                ok = ok || reach.reached(t.node(t.nodeX(n2), t.nodeY(n2), layer));
        if (!ok)
            r.error(d.name, back->where() +
                                " cannot be reached from the level's other arrivals without the hidden "
                                "wall: the hero would come back behind it");
    }
}

// The levels reachable from the start areas without entering `avoid`.
std::set<std::string> reachedAvoiding(const World& w, const std::string& avoid) {
    // Breadth-first search over graph nodes, while the result holds level names: a level is
    // included as soon as one of its nodes is reached.
    const LinkGraph g(w);
    std::vector<std::uint8_t> seen(std::size_t(g.size()), 0);
    std::deque<int> queue;
    // Start nodes are queued without being compared with avoid, so the caller must pass a level
    // that is not a start area.
    for (int n : g.startNodes()) {
        seen[std::size_t(n)] = 1;
        queue.push_back(n);
    }
    std::set<std::string> out;
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        out.insert(g.node(n).doc->name);
        // Nodes are marked when queued, not when taken out, so none enters the queue twice. Nodes
        // of avoid are neither marked nor queued, which cuts off whatever lies only behind them.
        for (int m : g.next(n))
            if (!seen[std::size_t(m)] && g.node(m).doc->name != avoid) {
                seen[std::size_t(m)] = 1;
                queue.push_back(m);
            }
    }
    return out;
}

void starGate(const World& w, Report& r) {
    std::vector<std::pair<const Document*, const Element*>> gates;
    for (const auto& d : w.docs())
        for (const Element* g : d.all("stargate")) gates.push_back({&d, g});
    // A wrong number of gates does not end the check; each gate found is still examined.
    if (gates.size() != 1) r.error("world", std::to_string(gates.size()) + " stargate elements, not one");
    // Gate levels are remembered by address and looked up with &d below, so both loops must see
    // the same stored documents.
    std::set<const Document*> gateLevels;
    for (auto& [d, g] : gates) {
        gateLevels.insert(d);
        // The gate stands 8 px above the element's y, so y must be at least 138: at 137 the gate
        // is at 129 and is reported.
        if (g->y - 8 < 130)
            r.error(d->name, g->where() + ": the gate stands at y " + std::to_string(g->y - 8) +
                                 "; its top eye needs 130 px above it inside the level");
        // Only the horizontal distance counts, and 93 itself still passes. For a gate at x 120, an
        // exit to dw_c09 may lie anywhere from x 27 to 213.
        bool near = false;
        for (const Element* e : exitsOf(*d))
            if (e->text("levelName") == "dw_c09" && std::abs(e->x - g->x) <= 93) near = true;
        if (!near) r.error(d->name, g->where() + ": no exit to dw_c09 within 93 px of the gate");
    }
    // Another way into dw_c09 would pass the gate by, unless its level is itself reached only through
    // dw_c09 (the final area's way back).
    std::set<std::string> beforeGate;
    // The search over the whole world is put off until an exit outside the gate levels names
    // dw_c09, and its result is then shared by the remaining documents.
    bool graphBuilt = false;
    for (const auto& d : w.docs()) {
        if (!gateLevels.count(&d))
            for (const Element* e : exitsOf(d)) {
                if (e->text("levelName") != "dw_c09") continue;
                if (!graphBuilt) {
                    beforeGate = reachedAvoiding(w, "dw_c09");
                    graphBuilt = true;
                }
                // A level missing from beforeGate can only be entered by way of dw_c09, if at all,
                // so its exit back there bypasses nothing.
                if (beforeGate.count(d.name))
                    r.error(d.name, e->where() +
                                        ": only the star-gate level leads to dw_c09 (this level is reached "
                                        "without passing through dw_c09)");
            }
        // Applies to the gate level as well, since falling into a pit there would also pass the
        // gate by.
        if (d.parsed && d.pitLevel() == "dw_c09")
            r.error(d.name, "PitLevel is dw_c09, which only the star gate opens");
    }
}

// Returns the area dr rows and dc columns away, or an empty string beyond the map. From row c,
// column 7 with prefix ow_, dr 1 gives ow_d07 and dc -1 gives ow_c06; from row h, dr 1 gives
// nothing. Columns below 10 are padded with a zero to match the level names.
std::string gridNeighbour(const LevelInfo& i, const std::string& prefix, int dr, int dc) {
    const char lastRow = prefix == "ow_" ? 'h' : 'f';
    const int lastCol = prefix == "ow_" ? 16 : 11;
    const char row = char(i.row + dr);
    const int col = i.column + dc;
    if (row < 'a' || row > lastRow || col < 1 || col > lastCol) return "";
    return prefix + row + (col < 10 ? "0" : "") + std::to_string(col);
}

void gridLinks(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        // The edge tests need a usable width and height, and only grid areas have a row and column
        // to start from.
        if (!d.sizeUsable || (d.info.family != Family::OwGrid && d.info.family != Family::DwGrid)) continue;
        const std::string prefix = d.name.substr(0, 3);
        for (const Element* e : exitsOf(d)) {
            if (isStairs(*e) || e->name == "exit_random") continue;
            const std::string ln = e->text("levelName");
            const LevelInfo ti = classify(ln);
            // An edge exit may lead to a level outside the grids; the map says nothing about such
            // links, so they pass.
            if (ti.family != Family::OwGrid && ti.family != Family::DwGrid) continue;
            struct Side {
                bool on;
                int dr, dc;
                const char* name;
            };
            // An exit within 16 px of an edge belongs to that side. With a height of 240, y below
            // 16 is the top and y above 208 the bottom. The top leads to dr 1 because row letters
            // rise upwards on the map.
            const Side sides[] = {{e->y < 16, 1, 0, "top"},
                                  {e->y + 16 > d.height - 16, -1, 0, "bottom"},
                                  {e->x < 16, 0, -1, "left"},
                                  {e->x + 16 > d.width - 16, 0, 1, "right"}};
            const Side* match = nullptr;
            std::string expected;
            // An exit in a corner lies on two sides and may lead to either neighbour. At the top
            // left of ow_c07, expected becomes "ow_d07 or ow_c06". Neighbours are built with the
            // source's own prefix, so an edge link from one grid to the other does not match and
            // is reported.
            for (const Side& s : sides) {
                if (!s.on) continue;
                const std::string n = gridNeighbour(d.info, prefix, s.dr, s.dc);
                expected += std::string(expected.empty() ? "" : " or ") + (n.empty() ? "nothing" : n);
                if (n == ln) match = &s;
            }
            if (expected.empty()) {
                r.error(d.name,
                        e->where() + ": a link to the grid area " + ln + " away from the level's edges");
                continue;
            }
            if (!match) {
                r.error(d.name,
                        e->where() + ": this edge leads to " + expected + " on the map, not to " + ln);
                continue;
            }
            const Document* t = w.find(ln);
            if (!t || !t->sizeUsable) continue;
            for (const Element* en : t->all("entrance")) {
                if (en->text("fromExit") != e->text("toEntrance")) continue;
                // The hero should appear at the opposite edge of the target: leaving by the top
                // means arriving near the bottom. For a target 240 px high, an entrance at y 200
                // gives 240 - 216 = 24 and passes; at y 190 the distance is 34 and brings a
                // warning.
                int dist = 0;
                if (match->dr == 1)
                    dist = t->height - (en->y + 16);
                else if (match->dr == -1)
                    dist = en->y;
                else if (match->dc == -1)
                    dist = t->width - (en->x + 16);
                else
                    dist = en->x;
                if (dist > 32)
                    r.warn(d.name, e->where() + ": the arrival " + en->where() + " in " + ln + " lies " +
                                       std::to_string(dist) + " px from the edge it is entered by");
            }
        }
    }
}

void linkGraph(const World& w, Report& r) {
    const LinkGraph g(w);
    // A new save begins in any one of the start areas: the whole world must open up from each.
    std::vector<std::uint8_t> forward(std::size_t(g.size()), 0);
    // Maps a level to the start areas that cannot reach it, so that each level gets one error
    // listing them all.
    std::map<std::string, std::vector<std::string>> unreached;
    for (int start : g.startNodes()) {
        // Each start is searched separately. A joint search would hide a level that opens up from
        // one start area but not from another.
        const auto from = g.reachableFrom({start});
        std::set<std::string> reached;
        for (std::size_t n = 0; n < from.size(); ++n)
            if (from[n]) {
                reached.insert(g.node(int(n)).doc->name);
                // Gathers what at least one start can reach, for the test of the ways back below.
                forward[n] = 1;
            }
        for (const auto& d : w.docs())
            if (d.sizeUsable && d.name != "item_test_level" && !reached.count(d.name))
                unreached[d.name].push_back(g.node(start).doc->name);
    }
    for (const auto& [level, starts] : unreached) {
        std::string list;
        for (const auto& s : starts) list += (list.empty() ? "" : ", ") + s;
        r.error(level,
                "cannot be reached from the start area" + std::string(starts.size() > 1 ? "s " : " ") + list);
    }
    // The nodes of all start areas serve as goals, so getting back to a different start area than
    // the one begun in also counts.
    std::vector<int> home;
    for (std::size_t n = 0; n < std::size_t(g.size()); ++n)
        if (isStartArea(g.node(int(n)).doc->name)) home.push_back(int(n));
    const auto back = g.reachingTo(home);
    std::set<std::string> reportedBack;
    for (std::size_t n = 0; n < forward.size(); ++n) {
        const auto& node = g.node(int(n));
        // Nodes that no start reaches are skipped, since no game begun there can get stuck in
        // them. The insert comes last in the condition, so a level is marked as reported only when
        // a node really fails, and then gets one message however many of its nodes are cut off.
        if (forward[n] && !back[n] && reportedBack.insert(node.doc->name).second)
            r.error(node.doc->name, "from " + node.what + " no way leads back to a start area");
    }
    for (int n = 0; n < g.size(); ++n) {
        const auto& node = g.node(n);
        if (node.guard) continue; // the guard point has its own check
        // This covers unreached nodes too and reports each one, so a level can get several
        // messages here.
        if (!g.leaves(n)) r.error(node.doc->name, "from " + node.what + " no exit or pit can be reached");
    }
}

} // namespace

// The check functions above are local to this translation unit and are handed out only through
// this list. New entries go behind those already in out, and a check not added here does not run.
void addLinkChecks(std::vector<Check>& out) {
    out.push_back({"V10", "exit targets", targets});
    out.push_back({"V11", "each link names one entrance of its target", entrances});
    out.push_back({"V12", "\"random\" exits", randomExits});
    out.push_back({"V13", "the seven dungeon entries", dungeonEntries});
    out.push_back({"V14", "first floors: arrivals from the entries, stairs back", firstFloors});
    out.push_back({"V15", "entry levels: arrivals from the first floors", entryArrivals});
    out.push_back({"V16", "ways out of the dungeons", waysOut});
    out.push_back({"V17", "the secret room and its way back", secretRoom});
    out.push_back({"V18", "the star gate and dw_c09", starGate});
    out.push_back({"V45", "grid edge links follow the map", gridLinks});
    out.push_back({"V47", "the link graph of the world", linkGraph});
}

} // namespace levelcheck
