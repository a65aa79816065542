// The hero's body in motion: the facing from the keys, the stick and the pointer, the walk, sneak and stand
// animations, the step bob and the draw order.
#include <cmath>

#include "GUI/inventory/itemList.h"
#include "character/Player.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "scripts/Global.h"
#include "scripts/SlideTransition.h"

namespace {

double axis(const char* action) {
    return Global::binder ? Global::binder->axis(action) : 0;
}
// The boots' standing frames; the others are step frames.
bool standingFrame(int frame) {
    return frame == 0 || frame == 3 || frame == 6 || frame == 9;
}

} // namespace

void Player::frames() {
    // 1. The look angle to the pointer, whole degrees.
    const auto& in = engine::input();
    const auto& cam = engine::engine().camera;
    const double px = in.mouseX() + cam.x, py = in.mouseY() + cam.y;
    double a = std::atan2(-(py - y), px - x) * 180 / M_PI;
    if (a < 0) a += 360;
    lookAngle = std::floor(a + 0.5);

    // 2. The movement keys and the stick; the later test wins.
    if (local() && (!mouseDown || staff || bow)) {
        const PlayerSeat& s = seat();
        const double sy = axis(s.axisY);
        const double sx = axis(s.axisX);
        if (Global::actionActive(s.moveUp) || sy < -0.5) dir = "up";
        if (Global::actionActive(s.moveDown) || sy > 0.5) dir = "down";
        if (Global::actionActive(s.moveLeft) || sx < -0.5) dir = "left";
        if (Global::actionActive(s.moveRight) || sx > 0.5) dir = "right";
    }

    // 3. The creep speed.
    if (!mouseDown) slowDown = 0.5;

    // 4. The pointer turns player 1 while the mouse button holds the fight input; under a slide only on
    // the press.
    if (local() && seat().usesMouse && mouseDown && !Global::actionActive(seat().action) &&
        !Global::actionActive(seat().block)) {
        const bool sliding = scene() && scene()->has<SlideTransition>();
        if (!sliding || in.mousePressed()) changeAngle();
    }

    // 5. The draw order.
    if (!screengrab) graphicSorting();

    // 6. The helm keeps its facing through a spin.
    if (chargeTimer < 1) playHelm(dir);
    const std::string& n = rigFacing_.empty() ? dir : rigFacing_;

    // 7. The rest of the body follows the helm.
    if (!sheath && itemList::kindOf(slotWeapon_02_ID).cls != WeaponClass::book) weapon_02->play(n);
    chest->play(n);
    auto walking = [&] {
        capeSide->play("play");
        cape->play("walk" + n);
        boots->play("walk" + n);
        plume->play("walk" + n);
    };
    const bool guarding = Global::actionActive(seat().action) || Global::actionActive(seat().block);
    if (walk && !combat->enemyCheck) {
        walking();
    } else if (guarding && (x != currentX || y != currentY)) {
        const ItemKind& main = itemList::kindOf(slotWeapon_01_ID);
        if (main.light || main.cls == WeaponClass::dagger) {
            walking();
        } else {
            boots->play("sneak" + n);
            cape->play(n);
            plume->play(n);
            capeSide->play("still");
        }
    } else {
        cape->play(n);
        plume->play(n);
        boots->play(n);
        capeSide->play("still");
    }
}

void Player::changeAngle() {
    const double a = lookAngle;
    if (a < 45)
        dir = "right";
    else if (a < 135)
        dir = "up";
    else if (a < 225)
        dir = "left";
    else if (a < 315)
        dir = "down";
    else
        dir = "right";
}

void Player::animation_walk() {
    const bool shown = graphic != nullptr;
    if (standingFrame(boots->frame())) {
        if (!heart->stunned && !combat->attackPrep && shown) {
            gfxList->x = gfxList->y = 0;
            graphic = gfxList;
            shadow->y = -2;
            shadow->scale = 1;
        }
    } else {
        if (!still) {
            shadow->y = 1;
            shadow->scale = 1;
        }
        if (shown) {
            gfxList->y = -3;
            graphic = gfxList;
        }
    }
}

