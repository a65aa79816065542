// Object checks: flags per level, chests and shops, puzzles, population, bosses, guardians, characters,
// titles and the frozen crate order.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "Catalogue.h"
#include "Check.h"
#include "world/Footprints.h"

namespace levelcheck {

namespace {

// Counts a slot whether or not the gate lets it fill. Checks that care about the gate ask
// slotsLive() as well, as sureEnemies does.
bool enemyElement(const Element& e) {
    return isDirectEnemy(e.name) || isSlot(e.name);
}

// Direct enemies, and slots that the slot gate lets fill.
bool sureEnemies(const Document& d) {
    // The gate depends on the level, not on the element, so it is asked once before the scan.
    const bool live = slotsLive(d);
    return std::any_of(d.elements.begin(), d.elements.end(),
                       [&](const Element& e) { return isDirectEnemy(e.name) || (live && isSlot(e.name)); });
}

void perLevelFlags(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        const int keys = d.count("key"), bossKeys = d.count("bosskey");
        // The sum is tested, so one key together with one boss key is an error too, not only two
        // of a kind.
        if (keys + bossKeys > 1)
            r.error(d.name, std::to_string(keys) + " keys and " + std::to_string(bossKeys) +
                                " boss keys: a level remembers one key of one kind");
        std::map<DoorKind, int> doors;
        for (const Element* e : d.all("door")) ++doors[doorKind(*e)];
        // Other door kinds may repeat. Reading doors[k] for a kind the level lacks creates a zero,
        // which passes.
        for (DoorKind k : {DoorKind::Key, DoorKind::Boss, DoorKind::Secret})
            if (doors[k] > 1)
                r.error(d.name,
                        std::to_string(doors[k]) + " " + doorKindName(k) + "s: a level remembers only one");
        if (d.count("stats") > 1)
            r.error(d.name, std::to_string(d.count("stats")) + " stat shrines, not one");
        // The five shrines stand from 48 px left to 48 px right of the element, and the hero takes
        // one standing on it: the whole row and the ground just below it must be walkable.
        for (const Element* e : d.all("stats")) {
            // For a shrine element at (200, 100) the row runs from (150, 100) to (264, 128).
            const Rect row{e->x - 50, e->y, e->x + 64, e->y + 28};
            std::string why;
            if (d.sizeUsable && !freeFloor(d, row, &why))
                r.error(d.name,
                        e->where() + ": the shrine row " + row.str() + " is not free floor (" + why + ")");
        }
        std::map<std::string, int> numbers;
        // Testing for exactly 2 reports a shared number once, at its second plate, even if a third
        // plate has it too.
        for (const Element* e : d.all("triggerkey"))
            if (++numbers[e->text("number")] == 2)
                r.error(d.name, "two latching plates share the number " + quote(e->text("number")));
    }
}

void chestGroups(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        // Houses and these two levels are exempt from the one-chest rule.
        if (d.info.family == Family::House || d.name == "secret_up" || d.name == "item_test_level") continue;
        int n = 0;
        // Shop chests are left out of the count, so a shop may show several items and still hold
        // one ordinary chest.
        for (const auto& e : d.elements) n += isChest(e.name) && !isShopChest(e);
        if (n > 1)
            r.warn(d.name,
                   std::to_string(n) + " chests share one flag: opening one removes the others for good");
    }
}

void shopItems(const World& w, Report& r) {
    for (const auto& d : w.docs())
        for (const auto& e : d.elements) {
            if (!isChest(e.name)) continue;
            const std::string id = e.text("itemID");
            if (isShopChest(e)) {
                // A negative cost means the item is unknown and zero means it has no price. The
                // item sword_01_z is the one allowed to cost nothing.
                const int cost = itemCost(id);
                if (cost < 0)
                    r.error(d.name, e.where() + ": the shop item " + quote(id) + " is not in the catalogue");
                else if (cost == 0 && id != "sword_01_z")
                    r.error(d.name,
                            e.where() + ": the shop item " + quote(id) + " has no price in the catalogue");
            }
            // Stands outside the shop branch, so it applies to a treasure whether it is for sale
            // or not.
            if (e.name == "treasure" && isPlayerStatsField(id))
                r.error(d.name, e.where() + ": itemID " + quote(id) +
                                    " names a field of the character sheet, which can skip the chest");
        }
}

