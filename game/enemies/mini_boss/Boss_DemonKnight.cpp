/*
 * Reuses the demon knight's update but replaces its clips and pose frames to suit another sheet.
 */
#include "enemies/mini_boss/Boss_DemonKnight.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look Boss_DemonKnight::look{
    "Demon Knight Boss", Assets::BOSSDEMONKNIGHT, 34, 68, 2, 2, 1, true};

Boss_DemonKnight::Boss_DemonKnight(int x, int y) : DemonKnight(x, y, look) {
    // The twin's constructor cut the sheet with the twin's animations; this edition's own come on a fresh
    // cut.
    spr = bestiary::sheet(look.sheet, look.w, look.h, look.lift);
    // Virtual calls made while the base was being constructed ran DemonKnight's version; here the
    // call reaches this class and fills the new sprite.
    updateGfxList();
}

void Boss_DemonKnight::updateGfxList() {
    bestiary::add(*spr, {{"dead", {3, 10, 11, 12}, 0.05, false},
                         {"up", {0}, 0.1},
                         {"down", {4}, 0.1},
                         {"walkup", {3, 1, 5}, 0.1},
                         {"walkdown", {2, 0, 4}, 0.1},
                         {"walkleft", {2, 0, 4}, 0.1},
                         {"walkright", {2, 0, 4}, 0.1}});
    bestiary::drawList(*this);
}

void Boss_DemonKnight::specificAnimation() {
    // The second set reuses 0 and 1, the middle frames of the walks.
    bestiary::walkAndPoses(*this, {6, 7, 6, 6}, {0, 1, 0, 0});
}
