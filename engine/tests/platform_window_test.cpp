// The real window shell under a virtual X server of its own: opens the window, renders, checks what the
// window shows, takes a screenshot, feeds events through SDL's queue (keys, mouse, focus, a 0x0 size, a
// finger, a virtual gamepad plugged in and out), resizes, toggles full screen and quits. Needs Xvfb
// (scripts/install-deps.sh).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "VirtualDisplay.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Present.h"
#include "engine/input/Input.h"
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
std::uint32_t at(const Canvas& c, int x, int y) {
    return c.pixel(x, y) | 0xFF000000u;
}

// Failed checks are printed and counted: the smoke run happens in a child process (see below).
int failures = 0;
#define CHECK_THAT(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                    \
            ++failures;                                                                                      \
        }                                                                                                    \
    } while (0)

// Pushes an event into SDL's queue; the shell reads it between frames like one from the system.
void push(SDL_Event e) {
    SDL_PushEvent(&e);
}

SDL_Event windowEvent(Uint8 kind, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

int smoke() {
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1); // no device: the shell must fall back
    Engine::get().reset();
    input().reset();

    std::vector<std::string> lines;
    log::setObserver([&](log::Level, const std::string& l) { lines.push_back(l); });

    const auto shotPath =
        std::filesystem::temp_directory_path() / ("vh2_window_" + std::to_string(getpid()) + ".png");
    WindowOptions o;
    o.width = 400;
    o.height = 300;
    o.frames = 3000; // a safety net; the run ends itself long before
    WindowShell shell(o);

    std::vector<Canvas> captures;
    std::vector<std::pair<int, int>> resizes;
    bool fullOn = false, fullOff = true, shot = false;
    std::pair<int, int> sizeBefore, sizeFull, sizeAfter;
    bool samePicture = true; // the window shows what the software presenter draws, pixel for pixel
    std::string audioBackend;
    int exits = 0, deactivations = 0;

    // Each step acts once, then waits (a bounded number of frames) until its condition holds.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::function<bool()> done;
    };
    SDL_Joystick* virtualPad = nullptr;
    int virtualIndex = -1;
    const Input& in = input();
    std::vector<Step> steps = {
        {"capture",
         [&] {
             Engine& e = Engine::get();
             auto capture = [&] {
                 Canvas c, expected(400, 300);
                 if (!shell.captureWindow(c)) return;
                 captures.push_back(c);
                 gfx::present(shell.framebuffer(), expected, 4, e.screenOffset, e.screenZoom);
                 for (int i = 0; i < c.width() * c.height(); ++i) c.data()[i] |= 0xFF000000u;
                 samePicture = samePicture && c.pixels() == expected.pixels();
             };
             capture();
             e.screenOffset = {2, 0};
             capture();
             e.screenOffset = {0, 0};
             e.screenZoom = 2;
             capture();
             e.screenZoom = 1;
             shot = shell.screenshot(shotPath.string());
         },
         [] { return true; }},
        {"keys and mouse",
         [&] {
             SDL_Event k{};
             k.type = SDL_KEYDOWN;
             k.key.keysym.scancode = SDL_SCANCODE_SPACE;
             push(k);
             SDL_Event m{};
             m.type = SDL_MOUSEMOTION;
             m.motion.x = 41;
             m.motion.y = 82;
             push(m);
         },
         [&] { return in.keyDown(Key::Space) && in.mouseWindowX() == 41; }},
        {"focus lost lets go", [&] { push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)); },
         [&] { return !in.keyDown(Key::Space) && deactivations == 1; }},
        {"resize",
         [&] {
             push(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0)); // ignored, never handed on
             shell.setWindowSize(480, 360);
         },
         [&] { return !resizes.empty(); }},
        {"finger",
         [&] {
             SDL_Event f{};
             f.type = SDL_FINGERDOWN;
             f.tfinger.fingerId = 7;
             f.tfinger.x = 0.5f;
             f.tfinger.y = 0.25f;
             push(f);
         },
         [&] { return in.mouseDown(); }},
        {"pad plugged in",
         [&] {
             SDL_VirtualJoystickDesc d{};
             d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
             d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
             d.naxes = SDL_CONTROLLER_AXIS_MAX;
             d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
             virtualIndex = SDL_JoystickAttachVirtualEx(&d);
             virtualPad = virtualIndex >= 0 ? SDL_JoystickOpen(virtualIndex) : nullptr;
         },
         [&] { return in.padConnected(0); }},
        {"pad button and axis",
         [&] {
             SDL_JoystickSetVirtualButton(virtualPad, SDL_CONTROLLER_BUTTON_START, 1);
             SDL_JoystickSetVirtualAxis(virtualPad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
         },
         [&] { return in.padDown(0, PadButton::Start) && in.padAxis(0, PadAxis::LeftX) > 0.99; }},
        {"pad unplugged",
         [&] {
             SDL_JoystickClose(virtualPad);
             SDL_JoystickDetachVirtual(virtualIndex);
         },
         [&] { return !in.padConnected(0) && !in.padDown(0, PadButton::Start); }},
        {"full screen",
         [&] {
             sizeBefore = {shell.windowWidth(), shell.windowHeight()};
             shell.setFullScreen(true);
             fullOn = shell.fullScreen();
             sizeFull = {shell.windowWidth(), shell.windowHeight()};
             shell.setFullScreen(false);
             fullOff = shell.fullScreen();
             sizeAfter = {shell.windowWidth(), shell.windowHeight()};
         },
         [] { return true; }},
        {"quit", [] { push(SDL_Event{SDL_QUIT}); }, [] { return false; }},
    };
    std::size_t step = 0;
    bool acted = false;
    int waited = 0;
    std::vector<std::string> timedOut;
    std::optional<double> mouseX, mouseY, fingerX, fingerY;

    ShellHooks hooks;
    hooks.boot = [&] {
        Engine::get().setSize(100, 75);
        Engine::get().screenScale = 4;
        Engine::get().setScene(std::make_shared<Marks>());
        audioBackend = audio::backend().name();
    };
    hooks.resize = [&](int w, int h) { resizes.emplace_back(w, h); };
    hooks.deactivate = [&] { ++deactivations; };
    hooks.exit = [&] { ++exits; };
    shell.afterFrame = [&](std::uint64_t rendered) {
        if (rendered < 3 || step >= steps.size()) return;
        if (!acted) {
            steps[step].act();
            acted = true;
            waited = 0;
            return;
        }
        if (steps[step].done() || ++waited > 240) {
            if (waited > 240) timedOut.push_back(steps[step].name);
            if (std::string(steps[step].name) == "keys and mouse") mouseX = in.mouseX(), mouseY = in.mouseY();
            if (std::string(steps[step].name) == "finger") fingerX = in.mouseX(), fingerY = in.mouseY();
            ++step;
            acted = false;
        }
    };
    CHECK_THAT(shell.run(hooks) == 0);
    log::setObserver({});

    for (const auto& name : timedOut) std::fprintf(stderr, "step timed out: %s\n", name.c_str());
    CHECK_THAT(timedOut.empty());
    CHECK_THAT(step == steps.size() - 1); // ended by the quit event
    CHECK_THAT(exits == 1);
    CHECK_THAT(audioBackend == "null");
    CHECK_THAT(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("sounds are silent") != std::string::npos;
    }));
    CHECK_THAT(captures.size() == 3u);
    CHECK_THAT(samePicture);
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

    // The mouse in logical pixels at zoom 4; the finger at the middle-top of a 480x360 window.
    CHECK_THAT(mouseX == 10.25 && mouseY == 20.5);
    CHECK_THAT(fingerX == 60 && fingerY == 22.5);
    CHECK_THAT(!resizes.empty() && resizes.front() == std::make_pair(480, 360)); // then full screen's own
    CHECK_THAT(fullOn);
    CHECK_THAT(!fullOff);
    // No window manager runs here: full screen still covers the display, and leaving it puts the window
    // back as it was.
    CHECK_THAT(sizeFull == std::make_pair(1024, 768));
    CHECK_THAT(sizeAfter == sizeBefore);
    CHECK_THAT(Shell::current() == nullptr);
    return failures;
}

