// The level's load pass: the hand-over values, the tile sheet, the terrain layers and the object table
// with its rules (slot gate, guardian latch, theme boss, arrival point, crate numbers, pass order).
#include <gtest/gtest.h>

#include <algorithm>

#include "Assets.h"
#include "GameFixture.h"
#include "enemies/Enemy.h"
#include "engine/Log.h"
#include "environment/Torch.h"
#include "mechanics/CampFire.h"
#include "mechanics/Door.h"
#include "mechanics/Exit.h"
#include "scripts/Level_Forground.h"
#include "scripts/Level_High.h"
#include "scripts/Level_Pits.h"

namespace {

// Enters small level documents through the game's own world and checks what the load pass made of
// them. A test writes its document with LevelXml, and load registers it, enters it and gathers the
// pass's reports in placed. The test then looks at those reports, at the scene or at the shared
// values in Global and PlayerStats. The dungeon theme and the arrival values are such shared
// values, so they must be set before the level is entered. The last tests run the registry's own
// levels, and one document full of odd values, under good and damaged themes.
class LevelLoad : public GameFixture {
  protected:
    // Enters a level made of this document and returns its level; `placed` lists what its pass asked
    // for, built or skipped, in the order of the pass.
    Level& load(const std::string& name, const LevelXml& xml) {
        // Many tests load one name several times with different documents, so the document has to
        // be registered again before each entry.
        addLevel(name, xml.str());
        placed.clear();
        // The pass runs inside enter, so the watcher must be in place before it. It is taken off
        // afterwards, so a later entry that does not go through load adds nothing to placed.
        levelWatcher = [this](const Level::Placed& p, const engine::Entity*) { placed.push_back(p); };
        Level& level = *enter(name).level;
        levelWatcher = nullptr;
        return level;
    }
    // Emptied at the start of each load, so it tells of the latest pass alone. Read it before
    // loading again.
    std::vector<Level::Placed> placed;
    // Keeps repeats and order, so comparing it with a list checks the number of objects and the
    // order of the pass at once.
    std::vector<std::string> classes() const {
        std::vector<std::string> out;
        for (const auto& s : placed) out.push_back(s.cls);
        return out;
    }
    // The stat-row names of the enemies standing at (x, y), in the order they were queued: those the
    // level built at an element there (the random population keeps 32 px from the edge).
    std::vector<std::string> enemyNames(double x, double y) const {
        std::vector<std::string> out;
        // The point is where the enemy stands after entering, 8 px right of and below its element:
        // an element at (3, 4) is asked for at (11, 12). Whole numbers make the exact comparison
        // hold.
        for (const Enemy* e : all<Enemy>())
            if (e->x == x && e->y == y) out.push_back(e->enemyName);
        return out;
    }
    std::vector<std::string> details() const {
        std::vector<std::string> out;
        for (const auto& s : placed) out.push_back(s.detail);
        return out;
    }
};

TEST_F(LevelLoad, TileSheetByLevelNameAndTheme) {
    struct Case {
        const char* level;
        const char* tileSet;
        const char* theme;
        const char* expected;
    };
    // For l02_05, statue and l01_01 the theme picks the sheet, for the other names the document
    // does. A name without a sheet ends at TILES_01 in both groups: ow_c08 does not fall back on
    // its theme, TILES_03.
    const Case cases[] = {
        {"house_03", "TILES_HOUSE_01", "TILES_03", "TILES_HOUSE_01"},
        {"ow_c09", "TILES_OW2", "TILES_03", "TILES_OW2"},
        {"dw_c09", "TILES_DW", "TILES_03", "TILES_DW"},
        {"secret_up", "TILES_OW_SECRET", "TILES_03", "TILES_OW_SECRET"},
        {"l02_05", "TILES_OW", "TILES_05", "TILES_05"}, // a floor draws with the theme, whatever it says
        {"statue", "TILES_OW", "TILES_07", "TILES_07"},
        {"ow_c08", "tiles_ow", "TILES_03", "TILES_01"}, // no such sheet (names are exact)
        {"l01_01", "TILES_OW", "TILES_99", "TILES_01"},
    };
    for (const Case& c : cases) {
        // The theme is read during the load, so it has to be set first.
        PlayerStats::tileMap = c.theme;
        LevelXml xml;
        xml.tileSet = c.tileSet;
        EXPECT_EQ(load(c.level, xml).tileMap, c.expected) << c.level;
    }
}

TEST_F(LevelLoad, HandOverValues) {
    struct Case {
        const char* level;
        double darkness;
    };
    // The two names that start with dw get twice the darkness of the overworld level and the
    // dungeon floor.
    for (const Case& c :
         {Case{"dw_c09", 0.16}, Case{"dw_sr", 0.16}, Case{"ow_c09", 0.08}, Case{"l03_02", 0.08}}) {
        // A value the load must replace; if it were left at subtract, the check below could pass
        // without the load writing anything.
        Global::blendmode = "add";
        LevelXml xml;
        xml.size(384, 200).pitLevel = "l03_07";
        load(c.level, xml);
        EXPECT_EQ(Global::levelName, c.level);
        EXPECT_DOUBLE_EQ(Global::Lightalpha, c.darkness) << c.level;
        EXPECT_EQ(Global::blendmode, "subtract");
        EXPECT_EQ(Global::pitLevelName, "l03_07");
        EXPECT_EQ(Global::levelWidth, 384);
        EXPECT_EQ(Global::levelHeight, 200);
    }
}

TEST_F(LevelLoad, SharedValuesAreTheNewLevelsBeforeTheFirstObjectIsBuilt) {
    // The level entered first is 384 high and the next one 192, so a height left over from the old
    // level would show in the check.
    addLevel("l05_03", LevelXml().size(256, 384).str());
    enter("l05_03");
    std::vector<std::pair<std::string, int>> seen;
    // Copies the shared values at the moment an object is reported. Reading them after enter would
    // not show whether they were set too late for the first object. The test sets its own watcher
    // because load would put another in its place.
    levelWatcher = [&](const Level::Placed&, const engine::Entity*) {
        seen.push_back({Global::levelName, Global::levelHeight});
    };
    LevelXml xml;
    xml.size(320, 192)
        .entity(R"(<moveable_block x="16" y="16" blocktype="0"/>)")
        .entity(R"(<crate x="8" y="8"/>)");
    addLevel("house_07", xml.str());
    enter("house_07");
    levelWatcher = nullptr;
    // An empty list would pass the loop below without checking anything.
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [name, height] : seen) {
        EXPECT_EQ(name, "house_07");
        EXPECT_EQ(height, 192);
    }
}

