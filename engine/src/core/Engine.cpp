/*
 * Holds the one engine object and drives a frame: step() runs the beforeUpdate hooks, updates the
 * scene, applies its queued entity changes, swaps in a requested scene and runs the afterUpdate
 * hooks. setScene() only stores the request, so the running scene is not replaced in the middle of
 * its own update. updatesDue() turns elapsed time into a number of updates and keeps the unused
 * remainder for the next call.
 */
#include "engine/Engine.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Scene.h"

namespace engine {

Engine& Engine::get() {
    static Engine instance;
    return instance;
}

void HookList::set(std::string name, std::function<void()> hook) {
    for (auto& [n, h] : hooks_)
        if (n == name) {
            // Replacing in place keeps the hook's position in the running order.
            h = std::move(hook);
            return;
        }
    hooks_.emplace_back(std::move(name), std::move(hook));
}

void HookList::setFirst(std::string name, std::function<void()> hook) {
    remove(name);
    hooks_.emplace(hooks_.begin(), std::move(name), std::move(hook));
}

void HookList::remove(std::string_view name) {
    std::erase_if(hooks_, [name](const auto& entry) { return entry.first == name; });
}

bool HookList::has(std::string_view name) const {
    for (const auto& entry : hooks_)
        if (entry.first == name) return true;
    return false;
}

void HookList::run() {
    // By index and on a copy of each hook: a hook may change the list under it.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        const std::function<void()> hook = hooks_[i].second;
        if (hook) hook();
    }
}

void Engine::setSize(int w, int h) {
    if (w < 1 || h < 1) return;
    width = w;
    height = h;
    halfWidth = w / 2.0;
    halfHeight = h / 2.0;
}

void Engine::setScene(std::shared_ptr<Scene> next) {
    requested_ = std::move(next);
}

void Engine::step() {
    beforeUpdate.run();
    if (scene_) {
        scene_->update();
        scene_->updateLists();
    }
    switchScene();
    afterUpdate.run();
    ++frame;
}

void Engine::switchScene() {
    if (!requested_) return;
    // Taken out of requested_ before any callback runs, so a setScene() made in end() or begin()
    // stays stored and takes effect in the next step().
    std::shared_ptr<Scene> next = std::move(requested_);
    requested_.reset();
    std::shared_ptr<Scene> old = std::move(scene_);
    if (old) {
        old->end();
        old->updateLists();
    }
    scene_ = next;
    scene_->updateLists(); // what the constructor queued, and what that queues
    scene_->begin();
    scene_->updateLists(); // what begin() queued
    old.reset();           // the old scene and whatever only it still held go now
}

void Engine::render(Canvas& target) {
    target.clear(0xFF000000u);
    if (scene_) scene_->render(target);
}

int Engine::updatesDue(double elapsedSeconds) {
    if (elapsedSeconds > 0) accumulator_ += elapsedSeconds;
    // At 60 updates per second, 0.04 s gives floor(2.4) = 2 updates, and the 0.4 of an update left
    // over, about 0.0067 s, stays in the accumulator.
    int due = static_cast<int>(std::floor(accumulator_ * updatesPerSecond));
    if (due > maxCatchUp) {
        accumulator_ = 0; // too far behind: drop the backlog rather than spiral
        return maxCatchUp;
    }
    accumulator_ -= static_cast<double>(due) / updatesPerSecond;
    return due;
}

void Engine::reset() {
    scene_.reset();
    requested_.reset();
    // Set aside so that the hooks survive the assignment of a fresh Engine below.
    HookList before = std::move(beforeUpdate), after = std::move(afterUpdate);
    *this = Engine();
    beforeUpdate = std::move(before);
    afterUpdate = std::move(after);
}

} // namespace engine
