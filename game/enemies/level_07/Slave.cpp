/*
 * Builds a four-way walker whose walking depends on whether a hero is beside it. Boss_Slave and
 * Boss_Knight pass their own looks but keep these frame numbers, so a change to a clip or pose
 * must suit all three sheets.
 */
#include "enemies/level_07/Slave.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look Slave::look{"Slave", Assets::SLAVE, 31, 29, 4, 1, 1};

Slave::Slave(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
}

void Slave::updateGfxList() {
    // Each walk passes through its idle frame: left steps 6, 2, 10 around idle 2, and right 7, 3,
    // 11 around 3.
    bestiary::add(*spr, {{"dead", {16, 17, 18}, 0.1, false},
                         {"left", {2}, 0.1},
                         {"right", {3}, 0.1},
                         {"up", {1}, 0.1},
                         {"down", {0}, 0.1},
                         {"walkleft", {6, 2, 10}, 0.1},
                         {"walkright", {7, 3, 11}, 0.1},
                         {"walkup", {5, 1, 9}, 0.1},
                         {"walkdown", {4, 0, 8}, 0.1}});
    bestiary::addIdles(*spr);
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void Slave::specificAnimation() {
    bestiary::walkUnlessBeside(*this, {19, 20, 21, 22}, {12, 13, 14, 15});
}

void Slave::update() {
    if (alerted) runSpeed = 0.4; // kept after calm: it wanders at a third of it
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
