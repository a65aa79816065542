/*
 * Fills a scene from one parsed level document. added() runs once, in a fixed sequence: it writes
 * the Global values, builds tile layers and the wall grid, adds the terrain entities, then walks
 * rules() and hands each matching element to its handler. Handlers that make an object end in
 * place(), which builds it, reports it to a watcher and adds it to the scene. They share the slot
 * gate, the guardian latch, the crate count and the name of the element in hand, so the order of
 * the rows affects what gets built.
 */
#include "scripts/Level.h"

#include <algorithm>

#include "Assets.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Level_Forground.h"
#include "scripts/Level_Grid2.h"
#include "scripts/Level_Grid3.h"
#include "scripts/Level_Grid4.h"
#include "scripts/Level_Grid5.h"
#include "scripts/Level_High.h"
#include "scripts/Level_JumpDown.h"
#include "scripts/Level_Pits.h"
#include "scripts/Level_Under.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileSheets.h"

namespace {

// What an element says besides its point: its other attributes in document order.
std::string describe(const pugi::xml_node& node) {
    std::string out;
    for (const pugi::xml_attribute& a : node.attributes()) {
        const std::string_view name = a.name();
        if (name == "x" || name == "y") continue;
        if (!out.empty()) out += ", ";
        out += std::string(name) + "=\"" + a.value() + "\"";
    }
    return out;
}

// Whether the character sheet holds a set field of this name (a chest naming one is not built). The
// sheet's named fields are the ones the store table binds.
bool sheetFieldSet(const std::string& name) {
    // A chest without an itemID asks with ""; that must count as not set, or the chest would
    // vanish.
    if (name.empty()) return false;
    for (const storekeys::Key& key : storekeys::fieldKeys()) {
        if (key.name != name) continue;
        // Set means non-empty for text and non-zero for numbers, so a field holding 0 does not
        // keep its chest out.
        const bool set = std::visit(
            [](auto* f) {
                using T = std::remove_pointer_t<decltype(f)>;
                // Chosen at compile time, since empty() would not compile for a number. In the
                // double branch, comparing the value with itself rules out NaN.
                if constexpr (std::is_same_v<T, std::string>)
                    return !f->empty();
                else if constexpr (std::is_same_v<T, std::optional<std::string>>)
                    return f->has_value() && !(*f)->empty();
                else if constexpr (std::is_same_v<T, double>)
                    return *f != 0 && *f == *f;
                else
                    return *f != 0;
            },
            key.field);
        // Only the sheet's own fields count, not the level hand-over points the table also binds.
        const bool global = std::holds_alternative<std::int32_t*>(key.field) &&
                            (std::get<std::int32_t*>(key.field) == &Global::StartX ||
                             std::get<std::int32_t*>(key.field) == &Global::StartY ||
                             std::get<std::int32_t*>(key.field) == &Global::LevelStartX ||
                             std::get<std::int32_t*>(key.field) == &Global::LevelStartY);
        // The four points are recognised by address, so other std::int32_t fields still count, and
        // a non-zero Global::StartX hides no chest.
        return set && !global;
    }
    return false;
}

} // namespace

// Indexed by theme number minus one: theme 3 takes entry 2, SkeletonKing.
const std::string_view Level::bosses[7] = {"Wizard",    "SoulCollector",   "SkeletonKing", "FireNobGlob",
                                           "LavaHydra", "Leontocephaline", "Yaldabaoth"};

// The class declares xml before source, so xml is initialized first and copies the name before the
// parameter is moved away; swapping the declarations would give the document a moved-from name.
// The document keeps a view of the text, whose buffer must stay alive.
Level::Level(std::string_view document, std::string source)
    : xml(std::make_shared<LevelDocument>(document, source)), source(std::move(source)) {
    setType("solid");
    setLayer(drawLayer);
}

