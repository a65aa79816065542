/*
 * Dresses a small walker from its look and lets the bestiary helpers walk and pose it; its own
 * touch is a shadow scaled by the current sprite frame.
 */
#include "enemies/level_02/GhostBlob.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look GhostBlob::look{"Glob", Assets::GHOSTBLOB_01, 15, 14, 2, 1, 1};

GhostBlob::GhostBlob(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
}

void GhostBlob::updateGfxList() {
    bestiary::add(*spr, {{"dead", {3, 10, 11, 12}, 0.05, false},
                         {"up", {0}, 0.1},
                         {"down", {4}, 0.1},
                         {"walkup", {5, 6, 7}, 0.1},
                         {"walkdown", {0, 1, 2}, 0.1},
                         {"walkleft", {0, 1, 2}, 0.1},
                         {"walkright", {0, 1, 2}, 0.1}});
    bestiary::drawList(*this);
}

void GhostBlob::specificAnimation() {
    bestiary::walkAndPoses(*this, {3, 8, 3, 3}, {4, 9, 4, 4});
}

void GhostBlob::update() {
    if (alerted) runSpeed = 0.4; // kept after calm: it wanders at a third of it
    // 2 and 7 end the front and back walks; the poses 3, 4, 8 and 9 leave the shadow at 1. The
    // frame is read before Enemy::update, so it is the one left from earlier.
    shadow->scale = (spr->frame() == 2 || spr->frame() == 7) ? 0.8 : 1;
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