TEST_F(LevelLoad, WallGridAnswersSolidQueriesCellByCell) {
    LevelXml xml;
    // Cells are 8 px wide: cell (2, 3) covers x 16 to 23 and y 24 to 31, and cell (31, 31) ends at
    // pixel 255.
    xml.layer("grid", xml.bits({{2, 3}, {31, 31}}));
    Level& level = load("ow_c09", xml);
    engine::Scene& s = *scene();
    EXPECT_EQ(s.collidePoint("solid", 2 * 8 + 0, 3 * 8 + 0), &level);
    EXPECT_EQ(s.collidePoint("solid", 2 * 8 + 7, 3 * 8 + 7), &level);
    // One pixel past the cell's right edge, x 24, belongs to the next cell, which is not set.
    EXPECT_EQ(s.collidePoint("solid", 3 * 8, 3 * 8), nullptr);
    EXPECT_EQ(s.collidePoint("solid", 255, 255), &level);
    EXPECT_EQ(level.layer(), 2000);
}

TEST_F(LevelLoad, BridgeLayersOnlyWhenBridgeGridIsExactlyTrue) {
    const char* bridged[] = {"solid2", "solid3", "solid4", "solid5", "under", "jumpdown"};
    for (const char* value : {"True", "False", "true", "TRUE", " True", ""}) {
        LevelXml xml;
        xml.bridgeGrid = value;
        for (const char* e : {"grid2", "grid3", "grid4", "grid5", "under", "jumpdown"})
            xml.layer(e, xml.bits({{1, 1}}));
        xml.layer("high_tiles", xml.tiles(3));
        load("ow_c09", xml);
        // The value must match to the letter: lower case, capitals or a leading space leave the
        // bridge layers out.
        const bool on = std::string(value) == "True";
        for (const char* type : bridged) {
            // A count of 0 shows that the layer's entity is not there at all, although the
            // document holds its cells in all six cases.
            EXPECT_EQ(scene()->typeCount(type), on ? 1 : 0) << value << " " << type;
            // Pixel 9 lies in cell 1, which covers 8 to 15, so the point hits the one cell set
            // above.
            EXPECT_EQ(scene()->collidePoint(type, 9, 9) != nullptr, on) << value << " " << type;
        }
        EXPECT_EQ(scene()->classCount<Level_High>(), on ? 1 : 0) << value;
        // The ground tiles and the pits do not depend on the bridge value.
        EXPECT_EQ(scene()->classCount<Level_Forground>(), 1);
        EXPECT_EQ(scene()->classCount<Level_Pits>(), 1);
    }
}

