/*
 * Builds a standalone four-way walker from a file-local look, with the same walking rule beside a
 * hero as the slave. Speed and the death pose are settled before the common enemy step.
 */
#include "enemies/mini_boss/Boss_Rogue.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

namespace {
const bestiary::Look kLook{"Rogue Boss", Assets::BOSSROGUE, 34, 52, 4, 2, 1, true};
} // namespace

Boss_Rogue::Boss_Rogue(int x, int y) {
    bestiary::dress(*this, x, y, kLook);
    addSprite();
    updateGfxList();
}

void Boss_Rogue::updateGfxList() {
    // Only facing up has its own drawings: it steps between 1 and 3, while the other three facings
    // share 0 and 2. Left and right therefore look the same as down.
    bestiary::add(*spr, {{"dead", {6, 7, 8}, 0.1, false},
                         {"still", {0}, 0.1},
                         {"left", {0}, 0.1},
                         {"right", {0}, 0.1},
                         {"up", {1}, 0.1},
                         {"down", {0}, 0.1},
                         {"walkleft", {0, 2}, 0.1},
                         {"walkright", {0, 2}, 0.1},
                         {"walkdown", {0, 2}, 0.1},
                         {"walkup", {1, 3}, 0.1}});
    bestiary::addIdles(*spr);
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void Boss_Rogue::specificAnimation() {
    bestiary::walkUnlessBeside(*this, {9, 10, 9, 9}, {11, 12, 11, 11});
}

void Boss_Rogue::update() {
    if (alerted) runSpeed = 0.4; // kept after calm: it wanders at a third of it
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
