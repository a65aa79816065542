// Walk checks: where the hero arrives and where it can go inside a level (entrances, the edge, the
// guard point, start areas, pits, bands, bridges, gates).
#include <algorithm>
#include <functional>
#include <set>

#include "Check.h"

namespace levelcheck {

namespace {

// Takes cells and prints pixels, the unit of the level data: cell (3, 5) comes out as "(24, 40)".
std::string px(int cx, int cy) {
    return "(" + std::to_string(cx * 8) + ", " + std::to_string(cy * 8) + ")";
}

// Gives at most one error per entrance. A box that is not free floor is reported with the reason
// from freeFloor and not compared with doors and crates; otherwise the first of these it overlaps
// ends the search.
void entranceCells(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable) continue;
        for (const Element* e : d.all("entrance")) {
            const Rect b = entranceBox(*e);
            std::string why;
            if (!freeFloor(d, b, &why)) {
                r.error(d.name, e->where() + ": the arrival cell is not free floor (" + why + ")");
                continue;
            }
            for (const auto& o : d.elements) {
                std::optional<Rect> other;
                if (o.name == "door")
                    other = doorBox(o);
                else if (o.name == "crate")
                    other = crateBox(d, o);
                // Overlap is half-open, so a door or crate that only shares an edge with the
                // arrival box passes.
                if (other && other->overlaps(b)) {
                    r.error(d.name, e->where() + ": the arrival cell overlaps " + o.where());
                    break;
                }
            }
        }
    }
}

// Works in three steps: exit boxes against the level bounds, then the flood from the arrivals for
// places at the edge, then the exits that this flood did not meet. The first step comes before the
// usable() test because it needs no terrain.
void border(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable) continue;
        for (const auto& e : d.elements)
            if (isExit(e.name) && !d.bounds().contains(exitBox(e)))
                r.error(d.name, e.where() + ": the exit box " + exitBox(e).str() + " leaves the level");
        const Terrain& t = w.terrain(d);
        if (!t.usable()) continue;
        // All three flags are set, so this is the widest walk the policy allows. An exit missed
        // here is out of reach even with gates open and hidden walls broken.
        const Reach reach = flood(t, w.arrivalSeeds(d), t.policy(true, true, true));
        int holes = 0;
        int first = -1;
        for (int n : reach.nodes) {
            const Rect b = t.nodeRect(n);
            // The edges are exclusive on the right and bottom, so a box ending exactly at d.width
            // or d.height already touches the border.
            if (b.x0 == 0 || b.y0 == 0 || b.x1 == d.width || b.y1 == d.height) {
                if (first < 0) first = n;
                // This counts hero positions, not gaps: one wide opening adds several. Only the
                // first is kept for the message.
                ++holes;
            }
        }
        if (holes)
            r.error(d.name, "the hero can walk off the level where no exit is: the box at " +
                                px(t.nodeX(first), t.nodeY(first)) + " touches the edge (" +
                                std::to_string(holes) + " such places)");
        // An exit no arrival leads to is a link that is never taken (half an opening, a door in a wall).
        for (std::size_t i = 0; i < t.exits().size(); ++i)
            if (!reach.exits.count(int(i)))
                r.error(d.name, t.exits()[i]->where() + ": no arrival leads to this exit");
    }
}

// Tests the point twice: the hero must fit there, and from there it must get away. If the box is
// blocked, the second test is skipped, as a walk from a blocked place would tell nothing new.
void guardPoint(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable) continue;
        const Rect b = heroBox(128, 164);
        std::string why;
        if (!freeFloor(d, b, &why)) {
            r.error(d.name, "the hero box " + b.str() + " at (128, 164) is not free floor (" + why + ")");
            continue;
        }
        const Terrain& t = w.terrain(d);
        // The third flag is off here, so hidden walls stay standing: the way out may not depend on
        // breaking one.
        const Reach reach = flood(t, t.seeds(b), t.policy(true, true, false));
        // A pit is a way out as good as an exit, so the error needs both to be missing.
        if (reach.exits.empty() && !reach.falls)
            r.error(
                d.name,
                "no exit can be reached from (128, 164), where the hero is put back after leaving the level");
    }
}

