// The title scene: the logo's slide, the lightning cycle, the sparks, the stored options at entry, the
// title menu and starting play.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "FX/SwordBuff.h"
#include "GUI/Glif.h"
#include "GUI/LoginFields.h"
#include "GameWorld.h"
#include "OptionsPage.h"
#include "character/Cursor.h"
#include "engine/audio/Sound.h"
#include "frontend_fixture.h"
#include "scripts/saveGame.h"

namespace {

using engine::Key;

struct TitleTest : FrontEndTest {
    std::shared_ptr<LoginPage> title;
    void open() { title = enter(std::make_shared<LoginPage>()); }
};

TEST_F(TitleTest, LogoSlidesInThenExplodes) {
    open();
    EXPECT_DOUBLE_EQ(title->logo->x, -128);
    for (int f = 1; f <= 31; ++f) {
        frame();
        EXPECT_DOUBLE_EQ(title->logo->x, -128 + 10.0 * f) << "frame " << f;
        EXPECT_FALSE(title->logoColors->visible);
        EXPECT_FALSE(SoundPlayer::explode->playing());
    }
    EXPECT_DOUBLE_EQ(title->logo->x, 182);
    frame();
    EXPECT_DOUBLE_EQ(title->logo->x, 182);
    EXPECT_TRUE(title->logoColors->visible);
    EXPECT_TRUE(SoundPlayer::explode->playing());
    EXPECT_DOUBLE_EQ(SoundPlayer::explode->volume(), 0.5);
    EXPECT_DOUBLE_EQ(title->logoColors->x, 182);
    EXPECT_DOUBLE_EQ(title->logoColors->y, title->logo->y);

    // A resize sends the logo round again.
    Global::reSize = true;
    frame();
    EXPECT_FALSE(Global::reSize);
    EXPECT_DOUBLE_EQ(title->logo->x, -118);
    EXPECT_FALSE(title->logoColors->visible);
}

TEST_F(TitleTest, LightningFlashesOnFrame129ThenEvery218) {
    open();
    std::vector<int> flashes;
    double skyPeak = 0;
    for (int f = 1; f <= 600; ++f) {
        frame();
        if (title->backdrop.lightning->tintAmount == 0) flashes.push_back(f);
        if (f == 130) skyPeak = title->backdrop.sky->tintAmount;
    }
    EXPECT_EQ(flashes, (std::vector<int>{129, 347, 565}));
    EXPECT_NEAR(skyPeak, 0.31, 1e-9);
    // The frame after a flash shows the streaks and lights the silhouette.
    EXPECT_DOUBLE_EQ(title->backdrop.rain->offsetX, 300);
}

// On the short screens players have (320 x 180, 384 x 200) the land hangs from the bottom edge: the
// moon must still show in a calm frame, and the bolts across the sky in the frame after a flash.
TEST_F(TitleTest, ShortScreensShowTheMoonAndTheBolts) {
    constexpr std::uint32_t moon = 0xcbdbfc;
    for (auto [w, h] : {std::pair{320, 180}, {384, 200}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::engine().setSize(w, h);
        open();
        auto count = [&](auto match) {
            int n = 0;
            for (int y = 0; y < h / 2; ++y)
                for (int x = 0; x < w; ++x) n += match(shell->framebuffer().pixel(x, y) & 0xffffff) ? 1 : 0;
            return n;
        };
        frames(60);
        EXPECT_GT(count([&](std::uint32_t c) { return c == moon; }), 200);
        frames(70); // the flash is on frame 129; this is the frame after
        EXPECT_GT(
            count([](std::uint32_t c) { return (c & 0xff) > 240 && (c >> 8 & 0xff) > 240 && c >> 16 > 240; }),
            100);
    }
}

TEST_F(TitleTest, BobAndSparks) {
    open();
    std::vector<double> ys;
    for (int f = 1; f <= 120; ++f) {
        frame();
        ys.push_back(title->logo->y);
        if (f == 39) {
            EXPECT_EQ(all<SwordBuff>().size(), 0u);
        }
        if (f == 40) {
            EXPECT_EQ(all<SwordBuff>().size(), 1u);
        }
    }
    // 96 = 288 / 3; the cycle of 101 frames: 0, +1, 0, -1.
    EXPECT_DOUBLE_EQ(ys[0], 97); // tittleAdd starts at 1
    EXPECT_DOUBLE_EQ(ys[1], 96);
    EXPECT_DOUBLE_EQ(ys[30], 97);
    EXPECT_DOUBLE_EQ(ys[60], 96);
    EXPECT_DOUBLE_EQ(ys[90], 95);
    // Each spark lives 20 frames: by frame 120 the first two have gone and the third is fading.
    EXPECT_EQ(all<SwordBuff>().size(), 1u);
}

TEST_F(TitleTest, EntryReadsStoredOptionsEvenWhenFalse) {
    struct Case {
        const char* name;
        engine::StoreValue fullScreen, music;
        bool window, musicOn;
    } cases[] = {
        {"empty store: defaults", {}, {}, true, true},
        {"stored false", false, false, false, false},
        {"stored true", true, true, true, true},
        {"wrong kinds are ignored", "yes", 1.0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveGame::clearVar();
        PlayerStats::FullScreen = PlayerStats::Music = true;
        if (!c.fullScreen.isAbsent()) saveGame::saveVar("FullScreen", c.fullScreen);
        if (!c.music.isAbsent()) saveGame::saveVar("Music", c.music);
        engine::engine().masterVolume = 0;
        Global::musicVolume = 0;
        open();
        EXPECT_EQ(shell->fullScreen(), c.window);
        EXPECT_EQ(PlayerStats::Music, c.musicOn);
        EXPECT_DOUBLE_EQ(engine::engine().masterVolume, 0.5);
        EXPECT_DOUBLE_EQ(Global::musicVolume, 0.25);
        frame();
        EXPECT_EQ(SoundPlayer::intro->playing(), c.musicOn);
        if (c.musicOn) {
            EXPECT_DOUBLE_EQ(SoundPlayer::intro->volume(), 0.25);
        }
    }
    EXPECT_EQ(all<Cursor>().size(), 1u);
    EXPECT_EQ(all<Glif>().size(), 1u);
    EXPECT_EQ(all<Button>().size(), 2u);
}

TEST_F(TitleTest, EnterSwitchesTheWindowButNotTheOption) {
    open();
    ASSERT_TRUE(shell->fullScreen());
    tap(Key::Return);
    EXPECT_FALSE(shell->fullScreen());
    EXPECT_TRUE(PlayerStats::FullScreen);
    EXPECT_TRUE(saveGame::loadVar("FullScreen").isAbsent());
    tap(Key::Return);
    EXPECT_TRUE(shell->fullScreen());
}

TEST_F(TitleTest, BackQuitsTheGame) {
    open();
    frame();
    EXPECT_FALSE(shell->quitRequested());
    tap(Key::Escape);
    EXPECT_TRUE(shell->quitRequested());
}

TEST_F(TitleTest, MenuByKeys) {
    open();
    frame();
    // "action" with nothing selected does nothing but is consumed.
    key(Key::Space, true);
    frame();
    EXPECT_FALSE(Global::binder->isActive("action"));
    EXPECT_NE(dynamic_cast<LoginPage*>(current()), nullptr);
    key(Key::Space, false);

    tap(Key::Down);
    tap(Key::Down);
    tap(Key::Down); // the title menu has two rows
    EXPECT_EQ(Global::itemSelectedY, 2);
    tap(Key::Space);
    EXPECT_NE(dynamic_cast<OptionsPage*>(current()), nullptr);
}

TEST_F(TitleTest, MouseUseDropsTheSelectionAndAPressElsewhereDoesNothing) {
    open();
    frame();
    tap(Key::Down);
    EXPECT_EQ(Global::itemSelectedY, 1);
    // A press far from both buttons while "Play Game" is selected starts nothing.
    clickAt(10, 10);
    EXPECT_EQ(Global::itemSelectedY, 0);
    frames(3);
    EXPECT_NE(dynamic_cast<LoginPage*>(current()), nullptr);

    // "Options" stands at (192, 288 / 1.3 + 18); the menu acts in the frame of the press.
    clickAt(192, 288 / 1.3 + 18);
    EXPECT_NE(dynamic_cast<OptionsPage*>(current()), nullptr);
}

TEST_F(TitleTest, PlayGameOnAnEmptyStoreStartsANewCharacterInAStartArea) {
    open();
    frame();
    tap(Key::Down);
    ASSERT_EQ(Global::itemSelectedY, 1);
    tap(Key::Space); // the play scene is current at the end of this frame; nothing in it has played yet
    auto* world = dynamic_cast<GameWorld*>(current());
    ASSERT_NE(world, nullptr);
    const std::set<std::string> starts(std::begin(GameWorld::startAreas), std::end(GameWorld::startAreas));
    const std::string area = PlayerStats::currentLevelName.value_or("");
    EXPECT_TRUE(starts.count(area)) << area;
    EXPECT_EQ(saveGame::loadVar("LevelName").text(), area);
    EXPECT_TRUE(saveGame::loaded);
    EXPECT_DOUBLE_EQ(PlayerStats::Health, 80);
    EXPECT_DOUBLE_EQ(PlayerStats::Stam, 100);
    EXPECT_EQ(world->classCount<Cursor>(), 1);
}

// startGame on its own: what the store holds decides the hero's start values.
TEST_F(TitleTest, StartGameSetsHealthAndStamina) {
    struct Case {
        const char* name;
        engine::StoreValue health, path;
        int hpItem;
        double wantHealth, wantStam;
        bool levelChange;
    } cases[] = {
        {"empty store", {}, {}, 0, 80, 100, false},
        {"stored 0 counts as none", 0.0, {}, 0, 80, 100, false},
        {"stored health", 55.5, 3.0, 0, 55.5, 100, true},
        {"a fraction", {}, {}, 1, 80.5, 101, false},
        {"not a number", "lots", {}, 0, 80, 100, false},
        {"more than the sheet's maximum", 1e308, {}, 0, 250, 100, false},
        {"below any living hero's", -40.0, {}, 0, 1, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveGame::clearVar();
        saveGame::loaded = false;
        Global::LevelChange = false;
        PlayerStats::statsReset();
        PlayerStats::HPItem = c.hpItem;
        saveGame::clearVar(); // statsReset stores a layout rotation; this case decides "path"
        if (!c.health.isAbsent()) saveGame::saveVar("Health", c.health);
        if (!c.path.isAbsent()) saveGame::saveVar("path", c.path);
        LoginFields::startGame();
        EXPECT_TRUE(saveGame::loaded);
        EXPECT_DOUBLE_EQ(PlayerStats::Health, c.wantHealth);
        EXPECT_DOUBLE_EQ(PlayerStats::Stam, c.wantStam);
        EXPECT_EQ(Global::LevelChange, c.levelChange);
    }
}

TEST_F(TitleTest, StartGameAppliesStoredFalseOptions) {
    PlayerStats::Shadows = PlayerStats::MultiPlayer = PlayerStats::Music = true;
    saveGame::saveVar("Shadows", false);
    saveGame::saveVar("MultiPlayer", false);
    saveGame::saveVar("Music", false);
    LoginFields::startGame();
    EXPECT_FALSE(PlayerStats::Shadows);
    EXPECT_FALSE(PlayerStats::MultiPlayer);
    EXPECT_FALSE(PlayerStats::Music);
}

} // namespace
