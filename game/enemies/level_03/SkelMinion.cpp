/*
 * Builds two minion classes that differ in their sheet alone, through free functions taking an
 * Enemy. construct sets position and sprite, then calls the virtual addSprite and updateGfxList,
 * which come back into companions and looks, and fills in the stats last. Each update takes the
 * death pose if needed, then runs the common Enemy update.
 */
#include "enemies/level_03/SkelMinion.h"

#include "enemies/Bestiary.h"
#include "engine/Rng.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "scripts/Global.h"

namespace {

// Both sheets share everything but the picture.
void construct(Enemy& e, int x, int y, assets::ImageRef sheet) {
    // The position goes in first because companions reads x and y when it builds the heart and
    // combat.
    e.x = x;
    e.y = y;
    e.enemyName = "Skeleton Minion";
    e.spr = bestiary::sheet(sheet, 17, 25);
    // Dispatches to the override of the class under construction. The heart is made there, which
    // is why HP is set only afterwards.
    e.addSprite();
    e.updateGfxList();
    e.heart->HP = 6;
    e.spr->flipped = engine::rand(2) == 1;
    e.color = e.textColor = Global::colorItemBlue;
    e.runSpeed = 0.4;
    // Damage, maxHP, maxStam and attackSpeed repeat the 4, 6, 100 and 0.02 given to Heart and
    // Combat in companions; change both places together.
    e.Damage = 4;
    e.maxHP = 6;
    e.maxStam = 100;
    e.attackSpeed = 0.02;
    e.cost = 0.1; // 25 coins to each player
}

// Its companions without a stat row.
void companions(Enemy& e) {
    e.setHitbox(16, 16, 8, 16);
    const auto ix = static_cast<int>(e.x), iy = static_cast<int>(e.y);
    e.heart = std::make_shared<Heart>(ix, iy, &e, 8, 12, 6, "enemy", 0);
    e.combat = std::make_shared<Combat>(ix, iy, 4, 100, &e, "enemy", 0.02, 0);
    e.gridArray = {"solid", "player", "pit"};
    e.combat->cleave = e.combat->proc = e.combat->crit = 0;
    e.heart->block = e.heart->parry = e.heart->dodge = e.heart->phase = 0;
    e.heart->gibType = "skel";
}

void looks(Enemy& e) {
    bestiary::add(
        *e.spr,
        {{"dead", {6, 7, 8}, 0.1, false}, {"alive", {5, 4, 3}, 0.1, false}, {"walk", {0, 2, 0, 1}, 0.15}});
    bestiary::drawList(e, false);
    e.spr->play("alive");
}

void update(Enemy& e) {
    if (e.dead) bestiary::deadPose(e);
}

} // namespace

SkelMinion::SkelMinion(int x, int y) {
    construct(*this, x, y, Assets::SKELKMINION);
}
void SkelMinion::addSprite() {
    companions(*this);
}
void SkelMinion::updateGfxList() {
    looks(*this);
}
void SkelMinion::specificAnimation() {
    bestiary::riserAnimation(*this, 9, 3);
}
// The :: picks the free function; a plain update would find this member, which takes no arguments.
void SkelMinion::update() {
    ::update(*this);
    Enemy::update();
}

SkelMinion_02::SkelMinion_02(int x, int y) {
    construct(*this, x, y, Assets::SKELKMINION_02);
}
void SkelMinion_02::addSprite() {
    companions(*this);
}
void SkelMinion_02::updateGfxList() {
    looks(*this);
}
void SkelMinion_02::specificAnimation() {
    bestiary::riserAnimation(*this, 9, 3);
}
void SkelMinion_02::update() {
    ::update(*this);
    Enemy::update();
}
