/*
 * Builds the knight from a look record, so name, sheet and sizes are data and another edition can
 * reuse the same animations and update. Before the base enemy step, update() handles the turn
 * toward the target and, once dead, the death pose.
 */
#include "enemies/overworld/IceKnight.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look IceKnight::look{"IceKnight", Assets::ICE_KNIGHT, 46, 52, 2, 1.5, 1};

// The parameter hides the static member of the same name, so the look passed in is the one
// applied.
IceKnight::IceKnight(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
}

void IceKnight::updateGfxList() {
    bestiary::add(*spr, {{"dead", {6, 7, 8, 9, 10}, 0.075, false},
                         {"left", {0}, 0.1},
                         {"right", {0}, 0.1},
                         {"up", {0}, 0.1},
                         {"down", {0}, 0.1},
                         {"walk", {1, 3, 2, 3}, 0.05}});
    bestiary::addIdles(*spr);
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void IceKnight::specificAnimation() {
    bestiary::walkAndPoses(*this, {4, 4, 4, 4}, {5, 5, 5, 5}, true);
}

void IceKnight::update() {
    bestiary::targetFlip(*this, true);
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
