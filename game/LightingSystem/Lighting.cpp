/*
 * Builds the overlay's white canvas and one reusable light image, keeps the list of registered
 * lights, and repaints the canvas just before it is drawn. Owners reach it through of(), register
 * with add() and then change their Light records; paint() reads those afresh, so a move or a new
 * tint shows without a further call.
 */
#include "LightingSystem/Lighting.h"

#include <algorithm>

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

namespace {

engine::BlendMode blendOf(const std::string& mode) {
    if (mode == "add") return engine::BlendMode::Add;
    if (mode == "normal") return engine::BlendMode::Normal;
    return engine::BlendMode::Subtract; // "subtract", the only mode the levels set
}

} // namespace

Lighting::Lighting() {
    setLayer(drawLayer);
    collidable = false;
    const auto& e = engine::engine();
    canvas = std::make_shared<engine::CanvasGraphic>(e.width, e.height, 0xFFFFFFFFu, true);
    canvas->scrollX = canvas->scrollY = 0;
    size = {0, 0, e.width, e.height};
    darkness = Global::Lightalpha;
    canvas->alpha = darkness;
    canvas->blend = blendOf(Global::blendmode);
    graphic = canvas;

    light = std::make_shared<engine::Image>(Assets::image(Assets::LIGHT_01));
    light->centerOrigin();
    light->tintMode = engine::TintMode::Colorize;
    light->tintAmount = 0.25;
    lights.reserve(32);
}

void Lighting::add(std::shared_ptr<Light> l) {
    if (l) lights.push_back(std::move(l));
}

// The mark comes before the erase, which ends the list's hold on the light; an owner still holding
// it sees the flag. An unregistered pointer changes nothing.
void Lighting::remove(const Light* l) {
    auto it = std::find_if(lights.begin(), lights.end(), [&](const auto& p) { return p.get() == l; });
    if (it == lights.end()) return;
    (*it)->removed = true;
    lights.erase(it);
}

void Lighting::paint() {
    const auto& e = engine::engine();
    // The window may have been resized since the scene began: the overlay always covers the screen.
    if (canvas->width() != e.width || canvas->height() != e.height) {
        canvas->resize(e.width, e.height, 0xFFFFFFFFu);
        size = {0, 0, e.width, e.height};
    }
    canvas->fillRect(size, 0xFFFFFFFFu);
    for (const auto& l : lights) {
        if (l->removed) continue;
        light->color = l->color;
        light->scale = l->scale;
        light->alpha = l->alpha;
        // From level point to canvas point: a light at x 500 with the camera at 420 is drawn at
        // 80.
        canvas->drawGraphic(*light, l->x - e.camera.x, l->y - e.camera.y);
    }
}

void Lighting::render(engine::Canvas& target) {
    paint();
    Entity::render(target);
}

Lighting* Lighting::of(engine::Scene* scene) {
    // A cast across two unrelated bases of the scene; a null scene gives null as well.
    auto* lit = dynamic_cast<LitScene*>(scene);
    return lit ? lit->lighting.get() : nullptr;
}
