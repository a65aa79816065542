/*
 * Sets up a drifting ghost whose per-frame work is the shared drift followed by the base enemy
 * step. Its animation keeps "walk" running and lays strike poses over it from the combat flags.
 */
#include "enemies/overworld/BlackGhost.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

BlackGhost::BlackGhost(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Black Ghost";
    spr = bestiary::sheet(Assets::BLACKGHOST_01, 25, 35);
    shadow->scaleX = 1.5;
    addSprite();
    updateGfxList();
}

void BlackGhost::updateGfxList() {
    bestiary::add(*spr, {{"dead", {6, 7, 8}, 0.05, false}, {"walk", {0, 0, 0, 1, 1, 2, 3, 2, 1}, 0.1}});
    bestiary::drawList(*this);
}

void BlackGhost::specificAnimation() {
    spr->play("walk");
    // Set after play(), so the pose replaces the walk frame; the hit test comes last and wins if
    // both flags are up.
    if (combat->attackPrep) spr->setFrame(4);
    if (combat->attackHit) spr->setFrame(5);
}

void BlackGhost::update() {
    bestiary::drift(*this);
    Enemy::update();
}
