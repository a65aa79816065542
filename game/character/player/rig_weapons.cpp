// The weapons on the rig: the attack motion that shows the swing cycle, the poses that pin the weapon
// layers by sheath, brace, class and facing, and the tint that colours them, glows while the fight input
// is held and sheds sparks from an armed charged hit.
#include <cmath>
#include <limits>
#include <string_view>

#include "FX/SwordBuff.h"
#include "GUI/inventory/itemList.h"
#include "character/Player.h"
#include "engine/Scene.h"

namespace {

// Facing as a column of the pose tables.
enum Facing { fRight, fUp, fLeft, fDown };
Facing facingOf(std::string_view d) {
    if (d == "up") return fUp;
    if (d == "left") return fLeft;
    if (d == "down") return fDown;
    return fRight;
}

// One cell of a pose table: angle / mirrored / x / y from the base height. `keep` leaves the field.
constexpr double keep = std::numeric_limits<double>::quiet_NaN();
constexpr int keepMirror = -1;
struct Pose {
    double angle;
    int mirrored; // 1 yes, 0 no, keepMirror
    double x;
    double dy; // y = base + dy
};
using PoseRow = Pose[4]; // right, up, left, down

void apply(engine::Spritemap& l, const Pose& p, double base, bool setAngle = true) {
    if (setAngle && !std::isnan(p.angle)) l.angle = p.angle;
    if (p.mirrored != keepMirror) l.flipped = p.mirrored == 1;
    if (!std::isnan(p.x)) l.x = p.x;
    if (!std::isnan(p.dy)) l.y = base + p.dy;
}

constexpr double _ = keep;
constexpr int M = keepMirror;

// clang-format off
// Sheathed, keyed on the Combat's facing (the two-hander on the hero's).
constexpr PoseRow offDaggerSheathed   = {{-90, 1,  2, -4}, {  0, 1, -6,  4}, { 90, 1,  7, -4}, {-90, 1, -2, -3}};
constexpr PoseRow offShieldSheathed   = {{  _, M, -4, -2}, {  _, M,  0, -2}, {  _, M,  4, -2}, {  _, M,  0, -2}};
constexpr PoseRow offSpearSheathed    = {{ 90, 0,  3, -2}, {-90, 1,  0,  0}, {-90, 1, -3,  2}, { 90, M,  _, -4}};
constexpr PoseRow offWeaponSheathed   = {{ 90, 0,  0,  0}, {180, 1, -6,  0}, {-90, 1, -1,  2}, { 90, M,  8, -4}};
constexpr PoseRow twoHandedSheathed   = {{ 90, 1, 10,-12}, { 90, 1, 10,-11}, {-90, 0,-10,  4}, { 90, 1, 10,-13}};
constexpr PoseRow daggerSheathed      = {{-90, 0, -8, -4}, {  0, 0,  6,  4}, { 90, 0, -3, -4}, { 90, 0,  2, -3}};
constexpr PoseRow staffSheathed       = {{ 90, 0,  3,  4}, { 90, 0,  2,  4}, {-90, 1, -3,  4}, {-90, M, -4,  4}};
constexpr PoseRow spearSheathed       = {{ 90, 0,  3,  0}, { 90, 0,  2,  0}, {-90, 1, -3,  0}, {-90, M, -2, -4}};
constexpr PoseRow otherSheathed       = {{ 90, 0,  0,  0}, {180, 0,  6,  0}, {-90, 1, -1,  0}, {-90, M, -8, -4}};
// Drawn, keyed on the hero's facing.
constexpr PoseRow offDaggerBraced     = {{  0, M,  7, -3}, {  0, M,  5, -4}, {  0, M,  0, -3}, {  0, M,  3, -3}};
constexpr PoseRow offDaggerMoving     = {{ 90, M,  _, -6}, {180, M,  6,  _}, {-90, M,  _, -6}, {  0, M,  4,  _}};
constexpr PoseRow offShieldBraced     = {{  _, M,  6, -3}, {  _, M,  5, -3}, {  _, M,  2, -3}, {  _, M,  4, -3}};
constexpr PoseRow offShieldMoving     = {{  _, M,  7, -2}, {  _, M,  5, -2}, {  _, M,  2, -2}, {  _, M,  6, -2}};
constexpr PoseRow offWeaponBraced     = {{-90, M,  6, -1}, {  0, M,  6,  0}, { 90, 0,  3, -1}, { 90, M,  8, -1}};
constexpr PoseRow offWeaponMoving     = {{  _, M,  6, -1}, {  _, M,  6, -2}, {  _, M,  3, -1}, {  _, M,  5, -1}};
constexpr PoseRow bowDrawn            = {{  0, 1,  5,  0}, { 90, 1, 10,-12}, {  0, 0, -6,  0}, {270, 1,-10, -6}};
constexpr PoseRow twoHandedBraced     = {{270, 1, -6, -9}, {270, 1, -8,-10}, {-270,0,  6, -9}, {270, 1, -8, -8}};
constexpr PoseRow twoHandedMoving     = {{  _, 1, -2,  1}, {  _, 1,  0,  0}, {  _, 0,  3,  1}, {  _, 1, -4,  2}};
constexpr PoseRow daggerBraced        = {{  0, M,  0, -3}, {  0, M, -5, -4}, {  0, M, -7, -3}, {  0, M, -3, -3}};
constexpr PoseRow daggerMoving        = {{ 90, 0,  _, -6}, {-180,0, -7,  _}, {-90, 0,  _, -6}, {  0, 0, -4,  _}};
constexpr PoseRow staffBraced         = {{  _, M, -3,  4}, {  _, M, -6,  3}, {  _, M, -7,  3}, {  _, M, -5,  4}};
constexpr PoseRow staffMoving         = {{  _, M, -4,  4}, {  _, M, -5,  2}, {  _, M, -7,  3}, {  _, M, -6,  4}};
constexpr PoseRow otherBraced         = {{-90, M, -3, -1}, {  _, M, -6,  0}, { 90, 0, -6, -1}, {-90, M, -8, -1}};
constexpr PoseRow otherMoving         = {{  _, M, -3, -1}, {  _, M, -6, -2}, {  _, M, -7, -1}, {  _, M, -5, -1}};

// Dagger thrusts: the coordinate along the facing (x facing right or left, y from the base up or down)
// for wind-up, strike and recovery.
struct Thrust { double wind, strike, recover; bool alongY; };
constexpr Thrust offDaggerThrust[4]  = {{8, 18, 13, false}, {-9, -19, -14, true}, {1, -9, -4, false}, {-5, 5, 0, true}};
constexpr Thrust mainDaggerThrust[4] = {{6, 13, 4, false},  {-6, -17, -14, true}, {-3, -15, -13, false}, {-6, 2, 0, true}};
// clang-format on

void thrust(engine::Spritemap& l, const Thrust& t, double base, bool prep, bool hit, bool reset) {
    auto set = [&](double v) { (t.alongY ? l.y : l.x) = t.alongY ? base + v : v; };
    if (prep) set(t.wind);
    if (hit) set(t.strike);
    if (reset) set(t.recover);
}

} // namespace

