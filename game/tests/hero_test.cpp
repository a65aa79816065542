// The hero: arrival, the walk and its run build-up, what a stop saves, the terrain steps (guard, slide
// side, ledges, bridges), the level-up by coins, death, the fall and the respawn, and the move targets
// and aim points that the pointer takes from the keys, the stick and the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FX/Effect.h"
#include "GUI/CombatText.h"
#include "GUI/Menu.h"
#include "GUI/Treasure.h"
#include "GameFixture.h"
#include "character/Cursor.h"
#include "character/Player.h"
#include "engine/Log.h"
#include "mechanics/Coin.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/healthMod.h"
#include "network/GameServices.h"
#include "network/Steam.h"
#include "scripts/StoreKeys.h"

namespace {

using engine::Key;

// Game services that only note which achievements were unlocked.
struct Unlocks : GameServices {
    // Not owned: it points at the fixture's "unlocked" list, which must outlive this object.
    // TearDown drops the connection while that list still exists.
    std::vector<std::string>* names;
    explicit Unlocks(std::vector<std::string>* names) : names(names) {}
    bool ready() const override { return true; }
    void findLeaderboard(const std::string&) override {}
    std::string foundLeaderboard() const override { return ""; }
    void uploadScore(const std::string&, std::int32_t, UploadMethod) override {}
    void unlockAchievement(const std::string& name) override { names->push_back(name); }
    std::optional<Response> nextResponse() override { return std::nullopt; }
};

// Matches a part of any line still in the recent log, however old it is. Where a line must be new,
// clear the log first, as SetUp does for each test.
bool logged(const std::string& text) {
    for (const auto& line : engine::log::recent())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// An entity of one collision type with a box at (x, y) to (x + w, y + h).
std::shared_ptr<engine::Entity> box(const char* type, double x, double y, int w = 8, int h = 8) {
    auto e = std::make_shared<engine::Entity>(x, y);
    e->setHitbox(w, h, 0, 0);
    e->setType(type);
    return e;
}

} // namespace

// The helpers write the globals that the hero reads, such as its start point and move target,
// instead of sending input. A test can so place and walk the hero without the pointer or the view
// playing a part. Only the tests of keys, stick and mouse go through the input itself.
class HeroTest : public GameFixture {
  protected:
    std::vector<std::string> unlocked;

    void SetUp() override {
        // The base goes first: the hero's values below are laid over whatever it leaves, and the
        // log is cleared last so that no set-up line can satisfy a later check.
        GameFixture::SetUp();
        // What a game start gives a new character (the title's startGame).
        PlayerStats::Health = 80;
        PlayerStats::Stam = 100;
        Steam::useConnection(std::make_unique<Unlocks>(&unlocked));
        engine::log::clearRecent();
    }
    void TearDown() override {
        // The base is torn down while the connection is still in place, so an unlock raised on the
        // way out still has a live object and a live list to go to.
        GameFixture::TearDown();
        Steam::useConnection(nullptr);
    }

