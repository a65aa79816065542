/*
 * Builds a larva without a look record: position, name and sheet are set by hand, then its fixed
 * hit points. Each update lurches first and runs the common Enemy update after.
 */
#include "enemies/level_04/GhostBaby.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Heart.h"

GhostBaby::GhostBaby(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Ghost Larva";
    spr = bestiary::sheet(Assets::GHOSTBABY, 23, 20);
    addSprite();
    updateGfxList();
    // Set after addSprite, so the 6 replaces whatever the heart was given there.
    heart->HP = 6;
    maxHP = 6;
    spr->flipped = engine::rand(2) == 1;
}

void GhostBaby::updateGfxList() {
    bestiary::add(
        *spr, {{"dead", {4, 5, 6}, 0.1, false}, {"alive", {2}, 0.1, false}, {"walk", {0, 2, 2, 1}, 0.15}});
    bestiary::drawList(*this, false);
    spr->play("alive");
}

void GhostBaby::specificAnimation() {
    bestiary::riserAnimation(*this, 3, 1);
}

void GhostBaby::update() {
    bestiary::lurch(*this);
    Enemy::update();
}
