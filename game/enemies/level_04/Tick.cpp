/*
 * Runs a burrower on the begin countdown, which burrowStep and burrowAnimation share. The
 * constructor leaves it on its still frame with the shadow off, and kRules tells burrowStep which
 * frames hold it and which let it go.
 */
#include "enemies/level_04/Tick.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Combat.h"

namespace {
// Frame 7 releases the up-walk as frame 2 does the side walk: without it a Tick facing up would
// stay held for good.
const bestiary::Burrow kRules{false, {0, 1, 5, 6}, {2, 7}, false, true};
} // namespace

const bestiary::Look Tick::look{"Tick", Assets::TICK, 23, 27, 2, 1, 0.75};

Tick::Tick(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    addSprite();
    updateGfxList();
    spr->flipped = engine::rand(2) == 1;
    shadow->visible = false;
}

void Tick::updateGfxList() {
    // Each walkup frame is the walk frame plus 5, so the frames in kRules and burrowAnimation come
    // in pairs: 0 and 5, 1 and 6, 2 and 7, 3 and 8.
    bestiary::add(
        *spr,
        {{"dead", {13, 14, 15, 16}, 0.1, false},
         {"still", {10}, 0.1, false},
         {"alive", {10, 11, 12, 11, 12, 12, 2, 3, 4}, engine::choose({0.1, 0.12, 0.13, 0.14, 0.15}), false},
         {"nest", {0, 1, 12, 11, 10}, 0.1, false},
         {"walk", {0, 1, 1, 2, 3, 3, 4, 1, 0}, 0.1},
         {"walkup", {5, 6, 6, 7, 8, 8, 9, 6, 5}, 0.1}});
    bestiary::drawList(*this);
    spr->play("still");
}

void Tick::specificAnimation() {
    bestiary::burrowAnimation(*this, begin, bestiary::firstHeroX(*this), 3, 8, 1, 6);
}

void Tick::update() {
    // Read before burrowStep, so the shadow follows the frame left by earlier updates.
    const int f = spr->frame();
    shadow->scale = (f == 2 || f == 3 || f == 4) ? 0.5 : 1;
    bestiary::burrowStep(*this, begin, kRules);
    Enemy::update();
}
