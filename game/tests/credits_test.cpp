// The credits scroll for 800 frames and return to the options; the ending shows for 500 frames and
// starts a new play scene. Neither reads input.
#include <gtest/gtest.h>

#include <sstream>

#include "CreditsPage.h"
#include "EndScreen.h"
#include "GameWorld.h"
#include "OptionsPage.h"
#include "frontend_fixture.h"

namespace {

using engine::Key;

using CreditsTest = FrontEndTest;

TEST_F(CreditsTest, BlockHoldsTwentyEightLines) {
    std::vector<std::string> lines;
    std::istringstream in(CreditsPage::creditText());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    lines.push_back(""); // the text ends with a line break: its last line is empty
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Varnhollow Team Programer/Artist");
    EXPECT_EQ(lines[4], "Varnhollow Team Cover Art");
    EXPECT_EQ(lines[12], "Varnhollow Team End Screen Art");
    EXPECT_EQ(lines[22], "Varnhollow Team Programer");
    EXPECT_EQ(lines[24], "Varnhollow Team SoundFx");
    EXPECT_EQ(lines[26], "Varnhollow II");
    for (int blank : {3, 15, 23, 25, 27}) EXPECT_EQ(lines[static_cast<std::size_t>(blank)], "") << blank;
}

TEST_F(CreditsTest, ScrollsForEightHundredFramesWhateverIsPressed) {
    auto credits = enter(std::make_shared<CreditsPage>());
    const double startY = credits->block->y;
    EXPECT_DOUBLE_EQ(startY - credits->block->scaledHeight() / 2, 288); // top edge on the screen's bottom
    key(Key::Escape, true);
    key(Key::Space, true);
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    frames(799);
    ASSERT_EQ(current(), credits.get());
    EXPECT_DOUBLE_EQ(credits->block->y, startY - 0.5 * 799);
    EXPECT_DOUBLE_EQ(credits->block->x, 192);
    EXPECT_TRUE(SoundPlayer::intro->playing());
    frame();
    EXPECT_NE(dynamic_cast<OptionsPage*>(current()), nullptr);
    EXPECT_EQ(Global::itemSelectedY, 0);
}

TEST_F(CreditsTest, EndingStartsPlayOnFrameFiveHundred) {
    auto ending = enter(std::make_shared<EndScreen>());
    frames(499);
    ASSERT_EQ(current(), ending.get());
    EXPECT_DOUBLE_EQ(ending->picture->x, 192);
    EXPECT_DOUBLE_EQ(ending->picture->y, 144);
    frame();
    EXPECT_NE(dynamic_cast<GameWorld*>(current()), nullptr);
}

} // namespace
