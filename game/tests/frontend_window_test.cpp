// The program's start-up in a real window under a private X server: the title draws, and the keys
// start play.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "../../engine/tests/VirtualDisplay.h"
#include "GameWorld.h"
#include "LoginPage.h"
#include "Main.h"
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

    // The program's own start-up, as the game binary runs it.
    Main game;
    engine::ShellHooks hooks = game.hooks();
    const auto boot = hooks.boot;
    hooks.boot = [&] {
        saveGame::saveVar("FullScreen", false); // a first start would go full screen
        boot();
    };

    LoginPage* title = nullptr;
    engine::Canvas shown;
    bool started = false;
    std::uint64_t pressedAt = 0;
    int logicalW = 0, logicalH = 0, zoom = 0;

    shell.afterFrame = [&](std::uint64_t rendered) {
        auto& eng = engine::engine();
        if (!title) title = dynamic_cast<LoginPage*>(eng.scene());
        if (!pressedAt && title && title->logoColors->visible) {
            // The logo has arrived: what the window shows now is the title.
            shell.captureWindow(shown);
            logicalW = eng.width;
            logicalH = eng.height;
            zoom = game.scaleSize;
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
    check(title != nullptr, "start-up made the title current");

    check(shown.width() == 768 && shown.height() == 576, "the window was captured at its size");
    // The window's shorter side, 576, picks zoom 3. The captions of the two buttons stand at
    // y = height / 1.3 and 18 px lower, around x = width / 2: something other than the black of an
    // empty screen shows there.
    check(zoom == 3 && logicalW == 256 && logicalH == 192, "the title runs at zoom 3 on 256 x 192");
    int lit = 0;
    const int top = static_cast<int>(logicalH / 1.3) - 8, bottom = top + 34;
    for (int y = zoom * top; y < zoom * bottom && y < shown.height(); ++y)
        for (int x = zoom * (logicalW / 2 - 32); x < zoom * (logicalW / 2 + 32); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != 0) ++lit;
    check(lit > 50, "the title menu is visible");
    check(started, "Down and Space on the title started play");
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
