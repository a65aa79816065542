/*
 * Runs the headless shell in-process and checks frame counts, hook order, screenshots and sound
 * timing by exact values. Each test boots a scene through the shell hooks, then either lets run()
 * loop to its end or steps the shell through start() and frame(). The probe scene paints its
 * update count and the input state into its pixels, so a picture shows which update was drawn.
 * Engine and input are process-wide, so the fixture resets both before and after each test.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Png.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/HeadlessShell.h"

using namespace engine;

namespace {

// Paints the whole screen: red while Space is held, else a grey that counts the updates, and one white
// pixel at the mouse.
class Probe final : public Scene {
  public:
    int updates = 0;
    void update() override {
        ++updates;
        Scene::update();
    }
    void render(Canvas& target) override {
        // The | binds tighter than ?:, so the count goes only into the colour without Space: after
        // 4 updates that is 0xFF000004. The mask keeps the count out of the other channels; it
        // wraps to 0 at 256 updates.
        const std::uint32_t base = input().keyDown(Key::Space) ? 0xFFFF0000u : 0xFF000000u | (updates & 0xFF);
        target.clear(base);
        target.setPixel(static_cast<int>(input().mouseX()), static_cast<int>(input().mouseY()), 0xFFFFFFFF);
    }
};

struct Headless : ::testing::Test {
    std::filesystem::path dir;
    std::shared_ptr<Probe> probe;
    std::vector<std::string> calls;
    ShellHooks hooks;

    void SetUp() override {
        Engine::get().reset();
        input().reset();
        // A logical screen of 6x4 matches no window size used below, so a picture's size shows
        // whether it came from the screen or the window.
        Engine::get().setSize(6, 4);
        dir = std::filesystem::temp_directory_path() /
              ("vh2_headless_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        probe = std::make_shared<Probe>();
        hooks.boot = [this] {
            calls.push_back("boot");
            Engine::get().setScene(probe);
        };
        hooks.resize = [this](int w, int h) {
            calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h));
        };
        hooks.activate = [this] { calls.push_back("activate"); };
        hooks.exit = [this] { calls.push_back("exit"); };
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Engine::get().reset();
        input().reset();
    }
    Canvas read(const std::string& name) {
        Canvas c;
        // EXPECT rather than ASSERT, since ASSERT_* needs a function returning void; after a
        // failed read the caller still gets a canvas and goes on.
        EXPECT_TRUE(png::readFile((dir / name).string(), c)) << name;
        return c;
    }
};

TEST_F(Headless, ScriptedRunWritesScreenshotsOfTheLogicalScreenAndEndsAtQuit) {
    InputScript script;
    std::vector<ScriptError> errors;
    ASSERT_TRUE(script.parse("2-3 key:Space mouse:4,1 shot:held\n"
                             "5 window:0x0 window:800x600 focus\n"
                             "6 shot quit\n",
                             errors));
    HeadlessShell shell({1280, 720, 100, true});
    shell.setScript(&script);
    // Frames 0 and 4 are multiples of 4; with the script's held shot and its unnamed one on frame
    // 6 that makes the four files counted below.
    shell.setShots(dir.string(), 4);
    EXPECT_EQ(shell.run(hooks), 0);

    EXPECT_EQ(shell.framesRun(), 7u); // frame 6 ran, then the quit
    EXPECT_EQ(probe->updates, 6);     // the scene booted in frame 0 becomes current at its end
    // The 0x0 window size leaves no resize entry, and the second activate comes from the script's
    // focus.
    EXPECT_EQ(calls, (std::vector<std::string>{"boot", "activate", "resize 800x600", "activate", "exit"}));
    EXPECT_EQ(shell.windowWidth(), 800);

    const Canvas first = read("frame-000000.png"); // rendered after frame 0
    ASSERT_EQ(first.width(), 6);
    ASSERT_EQ(first.height(), 4);
    EXPECT_EQ(first.pixel(2, 2), 0xFF000000u);
    const Canvas held = read("held.png");
    EXPECT_EQ(held.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(held.pixel(4, 1), 0xFFFFFFFFu);
    EXPECT_EQ(read("frame-000004.png").pixel(0, 0), 0xFF000004u);
    EXPECT_EQ(read("frame-000006.png").pixel(0, 0), 0xFF000006u);
    EXPECT_EQ(shell.shotsWritten().size(), 4u);
    EXPECT_EQ(Shell::current(), nullptr);
}

TEST_F(Headless, WithoutDrawingEveryFrameOnlyTheFramesShotAreDrawn) {
    HeadlessOptions options;
    options.drawEveryFrame = false;
    HeadlessShell shell(options);
    shell.setShots(dir.string());
    shell.start(hooks);
    shell.frame();
    shell.frame();
    // The first frame only makes the booted scene current, so two frames give one update.
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(shell.framebuffer().pixel(0, 0), 0u); // never drawn
    shell.shootAfterNextFrame("now");
    shell.frame();
    EXPECT_EQ(read("now.png").pixel(2, 2), 0xFF000002u); // off the mouse's white pixel at (0, 0)
    shell.frame();
    EXPECT_EQ(probe->updates, 3);
    EXPECT_EQ(shell.framebuffer().pixel(2, 2), 0xFF000002u); // the last frame drawn
    EXPECT_EQ(shell.shotsWritten().size(), 1u);
}

TEST_F(Headless, PausedEngineRendersWithoutUpdatingAndGameQuitEndsTheLoop) {
    HeadlessShell shell({320, 200, 0, false});
    hooks.boot = [this] {
        Engine::get().setScene(probe);
        Engine::get().paused = true; // frozen until the window is first activated
    };
    hooks.activate = [] { Engine::get().paused = false; };
    shell.start(hooks);
    EXPECT_EQ(Shell::current(), &shell);
    shell.frame();
    shell.frame();
    EXPECT_EQ(Engine::get().frame, 0u);
    shell.focus();
    shell.frame();
    shell.frame();
    EXPECT_EQ(Engine::get().frame, 2u);
    EXPECT_EQ(shell.framebuffer().width(), 6);
    // Of the two frames after focus(), the first brings the scene in and the second updates it,
    // hence a count of 1.
    EXPECT_EQ(shell.framebuffer().pixel(1, 1), 0xFF000001u);

    // The game asks to quit (the title's "back"): the current frame ends, the exit hook runs once.
    shell.requestQuit();
    EXPECT_TRUE(shell.quitRequested());
    shell.finish();
    shell.finish();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit"), 1);
    EXPECT_EQ(Shell::current(), nullptr);
}

TEST_F(Headless, TerminationSignalEndsTheRunThroughTheExitHook) {
    HeadlessShell shell({320, 200, 1000, true});
    struct Raiser final : Scene {
        void update() override {
            // raise() returns only after the handler has run, and without a handler SIGTERM would
            // end the whole test process. The frame that raised it still finishes: frames 0 to 3
            // make the 4 counted below.
            if (Engine::get().frame == 3) std::raise(SIGTERM);
        }
    };
    hooks.boot = [] { Engine::get().setScene(std::make_shared<Raiser>()); };
    EXPECT_EQ(shell.run(hooks), 0);
    EXPECT_EQ(shell.framesRun(), 4u);
    EXPECT_EQ(calls.back(), "exit");
}

TEST_F(Headless, SoundsCountTheirLengthInFramesWithoutADevice) {
    Sound jingle(SoundClip::own("jingle", {0}, 0.1)); // 6 updates
    int heard = 0;
    struct Listener final : Scene {
        Sound* s;
        int* heard;
        bool started = false;
        void update() override {
            // Playing starts before the check below, so the starting update counts as the first of
            // the 6.
            if (!started) s->play();
            started = true;
            if (s->playing()) ++*heard;
        }
    };
    hooks.boot = [&] {
        auto l = std::make_shared<Listener>();
        l->s = &jingle;
        l->heard = &heard;
        Engine::get().setScene(l);
    };
    // Nothing asks to quit here; the 30 frames end the run, well past the 6 updates of sound.
    HeadlessShell shell({320, 200, 30, true});
    shell.run(hooks);
    EXPECT_EQ(heard, 6);
    EXPECT_STREQ(audio::backend().name(), "null");
}

} // namespace
