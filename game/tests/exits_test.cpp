// Exits and dungeon progression with the real hero: arming, the descent, where each kind of exit leads,
// the dungeon rotation, new game plus, closed dungeon mouths and the star gate.
#include <algorithm>
#include <tuple>

#include "GameFixture.h"
#include "environment/Blocking.h"
#include "environment/DungeonEntrance.h"
#include "environment/gateEye.h"
#include "environment/spawn_preventer.h"
#include "environment/starGate.h"
#include "mechanics/Exit.h"
#include "scripts/StoreKeys.h"

namespace {

// Most tests here put an exit into a level, place the hero on it, drive the exit's updates by hand
// and then read which level the game has switched to. The levels named in SetUp are bare documents
// that give those switches somewhere to land.
class Exits : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        PlayerStats::userCharacter = "Ada";
        for (const char* name : {"ow_c10", "ow_e09", "ow_h09", "ow_e05", "ow_wife_01", "secret_up", "l01_01",
                                 "l02_01", "l05_01", "l05_07", "ow_d04", "ow_a12", "ow_d15", "ow_a09"})
            addLevel(name, LevelXml().str());
    }

    Player& hero() { return *world()->player; }

    // An exit added to the current scene; armed unless asked otherwise.
    Exit& put(std::shared_ptr<Exit> e, bool armed = true) {
        // Zero is the end of the arming countdown, so the exit works from its first update and the
        // test need not run the 59 updates that arming takes.
        if (armed) e->exitReady = 0;
        // A second owner keeps the exit alive when the level holding it is left, so the returned
        // reference can still be read after the switch, as the random entry test does with
        // randomName.
        kept_.push_back(e);
        scene()->add(e);
        // Brings the exit into the scene at once, so it can be updated by hand without running a
        // frame first.
        scene()->updateLists();
        return *e;
    }
    Exit& putExit(const std::string& levelName, const std::string& toEntrance, const std::string& stairs,
                  bool random = false, const std::string& tileMap = "", const std::string& dungeonExit = "") {
        return put(
            std::make_shared<Exit>(40, 40, levelName, toEntrance, stairs, random, tileMap, dungeonExit));
    }
    // Sets the hero's box over the exit's cell.
    void standOn(const Exit& e) {
        // For an exit at (40, 40) this puts the hero at (48, 56).
        hero().x = e.x + 8;
        hero().y = e.y + 16;
    }
    // Runs the exit's own updates (the hero keeps still meanwhile), then the frame that switches scenes.
    void use(Exit& e, int updates) {
        for (int i = 0; i < updates; ++i) e.update();
        frames(1);
    }
    std::string levelNow() const { return world() ? world()->level->source : ""; }
    // Gives an empty string both for a missing key and for a value that is not text, so it suits
    // text entries; numbers and flags are read through loadVar directly.
    static std::string stored(const char* key) {
        const engine::StoreValue v = saveGame::loadVar(key);
        return v.isText() ? v.text() : "";
    }

    std::vector<std::shared_ptr<engine::Entity>> kept_;
};

TEST_F(Exits, ArmsOnThe59thUpdateAndKeepsRandomPointsAway) {
    enter("ow_c10");
    Exit& e = put(std::make_shared<Exit>(200, 40, "ow_e09", "", ""), false);
    EXPECT_EQ(scene()->classCount<spawn_preventer>(), 1);
    // The preventer has to be in place before the exit's first update, since the point must be
    // barred during arming too.
    EXPECT_TRUE(scene()->collidePoint("prevent", 200, 40));
    for (int i = 1; i <= 59; ++i) {
        e.update();
        // Update 58 still leaves the exit solid and update 59 turns it into an exit, just as
        // exitReady reaches 0.
        EXPECT_EQ(e.type(), i <= 58 ? "solid" : "exit") << "update " << i;
    }
    EXPECT_EQ(e.exitReady, 0);
}

TEST_F(Exits, StandingOnAnArmingExitDoesNothing) {
    enter("ow_c10");
    Exit& e = put(std::make_shared<Exit>(40, 40, "ow_e09", "", "stairs"), false);
    standOn(e);
    // One update short of arming: the hero stands on the cell all the while, yet the descent has
    // not begun and its counter is still at the starting value of 1.
    for (int i = 0; i < 58; ++i) e.update();
    EXPECT_FALSE(e.enterRoom);
    EXPECT_EQ(e.stairsCounter, 1);
}

