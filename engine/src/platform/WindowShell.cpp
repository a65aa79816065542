/*
 * Runs the engine inside an SDL window. WindowShell::run opens the window, renderer and sound,
 * then loops: SDL events become input calls and hooks, the engine takes the updates that are due,
 * and render draws a frame and shows it. The SDL handles and the quit flag live in Impl, which the
 * public methods read and change between or during frames. Opening may stop half way, so close
 * copes with whatever exists and may be called again. Positions from the window are divided by the
 * engine's screen scale before input gets them.
 */
#include "engine/platform/WindowShell.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <sys/resource.h>

#include "Overlay.h"
#include "Signals.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Present.h"
#include "engine/input/Input.h"
#include "engine/platform/Mixer.h"
#include "engine/platform/Network.h"

namespace engine {

// Our key enum is SDL's scancodes; keep it so.
#define VH2_CHECK_KEY(id, value, name, sdl)                                                                  \
    static_assert(static_cast<int>(Key::id) == SDL_SCANCODE_##sdl, "scancode of " #id);
// pollEvents casts SDL's scancodes straight to Key, so a number that differed would deliver the
// wrong key without any error.
VH2_KEYS(VH2_CHECK_KEY)
#undef VH2_CHECK_KEY
static_assert(keyCount == SDL_NUM_SCANCODES);
// Pad buttons and axes are cast from SDL's numbers in the same way; these checks pin values across
// the button range and the last trigger axis.
static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadButton::Misc1) == SDL_CONTROLLER_BUTTON_MISC1);
static_assert(static_cast<int>(PadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// Owns the SDL handles from open until close. A null handle or a false flag means that part is not
// up, which is what close goes by.
struct WindowShell::Impl {
    WindowOptions options;
    ShellHooks hooks;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
    Canvas framebuffer;
    Canvas overlay;
    // The canvas last sent to the window, as withOverlays returned it; screenshot reads it between
    // frames.
    const Canvas* shown = &framebuffer;
    bool quit = false;
    // The cursor state last given to SDL. render compares it with the input's wish and calls SDL
    // only on a change.
    bool pointerHidden = false;
    bool textInput = false; // SDL's text input, on while a text field holds the keyboard
    bool sdlUp = false;
    bool mixerOpen = false;
    // Meaningful only while fingerDown is set.
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
    } pads[padCount];

    // The window size and place before full screen, put back on leaving it: with no window manager
    // nothing else restores them.
    WindowSize windowed{0, 0};
    int windowedX = 0, windowedY = 0;

    bool open();
    WindowSize desktopFit(WindowSize frame) const;
    void close();
    void pollEvents();
    void windowEvent(const SDL_WindowEvent& e);
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    int padOf(SDL_JoystickID id) const;
    void render();
    void present(); // the framebuffer onto the window's back buffer (no flip)
    SDL_Rect destination() const;
    void mouseAt(int x, int y);
};

// Picks the largest whole multiple of base that fits. With a usable area of 1920 x 1040, a display
// of 1920 x 1080, a frame of 0 x 28 and a base of 640 x 360, the room is 1920 x 1012, the
// multiples are 3 and 2, and the result is 1280 x 720. A base below 1 counts as 1, which keeps the
// divisions valid.
WindowSize fitWindow(WindowSize usable, WindowSize display, WindowSize base, WindowSize frame) {
    const int bw = std::max(1, base.width), bh = std::max(1, base.height);
    // The room for the window's inside: the usable area less the frame, and never more than the display.
    const int roomW = std::min(usable.width - frame.width, display.width);
    const int roomH = std::min(usable.height - frame.height, display.height);
    const int k = std::min(roomW / bw, roomH / bh);
    if (k >= 1) return {bw * k, bh * k};
    // Not even one multiple fits, so each side shrinks on its own to its room, never above base
    // and never below 1, even if the frame is larger than the usable area.
    return {std::clamp(roomW, 1, bw), std::clamp(roomH, 1, bh)};
}

namespace {

// Kept at 1 or more because the pointer positions are divided by it.
int zoom() {
    return std::max(1, engine().screenScale);
}

// The program's start as near as its own code sees it (its static initialisation), so the first frame's
// log line tells how long a player waits for a picture.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

void logFirstFrame() {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss counts kilobytes, so 204800 prints as 200 MB. Adding 0.5 before the cast
    // rounds the time: 412.6 ms prints as 413.
    log::info("shell: first frame shown ", static_cast<long>(ms + 0.5), " ms after start, peak RSS ",
              usage.ru_maxrss / 1024, " MB");
}

} // namespace

// Returns false if the video system, the window or a renderer cannot be made, leaving what was
// already made for the caller to close. Missing gamepads or sound are only logged.
bool WindowShell::Impl::open() {
    // Our own SIGINT/SIGTERM handling (QuitSignals), and touch handled here rather than doubled as mouse.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("shell: cannot start the video system: ", SDL_GetError());
        return false;
    }
    sdlUp = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log::warn("shell: no gamepads: ", SDL_GetError());

    // The sound device opens while the window and its renderer are made: each can take a good part of a
    // tenth of a second, and the player waits for both before the first picture. Nothing else in SDL
    // starts meanwhile, and the opening is joined before any sound can play.
    std::unique_ptr<audio::Backend> mixer;
    std::string why;
    std::thread opening;
    if (options.audio) opening = std::thread([&mixer, &why] { mixer = platform::openMixer(&why); });
    // Joins on the early returns below. It is declared after mixer, why and opening, so it is
    // destroyed before them: the thread writes to the first two, and destroying a std::thread that
    // is still joinable ends the program.
    struct Joined {
        std::thread& t;
        ~Joined() {
            if (t.joinable()) t.join();
        }
    } joined{opening};

    // One missing side is enough: 800 x 0 is fitted to the desktop too, and the 800 is not used.
    const bool fit = options.width < 1 || options.height < 1;
    const WindowSize first = fit ? desktopFit({0, 0}) : WindowSize{options.width, options.height};
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              first.width, first.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        log::error("shell: cannot make the window: ", SDL_GetError());
        return false;
    }
    if (fit) {
        // The frame is known only once the window exists; a window manager may not draw one at all.
        int top = 0, left = 0, bottom = 0, right = 0;
        // A failure here means the frame size is unknown, and the first fit, made with no frame,
        // stands.
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
            const WindowSize framed = desktopFit({left + right, top + bottom});
            if (framed.width != first.width || framed.height != first.height) {
                SDL_SetWindowSize(window, framed.width, framed.height);
                SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        log::info("shell: window ", w, " x ", h, " fitted to the desktop");
    }
    // Presenting with vsync lets the display pace the loop; the software renderer is the fallback
    // when no such renderer can be made.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log::error("shell: cannot make a renderer: ", SDL_GetError());
        return false;
    }
    SDL_RaiseWindow(window);
    // Desktop SDL starts with text input on; it runs only while a text field holds the keyboard.
    SDL_StopTextInput();

    // mixer and why belong to the other thread until this join, so they must not be read earlier.
    if (opening.joinable()) opening.join();
    if (options.audio) {
        if (mixer) {
            audio::setBackend(std::move(mixer));
            // Tells close that a backend is set and has to be taken away again.
            mixerOpen = true;
        } else {
            log::info("audio: ", why, "; sounds are silent");
            audio::setBackend(nullptr);
        }
    }
    return true;
}