    // Enters the level with the hero at the start point (x, y), stood up.
    GameWorld& play(const std::string& name, const LevelXml& xml, int x = 128, int y = 164) {
        // The level and the start point must be in place before enter(), because the hero takes
        // its position on arrival. The one frame afterwards is what stands it up. LevelChange is
        // not touched here, so a test that needs the level-change point sets it itself.
        addLevel(name, xml.str());
        Global::StartX = x, Global::StartY = y;
        GameWorld& w = enter(name);
        frames(1);
        return w;
    }
    // At (128, 164) the hero's box is (120, 148) to (136, 164). With grid cells of 8 px that
    // covers columns 15 and 16, and row 19 (152 to 160) lies wholly inside it, which is why the
    // terrain tests put their cells there.
    GameWorld& play(int x = 128, int y = 164) { return play("ow_c09", LevelXml(), x, y); }
    // Looked up through the current world on each call. A reference kept from it belongs to the
    // world of that moment, so take it again after play() or a change of level.
    Player& hero() const { return *world()->player; }
    // The hero walks towards this point. Setting it to the hero's own spot keeps it standing.
    static void target(double x, double y) { Global::MouseX = x, Global::MouseY = y; }
    // Asks only whether the key is there: a stored false is present too. To test the value, use
    // truthy() on what loadVar gives.
    static bool stored(const char* key) { return saveGame::loadVar(key).present(); }
    static double number(const char* key) { return saveGame::loadVar(key).number(); }
    // A stored number, or nothing when the key is absent.
    static std::optional<double> numberAt(const char* key) {
        const engine::StoreValue v = saveGame::loadVar(key);
        // A value that is there but is no number gives nothing as well. A test can therefore blank
        // a key with an empty StoreValue and see whether the game writes it again.
        return v.isNumber() ? std::optional<double>(v.number()) : std::nullopt;
    }
    // The expected side for numberAt: with "written" false the comparison passes only if the key
    // holds no number, so one line checks both the value and its absence.
    static std::optional<double> when(bool written, double v) {
        return written ? std::optional<double>(v) : std::nullopt;
    }
};

// --- Arrival ---------------------------------------------------------------------------------------------

TEST_F(HeroTest, ArrivalPointAndFacing) {
    struct Case {
        const char* name;
        const char* level;
        bool levelChange;
        std::optional<std::string> slide;
        int startY; // of both start points; the level is 256 high
        double x, y;
        const char* dir;
        bool startedAtOnce;
    };
    // The rows pull three rules apart. A level change adds 16 to both coordinates (100, 50 gives
    // 116, 66) and has the hero standing before its first frame. A recorded side such as "left"
    // becomes the facing. Otherwise the level and the height decide: 200 is below the middle, 128,
    // so the hero faces up on the dungeon floor, but down in the overworld and the dark world.
    const Case cases[] = {
        {"through an exit: the level-change point + 16", "l01_05", true, "stairs", 50, 116, 66, "down", true},
        {"without a level change: the start point", "l01_05", false, std::nullopt, 50, 100, 50, "down",
         false},
        {"lower half of a dungeon floor", "l01_05", false, std::nullopt, 200, 100, 200, "up", false},
        {"overworld", "ow_c09", false, "stairs", 200, 100, 200, "down", false},
        {"dark world", "dw_c09", false, std::nullopt, 200, 100, 200, "down", false},
        {"the demon's hall", "ow_demon_03", true, "stairs", 50, 116, 66, "up", true},
        {"slid in from the left", "ow_c09", true, "left", 50, 116, 66, "left", true},
        {"slid in from below", "l01_05", false, "down", 50, 100, 50, "down", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global::LevelChange = c.levelChange;
        Global::slideDirection = c.slide;
        // Both points are the same, so a result of 116 instead of 100 can come only from the
        // level-change offset.
        Global::LevelStartX = Global::StartX = 100;
        Global::LevelStartY = Global::StartY = c.startY;
        addLevel(c.level, LevelXml().str());
        GameWorld& w = enter(c.level);
        // No frame has run yet: the checks up to the next frames(1) see what the arrival itself
        // did, before the first update.
        const Player& p = *w.player;
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.dir, c.dir);
        EXPECT_EQ(p.start, c.startedAtOnce);
        // A recorded side is used up by the arrival and reads "stairs" afterwards, while an absent
        // one stays absent.
        EXPECT_EQ(Global::slideDirection, c.slide ? std::optional<std::string>("stairs") : std::nullopt);
        EXPECT_EQ(Global::PlayerX, c.x);
        EXPECT_EQ(Global::MouseX, c.x) << "the move target is the hero's own spot";
        frames(1);
        EXPECT_TRUE(p.start) << "stood up in its first frame";
        // Player 2 is built as player 1 and renumbered, but never enters.
        EXPECT_EQ(w.player2->playerNumber, 1);
        EXPECT_EQ(w.player2->scene(), nullptr);
    }
}

// The hand-over points may come from a damaged store ("lastX" 2147483647 once started the hero 2^31
// pixels to the left): a point outside the level gives way to the rest point, held inside the level.
TEST_F(HeroTest, AnArrivalOutsideTheLevelGivesWayToTheRestPoint) {
    struct Case {
        bool levelChange;
        std::int32_t levelStartX, startX;
        double x, y;
    };
    // The first two rows end at (100, 50) without the 16: the whole rest point is taken, not just
    // its x. In the third the rest point itself is outside, and 9000 is held to the level's width,
    // 256. In the last the level-change point is good (40 + 16 = 56), so the bad rest point is not
    // used.
    for (const Case& c : {Case{true, 2147483647, 100, 100, 50}, Case{true, -2147483647 - 1, 100, 100, 50},
                          Case{false, 0, 9000, 256, 50}, Case{true, 40, 9000, 56, 66}}) {
        SCOPED_TRACE(c.levelStartX);
        Global::LevelChange = c.levelChange;
        Global::LevelStartX = c.levelStartX;
        Global::StartX = c.startX;
        Global::LevelStartY = Global::StartY = 50;
        addLevel("l01_05", LevelXml().str());
        const Player& p = *enter("l01_05").player;
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

// The stored spot is 16 less than the start on each axis: (60, 90) is kept as (44, 74). A
// level-change arrival adds 16 again, so the two offsets have to stay in step.
TEST_F(HeroTest, EntryRecordsTheSpotOutsideSecretLevelsAndKeepsTheLastHealth) {
    struct Case {
        const char* level;
        bool lastXY;
    };
    for (const Case& c : {Case{"ow_c09", true}, Case{"secret_up", false}}) {
        SCOPED_TRACE(c.level);
        // Without this, the "lastX" of the first case would still be stored when the secret level
        // is checked for having written none.
        saveGame::clearVar();
        PlayerStats::Health = 33;
        Global::playerCharged = true;
        play(c.level, LevelXml(), 60, 90);
        EXPECT_EQ(numberAt("lastX"), when(c.lastXY, 44));
        EXPECT_EQ(numberAt("lastY"), when(c.lastXY, 74));
        EXPECT_DOUBLE_EQ(hero().heart->HP, 33) << "not the cap";
        EXPECT_TRUE(hero().combat->chargedAttack) << "an armed charge is armed again";
    }
}

// --- Walking and running ---------------------------------------------------------------------------------

TEST_F(HeroTest, SpeedByFrame) {
    struct Case {
        const char* name;
        bool charged, exhausted, wall;
        std::vector<std::pair<int, double>> speeds; // walking frame (from 1), speed
        int dashFrame;                              // 0: none
    };
    // The first walk gains 0.01 a frame up to 1.5 at frame 50, holds that through frame 75 and
    // jumps to 2 on frame 76. An armed charge starts from 1.5 and gains 0.005 a frame: 1.505 on
    // frame 1, 1.995 on frame 99, 2 on frame 100. Exhaustion holds the speed at a flat 0.75.
    const Case cases[] = {
        {"walk, then run", false, false, false, {{1, 1.01}, {50, 1.5}, {75, 1.5}, {76, 2}, {100, 2}}, 76},
        {"armed charge: a run from the first step",
         true,
         false,
         false,
         {{1, 1.505}, {99, 1.995}, {100, 2}},
         0},
        {"exhausted", false, true, false, {{1, 0.75}, {80, 0.75}}, 0},
        {"against a wall", false, false, true, {{1, 0.4}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelXml xml;
        // Room for the longest walk: 100 frames at no more than 2 px each are up to 200 px, more
        // than the 164 px above the usual start point.
        xml.size(1024, 1024);
        // A wall right above the hero's head, 2 px ahead of it facing up.
        if (c.wall) xml.layer("grid", xml.bits({{62, 122}, {63, 122}, {64, 122}, {65, 122}}));
        play("ow_c09", xml, 512, 1001);
        Player& p = hero();
        p.dir = "up";
        p.combat->chargedAttack = c.charged;
        target(512, 0);
        int walked = 0;
        // "walked" runs on from one checkpoint to the next, so the frame numbers in a row must
        // rise; each entry steps just the frames still missing.
        for (const auto& [frame, speed] : c.speeds) {
            while (walked < frame) {
                // Set again before each frame, so that no refill of stamina can end the exhaustion
                // partway.
                if (c.exhausted) p.combat->STAM = 0;
                frames(1);
                ++walked;
                // With a dashFrame of 0 this is never true, as "walked" is at least 1 here, so the
                // rows without a dash make no claim about effects.
                if (walked <= c.dashFrame) {
                    EXPECT_EQ(world()->classCount<Effect>(), walked == c.dashFrame ? 1 : 0)
                        << "the dash comes on frame " << c.dashFrame << "; this is " << walked;
                }
            }
            EXPECT_NEAR(p.speed, speed, 1e-9) << "frame " << frame;
        }
        // The speeds are fractions, such as 1.01, yet the position must end on a whole pixel.
        EXPECT_EQ(p.y, std::floor(p.y)) << "whole pixels";
        // A non-zero dashFrame counts as true: the first row gets its charge from the run, the
        // second keeps the one it began with, and the other two must end without any.
        EXPECT_EQ(p.combat->chargedAttack, c.charged || c.dashFrame) << "a run arms a charged strike";
    }
}

TEST_F(HeroTest, WhatAStopWrites) {
    struct Case {
        const char* level;
        bool walked, lastXY;
    };
    const Case cases[] = {{"ow_c09", true, true}, {"secret_up", true, false}, {"ow_c09", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.walked ? " after a walk" : " standing"));
        play(c.level, LevelXml(), 100, 100);
        // Entering the level has already written the spot, so the keys are blanked here. A number
        // found in them later was put there by the stop.
        for (const char* key : {"Health", "lastX", "lastY"}) saveGame::saveVar(key, engine::StoreValue());
        hero().heart->HP = 42;
        if (c.walked) target(110, 100);
        // Ten pixels at a little over 1 px a frame need about ten frames; the rest leaves time for
        // the stop itself.
        frames(20);
        EXPECT_FALSE(hero().walk);
        EXPECT_EQ(numberAt("Health"), when(c.walked, 42)) << "the current hit points";
        EXPECT_EQ(numberAt("lastX"), when(c.lastXY, hero().x - 16));
        EXPECT_EQ(numberAt("lastY"), when(c.lastXY, hero().y - 16));
    }
}

// --- Terrain ---------------------------------------------------------------------------------------------

TEST_F(HeroTest, OutOfLevelGuard) {
    struct Case {
        double x, y;
        bool moved;
    };
    // The edge belongs to the level: 256 is still inside, 257 and -1 are not.
    const Case cases[] = {{-1, 100, true}, {100, 257, true}, {256, 100, false}, {100, 256, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        play();
        Player& p = hero();
        p.x = c.x, p.y = c.y;
        // Where the hero should stay, the target is its own spot, so that a walk is not taken for
        // the guard. Where it should be moved, the target is the spot it is put back to. Going
        // from -1 to 128 in one frame is far more than a step, so only the guard can do it.
        target(c.moved ? 128 : c.x, c.moved ? 164 : c.y);
        frames(1);
        EXPECT_EQ(p.x, c.moved ? 128 : c.x);
        EXPECT_EQ(p.y, c.moved ? 164 : c.y);
    }
}

TEST_F(HeroTest, SlideSideIsTheExitBesideTheLastMove) {
    struct Case {
        const char* side;
        double x, y; // of an 8 x 8 exit; the hero's box is (120, 148) to (136, 164)
    };
    // Each exit lies 2 px clear of the hero's box: the upper one ends at 138 + 8 = 146 and the box
    // starts at 148, the left one ends at 118 and the box starts at 120. The hero is beside it and
    // does not touch it.
    const Case cases[] = {
        {"up", 124, 138}, {"down", 124, 166}, {"left", 110, 152}, {"right", 138, 152}, {"stairs", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        play();
        // An x of 0 stands for no exit at all, which must give "stairs".
        if (c.x) world()->add(box("exit", c.x, c.y));
        frames(1);
        hero().updateDirection = true; // it moved
        frames(1);
        EXPECT_EQ(Global::slideDirection, c.side);
        // The flag is taken back once the side has been worked out, so a standing hero does not
        // look again.
        EXPECT_FALSE(hero().updateDirection);
    }
}

TEST_F(HeroTest, DropDownLedgeCarriesTheHeroDown) {
    LevelXml xml;
    xml.bridgeGrid = "True";
    xml.layer("jumpdown", xml.bits({{15, 19}, {16, 19}, {15, 20}, {16, 20}}));
    play("ow_c09", xml, 128, 164);
    Player& p = hero();
    int carried = 0;
    // The ledge holds the hero while y - 16 is below 168, that is up to y = 184. From 164 that is
    // 20 px, at most 16 frames of 1.25 px, so 20 frames reach both branches.
    for (int i = 0; i < 20; ++i) {
        const double before = p.y;
        frames(1);
        // The box (x - 8, y - 16) to (x + 8, y) is on the ledge rows (152 to 168) until its top leaves them.
        if (before - 16 < 168) {
            EXPECT_DOUBLE_EQ(p.y, before + 1.25) << "frame " << i;
            EXPECT_EQ(p.combat->dir, "down");
            EXPECT_DOUBLE_EQ(Global::MouseY, before + 1) << "the move target stays below";
            ++carried;
        } else {
            EXPECT_DOUBLE_EQ(p.y, before) << "frame " << i;
        }
    }
    EXPECT_GT(carried, 0);
    EXPECT_DOUBLE_EQ(p.helm->scale, 1) << "off the ledge, the body is back at its size";
}

TEST_F(HeroTest, BridgeLevelDrawLayerAndStops) {
    struct Case {
        const char* name;
        std::vector<const char*> under; // grid layers with a cell under the hero
        bool high;
    };
    const Case cases[] = {
        {"on the bridge", {"grid5"}, true},
        {"back on the ground", {"grid4"}, false},
        {"both: the bridge wins", {"grid4", "grid5"}, true},
        {"neither", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelXml xml;
        xml.bridgeGrid = "True";
        for (const char* layer : c.under) xml.layer(layer, xml.bits({{15, 19}, {16, 19}}));
        xml.layer("under", xml.bits({{15, 19}, {16, 19}}));
        play("ow_c09", xml, 128, 164);
        const Player& p = hero();
        EXPECT_EQ(p.highLevel, c.high);
        // On the ground the layer is minus the hero's y, so it follows the hero up and down the
        // level; on the bridge it is a fixed number.
        EXPECT_EQ(p.layer(), c.high ? 1001 : -164);
        // Only the second entry changes: "solid3" stops the hero on the bridge and "solid2" below
        // it. The other three stop it at both heights.
        EXPECT_EQ(p.gridArray, (engine::TypeList{"solid", c.high ? "solid3" : "solid2", "enemy", "secret"}));
        EXPECT_EQ(p.playerlight->alpha, c.high ? 0 : 1) << "no light under the bridge";
    }
}

TEST_F(HeroTest, LevelChangeScreenshotHidesTheHeroThenCopiesTheScreenTwice) {
    play();
    Player& p = hero();
    // The first frame only hides the hero and its light and sets the countdown to 1, so neither
    // copy can show them. The two frames after it take the countdown to 0 and then to -1.
    p.screengrab = true;
    frames(1);
    EXPECT_FALSE(Global::visibleScreenShot);
    EXPECT_EQ(p.graphic, nullptr);
    EXPECT_EQ(p.heart->graphic, nullptr);
    EXPECT_TRUE(p.playerlight->removed);
    EXPECT_DOUBLE_EQ(p.screencountdown, 1);
    frames(2);
    EXPECT_DOUBLE_EQ(p.screencountdown, -1) << "two copies: an exit switches once it is below 0";
}

// --- Level-up ---------------------------------------------------------------------------------------------

TEST_F(HeroTest, LevelUpAtTheClassCost) {
    struct Case {
        const char* scaleType;
        int cost;
        int str, dex, intel, spi; // levels after one level-up
    };
    // One level gives constitution 1 and the class 2 more: "str" gets both in strength, "strdex"
    // one in each. For "con" just the common point shows in the level.
    const Case cases[] = {
        {"con", 272, 1, 1, 1, 1},    {"str", 272, 3, 1, 1, 1}, {"dex", 272, 1, 3, 1, 1},
        {"strdex", 269, 2, 2, 1, 1}, {"int", 272, 1, 1, 3, 1}, {"spi", 272, 1, 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleType);
        saveGame::clearVar(); // the last case's level-up is stored
        play();
        PlayerStats::scaleType = c.scaleType;
        // Tested from both sides of the limit: 271 coins do nothing, 272 are enough, so the cost
        // itself must count as paid.
        PlayerStats::coins = c.cost - 1;
        frames(2);
        EXPECT_EQ(PlayerStats::playerLevel, 1) << "one coin short";
        PlayerStats::coins = c.cost;
        frames(1);
        EXPECT_EQ(PlayerStats::coins, 0);
        EXPECT_EQ(PlayerStats::playerLevel, 2);
        EXPECT_EQ(PlayerStats::conLevel, 2) << "constitution rises for every class";
        EXPECT_EQ(PlayerStats::strLevel, c.str);
        EXPECT_EQ(PlayerStats::dexLevel, c.dex);
        EXPECT_EQ(PlayerStats::intLevel, c.intel);
        EXPECT_EQ(PlayerStats::spiLevel, c.spi);
        EXPECT_TRUE(logged("DeathText \"LEVEL UP!\" kind 3 slot 0"));
    }
}

TEST_F(HeroTest, LevelUpEdgeCases) {
    play();
    // No class yet: the coins wait.
    PlayerStats::scaleType = "";
    PlayerStats::coins = 100000;
    frames(3);
    EXPECT_EQ(PlayerStats::playerLevel, 1);
    EXPECT_EQ(PlayerStats::coins, 100000);

    // Far above the cost: one level, every coin spent. The strength costs: 272, 400, 656.
    PlayerStats::scaleType = "str";
    // The 100000 coins from above are still there, so naming a class is all it takes for the next
    // frame to level up.
    frames(1);
    EXPECT_EQ(PlayerStats::playerLevel, 2);
    EXPECT_EQ(PlayerStats::coins, 0);
    for (const double cost : {400.0, 656.0}) {
        // This frame works out the cost of the next level; the coins are set only afterwards, so
        // that exactly the cost is paid and levels 3 and 4 come one by one.
        frames(1);
        EXPECT_EQ(hero().strlevelCostAmount, cost);
        PlayerStats::coins = static_cast<int>(cost);
        frames(1);
    }
    EXPECT_EQ(PlayerStats::playerLevel, 4);

    // "Level10" on reaching exactly 10, not past it.
    PlayerStats::playerLevel = 9;
    PlayerStats::coins = 100000;
    frames(1);
    // A level-up spends every coin, so they are filled up again to get from 10 to 11.
    PlayerStats::coins = 100000;
    frames(1);
    EXPECT_EQ(PlayerStats::playerLevel, 11);
    // A count, not a search: the second level-up, to 11, must not unlock it again.
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "Level10"), 1);
}

TEST_F(HeroTest, PlayerTwosLevelUpRaisesItsOwnFields) {
    GameWorld& w = play();
    PlayerStats::Player2scaleType = "str";
    PlayerStats::Player2coins = 500;
    // Called directly because this hero is in no scene, so no update would do it. The 500 coins
    // are all spent, as player 1's are.
    w.player2->Player2levelUp();
    EXPECT_EQ(PlayerStats::Player2coins, 0);
    EXPECT_EQ(PlayerStats::Player2conLevel, 2);
    EXPECT_EQ(PlayerStats::Player2strLevel, 3);
    EXPECT_EQ(PlayerStats::Player2playerLevel, 2);
    EXPECT_EQ(PlayerStats::playerLevel, 1) << "player 1's sheet is left alone";
    EXPECT_EQ(PlayerStats::strLevel, 1);
    EXPECT_TRUE(logged("DeathText \"+2 Strength\" kind 3 slot 1 over player 2"));
}

// Player 2's hero never enters a scene in play, so no run shows its wiring: here it stands beside player
// 1's, and each must publish, guard, rebuild and level up through its own player's fields alone.
TEST_F(HeroTest, EachHeroKeepsToItsOwnPlayersFields) {
    GameWorld& w = play();
    w.add(w.player2);
    // Time for the second hero to enter the scene and stand up before anything is read from it.
    frames(2);
    Player& one = hero();
    Player& two = *w.player2;
    two.x += 40; // apart, so the published positions tell them apart (a hero may still step a pixel)
    frames(1);
    EXPECT_NEAR(Global::Player2X, two.x, 2);
    EXPECT_NEAR(Global::PlayerX, one.x, 2);

    keyDown(Key::Keypad0); // "player2_action"
    frames(1);
    EXPECT_TRUE(two.mouseDown);
    EXPECT_FALSE(one.mouseDown);
    keyUp(Key::Keypad0);

    // Both heroes have built their rigs by now; those log lines must go, or they would pass for
    // the rebuild asked for next.
    engine::log::clearRecent();
    // Players are counted from 0 here and in the log, so 1 is player 2.
    Global::requestEquipment(1);
    frames(1);
    EXPECT_TRUE(logged("rig: player 1 helm")) << "player 2's hero rebuilt";
    EXPECT_FALSE(logged("rig: player 0 helm")) << "player 1's did not";

    PlayerStats::Player2scaleType = "dex";
    PlayerStats::Player2coins = 100000;
    frames(1);
    EXPECT_EQ(PlayerStats::Player2playerLevel, 2);
    EXPECT_EQ(PlayerStats::Player2dexLevel, 3);
    EXPECT_EQ(PlayerStats::playerLevel, 1) << "player 1's sheet is left alone";
}

// --- Healing -----------------------------------------------------------------------------------------------

TEST_F(HeroTest, HitFlashAndAPotionsHealOverTime) {
    play();
    Player& p = hero();
    // A hit holds the chest's flash at 0.75; once it is over the flash fades by 0.1 a frame.
    p.heart->hit = true;
    frames(1);
    EXPECT_DOUBLE_EQ(p.chest->tintAmount, 0.75);
    p.heart->hit = false;
    int fading = 0;
    // From 0.75, seven steps of 0.1 leave 0.05 and the eighth ends it. The limit of 20 keeps a
    // flash that never fades from hanging the test.
    while (p.chest->tintAmount > 0 && fading < 20) {
        frames(1);
        ++fading;
    }
    EXPECT_EQ(fading, 8);

    // A potion taken: 200 frames of 0.2 % of the cap a frame, a "+" every 20 frames, never past the cap.
    p.heart->HP = p.heart->MaxHP * 0.9;
    auto potion = world()->add(std::make_shared<Potion>(engine::toInt32(p.x), engine::toInt32(p.y)));
    frames(2); // it enters, then the hero takes it and heals once
    EXPECT_TRUE(potion->get);
    EXPECT_EQ(potion->type(), "");
    EXPECT_EQ(potion->playerNumber, 0);
    // One step taken from a timer of 2 at 0.01 a frame, which makes the 200 frames. The hit points
    // have had one step as well: 0.9 + 0.002 of the cap.
    EXPECT_NEAR(p.healTimer, 1.99, 1e-12);
    EXPECT_NEAR(p.heart->HP, p.heart->MaxHP * 0.902, 1e-9);
    EXPECT_EQ(p.chest->color, Global::colorgreenitem);
    frames(19);
    EXPECT_EQ(world()->classCount<CombatText>(), 0);
    frames(1);
    EXPECT_EQ(world()->classCount<CombatText>(), 1) << "the first \"+\", on the 21st frame";
    // The healing frames so far are 1 + 19 + 1 = 21, and 179 more make the full 200.
    frames(179);
    EXPECT_LT(p.healTimer, 0.01);
    EXPECT_DOUBLE_EQ(p.heart->HP, p.heart->MaxHP) << "the last step stops at the cap";
}

TEST_F(HeroTest, LifeStealOrbFillsToTheCapAndIsSpent) {
    play();
    Player& p = hero();
    // Only 3 points are missing, so the orb's gift has to be cut off at the cap.
    p.heart->HP = p.heart->MaxHP - 3;
    auto orb = world()->add(std::make_shared<healthMod>(128, 156, 10));
    frames(2); // it enters, then the hero touches it
    EXPECT_DOUBLE_EQ(p.heart->HP, p.heart->MaxHP);
    EXPECT_EQ(orb->type(), "");
}

// --- Death, the fall and the respawn ---------------------------------------------------------------------

TEST_F(HeroTest, DeathWithASoulRespawnsAtTheRestLevel) {
    addLevel("ow_c10", LevelXml().str());
    // Stored before play(), because the soul is read from the store on the way in; the ASSERT
    // below makes sure it arrived, or the test would run the other kind of death.
    saveGame::saveVar("soulLevel", 1);
    saveGame::saveVar(storekeys::campfire, "ow_c10");
    play("ow_c09", LevelXml(), 100, 120);
    ASSERT_EQ(PlayerStats::soulLevel, 1);
    // Kept to notice the switch: the loop ends when world() is another one. The old world is read
    // only while it is still the current one.
    GameWorld* died = world();
    hero().heart->HP = 0;
    int dying = 0;
    while (world() == died && dying < 400) {
        frames(1);
        ++dying;
        if (dying == 2) {
            EXPECT_EQ(died->player->type(), "");
            // The soul is spent in memory and in the store alike, and the rest level is stored as
            // the current one, all in the second frame and long before the level switches.
            EXPECT_EQ(PlayerStats::soulLevel, 0);
            EXPECT_EQ(number("soulLevel"), 0);
            EXPECT_EQ(saveGame::loadVar("LevelName").text(), "ow_c10");
            EXPECT_EQ(PlayerStats::deathX, 100);
            EXPECT_EQ(PlayerStats::deathY, 120);
            EXPECT_EQ(saveGame::loadVar("deathLevel").text(), "ow_c09");
            EXPECT_EQ(PlayerStats::Health, 0);
            EXPECT_TRUE(logged("DeathText \"You Died\" kind 2 slot 0"));
            // "YouDied" belongs to the final death alone; one paid for with a soul unlocks
            // nothing.
            EXPECT_TRUE(unlocked.empty());
        }
    }
    // The heart raises death in its first update, the hero dies from the next: 300 frames of dying.
    EXPECT_EQ(dying, 301);
    ASSERT_NE(world(), nullptr);
    EXPECT_EQ(world()->level->source, "ow_c10");
    const Player& p = *world()->player;
    EXPECT_DOUBLE_EQ(p.heart->HP, 5.0 * PlayerStats::con);
    EXPECT_DOUBLE_EQ(p.combat->STAM, 0);
    EXPECT_FALSE(Global::LevelChange) << "at the rest point, not at another level's coordinates";
}

TEST_F(HeroTest, DeathWithoutASoulEndsTheCharacter) {
    // Any of the start areas may be chosen for the next character, so all of them must exist. The
    // check at the end accepts each for the same reason.
    for (const char* area : GameWorld::startAreas) addLevel(area, LevelXml().str());
    // A key that the game has no use for: if it is gone afterwards, the whole store was cleared
    // and not just the hero's own keys.
    saveGame::saveVar("marker", true);
    play();
    PlayerStats::dungeonLevel = 7;
    hero().heart->HP = 0;
    frames(2);
    EXPECT_TRUE(logged("DeathText \"Game Over\" kind 1 slot 0"));
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "YouDied"), 1);
    EXPECT_TRUE(logged("Submitting 7 to Dungeon Level"));
    EXPECT_FALSE(stored("marker")) << "the store is wiped";
    EXPECT_FALSE(saveGame::loadVar(storekeys::newCharacter).truthy());
    frames(300);
    const std::set<std::string> starts(std::begin(GameWorld::startAreas), std::end(GameWorld::startAreas));
    EXPECT_TRUE(starts.count(world()->level->source)) << world()->level->source;
}

TEST_F(HeroTest, LosingItsItemsDropsTheCoinsAndTheFirstEightBagCellsAndEmptiesThem) {
    play();
    using P = PlayerStats;
    P::invSlot01 = true, P::invSlot01_ID = "sword_02", P::invSlot01Level = 3;
    P::invSlot01_prefix = 1, P::invSlot01_sufix = 2;
    P::invSlot05 = true, P::invSlot05_ID = "helm_03", P::invSlot05Level = 4;
    P::invSlot08 = true; // a flag over no item: emptied, nothing dropped
    P::invSlot09 = true, P::invSlot09_ID = "ring_01";
    // Slot 1 is put in the store as well, to see it overwritten with an empty one. Slot 8 is not,
    // so finding it there later shows that the emptying writes it.
    saveGame::saveVar("invSlot01", true);
    saveGame::saveVar("invSlot01_ID", "sword_02");
    // The hero's own coins are what it drops; the purse is a separate number, noted here so that
    // the pick-up at the end can be checked as a gain of 250.
    hero().coins = 250;
    const std::int32_t purse = P::coins;
    hero().loooseItems();
    // Brings the dropped things into the scene without running a frame. The hero stands right on
    // the coin and would soon take it before it could be counted.
    scene()->updateLists();

    std::vector<Treasure*> loot;
    scene()->getClass(loot);
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_EQ(loot[0]->itemID, "sword_02");
    EXPECT_EQ(loot[0]->Level, 3);
    EXPECT_EQ(loot[0]->prefix, 1);
    EXPECT_EQ(loot[0]->sufix, 2);
    EXPECT_EQ(loot[1]->record().itemID, "helm_03");
    for (const Treasure* t : loot) {
        EXPECT_EQ(t->x, engine::toInt32(hero().x) - 8);
        EXPECT_EQ(t->y, engine::toInt32(hero().y));
    }
    ASSERT_EQ(all<Coin>().size(), 1u);
    EXPECT_EQ(all<Coin>()[0]->amount, 250);
    EXPECT_TRUE(all<Coin>()[0]->pvp);

    EXPECT_FALSE(P::invSlot01 || P::invSlot05 || P::invSlot08);
    EXPECT_EQ(P::invSlot01_ID, "");
    EXPECT_EQ(P::invSlot05_ID, "");
    EXPECT_TRUE(P::invSlot09) << "the ninth cell is not the hero's to lose";
    EXPECT_EQ(P::invSlot09_ID, "ring_01");
    for (const char* key : {"invSlot01", "invSlot08"}) {
        EXPECT_TRUE(stored(key));
        EXPECT_FALSE(saveGame::loadVar(key).truthy()) << key;
    }
    EXPECT_EQ(saveGame::loadVar("invSlot01_ID").text(), "");
    EXPECT_FALSE(stored("invSlot09"));

    // The hero on the coin takes it straight into the purse.
    frames(30);
    EXPECT_EQ(P::coins, purse + 250);
}

TEST_F(HeroTest, FallIntoAPitTakesTheHeroDownWithItsHealth) {
    addLevel("l01_11", LevelXml().str());
    LevelXml xml;
    xml.pitLevel = "l01_11";
    // The pit covers x 160 to 176 and y 152 to 168. The target at x = 200 lies beyond it on the
    // hero's own line, so the walk has to cross it.
    xml.layer("pit", xml.bits({{20, 19}, {21, 19}, {20, 20}, {21, 20}}));
    play("l01_10", xml, 128, 164);
    hero().heart->HP = 61;
    target(200, 164);
    GameWorld* fell = world();
    int falling = 0;
    double fx = 0, fy = 0;
    for (int i = 0; i < 200 && world() == fell; ++i) {
        frames(1);
        // The world is compared first: after the switch the old world's player must not be read.
        // Frames of plain walking are skipped, so "falling" counts only the fall.
        if (world() != fell || std::string(fell->player->state()) != "falling") continue;
        if (++falling == 1) fx = fell->player->x, fy = fell->player->y;
        EXPECT_EQ(fell->player->x, fx) << "it stops where it fell";
    }
    EXPECT_EQ(falling, 60) << "then the level below is built";
    EXPECT_EQ(world()->level->source, "l01_11");
    // The spot of the fall is handed over like a level-change point, with the same 16 added on
    // both axes.
    EXPECT_EQ(world()->player->x, fx + 16);
    EXPECT_EQ(world()->player->y, fy + 16);
    EXPECT_DOUBLE_EQ(world()->player->heart->HP, 61);
    EXPECT_EQ(PlayerStats::soulLevel, 0);
    EXPECT_TRUE(unlocked.empty());
}

// --- Move targets and aim points ---------------------------------------------------------------------------

TEST_F(HeroTest, KeyAndStickTargets) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        double stickX, stickY;
        double mx, my, ax, ay; // relative to the hero's published spot; NAN: unchanged (7)
    };
    // NAN marks a value that must stay as it was. It is unequal even to itself, so the lambda
    // below has to ask isnan.
    const double keep = NAN;
    // The move target sits 5 px ahead and the aim point 512 px. A single key leaves the other axis
    // of the target alone but levels the aim with the hero: "up" gives an aim of (0, -512). The
    // stick counts only beyond 0.5, so exactly 0.5 does nothing.
    const Case cases[] = {
        {"up and right", {Key::Up, Key::Right}, 0, 0, 5, -5, 512, -512},
        {"left and down", {Key::Left, Key::Down}, 0, 0, -5, 5, -512, 512},
        {"up alone moves only y", {Key::Up}, 0, 0, keep, -5, 0, -512},
        {"right alone moves only x", {Key::Right}, 0, 0, 5, keep, 512, 0},
        {"a diagonal stick aims level", {}, 0.8, -0.8, 5, -5, 512, 0},
        {"the stick within 0.5 does nothing", {}, 0.5, -0.5, keep, keep, keep, keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(100, 100);
        Global::MouseX = Global::MouseY = Global::MouseAngleX = Global::MouseAngleY = 7;
        engine::input().padConnected(0, true);
        engine::input().padAxisEvent(0, engine::PadAxis::LeftX, c.stickX);
        engine::input().padAxisEvent(0, engine::PadAxis::LeftY, c.stickY);
        for (Key k : c.keys) keyDown(k);
        // Read before the frame: the targets are built from the spot published so far, and the
        // hero may move and publish a new one within the same frame.
        const double px = Global::PlayerX, py = Global::PlayerY;
        frames(1);
        auto at = [](double base, double d) { return std::isnan(d) ? 7 : base + d; };
        EXPECT_EQ(Global::MouseX, at(px, c.mx));
        EXPECT_EQ(Global::MouseY, at(py, c.my));
        EXPECT_EQ(Global::MouseAngleX, at(px, c.ax));
        EXPECT_EQ(Global::MouseAngleY, at(py, c.ay));
        // The input outlives the level, so a key or stick left held here would steer the hero in
        // the next case.
        for (Key k : c.keys) keyUp(k);
        engine::input().padAxisEvent(0, engine::PadAxis::LeftX, 0);
        engine::input().padAxisEvent(0, engine::PadAxis::LeftY, 0);
    }
}

TEST_F(HeroTest, PlayerTwoTakesTheKeypad) {
    play();
    // Taken before the key goes down, as the offsets are measured from the spot published last.
    // They are the same 5 and 512 as player 1's.
    const double p2y = Global::Player2Y;
    keyDown(Key::Keypad8);
    frames(1);
    EXPECT_EQ(Global::Mouse2Y, p2y - 5);
    EXPECT_EQ(Global::MouseAngle2Y, p2y - 512);
}

TEST_F(HeroTest, AClickSetsBothPointsAndMarksTheRelease) {
    struct Case {
        const char* name;
        bool overInterface, paused, actionHeld;
        bool sets;
    };
    const Case cases[] = {
        {"a plain click", false, false, false, true},
        {"over the interface", true, false, false, false},
        {"in the pause", false, true, false, false},
        {"with the pointer hidden by the action key", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(100, 100);
        hero().still = true; // braced: held, the button keeps it in place, and so the view
        auto& in = engine::input();
        in.mouseMoved(60, 40, 240, 160);
        frames(1);
        // The click lands at the camera plus the pointer's place in the view, (60, 40). The corner
        // is copied once the view has settled, and the expected points are worked out from it.
        const engine::Point cam = engine::engine().camera;
        // From 50 to 70 across and 30 to 50 down in the view, so the pointer at (60, 40) is in the
        // middle of it.
        if (c.overInterface) world()->add(box("inventory", cam.x + 50, cam.y + 30, 20, 20));
        if (c.paused) world()->add(std::make_shared<Menu>());
        if (c.actionHeld) keyDown(Key::Space);
        frames(1);
        // Set only after the frame in which the panel, the menu or the held key takes effect, so
        // that any change from 7 is the click's doing.
        Global::MouseX = Global::MouseY = Global::MouseAngleX = Global::MouseAngleY = 7;
        in.mouseButtonEvent(engine::MouseButton::Left, true);
        // Two frames held and one released: the points are set by the press, while the mark comes
        // with the release, so the button has to go up before the count.
        frames(2);
        in.mouseButtonEvent(engine::MouseButton::Left, false);
        frames(1);
        const double wx = c.sets ? cam.x + 60 : 7, wy = c.sets ? cam.y + 40 : 7;
        EXPECT_EQ(Global::MouseAngleX, wx);
        EXPECT_EQ(Global::MouseAngleY, wy);
        EXPECT_EQ(world()->classCount<Effect>(), c.sets ? 1 : 0) << "the \"Target\" mark";
        if (c.actionHeld) keyUp(Key::Space);
    }
}