// The first window: the largest whole multiple of 320x180 whose framed window fits the usable area.
TEST(WindowShell, FirstWindowFitsTheDesktop) {
    struct Case {
        WindowSize usable, display, frame, expected;
    } cases[] = {
        {{1366, 768}, {1366, 768}, {0, 0}, {1280, 720}},
        {{1920, 1040}, {1920, 1080}, {0, 0}, {1600, 900}}, // a panel takes 40 rows: not 1920x1080
        {{1920, 1080}, {1920, 1080}, {0, 0}, {1920, 1080}},
        {{1920, 1080}, {1920, 1080}, {2, 30}, {1600, 900}}, // the title bar counts
        {{2560, 1440}, {1920, 1080}, {0, 0}, {1920, 1080}}, // never larger than the display
        {{1024, 768}, {1024, 768}, {0, 0}, {960, 540}},
        {{300, 200}, {300, 200}, {0, 0}, {300, 180}}, // smaller than the base: cut to the room
        {{0, 0}, {0, 0}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        const WindowSize got = fitWindow(c.usable, c.display, {320, 180}, c.frame);
        EXPECT_EQ(got.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(got.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
    }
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
    EXPECT_TRUE(WIFEXITED(status)) << "the window run died (signal "
                                   << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the failed checks above";
}

} // namespace