// Rows run top to bottom, and all elements of one name are handled before the next row, wherever
// they stand in their container. The spirit row must stay above the guardian() rows, which test
// the latch it sets. A row without a class passes "" to a handler that picks the class itself or
// makes no object. Elements with no row are passed over.
const std::vector<Level::Rule>& Level::rules() {
    // clang-format off
    static const std::vector<Rule> list = {
        {"entities", "moveable_block",  &Level::block},
        {"entities", "triggertile",     &Level::build,          "TriggerPlate"},
        {"entities", "triggerkey",      &Level::build,          "TriggerPlate_Key"},
        {"entities", "debris",          &Level::nothing},
        {"entities", "landmark",        &Level::build,          "LandMark"},
        {"entities", "displayName",     &Level::displayName},
        {"entities", "stats",           &Level::build,          "PickupStats"},
        {"entities", "dungeonentrance", &Level::build,          "DungeonEntrance"},
        {"entities", "stargate",        &Level::build,          "starGate"},
        {"entities", "tree",            &Level::build,          "Tree"},
        {"entities", "torchlight",      &Level::build,          "Torch"},
        {"entities", "campfire",        &Level::build,          "CampFire"},
        {"entities", "merchant",        &Level::build,          "Merchant"},
        {"entities", "buda",            &Level::build,          "Buda"},
        {"entities", "deer",            &Level::build,          "Deer"},
        {"entities", "blacksmith",      &Level::build,          "Blacksmith"},
        {"entities", "devil",           &Level::build,          "Devil"},
        {"entities", "wifegrave",       &Level::build,          "WifeStatue"},
        {"entities", "wife",            &Level::build,          "Wife"},
        {"entities", "wife_02",         &Level::nothing},
        {"entities", "randomtreasure",  &Level::randomtreasure, "TreasureBox"},
        {"entities", "treasure",        &Level::treasure,       "TreasureBox"},
        {"entities", "key",             &Level::build,          "Keys"},
        {"entities", "bosskey",         &Level::build,          "Keys"},
        {"exits",    "exit",            &Level::build,          "Exit"},
        {"exits",    "exit_random",     &Level::build,          "Exit"},
        {"exits",    "exit_ow",         &Level::build,          "Exit"},
        {"exits",    "exit_dungeon",    &Level::build,          "Exit"},
        {"exits",    "exit_house",      &Level::build,          "Exit"},
        {"doors",    "door",            &Level::build,          "Door"},
        {"exits",    "entrance",        &Level::entrance},
        {"entities", "knight",          &Level::enemySlot},
        {"entities", "blueknight",      &Level::enemySlot},
        {"entities", "goldknight",      &Level::enemySlot},
        {"entities", "castleknight",    &Level::castleknight,   "Humanoid"},
        {"entities", "warlock",         &Level::enemySlot},
        {"entities", "wanderer",        &Level::enemySlot},
        {"entities", "beggar",          &Level::enemySlot},
        {"entities", "thief",           &Level::enemySlot},
        {"entities", "scout",           &Level::enemySlot},
        {"entities", "mage",            &Level::enemySlot},
        {"entities", "shade",           &Level::enemySlot},
        {"entities", "demon",           &Level::enemySlot},
        {"entities", "demonknight",     &Level::enemySlot},
        {"entities", "fetus",           &Level::enemySlot},
        {"entities", "demonmystic",     &Level::enemySlot},
        {"entities", "zombie",          &Level::enemySlot},
        {"entities", "zombieboss",      &Level::enemySlot},
        {"entities", "blueghost",       &Level::enemySlot},
        {"entities", "lostsoul",        &Level::nothing},
        {"entities", "evilspirit",      &Level::enemySlot},
        {"entities", "spirit",          &Level::spirit,         "Spirit_01"},
        {"entities", "blackghost",      &Level::guardian,       "BlackGhost"},
        {"entities", "phantom",         &Level::build,          "Phantom"},
        {"entities", "iceknight",       &Level::guardian,       "IceKnight"},
        {"entities", "ghostblob",       &Level::enemySlot},
        {"entities", "skelminion",      &Level::enemySlot},
        {"entities", "skelknight",      &Level::enemySlot},
        {"entities", "skelknightboss",  &Level::enemySlot},
        {"entities", "skelarcher",      &Level::enemySlot},
        {"entities", "necro",           &Level::enemySlot},
        {"entities", "necroboss",       &Level::build,          "Boss_Necro"},
        {"entities", "eyetob",          &Level::enemySlot},
        {"entities", "tick",            &Level::enemySlot},
        {"entities", "ghost",           &Level::enemySlot},
        {"entities", "snake",           &Level::enemySlot},
        {"entities", "lavaworm",        &Level::enemySlot},
        {"entities", "ghostbaby",       &Level::build,          "GhostBaby"},
        {"entities", "sandghost",       &Level::guardian,       "SandGhost"},
        {"entities", "fiendboss",       &Level::build,          "Boss_Fiend"},
        {"entities", "ghostblobboss",   &Level::build,          "Boss_GhostBlob"},
        {"entities", "ghostegg",        &Level::build,          "GhostEgg"},
        {"entities", "crate",           &Level::crate,          "Crate"},
        {"entities", "metatronscube",   &Level::build,          "Metatrons_Cube_01"},
        {"entities", "soulcollector",   &Level::themeBoss},
        {"entities", "skeletonking",    &Level::themeBoss},
        {"entities", "gollum",          &Level::build,          "Gollum"},
        {"entities", "wizard",          &Level::build,          "Wizard"},
        {"entities", "firenobglob",     &Level::themeBoss},
        {"entities", "leontocephaline", &Level::themeBoss},
        {"entities", "demiurge",        &Level::build,          "Demiurge"},
    };
    // clang-format on
    return list;
}