void Player::animation_attack() {
    const Facing f = facingOf(dir);

    // 1. The Combat strikes where the hero faces.
    combat->dir = dir;

    // 2. The wind-up lean.
    if (combat->attackPrep && graphic) {
        graphic = gfxList;
        shadow->y = -3;
        switch (f) {
        case fUp:
            gfxList->y = 1;
            break;
        case fDown:
            gfxList->y = -1;
            break;
        case fLeft:
            gfxList->x = 1, gfxList->y = 1;
            break;
        case fRight:
            gfxList->x = -1, gfxList->y = 1;
            break;
        }
        sheath = false;
        sheathTimer = 1.25;
    }

    // 3. A stun cancels both swing cycles.
    if (heart->stunned) {
        combat->attackPrep = combat->attackHit = false;
        combat->attackReset = true;
        combat->offAttackPrep = combat->offAttackHit = false;
        combat->offAttackReset = true;
    }

    // 4. The off hand.
    const WeaponClass off = itemList::kindOf(slotWeapon_02_ID).cls;
    const double s = attackAnimationSpeed, s2 = offAttackAnimationSpeed;
    if (off == WeaponClass::dagger) {
        // On the main hand's phases: the two blades strike together.
        thrust(*weapon_02, offDaggerThrust[f], weapon_02Pos, combat->attackPrep, combat->attackHit,
               combat->attackReset);
    } else if (off == WeaponClass::oneHanded || off == WeaponClass::spear) {
        engine::Spritemap& w = *weapon_02;
        if (f == fRight) {
            w.flipped = true;
            if (combat->offAttackPrep) w.angle += 2 * s2;
            if (combat->offAttackHit) w.angle = w.angle > -100 ? w.angle - 5 * s2 : -100;
            if (combat->offAttackReset) w.angle = w.angle < 0 ? w.angle + 2 * s2 : 0;
        } else {
            w.flipped = f != fLeft && w.angle == 0;
            if (combat->offAttackPrep) w.angle -= 2 * s2;
            if (combat->offAttackHit) w.angle = w.angle < 100 ? w.angle + 5 * s2 : 100;
            if (combat->offAttackReset) w.angle = w.angle > 0 ? w.angle - 2 * s2 : 0;
        }
    }

    // 5. The main hand.
    engine::Spritemap& w = *weapon_01;
    auto swing = [&] {
        const double stop = f == fLeft ? 100 : f == fUp ? -25 : -100;
        const double sign = f == fLeft ? -1 : 1; // facing left the arc turns the other way
        if (combat->attackPrep) {
            w.angle += sign * 2 * s;
        } else if (combat->attackReset) {
            if (f == fLeft)
                w.angle = w.angle > 0 ? w.angle - 2 * s : 0;
            else
                w.angle = w.angle < 0 ? w.angle + 2 * s : 0;
        } else if (combat->attackSwing < 0.4) {
            if (f == fLeft)
                w.angle = w.angle < stop ? w.angle + 5 * s : stop;
            else
                w.angle = w.angle > stop ? w.angle - 5 * s : stop;
        } else {
            return false;
        }
        return true;
    };
    if (dagger) {
        thrust(w, mainDaggerThrust[f], weapon_01Pos, combat->attackPrep, combat->attackHit,
               combat->attackReset);
    } else if (twoHanded) {
        if (swing()) w.setFrame(0);
    } else if (!bow && (quickMove || combat->enemyCheck)) {
        // The mirroring reads the angle before this frame's step: facing up or down a blade at rest is
        // drawn as it is and mirrored once it swings.
        if (f == fLeft)
            w.flipped = false;
        else if (f == fRight)
            w.flipped = true;
        else
            w.flipped = w.angle != 0;
        swing();
    }
}

