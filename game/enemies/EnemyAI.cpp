// What every enemy does unless its kind overrides a step: it notices player 1 at 32 px or when hit, calms
// down after 190 unseen frames, walks about while calm and, alerted, chases and strikes, or stands and
// casts ("Mage") or shoots ("Scout"). There is no path finding: a chaser walks straight to a remembered
// point. Enemies only ever target player 1.
#include <array>
#include <vector>

#include "enemies/Enemy.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Arrow.h"
#include "mechanics/Combat.h"
#include "mechanics/Facing.h"
#include "mechanics/Heart.h"
#include "mechanics/MagicBolt.h"
#include "scripts/Global.h"

namespace {

// Alert probes: the hitbox moved 32 px along both axes and the diagonals, not the box itself.
constexpr std::array<std::array<int, 2>, 8> kSight{
    {{32, 0}, {-32, 0}, {0, 32}, {0, -32}, {32, -32}, {32, 32}, {-32, -32}, {-32, 32}}};

// Melee reach: the box itself and moved 10 px each way.
constexpr std::array<std::array<int, 2>, 5> kReach{{{0, 0}, {10, 0}, {-10, 0}, {0, -10}, {0, 10}}};

} // namespace

void Enemy::checks() {
    bool seen = heart->hit;
    for (const auto& [dx, dy] : kSight)
        if (!seen && heroAt(dx, dy)) seen = true; // a sneaking hero has type "sneak" and is never found
    if (seen) {
        if (!rules().has(enemystats::ambusher)) alerted = true; // an ambusher's own fight alerts it
    } else if (alerted && stopAlert > 0) {
        stopAlert -= 0.01; // paused while seen, never refilled: unseen frames add up
    }
    if (stopAlert < 0.1) {
        alerted = false;
        stopAlert = 2;
        rangedAttackTimer = 1;
    }
    if (heart->stunned) {
        combat->attackSwing = 0.9;
        combat->attackPrep = false;
        combat->attackHit = false;
        combat->attackReset = true;
        combat->attackCanHit = false;
    }
    // A stun in a foreign colour keeps the hit frame on screen.
    if (heart->hit && spr->tintAmount > 0.5) spr->hold();
    if (!heart->stunned || heart->color == color) spr->release();
}

void Enemy::chase() {
    updatePosTimer -= 0.1;
    const bool due = updatePosTimer < 0.01;
    const bool aimsEveryFrame = enemyType == "Mage" || enemyType == "Scout";
    if (due || aimsEveryFrame || combat->attackHit) {
        playerX = Global::PlayerX;
        playerY = Global::PlayerY;
        lookAngle = static_cast<std::int32_t>(engine::angleBetween(x, y, playerX, playerY));
        if (due) updatePosTimer = 10;
        direction();
    }
    if (enemyType == "Mage") {
        magicAttack();
    } else if (enemyType == "Scout") {
        bowAttack();
    } else {
        movingTo();
    }
}

void Enemy::direction() {
    combat->dir = facing::ofAngle(lookAngle);
}

void Enemy::movingTo() {
    for (const auto& [dx, dy] : kReach)
        if (heroAt(dx, dy)) {
            combat->enemyCheck = true; // stays set: a started swing always completes
            return;
        }
    if (combat->attackSwing == 0.9) moveTowards(playerX, playerY, runSpeed, gridArray);
}

void Enemy::wandering() {
    if (stoptimer > 0) {
        stoptimer -= 0.01;
        stopped = true;
        if (spr && spr->has(combat->dir)) {
            spr->play(combat->dir);
        } else if (spr) {
            spr->stop(); // a kind without still poses keeps the frame it shows
        }
    }
    if (stoptimer < 0.01 && stopped) {
        stopped = false;
        std::vector<std::string> others;
        for (const char* d : {"up", "down", "left", "right"})
            if (combat->dir != d) others.emplace_back(d);
        combat->dir = engine::choose(others);
    }
    if (stopped) return;
    for (const char* type : {"pit", "enemy", "solid"}) {
        auto push = [&](double dx, double dy, double backX, double backY) {
            if (!collide(type, x + dx, y + dy)) return;
            x += backX;
            y += backY;
            stoptimer = 1;
        };
        push(0, 1, 0, -1);
        push(0, -1, 0, 1);
        push(1, 0, -1, 0);
        push(-1, 0, 1, 0);
    }
    if (const auto ahead = facing::step(combat->dir))
        moveTowards(x + ahead->x, y + ahead->y, runSpeed / 3, gridArray);
}

void Enemy::magicAttack() {
    const double ox = x + (magicBolt ? magicBolt->x : 0), oy = y + (magicBolt ? magicBolt->y : 0);
    const double aim = engine::angleBetween(ox, oy, Global::PlayerX, Global::PlayerY - 12);
    if (rangedAttackTimer > -1) rangedAttackTimer -= 0.01;
    if (rangedAttackTimer > 0 && rangedAttackTimer < 0.01) {
        // Enemy bolts carry the side "enemy" whatever type the caster has this frame; aimed, they keep
        // their full life even when the hero stands straight to the right.
        scene()->add(std::make_shared<MagicBolt>(static_cast<int>(ox), static_cast<int>(oy), aim, 1.25,
                                                 weak_from_this(), Damage, "enemy", false, false, "Hit",
                                                 magicBoltType, 0, 0, 0, true, true));
        combat->ArrowShoot = false;
        rangedAttackTimer = 1;
    }
}

void Enemy::bowAttack() {
    const double aim = engine::angleBetween(x, y - height, Global::PlayerX, Global::PlayerY - 12);
    if (arrow) arrow->angle = aim - 90;
    if (rangedAttackTimer > 0) {
        rangedAttackTimer -= 0.015;
        if (rangedAttackTimer < 0.01) {
            rangedAttackTimer = 1;
            rangedAttack();
        }
    }
    if (combat->ArrowShoot) {
        combat->ArrowShoot = false;
        scene()->add(std::make_shared<Arrow>(static_cast<int>(x), static_cast<int>(y - 12), aim, 1.5,
                                             weak_from_this(), combat->ArrowDamage, "enemy",
                                             combat->attackType, combat->magicBoltType));
    }
}

void Enemy::rangedAttack() {
    combat->attackHit = true;
    combat->noMelee = true;
}

void Enemy::hide() {
    const bool far = x > Global::PlayerX + 56 || x < Global::PlayerX - 56 || y > Global::PlayerY + 56 ||
                     y < Global::PlayerY - 56;
    if (far) {
        spr->alpha = std::max(0.0, spr->alpha - 0.01);
        shadow->alpha = std::max(0.0, shadow->alpha - 0.02);
    } else {
        spr->alpha = std::min(1.0, spr->alpha + 0.01);
        shadow->alpha = std::min(0.5, shadow->alpha + 0.01);
    }
}
