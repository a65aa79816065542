// The play scene: which level a name resolves to, what begin() records and adds, and the per-frame rules.
#include <gtest/gtest.h>

#include <set>

#include "GUI/Menu.h"
#include "GUI/Mute.h"
#include "GameFixture.h"
#include "SoundPlayer.h"
#include "character/Cursor.h"
#include "engine/audio/Sound.h"
#include "engine/input/Actions.h"
#include "scripts/SlideTransition.h"
#include "scripts/StoreKeys.h"
#include "scripts/Transition.h"

namespace {

using engine::Key;

// Registers the levels these tests may enter or resolve, all with the same default content. A name
// left out, such as ow_zz99 or l09_99, counts as a missing level, so adding one of those here
// would change what the resolution table tests.
class PlayScene : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* name : {"ow_d04", "ow_a12", "ow_d15", "ow_a09", "ow_c09", "ow_h16", "ow_a1",
                                 "ow_demon_03", "l01_03", "secret_up", "dw_c09", "house_03"})
            addLevel(name, LevelXml().str());
    }
};

// --- Level name -----------------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    engine::StoreValue storedLevel, storedCampfire;
    const char* asked;
    const char* expected; // "" for a new start area
};

// A named level that exists wins, and "campfire" asks for the rest level. An empty request reads
// the stored level. If the level so chosen is unusable, the rest level is next, and without one a
// start area is drawn. Stored empty text is the exception: it gives a new start area even with
// ow_a12 as the rest level.
TEST_F(PlayScene, LevelNameResolution) {
    const NameCase cases[] = {
        {"resume", "ow_c09", "ow_d04", "", "ow_c09"},
        {"rest", "ow_c09", "l01_03", "campfire", "l01_03"},
        {"named", "ow_c09", "l01_03", "house_03", "house_03"},
        {"newSave", {}, {}, "", ""},
        {"storedEmpty", "", "ow_a12", "", ""}, // as new game plus leaves it
        {"storedNull", nullptr, {}, "", ""},
        {"storedNotText", 5, {}, "", ""},
        // A damaged "LevelName" with a rest level stored resumes there and never draws a new start area
        // over the rest level.
        {"storedNotTextGoesToRest", 5, "l01_03", "", "l01_03"},
        {"storedBooleanGoesToRest", true, "l01_03", "", "l01_03"},
        {"storedNullGoesToRest", nullptr, "l01_03", "", "l01_03"},
        {"missingGoesToRest", "ow_c09", "l01_03", "ow_zz99", "l01_03"},
        {"missingWithoutRest", "ow_c09", {}, "ow_zz99", ""},
        {"damagedStoreGoesToRest", "l09_99", "l01_03", "", "l01_03"},
    };
    for (const NameCase& c : cases) {
        // Drawing a start area writes to the store, so each row begins with an empty one.
        saveGame::clearVar();
        saveGame::saveVar(storekeys::LevelName, c.storedLevel);
        saveGame::saveVar(storekeys::campfire, c.storedCampfire);
        const std::string name = GameWorld::resolveLevelName(c.asked);
        if (*c.expected) {
            EXPECT_EQ(name, c.expected) << c.name;
            // Resolving must leave the stored rest level as it was; a start area drawn along the
            // way would have replaced it.
            if (c.storedCampfire.isText()) {
                EXPECT_EQ(saveGame::loadVar(storekeys::campfire).text(), c.storedCampfire.text()) << c.name;
            }
        } else {
            EXPECT_TRUE(std::set<std::string>({"ow_d04", "ow_a12", "ow_d15", "ow_a09"}).count(name))
                << c.name << ": " << name;
        }
    }
}

