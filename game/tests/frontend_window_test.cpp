// The title in a real window under a private X server: it draws, and the keys start play.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "../../engine/tests/VirtualDisplay.h"
#include "GameWorld.h"
#include "engine/Canvas.h"
#include "engine/platform/WindowShell.h"
#include "frontend_fixture.h"

namespace {

// Runs in the child on the virtual display; returns the number of failed checks.
int titleInAWindow() {
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "check failed: %s\n", what);
            ++failures;
        }
    };
    unsetenv("SDL_VIDEODRIVER");
    engine::Engine::get().reset();
    engine::input().reset();

    engine::WindowOptions o;
    o.width = 768;
    o.height = 576;
    o.frames = 2000; // a safety net; the run ends itself long before
    o.audio = false;
    engine::WindowShell shell(o);

    std::shared_ptr<LoginPage> title;
    engine::Canvas shown;
    bool started = false;
    std::uint64_t pressedAt = 0;

    engine::ShellHooks hooks;
    hooks.boot = [&] {
        auto& eng = engine::engine();
        eng.setSize(384, 288);
        eng.screenScale = 2;
        Global::screenScale = 2;
        Global::binder = frontEndBindings();
        saveGame::saveVar("FullScreen", false); // a first start would go full screen
        title = std::make_shared<LoginPage>();
        eng.setScene(title);
    };
    shell.afterFrame = [&](std::uint64_t rendered) {
        auto& eng = engine::engine();
        if (!pressedAt && title && title->logoColors->visible) {
            // The logo has arrived: what the window shows now is the title.
            shell.captureWindow(shown);
            engine::input().keyEvent(engine::Key::Down, true);
            pressedAt = eng.frame;
        } else if (pressedAt && eng.frame > pressedAt + 2 && eng.frame < pressedAt + 10) {
            engine::input().keyEvent(engine::Key::Down, false);
            engine::input().keyEvent(engine::Key::Space, true);
        }
        if (dynamic_cast<GameWorld*>(eng.scene())) {
            started = true;
            shell.requestQuit();
        }
        if (rendered > 1500) shell.requestQuit();
    };
    check(shell.run(hooks) == 0, "the window shell ran");

    check(shown.width() == 768 && shown.height() == 576, "the window was captured at its size");
    // The captions of the two buttons stand at y = 288 / 1.3 and 18 px lower, x = 192: something other
    // than the black of an empty screen shows there, at zoom 2.
    int lit = 0;
    for (int y = 2 * 215; y < 2 * 245 && y < shown.height(); ++y)
        for (int x = 2 * 160; x < 2 * 224; ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != 0) ++lit;
    check(lit > 50, "the title menu is visible");
    check(started, "Down and Space on the title started play");
    Global::binder.reset();
    return failures;
}

// The window runs in a fresh process of this test program (the test re-runs itself on the virtual
// display), so it has a save store of its own and inherits no open connection. The X libraries keep
// allocations until the process ends: leak checking is off there, every other memory check stays on.
constexpr const char* childFlag = "VH2_TITLE_WINDOW_CHILD";

TEST(TitleWindow, ShowsTheTitleAndStartsPlay) {
    if (std::getenv(childFlag)) {
        EXPECT_EQ(titleInAWindow(), 0);
        return;
    }
    const int code = runOnVirtualDisplay([] {
        setenv(childFlag, "1", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl("/proc/self/exe", "game_tests", "--gtest_filter=TitleWindow.ShowsTheTitleAndStartsPlay",
              static_cast<char*>(nullptr));
        return 127;
    });
    ASSERT_NE(code, -1) << "Xvfb did not start (scripts/install-deps.sh installs it)";
    EXPECT_EQ(code, 0) << "see the failed checks above";
}

} // namespace