// A start area that is not found or has no usable size is passed over without a message from this
// check. Two boxes are in play: the inner area is 48 by 56 px and must be free of floor faults and
// of standing things, while crates are held to the wider clearing.
void startAreasFree(const World& w, Report& r) {
    const Rect area{112, 128, 160, 184};
    // The clearing round the start point, where the hero sets out: no crate stands across its way.
    const Rect clearing{128 - 48, 164 - 44, 128 + 48, 164 + 28};
    for (const auto& name : startAreas()) {
        const Document* d = w.find(name);
        if (!d || !d->sizeUsable) continue;
        std::string why;
        if (!freeFloor(*d, area, &why))
            r.error(name, "the start area " + area.str() + " is not free floor (" + why + ")");
        for (const auto& e : d->elements) {
            std::optional<Rect> b;
            if (e.name == "entrance")
                b = entranceBox(e);
            else if (e.name == "door")
                b = doorBox(e);
            else if (isNpc(e.name) || e.name == "wife")
                b = npcBox(e);
            else if (e.name == "campfire")
                b = campfireBox(e);
            // Elements of other kinds leave b unset and are ignored. Since a camp fire is tested
            // here too, the one required at the end of the loop has to stand outside the area.
            if (b && b->overlaps(area)) r.error(name, e.where() + " stands in the start area " + area.str());
            // The clearing works out to [80,176)x[120,192), so a crate can fail here while lying
            // wholly outside the start area.
            if (e.name == "crate" && crateBox(*d, e).overlaps(clearing))
                r.error(name, e.where() + " stands in the clearing round the start point " + clearing.str());
        }
        if (!d->holds("campfire")) r.error(name, "a start area needs a campfire");
    }
}

// Checks the name of the level below first, then its place in the dungeon, then each landing. Only
// a bad name stops the work on a level; a wrong floor is reported and its landings are still
// tested.
void pitLevels(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable || !d.anySet(Pit)) continue;
        const std::string pl = d.pitLevel();
        // The three names listed are refused as targets of a fall even though they may pass as
        // level names.
        if (!isLevelName(pl) || pl == "secret_up" || pl == "item_test_level" || pl == "dw_c09") {
            r.error(d.name, "has pits but PitLevel " + quote(pl) + " is no level a fall can lead to");
            continue;
        }
        if (d.info.family == Family::Floor) {
            // Only dungeon floors are held to this rule. From floor 2 a fall to floor 3 of the
            // same dungeon passes, while floor 2 itself, floor 1 or an unnumbered level fails.
            const LevelInfo b = classify(pl);
            if (b.family != Family::Floor || b.dungeon != d.info.dungeon || !b.numbered ||
                b.floor <= d.info.floor)
                r.error(d.name, "PitLevel " + pl + " is not a deeper floor of the same dungeon");
        }
        const Document* below = w.find(pl);
        // Without a usable level below there is nothing to land on, so the landing test is left
        // out and no error is given here.
        if (!below || !below->sizeUsable) continue;
        int bad = 0;
        std::string first;
        for (int cy = 0; cy < d.rows; ++cy)
            for (int cx = 0; cx < d.cols; ++cx) {
                if (!d.cell(Pit, cx, cy)) continue;
                // The landing box has the pit cell's own position as its top left corner: cell
                // (10, 4) needs [80,120)x[32,72) free in the level below. Each pit cell is tested
                // alone, so a wide pit needs a correspondingly wide landing.
                const Rect land = box(cx * 8, cy * 8, 40, 40);
                std::string why;
                if (!freeFloor(*below, land, &why)) {
                    // Only the first bad cell is described; the rest are counted, which keeps a
                    // large pit to one message.
                    if (!bad) first = "the pit cell " + px(cx, cy) + " lands on " + land.str() + ": " + why;
                    ++bad;
                }
            }
        if (bad)
            r.error(d.name, std::to_string(bad) + " pit cells have no free landing in " + pl + "; " + first);
    }
}