TEST_F(PlayScene, ANewSaveStartsInAStartAreaAndStoresItAsTheRestLevel) {
    std::set<std::string> seen;
    // The area is random. With even odds, the chance that 64 draws miss one given area is 0.75 to
    // the power 64, about 1 in 100 million, so the comparison with all four names below is steady.
    for (int i = 0; i < 64; ++i) {
        // The rest level stored by one pass would otherwise be picked up by the next, and no new
        // area would be drawn.
        saveGame::clearVar();
        const std::string name = GameWorld::resolveLevelName("");
        seen.insert(name);
        EXPECT_EQ(saveGame::loadVar(storekeys::campfire).text(), name);
        EXPECT_EQ(saveGame::loadVar("LevelStartX").number(), 128);
        EXPECT_EQ(saveGame::loadVar("LevelStartY").number(), 164);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"ow_d04", "ow_a12", "ow_d15", "ow_a09"}));
}

TEST_F(PlayScene, BeginRecordsTheResumePointAndTheRunProgress) {
    GameWorld& w = enter("ow_c09");
    EXPECT_EQ(w.level->source, "ow_c09");
    EXPECT_EQ(PlayerStats::currentLevelName, "ow_c09");
    EXPECT_EQ(PlayerStats::savedLevelName, "ow_c09");
    EXPECT_EQ(saveGame::loadVar(storekeys::LevelName).text(), "ow_c09");
    EXPECT_TRUE(saveGame::loadVar(storekeys::newCharacter).isBoolean());
    EXPECT_FALSE(saveGame::loadVar(storekeys::newCharacter).boolean(true));
}

TEST_F(PlayScene, SecretLevelsAreNeverTheResumePoint) {
    enter("ow_c09");
    // Set before the level is entered, because entering reads the flag and clears it.
    Global::secret = true;
    GameWorld& w = enter("secret_up");
    EXPECT_EQ(saveGame::loadVar(storekeys::LevelName).text(), "ow_c09");
    EXPECT_EQ(PlayerStats::savedLevelName, "ow_c09");
    EXPECT_EQ(PlayerStats::currentLevelName, "secret_up");
    // The secret room opens with the fade and no slide, and the flag is spent.
    EXPECT_EQ(w.classCount<Transition>(), 1);
    EXPECT_EQ(w.classCount<SlideTransition>(), 0);
    EXPECT_FALSE(Global::secret);
}

TEST_F(PlayScene, ArrivalOpensWithAFadeOrASlideByTheWayTheLastLevelWasLeft) {
    struct Case {
        std::optional<std::string> slide;
        // In rows without a slide the direction is not compared. The sign gives the way along an
        // axis and the size gives the axis: 1 is vertical, 2 is horizontal.
        int fades, slides, direction;
    };
    const Case cases[] = {{std::nullopt, 0, 0, 0}, {"stairs", 1, 0, 0}, {"down", 0, 1, 1},
                          {"up", 0, 1, -1},        {"left", 0, 1, -2},  {"right", 0, 1, 2},
                          {"sideways", 0, 0, 0}};
    boot();
    for (const Case& c : cases) {
        Global::slideDirection = c.slide;
        GameWorld& w = enter("ow_c09");
        EXPECT_EQ(w.classCount<Transition>(), c.fades) << c.slide.value_or("(none)");
        EXPECT_EQ(w.classCount<SlideTransition>(), c.slides) << c.slide.value_or("(none)");
        if (auto* s = w.classFirst<SlideTransition>()) {
            EXPECT_EQ(s->_direction, c.direction);
        }
    }
}

TEST_F(PlayScene, OverworldGridCellFromTheLevelName) {
    struct Case {
        const char* level;
        int row, collum;
    };
    // The two digits give the row and the letter's place in the alphabet the column: c09 is row 9,
    // column 3, and h16 is row 16, column 8. The last three names do not have that form and expect
    // the cell of the ow_h16 row before them.
    const Case cases[] = {
        {"ow_c09", 9, 3}, {"ow_h16", 16, 8}, {"ow_demon_03", 16, 8}, {"ow_a1", 16, 8}, {"l01_03", 16, 8}};
    for (const Case& c : cases) {
        enter(c.level);
        EXPECT_EQ(Global::row, c.row) << c.level;
        EXPECT_EQ(Global::collum, c.collum) << c.level;
    }
}

