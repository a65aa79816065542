/*
 * Runs a heavy walker drawn from the side only: all four facings share one walk and the same two
 * poses, and targetFlip does the turning before the common Enemy update.
 */
#include "enemies/level_05/LavaFat.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Combat.h"

const bestiary::Look LavaFat::look{"Lava Fat", Assets::LAVAFAT, 32, 37, 1, 1.5, 1};

LavaFat::LavaFat(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
    // Chooses the side it shows until targetFlip turns it.
    spr->flipped = engine::rand(2) == 1;
}

void LavaFat::updateGfxList() {
    bestiary::add(*spr, {{"dead", {6, 7, 8}, 0.1, false}, {"still", {0}, 0.03}, {"walk", {0, 1, 0, 2}, 0.1}});
    bestiary::drawList(*this);
    spr->play("still");
}

void LavaFat::specificAnimation() {
    bestiary::walkAndPoses(*this, {3, 3, 3, 3}, {4, 4, 4, 4}, true);
}

void LavaFat::update() {
    bestiary::targetFlip(*this, false);
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