// Tells apart three cases with two results: no wall cell gives false; some give true with fully
// false; all give true with fully true. A box over four cells with two of them walls is the middle
// case. A box that covers no cell gives false for both.
bool underWall(const Document& d, const Rect& b, bool& fully) {
    const CellSpan s = cellsOf(b, d.cols, d.rows);
    int set = 0, all = 0;
    for (int cy = s.cy0; cy < s.cy1; ++cy)
        for (int cx = s.cx0; cx < s.cx1; ++cx) {
            ++all;
            set += d.cell(Grid, cx, cy);
        }
    fully = all > 0 && set == all;
    return set > 0;
}

// Compares the plain plates that need holding down with the blocks that can get onto one. Latching
// plates are tested only for their place under walls and do not add to the need for blocks.
void triggerPuzzles(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable) continue;
        std::vector<Rect> plates;
        for (const Element* e : d.all("triggertile")) {
            const Rect b = plateBox(*e);
            bool fully = false;
            // Neither a fully nor a partly covered plate joins plates, so neither asks for a block
            // below; only the partly covered one is an error.
            if (underWall(d, b, fully)) {
                if (!fully) r.error(d.name, e->where() + ": the plate lies partly under a wall");
                continue; // a plate under a wall is pressed for good
            }
            plates.push_back(b);
        }
        // A latching plate wholly under a wall passes without a message, as a plain one does.
        for (const Element* e : d.all("triggerkey")) {
            bool fully = false;
            if (underWall(d, plateBox(*e), fully) && !fully)
                r.error(d.name, e->where() + ": the plate lies partly under a wall");
        }
        int blocks = 0;
        for (const Element* e : d.all("moveable_block")) {
            const Rect b = blockBox(*e);
            const std::string mt = e->text("movetype");
            // A block that already overlaps a plate at its starting place counts, even if its
            // movetype is "none".
            bool reaches =
                std::any_of(plates.begin(), plates.end(), [&](const Rect& p) { return p.overlaps(b); });
            // For blocktype 0 the distance is not looked at: if it can move at all, a plate
            // anywhere in the level will do.
            if (e->number("blocktype") == 0) {
                reaches = reaches || (mt != "none" && !plates.empty());
            } else if (mt != "none") {
                // Other block types are given a single push of 16 px. With movetype "left" only
                // the box 16 px to the left is tried; with "allways", spelled as compared here,
                // all four directions are. A plate 32 px away is therefore reached only if the
                // boxes are large enough to overlap after one push.
                for (auto [dx, dy, dir] :
                     {std::tuple{-16, 0, "left"}, {16, 0, "right"}, {0, -16, "up"}, {0, 16, "down"}})
                    if (mt == "allways" || mt == dir)
                        for (const Rect& p : plates) reaches = reaches || p.overlaps(b.moved(dx, dy));
            }
            // Adds one for a block that reaches a plate, however many plates it could reach, since
            // it can be credited with holding only one.
            blocks += reaches;
        }
        if (int(plates.size()) > blocks)
            r.error(d.name, std::to_string(plates.size()) + " plain plates but only " +
                                std::to_string(blocks) +
                                " blocks can hold them down: the hero cannot pass with every plate down");
        // Latching plates count here as well: either kind of plate gives the waiting doors, keys
        // and chests something to wait for.
        if (d.count("triggertile") + d.count("triggerkey") == 0) {
            for (const auto& e : d.elements) {
                const bool trigger = (e.name == "door" && doorKind(e) == DoorKind::Trigger) ||
                                     ((e.name == "key" || e.name == "bosskey" || isChest(e.name)) &&
                                      e.text("droptype") == "trigger");
                if (trigger)
                    r.warn(d.name, e.where() + " waits for plates, but the level has none: it acts at once");
            }
        }
    }
}