TEST_F(LevelLoad, LayersDrawAtTheirLayers) {
    LevelXml xml;
    // Needed here because Level_High is built for a bridged level alone, and find must have one to
    // return.
    xml.bridgeGrid = "True";
    load("ow_c09", xml);
    EXPECT_EQ(find<Level_Forground>()->layer(), -1000000);
    EXPECT_EQ(find<Level_High>()->layer(), 1000);
    EXPECT_EQ(find<Level_Pits>()->layer(), 2000);
    // Each tile layer's map is its graphic.
    ASSERT_NE(find<Level_Forground>()->foreground_tiles, nullptr);
    EXPECT_EQ(find<Level_Forground>()->graphic, find<Level_Forground>()->foreground_tiles);
    ASSERT_NE(find<Level_High>()->high_tiles, nullptr);
    EXPECT_EQ(find<Level_High>()->graphic, find<Level_High>()->high_tiles);
}

TEST_F(LevelLoad, PitsFallIntoTheLevelBelowOrActAsWalls) {
    // Gives the first case a level below to name.
    addLevel("l02_09", LevelXml().str());
    struct Case {
        const char* pitLevel;
        const char* type;
    };
    // A named level makes the layer a pit; both the word none and an empty name turn the same
    // cells into walls.
    for (const Case& c : {Case{"l02_09", "pit"}, Case{"none", "solid"}, Case{"", "solid"}}) {
        LevelXml xml;
        xml.pitLevel = c.pitLevel;
        xml.layer("pit", xml.bits({{4, 4}}));
        load("l02_08", xml);
        EXPECT_EQ(find<Level_Pits>()->type(), c.type) << c.pitLevel;
        // Pixel 33 is inside cell 4, which covers 32 to 39.
        EXPECT_NE(scene()->collidePoint(c.type, 4 * 8 + 1, 4 * 8 + 1), nullptr) << c.pitLevel;
    }
    // A pit layer of zeros still stands, and answers no query.
    LevelXml flat;
    flat.pitLevel = "l02_09";
    flat.layer("pit", flat.bits());
    load("l02_08", flat);
    // Shows that the empty answers below come from a layer without set cells and not from a
    // missing layer.
    ASSERT_NE(find<Level_Pits>(), nullptr);
    for (int y = 0; y < 256; y += 8)
        for (int x = 0; x < 256; x += 8) ASSERT_EQ(scene()->collidePoint("pit", x, y), nullptr);
}

