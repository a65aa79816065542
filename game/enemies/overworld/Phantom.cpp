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
    magicBolt2 = bestiary::flash(Assets::MAGICBOLT_06);
    addSprite();
    updateGfxList();
}

void Phantom::updateGfxList() {
    bestiary::add(*spr,
                  {{"dead", {7, 8, 9}, 0.05, false}, {"walk", {0, 3, 0, 1, 2, 1, 0, 4, 0, 1, 2, 1}, 0.1}});
    bestiary::drawList(*this);
    gfxList->remove(HPinfoBG.get());
    gfxList->remove(HPinfo.get());
    gfxList->add(magicBolt2);
    gfxList->add(HPinfoBG);
    gfxList->add(HPinfo);
}

void Phantom::specificAnimation() {
    bestiary::walkAndPoses(*this, {5, 5, 5, 5}, {6, 6, 6, 6}, true);
    if (combat->attackHit) beamCannonCounter = 1; // a strike during a burst starts it over
}

void Phantom::update() {
    bestiary::targetFlip(*this, true);
    bestiary::beamBurst(*this, *magicBolt2, -42, 10, "beam");
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