void noEnemyLocks(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        // One enemy that is certain to be there satisfies every waiting door and key of the level.
        // Slots behind a closed gate do not count, so a level with only such slots is still
        // examined.
        if (sureEnemies(d)) continue;
        for (const auto& e : d.elements) {
            const bool waits = (e.name == "door" && doorKind(e) == DoorKind::NoEnemy) ||
                               ((e.name == "key" || e.name == "bosskey") && e.text("droptype") == "noenemy");
            if (waits)
                r.warn(d.name, e.where() + " waits for the enemies to die, but none are sure to be there");
        }
    }
}

void slotPlaces(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        int slots = 0;
        for (const auto& e : d.elements) slots += isSlot(e.name);
        if (!slots) continue;
        // The place is tested before the gate, so slots in these levels get this warning whether
        // they are live or not, and a level gets at most one of the two.
        if (isOverworld(d.name) || isDarkWorld(d.name) || d.info.family == Family::House)
            r.warn(d.name, std::to_string(slots) + " random slots here fill from the last dungeon's table");
        else if (!slotsLive(d))
            r.warn(d.name,
                   std::to_string(slots) + " random slots stay empty: no key, boss key or random chest");
    }
}

// No wall cell, solid object (but `self`) or exit meets the box; `why` says what does.
bool clearOf(const Document& d, const Rect& b, std::string* why, const Element* self = nullptr) {
    // Walls are tried first, then solid objects, then exits, and the first hit ends the search, so
    // why names a single obstacle. When the box is clear why is left untouched; standing() depends
    // on that, as it ignores the returned value.
    const CellSpan s = cellsOf(b, d.cols, d.rows);
    for (int cy = s.cy0; cy < s.cy1; ++cy)
        for (int cx = s.cx0; cx < s.cx1; ++cx)
            if (d.cell(Grid, cx, cy)) {
                *why = "a wall at (" + std::to_string(cx * 8) + ", " + std::to_string(cy * 8) + ")";
                return false;
            }
    // An object with a solid box of its own would always meet itself, so a caller that tests such
    // an object passes it as self.
    for (const SolidBox& sb : solidObjects(d))
        if (sb.element != self && sb.rect.overlaps(b)) {
            *why = sb.element->where();
            return false;
        }
    for (const auto& e : d.elements)
        if (isExit(e.name) && exitBox(e).overlaps(b)) {
            *why = e.where();
            return false;
        }
    return true;
}

void enemyRoom(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable) continue;
        for (const auto& e : d.elements) {
            if (!enemyElement(e) || isBossElement(e.name)) continue;
            // A box 48 px wide and 40 px high that ends at the element point: an enemy at (100,
            // 200) needs (76, 160) to (124, 200) clear. Bosses are skipped here; themeBosses()
            // asks for larger boxes around the theme bosses.
            const Rect b{e.x - 24, e.y - 40, e.x + 24, e.y};
            std::string why;
            if (!clearOf(d, b, &why)) r.error(d.name, e.where() + ": the box " + b.str() + " meets " + why);
        }
        // A ghost egg stands below its element point, at (x + 8, y + 16): its shell, its box and the
        // larva it hatches there need open ground, not a wall.
        for (const Element* e : d.all("ghostegg")) {
            // Measured from the egg's place at (x + 8, y + 16), this is 14 px to either side, 25
            // px up and 16 px down. If that offset ever changes, these four numbers have to change
            // with it.
            const Rect b{e->x - 6, e->y - 9, e->x + 22, e->y + 32};
            std::string why;
            if (!clearOf(d, b, &why))
                r.error(d.name, e->where() + ": the egg and its hatching ground " + b.str() + " meet " + why);
        }
    }
}

