/*
 * Reuses the skeleton knight's behaviour but replaces its clips and pose frames to suit another
 * sheet.
 */
#include "enemies/mini_boss/Boss_SkelKnight.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look Boss_SkelKnight::look{
    "Skeleton Knight Boss", Assets::BOSSSKELKNIGHT, 34, 67, 2, 2, 1, true};

Boss_SkelKnight::Boss_SkelKnight(int x, int y) : SkelKnight(x, y, look) {
    // The twin's constructor cut the sheet with the twin's animations; this edition's own come on a fresh
    // cut.
    spr = bestiary::sheet(look.sheet, look.w, look.h, look.lift);
    // This must follow the new cut, since the clips go to whichever sprite spr holds now.
    updateGfxList();
}

void Boss_SkelKnight::updateGfxList() {
    // Each walk passes through its idle frame: 2, 0, 4 around 0 for down and 3, 1, 5 around 1 for
    // up.
    bestiary::add(*spr, {{"dead", {8, 9, 10}, 0.1, false},
                         {"down", {0}, 0.1},
                         {"up", {1}, 0.1},
                         {"walkdown", {2, 0, 4}, 0.1},
                         {"walkleft", {2, 0, 4}, 0.1},
                         {"walkright", {2, 0, 4}, 0.1},
                         {"walkup", {3, 1, 5}, 0.1}});
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void Boss_SkelKnight::specificAnimation() {
    bestiary::walkAndPoses(*this, {11, 12, 11, 11}, {6, 7, 6, 6});
}
