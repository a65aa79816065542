/*
 * Sets up an enemy that begins in a one-frame "alive" pose and leaves its rising and walking
 * frames to the shared riser animation. Its own movement step is the lurch, run before the base
 * enemy update.
 */
#include "enemies/overworld/SandGhost.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"

SandGhost::SandGhost(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Sand Ghost";
    spr = bestiary::sheet(Assets::SANDGHOST, 46, 40);
    shadow->scaleX = 2;
    addSprite();
    updateGfxList();
    // rand(2) gives 0 or 1, so about half the ghosts start mirrored.
    spr->flipped = engine::rand(2) == 1;
}

void SandGhost::updateGfxList() {
    bestiary::add(*spr,
                  {{"dead", {4, 5, 6}, 0.1, false}, {"alive", {2}, 0.1, false}, {"walk", {0, 2, 2, 1}, 0.1}});
    bestiary::drawList(*this);
    spr->play("alive");
}

void SandGhost::specificAnimation() {
    bestiary::riserAnimation(*this, 3, 1);
}

void SandGhost::update() {
    bestiary::lurch(*this);
    Enemy::update();
}