// Measures display 0. If its bounds cannot be read, 1280 x 720 stands in, and without a usable
// area the whole display counts as usable.
WindowSize WindowShell::Impl::desktopFit(WindowSize frame) const {
    SDL_Rect usable{0, 0, 0, 0}, display{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(0, &display) != 0) display = {0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = display;
    return fitWindow({usable.w, usable.h}, {display.w, display.h}, {options.baseWidth, options.baseHeight},
                     frame);
}

// Takes things down in reverse: pads, then the texture before its renderer and the renderer before
// its window, with SDL_Quit last since the others need SDL running. Each handle and flag is
// cleared, so the second call, from the destructor after run, does nothing.
void WindowShell::Impl::close() {
    if (mixerOpen) audio::setBackend(nullptr); // the sound objects leave the device before it closes
    mixerOpen = false;
    for (Pad& p : pads) {
        if (p.controller) SDL_GameControllerClose(p.controller);
        p = {};
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    if (sdlUp) SDL_Quit();
    sdlUp = false;
}

// Turns SDL's instance id into our slot number. Empty slots are skipped, so their id of -1 never
// matches.
int WindowShell::Impl::padOf(SDL_JoystickID id) const {
    for (int i = 0; i < padCount; ++i)
        if (pads[i].controller && pads[i].id == id) return i;
    return -1;
}

// SDL reports an added pad by device index but its later events by instance id, so the id is
// looked up here and kept. The pad takes the first free slot; when all are taken it is left
// unopened and its events find no slot.
void WindowShell::Impl::padAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (padOf(id) >= 0) return; // already open (reported at start and again as added)
    for (int i = 0; i < padCount; ++i) {
        if (pads[i].controller) continue;
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (!c) {
            log::warn("shell: cannot open gamepad: ", SDL_GetError());
            return;
        }
        pads[i] = {c, id};
        input().padConnected(i, true);
        log::info("shell: gamepad ", i, ": ", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?");
        return;
    }
}

// The other pads keep their slots, so no player's number shifts, and the next pad added can take
// the freed one.
void WindowShell::Impl::padRemoved(SDL_JoystickID id) {
    const int i = padOf(id);
    if (i < 0) return;
    SDL_GameControllerClose(pads[i].controller);
    pads[i] = {};
    input().padConnected(i, false);
    log::info("shell: gamepad ", i, " unplugged");
}

// Input gets both the scaled and the raw window position: at a scale of 2, window point (301, 100)
// is passed as (150.5, 50) along with (301, 100).
void WindowShell::Impl::mouseAt(int x, int y) {
    const double z = zoom();
    input().mouseMoved(x / z, y / z, x, y);
}

void WindowShell::Impl::windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    // SDL sends this for a resize by the user and for one made by the program, so setWindowSize
    // also reaches the resize hook this way.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (e.data1 < 1 || e.data2 < 1) {
            log::warn("shell: window size ", e.data1, "x", e.data2, " ignored");
            break;
        }
        if (hooks.resize) hooks.resize(e.data1, e.data2);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (hooks.activate) hooks.activate();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input().releaseAll(); // the releases will go to another window
        if (hooks.deactivate) hooks.deactivate();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quit = true;
        break;
    default:
        break;
    }
}