// For each level with pits, gathers the entrance names of that level and of those above it, then
// looks for the same names in the level below. A match is a warning, not an error, because it
// depends on the way the hero came.
void pitEntrances(const World& w, Report& r) {
    // The entrance names a hero can still carry when it falls into a level: those of every level above.
    std::function<void(const Document&, std::set<std::string>&, std::set<const Document*>&)> carried =
        [&](const Document& d, std::set<std::string>& names, std::set<const Document*>& seen) {
            // The set of visited levels ends the recursion. Without it, levels that fall into each
            // other in a ring would call this for ever, and a level reached by two ways would be
            // walked twice.
            if (!seen.insert(&d).second) return;
            for (const Element* e : d.all("entrance")) names.insert(e->text("fromExit"));
            for (const Document* up : w.above(d)) carried(*up, names, seen);
        };
    for (const auto& d : w.docs()) {
        const Document* below = w.find(d.pitLevel());
        // A level whose pits lead back to itself is left out.
        if (!below || below == &d || !d.anySet(Pit)) continue;
        std::set<std::string> names;
        std::set<const Document*> seen;
        // The walk starts at d itself, so its own entrances count as carried names along with
        // those of the levels above.
        carried(d, names, seen);
        for (const Element* e : below->all("entrance"))
            if (names.count(e->text("fromExit")))
                r.warn(d.name, "a fall into " + below->name + " lands at " + e->where() +
                                   ", not where the hero fell, since its name can be the one carried down");
    }
}

// Looks at three things in turn: the strip right below each band, the way out from the ground
// below, and the way out from the ground above. The last two start only from places an arrival can
// reach, so a band in closed-off ground raises neither error.
void bands(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable || !d.bridge() || !d.anySet(JumpDown)) continue;
        int bad = 0;
        std::string first;
        for (int cy = 0; cy < d.rows; ++cy)
            for (int cx = 0; cx < d.cols; ++cx) {
                // Only the lowest cell of each column of a band matters, since that is where the
                // drop ends.
                if (!d.cell(JumpDown, cx, cy) || d.cell(JumpDown, cx, cy + 1)) continue;
                // The strip is the band cell's column with one cell on either side, two cells
                // high: for cell (10, 6) it is [72,96)x[56,72).
                const Rect below{cx * 8 - 8, cy * 8 + 8, cx * 8 + 16, cy * 8 + 24};
                // Cuts the strip at the left and right edges only. At column 0 it would start at
                // -8 and fail for lying outside; cut, it is [0,16). Below the level's last row
                // nothing is cut.
                const Rect inside{std::max(below.x0, 0), below.y0, std::min(below.x1, d.width), below.y1};
                std::string why;
                if (!freeFloor(d, inside, &why, false)) {
                    if (!bad) first = "below the band cell " + px(cx, cy) + ": " + why;
                    ++bad;
                }
            }
        if (bad)
            r.error(d.name, std::to_string(bad) + " band cells drop the hero onto no free floor; " + first);

        // Each band is one way down: the ground above it needs another way out.
        const Terrain& t = w.terrain(d);
        const auto open = t.policy(true, true, false);
        const Reach all = flood(t, w.arrivalSeeds(d), open);
        std::vector<int> above;
        int bandBottom = 0;
        for (int cy = 0; cy < d.rows; ++cy)
            for (int cx = 0; cx < d.cols; ++cx) {
                if (!d.cell(JumpDown, cx, cy)) continue;
                // Holds the lowest band row of the whole level, not of one band. The test at the
                // end needs this, so that ground between two bands does not count as a way around.
                bandBottom = std::max(bandBottom, cy);
                // Keeps the top cell of each column. A hero place is two cells high, so the one
                // standing right above starts at row cy - 2, and rows 0 and 1 have no room for it.
                if (d.cell(JumpDown, cx, cy - 1) || cy < 2) continue;
                // Two hero places cover column cx, those starting at cx - 1 and at cx. The limits
                // keep both inside the grid.
                for (int x = std::max(cx - 1, 0); x <= std::min(cx, t.cols() - 2); ++x) {
                    const int n = t.node(x, cy - 2, 0);
                    if (all.reached(n)) above.push_back(n);
                }
            }
        // The ground it drops onto needs a way out too: the hero cannot climb back.
        std::vector<int> landing;
        for (int cy = 0; cy < d.rows; ++cy)
            for (int cx = 0; cx < d.cols; ++cx) {
                // The place below starts at row cy + 1 and needs two rows, so a band too near the
                // bottom edge yields none.
                if (!d.cell(JumpDown, cx, cy) || d.cell(JumpDown, cx, cy + 1) || cy + 1 > t.rows() - 2)
                    continue;
                for (int x = std::max(cx - 1, 0); x <= std::min(cx, t.cols() - 2); ++x)
                    for (int layer = 0; layer < 2; ++layer)
                        if (all.reached(t.node(x, cy + 1, layer)))
                            landing.push_back(t.node(x, cy + 1, layer));
            }
        // All landing places are flooded together, so one way out from any of them satisfies the
        // check for the level.
        if (!landing.empty() && !flood(t, landing, open).leaves())
            r.error(d.name, "the ground below the jumpdown band at " +
                                px(t.nodeX(landing[0]), t.nodeY(landing[0])) +
                                " has no way out: the hero cannot climb back up");
        if (above.empty()) continue;
        // This flood must hold ground gained without the band. If it went down the band, the row
        // test that follows would pass for places that have no other way.
        const Reach upper = flood(t, above, open, true);
        bool ok = upper.leaves();
        // Reaching a row beneath the lowest band on foot is enough: with bandBottom 12, a place at
        // row 13 shows that there is a way around.
        for (int n : upper.nodes) ok = ok || t.nodeY(n) > bandBottom;
        // The place kept for the message lies two rows above its band cell, so 2 is added to name
        // the band: row 8 is shown as row 10.
        if (!ok)
            r.error(d.name, "the ground above the jumpdown band at " +
                                px(t.nodeX(above[0]), t.nodeY(above[0]) + 2) +
                                " has no way out but the band");
    }
}

