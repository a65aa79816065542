/*
 * Pairs the body sprite with a separate flash graphic and gives both to the shared beam helpers,
 * which handle drawing, poses and the burst. The burst and the death pose come before the base
 * enemy step in update().
 */
#include "enemies/overworld/Phantom.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

Phantom::Phantom(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Phantom";
    spr = bestiary::sheet(Assets::FIEND_03, 31, 45);
    shadow->scaleX = 1.25;
    shadow->scaleY = 0.5;
    // Must be made before updateGfxList(), which passes it to beamList().
    magicBolt2 = bestiary::flash(Assets::MAGICBOLT_06);
    addSprite();
    updateGfxList();
}

void Phantom::updateGfxList() {
    bestiary::add(*spr,
                  {{"dead", {7, 8, 9}, 0.05, false}, {"walk", {0, 3, 0, 1, 2, 1, 0, 4, 0, 1, 2, 1}, 0.1}});
    bestiary::beamList(*this, magicBolt2);
}

void Phantom::specificAnimation() {
    bestiary::beamPoses(*this, beamCannonCounter);
}

void Phantom::update() {
    bestiary::targetFlip(*this, true);
    bestiary::beamBurst(*this, *magicBolt2, -42, 10, "beam");
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
