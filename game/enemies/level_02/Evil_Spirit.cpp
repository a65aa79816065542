/*
 * Runs a caster around its orb: specificAnimation decides whether the orb shows and picks the body
 * frame from that, while update places it before the draw list and pose are refreshed. The common
 * Enemy update comes last.
 */
#include "enemies/level_02/Evil_Spirit.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

const bestiary::Look Evil_Spirit::look{"Evil Spirit", Assets::EVIL_SPIRIT_01, 32, 30, 2, 1.5, 1};

Evil_Spirit::Evil_Spirit(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    enemyType = "Mage";
    // The orb has to exist from here on: placeOrb and specificAnimation use it without a null
    // test.
    magicBolt = bestiary::orb(Assets::MAGICBOLT_01);
    magicBoltType = "magic";
    addSprite();
    updateGfxList();
}

void Evil_Spirit::updateGfxList() {
    bestiary::add(*spr, {{"dead", {10, 11, 12}, 0.05, false},
                         {"up", {0}, 0.1},
                         {"down", {4}, 0.1},
                         {"walkup", {5, 6, 5, 7}, 0.1},
                         {"walkdown", {0, 1, 0, 2}, 0.1},
                         {"walkleft", {0, 1, 0, 2}, 0.1},
                         {"walkright", {0, 1, 0, 2}, 0.1}});
    bestiary::casterList(*this);
}

void Evil_Spirit::specificAnimation() {
    const bool up = combat->dir == "up";
    magicBolt->visible = bestiary::orbShown(*this);
    spr->play("walk" + combat->dir);
    // Set after play, so the holding frame has the last word over the walk.
    if (magicBolt->visible) spr->setFrame(up ? 8 : 3);
}

void Evil_Spirit::update() {
    if (alerted) runSpeed = 0.2; // kept after calm: it wanders at a third of it
    placeOrb();
    bestiary::casterList(*this);
    bestiary::casterPose(*this, false);
    Enemy::update();
}

void Evil_Spirit::placeOrb() {
    const bool up = combat->dir == "up";
    magicBolt->x = 0;
    // Facing up, the orb sits 8 px higher and at full scale; the other facings get -16 and half
    // scale.
    magicBolt->y = up ? -24 : -16;
    magicBolt->scale = up ? 1 : 0.5;
}