void Player::weaponFrames() {
    engine::Spritemap& main = *weapon_01;
    engine::Spritemap& offL = *weapon_02;
    const WeaponClass off = itemList::kindOf(slotWeapon_02_ID).cls;
    const bool offDagger = off == WeaponClass::dagger;
    const bool offSpear = off == WeaponClass::spear;
    const bool offWeapon = off == WeaponClass::oneHanded;
    const bool shield = off == WeaponClass::shield;
    const double b1 = weapon_01Pos, b2 = weapon_02Pos;
    const double wMain = main.frameWidth(), hMain = main.frameHeight();

    if (sheath) {
        main.scale = 1;
        const Facing cf = facingOf(combat->dir);
        if (offDagger) apply(offL, offDaggerSheathed[cf], b2);
        if (offhand) {
            apply(offL, offShieldSheathed[cf], b2);
            if (shield) offL.setFrame(cf == fUp ? 0 : 3);
        }
        if (offSpear) {
            apply(offL, offSpearSheathed[cf], b2);
            if (cf == fDown) offL.x = offL.frameWidth() / 2.5;
        }
        if (offWeapon) apply(offL, offWeaponSheathed[cf], b2);

        if (twoHanded) {
            apply(main, twoHandedSheathed[facingOf(dir)], b1);
            main.originX = wMain / 1.1, main.originY = hMain / 1.1;
            main.setFrame(itemList::kindOf(slotWeapon_01_ID).backFrame);
        } else if (dagger) {
            apply(main, daggerSheathed[cf], b1);
        } else if (staff) {
            apply(main, staffSheathed[cf], b1);
        } else if (spear) {
            apply(main, spearSheathed[cf], b1);
        } else {
            apply(main, otherSheathed[cf], b1);
        }
        return;
    }

    const Facing f = facingOf(dir);
    const bool spinning = chargeTimer >= 1;
    if (offDagger) apply(offL, (still ? offDaggerBraced : offDaggerMoving)[f], b2, !spinning);
    if (offhand) apply(offL, (still ? offShieldBraced : offShieldMoving)[f], b2);
    if (offWeapon || offSpear) apply(offL, (still ? offWeaponBraced : offWeaponMoving)[f], b2);

    if (bow) {
        apply(main, bowDrawn[f], b1);
    } else if (twoHanded) {
        apply(main, (still ? twoHandedBraced : twoHandedMoving)[f], b1);
        main.originX = f == fLeft ? wMain / 1.1 : 0.1 * wMain;
        main.originY = hMain / 1.1;
        if (still) main.setFrame(1);
    } else if (dagger) {
        apply(main, (still ? daggerBraced : daggerMoving)[f], b1, still || !spinning);
    } else if (staff) {
        apply(main, (still ? staffBraced : staffMoving)[f], b1);
    } else {
        apply(main, (still ? otherBraced : otherMoving)[f], b1);
    }
}

