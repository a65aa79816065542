/*
 * Sets up a small enemy with a half-size shadow that drifts before the base enemy step. Its
 * animation code asks for "walk" alone, so no strike pose is laid over it.
 */
#include "enemies/overworld/Shroom.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

Shroom::Shroom(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Shroom";
    spr = bestiary::sheet(Assets::SHROOM_01, 13, 15);
    shadow->scaleX = 0.5;
    shadow->scaleY = 0.5;
    addSprite();
    updateGfxList();
}

void Shroom::updateGfxList() {
    bestiary::add(*spr, {{"dead", {4, 5, 6}, 0.05, false}, {"walk", {0, 0, 0, 1, 1, 2, 3, 2, 1}, 0.1}});
    bestiary::drawList(*this);
}

void Shroom::specificAnimation() {
    spr->play("walk");
}

void Shroom::update() {
    bestiary::drift(*this);
    Enemy::update();
}
