// `checks`: the published position, the wall push-out, the guard, the charge, the body push-out, the
// stun and the reach; and the click hit.
#include "SoundPlayer.h"
#include "character/Player.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "mechanics/Facing.h"
#include "scripts/Global.h"
#include "scripts/ScreenFlags.h"

namespace {

bool actionHeld(const char* action) {
    return Global::binder && Global::binder->isActive(action);
}

} // namespace

void Player::checks() {
    // 1. Where the hero stands, for the pointer, the camera and the enemies.
    const PlayerSeat& s = seat();
    s.x = engine::toInt32(x);
    s.y = engine::toInt32(y);

    // 2. Out of the walls; touching one cancels the part of the walk that points into it.
    if (collide("solid", x + 1, y)) {
        x -= 1;
        moveTargetX() = x;
    }
    if (collide("solid", x - 1, y)) {
        x += 1;
        moveTargetX() = x;
    }
    if (collide("solid", x, y - 1)) {
        y += 1;
        moveTargetY() = y;
    }
    if (collide("solid", x, y + 1)) {
        y -= 1;
        moveTargetY() = y;
    }

    Combat& c = *combat;
    const bool keyGuard = actionHeld(s.action) || actionHeld(s.block);

    // 3. Guard: a held input raises the block zone while there is stamina and no bow.
    if (mouseDown) {
        c.block = c.STAM > 1 && !bow;
        if (c.block && keyGuard) blockTimer = 0;
    } else {
        c.block = false;
    }

    // 4. Hold gauge and guard delay; a spin or a click-hit cool-down holds the delay.
    if (mouseDown && chargeTimer < 1 && mouseClickTimer < 1) {
        screenflags::pointerFrame = 7;
        if (mouseCheck < 1) mouseCheck += 0.1;
        if (blockTimer > 0) blockTimer -= c.enemyCheck && c.STAM > 0 ? 1 : 0.09;
    } else {
        screenflags::pointerFrame = 9;
        blockTimer = 1;
    }

    // 5. Charge: braced, the swing held back, the charge filling until it arms.
    if ((blockTimer < 0.01 && !GmouseCheck) || ((bow || staff) && mouseDown && arrowCounter > 0)) {
        sheath = false;
        sheathTimer = 1.25;
        screenflags::pointerFrame = 2;
        runTimer = 0;
        walk = false;
        still = true;
        c.attackSwing = 0.9;
        c.attackPrep = false;
        c.attackHit = false;
        c.attackReset = true;
        if (!c.blockedAttack && !heart->death && mouseCharge < 1 && !c.chargedAttack && !c.sneakAttack &&
            !bow) {
            if (!SoundPlayer::chargeup->playing()) SoundPlayer::chargeup->play(0.25);
            mouseCharge += 0.03;
        }
        if (mouseCharge > 1 && !c.chargedAttack && !c.sneakAttack && c.STAM > 0) {
            SoundPlayer::chargeup->stop();
            SoundPlayer::charged->play(0.5);
            c.chargedAttack = true;
            c.STAM -= 10;
            mouseCharge = 0;
            magicBolt->scale = 1.5;
            if (castsOnArming()) castOrbs = true;
            if (bow) c.STAM = c.MaxStam / 2;
        }
    } else {
        SoundPlayer::chargeup->stop();
        mouseCharge = 0;
        still = false;
    }

    // 6. Out of enemy bodies while walking, and of walls.
    if ((walk && overlaps("enemy")) || overlaps("solid")) {
        if (collide("enemy", x + 1, y)) x -= 1;
        if (collide("enemy", x - 1, y)) x += 1;
        if (collide("enemy", x, y - 1)) y += 1;
        if (collide("enemy", x, y + 1)) y -= 1;
        if (collide("solid", x + 1, y)) {
            x -= 1;
            moveTargetX() = x;
            moveTargetY() = y;
        }
    }

    // 7. Stunned: stand and stop the swing.
    if (heart->stunned) {
        moveTargetX() = x;
        moveTargetY() = y;
        c.enemyCheck = false;
        c.attackSwing = 0.9;
        c.attackPrep = false;
        c.attackReset = true;
        c.attackCanHit = false;
    }

    // 8. Reach: an enemy close ahead is marked only while something of type "enemy" also lies 20 px out;
    // a hidden wall 10 px ahead is struck like an enemy.
    bool inReach = false;
    if (!slotWeapon_01_ID.empty() && !heart->death) {
        const auto ahead = facing::step(dir).value_or(engine::Point{0, 0});
        auto at = [&](const char* type, double d) { return collide(type, x + ahead.x * d, y + ahead.y * d); };
        auto mark = [&] {
            if (sheath) weapon_01->angle = 0;
            if (!bow && mouseClickTimer < 7) c.enemyCheck = true;
        };
        const bool close = at("enemy", 0) || at("enemy", 10);
        const bool beyond = at("enemy", 20) != nullptr;
        const bool wall = at("secret", 10) != nullptr;
        if (close) mark();
        if (!beyond) c.enemyCheck = false;
        if (wall) mark();
        inReach = (close && beyond) || wall;
    }
    // Nothing left to mark: the next mark is a new one for the click hit's spin case. (A strike's own
    // pulse and the click-hit cool-down drop the mark for a while; the foe is still the same.)
    if (!inReach) spinStruck = false;

    // 9. The gauge falls while released; a long hold switches the automatic melee off.
    if (!mouseDown && mouseCheck > 0) mouseCheck -= 0.1;
    if (mouseCheck > 0.99) c.enemyCheck = false;

    // 10. Stand to fight.
    if (c.enemyCheck) {
        moveTargetX() = x;
        moveTargetY() = y;
        runTimer = 0;
    }
}

void Player::stunAttackUpdate() {
    if (enemy) return; // a replica's click hit comes in its peer's messages, never from this game's input
    Combat& c = *combat;
    const PlayerSeat& s = seat();
    const bool attack = actionHeld(s.attack);
    const bool action = actionHeld(s.action);
    const bool marked = c.enemyCheck && !c.attackHit;
    const bool press = s.usesMouse && engine::input().mousePressed();
    const bool keyOrMouse = ((attack || action) && bow) || ((attack || action || press) && marked);
    const bool spinCase = s.usesMouse && c.spin && marked && !spinStruck;
    const bool fires = c.STAM > 0 && !clickhitController && (keyOrMouse || spinCase);
    if (fires) {
        if (marked) spinStruck = true; // whichever case struck it
        if (!SoundPlayer::clickhit->playing()) SoundPlayer::clickhit->play(0.25);
        c.clickHit = true;
        c.attackHit = true;
        sheathTimer = 1;
        sheath = false;
        mouseClickTimer = 15;
        clickhitController = true;
        if (s.player2) c.STAM -= damageDrain;
    }
    if (!attack && !action) clickhitController = false;
}
