// The armed human's weapon poses and swing: one pose per weapon class and facing, and a swing driven by
// the phases of its Combat (wind-up, strike until the swing value is back at 0.4, recovery). Heights are
// set from the pose every update, never added up, so a long fight does not drift the weapon away.
#include "enemies/level_01/Humanoid.h"
#include "mechanics/Combat.h"

namespace {

enum Facing { kRight, kUp, kLeft, kDown };

Facing facingOf(const std::string& dir) {
    if (dir == "right") return kRight;
    if (dir == "up") return kUp;
    if (dir == "left") return kLeft;
    return kDown;
}

struct Pose {
    double angle;
    bool flipped;
    double x, dy; // y is the base height plus dy
};

} // namespace

void Humanoid::combatDir() {
    const Facing f = facingOf(combat->dir);
    const double b1 = weapon_01Pos, b2 = weapon_02Pos;
    auto& m = *weapon_01;
    auto& o = *weapon_02;
    const bool prep = combat->attackPrep, reset = combat->attackReset, strike = combat->attackSwing < 0.4;

    // 1. The bolt in the hand.
    magicBolt->y = -28;
    magicBolt->x = f == kLeft ? -8 : f == kRight ? -3 : -6;
    // 2. The nocked arrow.
    static constexpr double arrowAt[4][2] = {{8, -10}, {0, -22}, {-8, -9}, {-3, -4}};
    arrow->x = arrowAt[f][0];
    arrow->y = arrowAt[f][1];

    // 3. The pose of the class.
    if (bow) {
        static constexpr Pose bowPose[4] = {
            {0, true, 5, 0}, {90, true, 10, -12}, {0, false, -6, 0}, {270, true, -10, -6}};
        const Pose& p = bowPose[f];
        m.angle = p.angle;
        m.flipped = p.flipped;
        m.x = p.x;
        m.y = b1 + p.dy;
        return; // a bow has no swing
    }
    if (twoHanded) {
        static constexpr Pose heavy[4] = {
            {0, true, -3, 3}, {0, true, -2, 1}, {0, false, 2, 3}, {0, true, -5, 3}};
        const Pose& p = heavy[f];
        m.setFrame(0);
        m.flipped = p.flipped;
        m.x = p.x;
        if (m.angle == 0) m.y = b1 + p.dy; // a swing keeps the height it started from
    } else if (dagger) {
        static constexpr double mainX[4] = {-3, -6, -7, -4}, offX[4] = {7, 6, 2, 4};
        m.x = mainX[f];
        o.x = offX[f];
    } else {
        static constexpr double mainX[4] = {-3, -6, -7, -6}, mainDy[4] = {0, -1, 0, 0},
                                offX[4] = {7, 5, 2, 6};
        o.y = b2;
        m.x = mainX[f];
        m.y = b1 + mainDy[f];
        o.x = offX[f];
    }

    // 4. The motion of the swing phase.
    if (dagger) {
        // Both blades drop at the strike and stay low through the recovery until the next wind-up.
        if (prep)
            m.y = o.y = b1 - 4;
        else if (strike)
            m.y = o.y = b1 + 4;
        else if (reset)
            m.y = o.y = b1;
        return;
    }
    // The stop of the strike and the sense of each phase: the swing goes toward `sign` * stop.
    const double stop = f == kUp ? 25 : 100;
    const double sign = f == kLeft ? 1 : -1;
    auto swingToStop = [&] {
        if (m.angle * sign < stop)
            m.angle += sign * 45;
        else
            m.angle = sign * stop;
    };
    auto recover = [&](double step) {
        if (sign > 0 ? m.angle > 0 : m.angle < 0)
            m.angle -= sign * step;
        else
            m.angle = 0;
    };
    if (twoHanded) {
        if (f == kLeft) {
            m.originX = weapon_01->frameWidth() / 1.1;
        } else {
            m.originX = 0.1 * weapon_01->frameWidth();
        }
        m.originY = weapon_01->frameHeight() / 1.1;
        if (prep) {
            m.angle -= sign * 5;
            m.setFrame(0);
        } else if (reset) {
            recover(15);
            m.setFrame(0);
        } else if (strike) {
            swingToStop();
            m.setFrame(0);
        }
        return;
    }
    // One-handed: mirrored toward its side; facing up or down only once it has left the rest angle.
    m.flipped = f == kRight || ((f == kUp || f == kDown) && m.angle != 0);
    const double windUpY = f == kUp ? -1.1 : -0.25, strikeY = f == kUp ? -1.2 : 0.5;
    if (prep) {
        m.y = b1 + windUpY;
        m.angle -= sign * 10;
    } else if (reset) {
        m.y = b1;
        recover(5);
    } else if (strike) {
        m.y = b1 + strikeY;
        swingToStop();
    }
}
