#include "scripts/Level.h"

#include <unordered_map>

#include "Assets.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "environment/Torch.h"
#include "mechanics/PickupStats.h"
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

std::function<void(const Level::Skipped&)> Level::onSkipped;
Level::SheetSource Level::sheets;

namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Elements that make a class of a later part of the game, with the attributes that its constructor
// takes (as the element table passes them).
struct Later {
    const char* cls;
    std::vector<const char*> attributes;
    bool enemy = false; // built like the table's kinds, with (x, y)
};

const std::unordered_map<std::string_view, Later>& laterClasses() {
    static const std::unordered_map<std::string_view, Later> table = {
        {"triggertile", {"TriggerPlate", {}}},
        {"triggerkey", {"TriggerPlate_Key", {"number"}}},
        {"landmark", {"LandMark", {"statueType"}}},
        {"dungeonentrance", {"DungeonEntrance", {}}},
        {"stargate", {"starGate", {}}},
        {"tree", {"Tree", {"frame"}}},
        {"campfire", {"CampFire", {"firetype"}}},
        {"merchant", {"Merchant", {"NPCType", "NPCDialogue"}}},
        {"buda", {"Buda", {"NPCType", "NPCDialogue"}}},
        {"deer", {"Deer", {"NPCType", "NPCDialogue"}}},
        {"blacksmith", {"Blacksmith", {"NPCType", "NPCDialogue"}}},
        {"devil", {"Devil", {"NPCType", "NPCDialogue"}}},
        {"wifegrave", {"WifeStatue", {}}},
        {"wife", {"Wife", {"NPCDialogue"}}},
        {"key", {"Keys", {"number", "droptype"}}},
        {"bosskey", {"Keys", {"number", "droptype"}}},
        {"exit", {"Exit", {"levelName", "toEntrance", "stairs"}}},
        {"exit_random", {"Exit", {"toEntrance", "stairs", "tileMap", "exit"}}},
        {"exit_ow", {"Exit", {"levelName", "toEntrance", "stairs"}}},
        {"exit_dungeon", {"Exit", {"levelName", "toEntrance", "stairs", "exitName"}}},
        {"exit_house", {"Exit", {"levelName", "toEntrance", "stairs"}}},
        {"door", {"Door", {"type", "openwith", "key", "bossdoor", "open", "broken"}}},
        {"phantom", {"Phantom", {}, true}},
        {"necroboss", {"Boss_Necro", {}, true}},
        {"ghostbaby", {"GhostBaby", {}, true}},
        {"fiendboss", {"Boss_Fiend", {}, true}},
        {"ghostblobboss", {"Boss_GhostBlob", {}, true}},
        {"ghostegg", {"GhostEgg", {}}},
        {"metatronscube", {"Metatrons_Cube_01", {}}},
        {"gollum", {"Gollum", {}, true}},
        {"wizard", {"Wizard", {}, true}},
        {"demiurge", {"Demiurge", {}, true}},
    };
    return table;
}

std::string describe(const pugi::xml_node& node, const std::vector<const char*>& attributes) {
    std::string out;
    for (const char* a : attributes) {
        if (!out.empty()) out += ", ";
        out += a;
        out += "=\"" + LevelDocument::text(node, a) + "\"";
    }
    return out;
}

