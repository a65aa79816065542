/*
 * Sets up an emerging enemy on the same burrow helpers as the demon, with its own rules and
 * frames. Both helpers receive begin, which carries the progress of the emergence.
 */
#include "enemies/level_06/Fetus.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Combat.h"

namespace {
const bestiary::Burrow kRules{true, {0, 1}, {2, 3, 4, 5}, true, false};
} // namespace

Fetus::Fetus(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Fetus";
    spr = bestiary::sheet(Assets::FETUS, 53, 33, 1);
    shadow->scaleX = 3.5;
    addSprite();
    updateGfxList();
    spr->flipped = engine::rand(2) == 1;
}

void Fetus::updateGfxList() {
    // "walk" and "walkup" list the same frames, so facing up looks no different.
    bestiary::add(*spr, {{"dead", {3, 4, 5, 6}, 0.1, false},
                         {"still", {0}, 0.03},
                         {"alive", {0}, engine::choose({0.1, 0.12, 0.13, 0.14, 0.15}), false},
                         {"walk", {0, 1, 1, 1, 0, 2}, 0.055},
                         {"walkup", {0, 1, 1, 1, 0, 2}, 0.055}});
    bestiary::drawList(*this);
    spr->play("still");
}

void Fetus::specificAnimation() {
    // This passes the stored playerX, where the demon asks for the first hero's position on each
    // call.
    bestiary::burrowAnimation(*this, begin, playerX, 3, 3, 4, 4);
}

void Fetus::update() {
    bestiary::burrowStep(*this, begin, kRules);
    Enemy::update();
}
