/*
 * Assembles a mini-boss by hand instead of from a look, and leaves its companions, clips and poses
 * to the shared fiend helpers.
 */
#include "enemies/mini_boss/Boss_Fiend.h"

#include "enemies/Bestiary.h"
#include "enemies/Fiend.h"
#include "engine/Rng.h"
#include "mechanics/Heart.h"
#include "scripts/Global.h"

Boss_Fiend::Boss_Fiend(int x, int y) {
    this->x = x;
    this->y = y;
    cost = 0.1; // 25 coins to each player
    enemyName = "Fiend";
    miniBoss = true;
    spr = bestiary::sheet(Assets::BOSSFIEND, 64, 40);
    shadow->scaleX = 2.25;
    addSprite();
    updateGfxList();
    // HP and maxHP get the same value, so it starts at full health.
    heart->HP = MiniBossHP;
    maxHP = MiniBossHP;
    spr->flipped = engine::rand(2) == 1;
    textColor = color = Global::purple;
    runSpeed = 0.6;
    Damage = 10;
    maxStam = 100;
}

void Boss_Fiend::addSprite() {
    fiend::companions(*this);
}
void Boss_Fiend::updateGfxList() {
    fiend::animations(*this, true);
}
void Boss_Fiend::specificAnimation() {
    // The hero's position is looked up on each call, so the pose follows his current place.
    fiend::poses(*this, bestiary::firstHeroX(*this));
}

void Boss_Fiend::update() {
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
