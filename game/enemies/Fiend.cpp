/*
 * Builds the fiend's body by hand and poses it through free functions that take any Enemy, so
 * another class can share them. The constructor must set the sprite before updateGfxList adds
 * animations to it, and can fill the heart only after addSprite has made one. Each update shows
 * the dead pose if needed, then hands over to Enemy.
 */
#include "enemies/Fiend.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "scripts/Global.h"

namespace fiend {

void companions(Enemy& e) {
    e.setHitbox(16, 16, 8, 16);
    const auto ix = static_cast<int>(e.x), iy = static_cast<int>(e.y);
    e.heart = std::make_shared<Heart>(ix, iy, &e, 8, 12, 0, "enemy", 0);
    e.attackSpeed = 0.015;
    // No damage and no stamina yet: the frame hands them over once they are set.
    e.combat = std::make_shared<Combat>(ix, iy, 0, 0, &e, "enemy", e.attackSpeed);
}

void animations(Enemy& e, bool hpBar) {
    // The speed of "alive" is drawn once per body, so fiends standing together need not move in
    // step.
    bestiary::add(*e.spr, {{"dead", {0, 4}, 0.1, false},
                           {"still", {0}, 0.1, false},
                           {"alive", {0, 1, 5, 1, 5, 1, 5, 1, 0, 0}, engine::choose({0.1, 0.2, 0.05})},
                           {"walk", {0, 2}, 0.15},
                           {"hit", {0, 3}, 0.15, false}});
    bestiary::drawList(e, hpBar);
    e.spr->play("alive");
}

void poses(Enemy& e, double faceX) {
    const bool heroHere = e.scene() && e.scene()->typeCount("player") > 0;
    // With x 100 and faceX 60 the sprite is unflipped; with x 60 or less it is flipped. Without a
    // hero or an alert the last facing stays.
    if (heroHere && e.alerted) e.spr->flipped = !(e.x > faceX);
    if (e.alerted && !bestiary::heroBeside(e)) e.spr->play("walk");
    if (e.combat->enemyCheck && e.combat->attackHit) e.spr->play("hit");
    if (e.combat->attackPrep) e.spr->setFrame(6);
    if (e.combat->attackHit) e.spr->setFrame(3); // the strike wins
}

} // namespace fiend

Fiend::Fiend(int x, int y) {
    this->x = x;
    this->y = y;
    cost = fiendCost;
    enemyName = "Fiend";
    spr = bestiary::sheet(Assets::FIEND_01, 32, 20);
    shadow->scaleX = 1.5;
    addSprite();
    updateGfxList();
    // The heart was made with 0 hit points, so this has to follow addSprite.
    heart->HP = FiendHP;
    maxHP = FiendHP;
    spr->flipped = engine::rand(2) == 1;
    textColor = Global::colorGrey;
    color = 0xDD00FF;
    runSpeed = 0.6;
    Damage = fiendDMG;
    maxStam = 100;
}

void Fiend::addSprite() {
    fiend::companions(*this);
}
void Fiend::updateGfxList() {
    fiend::animations(*this, false);
}
void Fiend::specificAnimation() {
    fiend::poses(*this, playerX);
}

void Fiend::update() {
    if (dead) bestiary::deadPose(*this);
    Enemy::update();
}
