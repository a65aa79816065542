/*
 * Builds an armoured walker from a look, so a derived edition can reuse the set-up with another
 * sheet. Clips are registered once, walkAndPoses picks among them, and update adjusts speed and
 * shadow before the common enemy step.
 */
#include "enemies/level_06/DemonKnight.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look DemonKnight::look{"Demon Knight", Assets::DEMON_02, 17, 34, 2, 1, 0.5};

DemonKnight::DemonKnight(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
}

void DemonKnight::updateGfxList() {
    bestiary::add(*spr, {{"dead", {3, 10, 11, 12}, 0.05, false},
                         {"up", {0}, 0.1},
                         {"down", {4}, 0.1},
                         {"walkup", {6, 5, 7}, 0.1},
                         {"walkdown", {1, 0, 2}, 0.1},
                         {"walkleft", {1, 0, 2}, 0.1},
                         {"walkright", {1, 0, 2}, 0.1}});
    bestiary::drawList(*this);
}

void DemonKnight::specificAnimation() {
    bestiary::walkAndPoses(*this, {3, 8, 3, 3}, {4, 9, 4, 4});
}

void DemonKnight::update() {
    if (alerted) runSpeed = 0.4; // kept after calm: it wanders at a third of it
    // Frames 2 and 7 end the walk cycles (1, 0, 2 and 6, 5, 7), so the shadow shrinks once per
    // cycle.
    shadow->scale = (spr->frame() == 2 || spr->frame() == 7) ? 0.8 : 1;
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