TEST_F(LevelLoad, DamagedDocumentsLoadAsFarAsTheyGo) {
    struct Case {
        const char* name;
        std::string xml;
        int width, height;
    };
    // Text that cannot be read gives a size of 0, and so does a size that is not a number or is
    // negative. Too large a width is cut to maxSide while the height of 16 stays as written. A
    // fraction is cut, so 64.9 gives 64, and spaces around 32 do no harm.
    const Case cases[] = {
        {"not xml", "<level width=\"256\"", 0, 0},
        {"empty", "", 0, 0},
        {"bad sizes", "<level width=\"wide\" height=\"-64\"><grid>1111</grid></level>", 0, 0},
        {"huge", "<level width=\"99999999\" height=\"16\"><grid>11</grid></level>", LevelDocument::maxSide,
         16},
        {"fraction", "<level width=\"64.9\" height=\" 32 \"><grid>1x1\n\n0000000100001</grid></level>", 64,
         32},
        {"short rows",
         "<level width=\"64\" height=\"64\"><grid>1\n01\n</grid><pit>2</pit>"
         "<background_tiles>0,,x,-7,99999999999\n3</background_tiles></level>",
         64, 64},
    };
    for (const Case& c : cases) {
        addLevel("ow_c10", c.xml);
        GameWorld& w = enter("ow_c10");
        EXPECT_EQ(w.level->levelWidth(), c.width) << c.name;
        EXPECT_EQ(w.level->levelHeight(), c.height) << c.name;
        // Playing on shows that a level of size 0, or one with short rows, also gets through its
        // updates.
        frames(2);
    }
    // The fraction case: "1x1" sets the first and third cells; the long third row keeps its first 8.
    addLevel("ow_c11", cases[4].xml);
    enter("ow_c11");
    EXPECT_NE(scene()->collidePoint("solid", 1, 1), nullptr);
    // The x still takes up a column: it leaves the second cell empty and the 1 after it lands in
    // the third, at x 16 to 23.
    EXPECT_EQ(scene()->collidePoint("solid", 9, 1), nullptr);
    EXPECT_NE(scene()->collidePoint("solid", 17, 1), nullptr);
    // A width of 64 gives 8 columns, so the 1 in the eighth place of the long row is kept. The
    // blank line counts as a row, which puts that 1 in row 2; were blank lines dropped, it would
    // be in row 1, where the next check expects nothing.
    EXPECT_NE(scene()->collidePoint("solid", 7 * 8 + 1, 2 * 8 + 1), nullptr);
    EXPECT_EQ(scene()->collidePoint("solid", 7 * 8 + 1, 1 * 8 + 1), nullptr);
}

TEST_F(LevelLoad, WholeNumberAttributesReadAsNumbersCutTowardZero) {
    struct Case {
        const char* text;
        int value;
    };
    // The text as a whole must be a number: 12px gives 0 and not 12. Cutting goes toward zero, so
    // -12.9 gives -12 and not -13, and a number too large for an int stops at the largest one.
    for (const Case& c : {Case{"12", 12}, Case{"12.9", 12}, Case{"-12.9", -12}, Case{" 7 ", 7}, Case{"+3", 3},
                          Case{"1e1", 10}, Case{"x", 0}, Case{"", 0}, Case{"12px", 0}, Case{"nan", 0},
                          Case{"1e99", 2147483647}})
        EXPECT_EQ(LevelDocument::toWhole(c.text), c.value) << '"' << c.text << '"';
}

// --- The object table -----------------------------------------------------------------------------------

TEST_F(LevelLoad, ElementsAreHandledOneNameAtATimeInTheTablesOrder) {
    // The elements stand in another order than the pass takes them: a crate comes first here and
    // last in the result. Names that build nothing are mixed in, so thirteen elements give nine
    // reports.
    LevelXml xml;
    xml.entity(R"(<crate x="0" y="0" type="2"/>)")
        .entity(R"(<key x="1" y="1" number="3"/>)")
        .entity(R"(<tree x="2" y="2" frame="1"/>)")
        .entity(R"(<crate x="3" y="3"/>)")
        .entity(R"(<moveable_block x="4" y="4" blocktype="0"/>)")
        .entity(R"(<moveable_block x="5" y="5" blocktype="1"/>)")
        .entity(R"(<moveable_block x="6" y="6"/>)")
        .entity(R"(<bogus x="7" y="7"/>)")
        .entity(R"(<debris x="8" y="8"/><wife_02 x="8" y="8"/><lostsoul x="8" y="8"/>)")
        .exit(R"(<exit x="9" y="9" levelName="ow_c10" toEntrance="e1" stairs="no"/>)")
        .door(R"(<door x="10" y="10" type="up" openwith="key"/>)");
    load("ow_c09", xml);
    // Block type 0 gives MoveableBlock, while type 1 and a block without a type both give
    // MoveableBlock_02.
    EXPECT_EQ(classes(), (std::vector<std::string>{"MoveableBlock", "MoveableBlock_02", "MoveableBlock_02",
                                                   "Tree", "Keys", "Exit", "Door", "Crate", "Crate"}));
    // Crates are numbered in document order, whatever lies between them.
    ASSERT_EQ(placed.size(), 9u);
    EXPECT_NE(placed[7].detail.find("number 1"), std::string::npos);
    EXPECT_NE(placed[7].detail.find("type=\"2\""), std::string::npos);
    EXPECT_NE(placed[8].detail.find("number 2"), std::string::npos);
    // A report holds the element's own x, without the 8 px an object moves on entering.
    EXPECT_EQ(placed[8].x, 3);
}

