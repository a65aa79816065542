// Start-up: the window zoom, the input actions, the silence until activation, the item data and the
// save on the way out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "LoginPage.h"
#include "engine/input/Actions.h"
#include "network/ConnectionManager.h"

namespace {

using engine::Key;
using engine::PadButton;

// One row of the zoom table. The expected zoom and logical size are those after the last window in
// the list.
struct ZoomCase {
    const char* name;
    std::vector<std::pair<int, int>> windows; // the first at start, then resizes
    int zoom, width, height;
};
// Names the case in test output (not its bytes).
void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the game fixture with a test parameter, so every row gets a freshly set up game.
class MainZoom : public GameFixture, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(MainZoom, LogicalScreenIsTheWindowOverTheZoomRoundedUp) {
    const ZoomCase& c = GetParam();
    boot(c.windows[0].first, c.windows[0].second);
    for (std::size_t i = 1; i < c.windows.size(); ++i)
        shell_->resizeWindow(c.windows[i].first, c.windows[i].second);

    const auto& e = engine::engine();
    EXPECT_EQ(main_->scaleSize, c.zoom);
    EXPECT_EQ(e.screenScale, c.zoom);
    EXPECT_EQ(e.width, c.width);
    EXPECT_EQ(e.height, c.height);
    // Half sizes keep their fraction: a width of 267 gives 133.5, which integer division would cut
    // to 133.
    EXPECT_DOUBLE_EQ(e.halfWidth, c.width / 2.0);
    EXPECT_DOUBLE_EQ(e.halfHeight, c.height / 2.0);
    EXPECT_EQ(Global::alignX, c.width);
    EXPECT_EQ(Global::alignY, c.height);
    EXPECT_DOUBLE_EQ(Global::screenScale, c.zoom);
    // The flag is still raised at this point, after start-up alone as well as after a resize.
    EXPECT_TRUE(Global::reSize);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainZoom,
                         ::testing::Values(ZoomCase{"hd", {{1280, 720}}, 4, 320, 180},
                                           ZoomCase{"svga", {{800, 600}}, 3, 267, 200},
                                           ZoomCase{"qhd", {{2560, 1440}}, 7, 366, 206},
                                           ZoomCase{"portrait", {{720, 1280}}, 4, 180, 320},
                                           ZoomCase{"squareFirst", {{500, 500}}, 1, 500, 500},
                                           ZoomCase{"squareAfterHd", {{1280, 720}, {500, 500}}, 4, 125, 125},
                                           ZoomCase{"above400", {{900, 401}}, 3, 300, 134},
                                           ZoomCase{"exactly400", {{900, 400}}, 2, 450, 200},
                                           ZoomCase{"resizedDown", {{2560, 1440}, {800, 600}}, 3, 267, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, EscapeActivatesBothPauseAndBack) {
    boot();
    keyDown(Key::Escape);
    frames(1);
    // The binder is dereferenced below, so the test has to stop here if there is none.
    ASSERT_TRUE(Global::binder);
    EXPECT_TRUE(Global::binder->isActive("pause"));
    EXPECT_TRUE(Global::binder->isActive("back"));
    // Consuming one leaves the other, so a menu that opens on "pause" can still close on a new "back".
    Global::binder->consume("pause");
    EXPECT_FALSE(Global::binder->isActive("pause"));
    EXPECT_TRUE(Global::binder->isActive("back"));
}

TEST_F(GameFixture, EveryKeyAndButtonReachesItsAction) {
    boot();
    // The title acts on (and consumes) several of these; a scene that uses none leaves them to the test.
    engine::engine().setScene(std::make_shared<engine::Scene>());
    // The new scene takes over with this frame, so the presses below no longer reach the title.
    frames(1);
    struct KeyCase {
        Key key;
        const char* action;
    };
    const KeyCase keys[] = {
        {Key::Left, "move-left"},
        {Key::A, "move-left"},
        {Key::Right, "move-right"},
        {Key::D, "move-right"},
        {Key::Down, "move-down"},
        {Key::S, "move-down"},
        {Key::Up, "move-up"},
        {Key::W, "move-up"},
        {Key::Space, "action"},
        {Key::I, "inventory"},
        {Key::B, "expinventory"},
        {Key::C, "stats"},
        {Key::Keypad4, "player2_move-left"},
        {Key::Keypad6, "player2_move-right"},
        {Key::Keypad5, "player2_move-down"},
        {Key::Keypad8, "player2_move-up"},
        {Key::Keypad0, "player2_action"},
    };
    // Press and release each need a frame before the binder shows them. Checking after the release
    // also proves that an action does not stick and spill into the next row.
    for (const KeyCase& c : keys) {
        keyDown(c.key);
        frames(1);
        EXPECT_TRUE(Global::binder->isActive(c.action)) << c.action;
        keyUp(c.key);
        frames(1);
        EXPECT_FALSE(Global::binder->isActive(c.action)) << c.action;
    }

    struct PadCase {
        int pad;
        PadButton button;
        const char* action;
    };
    // The same button appears under both pads with different actions: pad 0 drives player 1 and
    // pad 1 drives player 2.
    const PadCase buttons[] = {
        {0, PadButton::DpadLeft, "move-left"},
        {0, PadButton::DpadRight, "move-right"},
        {0, PadButton::DpadDown, "move-down"},
        {0, PadButton::DpadUp, "move-up"},
        {0, PadButton::A, "action"},
        {0, PadButton::RightShoulder, "attack"},
        {0, PadButton::LeftShoulder, "block"},
        {0, PadButton::B, "back"},
        {0, PadButton::Start, "pause"},
        {0, PadButton::Y, "inventory"},
        {0, PadButton::X, "stats"},
        {0, PadButton::Back, "map"},
        {1, PadButton::DpadLeft, "player2_move-left"},
        {1, PadButton::DpadRight, "player2_move-right"},
        {1, PadButton::DpadDown, "player2_move-down"},
        {1, PadButton::DpadUp, "player2_move-up"},
        {1, PadButton::A, "player2_action"},
        {1, PadButton::RightShoulder, "player2_attack"},
        {1, PadButton::LeftShoulder, "player2_block"},
    };
    auto& in = engine::input();
    // Both pads are connected before their events are sent, so that the pad number can tell the
    // players apart.
    in.padConnected(0, true);
    in.padConnected(1, true);
    for (const PadCase& c : buttons) {
        in.padButtonEvent(c.pad, c.button, true);
        frames(1);
        EXPECT_TRUE(Global::binder->isActive(c.action)) << c.action;
        // The other pad's same button is someone else's.
        const char* twin = c.pad == 0 ? "player2_action" : "action";
        // The twin names are what the A button does on the other pad, so the comparison means
        // something for that button alone.
        if (c.button == PadButton::A) {
            EXPECT_FALSE(Global::binder->isActive(twin)) << c.action;
        }
        in.padButtonEvent(c.pad, c.button, false);
        // Lets the release through before the next button is pressed.
        frames(1);
    }

    // Nothing answers the guide button: it belongs to the system.
    in.padButtonEvent(0, PadButton::Guide, true);
    frames(1);
    // Relies on the buttons above having been released; one still held would fail here and look
    // like the guide button's doing.
    for (const PadCase& c : buttons) EXPECT_FALSE(Global::binder->isActive(c.action)) << c.action;
    in.padButtonEvent(0, PadButton::Guide, false);
    frames(1);

    // The sticks move on different axes and pads, so a mixed-up pad or axis would show in the
    // values below.
    in.padAxisEvent(0, engine::PadAxis::LeftX, -0.8);
    in.padAxisEvent(1, engine::PadAxis::LeftY, 0.6);
    frames(1);
    EXPECT_DOUBLE_EQ(Global::binder->axis("left-axis-x"), -0.8);
    EXPECT_DOUBLE_EQ(Global::binder->axis("player2_left-axis-y"), 0.6);
    // Pad 1 moved its vertical stick, and player 1's vertical axis must not pick that up.
    EXPECT_DOUBLE_EQ(Global::binder->axis("left-axis-y"), 0);
}

TEST_F(GameFixture, SoundIsSilentUntilTheWindowIsActivatedUnlessMuted) {
    for (bool muted : {false, true}) {
        // Clears what the previous round left in the engine, such as a raised master volume.
        engine::engine().reset();
        // Mute has to be set before activation, which is when it decides the master volume.
        PlayerStats::Mute = muted;
        Main game;
        EXPECT_DOUBLE_EQ(engine::engine().masterVolume, 0);
        // The chosen volume is kept apart from the master volume, so the game can be silent while
        // remembering what to return to.
        EXPECT_DOUBLE_EQ(PlayerStats::volume, 0.5);
        game.handleActivate();
        // Activation brings the master volume from 0 to the remembered 0.5, or leaves it at 0 when
        // muted.
        EXPECT_DOUBLE_EQ(engine::engine().masterVolume, muted ? 0 : 0.5) << "muted " << muted;
    }
}

TEST_F(GameFixture, DeactivationDropsBothConnectionFlagsAndSilencesTheGame) {
    Main game;
    game.handleActivate();
    PlayerStats::volume = 0.5;
    // The two volumes differ on purpose: ending with 0.3 shows that the current master volume was
    // remembered, not the older 0.5.
    engine::engine().masterVolume = 0.3;
    Global::connected = ConnectionManager::Instance().connected = true;
    game.handleDeactivate();
    EXPECT_FALSE(Global::connected);
    EXPECT_FALSE(ConnectionManager::Instance().connected);
    EXPECT_DOUBLE_EQ(PlayerStats::volume, 0.3);
    // The master volume must be remembered before it is zeroed. The other way round, 0 would be
    // stored and the next activation would stay silent.
    EXPECT_DOUBLE_EQ(engine::engine().masterVolume, 0);
}

TEST_F(GameFixture, TheSceneBeforeTheFirstOneStandsStillUntilActivated) {
    Main game;
    // Counts its own updates, which shows whether the scene ran.
    struct Counter : engine::Entity {
        int updates = 0;
        void update() override { ++updates; }
    };
    auto counter = scene()->create<Counter>();
    // Puts the queued counter into the scene by hand. Otherwise a count of 0 might only mean that
    // it had not been added yet.
    scene()->updateLists();
    engine::engine().step();
    EXPECT_EQ(counter->updates, 0);
    game.handleActivate();
    engine::engine().step();
    // Exactly 1: activation lets the next step through without making up for the one that stood
    // still.
    EXPECT_EQ(counter->updates, 1);
}

TEST_F(GameFixture, StartUpParsesTheItemDataAndGoesOnToTheFirstScene) {
    boot();
    // Both pointers are checked together because the lines below dereference them.
    ASSERT_TRUE(Global::ItemList && Global::ItemAffixList);
    EXPECT_TRUE(Global::ItemList->contains("Items"));
    EXPECT_TRUE(Global::ItemAffixList->contains("Suffixes"));
    // The switch to the first scene takes effect with a frame, so the scene is examined after it.
    frames(1);
    EXPECT_NE(dynamic_cast<LoginPage*>(scene()), nullptr); // the title, never straight into play
}

TEST_F(GameFixture, LeavingSavesTheSheetOnlyOnceItWasLoaded) {
    // Quitting from the title must not overwrite a save with new-character values.
    saveGame::saveVar("coins", 500);
    // Differs from the stored 500, so a save made in error would show as 0.
    PlayerStats::coins = 0;
    boot();
    shell_->finish();
    EXPECT_EQ(saveGame::loadVar("coins").number(), 500);
    // The earlier saveVar must still be committed on the way out, even though the sheet itself is
    // not written.
    EXPECT_TRUE(saveGame::committed());

    // Loading is what allows the sheet to be saved from here on, and that permission lasts through
    // the boot below.
    saveGame::load();
    // Set after the load, which would otherwise replace it with the stored coins.
    PlayerStats::coins = 700;
    boot();
    // Suspending saves as well, so progress is kept even if the game never gets to finish.
    shell_->suspend();
    EXPECT_EQ(saveGame::loadVar("coins").number(), 700);
    EXPECT_TRUE(saveGame::committed());
    // A new value after the suspend shows that finish writes the sheet again and does not rely on
    // the earlier save.
    PlayerStats::coins = 800;
    shell_->finish();
    EXPECT_EQ(saveGame::loadVar("coins").number(), 800);
}

} // namespace
