// Bows and staves: the draw, the release, the bow's full draw and the loose of an arrow or a bolt at the
// aim point. A release raises its shot once and pays once (the draw is kept for the loose), and no shot
// takes stamina below 0.
#include "character/Player.h"
#include "engine/Math.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Arrow.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

namespace {

// Stamina a shot takes, never below 0.
void pay(Combat& c, double cost) {
    c.STAM = std::max(0.0, c.STAM - cost);
}

} // namespace

double Player::aimX() const {
    return seat().aimX;
}

double Player::aimY() const {
    return seat().aimY;
}

void Player::rangedAttack() {
    combat->attackHit = true;
    combat->noMelee = true;
}

void Player::bowAttack() {
    if (local()) heart->dodge = *sheet()[stattable::dodge].total; // a replica's sheet is not this game's
}

void Player::staffMagicAttack() {}

// The release of a long enough draw raises one shot; the draw stays for the loose.
void Player::raiseReleaseShot() {
    if (arrowSpeed > 1) {
        if (shotRaised) return;
        shotRaised = true;
        quickMove = false;
        if (local()) { // a replica's target is its peer's
            moveTargetX() = x;
            moveTargetY() = y;
        }
        rangedAttack();
        arrowCounter = 1;
    } else {
        arrowSpeed = 0;
    }
}

void Player::bowControls() {
    // 1-2. Aim from the launch point; the nocked arrow sits by the facing.
    const double launchX = x + arrow->x, launchY = y + arrow->y;
    if (local()) angle = engine::angleBetween(aimX(), aimY(), launchX, launchY); // a replica aims by its peer
    arrow->angle = angle + 90;
    if (dir == "left")
        arrow->x = -8, arrow->y = -9;
    else if (dir == "right")
        arrow->x = 8, arrow->y = -10;
    else if (dir == "up")
        arrow->x = 0, arrow->y = -22;
    else if (dir == "down")
        arrow->x = -3, arrow->y = -4;
    // 3. Draw.
    if (mouseDown && arrowSpeed < 2 && !GmouseCheck) {
        if (arrow->scale > 1) arrow->scale -= 0.008;
        if (arrow->scale < 1.35) {
            if (weapon_01->scale > 0.93) weapon_01->scale -= 0.002;
            arrow->visible = true;
        }
        arrowSpeed += 0.05;
    }
    // 4. Release.
    if (!mouseDown) {
        arrow->scale = 1.5;
        arrow->visible = false;
        weapon_01->scale = 1;
        raiseReleaseShot();
    }
    // The after-shot window runs out.
    if (arrowCounter > 0) arrowCounter -= 0.02;
    // 6. Full draw: the bow looses by itself while stamina lasts.
    if (arrowSpeed > 1 && combat->STAM > combat->DamageDrain && !shotRaised) {
        combat->attackTypes();
        combat->ArrowShoot = true;
        arrowSpeed = 0;
        arrow->scale = 1.5;
        arrow->visible = false;
        pay(*combat, damageDrain);
        combat->stamFullRegenTimer = 0;
    }
    // 7. Loose.
    if (combat->ArrowShoot) {
        combat->ArrowShoot = false;
        pay(*combat, damageDrain / 2);
        if (scene())
            scene()->create<Arrow>(engine::toInt32(launchX) + engine::rand(8) - 4,
                                   engine::toInt32(launchY) + engine::rand(8) - 4, angle + 180, arrowSpeed,
                                   weak_from_this(), combat->ArrowDamage, type(), combat->attackType,
                                   combat->magicBoltType, combat->dir);
        arrowSpeed = 0;
        shotRaised = false;
    }
}

void Player::staffControls() {
    // 1. Aim from the bolt picture.
    const double launchX = x + magicBolt->x, launchY = y + magicBolt->y;
    if (local()) angle = engine::angleBetween(aimX(), aimY(), launchX, launchY);
    arrow->angle = angle + 90;
    // 2. Draw.
    if (mouseDown && arrowSpeed < 2 && !GmouseCheck) {
        if (magicBolt->scale > 1) magicBolt->scale -= 0.008;
        if (arrowSpeed > 0.5) {
            if (weapon_01->scale > 0.93) weapon_01->scale -= 0.002;
            magicBolt->visible = true;
            weapon_01->angle = angle + 90;
            magicBolt->angle = weapon_01->angle;
            magicBolt->x = weapon_01->x;
            magicBolt->y = weapon_01->y;
        }
        if (arrowSpeed < 1.75) arrowSpeed += 0.05;
    }
    // 3. Release.
    if (!mouseDown) {
        magicBolt->scale = 1.25;
        magicBolt->visible = false;
        weapon_01->scale = 1;
        raiseReleaseShot();
    }
    // The after-shot window runs out.
    if (arrowCounter > 0) arrowCounter -= 0.02;
    // 5. Loose: every strike costs; only a drawn one casts.
    if (combat->ArrowShoot) {
        quickMove = false;
        combat->ArrowShoot = false;
        pay(*combat, damageDrain);
        if (arrowSpeed > 1 && scene())
            scene()->create<MagicBolt>(engine::toInt32(launchX), engine::toInt32(launchY), angle + 180,
                                       arrowSpeed, weak_from_this(), combat->ArrowDamage, type(), false,
                                       false, combat->attackType, magicBoltType, combat->color, 0, 0, true,
                                       true);
        arrowSpeed = 0;
        shotRaised = false;
    }
}