TEST_F(LevelLoad, AreaTitleLastDisplayNameWins) {
    LevelXml xml;
    xml.entity(R"(<displayName x="0" y="0" name="Grief Forest"/>)")
        .entity(R"(<displayName x="0" y="0" name="The Gate"/>)");
    load("ow_c09", xml);
    // The overlay takes the name as it enters.
    EXPECT_EQ(Global::currentlevelName, "The Gate");
    // The request to show the name is already used up by the time enter returns.
    EXPECT_FALSE(Global::displayName);
}

TEST_F(LevelLoad, ArrivalPointFromTheLastMatchingEntrance) {
    struct Case {
        std::optional<std::string> entrance;
        int x, y;
    };
    // West matches two entrances and the later one, at x 200, wins: the point is 192, 48 and the
    // hero stands at 208, 64. North matches none and keeps the old point, as does an unset
    // entrance, which is not paired with the element that lacks fromExit.
    const Case cases[] = {
        {"west", 200 - 8, 48}, {"east", 16 - 8, 96}, {"north", 108, 134}, {std::nullopt, 108, 134}};
    for (const Case& c : cases) {
        // Set anew for each case, because a matching entrance overwrites both values and the last
        // two cases rely on finding them unchanged.
        Global::LevelStartX = 108, Global::LevelStartY = 134;
        Global::LevelEntrance = c.entrance;
        LevelXml xml;
        xml.exit(R"(<entrance x="100" y="40" fromExit="west"/>)")
            .exit(R"(<entrance x="16" y="96" fromExit="east"/>)")
            .exit(R"(<entrance x="200" y="48" fromExit="west"/>)")
            .exit(R"(<entrance x="0" y="0"/>)");
        // The hero's entry reloads the sheet over the hand-over: read the point where a level change
        // puts the hero, 16 px right of and below it.
        Global::LevelChange = true;
        const Level& level = load("ow_c09", xml);
        // The cast holds because enter puts the level into a GameWorld.
        const Player& hero = *static_cast<GameWorld*>(level.scene())->player;
        EXPECT_EQ(hero.x, c.x + 16) << c.entrance.value_or("(unset)");
        EXPECT_EQ(hero.y, c.y + 16) << c.entrance.value_or("(unset)");
    }
}

