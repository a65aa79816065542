/*
 * Sets up an emerging enemy and hands its rise and movement to the shared burrow helpers. The
 * countdown begin goes to both burrowStep and burrowAnimation, so the two work from the same
 * state.
 */
#include "enemies/level_06/Demon.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Combat.h"

namespace {
const bestiary::Burrow kRules{false, {0, 1, 9}, {2, 3, 4, 5}, true, false};
} // namespace

Demon::Demon(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Demon";
    spr = bestiary::sheet(Assets::DEMON_01, 29, 32);
    shadow->scaleY = 0.5;
    addSprite();
    updateGfxList();
    spr->flipped = engine::rand(2) == 1;
}

void Demon::updateGfxList() {
    // The rate of "alive" is chosen per instance, so demons placed together need not rise in step.
    bestiary::add(*spr, {{"dead", {6, 7, 6, 7, 8}, 0.1, false},
                         {"still", {9, 10, 11, 11, 10, 9, 9}, 0.03},
                         {"alive", {9, 9, 0, 9, 0, 0}, engine::choose({0.1, 0.12, 0.13, 0.14, 0.15}), false},
                         {"nest", {0, 9, 0, 9, 9, 9, 0, 9}, 0.1, false},
                         {"walk", {1, 1, 2, 3, 3, 4, 4, 4, 5, 5, 2, 1}, 0.25},
                         {"walkup", {0, 1, 1, 2, 3, 3, 4, 4, 4, 5, 5, 2, 0, 1}, 0.25}});
    bestiary::drawList(*this);
    spr->play("still");
}

void Demon::specificAnimation() {
    bestiary::burrowAnimation(*this, begin, bestiary::firstHeroX(*this), 1, 1, 4, 4);
}

void Demon::update() {
    const int f = spr->frame();
    // The frame is read before burrowStep and Enemy::update run, so the shadow is sized from the
    // frame showing on entry.
    shadow->scale = (f == 2 || f == 3 || f == 4) ? 1 : 1.5;
    bestiary::burrowStep(*this, begin, kRules);
    Enemy::update();
}
