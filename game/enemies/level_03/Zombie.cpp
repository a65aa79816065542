/*
 * Walks and strikes in four directions with separate frames for each, so nothing is mirrored here;
 * bestiary helpers do the posing before the common Enemy update.
 */
#include "enemies/level_03/Zombie.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look Zombie::look{"Zombie", Assets::ZOMBIE_01, 17, 25, 2, 1, 1};

Zombie::Zombie(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
}

void Zombie::updateGfxList() {
    // Walk frames lie in rows of four, ordered down, up, left, right: the third step to the right
    // is 2 * 4 + 3 = 11.
    bestiary::add(*spr, {{"dead", {16, 17, 18}, 0.05, false},
                         {"left", {2}, 0.1},
                         {"right", {1}, 0.1},
                         {"up", {1}, 0.1},
                         {"down", {0}, 0.1},
                         {"walkleft", {2, 6, 10}, 0.1},
                         {"walkright", {3, 7, 11}, 0.1},
                         {"walkup", {1, 5, 9}, 0.1},
                         {"walkdown", {0, 4, 8}, 0.1}});
    bestiary::addIdles(*spr);
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void Zombie::specificAnimation() {
    // Same order as the walk rows. One set starts at 12, the other at 19, because 16 to 18 are the
    // death frames.
    bestiary::walkAndPoses(*this, {19, 20, 21, 22}, {12, 13, 14, 15});
}

void Zombie::update() {
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
