/*
 * Runs enemies through their life in a one-level scene: entering, noticing and engaging the hero,
 * attacking, healing, dying and paying out. A minimal enemy kind stands in for the real ones, and
 * plain boxes play hero, wall and exit. Some tests run whole frames, so that the heart and combat
 * companions update too; others call a single step of the enemy, and then set or clear by hand the
 * flags a companion would have changed. Saved variables and player statistics are static and
 * shared, so tables that depend on them reset them for each row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "FX/DialogueBox.h"
#include "FX/Explosion.h"
#include "GUI/Treasure.h"
#include "GUI/inventory/itemList.h"
#include "GameFixture.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyDrops.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/MagicBolt.h"

namespace {

// An enemy kind of the shape every kind has: name, sheet, flags, then addSprite() and updateGfxList().
struct Specimen : Enemy {
    // The order matters: the sheet must exist before updateGfxList() adds animations to it. The
    // virtual call made here runs Specimen's own override, because a constructor never reaches the
    // override of a class derived further.
    Specimen(double px, double py, const std::string& name, std::optional<std::string> type = std::nullopt) {
        x = px, y = py;
        enemyName = name;
        enemyType = std::move(type);
        spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::FIEND_01), 32, 20);
        // Bottom centre of the 32 by 20 picture, so that x and y are the feet.
        spr->originX = 16, spr->originY = 20;
        if (!enemystats::has(name)) maxHP = 6, cost = 0.16; // the row-less kinds set their own numbers
        addSprite();
        updateGfxList();
    }
    void updateGfxList() override {
        spr->add("dead", {0, 4}, 0.1, false);
        spr->add("down", {0}, 0, false);
    }
};

// A box of some collision type standing on its feet: the hero, a wall, an exit.
struct Block : engine::Entity {
    // With the origin at the middle of the bottom edge, an 8 by 12 box at (100, 100) covers 96 to
    // 104 across and 88 to 100 down.
    Block(double px, double py, const std::string& type, int w = 8, int h = 12) {
        x = px, y = py;
        setHitbox(w, h, w / 2, h);
        setType(type);
    }
};

class EnemyTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09");
        // The mark of a cleared level is looked up by this name, so it has to match the level
        // entered.
        PlayerStats::currentLevelName = "ow_c09";
        Global::PlayerX = Global::PlayerY = 1000; // far from everything unless a test moves it
    }

    // In the scene with its companions before the next frame: n frames are n updates.
    template <typename T> std::shared_ptr<T> place(std::shared_ptr<T> e) {
        scene()->add(e);
        scene()->updateLists(); // the enemy enters and queues its companions
        scene()->updateLists();
        return e;
    }
    std::shared_ptr<Specimen> foe(double x, double y, const std::string& name = "Zombie",
                                  std::optional<std::string> type = std::nullopt) {
        return place(std::make_shared<Specimen>(x, y, name, std::move(type)));
    }
    std::shared_ptr<Block> block(double x, double y, const std::string& type, int w = 8, int h = 12) {
        return place(std::make_shared<Block>(x, y, type, w, h));
    }
    // The stand-in hero: a "player" box whose position is published as player 1's.
    std::shared_ptr<Block> hero(double x, double y, const std::string& type = "player") {
        // Publishes the position as well as placing the box: sight and touch tests need something
        // to collide with, and the coordinates tell enemies where player 1 is.
        Global::PlayerX = static_cast<int>(x), Global::PlayerY = static_cast<int>(y);
        return block(x, y, type);
    }
    // An entity queued for removal still has its scene until the lists are updated, so both
    // conditions are needed.
    static bool inScene(const std::shared_ptr<engine::Entity>& e) { return e->scene() && !e->removing(); }
};

// An enemy may be refused on entry for two reasons: something stands where it lands or where its
// first move puts it, or the level is already cleared. Some kinds are exempt from one of these.
TEST_F(EnemyTest, EntryRules) {
    struct Case {
        const char* name;
        const char* under; // what stands at the spot, or null
        bool cleared;
        bool stays;
        int below = 0; // the thing stands this far below the spot: clear where the enemy lands, not
                       // where the entry's move puts it
    };
    // Entry moves the enemy 8 px right and down, from (100, 100) to (108, 108). A block 12 below
    // covers y 100 to 112, clear of the landing spot but in the way after the move; at 20 below it
    // covers 108 to 120 and only touches the feet.
    const Case cases[] = {
        {"Zombie", nullptr, false, true},      {"Zombie", "solid", false, false},
        {"Zombie", "exit", false, false},      {"Leontocephaline", "solid", false, true},
        {"Zombie", "solid", false, false, 12}, {"Zombie", "exit", false, false, 12},
        {"Zombie", "solid", false, true, 20},  {"Zombie", nullptr, true, false},
        {"Shroom", nullptr, true, true},       {"Ghost Larva", nullptr, true, true},
        {"Black Ghost", nullptr, true, true},  {"Skeleton Knight", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " on " << (c.under ? c.under : "floor") << " " << c.below
                                        << " below" << (c.cleared ? ", cleared" : ""));
        enter("ow_c09");
        PlayerStats::currentLevelName = "ow_c09";
        // A mark left by an earlier row would keep the next enemy out, so each row starts without
        // saved variables.
        saveGame::clearVar();
        if (c.cleared) saveGame::saveVar("ow_c09", "ow_c09");
        // The obstacle goes in first, because the enemy tests its spot while it enters.
        if (c.under) block(100, 100 + c.below, c.under);
        auto e = foe(100, 100, c.name);
        EXPECT_EQ(inScene(e), c.stays);
        if (!c.stays) {
            e->update(); // still listed until the next adding step: it must not act
            EXPECT_EQ(e->combat->dir, "combat");
        }
        // The companions share the enemy's fate: a refused enemy must not leave a heart or combat
        // behind in the scene.
        EXPECT_EQ(inScene(e->heart), c.stays);
        EXPECT_EQ(inScene(e->combat), c.stays);
        if (c.stays) {
            EXPECT_EQ(e->x, 108);
        }
    }
}

TEST_F(EnemyTest, CompanionsCarryTheRowAndTheBarStandsOverTheSprite) {
    auto e = foe(100, 100, "Zombie");
    // The box is the picture size divided by 1.5 and cut to whole pixels: 32 gives 21 and 20 gives
    // 13.
    EXPECT_EQ(e->width, int(32 / 1.5));
    EXPECT_EQ(e->height, int(20 / 1.5));
    EXPECT_DOUBLE_EQ(e->heart->HP, 50);
    EXPECT_DOUBLE_EQ(e->heart->MaxHP, 100); // the stamina value
    EXPECT_EQ(e->heart->gibType, "skel");
    EXPECT_DOUBLE_EQ(e->combat->Damage, 14);
    EXPECT_EQ(e->combat->chop, 25);
    EXPECT_EQ(e->combat->color, Global::colorItemBlue);
    // The sprite's top is 20 px above the feet, so the bar sits 2 px higher.
    EXPECT_DOUBLE_EQ(e->HPinfo->y, -22);
}

// Four sides and two of the corners engage, lower left and upper right; the other two corners do
// not. The enemy enters at (92, 92) and so stands at (100, 100), the point the offsets count from.
TEST_F(EnemyTest, TouchEngagesOnceAndOnlyOnSixOffsets) {
    struct Case {
        int dx, dy;
        bool engages;
    };
    // The hero box is 8x12 on its feet; the enemy box 21x13 on its feet. Placed just clear of the box,
    // the hero is found by a 1-px offset probe.
    const Case cases[] = {{0, 12, true},   {0, -13, true},  {15, 0, true},   {-14, 0, true},
                          {-14, 12, true}, {15, -13, true}, {15, 12, false}, {-14, -13, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        enter("ow_c09");
        PlayerStats::currentLevelName = "ow_c09";
        auto e = foe(92, 92);
        hero(100 + c.dx, 100 + c.dy);
        frames(1);
        EXPECT_EQ(e->mouseClick, c.engages);
        EXPECT_EQ(e->mousebegin, c.engages);
    }
}

TEST_F(EnemyTest, AClickEngagesWhereThePointerIsNotWhereTheMoveTargetStands) {
    auto e = foe(92, 92); // stands at (100, 100)
    // A camera away from the origin makes screen and level coordinates differ, so mixing them up
    // would fail: level (100, 95) is screen (80, 85).
    engine::engine().camera = {20, 10};
    struct Case {
        const char* what;
        double pointerX, pointerY, targetX, targetY; // level coordinates
        bool engages;
    };
    const Case cases[] = {{"on the enemy, the target held elsewhere", 100, 95, 300, 300, true},
                          {"elsewhere, the target left on the enemy", 300, 300, 100, 95, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at the opposite of what the row expects, so one row proves that a click engages
        // and the other that it disengages.
        e->mouseClick = !c.engages;
        Global::MouseX = c.targetX, Global::MouseY = c.targetY;
        engine::input().mouseMoved(c.pointerX - 20, c.pointerY - 10, 0, 0);
        engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
        // The press becomes visible to the game only once the input is sampled. The release below
        // is sampled as well, so the next row sees a new press and not a held button.
        engine::input().sample();
        e->userInteraction();
        EXPECT_EQ(e->mouseClick, c.engages);
        engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
        engine::input().sample();
    }
}

TEST_F(EnemyTest, DialogueBoxFreezesTheLivingAsSolid) {
    auto e = foe(92, 92);
    auto box = place(std::make_shared<DialogueBox>(0, 0, "Hello."));
    // Below the Zombie's 50, so there is room to heal and an unchanged value really means frozen.
    e->heart->HP = 20;
    frames(5);
    EXPECT_EQ(e->type(), "solid");
    EXPECT_DOUBLE_EQ(e->heart->HP, 20); // no regeneration while frozen
    scene()->remove(box.get());
    frames(2);
    EXPECT_EQ(e->type(), "enemy");
    EXPECT_GT(e->heart->HP, 20);
}

// From 40 the value must still be under 50 after 99 frames and exactly 50 after the hundredth.
TEST_F(EnemyTest, CalmEnemiesHealTenHitPointsInAHundredFrames) {
    auto e = foe(92, 92);
    e->heart->HP = 40;
    frames(99);
    EXPECT_LT(e->heart->HP, 50);
    frames(1);
    EXPECT_DOUBLE_EQ(e->heart->HP, 50);
}

// The doubled number is attackSpeed, measured against the enemy's own base value. Striking also
// drops enemyCheck; being hit then brings the base speed back.
TEST_F(EnemyTest, AStrikeDoublesTheSwingUntilTheNextHit) {
    auto e = foe(92, 92);
    e->combat->attackHit = true;
    e->combat->enemyCheck = true;
    e->update();
    EXPECT_DOUBLE_EQ(e->combat->attackSpeed, 2 * e->attackSpeed);
    EXPECT_FALSE(e->combat->enemyCheck);
    // Only the enemy's update() is called here, so no Combat update clears the strike flag.
    e->combat->attackHit = false;
    e->heart->hit = true;
    e->update();
    EXPECT_DOUBLE_EQ(e->combat->attackSpeed, e->attackSpeed);
}

TEST_F(EnemyTest, HealthBarWidthFollowsTheHitPoints) {
    auto e = foe(92, 92);
    // The widths fit 1 + 23 x HP / 50: 25 hit points give 12.5, and next to none still leaves a
    // bar 1 px wide.
    for (const auto& [hp, width] : {std::pair{50.0, 24.0}, {25.0, 12.5}, {0.001, 1.0}}) {
        e->heart->HP = hp;
        e->heart->hit = true;
        e->alerted = true;
        e->update();
        EXPECT_NEAR(e->HPinfo->scaledWidth(), width, 0.01) << hp;
        EXPECT_TRUE(e->HPinfo->visible);
    }
}

TEST_F(EnemyTest, HitTintFadesInNineFramesAfterTheHit) {
    auto e = foe(92, 92);
    e->heart->hit = true;
    e->status();
    EXPECT_DOUBLE_EQ(e->spr->tintAmount, 0.9);
    // The heart does not update in this test, so the hit has to be ended by hand before the tint
    // can fade.
    e->heart->hit = false;
    // Hides the fixture's frames() inside this test, so the steps are made by calling status()
    // directly. The limit of 20 below stops the loop if the tint never reaches 0.
    int frames = 0;
    while (e->spr->tintAmount > 0 && frames < 20) e->status(), ++frames;
    EXPECT_EQ(frames, 9);
}

// Both enemies are stuck in the same way, and only the minion is removed, so the rule depends on
// the kind.
TEST_F(EnemyTest, AMinionStuckInAWallIsRemovedAfter99Frames) {
    auto minion = foe(92, 92, "Skeleton Minion");
    auto zombie = foe(192, 92, "Zombie");
    // Added after the enemy, since a solid on the spot would have refused its entry. It covers 68
    // to 132 across and 56 to 120 down, all around the minion at (100, 100).
    block(100, 120, "solid", 64, 64); // deeper than the idle walk's push-back can free it
    block(200, 120, "solid", 64, 64);
    frames(98);
    EXPECT_TRUE(inScene(minion));
    frames(2);
    EXPECT_FALSE(inScene(minion));
    EXPECT_FALSE(inScene(minion->heart));
    EXPECT_TRUE(inScene(zombie));
}

// --- Alert, chase, idle walk, ranged attacks ---------------------------------------------------------------

TEST_F(EnemyTest, ProbesSeeTheHeroAt32PixelsButNotOnTopOrSneaking) {
    struct Case {
        int dx, dy;
        const char* type;
        bool alerted;
    };
    // Too near goes unnoticed as well: at 0 and 16 px the hero is missed, at 32 px he is seen,
    // even diagonally. The last row repeats a distance that works and changes only the type.
    const Case cases[] = {{32, 0, "player", true},
                          {-32, 32, "player", true},
                          {0, 0, "player", false},
                          {16, 0, "player", false},
                          {32, 0, "sneak", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " " << c.type);
        enter("ow_c09");
        PlayerStats::currentLevelName = "ow_c09";
        auto e = foe(92, 92);
        // A walking enemy would change the distance before the probe, so it is held in place.
        e->stoptimer = 100; // stands still
        hero(100 + c.dx, 100 + c.dy, c.type);
        frames(1);
        EXPECT_EQ(e->alerted, c.alerted);
    }
}

TEST_F(EnemyTest, UnseenFramesAddUpTo190BeforeCalm) {
    auto e = foe(92, 92);
    e->alerted = true;
    e->checks(); // unseen: 1
    // Together with the call above this makes 100 unseen checks. After the pause 89 more give 189,
    // still alerted, and the last two bring calm.
    for (int i = 1; i < 100; ++i) e->checks();
    EXPECT_TRUE(e->alerted);
    // A seen check in between must not start the count again; otherwise the calls that follow
    // would be far too few to calm the enemy.
    e->heart->hit = true; // seen again: the countdown pauses
    e->checks();
    e->heart->hit = false;
    for (int i = 0; i < 89; ++i) e->checks();
    EXPECT_TRUE(e->alerted);
    e->checks();
    e->checks();
    EXPECT_FALSE(e->alerted);
    EXPECT_DOUBLE_EQ(e->stopAlert, 2);
}

TEST_F(EnemyTest, FacingFromTheLookAngle) {
    auto e = foe(92, 92);
    // Each facing owns 90 degrees, the lower bound included: up is 45 to 134, left 135 to 224,
    // down 225 to 314, and right takes the rest across 0. The table tests both sides of each
    // border.
    const std::pair<int, const char*> cases[] = {{44, "right"}, {45, "up"},    {134, "up"},   {135, "left"},
                                                 {224, "left"}, {225, "down"}, {314, "down"}, {315, "right"}};
    for (const auto& [angle, dir] : cases) {
        e->lookAngle = angle;
        e->direction();
        EXPECT_EQ(e->combat->dir, dir) << angle;
    }
}

TEST_F(EnemyTest, AMageCastsOnItsNinetyNinthAlertedFrameAndWaitsAgainAfterCalm) {
    auto e = foe(92, 92, "Blue Ghost", "Mage");
    // Only the published position moves; no hero box is needed for the cast.
    Global::PlayerX = 300, Global::PlayerY = 92;
    e->alerted = true;
    auto bolts = [&] { return scene()->classCount<MagicBolt>(); };
    for (int i = 0; i < 98; ++i) e->magicAttack();
    // New bolts wait in the adding queue, so without this step the count would be 0 whether or not
    // one had been cast.
    scene()->updateLists();
    EXPECT_EQ(bolts(), 0);
    e->magicAttack();
    scene()->updateLists();
    EXPECT_EQ(bolts(), 1);
    // The timer goes back to 1, not 0, after a cast.
    EXPECT_DOUBLE_EQ(e->rangedAttackTimer, 1);
}

TEST_F(EnemyTest, AScoutShootsEvery66FramesWithItsDamage) {
    auto e = foe(92, 92, "Scout", "Scout");
    int strikes = 0;
    for (int i = 0; i < 66; ++i) {
        // Cleared on each pass because no Combat update does it here; a flag left up would be
        // counted again every time.
        e->combat->attackHit = false;
        e->bowAttack();
        strikes += e->combat->attackHit;
    }
    EXPECT_EQ(strikes, 1);
    // Together with attackHit this asks the Combat for a shot instead of a hit line.
    EXPECT_TRUE(e->combat->noMelee);
}

TEST_F(EnemyTest, ACalmEnemyAtAWallStandsThenTurns) {
    auto e = foe(92, 92);
    e->combat->dir = "right";
    block(100 + 10 + 4, 100, "solid"); // its box's right edge touches the wall's left edge
    frames(1);
    // The first frame at the wall starts the standing timer. After 99 more the enemy must be free
    // and face some other way, whichever that is.
    EXPECT_DOUBLE_EQ(e->stoptimer, 1);
    frames(99);
    EXPECT_FALSE(e->stopped);
    EXPECT_NE(e->combat->dir, "right");
}

// --- Death ------------------------------------------------------------------------------------------------

TEST_F(EnemyTest, DeathPaysCoinsWritesTheClearedMarkAndTheGuardianKeys) {
    struct Case {
        const char* name;
        int coins;
        bool others; // another enemy is still in the level
        bool cleared;
        const char* key;
        std::int32_t before = 0;
    };
    // The clear mark needs the last enemy to die, so a second Zombie prevents it, and a Fiend does
    // not set it even when alone. The IceKnight's key, level name plus enemy name, is written
    // whether or not others remain.
    const Case cases[] = {
        {"Zombie", 160, false, true, nullptr},
        {"Necro", 2147483647, false, true, nullptr, 2147483647}, // a full purse stays full
        {"Blue Ghost", 187, false, true, nullptr},
        {"Zombie", 160, true, false, nullptr},
        {"Fiend", 40, false, false, nullptr},
        {"IceKnight", 40, true, false, "ow_c09IceKnight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter("ow_c09");
        PlayerStats::currentLevelName = "ow_c09";
        saveGame::clearVar();
        // Both purses start equal and must end equal, so the payment goes to each in full and is
        // not split.
        PlayerStats::coins = PlayerStats::Player2coins = c.before;
        auto e = foe(92, 92, c.name);
        if (c.others) foe(192, 92, "Zombie");
        e->heart->HP = 0;
        e->heart->death = true;
        frames(1);
        EXPECT_TRUE(e->dead);
        EXPECT_EQ(PlayerStats::coins, c.coins);
        EXPECT_EQ(PlayerStats::Player2coins, c.coins);
        EXPECT_EQ(saveGame::loadVar("coins").number(), c.coins);
        EXPECT_EQ(saveGame::loadVar("ow_c09").truthy(), c.cleared);
        if (c.key) {
            EXPECT_EQ(saveGame::loadVar(c.key).text(), c.key);
        }
        // The companions leave the scene at death, and the enemy itself gives up its collision
        // type, so what remains can neither be hit nor block the way.
        EXPECT_FALSE(inScene(e->heart));
        EXPECT_FALSE(inScene(e->combat));
        EXPECT_EQ(e->type(), "");
    }
}

TEST_F(EnemyTest, TheHundredAndFirstFiendCountsAndACrowdKeepsNoCorpse) {
    // Starts the saved counter at 100, so one death must bring it to 101.
    saveGame::saveVar("fiends", 100);
    std::vector<std::shared_ptr<Specimen>> crowd;
    // Eleven is one more than the crowd that still leaves a corpse. The first death takes one out
    // of the scene, so the second happens among ten. The vector keeps removed enemies alive, so
    // they can still be asked about.
    for (int i = 0; i < 11; ++i) crowd.push_back(foe(20 + 20 * i, 200, "Fiend"));
    crowd[0]->heart->death = true;
    frames(1);
    EXPECT_EQ(saveGame::loadVar("fiends").number(), 101);
    EXPECT_FALSE(inScene(crowd[0])); // eleven enemies: no corpse
    crowd[1]->heart->death = true;
    frames(1);
    EXPECT_TRUE(inScene(crowd[1])); // ten left: this one stays as a corpse
}

TEST_F(EnemyTest, LootRowsByRankAndRoll) {
    using enemydrops::LootRow;
    using enemydrops::lootRows;
    const LootRow top{&itemList::level07Drop, 16, true}, rare{&itemList::level05Drop, 12, true},
        common{&itemList::level02Drop, 5, false}, plain{&itemList::level01Drop, 3, false};
    struct Case {
        const char* name;
        bool boss, mini;
        int r;
        std::vector<LootRow> want;
    };
    // The roll r is passed in, which makes each row exact. Ordinary enemies get the top row at 0,
    // common from 1 to 34 and plain at 35; a boss adds the common row to whatever it wins, and a
    // mini boss gets a single row. The last two names have rows of their own.
    const Case cases[] = {
        {"Zombie", false, false, 0, {top}},
        {"Zombie", false, false, 1, {common}},
        {"Zombie", false, false, 34, {common}},
        {"Zombie", false, false, 35, {plain}},
        {"Wizard", true, false, 1, {top, common}},
        {"Wizard", true, false, 2, {rare, common}},
        {"Wizard", true, false, 50, {common}},
        {"Boss Zombie", false, true, 1, {rare}},
        {"Boss Zombie", false, true, 2, {common}},
        {"Mech Notor", false, true, 0, {{&itemList::level04cDrop, 8, true}}},
        {"Castle Knight", false, false, 70, {{&itemList::level01aDrop, 8, true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lootRows(c.name, c.boss, c.mini, c.r), c.want) << c.name << " r=" << c.r;
}

TEST_F(EnemyTest, ABossKillRaisesTheRunAndItsShowPuffsEveryElevenFrames) {
    auto e = foe(92, 92, "Wizard");
    e->boss = true;
    // Remembered first, because these statics may already have been raised by then and only the
    // increase is tested.
    const int d = PlayerStats::dificultyLevel, i = PlayerStats::itemLevel;
    e->heart->death = true;
    frames(1);
    EXPECT_EQ(PlayerStats::dificultyLevel, d + 18);
    EXPECT_EQ(PlayerStats::itemLevel, i + 4);
    EXPECT_EQ(saveGame::loadVar("Wizard").text(), "Wizard");
    EXPECT_FALSE(e->lootList.empty()); // a boss always rolls loot
    // Treasures made during the death frame may still be queued, and the count sees only listed
    // entities.
    scene()->updateLists();
    EXPECT_GE(scene()->classCount<Treasure>(), 1);
    // Taken after the death frame, so explosions from the kill itself do not count. 22 frames at
    // one puff every 11 give 2.
    const int before = scene()->classCount<Explosion>();
    frames(22);
    EXPECT_EQ(scene()->classCount<Explosion>() - before, 2);
}

} // namespace
