/*
 * Runs a caster that also lays eggs. update gives summonCycle the countdown and whether there is
 * room, and specificAnimation reads that countdown to pick frames. The orb is placed before the
 * draw list is refreshed, and the common Enemy update comes last.
 */
#include "enemies/level_04/Ghost.h"

#include "enemies/Bestiary.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "scripts/Factory.h"

const bestiary::Look Ghost::look{"Ghost", Assets::GHOST, 33, 32, 2, 1.5, 1};

Ghost::Ghost(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    enemyType = "Mage";
    magicBolt = bestiary::orb(Assets::MAGICBOLT_03);
    magicBoltType = "fire";
    addSprite();
    updateGfxList();
}

void Ghost::updateGfxList() {
    bestiary::add(*spr, {{"dead", {12, 13, 14}, 0.05, false},
                         {"walkup", {4, 5, 6, 7, 6, 5}, 0.025},
                         {"walkdown", {0, 1, 2, 2, 1}, 0.025},
                         {"walkleft", {0, 1, 2, 2, 1}, 0.025},
                         {"walkright", {0, 1, 2, 2, 1}, 0.025}});
    bestiary::casterList(*this);
}

void Ghost::specificAnimation() {
    const bool up = combat->dir == "up";
    magicBolt->visible = bestiary::orbShown(*this);
    spr->play("walk" + combat->dir);
    if (magicBolt->visible || summonCounter < 0.25) spr->setFrame(up ? 10 : 8);
    // The last test wins: at -0.1 the frame goes from 8 to 2, even with the orb showing, or from
    // 10 to 7 facing up.
    if (summonCounter < 0) spr->setFrame(up ? 7 : 2);
}

void Ghost::update() {
    if (!dead) {
        // A null scene ends the test before the counts and means no room, which the lambda relies
        // on when it dereferences scene().
        const auto* s = scene();
        // Hatched shells and blood puddles count as "corpse"; a crowded floor gets no more eggs at all.
        const bool room =
            s && s->typeCount("egg") < 10 && s->typeCount("corpse") < 10 && s->typeCount("enemy") < 64;
        bestiary::summonCycle(*this, summonCounter, summonReady, room, 0.2, 5, [this] {
            // From (100, 80) the egg is placed at (92, 61).
            factory::add(*scene(), "GhostEgg", {static_cast<int>(x) - 8, static_cast<int>(y) - 19});
        });
    }
    placeOrb();
    bestiary::casterList(*this);
    bestiary::casterPose(*this);
    Enemy::update();
}

void Ghost::placeOrb() {
    magicBolt->x = 0;
    magicBolt->y = -32;
}