// What the level places stands clear of walls where the game puts it: an enemy where it stands once it
// has entered, 8 px right and down of its element, whatever kind a slot makes under whatever theme
// (footprints::stands, which the game's enemies are tested against); a crate, chest, key or push block
// in its box. One in a wall is stuck there, or cannot be reached. (A talking character's box is where
// it is talked to, not a body: V50 holds it to open floor the hero can walk to.)
void standing(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.sizeUsable) continue;
        const Rect level{0, 0, d.width, d.height};
        for (const auto& e : d.elements) {
            // Stays empty for elements this check does not cover, which are then skipped. A new
            // kind of object needs its own branch below that fills it.
            std::optional<Rect> b;
            const char* what = "its box";
            if (enemyElement(e) && !isBossElement(e.name) && e.name != "gollum") {
                // The offsets come from the footprint table by element name, so a slot is tested
                // with the footprint listed for the slot itself, not for one enemy it might make.
                const footprints::Box f = footprints::stands(e.name);
                b = Rect{e.x + f.x0, e.y + f.y0, e.x + f.x1, e.y + f.y1};
                what = "where it stands once entered";
            } else if (e.name == "crate") {
                b = crateBox(d, e);
            } else if (isChest(e.name)) {
                b = chestBox(e);
            } else if (e.name == "key" || e.name == "bosskey") {
                b = keyBox(e);
            } else if (e.name == "moveable_block") {
                b = blockBox(e);
            }
            if (!b) continue;
            // Serves as the verdict as well as the message: it must start empty for each element,
            // because an empty text after the tests means the place is clear.
            std::string why;
            // The edge is tested first, and a box that leaves the level is not tested against
            // walls at all.
            if (!level.contains(*b))
                why = "the level's edge";
            else
                clearOf(d, *b, &why, &e);
            if (!why.empty()) r.error(d.name, e.where() + ": " + what + " " + b->str() + " meets " + why);
        }
    }
}

// Distance from (x, y) to the first wall cell (or the level's edge) stepping by (dx, dy).
int wallDistance(const Document& d, int x, int y, int dx, int dy) {
    // Walks cell by cell from the cell that holds the point, so only walls on that one row or
    // column count. The step must be one cell along one axis; with (0, 0) the loop would not move.
    int cx = x / 8, cy = y / 8;
    while (cx >= 0 && cy >= 0 && cx < d.cols && cy < d.rows && !d.cell(Grid, cx, cy)) {
        cx += dx;
        cy += dy;
    }
    // Going left or up, the near face of the wall is the far side of its cell, hence the + 1. From
    // x = 100 a wall in column 5 is 100 - 48 = 52 px away; going right, one in column 20 is 160 -
    // 100 = 60 px away. A start inside a wall gives zero or less, which fails whatever minimum the
    // caller sets.
    if (dx < 0) return x - (cx + 1) * 8;
    if (dx > 0) return cx * 8 - x;
    if (dy < 0) return y - (cy + 1) * 8;
    return cy * 8 - y;
}

