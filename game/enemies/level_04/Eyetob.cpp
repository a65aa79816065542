/*
 * Runs a caster that drifts in a loop while calm: orbit01 supplies the position and orbpos the
 * angle of its next restart. Once it is alerted or dead that step is skipped, and only the orb,
 * draw list, pose and common Enemy update go on.
 */
#include "enemies/level_04/Eyetob.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"
#include "scripts/Global.h"

const bestiary::Look Eyetob::look{"Eyetob", Assets::EYETOB, 17, 25, 2, 1.5, 1};

Eyetob::Eyetob(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    enemyType = "Mage";
    magicBolt = bestiary::orb(Assets::MAGICBOLT_03);
    magicBoltType = "fire";
    addSprite();
    updateGfxList();
    orbit01 = std::make_shared<engine::CircularMotion>();
    // x and y are the constructor's parameters. The motion must be set up here, because the first
    // calm update already copies its point into the position.
    orbit01->setMotionSpeed(x, y - 8, 14, orbpos, true, 1);
    addTween(orbit01, true);
}

void Eyetob::updateGfxList() {
    bestiary::add(*spr, {{"dead", {6, 7, 8}, 0.05, false},
                         {"up", {0}, 0.1},
                         {"down", {1}, 0.1},
                         {"walkup", {1}, 0.1},
                         {"walkdown", {0}, 0.1},
                         {"walkleft", {0}, 0.1},
                         {"walkright", {0}, 0.1}});
    bestiary::casterList(*this);
}

void Eyetob::specificAnimation() {
    const bool up = combat->dir == "up";
    magicBolt->visible = bestiary::orbShown(*this);
    spr->play("walk" + combat->dir);
    if (magicBolt->visible) spr->setFrame(up ? 3 : 2);
}

void Eyetob::update() {
    if (!dead && !alerted) {
        // The calm loop: step onto the motion's point, then start a tiny circle about it 3 degrees on.
        x = orbit01->x;
        y = orbit01->y;
        // The angle is not wrapped: after 120 calm frames it stands at -360, one full turn.
        orbpos -= 3;
        orbit01->setMotionSpeed(x, y, 0.25, orbpos, true, 1);
        orbit01->start();
    }
    placeOrb();
    bestiary::casterList(*this);
    bestiary::casterPose(*this);
    Enemy::update();
}

void Eyetob::placeOrb() {
    const bool up = combat->dir == "up";
    if (up) {
        magicBolt->x = 0;
    } else if (alerted) {
        // With the player at 90 and this caster at 100 the orb goes to -8; equal positions give 8.
        magicBolt->x = Global::PlayerX < x ? -8 : 8;
    } // calm, the orb keeps its side
    magicBolt->y = up ? -24 : -16;
}
