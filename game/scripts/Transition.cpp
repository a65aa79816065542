#include "scripts/Transition.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"

Transition::Transition(double fadeDir, std::function<void()> callback)
    : fadeDir(fadeDir), callback(std::move(callback)) {
    setLayer(drawLayer);
    collidable = false;
    const auto& e = engine::engine();
    canvas = std::make_shared<engine::CanvasGraphic>(e.width, e.height, 0xFF000000u);
    canvas->alpha = std::clamp(fadeDir, 0.0, 1.0);
    graphic = canvas;
    x = e.camera.x;
    y = e.camera.y;
}

void Transition::update() {
    if (counter > 0) counter -= 0.1;
    const auto& e = engine::engine();
    x = e.camera.x;
    y = e.camera.y;
    if (counter < 0.01) {
        const double step = fadeDir == 1 ? -0.1 : 0.003;
        canvas->alpha = std::clamp(canvas->alpha + step, 0.0, 1.0);
    }
    if (fadeDir == 0 && callback && canvas->alpha == 1) callback();
    if (fadeDir == 1 && canvas->alpha == 0 && scene()) scene()->remove(this);
}

void Transition::render(engine::Canvas& target) {
    // The camera sets the view after this overlay has updated (a new level's first frame moves it from
    // the old level's view): follow it once more, or a strip of the level shows through the black.
    const auto& e = engine::engine();
    x = e.camera.x;
    y = e.camera.y;
    Entity::render(target);
}