void themeBosses(const World& w, Report& r) {
    // Theme bosses found on the boss floor of each dungeon. The last loop reads it to find boss
    // floors that have none.
    std::map<int, int> perDungeon;
    for (const auto& d : w.docs()) {
        const std::vector<const Element*> bosses = [&] {
            std::vector<const Element*> out;
            for (const auto& e : d.elements)
                if (isThemeBoss(e.name)) out.push_back(&e);
            return out;
        }();
        const bool bossFloor =
            d.info.family == Family::Floor && d.info.numbered && d.info.floor == bossFloorOf(d.info.dungeon);
        // Counted before the size test below, so a boss floor whose size cannot be used still has
        // its boss recorded.
        if (bossFloor)
            perDungeon[d.info.dungeon] += int(bosses.size());
        else
            for (const Element* e : bosses)
                r.error(d.name, e->where() + ": theme bosses belong on boss floors only");
        if (!bossFloor || !d.sizeUsable) continue;
        if (bosses.size() != 1)
            r.error(d.name, std::to_string(bosses.size()) + " theme-boss elements, not one");
        for (const Element* e : bosses) {
            const int x = e->x, y = e->y;
            std::string why;
            // The boss needs 112 px by 120 px, off centre by 4 px: for an element at (200, 300)
            // this is (148, 188) to (260, 308).
            const Rect room{x - 52, y - 112, x + 60, y + 8};
            if (!freeFloor(d, room, &why))
                r.error(d.name, e->where() + ": the boss box " + room.str() + " meets " + why);
            // A strip 102 px wide and 16 px high starting at the element's own y, where the hero
            // comes to stand before the boss.
            const Rect greet{x - 51, y, x + 51, y + 16};
            if (!freeFloor(d, greet, &why))
                r.error(d.name, e->where() + ": no free floor below the boss to walk up to it (" + why + ")");
            // The row just above y is used, because a y on a cell border belongs to the cell
            // below: y = 160 lies in row 20, while 159 lies in row 19, where the boss's feet are.
            // At y = 0 it stays at 0. The distance down starts from y itself, so that it measures
            // the ground below the boss.
            const int row = std::max(y - 1, 0);
            const int left = wallDistance(d, x, row, -1, 0), right = wallDistance(d, x, row, 1, 0);
            const int up = wallDistance(d, x, row, 0, -1), down = wallDistance(d, x, y, 0, 1);
            // The four minimums are repeated in the message text, so a change here has to be made
            // there too. An arena with 160 px above the boss fails, since 160 is less than 170,
            // however wide it is.
            if (left < 120 || right < 120 || up < 170 || down < 100)
                r.error(d.name, e->where() + ": the arena is too small (walls " + std::to_string(left) +
                                    " px left, " + std::to_string(right) + " right, " + std::to_string(up) +
                                    " above, " + std::to_string(down) + " below; needs 120, 120, 170, 100)");
        }
        const bool live = slotsLive(d);
        // Slots count only behind an open gate; enemies placed directly always count, except the
        // theme bosses themselves.
        for (const auto& e : d.elements)
            if ((isDirectEnemy(e.name) && !isThemeBoss(e.name)) || (live && isSlot(e.name)))
                r.error(d.name, e.where() + ": a boss floor holds no enemy but its boss");
    }
    // Covers boss floors that the loop above left early because of their size. A floor that is
    // absent or did not parse gets no message here.
    for (int k = 1; k <= 7; ++k)
        if (const Document* d = w.find(floorName(k, bossFloorOf(k))); d && d->parsed && !perDungeon[k])
            r.error(d->name, "the boss floor holds no theme-boss element");
}

// Tests only where these bosses are, not that they are there: dw_c09 without a demiurge element
// draws no message from this check.
void namedBosses(const World& w, Report& r) {
    for (const auto& d : w.docs())
        for (const auto& e : d.elements) {
            if (e.name == "wizard")
                r.error(d.name, e.where() + ": no level holds a wizard element");
            else if (e.name == "demiurge" && d.name != "dw_c09")
                r.error(d.name, e.where() + ": the Demiurge belongs in dw_c09 only");
            else if (e.name == "gollum" && d.name != "ow_c16i")
                r.error(d.name, e.where() + ": the Ice Gollum belongs in ow_c16i only");
        }
}