TEST_F(Exits, StairsWalkTheHeroDownByItsFacingAndChangeOnThe25thFrame) {
    struct Case {
        const char* facing;
        double step;
    };
    // Facing down adds 0.15 to y on an update; the other three facings, left and right included,
    // take 0.15 away.
    for (const Case& c : {Case{"down", 0.15}, Case{"up", -0.15}, Case{"left", -0.15}, Case{"right", -0.15}}) {
        enter("ow_c10");
        Exit& e = putExit("ow_e09", "top", "stairs");
        standOn(e);
        hero().dir = c.facing;
        const double y0 = hero().y;
        e.update();
        EXPECT_NEAR(hero().y - y0, c.step, 1e-9) << c.facing;
        EXPECT_EQ(hero().layer(), -5001);
        // The first update of the descent already takes control away from the hero, so nothing
        // else can move it off the stairs while the counter runs down.
        EXPECT_TRUE(hero().still && hero().GmouseCheck && hero().heart->stunned);
        EXPECT_EQ(Global::slideDirection, "stairs");
        EXPECT_TRUE(e.enterRoom);
        // Stairs leave the screen grab alone; an exit without stairs sets it, as the secret room
        // test shows.
        EXPECT_FALSE(hero().screengrab);
        // The chest piece may be absent, so its colour is checked only when there is one.
        if (hero().chest) {
            EXPECT_EQ(hero().chest->color, 0u);
        }
        for (int i = 2; i <= 24; ++i) e.update();
        // The counter starts at 1 and is still at least 0.01 after 24 updates; the 25th, run by
        // the next line, is the one that changes the level.
        EXPECT_GE(e.stairsCounter, 0.01);
        use(e, 1);
        EXPECT_EQ(levelNow(), "ow_e09") << c.facing;
        EXPECT_TRUE(Global::LevelChange);
        // The exit's toEntrance is passed on in this global, next to the LevelChange flag, and
        // both are still set after the new level has been entered.
        EXPECT_EQ(Global::LevelEntrance, "top");
    }
}

TEST_F(Exits, SteppingOffRestartsTheDescent) {
    enter("ow_c10");
    Exit& e = putExit("ow_e09", "", "stairs");
    standOn(e);
    for (int i = 0; i < 20; ++i) e.update();
    // A move of 64 takes the hero off the cell. One update then puts the counter back to 1, so the
    // 20 updates already spent are lost, but enterRoom stays set and does not tell whether the
    // hero is still on the stairs.
    hero().x += 64;
    e.update();
    EXPECT_EQ(e.stairsCounter, 1);
    EXPECT_TRUE(e.enterRoom);
}

TEST_F(Exits, StairsDestinations) {
    struct Case {
        const char* from;
        const char* levelName;
        const char* toEntrance;
        bool random;
        const char* tileMap;
        const char* theme; // the current dungeon theme
        int path;
        const char* expected;
    };
    // A random entry goes by its own tileMap and the path, not by the current theme. With path 3,
    // TILES_06 is moved on by two floors and wraps: (5 + 2) % 7 + 1 = 1, so it leads to l01_01. A
    // plain level name is followed as it stands, even from inside a dungeon.
    const Case cases[] = {
        {"l05_01", "random", "", false, "", "TILES_05", 1, "ow_e05"}, // the level that held the entry
        {"l05_07", "random", "", false, "", "TILES_05", 1, "ow_h09"}, // the theme's way out
        {"l05_07", "random", "", false, "", "TILES_99", 1, "ow_e09"}, // an unknown theme leaves as the first
        {"ow_e05", "", "dungeon_in", true, "TILES_06", "TILES_01", 3, "l01_01"},
        {"ow_e05", "", "dungeon_in", true, "TILES_02", "TILES_01", 1, "l02_01"},
        {"l05_01", "ow_e09", "", false, "", "TILES_05", 1, "ow_e09"},
    };
    for (const Case& c : cases) {
        enter(c.from);
        // These values are set after the starting level has been entered, so the exit reads them
        // and not whatever the entry left there.
        PlayerStats::tileMap = c.theme;
        PlayerStats::path = c.path;
        PlayerStats::randomDungeonName = "ow_e05";
        Exit& e = putExit(c.levelName, c.toEntrance, "stairs", c.random, c.tileMap);
        standOn(e);
        use(e, 25);
        EXPECT_EQ(levelNow(), c.expected) << c.from << " " << c.levelName << " " << c.tileMap;
    }
}