void Level::added() {
    if (loaded_) return;
    loaded_ = true;

    // The hand-over values first: objects read them while they are built.
    Global::levelName = source;
    // Must be set before the first buildTiles() call and before the layers below are constructed
    // with it.
    tileMap = tilesheets::forLevel(source, xml->text("TileSet"));
    Global::pitLevelName = xml->text("PitLevel");
    Global::Lightalpha = source.starts_with("dw") ? 0.16 : 0.08;
    Global::blendmode = "subtract";
    Global::levelWidth = xml->width();
    Global::levelHeight = xml->height();

    background_tiles = buildTiles(*xml, "background_tiles", tileMap);
    detail_tiles = buildTiles(*xml, "detail_tiles", tileMap);

    engine::Scene* s = scene();
    s->add(std::make_shared<Level_Forground>(xml, tileMap));
    s->add(std::make_shared<Level_Pits>(xml, tileMap));
    // The match is exact: "true" or a missing attribute leaves all seven bridge entities out.
    if (xml->text("BridgeGrid") == "True") {
        s->add(std::make_shared<Level_High>(xml, tileMap));
        s->add(std::make_shared<Level_Under>(xml, tileMap));
        s->add(std::make_shared<Level_JumpDown>(xml, tileMap));
        s->add(std::make_shared<Level_Grid2>(xml, tileMap));
        s->add(std::make_shared<Level_Grid3>(xml, tileMap));
        s->add(std::make_shared<Level_Grid4>(xml, tileMap));
        s->add(std::make_shared<Level_Grid5>(xml, tileMap));
    }

    graphic = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{background_tiles, detail_tiles});
    // The level itself is the "solid" mask; the bridge grids are separate entities with types
    // "solid2" to "solid5".
    grid = std::make_shared<engine::Grid>(xml->width(), xml->height());
    grid->loadFromString(xml->layer("grid"));
    setMask(grid);

    // The random enemy slots open only in levels that hold a key, a boss key or a random chest.
    const pugi::xml_node entities = xml->root().child("entities");
    // Settled before the rows run, because spawnEnemy() reads it; without such an element every
    // enemy slot stays empty.
    slotsOpen_ = entities.child("key") || entities.child("bosskey") || entities.child("randomtreasure");

    // A container the document lacks gives a null node with no children, so its rows do nothing.
    // Two key elements and one bosskey make three build() calls, both keys first.
    for (const Rule& rule : rules())
        for (const pugi::xml_node& node : xml->root().child(rule.container).children(rule.element)) {
            // Kept for the report in place(), where it can differ from the class: a knight slot is
            // recorded as knight whatever enemy fills it.
            element_ = rule.element;
            (this->*rule.handle)(node, rule.cls);
        }
}

// A missing x or y reads as 0. The node is only a handle into the tree of xml and is valid while
// that document lives.
factory::Spot Level::spotOf(const pugi::xml_node& node) {
    return {LevelDocument::coordinate(node, "x"), LevelDocument::coordinate(node, "y"), node};
}

// When the factory returns nothing, the watcher is still told, with a null pointer, and only the
// add is skipped. The report comes first, so the watcher sees an object before the scene gets it.
void Level::place(std::string_view cls, const factory::Spot& spot, std::string detail) {
    auto made = factory::make(cls, spot);
    if (PlayServices* play = PlayServices::of(scene()); play && play->levelWatched()) {
        std::string said = describe(spot.node);
        if (!spot.name.empty()) said += (said.empty() ? "\"" : ", \"") + std::string(spot.name) + "\"";
        if (!detail.empty()) said += (said.empty() ? "" : ", ") + detail;
        play->levelPlaced({element_, std::string(cls), std::move(said), spot.x, spot.y}, made.get());
    }
    if (made) scene()->add(made);
}

