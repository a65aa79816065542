/*
 * Dresses a ghost from its look, names its frames, and leaves walking, posing and death to the
 * bestiary helpers before the common Enemy update.
 */
#include "enemies/level_02/BlueGhost.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look BlueGhost::look{"Blue Ghost", Assets::BLUEGHOST_01, 34, 39, 2, 2, 1};

BlueGhost::BlueGhost(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    // A virtual call inside a constructor stays in this class, so a mini-boss derived from it gets
    // these frames here too.
    updateGfxList();
}

void BlueGhost::updateGfxList() {
    bestiary::add(*spr, {{"dead", {8, 9, 10}, 0.05, false},
                         {"up", {0}, 0.1},
                         {"down", {4}, 0.1},
                         {"walkup", {4, 5}, 0.1},
                         {"walkdown", {0, 1}, 0.1},
                         {"walkleft", {0, 1}, 0.1},
                         {"walkright", {0, 1}, 0.1}});
    bestiary::drawList(*this);
}

void BlueGhost::specificAnimation() {
    // Only the second entry, up, differs: 6 and 7 against 2 and 3.
    bestiary::walkAndPoses(*this, {2, 6, 2, 2}, {3, 7, 3, 3});
}

void BlueGhost::update() {
    if (alerted) runSpeed = 0.2; // kept after calm: it wanders at a third of it
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
