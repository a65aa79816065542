#pragma once
// The frame loop's state: logical screen, camera, frame counter and the current scene.
// One update is step(); the shells decide how often to call it and when to render.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Canvas;
class Scene;

// Frame services by name: each runs once per update, in the order first registered. Registering a name
// again replaces its hook in place, so registration is idempotent; nothing registers itself.
class HookList {
  public:
    void set(std::string name, std::function<void()> hook);
    // The hook, under that name, first in the list (a profiler's mark).
    void setFirst(std::string name, std::function<void()> hook);
    void remove(std::string_view name);
    bool has(std::string_view name) const;
    std::size_t size() const { return hooks_.size(); }
    // Runs every hook; one that registers or removes hooks while running is allowed.
    void run();

  private:
    std::vector<std::pair<std::string, std::function<void()>>> hooks_;
};

class Engine {
  public:
    static constexpr int updatesPerSecond = 60;
    static constexpr int maxCatchUp = 5; // updates per render in a window

    static Engine& get();

    // Logical screen (the framebuffer size) and its halves, which may end in .5.
    int width = 384, height = 288;
    double halfWidth = 192, halfHeight = 144;
    int screenScale = 1;     // the window's integer zoom
    Point camera;            // level point drawn at the screen's top-left
    Point screenOffset;      // shake: where the picture sits in the window, in logical pixels
    double screenZoom = 1;   // shake: the picture's extra zoom about the screen centre
    std::uint64_t frame = 0; // updates run so far
    double masterVolume = 1;
    bool paused = false; // the shell stops calling step() (the window is not yet active)

    void setSize(int w, int h); // sides below 1 are ignored

    Scene* scene() const { return scene_.get(); }
    std::shared_ptr<Scene> sceneShared() const { return scene_; }
    // The constructor of `next` has already run; it becomes current at the end of this frame.
    void setScene(std::shared_ptr<Scene> next);
    Scene* requestedScene() const { return requested_.get(); }

    // One update: the before-update hooks, the scene's update and adding step, then the scene switch
    // if one was requested, then the after-update hooks. Advances `frame`.
    void step();
    // Makes a requested scene current now (the end-of-frame switch); step() calls it.
    void switchScene();
    // Clears the target and draws the current scene.
    void render(Canvas& target);

    // Services run around every update, registered at start-up (Main::init): before, the game-services
    // pump; after, the store's end-of-frame commit.
    HookList beforeUpdate;
    HookList afterUpdate;

    // Real seconds -> updates due, for a window shell: fixed step with catch-up capped at maxCatchUp.
    int updatesDue(double elapsedSeconds);

    // Back to the start-up state (tests): screen, camera, shake, frame counter, volume, pause, catch-up
    // and scenes (both dropped). The two hook lists are kept: they are the process's services, registered
    // once, and a test that resets the loop between frames still commits its store.
    void reset();

  private:
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> requested_;
    double accumulator_ = 0;
};

inline Engine& engine() {
    return Engine::get();
}

} // namespace engine
