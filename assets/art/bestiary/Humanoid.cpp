/*
 * Draws one humanoid figure into a raster from a description of its build, clothing and gear plus
 * a pose. The entry point first works out body heights and widths from the scale, then settles
 * both hand positions and the weapon direction in several passes, where a later pass overrides an
 * earlier one. It then paints back to front with no depth test, so the order of the drawing
 * statements decides what covers what. The head and the held weapon have their own helpers, which
 * work from an anchor point handed to them. Image y grows downward, and the side view faces image
 * left, so a smaller x is further forward.
 */
#include "Humanoid.h"

#include <cmath>

namespace bestiary {

namespace {

struct Geo {
    double s, cx, foot, hip, shoulder, headY, headR, tw, ww;
};

// Draws the held weapon from the hand point (hx, hy) along (dx, dy). The direction may have any
// length, as it is normalised first, so callers can pass pairs such as (0.35, -1). Distances are
// then multiples of s along the aim or along its perpendicular.
void weaponAt(Raster& r, const Humanoid& h, double s, double hx, double hy, double dx, double dy) {
    const double n = std::sqrt(dx * dx + dy * dy);
    // A zero direction has no aim to normalise, so nothing is drawn and the divisions below never
    // see n = 0.
    if (n <= 0) return;
    dx /= n, dy /= n;
    const double L = h.weaponLen * s;
    // For a weapon held straight up, (0, -1), this gives (1, 0), so the +q side is image right.
    // The axe blade and the scythe blade grow out on that side.
    const double qx = -dy, qy = dx; // perpendicular
    Painter p(r);
    switch (h.weapon) {
    case Weapon::None:
        break;
    case Weapon::Sword:
    case Weapon::Dagger: {
        // The blade starts 1.2 s from the hand, leaving room for the guard at 1.0 s and the grip,
        // which reaches from 0.8 s behind the hand to 0.6 s in front of it. The highlight starts
        // later and stops one pixel short of the tip, keeping it inside the blade.
        const double len = h.weapon == Weapon::Dagger ? L * 0.55 : L;
        p.limb(hx + dx * 1.2 * s, hy + dy * 1.2 * s, hx + dx * len, hy + dy * len, 0.75 * s, 0.45 * s)
            .paint(h.weaponMetal);
        seg(r, hx + dx * 1.6 * s, hy + dy * 1.6 * s, hx + dx * (len - 1), hy + dy * (len - 1),
            h.weaponMetal.light);
        p.limb(hx + dx * s + qx * 1.6 * s, hy + dy * s + qy * 1.6 * s, hx + dx * s - qx * 1.6 * s,
               hy + dy * s - qy * 1.6 * s, 0.5 * s)
            .paint(h.ornate ? h.trim : mat::oldWood);
        p.limb(hx - dx * 0.8 * s, hy - dy * 0.8 * s, hx + dx * 0.6 * s, hy + dy * 0.6 * s, 0.45 * s)
            .paint(mat::hide);
        break;
    }
    case Weapon::Axe: {
        p.limb(hx - dx * s, hy - dy * s, hx + dx * L, hy + dy * L, 0.5 * s).paint(h.haft);
        // The blade is centred 1.5 s below the end of the haft, so the wood shows past it. Its
        // four corners lie on the shaft line or on the +q side, which makes it single-sided,
        // unlike the hammer head below, which reaches 2.2 s both ways.
        const double ex = hx + dx * (L - 1.5 * s), ey = hy + dy * (L - 1.5 * s);
        p.poly({{ex - dx * 1.8 * s, ey - dy * 1.8 * s},
                {ex + qx * 3.2 * s - dx * 2.4 * s, ey + qy * 3.2 * s - dy * 2.4 * s},
                {ex + qx * 3.4 * s + dx * 2.0 * s, ey + qy * 3.4 * s + dy * 2.0 * s},
                {ex + dx * 1.6 * s, ey + dy * 1.6 * s}})
            .paint(h.weaponMetal, true);
        break;
    }
    case Weapon::Hammer: {
        p.limb(hx - dx * s, hy - dy * s, hx + dx * L, hy + dy * L, 0.55 * s).paint(h.haft);
        const double ex = hx + dx * L, ey = hy + dy * L;
        p.limb(ex + qx * 2.2 * s, ey + qy * 2.2 * s, ex - qx * 2.2 * s, ey - qy * 2.2 * s, 1.5 * s)
            .paint(h.weaponMetal, true);
        break;
    }
    case Weapon::Club:
        p.limb(hx - dx * s, hy - dy * s, hx + dx * L, hy + dy * L, 0.6 * s, 1.5 * s).paint(h.haft);
        px(r, hx + dx * (L - 1.5 * s) + qx * s, hy + dy * (L - 1.5 * s) + qy * s, h.weaponMetal.light);
        px(r, hx + dx * (L - 3 * s) - qx * s, hy + dy * (L - 3 * s) - qy * s, h.weaponMetal.base);
        break;
    case Weapon::Spear:
    case Weapon::Staff:
    case Weapon::Scythe: {
        // The three long weapons share a shaft that also runs 4 s behind the hand, so they look
        // gripped partway up rather than at the end. Their heads are then built from the shaft tip
        // (tx, ty).
        p.limb(hx - dx * 4 * s, hy - dy * 4 * s, hx + dx * L, hy + dy * L, 0.5 * s).paint(h.haft);
        const double tx = hx + dx * L, ty = hy + dy * L;
        if (h.weapon == Weapon::Spear) {
            p.poly({{tx + qx * 1.2 * s, ty + qy * 1.2 * s},
                    {tx + dx * 3 * s, ty + dy * 3 * s},
                    {tx - qx * 1.2 * s, ty - qy * 1.2 * s}})
                .paint(h.weaponMetal);
        } else if (h.weapon == Weapon::Staff) {
            p.circ(tx, ty, 1.4 * s).paint(h.trim);
            px(r, tx - 0.5 * s, ty - 0.5 * s, c::WHITE);
        } else {
            // A curved blade sweeping out from the top of the shaft.
            const double len = std::max(5.0 * s, L * 0.45);
            // Six short limbs approximate the curve, each starting where the last one ended. The
            // blade runs out along q while the bend pulls it back toward the hand: none at t = 0,
            // about 0.3 of len near t = 0.65, and about 0.2 of len at the point, because sin(2.4)
            // is roughly 0.68. The radii shrink toward the point but are held at 0.5 or more so
            // the tip does not vanish.
            for (int i = 0; i < 6; ++i) {
                const double t0 = i / 6.0, t1 = (i + 1) / 6.0;
                auto at = [&](double t, double& ox, double& oy) {
                    const double along = len * t, bend = -std::sin(t * 2.4) * len * 0.3;
                    ox = tx + qx * along + dx * bend, oy = ty + qy * along + dy * bend;
                };
                double ax, ay, bx2, by2;
                at(t0, ax, ay), at(t1, bx2, by2);
                p.limb(ax, ay, bx2, by2, std::max(0.6, (1.0 - t0) * 0.9 * s),
                       std::max(0.5, (1.0 - t1) * 0.9 * s));
            }
            p.paint(h.weaponMetal, true);
        }
        break;
    }
    case Weapon::Claws:
        // Three parallel scratches, fanning slightly from 0.7 s apart at the knuckles to 0.9 s
        // apart at the tips.
        for (int i = -1; i <= 1; ++i)
            seg(r, hx + dx * 0.8 * s + qx * i * 0.7 * s, hy + dy * 0.8 * s + qy * i * 0.7 * s,
                hx + dx * 1.7 * s + qx * i * 0.9 * s, hy + dy * 1.7 * s + qy * i * 0.9 * s, h.hornM.base);
        break;
    case Weapon::Bow: {
        // The bow lies across the aim direction; its string is pulled toward the body when drawing.
        const double bx = hx + dx * 1.5 * s, by = hy + dy * 1.5 * s;
        const double half = 4.2 * s;
        // The grip lies 1.5 s ahead of the hand and both tips come back by the same 1.5 s. The two
        // offsets cancel, so the string is a straight line through (hx, hy) itself, 4.2 s to
        // either side.
        const double a0x = bx + qx * half - dx * 1.5 * s, a0y = by + qy * half - dy * 1.5 * s;
        const double a1x = bx - qx * half - dx * 1.5 * s, a1y = by - qy * half - dy * 1.5 * s;
        p.limb(a0x, a0y, bx, by, 0.55 * s).limb(bx, by, a1x, a1y, 0.55 * s).paint(h.haft);
        seg(r, a0x, a0y, a1x, a1y, c::LIGHT_STEEL);
        break;
    }
    }
}

// Draws the head centred on (hx, hy). Left gives the side view and Up the back view; any other
// direction is drawn as the front. The switch paints the chosen head, and horns, hat and crown are
// added after it in that order, so they combine with any head kind and a later one covers an
// earlier one. Of the layout it uses the scale and the head radius; the position comes in
// separately because a hunched body shifts it.
void headAt(Raster& r, const Humanoid& h, const Geo& g, Dir dir, double hx, double hy) {
    Painter p(r);
    const double s = g.s, R = g.headR;
    const bool side = dir == Dir::Left, back = dir == Dir::Up;
    const double fx = side ? -1 : 0; // where the face looks
    // Places the eye pixels, or nothing in the back view. spread and dy are in units of s, which
    // is why callers pass a fraction of R divided by s: R * 0.42 / s becomes R * 0.42 again here.
    // That division needs a scale above zero. From scale 1.8 up, each eye grows to two pixels,
    // widened in the side view and heightened in the front view. The right eye is moved one pixel
    // left to balance the pair around the centre.
    auto eyes = [&](Color col, double spread, double dy) {
        if (back) return;
        const double ey = hy + dy * s;
        if (side) {
            px(r, hx - R * 0.55, ey, col);
            if (s >= 1.8) px(r, hx - R * 0.55 + 1, ey, col);
        } else {
            px(r, hx - spread * s, ey, col);
            px(r, hx + spread * s - 1, ey, col);
            if (s >= 1.8) {
                px(r, hx - spread * s, ey + 1, col);
                px(r, hx + spread * s - 1, ey + 1, col);
            }
        }
    };
    const Color eyeCol = h.glowEyes ? h.eye : h.eye;
    switch (h.head) {
    case Head::Bare:
    case Head::Beast: {
        // Beast shares the case label with Bare but is finished here and breaks out early, so the
        // hair, beard and mouth options below do not apply to it. Its ears, muzzle and the back of
        // its head use the hair colours.
        if (h.head == Head::Beast) {
            // Muzzle and ears of a brute.
            p.circ(hx, hy, R).paint(h.skin);
            p.poly({{hx - R * 0.9, hy - R * 0.5}, {hx - R * 0.6, hy - R * 1.6}, {hx - R * 0.1, hy - R * 0.8}})
                .paint(h.hair);
            p.poly({{hx + R * 0.9, hy - R * 0.5}, {hx + R * 0.6, hy - R * 1.6}, {hx + R * 0.1, hy - R * 0.8}})
                .paint(h.hair);
            if (!back) {
                const double mx = side ? hx - R * 0.9 : hx;
                p.ell(mx, hy + R * 0.45, side ? R * 0.7 : R * 0.6, R * 0.45).paint(h.hair);
                px(r, mx - (side ? R * 0.5 : 0), hy + R * 0.3, c::BLACK);
                px(r, mx - R * 0.3, hy + R * 0.85, c::WHITE);
                if (!side) px(r, mx + R * 0.3 - 1, hy + R * 0.85, c::WHITE);
            } else {
                p.circ(hx, hy + R * 0.1, R * 0.9).paint(h.hair);
            }
            eyes(h.glowEyes ? h.eye : c::BLACK, R * 0.45 / s, -0.6);
            break;
        }
        p.circ(hx, hy, R).paint(h.skin);
        // Hair: a cap over the top, covering the back of the head.
        if (back)
            p.circ(hx, hy - R * 0.1, R).paint(h.hair);
        else {
            // In side view fx is -1, so the cap slides 0.2 R toward the back of the head and
            // leaves the face clear; in front view it stays centred. The second ellipse for the
            // side view is gathered with it and painted in the same go.
            p.ell(hx - fx * R * 0.2, hy - R * 0.55, R * 1.02, R * 0.6);
            if (side) p.ell(hx + R * 0.5, hy - R * 0.1, R * 0.55, R * 0.8);
            p.paint(h.hair);
        }
        // Long hair is painted over the skin but before the eyes, which keeps them visible. In
        // front view it is split into two strands beside the face, while the back view gets a
        // single wide fall. Since the head is drawn after the torso, the ends also lie over the
        // shoulders.
        if (h.longHair) {
            if (side)
                p.ell(hx + R * 0.55, hy + R * 0.7, R * 0.6, R * 1.3);
            else if (!back)
                p.ell(hx - R * 0.85, hy + R * 0.6, R * 0.4, R * 1.2)
                    .ell(hx + R * 0.85, hy + R * 0.6, R * 0.4, R * 1.2);
            else
                p.ell(hx, hy + R * 0.6, R * 0.95, R * 1.3);
            p.paint(h.hair);
        }
        eyes(eyeCol, R * 0.42 / s, 0.1);
        if (h.mouth && !back) px(r, side ? hx - R * 0.6 : hx - 0.5, hy + R * 0.6, c::LOULOU);
        if (h.beard && !back) p.ell(hx + fx * R * 0.3, hy + R * 0.75, R * 0.75, R * 0.5).paint(h.hair);
        break;
    }
    case Head::Skull: {
        p.circ(hx, hy - R * 0.05, R).paint(h.skin);
        // Jaw.
        p.rect(hx - R * 0.55 + fx * R * 0.35, hy + R * 0.5, R * 1.1, R * 0.65).paint(h.skin);
        if (!back) {
            // Without glowing eyes this is the same colour as the socket, so the pixel drawn with
            // it in side view leaves the socket plainly dark.
            const Color sock = h.glowEyes ? h.eye : c::VALHALLA;
            if (side) {
                p.ell(hx - R * 0.5, hy, R * 0.28 + 0.3, R * 0.3 + 0.3).flat(c::VALHALLA);
                px(r, hx - R * 0.5, hy, sock);
                px(r, hx - R * 0.95, hy + R * 0.35, c::VALHALLA);
            } else {
                p.ell(hx - R * 0.42, hy, R * 0.3 + 0.3, R * 0.32 + 0.3)
                    .ell(hx + R * 0.42, hy, R * 0.3 + 0.3, R * 0.32 + 0.3)
                    .flat(c::VALHALLA);
                if (h.glowEyes) px(r, hx - R * 0.42, hy, sock), px(r, hx + R * 0.42, hy, sock);
                px(r, hx, hy + R * 0.45, c::VALHALLA);
            }
            // Tooth gaps on the jaw, one pixel in every second column. The range moves by the same
            // fx * R * 0.35 as the jaw rectangle, so the gaps stay on the bone in side view.
            for (double tx = hx - R * 0.4 + fx * R * 0.35; tx < hx + R * 0.5 + fx * R * 0.35; tx += 2)
                px(r, tx, hy + R * 0.85, h.skin.shadow);
            if (s >= 2.5 && !side) {
                // Nasal cavity, cheekbones, a crack and a row of teeth.
                p.poly({{hx - R * 0.12, hy + R * 0.25}, {hx + R * 0.12, hy + R * 0.25}, {hx, hy + R * 0.5}})
                    .flat(c::VALHALLA);
                seg(r, hx - R * 0.75, hy + R * 0.35, hx - R * 0.45, hy + R * 0.45, h.skin.shadow);
                seg(r, hx + R * 0.75, hy + R * 0.35, hx + R * 0.45, hy + R * 0.45, h.skin.shadow);
                seg(r, hx + R * 0.2, hy - R * 0.9, hx + R * 0.35, hy - R * 0.5, h.skin.shadow);
                seg(r, hx - R * 0.5, hy + R * 0.72, hx + R * 0.5, hy + R * 0.72, c::VALHALLA);
                // The step is at least two pixels, which keeps neighbouring teeth apart and the
                // loop advancing on small heads. R * 0.18 takes over once R is above about 11.
                for (double tx = hx - R * 0.45; tx <= hx + R * 0.45; tx += std::max(2.0, R * 0.18))
                    seg(r, tx, hy + R * 0.6, tx, hy + R * 1.0, h.skin.shadow);
            }
        }
        break;
    }
    case Head::Helm: {
        p.circ(hx, hy, R * 1.05).paint(h.metal);
        if (!back) {
            if (side) {
                // The visor slit is kept at least one pixel high, as R * 0.3 falls below 1 when R
                // is under about 3.3.
                p.rect(hx - R * 1.05, hy - R * 0.1, R * 0.9, std::max(1.0, R * 0.3)).flat(c::VALHALLA);
                if (h.glowEyes) px(r, hx - R * 0.7, hy - R * 0.1, h.eye);
            } else {
                p.rect(hx - R * 0.75, hy - R * 0.1, R * 1.5, std::max(1.0, R * 0.3)).flat(c::VALHALLA);
                seg(r, hx - 0.5, hy + R * 0.2, hx - 0.5, hy + R * 0.9, h.metal.shadow);
                if (h.glowEyes)
                    px(r, hx - R * 0.45, hy - R * 0.1, h.eye), px(r, hx + R * 0.45 - 1, hy - R * 0.1, h.eye);
            }
        }
        // A crest along the top.
        if (h.ornate)
            p.ell(hx + (side ? R * 0.2 : 0), hy - R * 1.0, side ? R * 0.9 : R * 0.3, R * 0.35).paint(h.capeM);
        break;
    }
    case Head::Hood: {
        p.circ(hx + (side ? R * 0.15 : 0), hy - R * 0.05, R * 1.1).paint(h.cloth);
        if (!back) {
            const double ox = side ? hx - R * 0.5 : hx;
            p.ell(ox, hy + R * 0.2, side ? R * 0.5 : R * 0.7, R * 0.62).flat(c::VALHALLA);
            // The skull is painted inside the dark opening, so the opening must come first and the
            // eye pixels after both. In side view the face is narrower and centred on ox, which
            // lies half a radius toward the front.
            if (h.hoodSkull) {
                p.ell(ox, hy + R * 0.3, side ? R * 0.35 : R * 0.5, R * 0.5).paint(h.skin);
                p.ell(ox - R * 0.2, hy + R * 0.2, R * 0.14 + 0.4, R * 0.14 + 0.4)
                    .ell(ox + R * 0.2, hy + R * 0.2, R * 0.14 + 0.4, R * 0.14 + 0.4)
                    .flat(c::VALHALLA);
                seg(r, ox - R * 0.25, hy + R * 0.6, ox + R * 0.25, hy + R * 0.6, c::VALHALLA);
            }
            const Color e = h.glowEyes ? h.eye : h.skin.base;
            if (side)
                px(r, ox - R * 0.2, hy + R * 0.1, e);
            else
                px(r, ox - R * 0.35, hy + R * 0.1, e), px(r, ox + R * 0.35 - 0.5, hy + R * 0.1, e);
        }
        // Hood tip.
        p.poly({{hx - R * 0.4 + (side ? R : 0), hy - R * 0.8},
                {hx + (side ? R * 1.6 : R * 0.2), hy - R * 1.35},
                {hx + R * 0.5 + (side ? R * 0.4 : 0), hy - R * 0.4}})
            .paint(h.cloth);
        break;
    }
    case Head::Horned: {
        // This head kind draws just the face. The horns themselves depend on h.horns and are added
        // after the switch, as for the other heads.
        p.circ(hx, hy, R).paint(h.skin);
        if (!back) {
            eyes(h.glowEyes ? h.eye : c::GOLDEN_FIZZ, R * 0.42 / s, 0.0);
            if (h.mouth) px(r, side ? hx - R * 0.6 : hx - 0.5, hy + R * 0.55, c::VALHALLA);
        }
        break;
    }
    case Head::Leaf: {
        p.circ(hx, hy, R).paint(h.skin);
        // A crown of leaves.
        for (int i = -2; i <= 2; ++i) {
            // Five overlapping leaves form an arch: the middle one sits 0.85 R above the centre
            // and the outermost ones 0.61 R. In side view the whole row shifts toward the back of
            // the head.
            const double lx = hx + i * R * 0.45 + (side ? R * 0.3 : 0),
                         ly = hy - R * (0.85 - std::abs(i) * 0.12);
            p.ell(lx, ly, R * 0.35, R * 0.55);
        }
        p.paint(h.hair);
        eyes(h.glowEyes ? h.eye : c::BLACK, R * 0.42 / s, 0.2);
        break;
    }
    }
    if (h.horns) {
        const double hy0 = hy - R * 0.6;
        if (side) {
            p.limb(hx - R * 0.1, hy0, hx + R * 0.35, hy0 - R * 0.6, R * 0.32, R * 0.22)
                .limb(hx + R * 0.35, hy0 - R * 0.6, hx + R * 0.95, hy0 - R * 0.75, R * 0.22, R * 0.1)
                .paint(h.hornM);
        } else {
            p.limb(hx - R * 0.6, hy0, hx - R * 1.3, hy0 - R * 1.0, R * 0.35, R * 0.12)
                .limb(hx + R * 0.6, hy0, hx + R * 1.3, hy0 - R * 1.0, R * 0.35, R * 0.12)
                .paint(h.hornM);
        }
    }
    if (h.hat) {
        const double brim = hy - R * 0.55;
        // The tip bends toward image right. That is backward in the side view, where the bend is
        // also larger, 0.9 R against 0.5 R.
        const double lean2 = side ? R * 0.9 : R * 0.5;
        p.poly({{hx - R * 0.85, brim},
                {hx + R * 0.85, brim},
                {hx + R * 0.35 + lean2, brim - R * 1.6},
                {hx + lean2 + R * 0.9, brim - R * 2.3},
                {hx + R * 0.1 + lean2 * 0.5, brim - R * 1.7}})
            .paint(h.cloth, true);
        p.ell(hx, brim, R * 1.55, R * 0.42).paint(h.cloth, true);
        seg(r, hx - R * 0.7, brim - R * 0.35, hx + R * 0.7, brim - R * 0.35, h.trim.base);
        px(r, hx + lean2 * 0.3, brim - R * 0.9, h.trim.light);
    }
    if (h.crown) {
        const double top = hy - R * 0.95, w = R * (side ? 0.8 : 1.0);
        p.rect(hx - w, top - R * 0.25, w * 2, std::max(1.0, R * 0.35)).paint(h.trim);
        // Crown points are at least two pixels apart, so they read as separate spikes. With w =
        // 3.6 the step is 2.376 and four points fit; with w = 2.88 the step is 2 and three fit.
        for (double x = hx - w; x <= hx + w; x += std::max(2.0, w * 0.66))
            px(r, x, top - R * 0.35, h.trim.light);
        px(r, hx - 0.5, top - R * 0.15, c::MANDY);
    }
}

} // namespace

// Draws the whole figure standing on row footY, centred on cx. The sequence is layout, hands, then
// painting, and the hands must be final before the first weapon call. Several features test body
// kind and view together, so a change to one layer should be checked in front, side and back
// views.
void drawHumanoid(Raster& r, const Humanoid& h, const Pose& pose, double cx, int footY) {
    const double s = h.scale, b = h.bulk;
    const Dir dir = pose.dir;
    const bool side = dir == Dir::Left, back = dir == Dir::Up;
    const bool walking = pose.act == Act::Walk;
    // The walk has three frames: 0 stands, 1 and 2 are the opposite steps. Outside walking the
    // phase is ignored here, as Act::Special uses the same field as a percentage.
    const int ph = walking ? pose.phase % 3 : 0;
    // Both stepping frames lower the body by a whole number of pixels, at least one, so that even
    // a small figure visibly moves. A scale of 1.6 gives 2 pixels and 0.4 still gives 1.
    const double bob = (walking && ph != 0) ? std::max(1.0, std::round(s)) : 0;
    double hover = 0;
    // Negative values lift. This adds to bob, so at scale 1 a floating walker is raised by 1, 1
    // and 0 pixels in frames 0, 1 and 2. The foot line stays put; the lift enters through the hip
    // and carries the shoulder and head along.
    if (h.floating) hover = -(1.0 + (walking ? (ph == 1 ? 1 : 0) : 0)) * std::max(1.0, std::round(s));
    Geo g;
    g.s = s;
    g.cx = cx;
    g.foot = footY + 1;
    const double legLen = 7 * s * h.legScale;
    g.hip = g.foot - legLen + bob + hover;
    g.shoulder = g.hip - 7 * s;
    g.headR = 3.6 * s * h.headScale;
    g.headY = g.shoulder - g.headR * 0.75 - 0.6 * s;
    g.tw = (side ? 2.9 : 4.1) * s * b;
    g.ww = (side ? 2.5 : 3.2) * s * b;
    // A hunch tilts the upper body forward in side view. From the front or back a forward tilt
    // cannot be seen, so the head is lowered between the shoulders instead. The hips are not
    // shifted, which makes the body bend from there.
    const double lean = h.hunch ? (side ? -1.6 * s : 0) : 0;
    if (h.hunch && !side) g.headY += 1.0 * s;
    Painter p(r);

    // Where the hands go.
    double lhx, lhy, rhx, rhy; // image-left and image-right hands
    const double armDown = g.hip + 0.5 * s;
    const double swing = walking ? (ph == 1 ? 1 : ph == 2 ? -1 : 0) * std::max(1.0, std::round(s)) : 0;
    // Default hands, hanging just outside the torso. In side view the names change meaning: rhx,
    // rhy is the near arm and lhx, lhy the far one, which is painted dimmed behind the torso.
    lhx = cx - g.tw - 0.9 * s, lhy = armDown + swing;
    rhx = cx + g.tw + 0.9 * s, rhy = armDown - swing;
    if (side) {
        // Seen from the side the arms hang along the body and swing against the legs.
        rhx = cx - 0.3 * s - swing * 1.6, rhy = armDown - 0.5 * s;
        lhx = cx + 0.6 * s + swing * 1.6, lhy = armDown - 0.8 * s;
    }
    double wdx = 0, wdy = -1; // weapon direction
    bool weaponFront = !back;
    // This keeps the weapon in the same hand of the figure across views: its left hand is at image
    // right when it faces the viewer and at image left when seen from behind. Facing left, the
    // near arm is the left one too.
    bool weaponHandRight = !back; // the hand that holds the weapon (image side)
    // Outstretched arms replace the hanging ones, but an attack keeps its own pose. Cast, Release
    // and Special set both hands in the switch below, so they override this as well. The back view
    // keeps the default hands.
    if (h.reach && pose.act != Act::Windup && pose.act != Act::Strike) {
        if (side)
            lhx = cx - 5.5 * s, lhy = g.shoulder + 1.5 * s + swing * 0.5, rhx = cx - 4.5 * s,
            rhy = g.shoulder + 2.3 * s;
        else if (!back)
            lhx = cx - g.tw + 0.5 * s, lhy = g.shoulder + 3.5 * s + swing, rhx = cx + g.tw - 0.5 * s,
            rhy = g.shoulder + 3.5 * s - swing;
    }
    // Each action moves the hands from their defaults and may turn the weapon. The branches are
    // comma expressions, so every assignment in a chain belongs to its if or else; ending one with
    // a semicolon would need braces.
    switch (pose.act) {
    case Act::Windup:
        if (side)
            rhx = cx + 3.2 * s, rhy = g.shoulder - 3.2 * s, wdx = 0.55, wdy = -1, lhx = cx - 3 * s,
            lhy = g.shoulder + 3 * s;
        else if (back)
            lhx = cx - 4.2 * s, lhy = g.shoulder - 4 * s, wdx = -0.3, wdy = -1;
        else
            rhx = cx + 4.6 * s, rhy = g.shoulder - 4 * s, wdx = 0.35, wdy = -1;
        break;
    case Act::Strike:
        if (side)
            rhx = cx - 6.0 * s, rhy = g.shoulder + 1.2 * s, wdx = -1, wdy = 0.25, lhx = cx - 2.5 * s,
            lhy = g.shoulder + 3.5 * s;
        else if (back)
            lhx = cx - 1.5 * s, lhy = g.shoulder - 5.5 * s, wdx = -0.25, wdy = -1, weaponFront = true;
        else
            rhx = cx + 2.2 * s, rhy = g.hip + 2.2 * s, wdx = -0.65, wdy = 1;
        // With no weapon or with claws both hands attack, so this overrides the one-handed
        // positions set just above.
        if (h.weapon == Weapon::None || h.weapon == Weapon::Claws) {
            if (side)
                lhx = cx - 6.5 * s, lhy = g.shoulder + 1 * s, rhx = cx - 5.5 * s, rhy = g.shoulder + 2.5 * s;
            else if (back)
                lhx = cx - 3 * s, lhy = g.shoulder - 3.5 * s, rhx = cx + 3 * s, rhy = g.shoulder - 3.5 * s;
            else
                lhx = cx - 2.8 * s, lhy = g.hip + 2.5 * s, rhx = cx + 2.8 * s, rhy = g.hip + 2.5 * s;
        }
        break;
    case Act::Cast:
        if (side)
            lhx = cx - 5.0 * s, lhy = g.shoulder + 1.0 * s, rhx = cx - 3.8 * s, rhy = g.shoulder + 2 * s;
        else
            lhx = cx - 3.0 * s, lhy = g.shoulder + 1.0 * s, rhx = cx + 3.0 * s, rhy = g.shoulder + 1.0 * s;
        wdx = 0, wdy = -1;
        break;
    case Act::Release:
        if (side)
            lhx = cx - 5.5 * s, lhy = g.shoulder - 2.5 * s, rhx = cx - 4.5 * s, rhy = g.shoulder - 1.0 * s;
        else
            lhx = cx - 5.0 * s, lhy = g.shoulder - 3.5 * s, rhx = cx + 5.0 * s, rhy = g.shoulder - 3.5 * s;
        break;
    case Act::Special: {
        // Phase and stage are read as percentages: phase drives the weapon hand and the swing
        // angle, stage lifts the other hand on its own. The angle is in radians with y downward,
        // so -pi/2 points straight up. With swingFrom 0, swingTo -pi/2 and phase 50, the weapon
        // points up and to the right at 45 degrees.
        const double t = pose.phase / 100.0, t2 = pose.stage / 100.0;
        rhx = cx + g.tw + (1.8 - 1.6 * t) * s, rhy = (g.hip - 0.5 * s) * (1 - t) + (g.shoulder - 4.5 * s) * t;
        const double a = h.swingFrom + (h.swingTo - h.swingFrom) * t;
        wdx = std::cos(a), wdy = std::sin(a);
        lhx = cx - g.tw - (0.9 + 1.2 * t2) * s, lhy = armDown * (1 - t2) + (g.shoulder - 3.5 * s) * t2;
        break;
    }
    default:
        if (h.weapon == Weapon::Bow)
            wdx = side ? -1 : 0, wdy = side ? 0 : 1;
        else if (h.weapon == Weapon::Staff || h.weapon == Weapon::Spear || h.weapon == Weapon::Scythe)
            wdx = 0, wdy = -1;
        else if (side)
            wdx = -0.35, wdy = -1;
        else
            wdx = 0.25, wdy = -1;
        break;
    }
    // This follows the switch so that the bow's aim along the facing direction replaces whatever
    // direction the action chose.
    if (h.weapon == Weapon::Bow) {
        // The bow is held out in the aim direction; drawing pulls the string hand back.
        if (side)
            lhx = cx - 4.5 * s, lhy = g.shoulder + 1.5 * s, wdx = -1, wdy = 0;
        else if (back)
            lhx = cx - 1.5 * s, lhy = g.shoulder - 1 * s, wdx = 0, wdy = -1;
        else
            rhx = cx + 1.5 * s, rhy = g.shoulder + 3.5 * s, wdx = 0, wdy = 1;
        if (pose.act == Act::Windup) {
            if (side)
                rhx = cx + 1.5 * s, rhy = g.shoulder + 1.5 * s;
            else if (!back)
                lhx = cx - 1.5 * s, lhy = g.shoulder + 1.0 * s;
        }
    }
    // Picked only after every override above, so the weapon follows the final hand position.
    const double whx = weaponHandRight ? rhx : lhx, why = weaponHandRight ? rhy : lhy;

    // Cape behind everything.
    if (h.cape && !side) {
        // The front and back view cape hem drops one pixel in frame 1. In side view the cape hangs
        // on the right, behind the figure, and its lower corner trails further out in frames 1 and
        // 2.
        const double top = g.shoulder + 0.5 * s, bot = g.foot - 1.5 * s + (walking ? ph % 2 : 0);
        p.poly({{cx - g.tw * 0.9, top},
                {cx + g.tw * 0.9, top},
                {cx + g.tw * 1.35, bot},
                {cx - g.tw * 1.35, bot}})
            .paint(h.capeM);
    } else if (h.cape && side) {
        const double top = g.shoulder + 0.5 * s, bot = g.foot - 2 * s;
        p.poly({{cx + g.tw * 0.2, top},
                {cx + g.tw * 1.2, top + s},
                {cx + g.tw * 2.1 + (walking ? ph : 0) * 0.5 * s, bot},
                {cx + g.tw * 0.3, bot}})
            .paint(h.capeM);
    }
    // Weapon carried behind the body when seen from the back.
    if (!weaponFront && h.weapon != Weapon::None) weaponAt(r, h, s, whx, why, wdx, wdy);

    // Legs (or robe, or the tail of a floating figure).
    const Ramp legM = h.body == Body::Ribs ? h.skin : h.legs;
    // Robe is tested first, so a floating robed figure keeps its robe rather than getting a tail.
    // The robe polygon reaches up to the shoulders and also serves as the torso, which is why the
    // torso section later adds no more than a belt and a front seam.
    if (h.body == Body::Robe) {
        const double hemL = cx - g.tw * 1.15 - (walking ? (ph == 1 ? s : 0) : 0);
        const double hemR = cx + g.tw * 1.15 + (walking ? (ph == 2 ? s : 0) : 0);
        // The stepping foot is painted before the robe, so the cloth hides its upper part and just
        // the toe shows below the hem. The hem widens on that same side.
        if (walking && ph) {
            const double fxp = ph == 1 ? cx - 1.8 * s : cx + 1.8 * s;
            p.ell(fxp, g.foot - 0.8 * s, 1.3 * s, 0.9 * s).paint(h.boots);
        }
        p.poly({{cx - g.tw * 0.9, g.shoulder},
                {cx + g.tw * 0.9, g.shoulder},
                {hemR, g.foot - 1 * s},
                {hemL, g.foot - 1 * s}})
            .paint(h.cloth);
        for (double x = hemL + 1; x < hemR - 1; x += 2) px(r, x, g.foot - 1 * s - 1, h.cloth.shadow);
        if (s >= 2) {
            // Folds fall from the waist to the hem.
            for (int k = -2; k <= 2; ++k) {
                // Folds spread from 0.35 to 0.5 of the half-width per step of k, and their lower
                // ends sway with the stride. Those right of centre are dark and those to the left
                // get a light line beside them, suggesting light from the left.
                const double x0 = cx + k * g.tw * 0.35, x1 = cx + k * g.tw * 0.5 +
                                                             (walking ? (ph == 1   ? -s
                                                                         : ph == 2 ? s
                                                                                   : 0)
                                                                      : 0);
                seg(r, x0, g.hip + 1.5 * s, x1, g.foot - 1.6 * s, k > 0 ? h.cloth.shadow : h.cloth.base);
                if (k < 0) seg(r, x0 + 1, g.hip + 2 * s, x1 + 1, g.foot - 2 * s, h.cloth.light);
            }
            seg(r, hemL + 1, g.foot - 1.6 * s, hemR - 1, g.foot - 1.6 * s, h.trim.base);
        }
    } else if (h.body == Body::Ghost || h.floating) {
        const double bot = g.foot - 2 * s + hover;
        const double wave = walking ? ph : 0;
        p.poly({{cx - g.ww, g.hip - s},
                {cx + g.ww, g.hip - s},
                {cx + g.ww * 0.6 + wave * 0.5 * s, bot},
                {cx - g.ww * 0.4 + wave * 0.5 * s, bot - s},
                {cx + wave * 0.3 * s, bot + 1.5 * s}})
            .paint(h.body == Body::Ghost ? h.cloth : h.legs);
    } else if (side) {
        // Foot offsets from cx, with negative meaning forward. front belongs to the near leg,
        // which is painted after the dimmed far leg and so overlaps it. A strike at scale 2 plants
        // the near foot 4.4 pixels ahead and the far foot 4.4 behind.
        double front = -0.8 * s, rear = 0.8 * s;
        if (walking && ph == 1) front = -2.6 * s, rear = 2.4 * s;
        if (walking && ph == 2) front = 2.4 * s, rear = -2.6 * s;
        if (pose.act == Act::Strike) front = -2.2 * s, rear = 2.2 * s;
        if (pose.act == Act::Windup) front = -1.2 * s, rear = 1.8 * s;
        const double lr = 1.25 * s * b;
        // Far leg, dimmed.
        p.limb(cx + lean * 0.3, g.hip, cx + rear, g.foot - 1.2 * s, lr * 0.95, lr * 0.85).paint(dim(legM));
        p.ell(cx + rear - 0.6 * s, g.foot - 0.7 * s, 1.5 * s, 0.8 * s).paint(dim(h.boots));
        p.limb(cx + lean * 0.3, g.hip, cx + front, g.foot - 1.2 * s, lr, lr * 0.85).paint(legM, true);
        p.ell(cx + front - 0.6 * s, g.foot - 0.7 * s, 1.6 * s, 0.85 * s).paint(h.boots);
    } else {
        const double lx = cx - 1.9 * s * b, rx = cx + 1.9 * s * b;
        const double liftL = walking && ph == 1 ? std::max(1.0, std::round(s)) : 0;
        const double liftR = walking && ph == 2 ? std::max(1.0, std::round(s)) : 0;
        const double lr = 1.3 * s * b;
        p.limb(lx, g.hip, lx - 0.2 * s, g.foot - 1.1 * s - liftL, lr, lr * 0.85).paint(legM);
        p.limb(rx, g.hip, rx + 0.2 * s, g.foot - 1.1 * s - liftR, lr, lr * 0.85).paint(legM);
        p.ell(lx - 0.3 * s, g.foot - 0.8 * s - liftL, 1.45 * s * b, 0.85 * s).paint(h.boots);
        p.ell(rx + 0.3 * s, g.foot - 0.8 * s - liftR, 1.45 * s * b, 0.85 * s).paint(h.boots);
    }

    // Far arm (side view) behind the torso.
    const Ramp sleeve =
        h.body == Body::Armor ? h.metal : (h.body == Body::Ribs || h.body == Body::Bare ? h.skin : h.cloth);
    // Metal gloves need armour and a helm together; armour with any other head shows bare hands in
    // the skin colours.
    const Ramp handM = h.body == Body::Armor && h.head == Head::Helm ? h.metal : h.skin;
    // The far arm has to be painted before the torso, so that the body covers its shoulder end.
    if (side) {
        p.limb(cx + 1.0 * s + lean, g.shoulder + 1 * s, lhx, lhy, 1.0 * s * b, 0.85 * s * b)
            .paint(dim(sleeve));
        p.circ(lhx, lhy, 0.95 * s * b).paint(dim(handM));
    }
    if (h.shield && side) {
        p.ell(cx - 1.8 * s, g.shoulder + 3.8 * s, 2.0 * s, 3.2 * s).paint(h.shieldM, true);
        px(r, cx - 1.8 * s, g.shoulder + 3.5 * s, h.trim.light);
    }

    // Torso.
    const double tTop = g.shoulder, tBot = g.hip + 1 * s;
    if (h.body == Body::Ribs) {
        p.limb(cx + lean * 0.5, tTop + 0.5 * s, cx, tBot - 0.5 * s, 0.7 * s).paint(h.skin);
        // Ribs are spaced at least two pixels so that gaps remain between them, and they get
        // slightly narrower downward. At scale 1 the trunk is 8 pixels tall, and ribs fall 1.2,
        // 3.2 and 5.2 below the shoulder line, with width factors from about 0.98 to 0.90.
        for (double y = tTop + 1.2 * s; y < tBot - 2 * s; y += std::max(2.0, 1.6 * s)) {
            const double w = (side ? 2.0 : 3.2) * s * b * (1 - 0.15 * (y - tTop) / (tBot - tTop));
            p.limb(cx - w + lean * 0.4, y, cx + w + lean * 0.4, y, 0.45 * s).paint(h.skin);
        }
        p.ell(cx, tBot - 0.8 * s, g.ww * 0.9, 1.0 * s).paint(h.skin);
    } else if (h.body != Body::Robe) {
        // Only the upper corners take the lean, which tilts the trunk over fixed hips. The
        // trapezoid and the rounded shoulders are collected first and painted together as one
        // shape.
        p.poly({{cx - g.tw + lean, tTop}, {cx + g.tw + lean, tTop}, {cx + g.ww, tBot}, {cx - g.ww, tBot}});
        p.ell(cx + lean, tTop + 0.6 * s, g.tw, 1.2 * s);
        const Ramp torsoM = h.body == Body::Armor ? h.metal : (h.body == Body::Bare ? h.skin : h.cloth);
        p.paint(torsoM);
        if (h.body == Body::Armor && !back) {
            seg(r, cx - g.ww + 1, tBot - 1.5 * s, cx + g.ww - 1, tBot - 1.5 * s,
                h.ornate ? h.trim.base : h.metal.shadow);
            if (h.ornate) {
                px(r, cx - 0.5 + lean * 0.5, tTop + 2.5 * s, h.trim.light);
                seg(r, cx - g.tw + 1 + lean, tTop + 0.5, cx + g.tw - 1 + lean, tTop + 0.5, h.trim.base);
            }
        } else if (!back && h.body != Body::Ghost) {
            seg(r, cx - g.ww + 1, tBot - 1.3 * s, cx + g.ww - 1, tBot - 1.3 * s, mat::hide.shadow);
            if (h.ornate) px(r, cx - 0.5, tBot - 1.3 * s, h.trim.light);
        }
    } else {
        // Robe: a belt/sash and a collar.
        if (!back) {
            seg(r, cx - g.tw * 0.8, g.hip - 0.5 * s, cx + g.tw * 0.8, g.hip - 0.5 * s, h.trim.base);
            if (!side) seg(r, cx - 0.5, tTop + s, cx - 0.5, g.hip - s, h.cloth.shadow);
        }
    }
    if (h.pauldrons) {
        if (side)
            p.ell(cx + 0.5 * s + lean, tTop + 0.8 * s, 2.2 * s, 1.6 * s);
        else
            p.ell(cx - g.tw + 0.3 * s, tTop + 0.8 * s, 1.9 * s, 1.5 * s)
                .ell(cx + g.tw - 0.3 * s, tTop + 0.8 * s, 1.9 * s, 1.5 * s);
        p.paint(h.ornate ? h.trim : h.metal, true);
    }
    if (h.chains && !back) {
        seg(r, cx - g.ww, tBot + 0.5 * s, cx + g.ww, tTop + 2 * s, c::TOPAZ);
    }

    // Head.
    headAt(r, h, g, dir, cx + lean * 1.2, g.headY);

    // Near arm(s).
    if (side) {
        // Near arms come after the head so that a raised hand is not hidden by it.
        p.limb(cx + lean * 0.8, g.shoulder + 1 * s, rhx, rhy, 1.05 * s * b, 0.9 * s * b).paint(sleeve, true);
        p.circ(rhx, rhy, 1.0 * s * b).paint(handM);
    } else {
        const double sy = g.shoulder + 1.0 * s;
        p.limb(cx - g.tw + 0.4 * s, sy, lhx, lhy, 1.05 * s * b, 0.9 * s * b).paint(sleeve, true);
        p.circ(lhx, lhy, 1.0 * s * b).paint(handM);
        p.limb(cx + g.tw - 0.4 * s, sy, rhx, rhy, 1.05 * s * b, 0.9 * s * b).paint(sleeve, true);
        p.circ(rhx, rhy, 1.0 * s * b).paint(handM);
    }
    if (h.chains) {
        px(r, lhx - 0.5, lhy - 1.0 * s, c::TOPAZ), px(r, rhx, rhy - 1.0 * s, c::TOPAZ);
    }
    // Outside the side view the shield is painted after the arms to cover the hand. From behind it
    // is dimmed and shifted right of centre.
    if (h.shield && !side) {
        const double sx = back ? cx + g.tw * 0.3 : lhx + 0.5 * s;
        p.ell(sx, lhy - 1.5 * s, 2.2 * s, 2.8 * s).paint(back ? dim(h.shieldM) : h.shieldM, true);
        if (!back) px(r, sx - 0.5, lhy - 1.8 * s, h.trim.light);
    }
    if (pose.act == Act::Cast || pose.act == Act::Release) {
        // Magic gathers in the hands.
        const Color glow = h.glowEyes ? h.eye : c::VIKING;
        px(r, lhx - 0.5, lhy - 1.2 * s, glow), px(r, rhx - 0.5, rhy - 1.2 * s, glow);
        px(r, lhx - 0.5, lhy - 1.2 * s - 1, c::WHITE);
    }
    // A weapon in the front layer is painted over the arm and hand. The earlier call, before the
    // legs, tests the opposite of weaponFront, so just one of the two runs.
    if (weaponFront && h.weapon != Weapon::None) weaponAt(r, h, s, whx, why, wdx, wdy);
    if (h.weapon == Weapon::Claws) {
        // Claws get this extra call for the image-left hand, with a fixed direction: forward in
        // side view, otherwise straight down.
        weaponAt(r, h, s, lhx, lhy, side ? -1 : 0, side ? 0.3 : 1);
    }
}

} // namespace bestiary
