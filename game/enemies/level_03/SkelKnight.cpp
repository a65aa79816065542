/*
 * Draws a walker whose left and right share walk frames, mirrored by facing. Each update settles
 * speed, flip, pivot and death pose in that order, and only then runs the common Enemy update.
 */
#include "enemies/level_03/SkelKnight.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look SkelKnight::look{"Skeleton Knight", Assets::SKELKNIGHT, 30, 35, 2, 1, 1};

SkelKnight::SkelKnight(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
}

void SkelKnight::updateGfxList() {
    bestiary::add(*spr, {{"dead", {10, 11, 12}, 0.05, false},
                         {"left", {2}, 0.1},
                         {"right", {1}, 0.1},
                         {"up", {1}, 0.1},
                         {"down", {0}, 0.1},
                         {"walkleft", {0, 3, 0, 4}, 0.1},
                         {"walkright", {0, 3, 0, 4}, 0.1},
                         {"walkdown", {0, 3, 0, 4}, 0.1},
                         {"walkup", {5, 8, 5, 9}, 0.1}});
    bestiary::addIdles(*spr);
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void SkelKnight::specificAnimation() {
    // The second entry is up: 6 and 7 belong with the back-view walk frames 5, 8 and 9.
    bestiary::walkAndPoses(*this, {1, 6, 1, 1}, {2, 7, 2, 2});
}

void SkelKnight::update() {
    if (alerted) runSpeed = 0.3; // kept after calm: it wanders at a third of it
    // Must come before the pivot, which reads flipped: with a 30 px frame the pivot is 24
    // unflipped and 6 flipped.
    bestiary::facingFlip(*this);
    // The pivot sits 6 px inside the blade side; the mini-boss's stays in the middle.
    if (!miniBoss) spr->originX = spr->flipped ? 6 : spr->frameWidth() - 6;
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