// Arrivals are tested first, on their boxes alone. Then a flood with the widest policy finds the
// places beneath bridges, those with a layer other than 0, and checks that they stay in the under
// region and that there is a way back up.
void bridges(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable || !d.bridge()) continue;
        auto onBridgeCells = [&](const Rect& b) {
            // The span is clipped to the grid, so a box reaching over the edge reads no cell
            // outside it.
            const CellSpan s = cellsOf(b, d.cols, d.rows);
            for (int cy = s.cy0; cy < s.cy1; ++cy)
                for (int cx = s.cx0; cx < s.cx1; ++cx)
                    if (d.cell(Grid2, cx, cy) || d.cell(Grid5, cx, cy)) return true;
            return false;
        };
        for (const Arrival& a : w.arrivals(d, false))
            if (onBridgeCells(a.box)) r.error(d.name, a.what + " lies on a solid2 or solid5 cell");
        const Terrain& t = w.terrain(d);
        if (!t.usable()) continue;
        const auto open = t.policy(true, true, true);
        const Reach reach = flood(t, w.arrivalSeeds(d), open);
        std::vector<int> beneath;
        for (int n : reach.nodes) {
            if (!t.nodeLayer(n)) continue;
            beneath.push_back(n);
            const int x = t.nodeX(n), y = t.nodeY(n);
            // A place covers 2 by 2 cells, and each one must be marked as under, solid4 or solid5.
            // One unmarked cell means that the hero left the under region while still on the lower
            // layer.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (!t.cellHas(x + dx, y + dy, Terrain::kUnder | Terrain::kSolid4 | Terrain::kSolid5)) {
                        r.error(d.name, "beneath a bridge the hero walks out of the under region at " +
                                            px(x + dx, y + dy) + " without crossing solid4");
                        // Leaves all three loops at once and skips the test for a way back, which
                        // would mean little once the region leaks. One such error is given per
                        // level.
                        goto nextLevel;
                    }
        }
        if (!beneath.empty()) {
            // Starts from all places beneath at once. It is enough that any of them leads out of
            // the level or to a place on layer 0.
            const Reach back = flood(t, beneath, open);
            bool ground = back.leaves();
            for (int n : back.nodes) ground = ground || t.nodeLayer(n) == 0;
            if (!ground) r.error(d.name, "the hero can get beneath a bridge and never back onto the ground");
        }
    // The empty statement gives the label something to stand on at the end of the loop body. A
    // variable initialised at this level between the goto and here would make the jump invalid,
    // which is why the ones above sit in their own block.
    nextLevel:;
    }
}