TEST_F(LevelLoad, RandomEnemySlotsRollOnlyWithAKeyABossKeyOrARandomChest) {
    const char* knights = R"(<knight x="32" y="32"/><knight x="64" y="32"/><knight x="96" y="32"/>)";
    struct Case {
        const char* name;
        const char* extra;
        std::size_t rolls;
    };
    // The extra element comes after the knights in the document, so the gate has to know of it
    // before the slots are handled. An ordinary chest does not open it.
    const Case cases[] = {{"none", "", 0},
                          {"treasure", R"(<treasure x="0" y="0" itemID="sword_02" level="1"/>)", 0},
                          {"key", R"(<key x="0" y="0"/>)", 3},
                          {"bosskey", R"(<bosskey x="0" y="0"/>)", 3},
                          {"randomtreasure", R"(<randomtreasure x="0" y="0"/>)", 3}};
    PlayerStats::tileMap = "TILES_01";
    for (const Case& c : cases) {
        LevelXml xml;
        xml.entity(knights).entity(c.extra);
        load("l01_04", xml);
        std::size_t rolled = 0;
        for (const auto& s : placed)
            if (s.element == "knight") ++rolled;
        EXPECT_EQ(rolled, c.rolls) << c.name;
    }
    // Another theme's slots draw from that theme's table; a theme outside the seven adds nothing.
    PlayerStats::tileMap = "TILES_06";
    LevelXml xml;
    xml.entity(R"(<zombie x="8" y="8"/><key x="0" y="0"/>)");
    load("l01_04", xml);
    // The slot made one of the theme's kinds, its armed human included.
    const std::vector<std::string> theme6 = {"Demon Knight", "Demon Knight Boss", "Demon",  "Shade",
                                             "Fetus",        "Demon Mystic",      "Warlock"};
    const std::vector<std::string> made = enemyNames(16, 16); // the slot at (8, 8), entered
    // The size is tested first, so made[0] is not read when the slot made nothing.
    EXPECT_TRUE(made.size() == 1 && std::find(theme6.begin(), theme6.end(), made[0]) != theme6.end());
    PlayerStats::tileMap = "TILES_XX";
    load("l01_04", xml);
    // The key has opened the gate here, so the missing enemy is due to the unknown theme alone.
    EXPECT_EQ(classes(), (std::vector<std::string>{"Keys"}));
}

TEST_F(LevelLoad, GuardianLatchLetsOneKindIn) {
    struct Case {
        const char* elements;
        std::vector<std::string> made;
    };
    // The ice knight stands before the spirits and yet is left out, so the order in the document
    // does not decide. Spirits may come in numbers, while two ice knights or two sand ghosts give
    // one.
    const Case cases[] = {
        {R"(<iceknight x="0" y="0"/><spirit x="0" y="0"/><spirit x="0" y="0"/><spirit x="0" y="0"/>)",
         {"Spirit", "Spirit", "Spirit"}},
        {R"(<iceknight x="0" y="0"/><blackghost x="0" y="0"/>)", {"Black Ghost"}},
        {R"(<sandghost x="0" y="0"/><iceknight x="0" y="0"/><iceknight x="0" y="0"/>)", {"IceKnight"}},
        {R"(<sandghost x="0" y="0"/><sandghost x="0" y="0"/>)", {"Sand Ghost"}},
    };
    for (const Case& c : cases) {
        LevelXml xml;
        xml.entity(c.elements);
        load("ow_b03", xml);
        EXPECT_EQ(enemyNames(8, 8), c.made) << c.elements;
    }
}

TEST_F(LevelLoad, ThemeBossWhateverTheElement) {
    struct Case {
        const char* theme;
        std::vector<std::string> made;
    };
    // Theme 6 makes two objects from one element, the boss and its guard. The theme must match in
    // full: TILES_04_A does not count as TILES_04 and makes nothing.
    const Case cases[] = {{"TILES_01", {"Wizard"}},       {"TILES_02", {"SoulCollector"}},
                          {"TILES_03", {"SkeletonKing"}}, {"TILES_04", {"FireNobGlob"}},
                          {"TILES_05", {"LavaHydra"}},    {"TILES_06", {"Leontocephaline", "BossGaurd"}},
                          {"TILES_07", {"Yaldabaoth"}},   {"TILES_04_A", {}}};
    // These names all mean just that a boss stands here; the theme picks which, so all four are
    // expected to give the same result.
    for (const char* element : {"soulcollector", "skeletonking", "firenobglob", "leontocephaline"}) {
        for (const Case& c : cases) {
            PlayerStats::tileMap = c.theme;
            LevelXml xml;
            xml.entity(std::string("<") + element + " x=\"120\" y=\"200\"/>");
            load("l02_20", xml);
            EXPECT_EQ(classes(), c.made) << element << " " << c.theme;
            // Both objects of theme 6 are reported at the point of the one element.
            for (const auto& s : placed) EXPECT_TRUE(s.x == 120 && s.y == 200);
        }
    }
    // The wizard element is the wizard under any theme.
    PlayerStats::tileMap = "TILES_05";
    LevelXml xml;
    xml.entity(R"(<wizard x="1" y="2"/><castleknight x="3" y="4"/>)");
    load("l02_20", xml);
    // The castle knight follows the wizard in the document but is built before it, as the table's
    // order says.
    EXPECT_EQ(classes(), (std::vector<std::string>{"Humanoid", "Wizard"}));
    EXPECT_EQ(details()[0], "\"Castle Knight\"");
    EXPECT_EQ(enemyNames(11, 12), (std::vector<std::string>{"Castle Knight"})); // built, entered 8 px on
}