void campFires(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        const auto fires = d.all("campfire");
        if (fires.empty()) continue;
        const bool live = slotsLive(d);
        // These two are gathered over the whole level and judged together after the loop, since
        // neither a chest nor a one-shot block is a problem by itself.
        bool chest = false, slider = false;
        for (const auto& e : d.elements) {
            if (e.name == "castleknight")
                r.error(d.name, e.where() + ": an armed human puts the camp fire out");
            if (live && isSlot(e.name))
                r.error(d.name,
                        e.where() + ": a live random slot in a camp-fire level (every table makes humans)");
            // Shop chests count here too, unlike in chestGroups().
            chest = chest || isChest(e.name);
            slider = slider || (e.name == "moveable_block" && e.number("blocktype") != 0);
        }
        if (chest && slider)
            r.error(d.name,
                    "a chest with a one-shot block lets the random population in beside the camp fire");
        // A level escapes this error in one of three ways: it draws its own sheet and is not a
        // house, it is a first floor, or it holds a refusal object. For a house, drawing its own
        // sheet is no excuse, so it needs one of the other two.
        if ((!drawsOwnSheet(d.name) || d.info.family == Family::House) && !isFirstFloor(d.name) &&
            !populationRefused(d))
            r.error(
                d.name,
                "table enemies can come to this camp fire: a first floor or a refusal object keeps them out");
        for (const Element* f : fires) {
            // The ambusher's place is 16 px wide and 20 px high, up and to the right of the fire:
            // for a fire at (100, 200) it is (131, 158) to (147, 178).
            const Rect amb{f->x + 31, f->y - 42, f->x + 47, f->y - 22};
            std::string why;
            if (!d.sizeUsable) continue;
            if (!d.bounds().contains(amb))
                r.error(d.name, f->where() + ": the ambusher's box " + amb.str() + " leaves the level");
            else {
                // Only walls and exits count against this box. clearOf() would also refuse solid
                // objects, which are allowed to stand here.
                bool clear = true;
                const CellSpan s = cellsOf(amb, d.cols, d.rows);
                for (int cy = s.cy0; cy < s.cy1 && clear; ++cy)
                    for (int cx = s.cx0; cx < s.cx1 && clear; ++cx) clear = !d.cell(Grid, cx, cy);
                for (const auto& e : d.elements)
                    clear = clear && !(isExit(e.name) && exitBox(e).overlaps(amb));
                if (!clear)
                    r.error(d.name,
                            f->where() + ": the ambusher's box " + amb.str() + " meets a wall or an exit");
            }
        }
    }
}

void guardians(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        // A set, so repeats of one kind leave its size at 1 and are dealt with by the count per
        // name below.
        std::set<std::string> kinds;
        for (const auto& e : d.elements)
            if (isGuardian(e.name)) kinds.insert(e.name);
        if (kinds.empty()) continue;
        if (kinds.size() > 1)
            r.error(d.name, std::to_string(kinds.size()) + " guardian kinds: the first latches the rest out");
        for (const char* k : {"blackghost", "iceknight", "sandghost"})
            if (d.count(k) > 1)
                r.error(d.name, std::to_string(d.count(k)) + " " + k + " elements: only the first is built");
        if (!isOverworld(d.name) && !isDarkWorld(d.name))
            r.error(d.name, "guardians belong on overworld and dark-world levels");
        // One message per level even when several reasons hold: the start area is named first,
        // then the grave, then dw_c09.
        if (isStartArea(d.name) || d.holds("wifegrave") || d.name == "dw_c09")
            r.error(d.name,
                    std::string("no guardian may stand in ") + (isStartArea(d.name)    ? "a start area"
                                                                : d.holds("wifegrave") ? "the grave's level"
                                                                                       : "dw_c09"));
    }
}

void grave(const World& w, Report& r) {
    for (const auto& d : w.docs())
        for (const Element* g : d.all("wifegrave")) {
            if (!inResetList(d.name))
                r.error(d.name, g->where() + ": the grave's level must be one a rest resets");
            // enemyElement() is used rather than sureEnemies(), so a random slot is refused here
            // even while its gate is closed. The first enemy found is enough, hence one message
            // per grave.
            for (const auto& e : d.elements)
                if (enemyElement(e)) {
                    r.error(d.name,
                            g->where() + ": the grave's level holds " + e.where() +
                                "; a kill there would mark the level cleared and drop the summoned boss");
                    break;
                }
            if (!d.sizeUsable) continue;
            // The space is tested although the level holds no such boss element, because the boss
            // appears only when summoned at the grave.
            const Rect b = baphometBox(*g);
            std::string why;
            if (!d.bounds().contains(b))
                r.error(d.name, g->where() + ": the summoned boss's box " + b.str() + " leaves the level");
            else {
                // As with the camp fire's ambusher, walls and exits block this box but solid
                // objects do not.
                bool clear = true;
                const CellSpan s = cellsOf(b, d.cols, d.rows);
                for (int cy = s.cy0; cy < s.cy1 && clear; ++cy)
                    for (int cx = s.cx0; cx < s.cx1 && clear; ++cx) clear = !d.cell(Grid, cx, cy);
                for (const auto& e : d.elements) clear = clear && !(isExit(e.name) && exitBox(e).overlaps(b));
                if (!clear)
                    r.error(d.name,
                            g->where() + ": the summoned boss's box " + b.str() + " meets a wall or an exit");
            }
        }
}