// Each door gets two tests: that it shuts its passage, and that one side is worth opening it for.
// After the doors, the level is checked for a secret exit that can be had with the hidden wall
// standing.
void gates(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        const Terrain& t = w.terrain(d);
        if (!t.usable()) continue;
        const auto shut = t.policy(false, false, false);
        for (std::size_t i = 0; i < t.doors().size(); ++i) {
            const DoorInfo& door = t.doors()[i];
            const CellSpan& c = door.cells;
            if (c.empty()) continue;
            // A box wider than tall closes a way running up and down. A square one counts as
            // closing a way from left to right.
            const bool northSouth = door.rect.x1 - door.rect.x0 > door.rect.y1 - door.rect.y0;
            std::vector<int> a, b;
            // Adds the place at (x, y) on the ground layer if the hero can walk there with
            // everything shut. Places that do not fit in the grid are dropped.
            auto side = [&](std::vector<int>& out, int x, int y) {
                if (x < 0 || y < 0 || x > t.cols() - 2 || y > t.rows() - 2) return;
                const auto s = t.enter(x, y, 0, shut);
                if (s.kind == Terrain::StepKind::Walk) out.push_back(s.node);
            };
            // Collects the places flush against the door on either side. For a door over columns
            // 10 and 11 and rows 6 and 7, x runs from 9 to 11, with places starting at row 4 above
            // and at row 8 below.
            if (northSouth)
                for (int x = c.cx0 - 1; x < c.cx1; ++x) {
                    side(a, x, c.cy0 - 2);
                    side(b, x, c.cy1);
                }
            else
                for (int y = c.cy0 - 1; y < c.cy1; ++y) {
                    side(a, c.cx0 - 2, y);
                    side(b, c.cx1, y);
                }
            // With no walkable ground on one side there is no passage to judge.
            if (a.empty() || b.empty()) continue;
            auto reachesAny = [&](const std::vector<int>& from, const std::vector<int>& to) {
                const Reach reach = flood(t, from, shut);
                return std::any_of(to.begin(), to.end(), [&](int n) { return reach.reached(n); });
            };
            // Both directions must work before the door counts as bypassed. Ground that can be
            // crossed one way only, such as a jumpdown band, does not make a way around.
            if (reachesAny(a, b) && reachesAny(b, a)) {
                r.error(d.name, door.element->where() + ": the " + doorKindName(door.kind) +
                                    " does not close its passage; the hero walks around it");
                continue;
            }
            // A gate that closes its passage must guard something: when one side of it has a way
            // out of the level and the other none, the other is what it opens onto, and with
            // nothing to take there the hero is only let into a dead end.
            DoorPolicy others = t.policy(true, true, true);
            // Only the door under test stays shut. Were the others shut too, a chamber behind two
            // doors in a row would seem to have no way out on either side.
            others[i] = 0;
            const Reach ra = flood(t, a, others), rb = flood(t, b, others);
            // When both sides lead out, or neither does, there is no telling which one the door
            // guards, so it is passed over.
            if (ra.leaves() == rb.leaves()) continue;
            const Reach& behind = ra.leaves() ? rb : ra;
            bool guards = false;
            for (const auto& e : d.elements) {
                if (!isChest(e.name) && e.name != "key" && e.name != "bosskey" && e.name != "stats") continue;
                // An item counts as behind the door if any hero place made from its 16 by 16 box
                // was reached there.
                const auto s = t.seeds(box(e.x, e.y, 16, 16));
                guards = guards || std::any_of(s.begin(), s.end(), [&](int n) { return behind.reached(n); });
            }
            if (!guards)
                r.error(d.name, door.element->where() + ": nothing behind the " + doorKindName(door.kind) +
                                    " leads out of the level or is there to take");
        }
        bool hasSecretExit = false;
        for (const Element* e : t.exits())
            hasSecretExit = hasSecretExit || e->text("toEntrance") == "secret_01";
        if (!hasSecretExit) continue;
        // Gates are open here and only hidden walls stand, so an exit to secret_01 found by this
        // flood has a way in that needs no breaking.
        const Reach reach = flood(t, w.arrivalSeeds(d), t.policy(true, true, false));
        for (int x : reach.exits)
            if (t.exits()[std::size_t(x)]->text("toEntrance") == "secret_01")
                r.error(d.name, t.exits()[std::size_t(x)]->where() +
                                    ": the secret alcove can be reached without breaking the hidden wall");
    }
}

