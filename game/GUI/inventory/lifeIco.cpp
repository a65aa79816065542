/*
 * Pins the spot to the screen before testing the pointer against it, then reads the input and
 * flips the flag shared through screenflags, all in one update.
 */
#include "GUI/inventory/lifeIco.h"

#include "GUI/ScreenFixed.h"
#include "GUI/inventory/InventoryIco.h"
#include "engine/Scene.h"
#include "scripts/Global.h"
#include "scripts/PlayServices.h"
#include "scripts/WorldRules.h"

lifeIco::lifeIco() {
    setType("inventory");
    setLayer(drawLayer);
    setHitbox(size, size, size / 2, size / 2);
    visible = false; // an undrawn spot
}

void lifeIco::openInv() {
    if (PlayServices* play = PlayServices::of(scene())) play->openCharacterSheet(true);
}

void lifeIco::update() {
    screenX_ = 23;
    screenY_ = Global::alignY - 22;
    screenfixed::follow(*this, screenX_, screenY_);

    // The equipment screen takes "stats" (it flips a lock there) before this button may see it.
    const bool stats = !InventoryIco::open && Global::actionActive("stats");
    const bool back = Global::actionActive("back");
    tint = 0;
    if (!(world::pointerIn(*this) || stats || back)) return;
    const bool click = world::mousePressed();
    tint = 0.05;
    if ((click || stats) && !open) {
        openInv();
        open = true;
        // A click opens the sheet with the selection back at 0, 0; "stats" keeps the selection,
        // even when a click falls in the same frame.
        if (click && !stats) Global::itemSelectedX = Global::itemSelectedY = 0;
        tint = 0.5;
    } else if ((click || stats || back) && open) {
        open = false;
        tint = 0.5;
        // Used up only where it closes the sheet; with the sheet closed, "back" stays active for
        // other readers.
        if (back) Global::consumeAction("back");
    }
    if (stats) Global::consumeAction("stats");
}