// Whether the character sheet holds a set field of this name (a chest naming one is not built). The
// sheet's named fields are the ones the store table binds.
bool sheetFieldSet(const std::string& name) {
    if (name.empty()) return false;
    for (const storekeys::Key& key : storekeys::fieldKeys()) {
        if (key.name != name) continue;
        const bool set = std::visit(
            [](auto* f) {
                using T = std::remove_pointer_t<decltype(f)>;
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
        return set && !global;
    }
    return false;
}

constexpr std::string_view kTileSets[] = {"TILES_01",        "TILES_02",  "TILES_03",      "TILES_04",
                                          "TILES_05",        "TILES_06",  "TILES_07",      "TILES_04_A",
                                          "TILES_OW",        "TILES_OW2", "TILES_OW3",     "TILES_OW4",
                                          "TILES_OW_SECRET", "TILES_DW",  "TILES_HOUSE_01"};

} // namespace

Level::Level(std::string_view document, std::string source)
    : xml(std::make_shared<LevelDocument>(document, source)), source(std::move(source)) {
    setType("solid");
    setLayer(drawLayer);
}

std::shared_ptr<const engine::Canvas> Level::tileSheet(const std::string& name) {
    if (sheets) return sheets(name);
    return Assets::image(name);
}

std::string Level::sheetFor(std::string_view levelName, const std::string& tileSet) {
    const bool own = startsWith(levelName, "ow") || startsWith(levelName, "dw") ||
                     startsWith(levelName, "house") || startsWith(levelName, "secret");
    const std::string name = own ? tileSet : PlayerStats::tileMap;
    for (std::string_view known : kTileSets)
        if (name == known) return name;
    engine::log::warn("Level ", levelName, ": \"", name, "\" is no tile sheet; drawing with TILES_01");
    return "TILES_01";
}

const std::vector<Level::Rule>& Level::rules() {
    static const std::vector<Rule> list = [] {
        std::vector<Rule> r;
        auto add = [&r](const char* container, std::initializer_list<std::pair<const char*, Handler>> items) {
            for (const auto& [element, handler] : items) r.push_back({container, element, handler});
        };
        add("entities", {{"moveable_block", &Level::later},
                         {"triggertile", &Level::later},
                         {"triggerkey", &Level::later},
                         {"debris", &Level::nothing},
                         {"landmark", &Level::later},
                         {"displayName", &Level::displayName},
                         {"stats", &Level::stats},
                         {"dungeonentrance", &Level::later},
                         {"stargate", &Level::later},
                         {"tree", &Level::later},
                         {"torchlight", &Level::torchlight},
                         {"campfire", &Level::later},
                         {"merchant", &Level::later},
                         {"buda", &Level::later},
                         {"deer", &Level::later},
                         {"blacksmith", &Level::later},
                         {"devil", &Level::later},
                         {"wifegrave", &Level::later},
                         {"wife", &Level::later},
                         {"wife_02", &Level::nothing},
                         {"randomtreasure", &Level::randomtreasure},
                         {"treasure", &Level::treasure},
                         {"key", &Level::later},
                         {"bosskey", &Level::later}});
        add("exits", {{"exit", &Level::later},
                      {"exit_random", &Level::later},
                      {"exit_ow", &Level::later},
                      {"exit_dungeon", &Level::later},
                      {"exit_house", &Level::later}});
        add("doors", {{"door", &Level::later}});
        add("exits", {{"entrance", &Level::entrance}});
        add("entities", {{"knight", &Level::enemySlot},
                         {"blueknight", &Level::enemySlot},
                         {"goldknight", &Level::enemySlot},
                         {"castleknight", &Level::castleknight},
                         {"warlock", &Level::enemySlot},
                         {"wanderer", &Level::enemySlot},
                         {"beggar", &Level::enemySlot},
                         {"thief", &Level::enemySlot},
                         {"scout", &Level::enemySlot},
                         {"mage", &Level::enemySlot},
                         {"shade", &Level::enemySlot},
                         {"demon", &Level::enemySlot},
                         {"demonknight", &Level::enemySlot},
                         {"fetus", &Level::enemySlot},
                         {"demonmystic", &Level::enemySlot},
                         {"zombie", &Level::enemySlot},
                         {"zombieboss", &Level::enemySlot},
                         {"blueghost", &Level::enemySlot},
                         {"lostsoul", &Level::nothing},
                         {"evilspirit", &Level::enemySlot},
                         {"spirit", &Level::spirit},
                         {"blackghost", &Level::guardian},
                         {"phantom", &Level::later},
                         {"iceknight", &Level::guardian},
                         {"ghostblob", &Level::enemySlot},
                         {"skelminion", &Level::enemySlot},
                         {"skelknight", &Level::enemySlot},
                         {"skelknightboss", &Level::enemySlot},
                         {"skelarcher", &Level::enemySlot},
                         {"necro", &Level::enemySlot},
                         {"necroboss", &Level::later},
                         {"eyetob", &Level::enemySlot},
                         {"tick", &Level::enemySlot},
                         {"ghost", &Level::enemySlot},
                         {"snake", &Level::enemySlot},
                         {"lavaworm", &Level::enemySlot},
                         {"ghostbaby", &Level::later},
                         {"sandghost", &Level::guardian},
                         {"fiendboss", &Level::later},
                         {"ghostblobboss", &Level::later},
                         {"ghostegg", &Level::later},
                         {"crate", &Level::crate},
                         {"metatronscube", &Level::later},
                         {"soulcollector", &Level::themeBoss},
                         {"skeletonking", &Level::themeBoss},
                         {"gollum", &Level::later},
                         {"wizard", &Level::later},
                         {"firenobglob", &Level::themeBoss},
                         {"leontocephaline", &Level::themeBoss},
                         {"demiurge", &Level::later}});
        return r;
    }();
    return list;
}

void Level::added() {
    if (loaded_) return;
    loaded_ = true;

    // The hand-over values first: objects read them while they are built.
    Global::levelName = source;
    tileMap = sheetFor(source, xml->text("TileSet"));
    Global::pitLevelName = xml->text("PitLevel");
    Global::Lightalpha = startsWith(source, "dw") ? 0.16 : 0.08;
    Global::blendmode = "subtract";
    Global::levelWidth = xml->width();
    Global::levelHeight = xml->height();

    background_tiles = buildTiles(*xml, "background_tiles", tileMap);
    detail_tiles = buildTiles(*xml, "detail_tiles", tileMap);

    engine::Scene* s = scene();
    s->add(std::make_shared<Level_Forground>(xml, tileMap));
    s->add(std::make_shared<Level_Pits>(xml, tileMap));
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
    grid = std::make_shared<engine::Grid>(xml->width(), xml->height());
    grid->loadFromString(xml->layer("grid"));
    setMask(grid);

    // The random enemy slots open only in levels that hold a key, a boss key or a random chest.
    const pugi::xml_node entities = xml->root().child("entities");
    slotsOpen_ = entities.child("key") || entities.child("bosskey") || entities.child("randomtreasure");

    for (const Rule& rule : rules())
        for (const pugi::xml_node& node : xml->root().child(rule.container).children(rule.element))
            (this->*rule.handle)(node);
}

void Level::note(Skipped s) {
    engine::log::debug("Level ", source, ": <", s.element, "> at (", s.x, ", ", s.y, ") makes ", s.cls,
                       s.detail.empty() ? "" : " (", s.detail, s.detail.empty() ? "" : ")",
                       ", which is not part of the game yet; skipped");
    if (onSkipped) onSkipped(s);
    skipped.push_back(std::move(s));
}

void Level::skip(const pugi::xml_node& node, std::string cls, std::string detail) {
    note({node.name(), std::move(cls), std::move(detail), LevelDocument::coordinate(node, "x"),
          LevelDocument::coordinate(node, "y")});
}

void Level::later(const pugi::xml_node& node) {
    const std::string_view element = node.name();
    if (element == "moveable_block") {
        // blocktype 0 is the free block; any other value, or none, the one-shot block.
        const bool free = node.attribute("blocktype") && LevelDocument::number(node, "blocktype") == 0;
        skip(node, free ? "MoveableBlock" : "MoveableBlock_02", describe(node, {"movetype", "leveltype"}));
        return;
    }
    const Later& l = laterClasses().at(element);
    if (l.enemy) {
        element_ = node.name();
        addEnemy({l.cls, ""}, LevelDocument::coordinate(node, "x"), LevelDocument::coordinate(node, "y"));
        return;
    }
    std::string detail = describe(node, l.attributes);
    if (element == "stats") detail = "\"int\"";
    if (element == "key") detail += ", boss=false";
    if (element == "bosskey") detail += ", boss=true";
    skip(node, l.cls, detail);
}

void Level::displayName(const pugi::xml_node& node) {
    Global::displayName = LevelDocument::text(node, "name");
}

void Level::torchlight(const pugi::xml_node& node) {
    scene()->add(
        std::make_shared<Torch>(LevelDocument::coordinate(node, "x"), LevelDocument::coordinate(node, "y"),
                                LevelDocument::text(node, "dir"), LevelDocument::number(node, "torchtype")));
}

void Level::stats(const pugi::xml_node& node) {
    // The placed shrine brings the rest of its row.
    scene()->add(std::make_shared<PickupStats>(LevelDocument::coordinate(node, "x"),
                                               LevelDocument::coordinate(node, "y"), "int"));
}

void Level::randomtreasure(const pugi::xml_node& node) {
    const int r = engine::rand(100);
    const int box = r == 0 ? 3 : (r <= 4 ? 5 : 4);
    skip(node, "TreasureBox",
         describe(node, {"itemID", "store", "droptype"}) + ", box " + std::to_string(box));
}

void Level::treasure(const pugi::xml_node& node) {
    const std::string itemID = LevelDocument::text(node, "itemID");
    if (sheetFieldSet(itemID)) return;
    skip(node, "TreasureBox",
         describe(node, {"itemID", "store", "droptype"}) + ", box " +
             std::to_string(LevelDocument::number(node, "level")));
}

void Level::entrance(const pugi::xml_node& node) {
    if (!Global::LevelEntrance || LevelDocument::text(node, "fromExit") != *Global::LevelEntrance) return;
    Global::LevelStartX = LevelDocument::coordinate(node, "x") - 8;
    Global::LevelStartY = LevelDocument::coordinate(node, "y");
}

void Level::enemySlot(const pugi::xml_node& node) {
    element_ = node.name();
    spawnEnemy(LevelDocument::coordinate(node, "x"), LevelDocument::coordinate(node, "y"));
}

void Level::spawnEnemy(int x, int y) {
    if (slotsOpen_) byTheme(PlayerStats::tileMap, x, y);
}

void Level::addEnemy(const EnemyKind& kind, int x, int y) {
    if (auto enemy = enemytable::make(kind, x, y)) {
        scene()->add(enemy);
        return;
    }
    note({element_, std::string(kind.cls), kind.name.empty() ? "" : "\"" + std::string(kind.name) + "\"", x,
          y});
}

void Level::castleknight(const pugi::xml_node& node) {
    element_ = node.name();
    addEnemy({"Humanoid", "Castle Knight"}, LevelDocument::coordinate(node, "x"),
             LevelDocument::coordinate(node, "y"));
}

void Level::spirit(const pugi::xml_node& node) {
    element_ = node.name();
    addEnemy({"Spirit_01", ""}, LevelDocument::coordinate(node, "x"), LevelDocument::coordinate(node, "y"));
    stopLoading = true;
}

void Level::guardian(const pugi::xml_node& node) {
    if (stopLoading) return;
    element_ = node.name();
    const std::string_view e = node.name();
    const std::string_view cls =
        e == "blackghost" ? "BlackGhost" : (e == "iceknight" ? "IceKnight" : "SandGhost");
    addEnemy({cls, ""}, LevelDocument::coordinate(node, "x"), LevelDocument::coordinate(node, "y"));
    stopLoading = true;
}

void Level::crate(const pugi::xml_node& node) {
    ++crates_;
    skip(node, "Crate", describe(node, {"type"}) + ", number " + std::to_string(crates_));
}

void Level::themeBoss(const pugi::xml_node& node) {
    element_ = node.name();
    spawnBoss(LevelDocument::coordinate(node, "x"), LevelDocument::coordinate(node, "y"));
}

void Level::spawnBoss(int x, int y) {
    static constexpr std::string_view bosses[] = {"Wizard",      "SoulCollector", "SkeletonKing",
                                                  "FireNobGlob", "LavaHydra",     "Leontocephaline",
                                                  "Yaldabaoth"};
    const int theme = enemytable::themeIndex(PlayerStats::tileMap);
    if (theme == 0) return;
    addEnemy({bosses[theme - 1], ""}, x, y);
    // The boss-room guard of the sixth theme is scenery, not an enemy kind.
    if (theme == 6) note({element_, "BossGaurd", "", x, y});
}
