/*
 * Re-places the spot at the current camera in every update, then runs a chain of early returns
 * that ends in flipping the shared flag.
 */
#include "GUI/pvpIco.h"

#include "engine/Engine.h"
#include "engine/input/Actions.h"
#include "scripts/Global.h"
#include "scripts/WorldRules.h"

bool pvpIco::open = false;

pvpIco::pvpIco() {
    setType("inventory");
    setLayer(drawLayer);
    setHitbox(size, size, size / 2, size / 2);
    visible = false;
    place();
}

void pvpIco::place() {
    // The spot stays on one place of the screen: it follows the view.
    const engine::Engine& e = engine::engine();
    x = e.camera.x + e.width - fromRight;
    y = e.camera.y + down;
}

void pvpIco::update() {
    place();
    Global::ShowMap = true;
    const bool action = Global::binder && Global::binder->isActive("map");
    tint = 0;
    if (!world::pointerIn(*this) && !action) return;
    tint = 0.05;
    // A mouse press gets this far only with the pointer on the spot; the action needs no pointer.
    if (!(world::mousePressed() || action)) return;
    if (!Global::levelName.starts_with("ow") && !Global::levelName.starts_with("dw")) return;
    open = !open;
    tint = 0.5;
    if (action) Global::binder->consume("map");
}
