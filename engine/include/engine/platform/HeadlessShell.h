#pragma once
// The frame loop with no window and no audio device, for tests and tools. Updates run back to back and
// every frame is rendered, so the framebuffer is always the current frame (unless the options ask to
// draw only the frames a screenshot is taken of). An input script can drive it; screenshots are PNGs of
// the logical screen.
//
// A frame: the network (net::pump), the driver's events (resize, focus, quit, typed text), the input
// sample, one update and the audio tick (skipped while Engine::paused), the render, then the screenshots
// due.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/platform/Shell.h"

namespace engine {

class InputScript;

struct HeadlessOptions {
    int windowWidth = 1280, windowHeight = 720; // what windowWidth()/windowHeight() report at start
    std::uint64_t frames = 0;                   // frames run() runs; 0: until a quit
    bool activateAtStart = true;                // a window has the focus once it is up
    bool realtime = false;                      // run() paces the frames at 60 a second
    // false: a frame is drawn only when a screenshot is taken after it, and the framebuffer otherwise
    // keeps the last frame drawn (a level-change picture then shows that frame). Drawing is nothing the
    // game's rules read, so such a run plays as any other, several times faster.
    bool drawEveryFrame = true;
};

class HeadlessShell final : public Shell {
  public:
    explicit HeadlessShell(HeadlessOptions options = {});
    ~HeadlessShell() override;

    // start(), frames until the count or a quit, finish(). Returns 0.
    int run(const ShellHooks& hooks);

    // Frame by frame (test fixtures): start() boots the game and activates it, frame() runs one frame,
    // finish() runs the exit hook; the destructor finishes what was started.
    void start(const ShellHooks& hooks);
    void frame();
    void finish();
    std::uint64_t framesRun() const { return frames_; }
    // In real time, waits until the next frame is due: one every 1/60 s from start(). Like a window, it
    // catches up at most Engine::maxCatchUp frames and drops a longer backlog, so a stall never makes a
    // long burst of frames. Does nothing otherwise.
    void pace();

    // The input script that drives the frames (not owned; null for none). Its frame numbers count the
    // frames of this shell from 0.
    void setScript(const InputScript* script) { script_ = script; }
    // Where screenshots go: periodic ones every `every` frames (frames 0, K, 2K ...) and the script's
    // shot events. Unnamed shots are frame-NNNNNN.png. An empty directory takes none.
    void setShots(std::string directory, std::uint64_t every = 0);
    // A screenshot named NAME (as a script's shot:NAME) after the next frame, into the shots directory.
    void shootAfterNextFrame(std::string name) { pendingShots_.push_back(std::move(name)); }
    const std::vector<std::string>& shotsWritten() const { return shots_; }

    // Events a driver raises between frames, as a window would.
    void resizeWindow(int width, int height); // sides below 1 are ignored
    void focus();
    void unfocus();
    void suspend();

    // A PNG of the logical screen as last shown (the debug console over the game when it is shown).
    bool screenshot(const std::string& path) const;

    void requestQuit() override { quit_ = true; }
    bool quitRequested() const override;
    int windowWidth() const override { return width_; }
    int windowHeight() const override { return height_; }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }
    const Canvas& framebuffer() const override { return framebuffer_; }
    bool headless() const override { return true; }

  private:
    void shoot(const std::string& name);

    HeadlessOptions options_;
    ShellHooks hooks_;
    Canvas framebuffer_;
    Canvas overlay_;
    const Canvas* shown_ = &framebuffer_;
    const InputScript* script_ = nullptr;
    std::string shotDir_;
    std::uint64_t shotEvery_ = 0;
    std::vector<std::string> shots_;
    std::vector<std::string> pendingShots_;
    std::uint64_t frames_ = 0;
    std::chrono::steady_clock::time_point nextFrame_{};
    int width_, height_;
    bool fullScreen_ = false;
    bool quit_ = false;
    bool started_ = false;
    struct Signals;
    std::unique_ptr<Signals> signals_;
};

} // namespace engine