void Player::graphicSorting(bool force) {
    // 1. The layers whose place depends on the facing.
    const double plumeY = helm->y - 14;
    if (dir == "right") {
        capeSide->x = -8, capeSide->flipped = false;
        arrows->x = -14, arrows->flipped = false;
        plume->x = -4, plume->y = plumeY, plume->flipped = false;
    } else if (dir == "up") {
        arrows->x = -9, arrows->flipped = false;
        plume->x = 1, plume->y = plumeY, plume->flipped = false;
    } else if (dir == "left") {
        capeSide->x = 8, capeSide->flipped = true;
        arrows->x = -3, arrows->flipped = true;
        plume->x = 2, plume->y = plumeY, plume->flipped = true;
    } else {
        arrows->x = -13, arrows->flipped = false;
        plume->x = 1, plume->y = plumeY, plume->flipped = false;
    }

    // 2. The order, bottom to top, by facing, sheath and weapon class.
    const Graphic sh = shadow, w1 = weapon_01, w2 = weapon_02, cs = capeSide, qv = arrows, bt = boots,
                  ch = chest, cp = cape, hm = helm, pl = plume, ar = arrow, mb = magicBolt;
    auto list = freshOrder(graphic.get());
    auto order = [&list](std::initializer_list<Graphic> layers) {
        for (const Graphic& g : layers) list->add(g);
    };
    if (dir == "right") {
        if (sheath && staff)
            order({sh, w2, cs, qv, bt, ch, cp, hm, w1, pl, ar, mb});
        else if (sheath && !twoHanded)
            order({sh, qv, cs, w2, bt, ch, cp, hm, w1, pl, ar, mb});
        else if (sheath)
            order({sh, w1, cs, qv, bt, ch, cp, hm, pl, ar, mb});
        else if (offhand)
            order({sh, cs, bt, ch, cp, qv, hm, pl, w2, w1, mb});
        else
            order({sh, qv, cs, bt, ch, cp, w2, hm, pl, w1, mb, ar});
    } else if (dir == "up") {
        if (sheath && offhand && !staff)
            order({sh, ar, mb, bt, hm, pl, ch, qv, w1, cp, w2});
        else if (sheath && (twoHanded || staff))
            order({sh, ar, mb, bt, hm, pl, ch, qv, cp, w1, w2});
        else if (sheath)
            order({sh, ar, mb, bt, hm, pl, ch, w2, w1, cp, qv});
        else
            order({sh, w1, w2, ar, mb, bt, hm, pl, ch, cp, qv});
    } else if (dir == "left") {
        if (sheath && offhand && !staff)
            order({sh, w2, cs, w1, bt, ch, cp, qv, mb, hm, pl});
        else if (sheath && staff)
            order({sh, w2, w1, cs, bt, ch, cp, qv, mb, hm, pl});
        else if (sheath && twoHanded)
            order({sh, w1, cs, bt, ch, w2, cp, qv, mb, hm, pl});
        else if (sheath)
            order({sh, qv, cs, w1, bt, ch, w2, cp, mb, hm, pl});
        else if (twoHanded || bow)
            order({sh, qv, cs, bt, ch, cp, pl, hm, w2, w1, ar});
        else
            order({sh, cs, w1, mb, bt, ch, cp, qv, hm, pl, w2});
    } else {
        if (sheath)
            order({sh, qv, w2, w1, bt, ch, cp, pl, hm, ar, mb});
        else
            order({sh, qv, bt, ch, cp, pl, hm, w2, w1, ar, mb});
    }

    // 3. The overlays on top; braced or forced, the new order shows at once.
    appendOverlays(*list);
    gfxList = list;
    if (still || force) graphic = gfxList;
}

void Player::playHelm(const std::string& facing) {
    // Kept beside the helm: showing a single frame (the breath) ends the animation and its name.
    helm->play(facing);
    rigFacing_ = facing;
}