void characters(const World& w, Report& r) {
    // Compared as whole words with upper and lower case kept apart, so "Coin" would pass where
    // "coin" does not.
    static const std::set<std::string> reserved{
        "solid",    "solid2",       "solid3", "solid4",   "solid5",    "pit",        "under",
        "jumpdown", "exit",         "player", "sneak",    "other",     "enemy",      "none",
        "secret",   "trigger",      "key",    "pickedup", "closed",    "treasure",   "stats",
        "potion",   "potionpickup", "coin",   "crate",    "corpse",    "egg",        "prevent",
        "melee",    "stunAttack",   "arrow",  "arrowhit", "magicbolt", "projectile", "HealthMod",
        "dialogue", "cursor"};
    for (const auto& d : w.docs())
        for (const auto& e : d.elements) {
            if (!isNpc(e.name)) continue;
            const std::string type = e.text("NPCType");
            if (reserved.count(type))
                r.error(d.name,
                        e.where() + ": NPCType " + quote(type) + " is a collision type the game queries");
            // Placed after the type test, so this character may go without a line but not with a
            // reserved type.
            if (e.name == "buda") continue; // speaks its own line
            const std::string line = e.text("NPCDialogue");
            if (line.empty()) {
                r.error(d.name, e.where() + ": no NPCDialogue");
                continue;
            }
            // Both ends are included and count from 0, while the messages count from 1: indexes 21
            // to 25 are characters 22 to 26. The second test on i keeps the scan inside a short
            // line.
            auto spaceIn = [&](std::size_t a, std::size_t b) {
                for (std::size_t i = a; i <= b && i < line.size(); ++i)
                    if (line[i] == ' ') return true;
                return false;
            };
            // 78 is three lines of 26 characters.
            if (line.size() > 78)
                r.warn(d.name,
                       e.where() + ": the line is " + std::to_string(line.size()) + " characters long");
            // Breaks matter only once the text outgrows a line. One of 20 characters needs none,
            // one of 40 needs a space in the first window, and one of 60 needs a space in both.
            if (line.size() > 26 && !spaceIn(21, 25))
                r.warn(d.name, e.where() + ": no space among characters 22 to 26 to end the first line at");
            if (line.size() > 52 && !spaceIn(41, 51))
                r.warn(d.name, e.where() + ": no space among characters 42 to 52 to end the second line at");
        }
}

void refusals(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        const bool house = d.info.family == Family::House;
        // Only parsed levels are judged, since one that failed to parse would seem to lack the
        // refusal object.
        if ((house || d.name == "secret_up" || d.name == "statue") && d.parsed && !populationRefused(d))
            r.error(d.name, "holds no refusal object: table enemies of the last theme would fill it");
        for (const auto& e : d.elements) {
            if (!isChest(e.name) || isShopChest(e)) continue;
            // Only a treasure states its kind in "level"; the other chests roll theirs, so -1
            // stands for a kind not known beforehand.
            const int kind = e.name == "treasure" ? e.number("level") : -1; // -1: rolled 3, 4 or 5
            // Kinds 3 and 4 pass in a house. The rolled kind is warned about because it may come
            // out as 5.
            if (house && (kind == 0 || kind == 1 || kind == 2 || kind == 5 || kind == -1))
                r.warn(d.name, e.where() + ": a free chest in a house opens again on every visit");
            // Here it is the other way round: 3 and 4 draw the warning, and so does a rolled
            // chest, which may become either.
            if (isOverworld(d.name) && (kind == 3 || kind == 4 || kind == -1))
                r.warn(d.name, e.where() + ": every chest on the overworld is a free kind-0 chest");
        }
    }
}

// The level secret_up is the one place where the cube may stand without a warning.
void coinCube(const World& w, Report& r) {
    for (const auto& d : w.docs())
        if (d.name != "secret_up")
            for (const Element* e : d.all("metatronscube"))
                r.warn(d.name, e->where() + ": the cube refills the coins to 1000 on every visit");
}

