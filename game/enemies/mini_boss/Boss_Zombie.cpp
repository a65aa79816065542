/*
 * Reuses the zombie's update but replaces its clips and pose frames to suit another sheet.
 */
#include "enemies/mini_boss/Boss_Zombie.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look Boss_Zombie::look{"Boss Zombie", Assets::BOSSZOMBIE, 34, 50, 2, 2, 1, true};

Boss_Zombie::Boss_Zombie(int x, int y) : Zombie(x, y, look) {
    // The twin's constructor cut the sheet with the twin's animations; this edition's own come on a fresh
    // cut.
    spr = bestiary::sheet(look.sheet, look.w, look.h, look.lift);
    // The base constructor could reach only Zombie's version of this method, so it is called again
    // for the new sprite.
    updateGfxList();
}

void Boss_Zombie::updateGfxList() {
    // "alive" opens on 18, the last frame of "dead", and works back to 16, so rising reuses the
    // death drawings.
    bestiary::add(*spr, {{"dead", {16, 17, 18}, 0.1, false},
                         {"alive", {18, 17, 16, 17, 16}, 0.025, false},
                         {"down", {0}, 0.1},
                         {"up", {1}, 0.1},
                         {"left", {2}, 0.1},
                         {"right", {3}, 0.1},
                         {"walkdown", {4, 0, 8}, 0.1},
                         {"walkup", {5, 1, 9}, 0.1},
                         {"walkleft", {6, 2, 10}, 0.1},
                         {"walkright", {7, 3, 11}, 0.1}});
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void Boss_Zombie::specificAnimation() {
    // The first set is the four idle frames; only the second, 12 to 15, has drawings of its own.
    bestiary::walkAndPoses(*this, {0, 1, 2, 3}, {12, 13, 14, 15});
}
