#include "engine/Engine.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Scene.h"

namespace engine {

Engine& Engine::get() {
    static Engine instance;
    return instance;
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
    for (auto& hook : beforeUpdate) hook();
    if (scene_) {
        scene_->update();
        scene_->updateLists();
    }
    switchScene();
    for (auto& hook : afterUpdate) hook();
    ++frame;
}

void Engine::switchScene() {
    if (!requested_) return;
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
    *this = Engine();
}

} // namespace engine
