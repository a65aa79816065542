/*
 * Walks a snake whose side frames are drawn once and mirrored. Each update sets the alerted speed,
 * flips by facing, takes the death pose if needed and then runs the common Enemy update.
 */
#include "enemies/level_04/Snake.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look Snake::look{"Snake", Assets::SNAKE, 17, 25, 2, 1.5, 1};

Snake::Snake(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
}

void Snake::updateGfxList() {
    // The sheet runs in rows of five, down from 0, up from 5 and sideways from 10: three walk
    // frames, then two poses, so sideways ends in 13 and 14.
    bestiary::add(*spr, {{"dead", {15, 16, 17}, 0.05, false},
                         {"left", {2}, 0.1},
                         {"right", {1}, 0.1},
                         {"up", {1}, 0.1},
                         {"down", {0}, 0.1},
                         {"walkleft", {10, 11, 12}, 0.1},
                         {"walkright", {10, 11, 12}, 0.1},
                         {"walkup", {5, 6, 7}, 0.1},
                         {"walkdown", {0, 1, 2}, 0.1}});
    bestiary::addIdles(*spr);
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void Snake::specificAnimation() {
    bestiary::walkAndPoses(*this, {3, 8, 13, 13}, {4, 9, 14, 14});
}

void Snake::update() {
    if (alerted) runSpeed = 0.4; // kept after calm: it wanders at a third of it
    // walkleft and walkright use the same frames, so this flip is what tells them apart.
    bestiary::facingFlip(*this);
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
