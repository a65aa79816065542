/*
 * Runs a caster that walks in place through its clips, shows an orb while casting and teleports on
 * a timer while alerted. Each update places the orb for the current facing before the shared
 * caster pose and enemy step run.
 */
#include "enemies/level_06/DemonMystic.h"

#include "enemies/Bestiary.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/TeleportBox.h"

DemonMystic::DemonMystic(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Demon Mystic";
    enemyType = "Mage";
    magicBolt = bestiary::orb(Assets::MAGICBOLT_04, {0, 6});
    magicBoltType = "gem"; // its row names no element: this one stays
    spr = bestiary::sheet(Assets::DEMON_MYSTIC, 23, 35, 1);
    shadow->scaleY = 0.5;
    addSprite();
    updateGfxList();
}

void DemonMystic::updateGfxList() {
    bestiary::add(*spr, {{"dead", {4, 9, 10, 11, 12}, 0.05, false},
                         {"walkup", {5, 6, 7, 6}, 0.05},
                         {"walkdown", {0, 1, 2, 1}, 0.05},
                         {"walkleft", {0, 1, 2, 1}, 0.05},
                         {"walkright", {0, 1, 2, 1}, 0.05}});
    bestiary::casterList(*this);
}

void DemonMystic::specificAnimation() {
    const bool up = combat->dir == "up";
    magicBolt->visible = bestiary::orbShown(*this);
    spr->play("walk" + combat->dir);
    // This must follow play, because the fixed casting frame replaces the walk frame.
    if (magicBolt->visible) spr->setFrame(up ? 8 : 3);
}

void DemonMystic::update() {
    if (alerted && !dead) {
        // The countdown runs only while alerted and alive; on calm it keeps its value and resumes
        // at the next alert.
        teleporttimer -= 0.01;
        if (teleporttimer < 0.01) {
            // The box gets whole-pixel coordinates and a weak pointer, so it does not keep the
            // mystic alive.
            scene()->add(
                std::make_shared<TeleportBox>(static_cast<int>(x), static_cast<int>(y), weak_from_this()));
            teleporttimer = 1;
        }
    }
    magicBolt->x = 0;
    magicBolt->y = combat->dir == "up" ? -32 : -14;
    bestiary::casterList(*this);
    bestiary::casterPose(*this, false);
    Enemy::update();
}
