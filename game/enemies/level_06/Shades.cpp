/*
 * Runs a four-way walker with slow idles and a long first rest. The clip played last decides the
 * mirroring, then a walk clip may start, and attack frames go on top, so the order inside
 * specificAnimation matters.
 */
#include "enemies/level_06/Shades.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Combat.h"

Shades::Shades(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Shade";
    spr = bestiary::sheet(Assets::FIEND_02, 15, 25);
    addSprite();
    updateGfxList();
    spr->flipped = engine::rand(2) == 1;
    stoptimer = engine::choose({30.0, 60.0, 90.0}); // the idle walk counts it down by 0.01 per calm frame
}

void Shades::updateGfxList() {
    // Called once per idle clip, so the four facings of one shade can run at different rates.
    auto slow = [] { return engine::choose({0.01, 0.011, 0.012, 0.013, 0.014, 0.015}); };
    // Left and right share their frames; only the mirroring tells them apart.
    bestiary::add(*spr, {{"dead", {15, 16}, 0.05, false},
                         {"up", {10, 1}, slow()},
                         {"down", {12, 4}, slow()},
                         {"left", {14, 7}, slow()},
                         {"right", {14, 7}, slow()},
                         {"walkleft", {0, 1, 2}, 0.15},
                         {"walkright", {0, 1, 2}, 0.15},
                         {"walkup", {6, 7, 8}, 0.15},
                         {"walkdown", {3, 4, 5}, 0.15}});
    bestiary::drawList(*this);
}

void Shades::specificAnimation() {
    // The side walk sets the mirroring, which then holds through the idle.
    if (spr->currentAnim() == "walkright") spr->flipped = true;
    if (spr->currentAnim() == "walkleft") spr->flipped = false;
    // An alerted shade beside a hero starts no walk clip here unless stopped is false.
    if ((alerted && !bestiary::heroBeside(*this)) || !stopped) spr->play("walk" + combat->dir);
    if (combat->attackPrep) spr->setFrame(bestiary::ByFacing{11, 13, 9, 9}.of(combat->dir));
    // Coming after the windup line, the strike frame wins if both flags are set.
    if (combat->attackHit) spr->setFrame(bestiary::ByFacing{12, 14, 10, 10}.of(combat->dir));
}

void Shades::update() {
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