void titles(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        const bool guardian = std::any_of(d.elements.begin(), d.elements.end(),
                                          [](const Element& e) { return isGuardian(e.name); });
        // Either one supplies a title, so an area with a guardian needs no displayName.
        if (d.info.family == Family::OwGrid && !guardian && !d.holds("displayName"))
            r.error(d.name, "an overworld area needs a guardian or a displayName for its title");
        // Asked apart from the rule above, because guardians() bans a guardian from start areas
        // and so leaves displayName as the only source of a title.
        if (isStartArea(d.name) && !d.holds("displayName"))
            r.error(d.name, "a start area needs a displayName");
        if (d.info.family == Family::Floor && d.holds("displayName"))
            r.error(d.name, "dungeon floors take the theme's title: no displayName");
        // Exactly one is required, so a missing one is as wrong as a second. The level dw_c09 is
        // exempt because guardians() allows none there.
        if (d.info.family == Family::DwGrid && d.name != "dw_c09" && d.count("blackghost") != 1)
            r.error(d.name, std::to_string(d.count("blackghost")) + " blackghost elements, not one");
    }
}

void crateOrder(const World& w, Report& r) {
    // Compares the crates of each level with the positions recorded for the last release. A
    // crate's saved state goes by its place in the list, so that order has to survive edits to the
    // level.
    for (const auto& [name, shipped] : w.env().crates) {
        const Document* d = w.find(name);
        if (!d || !d->parsed) continue;
        const auto now = d->all("crate");
        // Must come before the comparison by index, which would otherwise read past the end of
        // now.
        if (now.size() < shipped.size()) {
            r.error(name,
                    std::to_string(shipped.size() - now.size()) +
                        " crates of the last release are gone: later crates would take their saved state");
            continue;
        }
        // Only the recorded crates are compared, so extra ones at the end pass. If two crates A, B
        // have become A, C, B, the mismatch is found at index 1 and reported as crate 2.
        for (std::size_t i = 0; i < shipped.size(); ++i)
            if (now[i]->x != shipped[i].first || now[i]->y != shipped[i].second) {
                r.error(name, "crate " + std::to_string(i + 1) + " was at (" +
                                  std::to_string(shipped[i].first) + ", " +
                                  std::to_string(shipped[i].second) + ") in the last release, now " +
                                  now[i]->where() + ": crates keep their order (new ones go last)");
                // One inserted crate shifts those after it, so the first mismatch speaks for the
                // rest.
                break;
            }
    }
}

} // namespace

// Each entry ties a code and a title to the function that does the work; a check that is not
// listed here is not run. V35 and V51 both look at enemies but ask different things: V35 wants one
// fixed box clear above the element, V51 the footprint where the enemy stands after entering.
void addObjectChecks(std::vector<Check>& out) {
    out.push_back({"V27",
                   "one key, key door, boss door, hidden wall and shrine per level; room for the shrines",
                   perLevelFlags});
    out.push_back({"V28", "one chest group per level", chestGroups});
    out.push_back({"V29", "shop items and chest identifiers", shopItems});
    out.push_back({"V31", "plates and blocks", triggerPuzzles});
    out.push_back({"V32", "no-enemy locks need sure enemies", noEnemyLocks});
    out.push_back({"V34", "random slots", slotPlaces});
    out.push_back({"V35", "room around enemies", enemyRoom});
    out.push_back({"V36", "theme bosses and their arenas", themeBosses});
    out.push_back({"V37", "the wizard, the Demiurge and the Gollum", namedBosses});
    out.push_back({"V38", "camp fires", campFires});
    out.push_back({"V39", "guardians", guardians});
    out.push_back({"V40", "the grave", grave});
    out.push_back({"V41", "talking characters", characters});
    out.push_back({"V42", "refusal objects and chest kinds", refusals});
    out.push_back({"V43", "the coin cube", coinCube});
    out.push_back({"V44", "area titles", titles});
    out.push_back({"V48", "crate order", crateOrder});
    out.push_back({"V51", "enemies, crates and objects stand clear of walls", standing});
}

} // namespace levelcheck