void Level::build(const pugi::xml_node& node, std::string_view cls) {
    place(cls, spotOf(node));
}

// The presence test is needed because number() also returns 0 for a missing attribute, which would
// turn such an element into the free block.
void Level::block(const pugi::xml_node& node, std::string_view) {
    // blocktype 0 is the free block; any other value, or none, the one-shot block.
    const bool free = node.attribute("blocktype") && LevelDocument::number(node, "blocktype") == 0;
    place(free ? "MoveableBlock" : "MoveableBlock_02", spotOf(node));
}

void Level::displayName(const pugi::xml_node& node, std::string_view) {
    Global::displayName = LevelDocument::text(node, "name");
}

void Level::randomtreasure(const pugi::xml_node& node, std::string_view cls) {
    const int r = engine::rand(100);
    // A roll of 0 gives box 3, 1 to 4 give box 5, and anything higher, such as 37, gives box 4.
    const int box = r == 0 ? 3 : (r <= 4 ? 5 : 4);
    factory::Spot spot = spotOf(node);
    spot.number = box;
    place(cls, spot, "box " + std::to_string(box));
}

void Level::treasure(const pugi::xml_node& node, std::string_view cls) {
    if (sheetFieldSet(LevelDocument::text(node, "itemID"))) return;
    factory::Spot spot = spotOf(node);
    spot.number = LevelDocument::number(node, "level");
    place(cls, spot, "box " + std::to_string(spot.number));
}

void Level::entrance(const pugi::xml_node& node, std::string_view) {
    // With no entrance name held, or none matching, the start point stays as it was. A match at x
    // 100, y 64 sets it to 92, 64; of several matches the last wins.
    if (!Global::LevelEntrance || LevelDocument::text(node, "fromExit") != *Global::LevelEntrance) return;
    Global::LevelStartX = LevelDocument::coordinate(node, "x") - 8;
    Global::LevelStartY = LevelDocument::coordinate(node, "y");
}

// Only the point is used, so knight, mage and tick elements are interchangeable here.
void Level::enemySlot(const pugi::xml_node& node, std::string_view) {
    const factory::Spot spot = spotOf(node);
    spawnEnemy(spot.x, spot.y);
}

void Level::spawnEnemy(int x, int y) {
    // The theme is PlayerStats::tileMap, not this level's own tileMap member. Before added() has
    // run the gate is shut.
    if (slotsOpen_) byTheme(PlayerStats::tileMap, x, y);
}

// The node is left empty, so no attribute of the slot's element reaches the enemy or the report.
void Level::addEnemy(const EnemyKind& kind, int x, int y) {
    place(kind.cls, {x, y, {}, kind.name});
}

// Bypasses the slot gate, so it is placed even in a level without keys.
void Level::castleknight(const pugi::xml_node& node, std::string_view cls) {
    factory::Spot spot = spotOf(node);
    spot.name = "Castle Knight";
    place(cls, spot);
}

// Sets the latch without testing it: every spirit is built, and the guardians are then left out.
void Level::spirit(const pugi::xml_node& node, std::string_view cls) {
    place(cls, spotOf(node));
    stopLoading = true;
}

// Builds at most one guardian per level: two blackghost elements and an iceknight, with no spirit,
// yield just the first blackghost.
void Level::guardian(const pugi::xml_node& node, std::string_view cls) {
    if (stopLoading) return;
    place(cls, spotOf(node));
    stopLoading = true;
}

// Numbers start at 1 in document order, so inserting a crate renumbers those behind it.
void Level::crate(const pugi::xml_node& node, std::string_view cls) {
    ++crates_;
    factory::Spot spot = spotOf(node);
    spot.number = crates_;
    place(cls, spot, "number " + std::to_string(crates_));
}

// The element name does not choose the boss: a soulcollector element under theme 5 yields
// LavaHydra.
void Level::themeBoss(const pugi::xml_node& node, std::string_view) {
    const factory::Spot spot = spotOf(node);
    spawnBoss(spot.x, spot.y);
}

void Level::spawnBoss(int x, int y) {
    // 0 builds nothing; any other index must lie in 1..7 to stay inside bosses. Theme 6 makes two
    // objects at one point.
    const int theme = tilesheets::themeIndex(PlayerStats::tileMap, "Level: the theme boss");
    if (theme == 0) return;
    place(bosses[theme - 1], {x, y});
    // The boss-room guard of the sixth theme is scenery beside the boss.
    if (theme == 6) place("BossGaurd", {x, y});
}
