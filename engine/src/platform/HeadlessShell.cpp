/*
 * Runs the game with no window or sound device. run() calls start(), then pace() and frame() until
 * a quit or the frame limit, then finish(). Each frame pumps the network, applies the input
 * script, steps the game unless it is paused, and draws only when every frame is wanted or a shot
 * is due. Shots save the canvas shown_ points to, so drawing comes before them. started_ pairs
 * start() with finish() and turns a repeated call of either into a no-op.
 */
#include "engine/platform/HeadlessShell.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "Overlay.h"
#include "Signals.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Network.h"

namespace engine {

struct HeadlessShell::Signals {
    platform::QuitSignals signals;
};

HeadlessShell::HeadlessShell(HeadlessOptions options)
    : options_(options), width_(options.windowWidth), height_(options.windowHeight) {}

HeadlessShell::~HeadlessShell() {
    if (started_) finish();
}

bool HeadlessShell::quitRequested() const {
    return quit_ || platform::QuitSignals::raised();
}

void HeadlessShell::setShots(std::string directory, std::uint64_t every) {
    shotDir_ = std::move(directory);
    shotEvery_ = every;
}

void HeadlessShell::start(const ShellHooks& hooks) {
    if (started_) return;
    hooks_ = hooks;
    started_ = true;
    quit_ = false;
    frames_ = 0;
    // Takes over the two signals before the boot hook, so an interrupt during boot ends run()
    // before its first frame.
    signals_ = std::make_unique<Signals>();
    current_ = this;
    // No device here: sounds count their length in updates.
    if (std::string(audio::backend().name()) != "null") audio::setBackend(nullptr);
    framebuffer_.resize(engine().width, engine().height);
    if (hooks_.boot) hooks_.boot();
    if (options_.activateAtStart) focus();
    // Set after the boot hook, so the time spent loading does not count as lateness in pace().
    nextFrame_ = std::chrono::steady_clock::now();
}

void HeadlessShell::pace() {
    if (!options_.realtime) return;
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<clock::duration>(
        std::chrono::duration<double>(1.0 / Engine::updatesPerSecond));
    const auto now = clock::now();
    // Too far behind, the schedule restarts from now and the missed frames are dropped. A smaller
    // lag is made up: at a period of 16.7 ms, a frame 10 ms late starts at once and the next is
    // due 6.7 ms later.
    if (now - nextFrame_ > period * Engine::maxCatchUp) nextFrame_ = now;
    std::this_thread::sleep_until(nextFrame_);
    nextFrame_ += period;
}

void HeadlessShell::frame() {
    if (!started_) return;
    Engine& e = engine();
    net::pump();
    if (script_) {
        script_->apply(frames_, input());
        for (const ScriptEvent& ev : script_->events(frames_)) {
            switch (ev.kind) {
            case ScriptEvent::Kind::Window:
                resizeWindow(ev.width, ev.height);
                break;
            case ScriptEvent::Kind::Focus:
                focus();
                break;
            case ScriptEvent::Kind::Quit:
                requestQuit();
                break; // this frame still runs: it is the last
            case ScriptEvent::Kind::Shot:
                pendingShots_.push_back(ev.name);
                break;
            case ScriptEvent::Kind::Text:
                input().textEvent(ev.name);
                break;
            }
        }
    }
    // A pause leaves out input, step and audio, yet frames_ still grows, so the script and the
    // frame limit go on.
    if (!e.paused) {
        input().sample();
        e.step();
        audio::update();
    }
    // The framebuffer keeps the screen's size even when nothing is drawn: the game copies it (a level
    // change's picture) and what it does with the copy depends on its size.
    if (framebuffer_.width() != e.width || framebuffer_.height() != e.height)
        framebuffer_.resize(e.width, e.height);
    // Frame 0 counts: with shotEvery_ at 60, shots fall on 0, 60 and 120. The test for > 0 must
    // come first, or the modulo would divide by zero.
    const bool periodic = shotEvery_ > 0 && frames_ % shotEvery_ == 0;
    if (options_.drawEveryFrame || (!shotDir_.empty() && (periodic || !pendingShots_.empty()))) {
        e.render(framebuffer_);
        shown_ = &platform::withOverlays(framebuffer_, overlay_);
    }

    if (periodic) shoot("");
    for (const std::string& name : pendingShots_) shoot(name);
    pendingShots_.clear();
    ++frames_;
}

void HeadlessShell::finish() {
    if (!started_) return;
    // Cleared before the hook, so a finish() called from inside it returns at once.
    started_ = false;
    if (hooks_.exit) hooks_.exit();
    // The handlers go back only after the exit hook, so a second interrupt cannot cut that hook
    // short.
    signals_.reset();
    if (current_ == this) current_ = nullptr;
}

int HeadlessShell::run(const ShellHooks& hooks) {
    start(hooks);
    // In real time a frame starts every 1/60 s, as in a window; otherwise they run back to back.
    while (!quitRequested() && (options_.frames == 0 || frames_ < options_.frames)) {
        pace();
        frame();
    }
    finish();
    return 0;
}

void HeadlessShell::resizeWindow(int width, int height) {
    if (width < 1 || height < 1) {
        log::warn("shell: window size ", width, "x", height, " ignored");
        return;
    }
    width_ = width;
    height_ = height;
    if (hooks_.resize) hooks_.resize(width, height);
}

void HeadlessShell::focus() {
    if (hooks_.activate) hooks_.activate();
}

void HeadlessShell::unfocus() {
    input().releaseAll();
    if (hooks_.deactivate) hooks_.deactivate();
}

void HeadlessShell::suspend() {
    if (hooks_.suspend) hooks_.suspend();
}

bool HeadlessShell::screenshot(const std::string& path) const {
    if (shown_->empty()) return false;
    return png::writeFile(*shown_, path);
}

void HeadlessShell::shoot(const std::string& name) {
    if (shotDir_.empty()) return;
    std::string file = name;
    // An empty name marks a periodic shot, named by its frame: 42 gives frame-000042. Larger
    // numbers widen past six digits, and buf holds even the longest 64-bit one.
    if (file.empty()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "frame-%06llu", static_cast<unsigned long long>(frames_));
        file = buf;
    }
    std::error_code ec;
    // With ec given, a failure does not throw; it shows up as the failed write below.
    std::filesystem::create_directories(shotDir_, ec);
    const std::string path = (std::filesystem::path(shotDir_) / (file + ".png")).string();
    if (screenshot(path)) {
        shots_.push_back(path);
    } else {
        log::error("shell: could not write screenshot ", path);
    }
}

} // namespace engine