TEST_F(PlayScene, BeginSetsLevelSizeCameraAndLighting) {
    addLevel("ow_c09", LevelXml().size(384, 320).str());
    // The camera is centred on this start point, so its corner lies half a screen left of and
    // above (200, 150).
    Global::StartX = 200, Global::StartY = 150;
    Global::treasure = true;
    GameWorld& w = enter("ow_c09");
    EXPECT_EQ(Global::levelWidth, 384);
    EXPECT_EQ(Global::levelHeight, 320);
    EXPECT_FALSE(Global::treasure);
    ASSERT_TRUE(w.playerCam);
    EXPECT_DOUBLE_EQ(w.playerCam->x, 200 - engine::engine().halfWidth);
    EXPECT_DOUBLE_EQ(w.playerCam->y, 150 - engine::engine().halfHeight);

    // The lighting is replaced on every begin, and in the scene only with shadows on.
    ASSERT_TRUE(world()->lighting);
    EXPECT_EQ(world()->lighting->scene(), nullptr);
    auto first = w.lighting;
    // Shadows are consulted when the level begins, so the setting has to be in place before
    // entering.
    PlayerStats::Shadows = true;
    GameWorld& lit = enter("ow_c09");
    EXPECT_NE(lit.lighting, first);
    EXPECT_EQ(world()->lighting->scene(), &lit);
}

TEST_F(PlayScene, ThePointerAlwaysAndTheMuteIconOnlyForAHost) {
    GameWorld& w = enter("ow_c09");
    EXPECT_EQ(w.classCount<Cursor>(), 1);
    EXPECT_EQ(w.classCount<Mute>(), 0);
    Global::hostFlag = true;
    GameWorld& host = enter("ow_c09");
    EXPECT_EQ(host.classCount<Mute>(), 1);
}

// --- The frame ------------------------------------------------------------------------------------------

TEST_F(PlayScene, EnterTogglesTheWindowsRealFullScreenModeAndStoresIt) {
    enter("ow_c09");
    ASSERT_FALSE(shell_->fullScreen());
    tap(Key::Return);
    EXPECT_TRUE(shell_->fullScreen());
    EXPECT_TRUE(PlayerStats::FullScreen);
    EXPECT_TRUE(saveGame::loadVar(storekeys::FullScreen).boolean());
    tap(Key::Return);
    EXPECT_FALSE(shell_->fullScreen());
    EXPECT_FALSE(saveGame::loadVar(storekeys::FullScreen).boolean(true));
}

