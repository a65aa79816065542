// The real window shell under a virtual X server of its own: opens the window, renders, checks what the
// window shows, takes a screenshot, resizes, toggles full screen and closes. Needs Xvfb (install-deps).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "VirtualDisplay.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/platform/WindowShell.h"

using namespace engine;

namespace {

// Blue with a red top-left pixel, a green bottom-right one and a white one in the middle.
class Marks final : public Scene {
public:
    void render(Canvas& t) override {
        t.clear(0xFF0000FF);
        t.setPixel(0, 0, 0xFFFF0000);
        t.setPixel(t.width() - 1, t.height() - 1, 0xFF00FF00);
        t.setPixel(50, 37, 0xFFFFFFFF);
    }
};

// The window's pixels with alpha forced opaque (a read-back may leave it 0).
std::uint32_t at(const Canvas& c, int x, int y) { return c.pixel(x, y) | 0xFF000000u; }

// Failed checks are printed and counted: the smoke run happens in a child process (see below).
int failures = 0;
#define CHECK_THAT(cond)                                                                                    \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                   \
            ++failures;                                                                                      \
        }                                                                                                    \
    } while (0)

int smoke() {
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1); // no device: the shell must fall back
    Engine::get().reset();

    std::vector<std::string> lines;
    log::setObserver([&](log::Level, const std::string& l) { lines.push_back(l); });

    const auto shotPath = std::filesystem::temp_directory_path() / ("vh2_window_" + std::to_string(getpid()) + ".png");
    WindowOptions o;
    o.width = 400;
    o.height = 300;
    o.frames = 600; // a safety net; the run quits itself long before
    WindowShell shell(o);

    std::vector<Canvas> captures;
    std::optional<std::pair<int, int>> resized;
    bool fullOn = false, fullOff = true, shot = false;
    std::string audioBackend;
    int exits = 0;
    std::uint64_t resizeAsked = 0;

    ShellHooks hooks;
    hooks.boot = [&] {
        Engine::get().setSize(100, 75);
        Engine::get().screenScale = 4;
        Engine::get().setScene(std::make_shared<Marks>());
        audioBackend = audio::backend().name();
    };
    hooks.resize = [&](int w, int h) { resized = {w, h}; };
    hooks.exit = [&] { ++exits; };
    shell.afterFrame = [&](std::uint64_t rendered) {
        Engine& e = Engine::get();
        if (rendered == 3) {
            Canvas c;
            if (shell.captureWindow(c)) captures.push_back(c);
            e.screenOffset = {2, 0};
            if (shell.captureWindow(c)) captures.push_back(c);
            e.screenOffset = {0, 0};
            e.screenZoom = 2;
            if (shell.captureWindow(c)) captures.push_back(c);
            e.screenZoom = 1;
            shot = shell.screenshot(shotPath.string());
            shell.setWindowSize(480, 360);
            resizeAsked = rendered;
        }
        if (resizeAsked && resized && !shell.quitRequested()) {
            shell.setFullScreen(true);
            fullOn = shell.fullScreen();
            shell.setFullScreen(false);
            fullOff = shell.fullScreen();
            shell.requestQuit();
        }
        if (resizeAsked && rendered > resizeAsked + 300) shell.requestQuit(); // no resize came: fails below
    };
    CHECK_THAT(shell.run(hooks) == 0);
    log::setObserver({});

    CHECK_THAT(exits == 1);
    CHECK_THAT(audioBackend == "null");
    CHECK_THAT(std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("sounds are silent") != std::string::npos; }));
    CHECK_THAT(captures.size() == 3u);
    if (captures.size() == 3u) {
        const Canvas& plain = captures[0];
        CHECK_THAT(plain.width() == 400 && plain.height() == 300);
        // Zoom 4, nearest: every logical pixel is a 4x4 block.
        CHECK_THAT(at(plain, 0, 0) == 0xFFFF0000u);
        CHECK_THAT(at(plain, 3, 3) == 0xFFFF0000u);
        CHECK_THAT(at(plain, 4, 0) == 0xFF0000FFu);
        CHECK_THAT(at(plain, 200, 148) == 0xFFFFFFFFu);
        CHECK_THAT(at(plain, 203, 151) == 0xFFFFFFFFu);
        CHECK_THAT(at(plain, 204, 151) == 0xFF0000FFu);
        CHECK_THAT(at(plain, 399, 299) == 0xFF00FF00u);
        // The shake's offset moves the picture by logical pixels: 2 of them are 8 window pixels.
        const Canvas& moved = captures[1];
        CHECK_THAT(at(moved, 3, 0) == 0xFF000000u);
        CHECK_THAT(at(moved, 8, 0) == 0xFFFF0000u);
        CHECK_THAT(at(moved, 12, 0) == 0xFF0000FFu);
        // Its zoom enlarges about the centre: the middle pixel now covers 8x8 window pixels at (200, 146).
        const Canvas& zoomed = captures[2];
        CHECK_THAT(at(zoomed, 200, 146) == 0xFFFFFFFFu);
        CHECK_THAT(at(zoomed, 207, 153) == 0xFFFFFFFFu);
        CHECK_THAT(at(zoomed, 199, 150) == 0xFF0000FFu);
    }

    Canvas png;
    CHECK_THAT(shot && png::readFile(shotPath.string(), png));
    CHECK_THAT(png.width() == 100 && png.pixel(0, 0) == 0xFFFF0000u);
    std::filesystem::remove(shotPath);

    CHECK_THAT(resized.has_value() && *resized == std::make_pair(480, 360));
    CHECK_THAT(fullOn);
    CHECK_THAT(!fullOff);
    CHECK_THAT(Shell::current() == nullptr);
    return failures;
}

// The window runs in a child that leaves with _exit: the X, GL and D-Bus libraries under SDL keep
// allocations until the process ends, which the leak checker would report at a normal exit. Memory
// errors still abort the child and fail the test.
TEST(WindowShell, OpensRendersScalesResizesAndCloses) {
    VirtualDisplay x;
    ASSERT_TRUE(x.display().has_value()) << "Xvfb did not start (scripts/install-deps.sh installs it)";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("DISPLAY", x.display()->c_str(), 1);
        std::fflush(nullptr);
        _exit(smoke() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the window run died (signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the failed checks above";
}

} // namespace