TEST_F(Exits, ARandomEntryStoresItsThemeAndWayOut) {
    enter("ow_e05");
    PlayerStats::path = 3;
    Exit& e = putExit("", "dungeon_in", "stairs", true, "TILES_06", "ow_h09");
    standOn(e);
    // One update is enough to record both names. The static holds the level the hero is leaving,
    // while the stored key of the same name holds the exit's dungeonExit.
    e.update();
    EXPECT_EQ(PlayerStats::randomDungeonName, "ow_e05");
    EXPECT_EQ(stored("randomDungeonName"), "ow_h09"); // the entry's own way out, until the next level saves
    // With the update above, these 24 make up the 25 that stairs take.
    use(e, 24);
    EXPECT_EQ(levelNow(), "l01_01");
    EXPECT_EQ(e.randomName, "l01_01");
    EXPECT_EQ(PlayerStats::tileMap, "TILES_06");
    EXPECT_EQ(stored("tileMap"), "TILES_06");
    // The theme's own name serves as a key too, and holds the first level of the floor drawn for
    // that theme.
    EXPECT_EQ(stored("TILES_06"), "l01_01");
    EXPECT_EQ(world()->level->tileMap, "TILES_06"); // the new level takes the theme as it enters
}

TEST_F(Exits, TheSecretRoomAndTheWayBack) {
    enter("ow_c10");
    // The stored return point lies 16 less on both axes: 100 becomes 84 and 90 becomes 74.
    Global::PlayerX = 100, Global::PlayerY = 90;
    Exit& in = putExit("", "secret_01", "");
    standOn(in);
    in.update();
    EXPECT_TRUE(hero().screengrab);
    hero().x += 64; // the change waits for the hero that entered, wherever it stands
    // An exit without stairs waits for the hero's screen countdown to fall below 0, so 0 itself
    // still holds the change back and -1 lets it through.
    hero().screencountdown = 0;
    in.update();
    EXPECT_EQ(scene(), world()); // not yet: the countdown is not below 0
    hero().screencountdown = -1;
    use(in, 1);
    EXPECT_EQ(levelNow(), "secret_up");
    EXPECT_EQ(stored("secret"), "ow_c10");
    EXPECT_EQ(saveGame::loadVar("lastX").number(), 84);
    EXPECT_EQ(saveGame::loadVar("lastY").number(), 74);

    // No level name is given here either: "secret_02" leads to the level stored under "secret",
    // which the way in wrote as ow_c10.
    Exit& back = putExit("", "secret_02", "stairs");
    standOn(back);
    use(back, 25);
    EXPECT_EQ(levelNow(), "ow_c10");
    EXPECT_EQ(Global::LevelEntrance, "secret_02");
}

TEST_F(Exits, ATwoCellOpeningChangesTheLevelOnceAndKeepsTheWayBack) {
    enter("ow_c10");
    putExit("", "secret_01", "");
    // The second cell lies 16 to the right of the first, so both exits are touched at once and
    // both are updated by the real frames run below. A second change could store the secret room
    // as its own way back.
    put(std::make_shared<Exit>(56, 40, "", "secret_01", ""));
    hero().x = Global::MouseX = 56; // the hero's box over both cells
    hero().y = Global::MouseY = 56;
    const GameWorld* here = world();
    // Stops at the first new world, or after 60 frames if none comes, in which case the level
    // check below fails.
    for (int i = 0; i < 60 && world() == here; ++i) frames(1);
    EXPECT_EQ(levelNow(), "secret_up");
    EXPECT_EQ(stored("secret"), "ow_c10") << "the room's stairs lead back where the hero came from";
}

TEST_F(Exits, EdgeExitsNamedRandomRebuildAndRandomEntriesResume) {
    struct Case {
        const char* levelName;
        bool random;
        const char* expected;
    };
    for (const Case& c :
         {Case{"random", false, "ow_c10"}, Case{"", true, "ow_e09"}, Case{"ow_h09", false, "ow_h09"}}) {
        enter("ow_e09");
        enter("ow_c10");
        // Saved after both entries, because the stored name must differ from the current level to
        // tell the cases apart: "random" on an edge builds ow_c10 anew, a random entry goes to the
        // stored ow_e09, and a plain name ignores both.
        saveGame::saveVar(storekeys::LevelName, "ow_e09");
        Exit& e = putExit(c.levelName, "", "", c.random);
        standOn(e);
        e.update();
        hero().screencountdown = -1;
        use(e, 1);
        EXPECT_EQ(levelNow(), c.expected) << c.levelName;
    }
}

