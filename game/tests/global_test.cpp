// The start values of the shared state that other objects rely on before anything writes them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

TEST(GlobalStart, UnsetUntilStartUpAndComputedOnes) {
    // What start-up fills in is unset before it runs; "unset" is not "".
    EXPECT_FALSE(Global::binder);
    EXPECT_FALSE(Global::ItemList);
    EXPECT_FALSE(Global::ItemAffixList);
    EXPECT_FALSE(Global::slideDirection);
    EXPECT_FALSE(Global::LevelEntrance);
    EXPECT_FALSE(Global::displayName);
    // Taken from the engine's screen when first used.
    EXPECT_EQ(Global::alignX, 384);
    EXPECT_EQ(Global::alignY, 288);
    EXPECT_EQ(Global::slideImage.width(), 384);
    EXPECT_EQ(Global::slideImage.height(), 288);
    EXPECT_GE(Global::treasureID, 0);
    EXPECT_LT(Global::treasureID, 10000);
    EXPECT_EQ(Global::treasureID, static_cast<int>(Global::treasureID));

    const std::string& name = PlayerStats::userCharacter;
    ASSERT_GT(name.size(), 5u);
    EXPECT_TRUE(name.ends_with("ghost"));
    EXPECT_LE(name.size(), 18u + 5u);
    EXPECT_EQ(name.find_first_not_of("0123456789"), name.size() - 5);
    EXPECT_FALSE(PlayerStats::currentLevelName);
    EXPECT_TRUE(std::isnan(PlayerStats::Health));
}
