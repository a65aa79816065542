/*
 * Drives Enemie_Spawner and GhostEgg through small levels built in the test and counts what turns
 * up. A spawner test registers a document with addLevel and enters it, then either reads what the
 * entry's own spawner calls laid or has attempts() run a fresh spawner and report the difference.
 * Added entities are folded in with updateLists before they are counted. Stored variables outlive
 * a case, so the spawner's tables clear the store before entering the next level. The egg tests
 * leave the spawner aside and call the egg's update by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameFixture.h"
#include "NPC/Wife_02.h"
#include "enemies/Corpse.h"
#include "enemies/Enemy.h"
#include "enemies/level_04/GhostBaby.h"
#include "enemies/mini_boss/Boss_Spirit.h"
#include "enemies/overworld/Shroom.h"
#include "enemies/overworld/Spirit_01.h"
#include "environment/Debris.h"
#include "environment/GhostEgg.h"
#include "environment/MoveableBlock_02.h"
#include "environment/spawn_preventer.h"
#include "environment/starGate.h"
#include "mechanics/Enemie_Spawner.h"
#include "mechanics/Keys.h"
#include "mechanics/TreasureBox.h"
#include "scripts/Factory.h"

namespace {

class SpawnerTest : public GameFixture {
  public:
    // Public because the set-up lambdas in the case table call it through a plain SpawnerTest&,
    // and C++ refuses a test's derived class access to a protected member through a reference to
    // its base. The entity is in the scene's lists on return.
    template <typename T, typename... Args> void put(Args&&... args) {
        scene()->add(std::make_shared<T>(std::forward<Args>(args)...));
        scene()->updateLists();
    }

  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Set after the base's set-up, since that puts the static state back to its start values
        // and would overwrite it.
        PlayerStats::tileMap = "TILES_03";
    }
    int debris() const { return scene()->classCount<Debris>(); }
    int enemies() const {
        int n = 0;
        // The cast matches whatever derives from Enemy, so the count holds without knowing which
        // foe the spawner picked; each match adds 1.
        for (const engine::Entity* e : scene()->entities()) n += dynamic_cast<const Enemy*>(e) != nullptr;
        return n;
    }

    struct Added {
        int enemies = 0, debris = 0, corpses = 0;
    };
    // What a fresh spawner in the current scene adds over `tries` ordinary attempts and as many debris
    // attempts, with the entry of what it made (an enemy on a wall leaves at once).
    Added attempts(int tries) {
        // A new spawner rather than one of the world's own, because a refusal latches in noSpawn
        // and theirs have already run during the entry.
        auto spawner = std::make_shared<Enemie_Spawner>(0, 0);
        scene()->add(spawner);
        scene()->updateLists();
        // Taken after the spawner has joined but before its first attempt, so whatever the
        // document or the entry laid is subtracted from the result.
        const Added before{enemies(), debris(), scene()->classCount<Corpse>()};
        for (int i = 0; i < tries; ++i) spawner->spawn(false);
        for (int i = 0; i < tries; ++i) spawner->spawn(true);
        // The first pass enters what the attempts made; the second settles what those entries
        // caused in turn, such as an enemy leaving the wall it landed on.
        scene()->updateLists();
        scene()->updateLists();
        return {enemies() - before.enemies, debris() - before.debris,
                scene()->classCount<Corpse>() - before.corpses};
    }
};

TEST_F(SpawnerTest, WhatEachKindOfLevelReceives) {
    struct Case {
        const char* what;
        const char* level;
        std::function<void(SpawnerTest&)> setUp;
        bool enemies, debris, corpses;
    };
    auto none = [](SpawnerTest&) {};
    // Marks the floor as cleared by storing true under the current level's name. It must run after
    // enter(), which sets that name; value() throws on an empty optional.
    auto cleared = [](SpawnerTest&) { saveGame::saveVar(PlayerStats::currentLevelName.value(), true); };
    auto chestAndSlider = [](SpawnerTest& t) {
        t.put<TreasureBox>(40, 40);
        t.put<MoveableBlock_02>(200, 200);
    };
    // The pairs to compare: l03_01 gives nothing when bare, but a chest with a slider lifts that
    // refusal. On a cleared floor the ordinary attempts leave corpses in place of enemies, and
    // neither a first floor nor a key stops the corpses, though both still stop the debris.
    const Case cases[] = {
        {"a dungeon floor", "l03_05", none, true, true, false},
        {"a house", "house_03", none, true, true, false},
        {"the overworld", "ow_c09", none, false, false, false},
        {"the dark world", "dw_c09", none, false, false, false},
        {"a first floor", "l03_01", none, false, false, false},
        {"after a treasure room", "l03_05", [](SpawnerTest&) { Global::currentlevelName = "Treasure Room"; },
         false, false, false},
        {"a key", "l03_05", [](SpawnerTest& t) { t.put<Keys>(40, 40, 1, "noenemy"); }, false, false, false},
        {"the star gate", "l03_05", [](SpawnerTest& t) { t.put<starGate>(120, 120); }, false, false, false},
        {"a chest and a slider", "l03_05", chestAndSlider, true, true, false},
        {"a chest and a slider on a first floor", "l03_01", chestAndSlider, true, true, false},
        {"a cleared floor", "l03_05", cleared, false, true, true},
        {"a cleared first floor", "l03_01", cleared, false, false, true},
        {"a cleared floor with a key", "l03_05",
         [&](SpawnerTest& t) {
             cleared(t);
             t.put<Keys>(40, 40, 1, "noenemy");
         },
         false, false, true},
    };
    constexpr int tries = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveGame::clearVar();
        // This is not PlayerStats::currentLevelName: it holds the name the treasure room case
        // sets, which would otherwise make the cases after it refuse too.
        Global::currentlevelName.clear();
        addLevel(c.level, LevelXml().str());
        enter(c.level);
        c.setUp(*this);
        const Added a = attempts(tries);
        // Enemies are checked only for some or none, as one that lands on a wall is gone before
        // the count. Debris and corpses are exact: 20 attempts give 20 or 0.
        EXPECT_EQ(a.enemies > 0, c.enemies) << a.enemies;
        EXPECT_EQ(a.debris, c.debris ? tries : 0);
        EXPECT_EQ(a.corpses, c.corpses ? tries : 0);
    }
}

TEST_F(SpawnerTest, NothingComesWhileOneOfTheEightBossesStandsInTheRoom) {
    for (const char* boss : {"Wizard", "SoulCollector", "SkeletonKing", "FireNobGlob", "LavaHydra",
                             "Leontocephaline", "Yaldabaoth", "Demiurge"}) {
        SCOPED_TRACE(boss);
        saveGame::clearVar();
        addLevel("l03_05", LevelXml().size(512, 512).str());
        enter("l03_05");
        // The boss stands at the centre of the 512 x 512 room. The same level without a boss
        // receives both enemies and debris, so the zeros below come from the boss.
        scene()->add(factory::make(boss, {256, 256}));
        scene()->updateLists();
        const Added a = attempts(20);
        EXPECT_EQ(a.enemies, 0);
        EXPECT_EQ(a.debris, 0);
    }
}

TEST_F(SpawnerTest, ASolid2CellInTheFirstBoxRefusesTheWholeLevel) {
    LevelXml doc;
    doc.bridgeGrid = "True";
    // Cells are 8 px wide, so cell 25 starts at 25 * 8 = 200.
    doc.layer("grid2", doc.bits({{25, 25}})); // (200, 200): inside the first box, far from the corner
    addLevel("l03_05", doc.str());
    GameWorld& w = enter("l03_05");
    // The entry has already called both spawners, so the latch is set before the test makes an
    // attempt of its own.
    EXPECT_TRUE(w.enemySpawner->noSpawn);
    EXPECT_TRUE(w.debrisSpawner->noSpawn);
    EXPECT_EQ(debris(), 0);
    // Latched: later attempts from the 32 x 32 box at the corner, which meets no such cell, refuse too.
    w.debrisSpawner->spawn(true);
    scene()->updateLists();
    EXPECT_EQ(debris(), 0);
}

TEST_F(SpawnerTest, GuardiansFollowTheirRegionMarks) {
    struct Case {
        const char* what;
        const char* element; // in the level document
        const char* key;     // stored
        int spirits, shrooms;
    };
    // The spirit and shroom numbers mean some or none, as only > 0 is compared. The stored key is
    // the level's name followed by "Spirit"; without that key and without a spirit in the room,
    // neither guardian comes.
    const Case cases[] = {
        {"a spirit in the area", R"(<spirit x="40" y="40"/>)", "", 1, 0},
        {"its spirit slain", "", "ow_c09Spirit", 0, 1},
        {"no guardian", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveGame::clearVar();
        if (*c.key) saveGame::saveVar(c.key, c.key);
        LevelXml doc;
        if (*c.element) doc.entity(c.element);
        addLevel("ow_c09", doc.str());
        enter("ow_c09");
        // Both spirit classes are counted together, and the one the document places is taken off,
        // so the result is what was added by attempts(), called here for its effect alone.
        const int before = scene()->classCount<Spirit_01>() + scene()->classCount<Boss_Spirit>();
        attempts(20);
        const int spirits = scene()->classCount<Spirit_01>() + scene()->classCount<Boss_Spirit>() - before;
        EXPECT_EQ(spirits > 0, c.spirits > 0) << spirits;
        EXPECT_EQ(scene()->classCount<Shroom>() > 0, c.shrooms > 0);
    }
}

TEST_F(SpawnerTest, DebrisFallsOnDungeonFloorsButNotOutdoorsOrOnFirstFloors) {
    struct Case {
        const char* level;
        std::string extra; // elements of the level document
        bool debris;
        const char* flag = ""; // a flag stored before the entry
    };
    // These cases count what the entry itself lays, without calling attempts(). The stored flag in
    // the second key case is "key" followed by the level's name.
    const Case cases[] = {
        {"l03_05", "", true},
        {"house_03", "", true},
        {"ow_c09", "", false},
        {"dw_c09", "", false},
        {"l03_01", "", false},
        // Rooms with a puzzle, a chest, a character or the grave, as the document places them, keep as
        // they are...
        {"l03_05", R"(<key x="100" y="100" number="1"/>)", false},
        {"l03_05", R"(<key x="100" y="100" number="1"/>)", false, "keyl03_05"}, // taken, still leaving
        {"l03_05", R"(<moveable_block x="100" y="100" blocktype="0" movetype="allways"/>)", false},
        {"l03_05", R"(<treasure x="100" y="100" itemID="sword_02" level="1"/>)", false},
        {"l03_05", R"(<merchant x="100" y="100" NPCType="Merchant" NPCDialogue="Wares."/>)", false},
        {"house_03", R"(<deer x="100" y="100" NPCType="Merchant"/>)", false},
        {"l03_05", R"(<wifegrave x="100" y="100"/>)", false},
        // ...but a chest beside a one-shot block still gets its debris, and scenery refuses nothing.
        {"l03_05",
         R"(<treasure x="100" y="100" itemID="sword_02" level="1"/><moveable_block x="60" y="60" movetype="up"/>)",
         true},
        {"l03_05", R"(<tree x="100" y="100"/><crate x="60" y="60" type="1"/>)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + std::string(" ") + c.extra + " " + c.flag);
        saveGame::clearVar();
        if (*c.flag) saveGame::saveVar(c.flag, std::string(c.flag));
        LevelXml doc;
        if (!c.extra.empty()) doc.entity(c.extra);
        addLevel(c.level, doc.str());
        enter(c.level);
        const int n = debris();
        if (c.debris) {
            // The entry lays a random number of pieces, from 3 to 8, so a range is checked.
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 8);
        } else {
            EXPECT_EQ(n, 0);
        }
    }
    // The lost soul the entry itself lays where the hero died comes after the spawners' calls.
    PlayerStats::deathLevel = "l03_05";
    // The death point lies inside the room of deathLevel, so entering that level lays the soul.
    // Finding it is asserted first, as the debris check would prove nothing without it.
    PlayerStats::deathX = 100, PlayerStats::deathY = 100;
    addLevel("l03_05", LevelXml().str());
    enter("l03_05");
    ASSERT_NE(find<Wife_02>(), nullptr);
    EXPECT_GE(debris(), 3);
}

TEST_F(SpawnerTest, RandomPointsKeepOffTheEdgeAndAwayFromExits) {
    addLevel("l03_05", LevelXml().str());
    enter("l03_05");
    scene()->add(std::make_shared<spawn_preventer>(128, 128));
    scene()->updateLists();
    Enemie_Spawner& s = *world()->enemySpawner;
    s.setHitbox(32, 32);
    for (int i = 0; i < 300; ++i) {
        // A true result means xx and yy hold a usable point. They are random, hence 300 rolls; in
        // this 256 px room both must lie from 32 to 224.
        ASSERT_TRUE(s.reroll());
        EXPECT_GE(s.xx, 32);
        EXPECT_LE(s.xx, 256 - 32);
        EXPECT_GE(s.yy, 32);
        EXPECT_LE(s.yy, 256 - 32);
        // The 32 x 32 box at the point stays clear of the 64 x 64 square about the exit.
        const bool overlaps = s.xx < 160 && s.xx + 32 > 96 && s.yy < 160 && s.yy + 32 > 96;
        // Touching edges are allowed: at xx = 64 the box ends at 96, where the square about (128,
        // 128) begins, and at xx = 160 it starts where the square ends.
        EXPECT_FALSE(overlaps) << s.xx << "," << s.yy;
    }
}

TEST_F(SpawnerTest, ALevelWithNoFreePointEndsItsAttempt) {
    // With a 32 px margin, a 64 px room leaves the single point (32, 32), and the preventer put
    // there blocks it. reroll must then give up and return false instead of searching on.
    addLevel("l03_05", LevelXml().size(64, 64).str());
    enter("l03_05");
    Enemie_Spawner& s = *world()->enemySpawner;
    s.setHitbox(32, 32);
    scene()->add(std::make_shared<spawn_preventer>(32, 32));
    scene()->updateLists();
    EXPECT_FALSE(s.reroll());
}

// --- The ghost egg ---------------------------------------------------------------------------------

struct Walker : engine::Entity {
    // A bare entity with an 8 x 8 box whose top left corner is (px, py). Its type string is all
    // the egg has to go by, so no hero code is involved.
    Walker(double px, double py, const char* kind) {
        x = px, y = py;
        setHitbox(8, 8);
        setType(kind);
    }
};

TEST_F(SpawnerTest, TheEggHatchesForAHeroAtOneOfItsSixOffsets) {
    // The egg from the point (100, 100) stands at (108, 116); its box is [95, 111) x [116, 132).
    struct Case {
        const char* what;
        double x, y;
        const char* kind;
        bool hatches;
    };
    // Shifted 32 px left, the egg's box is [63, 79) x [116, 132), which holds the walker's [70,
    // 78) x [120, 128). The last two cases reuse that spot, so the type alone decides them.
    const Case cases[] = {
        {"32 px to the left", 70, 120, "player", true},
        {"32 px up and to the right", 132, 90, "player", true},
        {"32 px up and to the left", 70, 90, "player", false},
        {"on the egg itself", 100, 120, "player", false},
        {"in stealth", 70, 120, "sneak", false},
        {"overlapping an enemy", 70, 120, "other", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addLevel("l04_03", LevelXml().str());
        enter("l04_03");
        const int babies = scene()->classCount<GhostBaby>();
        auto egg = std::make_shared<GhostEgg>(100, 100);
        put<Walker>(c.x, c.y, c.kind);
        scene()->add(egg);
        scene()->updateLists();
        // One direct update is enough to hatch, and no other entity moves meanwhile. The baby is
        // counted after the next updateLists.
        egg->update();
        scene()->updateLists();
        EXPECT_EQ(scene()->classCount<GhostBaby>() - babies, c.hatches ? 1 : 0);
        EXPECT_EQ(egg->type(), c.hatches ? "corpse" : "egg");
        if (c.hatches) {
            // Frame 3 is the open shell; a closed egg keeps to frames 0 to 2.
            EXPECT_EQ(egg->spr->frame(), 3);
            egg->update(); // a shell never hatches again
            scene()->updateLists();
            EXPECT_EQ(scene()->classCount<GhostBaby>() - babies, 1);
        }
    }
}

TEST_F(SpawnerTest, TheClosedEggTakesANewPoseEvery80To120Frames) {
    addLevel("l04_03", LevelXml().str());
    enter("l04_03");
    auto egg = std::make_shared<GhostEgg>(100, 100);
    put<Walker>(0, 0, "wall");
    scene()->add(egg);
    scene()->updateLists();
    int changes = 0;
    double last = egg->frameCounter;
    for (int i = 0; i < 1000; ++i) {
        egg->update();
        // The counter runs down between poses, so a rise marks a new one. The start values are
        // assigned as literals, which is why they can be compared exactly.
        if (egg->frameCounter > last) {
            ++changes;
            EXPECT_TRUE(egg->frameCounter == 1 || egg->frameCounter == 1.1 || egg->frameCounter == 1.2 ||
                        egg->frameCounter == 0.9 || egg->frameCounter == 0.8)
                << egg->frameCounter;
            EXPECT_LE(egg->spr->frame(), 2);
        }
        last = egg->frameCounter;
    }
    // With gaps of at most 121, eight changes fit by frame 8 * 121 = 968. With gaps of at least
    // 80, changes at frames 1, 81 and so on up to 961 make 13.
    EXPECT_GE(changes, 8);  // 1000 frames / at most 121 per pose
    EXPECT_LE(changes, 13); // 1000 frames / at least 80 per pose
}

} // namespace
