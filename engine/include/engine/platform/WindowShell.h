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
    int width = 1152, height = 864; // the window's first size
    std::uint64_t frames = 0;       // rendered frames after which the loop ends by itself; 0: never
    bool audio = true;              // try to open a sound device
};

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
