/*
 * Says what the object elements of a level mean: which names are allowed in which container, which
 * groups they belong to, how a door starts out and which pixels an object covers. The groups are
 * fixed name lists searched by exact match, and the boxes are computed from an element's x and y
 * alone, except for crates and characters, whose name, type or level matters too. solidObjects
 * ties these together by running each door through doorKind, doorShut and doorBox and adding the
 * other blocking objects. Nothing is kept between calls.
 */
#include "Objects.h"

#include <algorithm>
#include <array>

namespace levelcheck {

namespace {

template <std::size_t N> bool in(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The array size has to match the number of names. Too many is a compile error, but too few leaves
// empty entries at the end, and then an empty name would count as known. The same holds for the
// lists below.
constexpr std::array<std::string_view, 29> kSlots{
    "knight",    "blueknight",  "goldknight", "warlock",        "wanderer",   "beggar",
    "thief",     "scout",       "mage",       "shade",          "demon",      "demonknight",
    "fetus",     "demonmystic", "zombie",     "zombieboss",     "blueghost",  "evilspirit",
    "ghostblob", "skelminion",  "skelknight", "skelknightboss", "skelarcher", "necro",
    "eyetob",    "tick",        "ghost",      "snake",          "lavaworm"};

// Shares no name with kSlots or kOtherEntities, so knownElements lists each entity name once.
constexpr std::array<std::string_view, 17> kDirectEnemies{
    "castleknight", "spirit",    "blackghost",  "phantom",         "iceknight",     "necroboss",
    "ghostbaby",    "sandghost", "fiendboss",   "ghostblobboss",   "soulcollector", "skeletonking",
    "gollum",       "wizard",    "firenobglob", "leontocephaline", "demiurge"};

// Subset of kDirectEnemies, as is kThemeBosses: a name added to one of these must be added there
// too, or knownElement will not accept it.
constexpr std::array<std::string_view, 4> kGuardians{"spirit", "blackghost", "iceknight", "sandghost"};
constexpr std::array<std::string_view, 4> kThemeBosses{"soulcollector", "skeletonking", "firenobglob",
                                                       "leontocephaline"};

// Read by populationRefused, where a single one of these is enough to refuse. It includes every
// name that isBossElement accepts.
constexpr std::array<std::string_view, 20> kRefusal{"key",
                                                    "bosskey",
                                                    "moveable_block",
                                                    "treasure",
                                                    "randomtreasure",
                                                    "stargate",
                                                    "stats",
                                                    "merchant",
                                                    "wizard",
                                                    "soulcollector",
                                                    "skeletonking",
                                                    "firenobglob",
                                                    "leontocephaline",
                                                    "demiurge",
                                                    "wifegrave",
                                                    "wife",
                                                    "blacksmith",
                                                    "deer",
                                                    "devil",
                                                    "buda"};

constexpr std::array<std::string_view, 5> kNpcs{"merchant", "buda", "deer", "blacksmith", "devil"};

constexpr std::array<std::string_view, 28> kOtherEntities{
    "moveable_block", "triggertile", "triggerkey",    "debris",
    "landmark",       "displayName", "stats",         "dungeonentrance",
    "stargate",       "tree",        "torchlight",    "campfire",
    "merchant",       "buda",        "deer",          "blacksmith",
    "devil",          "wifegrave",   "wife",          "wife_02",
    "randomtreasure", "treasure",    "key",           "bosskey",
    "lostsoul",       "crate",       "metatronscube", "ghostegg"};

// Holds "entrance" as well because it sits in the same container; isExit takes it out again.
constexpr std::array<std::string_view, 6> kExits{"exit",         "exit_random", "exit_ow",
                                                 "exit_dungeon", "exit_house",  "entrance"};

} // namespace

// The container decides which lists apply, so a known name in the wrong container is unknown, and
// so is everything in a container other than these three.
bool knownElement(std::string_view container, std::string_view name) {
    if (container == "entities")
        return in(kSlots, name) || in(kDirectEnemies, name) || in(kOtherEntities, name);
    if (container == "exits") return in(kExits, name);
    if (container == "doors") return name == "door";
    return false;
}

// Lists the same pairs that knownElement accepts, so a list added to one has to be added to the
// other. The views refer to string literals and stay valid after the call.
std::vector<std::pair<std::string_view, std::string_view>> knownElements() {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (std::string_view n : kSlots) out.emplace_back("entities", n);
    for (std::string_view n : kDirectEnemies) out.emplace_back("entities", n);
    for (std::string_view n : kOtherEntities) out.emplace_back("entities", n);
    for (std::string_view n : kExits) out.emplace_back("exits", n);
    out.emplace_back("doors", "door");
    return out;
}

bool isSlot(std::string_view name) {
    return in(kSlots, name);
}
bool isDirectEnemy(std::string_view name) {
    return in(kDirectEnemies, name);
}
bool isGuardian(std::string_view name) {
    return in(kGuardians, name);
}
bool isThemeBoss(std::string_view name) {
    return in(kThemeBosses, name);
}
bool isBossElement(std::string_view name) {
    return isThemeBoss(name) || name == "wizard" || name == "demiurge";
}
bool isRefusal(std::string_view name) {
    return in(kRefusal, name);
}
bool isNpc(std::string_view name) {
    return in(kNpcs, name);
}
bool isChest(std::string_view name) {
    return name == "treasure" || name == "randomtreasure";
}
bool isExit(std::string_view name) {
    return name != "entrance" && in(kExits, name);
}

// One of the three is enough; a plain "treasure" does not count.
bool slotsLive(const Document& d) {
    return d.holds("key") || d.holds("bosskey") || d.holds("randomtreasure");
}

// The flags are gathered over the whole level, so element order does not matter. A merchant alone
// refuses. A chest together with a block whose blocktype is not 0 lifts the refusal for the whole
// level, even with a merchant there; a missing or unreadable blocktype reads as 0 and lifts
// nothing.
bool populationRefused(const Document& d) {
    bool refusal = false, chest = false, slider = false;
    for (const auto& e : d.elements) {
        if (isRefusal(e.name)) refusal = true;
        if (isChest(e.name)) chest = true;
        if (e.name == "moveable_block" && e.number("blocktype") != 0) slider = true;
    }
    return refusal && !(chest && slider);
}

bool isShopChest(const Element& e) {
    return isChest(e.name) && e.text("store") == "store";
}
bool isStairs(const Element& exit) {
    return exit.text("stairs") == "stairs";
}

// "open" and "broken" are tested first, so they override whatever openwith says. Values must match
// exactly, case included; a missing or unrecognised openwith gives Unknown.
DoorKind doorKind(const Element& door) {
    if (door.text("open") == "True" || door.text("broken") == "True") return DoorKind::Open;
    const std::string with = door.text("openwith");
    if (with == "noenemy") return DoorKind::NoEnemy;
    if (with == "trigger") return DoorKind::Trigger;
    if (with == "key") return door.text("bossdoor") == "boss" ? DoorKind::Boss : DoorKind::Key;
    if (with == "secret") return DoorKind::Secret;
    if (with == "secretopen") return DoorKind::SecretOpen;
    return DoorKind::Unknown;
}

const char* doorKindName(DoorKind k) {
    switch (k) {
    case DoorKind::NoEnemy:
        return "no-enemy gate";
    case DoorKind::Trigger:
        return "trigger gate";
    case DoorKind::Key:
        return "key door";
    case DoorKind::Boss:
        return "boss door";
    case DoorKind::Secret:
        return "hidden wall";
    case DoorKind::SecretOpen:
        return "open hidden wall";
    case DoorKind::Open:
        return "open gate";
    case DoorKind::Unknown:
        return "door";
    }
    // Reached just for a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point at a newly added kind.
    return "door";
}

// Open, SecretOpen and Unknown count as passable, so solidObjects leaves such doors out.
bool doorShut(DoorKind k) {
    return k == DoorKind::NoEnemy || k == DoorKind::Trigger || k == DoorKind::Key || k == DoorKind::Boss ||
           k == DoorKind::Secret;
}

// The box is the half of a 32 by 32 square at the door's point that lies away from the named side:
// "up" takes the lower half from y + 16, "left" the right half from x + 16. Any other type has no
// box, and callers must handle that.
std::optional<Rect> doorBox(const Element& door) {
    const std::string t = door.text("type");
    const int x = door.x, y = door.y;
    if (t == "up") return box(x, y + 16, 32, 16);
    if (t == "left") return box(x + 16, y, 16, 32);
    if (t == "right") return box(x, y, 16, 32);
    if (t == "down") return box(x, y, 32, 16);
    return std::nullopt;
}

Rect exitBox(const Element& e) {
    return box(e.x, e.y, 16, 16);
}
// The braces list left, top, right and bottom edges. This box is 32 by 32, larger than exitBox: at
// (100, 100) it runs from (93, 78) to (125, 110).
Rect blockingBox(const Element& e) {
    return {e.x - 7, e.y - 22, e.x + 25, e.y + 10};
}
Rect entranceBox(const Element& e) {
    return box(e.x, e.y, 16, 16);
}
Rect statueBox(const Element& e) {
    return box(e.x, e.y, 16, 16);
}
// 48 wide and 16 high, reaching 16 pixels further on either side than a 16 pixel object at the
// same point.
Rect graveBox(const Element& e) {
    return {e.x - 16, e.y, e.x + 32, e.y + 16};
}
// 28 wide and 19 high, centred on x and lying wholly above the element's y.
Rect baphometBox(const Element& e) {
    return {e.x - 14, e.y - 45, e.x + 14, e.y - 26};
}
// 19 wide: one pixel over on the left and two on the right of a 16 pixel square.
Rect blockBox(const Element& e) {
    return {e.x - 1, e.y, e.x + 18, e.y + 16};
}
// Centred on y in height, so the upper half lies above the element's point.
Rect keyBox(const Element& e) {
    return {e.x, e.y - 8, e.x + 16, e.y + 8};
}
Rect plateBox(const Element& e) {
    return {e.x + 2, e.y, e.x + 18, e.y + 16};
}
Rect chestBox(const Element& e) {
    return {e.x, e.y + 2, e.x + 17, e.y + 16};
}
Rect campfireBox(const Element& e) {
    return {e.x - 4, e.y - 12, e.x + 22, e.y + 12};
}

Rect crateBox(const Document& d, const Element& e) {
    // Frames are 28 wide, 21 high (theme 6: 22, theme 7: 27), bottom-centred on (x + 8, y + 16). A
    // theme-drawn level can be drawn with any theme, so it gets the tallest.
    int h = 21;
    // Overworld levels go by the crate's own type and other levels with their own sheet keep 21.
    // At y = 40 a height of 21 puts the top at 35 and 27 puts it at 29, with the bottom at 56 in
    // both cases.
    if (isOverworld(d.name)) {
        if (e.number("type") == 6) h = 22;
    } else if (!drawsOwnSheet(d.name)) {
        h = 27;
    }
    return {e.x - 6, e.y + 16 - h, e.x + 22, e.y + 16};
}

std::optional<Rect> npcBox(const Element& e) {
    // Characters stand at (x + 10, y + 12); boxes bottom-centred there, the devil's centred.
    const int px = e.x + 10, py = e.y + 12;
    // The right edge is the left edge plus w, so the width stays exact even if w is odd. A deer at
    // (100, 100) stands at (110, 112) and covers 87 to 133 across and 60 to 112 down.
    auto bottom = [&](int w, int h) { return Rect{px - w / 2, py - h, px - w / 2 + w, py}; };
    if (e.name == "merchant") return bottom(18, 21);
    if (e.name == "buda") return bottom(18, 22);
    if (e.name == "deer") return bottom(46, 52);
    if (e.name == "blacksmith") return bottom(16, 16);
    if (e.name == "devil") return Rect{px - 8, py - 8, px + 8, py + 8};
    // Measured from (x + 8, y + 8) instead of the shared standing point: 22 wide, 29 high.
    if (e.name == "wife") return Rect{e.x + 8 - 11, e.y + 8 - 29, e.x + 8 + 11, e.y + 8};
    return std::nullopt;
}

// Each entry points back at its element, so the document must stay alive and unchanged while the
// result is used. Crates, chests and characters are not included.
std::vector<SolidBox> solidObjects(const Document& d) {
    std::vector<SolidBox> out;
    const bool closure = closureTheme(d.name) != 0;
    for (const auto& e : d.elements) {
        if (e.name == "door") {
            // The kind is checked before the box, and a shut door whose type gives no box is left
            // out as well.
            if (!doorShut(doorKind(e))) continue;
            if (auto b = doorBox(e)) out.push_back({*b, &e});
        } else if (e.name == "landmark") {
            out.push_back({statueBox(e), &e});
        } else if (e.name == "wifegrave") {
            out.push_back({graveBox(e), &e});
        } else if (e.name == "moveable_block") {
            // The third value is true unless movetype is exactly "none", so a block without that
            // attribute gets true.
            out.push_back({blockBox(e), &e, e.text("movetype") != "none"});
        } else if (e.name == "exit_random" && closure) {
            // Counts just in a level that closureTheme recognises, and with the larger
            // blockingBox, not the exit's own box; the fourth value marks these entries.
            out.push_back({blockingBox(e), &e, false, true});
        }
    }
    return out;
}

} // namespace levelcheck
