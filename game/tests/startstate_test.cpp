// The one reset: whatever a run did to the static state, the fixture's end and start (start-up with the
// same seed) leave the same state again, field by field.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "SoundPlayer.h"
#include "mechanics/Achievements.h"
#include "network/Steam.h"
#include "scripts/TileSheets.h"

namespace {

std::string state() {
    return Global::describeState() + PlayerStats::describeState();
}

using StartState = GameFixture;

TEST_F(StartState, ARunThenStartUpLeavesTheStateStartUpMade) {
    const std::string fresh = state();
    EXPECT_NE(fresh.find("userCharacter=\""), std::string::npos);
    for (int run = 0; run < 2; ++run) {
        addLevel("ow_c09", LevelXml().entity(R"(<torchlight x="16" y="0" dir="down"/>)").str());
        PlayerStats::Shadows = true;
        enter("ow_c09");
        frames(30);
        PlayerStats::coins = 99, PlayerStats::tileMap = "TILES_05";
        Global::LevelEntrance = "up", Global::paused = true;
        Achievements::wizardLevel = 3;
        tilesheets::source = [](const std::string&) { return nullptr; };
        ASSERT_NE(state(), fresh);

        TearDown(); // the fixture's end and a new start, as for the next test
        EXPECT_FALSE(saveGame::loaded);
        EXPECT_FALSE(LevelDocument::source || tilesheets::source);
        ASSERT_NE(SoundPlayer::intro, nullptr);
        EXPECT_EQ(SoundPlayer::intro->clip(), nullptr) << "the bank is silent until it is made";
        SetUp();
        EXPECT_EQ(state(), fresh) << "run " << run;
        EXPECT_EQ(Achievements::wizardLevel, 0);
    }
}

TEST_F(StartState, TheValuesDrawnAtStartFollowTheSeed) {
    const std::string name = PlayerStats::userCharacter;
    const double treasure = Global::treasureID;
    Main::startUp(seed + 1);
    EXPECT_NE(PlayerStats::userCharacter, name);
    EXPECT_NE(Global::treasureID, treasure);
    Main::startUp(seed);
    EXPECT_EQ(PlayerStats::userCharacter, name);
    EXPECT_EQ(Global::treasureID, treasure);
    // The shipped start-up draws its seed from the system: two starts, two characters.
    Main::startUp();
    const std::string first = PlayerStats::userCharacter;
    Main::startUp();
    EXPECT_NE(PlayerStats::userCharacter, first);
}

} // namespace