TEST_F(Exits, RotationByPath) {
    struct Case {
        int path;
        const char* floors[7];
    };
    // Theme k gets floor (path - 1 + k - 1) % 7 + 1: with path 3, theme 5 gets floor 7 and theme 6
    // wraps to floor 1. A path outside 1 to 7 gives the same floors as path 1.
    const Case cases[] = {
        {1, {"l01_01", "l02_01", "l03_01", "l04_01", "l05_01", "l06_01", "l07_01"}},
        {3, {"l03_01", "l04_01", "l05_01", "l06_01", "l07_01", "l01_01", "l02_01"}},
        {7, {"l07_01", "l01_01", "l02_01", "l03_01", "l04_01", "l05_01", "l06_01"}},
        {0, {"l01_01", "l02_01", "l03_01", "l04_01", "l05_01", "l06_01", "l07_01"}}, // damaged: as path 1
        {12, {"l01_01", "l02_01", "l03_01", "l04_01", "l05_01", "l06_01", "l07_01"}},
    };
    for (const Case& c : cases) {
        PlayerStats::path = c.path;
        Exit::randomlevels();
        // Listed in theme order, so index k stands for theme k + 1. An unset optional is unequal
        // to any floor name, so a theme that was left out fails as well.
        const std::optional<std::string>* got[] = {
            &PlayerStats::TILES_01, &PlayerStats::TILES_02, &PlayerStats::TILES_03, &PlayerStats::TILES_04,
            &PlayerStats::TILES_05, &PlayerStats::TILES_06, &PlayerStats::TILES_07};
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(*got[k], c.floors[k]) << "path " << c.path << " theme " << k + 1;
    }
}

TEST_F(Exits, NewGamePlusKeepsTheHeroAndStartsTheNextCycle) {
    // The cycle starts at 2 so that the step to 3 shows up both in the static and in the save.
    PlayerStats::newGameLevel = 2;
    PlayerStats::Shadows = true;
    enter("ow_wife_01");
    saveGame::saveVar("Wizard", "Wizard");
    saveGame::saveVar("ow_c10Key", true);
    saveGame::saveVar("Baphomet", true); // gone with the wipe before it is asked for
    PlayerStats::strLevel = 9;
    Exit& e = putExit("random", "", "stairs");
    standOn(e);
    use(e, 25);
    const std::string now = levelNow();
    // The first level of the new cycle is one of four, so the check accepts any of them.
    EXPECT_TRUE(now == "ow_d04" || now == "ow_a12" || now == "ow_d15" || now == "ow_a09") << now;
    // Unlike an ordinary descent, which leaves LevelChange set, this one ends with the flag
    // cleared and with fixed start coordinates.
    EXPECT_FALSE(Global::LevelChange);
    EXPECT_EQ(Global::StartX, 128);
    EXPECT_EQ(Global::StartY, 164);
    EXPECT_EQ(PlayerStats::newGameLevel, 3);
    EXPECT_EQ(PlayerStats::strLevel, 9); // the hero reloads its sheet from the new save
    EXPECT_GE(PlayerStats::path, 1);
    EXPECT_LE(PlayerStats::path, 7);
    // The path may be any number from 1 to 7, but the static and the save must agree, or a reload
    // would rotate the dungeons differently.
    EXPECT_EQ(saveGame::loadVar("path").number(), PlayerStats::path);
    EXPECT_FALSE(saveGame::loadVar("Wizard").truthy());
    // The key must be gone from the store altogether, whereas the boss flag above need only read
    // as false.
    EXPECT_FALSE(saveGame::loadVar("ow_c10Key").present());
    EXPECT_TRUE(saveGame::loadVar("Shadows").truthy()); // the options survive the wipe
    EXPECT_EQ(saveGame::loadVar("newGameLevel").number(), 3);
}