TEST_F(LevelLoad, ChestNamingASetSheetFieldIsNotBuilt) {
    // A chest is left out when its itemID names a field of the sheet that is set. With 5 coins the
    // first chest falls under this, while a field at 0 counts as not set, so the blackCoins chest
    // is built.
    PlayerStats::coins = 5;
    PlayerStats::blackCoins = 0;
    LevelXml xml;
    xml.entity(R"(<treasure x="0" y="0" itemID="coins" level="2"/>)")
        .entity(R"(<treasure x="0" y="0" itemID="blackCoins" level="2"/>)")
        .entity(R"(<treasure x="0" y="0" itemID="sword_02" level="1" store="store"/>)")
        .entity(R"(<treasure x="0" y="0" itemID="StartX" level="1"/>)");
    load("ow_c09", xml);
    // Four chests go in and the coins one is missing, which moves the others up one place in
    // placed.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_NE(placed[0].detail.find("blackCoins"), std::string::npos);
    EXPECT_NE(placed[1].detail.find("sword_02"), std::string::npos);
    EXPECT_NE(placed[1].detail.find("box 1"), std::string::npos);
}

TEST_F(LevelLoad, TorchesAreBuiltFromTheirElements) {
    LevelXml xml;
    xml.entity(R"(<torchlight x="40" y="0" dir="down" torchtype="2"/>)")
        .entity(R"(<torchlight x="0" y="40" dir="right"/>)");
    load("l01_05", xml);
    // The second torch gives no torchtype and is built all the same.
    const auto torches = all<Torch>();
    ASSERT_EQ(torches.size(), 2u);
    EXPECT_EQ(torches[0]->dir, "down");
    EXPECT_EQ(torches[0]->torchType, 2);
    // An object enters 8 px right of and below its element, so 40 becomes 48 on either axis.
    EXPECT_DOUBLE_EQ(torches[0]->x, 48);
    EXPECT_DOUBLE_EQ(torches[1]->y, 48);
}

TEST(DamagedTheme, TablesOfTheSevenThemesTakeTheFirstRowAndSayItOnce) {
    std::vector<std::string> lines;
    // The observer writes into a local list, so it must be taken off before the test ends.
    engine::log::setObserver([&](engine::log::Level, const std::string& l) { lines.push_back(l); });
    // The second round asks for the unknown theme again after a good one has been used, which must
    // not bring the message back.
    for (int i = 0; i < 2; ++i) {
        PlayerStats::tileMap = "TILES_77";
        // An unknown theme gets what the first row holds, here the camp fire of theme 1.
        EXPECT_EQ(CampFire::artFor("l01_03", 1).name, "CAMPFIRE_01");
        PlayerStats::tileMap = "TILES_03";
        EXPECT_EQ(CampFire::artFor("l01_03", 1).name, "CAMPFIRE_03");
        EXPECT_EQ(Door::glowFor("TILES_77"), Global::colorItemBlue);
        EXPECT_EQ(Door::glowFor("TILES_04"), Global::orange);
        EXPECT_EQ(Exit::wayOut("TILES_77"), "ow_e09");
    }
    engine::log::setObserver(nullptr);
    for (const char* who : {"CampFire", "Door", "Exit"}) {
        // CampFire, Door and Exit count apart: one unknown theme gives one line from each, however
        // often it is asked for.
        const auto n = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(std::string(who) + ": the dungeon theme \"TILES_77\"");
        });
        EXPECT_EQ(n, 1) << who;
    }
    // This test runs without the fixture, so it puts the theme back to a good one itself.
    PlayerStats::tileMap = "TILES_01";
}

