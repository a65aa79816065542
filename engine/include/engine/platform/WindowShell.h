#pragma once
// The SDL window shell: a resizable window showing the framebuffer through one streaming texture,
// scaled by the integer zoom with nearest-neighbour sampling and placed by Engine::screenOffset and
// Engine::screenZoom (the shake). The loop is fixed-step: Engine::updatesDue decides how many updates
// run before each render (at most 5). Window, keyboard, mouse, touch and gamepad events (pads 0 and 1,
// plugged in and out while running) are handled between frames. SIGINT and SIGTERM end the loop as a
// quit. If no sound device opens, sounds go to the null backend and a log line says so.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Shell.h"

namespace engine {

struct WindowOptions {
    std::string title = "Varnhollow II";
    // The window's first size; 0 by 0 fits it to the desktop (fitWindow over the base size below).
    int width = 0, height = 0;
    int baseWidth = 320, baseHeight = 180;
    std::uint64_t frames = 0; // rendered frames after which the loop ends by itself; 0: never
    bool audio = true;        // try to open a sound device
};

// The first window on a desktop: the largest whole multiple of the base size whose window, frame
// included, fits the usable area (the display less its panels) and is never larger than the display;
// the base size itself, cut to the usable area, when not even that fits.
struct WindowSize {
    int width, height;
};
WindowSize fitWindow(WindowSize usable, WindowSize display, WindowSize base, WindowSize frame = {0, 0});

class WindowShell final : public Shell {
  public:
    explicit WindowShell(WindowOptions options = {});
    ~WindowShell() override;

    // 0 after the loop ends; 1 when no window could be made (logged).
    int run(const ShellHooks& hooks);

    // Runs after every rendered frame (tests).
    std::function<void(std::uint64_t renderedFrames)> afterFrame;

    // PNG of the logical screen as last shown (the debug console over the game when it is shown).
    bool screenshot(const std::string& path) const;
    // What the window shows, at the window's size (tests of the scaling).
    bool captureWindow(Canvas& out);
    void setWindowSize(int width, int height);

    void requestQuit() override;
    bool quitRequested() const override;
    int windowWidth() const override;
    int windowHeight() const override;
    void setFullScreen(bool on) override;
    bool fullScreen() const override;
    const Canvas& framebuffer() const override;
    bool headless() const override { return false; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