TEST_F(Exits, ABeatenBossClosesItsDungeonMouth) {
    struct Case {
        const char* flag;
        bool closed;
    };
    for (const Case& c :
         {Case{"Wizard", true}, Case{"Leontocephaline", false}, Case{"Soul Collector", false}}) {
        // Clears the flag saved by the case before; otherwise "Wizard" would still close the mouth
        // in the later cases.
        saveGame::clearVar();
        saveGame::saveVar(c.flag, c.flag);
        LevelXml xml;
        xml.entity(R"(<dungeonentrance x="80" y="40"/>)")
            .exit(
                R"(<exit_random x="100" y="100" toEntrance="dungeon_in" stairs="stairs" tileMap="TILES_01"/>)")
            .exit(R"(<exit x="0" y="0" levelName="ow_c10" toEntrance="" stairs=""/>)");
        addLevel("ow_c07", xml.str());
        GameWorld& w = enter("ow_c07");
        auto* mouth = w.classFirst<DungeonEntrance>();
        ASSERT_NE(mouth, nullptr);
        EXPECT_EQ(mouth->sheet, "DUNGEONSPIRIT");
        // The element's (80, 40) is moved by 16 and 32 to give (96, 72).
        EXPECT_EQ(mouth->x, 96);
        EXPECT_EQ(mouth->y, 72);
        frames(1);
        // Closing takes one of the level's two exits away and puts a single block in its place; a
        // flag of another boss leaves both exits and adds no block.
        EXPECT_EQ(w.classCount<Exit>(), c.closed ? 1 : 2) << c.flag;
        EXPECT_EQ(w.classCount<Blocking>(), c.closed ? 1 : 0) << c.flag;
        // The exit and the block change within the first frame; the destroyed state and its sheet
        // are checked after a second one.
        frames(1);
        EXPECT_EQ(mouth->destroy, c.closed);
        EXPECT_EQ(mouth->sheet, c.closed ? "DUNGEONENTRANCEDESTROYED" : "DUNGEONSPIRIT");
        // An open mouth has no block, so the edge checks below hold for the closed case alone.
        if (!c.closed) continue;
        EXPECT_EQ(mouth->spr->frame(), 0);
        // The block stands over [93, 125) x [78, 110).
        for (const auto& [px, py, in] :
             {std::tuple{93, 78, true}, std::tuple{124, 109, true}, std::tuple{92, 90, false},
              std::tuple{125, 90, false}, std::tuple{100, 77, false}, std::tuple{100, 110, false}})
            EXPECT_EQ(w.collidePoint("solid", px, py) != nullptr, in) << px << "," << py;
    }
}

TEST_F(Exits, EntranceArtByLevel) {
    struct Case {
        const char* level;
        const char* sheet;
        int frame;
    };
    // The level's name picks the art: ow_e05 has a sheet of its own, while ow_d11 and ow_c10 share
    // one and differ by frame.
    for (const Case& c : {Case{"ow_e05", "DUNGEONTHEIF", 0}, Case{"ow_d11", "DUNGEONENTRANCE", 4},
                          Case{"ow_c10", "DUNGEONENTRANCE", 0}}) {
        addLevel(c.level, LevelXml().entity(R"(<dungeonentrance x="80" y="40"/>)").str());
        GameWorld& w = enter(c.level);
        auto* mouth = w.classFirst<DungeonEntrance>();
        ASSERT_NE(mouth, nullptr);
        EXPECT_EQ(mouth->sheet, c.sheet) << c.level;
        EXPECT_EQ(mouth->spr->frame(), c.frame) << c.level;
        EXPECT_EQ(mouth->newFrame, c.frame) << c.level;
    }
}