void Player::tinting() {
    engine::Spritemap& main = *weapon_01;
    const double before = main.tintAmount;

    // 1-3. Colours: the off hand's own; a second blade glows with the first; the bolt with the weapon.
    weapon_02->color = combat->offColor;
    if (combat->dualwield) weapon_02->tintAmount = before;
    main.color = combat->color;
    magicBolt->tintAmount = before;
    magicBolt->tintMode = engine::TintMode::Multiply;
    magicBolt->color = combat->color;

    const bool armed = combat->chargedAttack || combat->sneakAttack;
    double& a = main.tintAmount;
    if (mouseDown && !bow) {
        // 4. The glow builds while stamina lasts.
        if (combat->STAM > damageDrain && !armed && a < 5)
            a += 0.025;
        else if (!armed)
            a = 0;
    } else {
        // 5. It fades once the input is let go; a strike cuts it.
        if (!armed) {
            if (a > 0) a -= 0.5;
            if (a <= 0) a = 0;
        }
        if (combat->attackHit) a = 0;
    }

    // 6. An armed charged hit pulses and sheds sparks from a drawn weapon at rest.
    if (combat->chargedAttack) {
        if (a < 0.75) a += 0.1;
        if (a > 0.5) {
            a = 0;
            if (!combat->enemyCheck && main.visible && !walk && !sheath && !still && scene()) {
                const double sx = x + main.x, sy = y + main.y;
                if (twoHanded)
                    scene()->create<SwordBuff>(static_cast<int>(sx + (combat->dir == "left" ? -8 : 8)),
                                               static_cast<int>(sy), 0, combat->color);
                else if (!dagger)
                    scene()->create<SwordBuff>(static_cast<int>(sx), static_cast<int>(sy), 0, combat->color);
            }
        }
    }
}
