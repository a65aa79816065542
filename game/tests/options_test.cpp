// The options scene: each row toggles and stores its option at once, "DeleteSave" wipes the store in
// its sequence and keeps the options, "back" leads to the title, and only a click opens the credits.
#include <gtest/gtest.h>

#include "CreditsPage.h"
#include "GUI/OptionsButtons.h"
#include "OptionsPage.h"
#include "frontend_fixture.h"
#include "scripts/saveGame.h"

namespace {

using engine::Key;

struct OptionsTest : FrontEndTest {
    std::shared_ptr<OptionsPage> page;
    OptionsButtons* menu = nullptr;
    void open() {
        page = enter(std::make_shared<OptionsPage>());
        menu = first<OptionsButtons>();
        ASSERT_NE(menu, nullptr);
        frame();
    }
    // Moves the selection to `row` with the keys (the options page starts with none).
    void selectRow(int row) {
        while (Global::itemSelectedY < row) tap(Key::Down);
        while (Global::itemSelectedY > row) tap(Key::Up);
    }
    void choose(int row) {
        selectRow(row);
        tap(Key::Space);
    }
};

// Every caption an option row can show stays on its plate's face, the middle between the plate's edges
// (its glyphs: the picture less the outline's pixel on either side), and the title's in the game font.
TEST_F(OptionsTest, EveryCaptionFitsItsPlatesFace) {
    open();
    const auto glyphs = [](const Button& b) { return b.buttonText->picture().width() - 2; };
    for (const auto& b : menu->buttons()) EXPECT_LE(glyphs(*b), Button::plateFace.w) << b->buttonText->text();
    Button& row = *menu->onlineButton;
    for (const char* caption : {"FullScreen: On", "FullScreen: Off", "Music: On", "Music: Off", "Shadows: On",
                                "Shadows: Off", "Online(alpha): On", "Online(alpha): off"}) {
        row.setCaption(caption);
        EXPECT_LE(glyphs(row), Button::plateFace.w) << caption;
    }
    for (const char* caption : {"Play Game", "Options"})
        EXPECT_LE(glyphs(Button(Assets::BUTTON01, caption)), Button::plateFace.w) << caption;
}

TEST_F(OptionsTest, RowsToggleAndStoreAtOnce) {
    struct Case {
        const char* name;
        int row;
        bool* option;
        const char* key;
        std::shared_ptr<Button> OptionsButtons::*button;
        const char* onCaption;
        const char* offCaption;
    } cases[] = {
        {"music", 3, &PlayerStats::Music, "Music", &OptionsButtons::musicButton, "Music: On", "Music: Off"},
        {"shadows", 4, &PlayerStats::Shadows, "Shadows", &OptionsButtons::shadowsButton, "Shadows: On",
         "Shadows: Off"},
    };
    open();
    EXPECT_EQ(Global::itemSelectedY, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = *c.option;
        choose(c.row);
        EXPECT_EQ(*c.option, !before);
        EXPECT_EQ(saveGame::loadVar(c.key).boolean(before), !before);
        frame();
        EXPECT_EQ((menu->*c.button)->buttonText->text(), !before ? c.onCaption : c.offCaption);
        choose(c.row);
        EXPECT_EQ(*c.option, before);
        EXPECT_EQ(saveGame::loadVar(c.key).boolean(!before), before);
    }
    // The music follows its option on the scene's next frame.
    choose(3);
    frame();
    EXPECT_FALSE(PlayerStats::Music);
    EXPECT_FALSE(SoundPlayer::intro->playing());
}

TEST_F(OptionsTest, FullScreenTogglesFromTheWindowsRealMode) {
    // Enter on the title left the window in full screen while the stored option says windowed.
    PlayerStats::FullScreen = false;
    saveGame::saveVar("FullScreen", false);
    shell->setFullScreen(true);
    open();
    EXPECT_EQ(menu->fullScreenButton->buttonText->text(), "FullScreen: On");
    choose(2);
    EXPECT_FALSE(shell->fullScreen());
    EXPECT_FALSE(PlayerStats::FullScreen);
    EXPECT_EQ(saveGame::loadVar("FullScreen").boolean(true), false);
    // A click works as well as the keys.
    frame();
    clickAt(menu->fullScreenButton->x, menu->fullScreenButton->y);
    EXPECT_TRUE(shell->fullScreen()) << "in the frame of the press";
    EXPECT_TRUE(saveGame::loadVar("FullScreen").boolean(false));
    frame();
    EXPECT_EQ(menu->fullScreenButton->buttonText->text(), "FullScreen: On");
}

TEST_F(OptionsTest, OnlineChangesNothing) {
    open();
    EXPECT_EQ(menu->onlineButton->buttonText->text(), "Online(alpha): off");
    selectRow(5);
    key(Key::Space, true);
    frame();
    EXPECT_FALSE(Global::binder->isActive("action")); // consumed
    key(Key::Space, false);
    EXPECT_FALSE(PlayerStats::MultiPlayer);
    EXPECT_TRUE(saveGame::loadVar("MultiPlayer").isAbsent());
}

TEST_F(OptionsTest, DeleteSaveWipesAndKeepsTheOptions) {
    saveGame::saveVar("LevelName", "ow_c09");
    saveGame::saveVar("soulLevel", 5);
    saveGame::saveVar("l02_05", "l02_05"); // a cleared mark
    saveGame::saveVar("key3", "key3");
    saveGame::saveVar("coins", 900);
    PlayerStats::soulLevel = 5;
    PlayerStats::Shadows = true;
    PlayerStats::MultiPlayer = true;
    PlayerStats::Music = false;
    open();
    choose(6);

    // The run is gone and a new character is stored, with every option kept.
    EXPECT_TRUE(saveGame::loadVar("LevelName").isAbsent());
    EXPECT_TRUE(saveGame::loadVar("key3").isAbsent());
    EXPECT_EQ(saveGame::loadVar("l02_05").text(), "");
    EXPECT_EQ(saveGame::loadVar("soulLevel").number(-1), 0);
    EXPECT_EQ(saveGame::loadVar("coins").number(-1), 0);
    EXPECT_EQ(PlayerStats::coins, 0);
    EXPECT_TRUE(saveGame::loadVar("path").truthy());
    EXPECT_FALSE(saveGame::loadVar("Music").boolean(true));
    EXPECT_TRUE(saveGame::loadVar("FullScreen").isBoolean());
    EXPECT_TRUE(saveGame::loadVar("Shadows").boolean(false));
    EXPECT_TRUE(saveGame::loadVar("MultiPlayer").boolean(false));
    EXPECT_TRUE(PlayerStats::Shadows);

    // The notice waits for the wipe's commit at the end of that frame.
    EXPECT_EQ(menu->notice->text(), "");
    frame();
    EXPECT_TRUE(saveGame::committed());
    EXPECT_EQ(menu->notice->text(), "Save Files Deleted");
    EXPECT_DOUBLE_EQ(menu->notice->originX, menu->notice->width() / 2.0);

    // Again: erases again, and the notice stays.
    saveGame::saveVar("LevelName", "ow_a12");
    tap(Key::Space);
    frame();
    EXPECT_TRUE(saveGame::loadVar("LevelName").isAbsent());
    EXPECT_EQ(menu->notice->text(), "Save Files Deleted");
}

TEST_F(OptionsTest, BackLeadsToTheTitleWhichDoesNotQuit) {
    open();
    key(Key::Escape, true);
    frames(3); // held through the switch: the title sees it consumed
    EXPECT_NE(dynamic_cast<LoginPage*>(current()), nullptr);
    EXPECT_FALSE(shell->quitRequested());
    key(Key::Escape, false);
}

TEST_F(OptionsTest, MainMenuRowAndCreditsByClickOnly) {
    open();
    // The keys reach row 6 and stop there; no row holds the credits.
    for (int i = 0; i < 8; ++i) tap(Key::Down);
    EXPECT_EQ(Global::itemSelectedY, 6);
    EXPECT_NE(dynamic_cast<OptionsPage*>(current()), nullptr);
    choose(1);
    EXPECT_NE(dynamic_cast<LoginPage*>(current()), nullptr);

    open();
    clickAt(menu->creditsButton->x, menu->creditsButton->y);
    frame();
    EXPECT_NE(dynamic_cast<CreditsPage*>(current()), nullptr);
}

TEST_F(OptionsTest, LayoutAndNoticeLine) {
    Global::screenScale = 2;
    open();
    EXPECT_DOUBLE_EQ(menu->mainMenuButton->y, 288 / 2.5);
    EXPECT_DOUBLE_EQ(menu->creditsButton->y, 288 / 2.5 - 40);
    EXPECT_DOUBLE_EQ(menu->onlineButton->y, 288 / 2.5 + 64);
    EXPECT_DOUBLE_EQ(menu->deleteButton->y, 288 / 2.5 + 82);
    EXPECT_EQ(all<Button>().size(), 7u);
}

TEST_F(OptionsTest, NoticeLineStandsBelowTheRowsAtAnyZoom) {
    struct Case {
        int width, height, zoom;
    } cases[] = {{384, 288, 1}, {384, 288, 2}, {320, 180, 4}, {366, 206, 7}};
    for (const Case& c : cases) {
        engine::engine().setSize(c.width, c.height);
        Global::screenScale = c.zoom;
        open();
        // 34 window pixels above the bottom edge.
        EXPECT_DOUBLE_EQ(menu->notice->y, c.height - 34.0 / c.zoom) << c.width << "x" << c.height;
        EXPECT_GT(menu->notice->y, menu->deleteButton->y + Button::boxHeight / 2.0) << "zoom " << c.zoom;
    }
}

} // namespace
