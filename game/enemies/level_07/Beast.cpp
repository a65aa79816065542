/*
 * Builds a four-way walker from a look, which lets the mini-boss reuse all of its behaviour on a
 * larger sheet. The constructor dresses the enemy first, since the clips are added to the sprite.
 */
#include "enemies/level_07/Beast.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look Beast::look{"Beast", Assets::BEAST, 22, 25, 2, 1.5, 1};

Beast::Beast(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
}

void Beast::updateGfxList() {
    // Right has its own drawings (3 to 5), while down borrows those of left (0 to 2).
    bestiary::add(*spr, {{"dead", {15, 16, 17}, 0.1, false},
                         {"left", {0}, 0.1},
                         {"right", {3}, 0.1},
                         {"up", {10}, 0.1},
                         {"down", {0}, 0.1},
                         {"walkleft", {0, 1, 0, 2}, 0.1},
                         {"walkdown", {0, 1, 0, 2}, 0.1},
                         {"walkright", {3, 4, 3, 5}, 0.1},
                         {"walkup", {10, 11, 10, 12}, 0.1}});
    bestiary::addIdles(*spr);
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void Beast::specificAnimation() {
    // Each frame in the second set follows its partner in the first: 6 then 7, 13 then 14, 8 then
    // 9.
    bestiary::walkAndPoses(*this, {6, 13, 6, 8}, {7, 14, 7, 9});
}

void Beast::update() {
    if (alerted) runSpeed = 0.4; // kept after calm: it wanders at a third of it
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
