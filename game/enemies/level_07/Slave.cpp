#include "enemies/level_07/Slave.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

Slave::Slave(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Slave";
    spr = bestiary::sheet(Assets::SLAVE, 31, 29, 4);
    addSprite();
    updateGfxList();
}

void Slave::updateGfxList() {
    bestiary::add(*spr, {{"dead", {16, 17, 18}, 0.1, false},
                         {"left", {2}, 0.1},
                         {"right", {3}, 0.1},
                         {"up", {1}, 0.1},
                         {"down", {0}, 0.1},
                         {"walkleft", {6, 2, 10}, 0.1},
                         {"walkright", {7, 3, 11}, 0.1},
                         {"walkup", {5, 1, 9}, 0.1},
                         {"walkdown", {4, 0, 8}, 0.1}});
    bestiary::addIdles(*spr);
    bestiary::drawList(*this);
    bestiary::playIdle(*spr);
}

void Slave::specificAnimation() {
    // Next to the hero it keeps its pose: only the swing changes the frame.
    const bool beside = heroAt(6, 0) || heroAt(-6, 0) || heroAt(0, -6) || heroAt(0, 6);
    if (!alerted || !beside) spr->play("walk" + combat->dir);
    if (combat->attackPrep) spr->setFrame(bestiary::ByFacing{19, 20, 21, 22}.of(combat->dir));
    if (combat->attackHit) spr->setFrame(bestiary::ByFacing{12, 13, 14, 15}.of(combat->dir));
}

void Slave::update() {
    if (alerted) runSpeed = 0.4; // kept after calm: it wanders at a third of it
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