// Empties SDL's queue once per loop round, so all waiting input is in before the updates run.
void WindowShell::Impl::pollEvents() {
    SDL_Event ev;
    int w = 1, h = 1;
    // Finger positions come as fractions of the window, so its size is needed to turn them into
    // pixels.
    SDL_GetWindowSize(window, &w, &h);
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (hooks.suspend) hooks.suspend();
            break;
        case SDL_WINDOWEVENT:
            windowEvent(ev.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down of a held key; only the real press and release are passed
            // on.
            if (!ev.key.repeat)
                input().keyEvent(static_cast<Key>(ev.key.keysym.scancode), ev.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            input().textEvent(ev.text.text);
            break;
        case SDL_MOUSEMOTION:
            mouseAt(ev.motion.x, ev.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The position goes first so that the press or release counts at the place it
            // happened, even with no motion event before it.
            mouseAt(ev.button.x, ev.button.y);
            const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            if (ev.button.button == SDL_BUTTON_LEFT) input().mouseButtonEvent(MouseButton::Left, down);
            if (ev.button.button == SDL_BUTTON_MIDDLE) input().mouseButtonEvent(MouseButton::Middle, down);
            if (ev.button.button == SDL_BUTTON_RIGHT) input().mouseButtonEvent(MouseButton::Right, down);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // The first finger is the mouse; others are ignored until it lifts.
            if (ev.type == SDL_FINGERDOWN && !fingerDown) {
                fingerDown = true;
                finger = ev.tfinger.fingerId;
            }
            if (!fingerDown || ev.tfinger.fingerId != finger) break;
            // In a window 1280 wide, 0.25 becomes pixel 320, which a scale of 2 makes 160.
            const int x = static_cast<int>(ev.tfinger.x * static_cast<float>(w));
            const int y = static_cast<int>(ev.tfinger.y * static_cast<float>(h));
            const double z = zoom();
            const bool down = ev.type != SDL_FINGERUP;
            input().touchEvent(down, x / z, y / z, x, y);
            // Cleared after the release is passed on, so the next finger to touch can become the
            // mouse. A finger already resting does not take over, as only a new touch is adopted.
            if (!down) fingerDown = false;
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            padAdded(ev.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(ev.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL's instance id becomes the slot; events from a pad that holds none are dropped.
            if (const int pad = padOf(ev.cbutton.which); pad >= 0)
                input().padButtonEvent(pad, static_cast<PadButton>(ev.cbutton.button),
                                       ev.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const int pad = padOf(ev.caxis.which); pad >= 0)
                input().padAxisEvent(pad, static_cast<PadAxis>(ev.caxis.axis), ev.caxis.value / 32767.0);
            break;
        default:
            break;
        }
    }
    // A signal only raises a flag, which is turned into the same quit as a closed window here, on
    // the main thread, so the exit hook and close still run.
    if (platform::QuitSignals::raised()) quit = true;
}

SDL_Rect WindowShell::Impl::destination() const {
    // The same rectangle the software presenter uses, so screenshots of the window and the window agree.
    const Engine& e = engine();
    const gfx::Rect r =
        gfx::presentRect(framebuffer.width(), framebuffer.height(), zoom(), e.screenOffset, e.screenZoom);
    return {r.x, r.y, r.w, r.h};
}

// Clears to black first, so any part of the window that the picture does not cover shows no
// leftovers. It stays apart from the flip because captureWindow needs the drawing alone.
void WindowShell::Impl::present() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (texture) {
        const SDL_Rect dst = destination();
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    }
}

void WindowShell::Impl::render() {
    Engine& e = engine();
    // The engine's size may change between frames; the canvas follows it before drawing, and the
    // texture follows the canvas below.
    if (framebuffer.width() != e.width || framebuffer.height() != e.height)
        framebuffer.resize(e.width, e.height);
    e.render(framebuffer);
    shown = &platform::withOverlays(framebuffer, overlay);

    if (!texture || textureW != framebuffer.width() || textureH != framebuffer.height()) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    framebuffer.width(), framebuffer.height());
        // With no texture the frame stays black, and the null handle makes the next frame try
        // again.
        if (!texture) {
            log::error("shell: cannot make the screen texture: ", SDL_GetError());
        } else {
            // Nearest scaling keeps pixel edges hard when the picture is enlarged.
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            textureW = framebuffer.width();
            textureH = framebuffer.height();
        }
    }
    // The row length is in bytes: four for each ARGB pixel.
    if (texture && !shown->empty()) SDL_UpdateTexture(texture, nullptr, shown->data(), shown->width() * 4);
    present();
    SDL_RenderPresent(renderer);

    if (input().pointerHidden != pointerHidden) {
        pointerHidden = input().pointerHidden;
        SDL_ShowCursor(pointerHidden ? SDL_DISABLE : SDL_ENABLE);
    }
    if (input().keyboardCaptured() != textInput) {
        textInput = input().keyboardCaptured();
        if (textInput)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

// --- WindowShell ---------------------------------------------------------------------------------------

WindowShell::WindowShell(WindowOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

WindowShell::~WindowShell() {
    impl_->close();
}

// Returns 1 if opening fails, with no hook called, and 0 after a normal end. quit is reset at the
// start, so a requestQuit made before run has no effect, while one made in the boot hook ends it
// before the first frame.
int WindowShell::run(const ShellHooks& hooks) {
    Impl& s = *impl_;
    s.hooks = hooks;
    s.quit = false;
    platform::QuitSignals signals;
    if (!s.open()) {
        s.close();
        return 1;
    }
    current_ = this;
    if (s.hooks.boot) s.hooks.boot();

    Engine& e = engine();
    std::uint64_t rendered = 0;
    // The clock starts after the boot hook, so time spent loading is not counted as updates to
    // catch up on.
    Uint64 last = SDL_GetPerformanceCounter();
    const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!s.quit) {
        s.pollEvents();
        if (s.quit) break;
        net::pump();
        const Uint64 now = SDL_GetPerformanceCounter();
        // Passes the elapsed time in seconds: 16000 ticks at a million per second are 0.016.
        const int due = e.updatesDue(static_cast<double>(now - last) / tick);
        last = now;
        // paused and quit are tested before every step, so an update that pauses the engine or
        // asks to quit drops the rest of those due. Input is sampled once per step, so each update
        // gets its own sample.
        for (int i = 0; i < due && !e.paused && !s.quit; ++i) {
            input().sample();
            e.step();
            audio::update();
        }
        // Draws even when no update was due or the engine is paused, so the window stays fresh. A
        // quit asked for during a step still gets this last frame.
        s.render();
        if (++rendered == 1) logFirstFrame();
        if (afterFrame) afterFrame(rendered);
        // Zero frames means no limit.
        if (s.options.frames > 0 && rendered >= s.options.frames) s.quit = true;
        // Gives up the processor for a moment, since a renderer without vsync would otherwise spin
        // through this loop.
        if (due == 0) SDL_Delay(1);
    }

    // The exit hook runs while the window and sound are still open and current_ still points here.
    if (s.hooks.exit) s.hooks.exit();
    if (current_ == this) current_ = nullptr;
    s.close();
    return 0;
}

// Writes the last frame at the engine's own size, overlays included, not the scaled window.
// Returns false when there is no picture or the file cannot be written.
bool WindowShell::screenshot(const std::string& path) const {
    return !impl_->shown->empty() && png::writeFile(*impl_->shown, path);
}

// Reads the window's real pixels, with scaling and borders, at the renderer's output size. Needs
// an open renderer; out changes only on success.
bool WindowShell::captureWindow(Canvas& out) {
    Impl& s = *impl_;
    if (!s.renderer) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(s.renderer, &w, &h) != 0 || w < 1 || h < 1) return false;
    s.present(); // drawn again without the flip: the back buffer is undefined after a present
    Canvas shot(w, h);
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.data(), w * 4) != 0) {
        log::warn("shell: cannot read the window: ", SDL_GetError());
        return false;
    }
    out = std::move(shot);
    return true;
}

