/*
 * Runs a burrower with a single view: begin passes through burrowStep and burrowAnimation, and
 * kRules sets the holding and releasing frames.
 */
#include "enemies/level_05/LavaWorm.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Combat.h"

namespace {
// Walking shows 0, 1, 0, 2: 0 holds the worm, 1 is in neither list, and 2 releases it.
const bestiary::Burrow kRules{true, {0}, {2, 3, 4, 5}, true, false};
} // namespace

const bestiary::Look LavaWorm::look{"Lava Worm", Assets::LAVAWORM, 28, 20, 1, 1.5, 1};

LavaWorm::LavaWorm(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
    spr->flipped = engine::rand(2) == 1;
}

void LavaWorm::updateGfxList() {
    // walk and walkup are the same, as there are no back-view frames. The emergence speed is
    // picked per worm, so neighbours need not rise in step.
    bestiary::add(*spr, {{"dead", {0, 5, 6, 7}, 0.1, false},
                         {"still", {0}, 0.03},
                         {"alive", {0}, engine::choose({0.1, 0.12, 0.13, 0.14, 0.15}), false},
                         {"walk", {0, 1, 0, 2}, 0.1},
                         {"walkup", {0, 1, 0, 2}, 0.1}});
    bestiary::drawList(*this);
    spr->play("still");
}

void LavaWorm::specificAnimation() {
    bestiary::burrowAnimation(*this, begin, playerX, 3, 3, 4, 4);
}

void LavaWorm::update() {
    bestiary::burrowStep(*this, begin, kRules);
    Enemy::update();
}
