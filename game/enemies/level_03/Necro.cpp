/*
 * Runs a caster that also raises minions. update feeds summonCycle a countdown and whether there
 * is room, and specificAnimation reads the same countdown to choose its frames. The orb is placed
 * before the draw list is refreshed, and the common Enemy update comes last.
 */
#include "enemies/level_03/Necro.h"

#include "enemies/Bestiary.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "scripts/Factory.h"

const bestiary::Look Necro::look{"Necro Mage", Assets::NECRO, 17, 27, 2, 1.5, 1};

Necro::Necro(int x, int y, const bestiary::Look& look) {
    bestiary::dress(*this, x, y, look);
    enemyType = "Mage";
    magicBolt = bestiary::orb(Assets::MAGICBOLT_02);
    magicBoltType = "ice";
    addSprite();
    updateGfxList();
}

void Necro::updateGfxList() {
    bestiary::add(*spr, {{"dead", {10, 11, 12}, 0.05, false},
                         {"up", {1}, 0.1},
                         {"down", {0}, 0.1},
                         {"walkup", {1, 3, 5}, 0.1},
                         {"walkdown", {0, 2, 4}, 0.1},
                         {"walkleft", {0, 2, 4}, 0.1},
                         {"walkright", {0, 2, 4}, 0.1}});
    bestiary::casterList(*this);
}

void Necro::specificAnimation() {
    const bool up = combat->dir == "up";
    magicBolt->visible = bestiary::orbShown(*this);
    spr->play("walk" + combat->dir);
    if (magicBolt->visible || summonCounter < 0.25) spr->setFrame(up ? 7 : 6);
    // Tested last so it wins: at -0.1 the line above has already set 6 or 7, and this turns it
    // into 8 or 9.
    if (summonCounter < 0) spr->setFrame(up ? 9 : 8);
}

void Necro::update() {
    if (!dead) {
        // No scene means no room. Nine enemies still leave room, ten do not; the lambda
        // dereferences scene() untested and relies on this.
        const bool room = scene() && scene()->typeCount("enemy") < 10;
        bestiary::summonCycle(*this, summonCounter, summonReady, room, 0.075, 1, [this] {
            const bestiary::ByFacing dx{0, 0, -8, 8}, dy{8, -8, 0, 0};
            const std::string& dir = combat->dir;
            // At x 100.7 facing left the minion appears at 100 - 8 = 92: the cast drops the
            // fraction before the offset is added.
            factory::add(*scene(), "SkelMinion",
                         {static_cast<int>(x) + dx.of(dir), static_cast<int>(y) + dy.of(dir)});
        });
    }
    placeOrb();
    bestiary::casterList(*this);
    bestiary::casterPose(*this);
    Enemy::update();
}

void Necro::placeOrb() {
    magicBolt->x = 0;
    magicBolt->y = -24;
}
