#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "NPC/Wife_02.h"
#include "environment/Debris.h"
#include "environment/spawn_preventer.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Enemie_Spawner.h"
#include "scripts/saveGame.h"

namespace {

class SpawnerTest : public GameFixture {
  protected:
    int debris() const { return scene()->classCount<Debris>(); }
};

TEST_F(SpawnerTest, DebrisFallsOnDungeonFloorsButNotOutdoorsOrOnFirstFloors) {
    struct Case {
        const char* level;
        std::string extra; // elements of the level document
        bool debris;
        const char* flag = ""; // a flag stored before the entry
    };
    const Case cases[] = {
        {"l03_05", "", true},
        {"house_03", "", true},
        {"ow_c09", "", false},
        {"dw_c09", "", false},
        {"l03_01", "", false},
        // Rooms with a puzzle, a chest, a shrine or a character keep as they are...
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
        LevelXml doc;
        if (!c.extra.empty()) doc.entity(c.extra);
        addLevel(c.level, doc.str());
        if (*c.flag) saveGame::saveVar(c.flag, std::string(c.flag));
        enter(c.level);
        const int n = debris();
        if (c.debris) {
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 8);
        } else {
            EXPECT_EQ(n, 0);
        }
    }
    // The lost soul the entry itself lays where the hero died comes after the spawners' calls.
    PlayerStats::deathLevel = "l03_05";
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
        ASSERT_TRUE(s.reroll());
        EXPECT_GE(s.xx, 32);
        EXPECT_LE(s.xx, 256 - 32);
        EXPECT_GE(s.yy, 32);
        EXPECT_LE(s.yy, 256 - 32);
        // The 32 x 32 box at the point stays clear of the 64 x 64 square about the exit.
        const bool overlaps = s.xx < 160 && s.xx + 32 > 96 && s.yy < 160 && s.yy + 32 > 96;
        EXPECT_FALSE(overlaps) << s.xx << "," << s.yy;
    }
}

TEST_F(SpawnerTest, ALevelWithNoFreePointEndsItsAttempt) {
    addLevel("l03_05", LevelXml().size(64, 64).str());
    enter("l03_05");
    Enemie_Spawner& s = *world()->enemySpawner;
    s.setHitbox(32, 32);
    scene()->add(std::make_shared<spawn_preventer>(32, 32));
    scene()->updateLists();
    EXPECT_FALSE(s.reroll());
}

} // namespace