void WindowShell::setWindowSize(int width, int height) {
    if (impl_->window && width >= 1 && height >= 1) SDL_SetWindowSize(impl_->window, width, height);
}

// Only sets the flag: the loop finishes the round it is in and then leaves.
void WindowShell::requestQuit() {
    impl_->quit = true;
}
bool WindowShell::quitRequested() const {
    // The signal is asked directly too, so the answer is right even before pollEvents has copied
    // it into quit.
    return impl_->quit || platform::QuitSignals::raised();
}

// With no window the requested width is returned, which may be below 1 when the size was to be
// fitted.
int WindowShell::windowWidth() const {
    int w = impl_->options.width, h = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return w;
}

int WindowShell::windowHeight() const {
    int w = 0, h = impl_->options.height;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return h;
}

void WindowShell::setFullScreen(bool on) {
    Impl& s = *impl_;
    // Entering twice would save the full-screen size as the windowed one, so a call that changes
    // nothing returns before that.
    if (!s.window || on == fullScreen()) return;
    if (on) {
        SDL_GetWindowSize(s.window, &s.windowed.width, &s.windowed.height);
        SDL_GetWindowPosition(s.window, &s.windowedX, &s.windowedY);
    }
    if (SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warn("shell: cannot ", on ? "enter" : "leave", " full screen: ", SDL_GetError());
        return;
    }
    // Size and place are put back only after full screen has really been left; a failed switch
    // returned above and keeps them for another try.
    if (!on && s.windowed.width > 0 && s.windowed.height > 0) {
        SDL_SetWindowSize(s.window, s.windowed.width, s.windowed.height);
        SDL_SetWindowPosition(s.window, s.windowedX, s.windowedY);
    }
}

bool WindowShell::fullScreen() const {
    // SDL's desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test covers
    // the mode setFullScreen uses.
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// The canvas the engine drew into, whereas screenshot writes the one withOverlays returned.
const Canvas& WindowShell::framebuffer() const {
    return impl_->framebuffer;
}

} // namespace engine