// Chests, keys, camp fires and talking characters work by the hero's box touching theirs: one set in
// a wall or in a pocket no arrival reaches is there for nothing.
void touchables(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable) continue;
        const Terrain& t = w.terrain(d);
        if (!t.usable()) continue;
        // Uses the widest policy: a thing behind a gate or a hidden wall is fine as long as it can
        // be reached at some time.
        const Reach reach = flood(t, w.arrivalSeeds(d), t.policy(true, true, true));
        for (const auto& e : d.elements) {
            std::optional<Rect> b;
            if (isChest(e.name))
                b = chestBox(e);
            else if (e.name == "key" || e.name == "bosskey")
                b = keyBox(e);
            else if (e.name == "campfire")
                b = campfireBox(e);
            else if (isNpc(e.name) || e.name == "wife")
                b = npcBox(e);
            if (!b) continue;
            // The boxes must truly overlap. A chest whose edge merely meets the hero's nearest
            // place is not touched.
            const bool touched = std::any_of(reach.nodes.begin(), reach.nodes.end(),
                                             [&](int n) { return t.nodeRect(n).overlaps(*b); });
            if (!touched)
                r.error(d.name, e.where() + ": the hero can never touch its box " + b->str() +
                                    " (in a wall or where no arrival leads)");
        }
    }
}

// A boss greets a hero that touches it from above or below within its width; the Demiurge's hall must
// let a hero arrive and walk round its body (which it cannot pass) to a place within a cell of its top or
// bottom edge and within its width, with the gates shut, as the living boss holds them. Its body stands
// 8 px right and down of its point.
void demiurgeGreeting(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable) continue;
        for (const auto& e : d.elements) {
            if (e.name != "demiurge") continue;
            // For a point at (200, 200) the body is [142,274)x[98,208).
            const Rect body{e.x - 58, e.y - 102, e.x + 74, e.y + 8};
            // Works on a copy, because block() changes the terrain and the world's own one is read
            // by the other checks.
            Terrain t = w.terrain(d);
            if (!t.usable()) continue;
            t.block(body);
            // The body must be blocked before this flood, or the hero would be led straight
            // through it. The first flag is off to keep the gates shut.
            const Reach reach = flood(t, w.arrivalSeeds(d), t.policy(false, true, true));
            const bool greets = std::any_of(reach.nodes.begin(), reach.nodes.end(), [&](int n) {
                const Rect hero = t.nodeRect(n);
                // Sharing only a side edge is not within the width, so the hero must overlap the
                // body's columns by at least a pixel.
                if (hero.x1 <= body.x0 || hero.x0 >= body.x1) return false;
                // Hero places lie on the 8 px grid while the body need not, hence a gap of up to 7
                // px. With the body top at 98, a hero whose box ends at 91 to 98 greets it.
                return (hero.y1 <= body.y0 && hero.y1 > body.y0 - 8) ||
                       (hero.y0 >= body.y1 && hero.y0 < body.y1 + 8);
            });
            if (!greets)
                r.error(d.name, e.where() + ": no arrival leads round the body " + body.str() +
                                    " to its top or bottom edge, where a hero greets it");
        }
    }
}

} // namespace

// The checks have no linkage outside this source, so this list is their one way into the tool: a
// new check does not run until it is added here with its id and title.
void addWalkChecks(std::vector<Check>& out) {
    out.push_back({"V19", "entrance cells are free floor", entranceCells});
    out.push_back({"V20", "exits inside and reached; no way off the level but exits", border});
    out.push_back({"V21", "the guard point (128, 164)", guardPoint});
    out.push_back({"V22", "start areas", startAreasFree});
    out.push_back({"V23", "pits and their landings", pitLevels});
    out.push_back({"V24", "falls are not captured by an entrance", pitEntrances});
    out.push_back({"V25", "jumpdown bands", bands});
    out.push_back({"V26", "bridge levels", bridges});
    out.push_back({"V33", "gates and hidden walls close their passage and guard something", gates});
    out.push_back({"V50", "chests, keys, camp fires and talking characters can be touched", touchables});
    out.push_back({"V52", "the Demiurge can be walked up to and greeted", demiurgeGreeting});
}

} // namespace levelcheck