TEST_F(PlayScene, ShakeDecaysByHalfAFrameToZero) {
    enter("ow_c09");
    // A positive shake loses 0.5 a frame and may pass below zero; a negative one goes straight to
    // 0. So 0.3 gives -0.2 and then 0, and -1 gives 0 at once.
    const double start[] = {2, 0.3, -1};
    const std::vector<std::vector<double>> after = {{1.5, 1, 0.5, 0, 0}, {-0.2, 0, 0}, {0, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        Global::shakeScale = start[i];
        for (double expected : after[i]) {
            frames(1);
            EXPECT_DOUBLE_EQ(Global::shakeScale, expected) << "from " << start[i];
        }
    }
}

TEST_F(PlayScene, RoomLockedIsClearedEveryFrame) {
    enter("ow_c09");
    Global::roomLocked = true;
    frames(1);
    EXPECT_FALSE(Global::roomLocked);
}

// A bare entity that counts its updates, so the pause can be seen from the outside.
struct Walker : engine::Entity {
    int updates = 0;
    void update() override { ++updates; }
};

TEST_F(PlayScene, EscapePausesEverythingButTheMenuAndANewPressResumes) {
    GameWorld& w = enter("ow_c09");
    auto walker = w.create<Walker>();
    frames(1);
    const int walked = walker->updates;

    keyDown(Key::Escape);
    frames(1);
    ASSERT_TRUE(Global::paused);
    // Holding this pointer keeps the first menu alive after it leaves the scene, so the comparison
    // at the end cannot be fooled by a new menu at the same address.
    const auto first = w.menu;
    ASSERT_NE(dynamic_cast<Menu*>(first.get()), nullptr);
    EXPECT_TRUE(first->visible); // updated in the frame that opened it, before it entered
    frames(3);                   // Escape still held: the menu stays open
    EXPECT_TRUE(Global::paused);
    EXPECT_EQ(w.classCount<Menu>(), 1);
    // Four frames have run since the count was taken, the one that opened the menu included, so
    // the pause takes effect within the frame of the key press.
    EXPECT_EQ(walker->updates, walked);
    EXPECT_DOUBLE_EQ(Global::musicVolume, 0);

    // Full screen still toggles while paused.
    tap(Key::Return);
    EXPECT_TRUE(shell_->fullScreen());

    keyUp(Key::Escape);
    frames(1);
    // The play scene's own pointer runs over the pause and, no key held, flags the interface.
    ASSERT_NE(dynamic_cast<Cursor*>(w.cursor.get()), nullptr);
    EXPECT_EQ(w.cursor->scene(), &w);
    EXPECT_TRUE(Global::mouseCheck);
    // Escape was released above because a held key does not close the menu; it takes a new press.
    // The pause ends with that press, and the menu has left the scene one frame later.
    tap(Key::Escape);
    EXPECT_FALSE(Global::paused);
    frames(1);
    EXPECT_EQ(w.classCount<Menu>(), 0);
    EXPECT_GT(walker->updates, walked);

    // And the next press pauses again with a new menu.
    tap(Key::Escape);
    EXPECT_TRUE(Global::paused);
    EXPECT_NE(w.menu, first);
}

TEST_F(PlayScene, MusicClimbsBackTo025AndSinksInTheDarkWorld) {
    enter("ow_c09");
    Global::musicVolume = 0;
    // The climb is 0.00025 a frame, so 0.25 takes 1000 frames. After 999 the volume is 0.24975,
    // still short by more than the margin of 0.0001.
    frames(999);
    EXPECT_LT(Global::musicVolume, 0.25 - 1e-4);
    frames(1);
    EXPECT_GT(Global::musicVolume, 0.25 - 1e-9);
    frames(50);
    const double top = Global::musicVolume; // and no further
    frames(1);
    EXPECT_EQ(Global::musicVolume, top);
    EXPECT_LT(top, 0.25 + 0.00025);

    // While the HUD fades to another track the scene does not raise the volume; the HUD lowers it.
    Global::musicVolume = 0.1;
    Global::musicChange = true;
    frames(10);
    EXPECT_NEAR(Global::musicVolume, 0.1 - 10 * 0.00125, 1e-9);
    Global::musicChange = false;

    Global::currentlevelName = "Dark World";
    Global::musicVolume = 0.25;
    frames(1000);
    EXPECT_LE(Global::musicVolume, 0.00025 + 1e-12);
    // Around zero the volume may swing by one step to either side, so both bounds are checked over
    // several frames.
    for (int i = 0; i < 6; ++i) {
        frames(1);
        EXPECT_LE(Global::musicVolume, 0.00025 + 1e-12);
        EXPECT_GE(Global::musicVolume, -0.00025 - 1e-12);
    }
}

TEST_F(PlayScene, TheAreaTrackStartsWhenNothingPlaysAndTheTitleTrackFadesOut) {
    boot();
    SoundPlayer::init([](assets::SoundRef e) {
        return engine::SoundClip::own(std::string(e.name), std::vector<std::uint8_t>(16), 100.0);
    });
    SoundPlayer::intro->loop(0.25);
    enter("ow_c09");
    frames(1);
    EXPECT_TRUE(SoundPlayer::intro->playing());
    EXPECT_FALSE(SoundPlayer::overworld->playing());
    // The title track takes 0.00125 a frame off the volume (which climbs 0.00025): below 0.01 after
    // about 240 frames it stops and the area track takes over.
    frames(300);
    EXPECT_FALSE(SoundPlayer::intro->playing());
    EXPECT_TRUE(SoundPlayer::overworld->looping());
    EXPECT_DOUBLE_EQ(SoundPlayer::overworld->volume(), Global::musicVolume);
    // The sound players are static and outlive this test, so a track left looping would still be
    // playing in the next one.
    SoundPlayer::stopAllPlaying();
}

} // namespace
