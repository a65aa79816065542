/*
 * Runs a caster with one set of drawings for every facing, so the clips differ in name only. Each
 * update puts the orb at a fixed offset, then applies the shared caster pose and enemy step.
 */
#include "enemies/level_07/Slime.h"

#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

Slime::Slime(int x, int y) {
    this->x = x;
    this->y = y;
    enemyName = "Slime";
    enemyType = "Mage";
    magicBolt = bestiary::orb(Assets::MAGICBOLT_05);
    magicBoltType = "lightning";
    spr = bestiary::sheet(Assets::SLIME, 26, 37);
    shadow->scaleX = 1.5;
    addSprite();
    updateGfxList();
}

void Slime::updateGfxList() {
    const std::vector<int> walk{0, 2, 4, 5, 4, 2, 1, 0};
    bestiary::add(*spr, {{"dead", {6, 7, 8}, 0.05, false},
                         {"walkup", walk, 0.1},
                         {"walkdown", walk, 0.1},
                         {"walkleft", walk, 0.1},
                         {"walkright", walk, 0.1}});
    bestiary::casterList(*this, true);
}

void Slime::specificAnimation() {
    magicBolt->visible = bestiary::orbShown(*this);
    spr->play("walk" + combat->dir);
    // Frame 3 is absent from the walk list, so it appears only while the orb is shown.
    if (magicBolt->visible) spr->setFrame(3);
}

void Slime::update() {
    magicBolt->x = 0;
    magicBolt->y = -14;
    bestiary::casterPose(*this);
    Enemy::update();
}
