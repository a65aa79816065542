#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "environment/Debris.h"
#include "environment/spawn_preventer.h"
#include "scripts/Enemie_Spawner.h"

namespace {

class SpawnerTest : public GameFixture {
  protected:
    int debris() const { return scene()->classCount<Debris>(); }
};

TEST_F(SpawnerTest, DebrisFallsOnDungeonFloorsButNotOutdoorsOrOnFirstFloors) {
    struct Case {
        const char* level;
        std::string extra; // an element of the level document
        bool debris;
    };
    const Case cases[] = {
        {"l03_05", "", true},  {"house_03", "", true}, {"ow_c09", "", false},
        {"dw_c09", "", false}, {"l03_01", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + std::string(" ") + c.extra);
        LevelXml doc;
        if (!c.extra.empty()) doc.entity(c.extra);
        addLevel(c.level, doc.str());
        enter(c.level);
        const int n = debris();
        if (c.debris) {
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 8);
        } else {
            EXPECT_EQ(n, 0);
        }
    }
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