// The way out of a dungeon comes from the attribute "exit" on exit_random and from "exitName" on
// exit_dungeon, and both end up in dungeonExit. The exit_ow element here has neither, so its field
// stays empty.
TEST_F(Exits, ExitElementsBecomeExits) {
    LevelXml xml;
    xml.exit(
           R"(<exit_random x="10" y="20" toEntrance="in" stairs="stairs" tileMap="TILES_03" exit="ow_h09"/>)")
        .exit(
            R"(<exit_dungeon x="30" y="40" levelName="l01_02" toEntrance="up" stairs="stairs" exitName="ow_a1"/>)")
        .exit(R"(<exit_ow x="50" y="60" levelName="ow_e09" toEntrance="left"/>)");
    addLevel("ow_h13", xml.str());
    GameWorld& w = enter("ow_h13");
    std::vector<Exit*> exits;
    w.getClass(exits);
    ASSERT_EQ(exits.size(), 3u);
    // Sorting by x gives the order of the elements above, 10, 30, 50, whatever order getClass
    // returns.
    std::sort(exits.begin(), exits.end(), [](const Exit* a, const Exit* b) { return a->x < b->x; });
    EXPECT_TRUE(exits[0]->random);
    EXPECT_EQ(exits[0]->levelName, "");
    EXPECT_EQ(exits[0]->tileMap, "TILES_03");
    EXPECT_EQ(exits[0]->dungeonExit, "ow_h09");
    EXPECT_EQ(exits[0]->y, 20);
    EXPECT_FALSE(exits[1]->random);
    EXPECT_EQ(exits[1]->levelName, "l01_02");
    EXPECT_EQ(exits[1]->dungeonExit, "ow_a1");
    EXPECT_EQ(exits[1]->stairs, "stairs");
    EXPECT_EQ(exits[2]->toEntrance, "left");
    EXPECT_EQ(exits[2]->dungeonExit, "");
    EXPECT_EQ(exits[2]->type(), "exit"); // until its first update
}

// --- Star gate ----------------------------------------------------------------------------------------

TEST_F(Exits, TheStarGateOpensOnlyWithEverySixEyesGone) {
    struct Case {
        std::vector<const char*> flags;
        int eyes;
        int frame;
        bool exitStays;
    };
    const std::vector<const char*> six = {"Wizard",        "Soul Collector", "King Skeleton",
                                          "Fire Nob Glob", "Lava Hydra",     "Yaldabaoth"};
    // Each of the six flags takes one eye away. Leaving out the last flag keeps one eye, and that
    // is enough to keep the gate shut and lose the exit. Flags of bosses outside the six count for
    // nothing, so all six eyes remain.
    const Case cases[] = {
        {six, 0, 1, true},
        {{six.begin(), six.end() - 1}, 1, 0, false},
        {{"Demiurge", "Leontocephaline"}, 6, 0, false},
    };
    for (const Case& c : cases) {
        saveGame::clearVar();
        for (const char* f : c.flags) saveGame::saveVar(f, f);
        LevelXml xml;
        xml.entity(R"(<stargate x="120" y="100"/>)")
            .exit(R"(<exit x="120" y="60" levelName="dw_c09" toEntrance="" stairs=""/>)");
        addLevel("dw_c08", xml.str());
        GameWorld& w = enter("dw_c08");
        frames(1);
        EXPECT_EQ(w.classCount<gateEye>(), c.eyes);
        auto* gate = w.classFirst<starGate>();
        ASSERT_NE(gate, nullptr);
        // The element's (120, 100) becomes (128, 92): 8 to the right and 8 up.
        EXPECT_EQ(gate->x, 128);
        EXPECT_EQ(gate->y, 92);
        EXPECT_EQ(gate->spr->frame(), c.frame);
        // Together with the frame above this makes 60, one more than the 59 updates an exit takes
        // to arm.
        frames(59);
        EXPECT_EQ(w.classCount<Exit>(), c.exitStays ? 1 : 0) << c.eyes << " eyes";
    }
}

TEST_F(Exits, GateEyesSitAroundTheArch) {
    LevelXml xml;
    xml.entity(R"(<stargate x="120" y="100"/>)");
    addLevel("dw_c08", xml.str());
    GameWorld& w = enter("dw_c08");
    std::vector<gateEye*> eyes;
    w.getClass(eyes);
    ASSERT_EQ(eyes.size(), 6u);
    struct Where {
        int x, y, layer;
    };
    // Gate at (128, 92).
    const Where at[7] = {
        {}, {84, 89, -93}, {97, 60, -124}, {170, 89, -93}, {157, 60, -124}, {127, 48, -112}, {127, 13, -113}};
    // Places are looked up by the eye's own number, which is also its sprite frame, so the order
    // in the list does not matter.
    for (const gateEye* e : eyes) {
        const Where& p = at[e->eye];
        EXPECT_EQ(e->x, p.x) << e->eye;
        EXPECT_EQ(e->y, p.y) << e->eye;
        EXPECT_EQ(e->layer(), p.layer) << e->eye;
        EXPECT_EQ(e->spr->frame(), e->eye);
    }
    EXPECT_TRUE(w.has<starGate>());
}

} // namespace
