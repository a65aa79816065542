/*
 * Runs a beam walker: each update turns it to its target, then lets beamBurst work the strike and
 * its flash, while beamPoses picks body frames from beamCannonCounter.
 */
#include "enemies/level_05/LavaDino.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

LavaDino::LavaDino(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Lava Dino";
    spr = bestiary::sheet(Assets::LAVADINO, 23, 27);
    shadow->scaleX = 1.25;
    shadow->scaleY = 0.5;
    // Made before updateGfxList, which passes it to beamList; update dereferences it without a
    // test.
    magicBolt2 = bestiary::flash(Assets::MAGICBOLT_03);
    addSprite();
    updateGfxList();
}

void LavaDino::updateGfxList() {
    bestiary::add(*spr, {{"dead", {5, 6, 7}, 0.05, false}, {"walk", {0, 1, 0, 2}, 0.1}});
    bestiary::beamList(*this, magicBolt2);
}

void LavaDino::specificAnimation() {
    bestiary::beamPoses(*this, beamCannonCounter);
}

void LavaDino::update() {
    bestiary::targetFlip(*this, true);
    bestiary::beamBurst(*this, *magicBolt2, -24, 4, "beam_02");
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
