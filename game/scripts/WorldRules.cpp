/*
 * Small stateless helpers that world objects call for touch tests, store flags, sounds and input.
 * They pass through to the entity, the save store, the sound or the engine's input, adding null
 * checks and coordinate shifts where needed.
 */
#include "scripts/WorldRules.h"

#include "engine/Engine.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "scripts/Global.h"
#include "scripts/saveGame.h"

namespace world {

engine::Entity* hero(const engine::Entity& e) {
    return e.collide("player", e.x, e.y);
}

engine::Entity* touchingHero(const engine::Entity& e) {
    // Only straight neighbours are tried, in this order, and the first hit is returned; diagonal
    // offsets are left out.
    static constexpr int kSides[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const auto& d : kSides)
        if (engine::Entity* h = e.collide("player", e.x + d[0], e.y + d[1])) return h;
    return nullptr;
}

void leaveAtEntry(engine::Entity& e) {
    e.active = e.visible = e.collidable = false;
    // An object that is in no scene is just switched off.
    if (e.scene()) e.scene()->remove(&e);
}

void storeFlag(const std::string& key) {
    saveGame::saveVar(key, key);
}

bool flagSet(const std::string& key) {
    return saveGame::loadVar(key).truthy();
}

void playOnce(const std::shared_ptr<engine::Sound>& sound, double volume) {
    if (sound && !sound->playing()) sound->play(volume);
}

void play(const std::shared_ptr<engine::Sound>& sound, double volume) {
    if (sound) sound->play(volume);
}

double pointerX() {
    // The camera's offset is added to the pointer's position on the screen, so at camera x 256 a
    // pointer at 10 gives 266.
    return engine::input().mouseX() + engine::engine().camera.x;
}

double pointerY() {
    return engine::input().mouseY() + engine::engine().camera.y;
}

bool pointerIn(const engine::Entity& e) {
    return e.collidePoint(e.x, e.y, pointerX(), pointerY());
}

bool mousePressed() {
    return engine::input().mousePressed();
}

bool actionTapped() {
    // Without a binder this reads as not tapped.
    return Global::binder && Global::binder->isActive("action", 0.03);
}

bool actionActive() {
    return Global::actionActive("action");
}

bool characterSheetPresent(const engine::Scene& s) {
    return s.typeCount("list") > 0;
}

} // namespace world
