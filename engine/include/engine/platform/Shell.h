#pragma once
// What the game sees of the program's shell: the window (or its headless stand-in) that runs the frame
// loop. The game plugs in through ShellHooks and never needs SDL; it reaches the running shell through
// Shell::current() for full screen, quitting and the framebuffer.
#include <functional>

namespace engine {

class Canvas;

// The game's side of the shell. Every hook may be empty. They run between frames, never inside an update.
struct ShellHooks {
    std::function<void()> boot;           // once, when the shell is up: the game's start-up
    std::function<void(int, int)> resize; // the window's new size in pixels; sides below 1 never arrive
    std::function<void()> activate;       // the window gained the focus
    std::function<void()> deactivate;     // it lost the focus (every key has been let go)
    std::function<void()> suspend;        // the application is being suspended
    std::function<void()> exit; // the loop is ending, whichever way (close, signal, quit, last frame)
};

class Shell {
  public:
    virtual ~Shell() = default;
    // The shell that is running, or null.
    static Shell* current() { return current_; }

    // Ends the loop after the current frame; the exit hook still runs.
    virtual void requestQuit() = 0;
    virtual bool quitRequested() const = 0;

    virtual int windowWidth() const = 0;
    virtual int windowHeight() const = 0;
    // Full screen at the desktop's resolution, on or off.
    virtual void setFullScreen(bool on) = 0;
    // The window's real mode, which may differ from what was last asked.
    virtual bool fullScreen() const = 0;

    // The logical screen as last rendered (a level-change picture is a copy of it).
    virtual const Canvas& framebuffer() const = 0;
    virtual bool headless() const = 0;

  protected:
    static inline Shell* current_ = nullptr;
};

inline Shell* shell() {
    return Shell::current();
}

} // namespace engine