// Every shipped level under every dungeon theme, and under a damaged store's theme ("" or one of no
// row): each loads and plays one frame.
class EveryLevel : public GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryLevel, LoadsAndPlaysAFrameUnderTheTheme) {
    LevelDocument::source = {}; // the registry's documents, not the fixture's
    const std::string theme = GetParam();
    int levels = 0;
    for (const auto& entry : Assets::registry().entries()) {
        // The registry also holds entries of other kinds, which are no levels.
        if (entry.kind != assets::Kind::Xml) continue;
        const std::string name(entry.name);
        SCOPED_TRACE(name);
        // Starts each level from an empty store, so nothing saved in the level before reaches this
        // one. The theme is then written both to the store and to the live value, because the
        // hero's entry reloads the sheet from what was saved.
        saveGame::clearVar();
        saveGame::saveVar("tileMap", theme);
        PlayerStats::tileMap = theme;
        GameWorld& w = enter(name);
        frames(1);
        // Stops here if there is no level, as the next line reads through the pointer.
        ASSERT_TRUE(w.level);
        EXPECT_EQ(w.level->source, name);
        ++levels;
    }
    // Guards against a loop that finds few levels or none. The number must be changed whenever a
    // level is added or removed.
    EXPECT_EQ(levels, 424);
}

// Every kind, type and number a document names, with a value no row has, on the overworld, a dungeon
// floor and in a house: each object takes its first row or its default.
TEST_P(EveryLevel, OddKindsAndNumbersTakeTheirDefaults) {
    // One document serves all three levels, so the same odd values meet the rules of each kind of
    // place.
    LevelXml xml;
    for (const char* e :
         {R"(<crate x="40" y="40" type="99"/>)", R"(<crate x="80" y="40" type="-3"/>)",
          R"(<campfire x="120" y="40" firetype="5"/>)", R"(<campfire x="160" y="40" firetype="-1"/>)",
          R"(<landmark x="40" y="80" statueType="-7"/>)",
          R"(<torchlight x="80" y="80" dir="aslant" torchtype="42"/>)",
          R"(<tree x="120" y="80" frame="-999"/>)",
          R"(<moveable_block x="160" y="80" blocktype="7" movetype="aslant" leveltype="-2"/>)",
          R"(<triggerkey x="40" y="120" number="-1"/>)",
          R"(<treasure x="80" y="120" itemID="no_item_99" level="-5" store="store" droptype="later"/>)",
          R"(<treasure x="80" y="160" itemID="sword_01" level="99" droptype="later"/>)",
          R"(<key x="120" y="120" number="77" droptype="later"/>)",
          R"(<merchant x="160" y="120" NPCType="dragon"/>)"})
        xml.entity(e);
    xml.door(R"(<door x="200" y="120" type="aslant" openwith="magic" key="-4" bossdoor="boss"/>)");
    xml.door(R"(<door x="200" y="40" type="up" openwith="magic" open="maybe" broken="maybe"/>)");
    xml.exit(R"(<exit_random x="200" y="200" toEntrance="e" tileMap="TILES_99"/>)");
    // The start of the name tells the kind of level, so these three stand for overworld, dungeon
    // floor and house.
    for (const char* name : {"ow_z99", "l01_05", "house_09"}) {
        SCOPED_TRACE(name);
        saveGame::clearVar();
        saveGame::saveVar("tileMap", GetParam());
        PlayerStats::tileMap = GetParam();
        addLevel(name, xml.str());
        GameWorld& w = enter(name);
        // Sixty frames let the objects update with their odd values, where a load alone would show
        // just that they can be built.
        frames(60);
        ASSERT_TRUE(w.level);
    }
}

// The seven themes are followed by two damaged values, an empty one and TILES_09, which has no
// row.
INSTANTIATE_TEST_SUITE_P(Themes, EveryLevel,
                         ::testing::Values("TILES_01", "TILES_02", "TILES_03", "TILES_04", "TILES_05",
                                           "TILES_06", "TILES_07", "", "TILES_09"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             // Looks at the first character of the theme: an empty string would
                             // give an empty test name, which gtest does not accept, so it is
                             // called Empty.
                             return *i.param ? std::string(i.param) : std::string("Empty");
                         });

} // namespace
