// The kinds that are not two-legged figures: blobs, ghosts, snakes, bugs, worms and lava beasts, and
// their mini-boss editions (drawn by the same routines at their own size, with more ornament).
#include <cmath>

#include "Humanoid.h"
#include "Registry.h"

namespace bestiary {
namespace {

using V = std::vector<Pose>;

// A mini-boss edition is the same creature scaled up with a golden crown of spikes and violet eyes.
void crownSpikes(Raster& r, double cx, double top, double w, double s) {
    // Here top is the upper edge of the band and w is half its width. The spikes rise a further
    // 2.2 * s above top, so callers need that much free space over the head.
    Painter p(r);
    // The band is kept at least one pixel high. Without the lower limit a size under about 0.83
    // would give a band thinner than a pixel.
    p.rect(cx - w, top, w * 2, std::max(1.0, 1.2 * s)).paint(mat::paleGold);
    // Spikes stand at -0.7, 0 and 0.7 of the half width. Their feet reach half a pixel into the
    // band, so no gap opens between spike and band.
    for (int i = -1; i <= 1; ++i)
        p.poly({{cx + i * w * 0.7 - 0.9 * s, top + 0.5},
                {cx + i * w * 0.7, top - 2.2 * s},
                {cx + i * w * 0.7 + 0.9 * s, top + 0.5}});
    p.paint(mat::paleGold);
    px(r, cx - 0.5, top + 0.2 * s, c::MANDY);
}

void eyePair(Raster& r, double x0, double x1, double y, double s, Color col, bool pupils = false) {
    Painter p(r);
    // Callers pass a reduced size here, and the radius is held at 0.8 or more so that the eyes of
    // small creatures do not vanish. The small tick passes 0.4, which would give 0.36 without the
    // limit.
    const double er = std::max(0.8, 0.9 * s);
    p.circ(x0, y, er).circ(x1, y, er).flat(col);
    if (pupils) {
        px(r, x0 - 0.3 * s, y, c::BLACK);
        px(r, x1 - 0.3 * s, y, c::BLACK);
    }
}

// ---- Fiend: a small horned imp that scuttles on all fours (side view, facing left).
void drawFiend(Raster& r, const Pose& p, double s, bool boss) {
    Painter pt(r);
    // The feet rest on a line measured from the bottom of the frame, and lengths scale with s. The
    // layout in fiendSheet also counts its ground row from the bottom, so the two should move
    // together.
    const double foot = r.h - 2.0;
    const Ramp skin = boss ? mat::purple : mat::pink;
    // The look depends on the phase alone; the act of the pose is not consulted in this routine.
    const int f = p.phase;
    // f: 0 crouch, 1 breath up, 2 stride, 3 lunge, 4 lying dead, 5 head tilt, 6 rear back
    if (f == 4) {
        // The lying body has its own complete drawing and returns early, so none of the standing
        // posture below applies. The three short limbs point upward from the belly.
        const double cy = foot - 2.5 * s;
        pt.ell(r.w / 2.0, cy, 7 * s, 2.6 * s).paint(skin);
        pt.circ(r.w / 2.0 - 7 * s, cy + 0.3 * s, 3 * s).paint(skin);
        for (int i = 0; i < 3; ++i)
            pt.limb(r.w / 2.0 - 3 * s + i * 3 * s, cy - 1.5 * s, r.w / 2.0 - 4 * s + i * 3.5 * s,
                    cy - 4.5 * s, 0.7 * s);
        pt.paint(dim(skin));
        px(r, r.w / 2.0 - 8 * s, cy, c::VALHALLA);
        return;
    }
    // Negative lift raises the body and negative lean moves it left, the way the creature faces.
    double lift = f == 1 ? -1 : 0;
    double lean = f == 3 ? -3 : (f == 6 ? 2.5 : 0);
    if (f == 5) lift = -0.5;
    // At s = 1 in a 32 wide frame the body rests at x 17.5 and moves to 14.5 in the lunge. The
    // head adds another 1.5 of its own, so it travels from 10.5 to 6.
    const double bx = r.w / 2.0 + 1.5 * s + lean * s, by = foot - 4.2 * s + lift * s;
    // Legs: four thin limbs, stride alternates.
    const double st = f == 2 ? 2.2 * s : 0.6 * s;
    pt.limb(bx + 4 * s, by, bx + 5 * s + st, foot - 0.5, 0.8 * s)
        .limb(bx - 3 * s, by, bx - 4 * s - st, foot - 0.5, 0.8 * s)
        .paint(dim(skin));
    // Tail.
    pt.limb(bx + 5 * s, by - 0.5 * s, bx + 10 * s, by - 3.5 * s + (f == 2 ? 1 : 0) * s, 0.9 * s, 0.35 * s)
        .paint(skin);
    // The body covers the tops of the far legs and the tail root painted above. The near legs
    // follow and lie over the body.
    pt.ell(bx, by, 6 * s, 3.2 * s).paint(skin, true);
    pt.limb(bx + 3 * s, by + 1.5 * s, bx + 3 * s - st, foot - 0.5, 0.85 * s)
        .limb(bx - 3.5 * s, by + 1.5 * s, bx - 3.5 * s + st, foot - 0.5, 0.85 * s)
        .paint(skin, true);
    // Head with horns.
    const double hx = bx - 7 * s + (f == 3 ? -1.5 * s : 0),
                 hy = by - 1.8 * s + (f == 6 ? -1.5 * s : 0) + (f == 5 ? 0.8 * s : 0);
    pt.limb(hx + 0.5 * s, hy - 2 * s, hx + 2.2 * s, hy - 4.8 * s, 0.7 * s, 0.2 * s)
        .limb(hx + 2.5 * s, hy - 1.8 * s, hx + 4.5 * s, hy - 4.2 * s, 0.7 * s, 0.2 * s)
        .paint(mat::boneWarm);
    pt.circ(hx, hy, 3.2 * s).paint(skin, true);
    px(r, hx - 1.5 * s, hy - 0.7 * s, boss ? c::GOLDEN_FIZZ : c::GOLDEN_FIZZ);
    // At the larger size a single pixel would be lost on the head, so the eye gets a second one
    // beside it.
    if (s > 1.5) px(r, hx - 1.5 * s + 1, hy - 0.7 * s, c::GOLDEN_FIZZ);
    if (f == 3 || f == 6) {
        pt.ell(hx - 2 * s, hy + 1.3 * s, 1.2 * s, 0.9 * s).flat(c::VALHALLA);
        px(r, hx - 2.5 * s, hy + 0.7 * s, c::WHITE);
    }
    if (boss) {
        for (int i = 0; i < 3; ++i)
            pt.poly({{bx - 3 * s + i * 3 * s, by - 2.6 * s},
                     {bx - 2.2 * s + i * 3 * s, by - 5 * s},
                     {bx - 1.2 * s + i * 3 * s, by - 2.8 * s}});
        pt.paint(mat::paleGold);
    }
}

Raster fiendSheet(int fw, int fh, double s, bool boss) {
    SheetLayout layout{fw, fh, fh - 3, Death::Custom};
    V v;
    for (int i = 0; i < 7; ++i) v.push_back(special(Dir::Left, i));
    // The fifth slot is replaced by a dead pose that still carries phase 4, because drawFiend
    // finds the lying body by phase. Setting the act alone would not be enough.
    v[4] = Pose{Dir::Left, Act::Dead, 4, 0, 1};
    return sheet(layout, v, [s, boss](Raster& r, const Pose& p) { drawFiend(r, p, s, boss); });
}

// ---- Glob: a small ghost-slime blob.
void drawGlob(Raster& r, const Pose& p, double s, bool boss) {
    Painter pt(r);
    const double cx = r.w / 2.0, foot = r.h - 2.0;
    // These are the half width and half height at rest. The cases below trade one against the
    // other, so the blob seems to keep its mass as it squashes and stretches.
    double rx = 5.5 * s, ry = 4.5 * s;
    if (p.act == Act::Walk)
        rx += (p.phase == 1   ? 0.8
               : p.phase == 2 ? -0.6
                              : 0) *
              s,
            ry += (p.phase == 1   ? -0.8
                   : p.phase == 2 ? 0.7
                                  : 0) *
                  s;
    if (p.act == Act::Windup) rx -= 1.2 * s, ry += 1.0 * s;
    if (p.act == Act::Strike) rx += 1.3 * s, ry -= 1.2 * s;
    if (p.act == Act::Dead) {
        // Stages 0, 1 and 2 give a third, two thirds and the whole of the collapse. At s = 1 the
        // last stage is 7 wide by about 2 high in half sizes, from 5.5 by 4.5. The divisor 3
        // assumes three dead frames.
        const double t = (p.stage + 1) / 3.0;
        rx += 1.5 * t * s, ry *= 1 - 0.55 * t;
    }
    // The centre is worked out from the height, so the bottom edge stays at foot + 0.5 however
    // much the blob is squashed.
    const double cy = foot - ry + 0.5;
    const Ramp m =
        boss ? Ramp{c::VENICE_BLUE, c::VIKING, c::WHITE} : Ramp{c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL};
    // Drips along the bottom.
    pt.ell(cx, cy, rx, ry)
        .ell(cx - rx * 0.5, foot - 0.5 * s, 1.2 * s, 1.0 * s)
        .ell(cx + rx * 0.55, foot - 0.4 * s, 1.0 * s, 0.9 * s)
        .paint(m);
    px(r, cx - rx * 0.45, cy - ry * 0.5, c::WHITE);
    // The face is left out in the back view and after death. The back view gets a streak of light
    // instead.
    if (p.act != Act::Dead && p.dir != Dir::Up) {
        const double ey = cy - ry * 0.1;
        eyePair(r, cx - rx * 0.38, cx + rx * 0.38, ey, s * 0.8, boss ? c::PLUM : c::VALHALLA);
        if (p.act == Act::Strike) pt.ell(cx, ey + ry * 0.45, rx * 0.35, ry * 0.25).flat(c::VALHALLA);
    }
    if (p.dir == Dir::Up && p.act != Act::Dead)
        seg(r, cx - rx * 0.3, cy - ry * 0.2, cx + rx * 0.2, cy - ry * 0.2, m.light);
    // The crown is placed from the current height and width, so it rides along with the squash and
    // stretch.
    if (boss && p.act != Act::Dead) crownSpikes(r, cx, cy - ry - 0.5 * s, rx * 0.45, s * 0.6);
}

Raster globSheet(int fw, int fh, double s, bool boss) {
    SheetLayout layout{fw, fh, fh - 3, Death::Custom};
    // The down views take slots 0 to 4 and the up views 5 to 9 in the same order, so an up frame
    // lies five after its down frame. The dead frames take 10 to 12.
    V v{walk(Dir::Down, 0), walk(Dir::Down, 1), walk(Dir::Down, 2), windup(Dir::Down), strike(Dir::Down),
        walk(Dir::Up, 0),   walk(Dir::Up, 1),   walk(Dir::Up, 2),   windup(Dir::Up),   strike(Dir::Up),
        dead(Dir::Down, 0), dead(Dir::Down, 1), dead(Dir::Down, 2)};
    return sheet(layout, v, [s, boss](Raster& r, const Pose& p) { drawGlob(r, p, s, boss); });
}

// ---- Sheet ghost: a floating spectre with a ragged hem and arms (Blue Ghost, Ghost).
struct GhostLook {
    // The ramp glow colours the orbs held in the hands during cast and release. The sheets fill
    // this struct by position, so the order of the fields matters.
    Ramp body, glow;
    Color eyes;
    bool flames = false; // a fiery crown of wisps
    bool boss = false;
};

void drawSheetGhost(Raster& r, const Pose& p, double s, const GhostLook& g) {
    Painter pt(r);
    const double cx = r.w / 2.0;
    // Outside the walk the phase is read as 0, which keeps the hover and the hem still during
    // attacks.
    const int ph = p.act == Act::Walk ? p.phase : 0;
    // Odd steps lift the ghost by a whole number of pixels, one at least. A size of 1.5 gives 1
    // and a size of 3 gives 2.
    const double hover = (ph % 2 ? -1.0 : 0.0) * std::max(1.0, std::round(s * 0.6));
    // The flaming look starts 2 * s lower to leave room for the wisps above the head. The hover is
    // added to both ends, so the figure moves without changing its height.
    const double top = 3.0 * s + hover + (g.flames ? 2 * s : 0), bot = r.h - 3.5 * s + hover;
    // The half width is limited so the sheet stays two pixels inside the frame. At size 1.5 in a
    // 34 wide frame it is 13.5, under the limit of 15.
    const double hw = std::min(r.w / 2.0 - 2, 9.0 * s);
    const bool back = p.dir == Dir::Up;
    const double headR = hw * 0.72;
    // Arms: windup raised, strike/cast thrust forward.
    double ay = top + headR * 1.6, ax = hw + 1.5 * s, ady = 3 * s;
    if (p.act == Act::Windup || p.act == Act::Cast) ady = -4.5 * s, ax = hw + 0.5 * s;
    if (p.act == Act::Strike || p.act == Act::Release) ady = 1 * s, ax = hw + 3 * s;
    pt.limb(cx - hw * 0.8, ay, cx - ax, ay + ady, 1.6 * s, 1.0 * s)
        .limb(cx + hw * 0.8, ay, cx + ax, ay + ady, 1.6 * s, 1.0 * s)
        .paint(dim(g.body));
    // Body: head dome and a sheet that flares to a ragged hem.
    std::vector<P> hem{{cx - hw * 0.85, top + headR}, {cx + hw * 0.85, top + headR}};
    const int teeth = 4;
    // Four teeth need nine points, alternating between low and raised. Adding the phase to the
    // index swaps tips and notches on each step, which makes the hem flutter.
    for (int i = 0; i <= teeth * 2; ++i) {
        const double x = cx + hw - (2 * hw) * i / (teeth * 2.0);
        const double y = bot - ((i + ph) % 2 ? 2.5 * s : 0);
        hem.push_back({x, y});
    }
    pt.poly(hem).circ(cx, top + headR, headR).paint(g.body);
    if (g.flames) {
        // The middle wisp stands highest and the outer ones lowest. The remainder is -1 for a
        // negative odd sum, which still counts as true, so the flicker alternates on both sides.
        for (int i = -2; i <= 2; ++i) {
            const double fx = cx + i * headR * 0.4,
                         fy = top + headR * 0.25 - (2 - std::abs(i)) * s * 1.2 - ((i + ph) % 2 ? s : 0);
            pt.limb(fx, top + headR * 0.6, fx + 0.5 * s, fy - 2 * s, 1.3 * s, 0.2 * s);
        }
        pt.paint(mat::lava);
    }
    if (!back) {
        const double ey = top + headR * 1.05;
        pt.ell(cx - headR * 0.42, ey, headR * 0.22, headR * 0.32)
            .ell(cx + headR * 0.42, ey, headR * 0.22, headR * 0.32)
            .flat(c::VALHALLA);
        px(r, cx - headR * 0.42, ey - headR * 0.1, g.eyes),
            px(r, cx + headR * 0.42 - 1, ey - headR * 0.1, g.eyes);
        const double my = ey + headR * 0.6;
        if (p.act == Act::Strike || p.act == Act::Release || p.act == Act::Cast)
            pt.ell(cx, my, headR * 0.3, headR * 0.28).flat(c::VALHALLA);
        else
            pt.ell(cx, my, headR * 0.2, headR * 0.12).flat(c::VALHALLA);
    } else {
        seg(r, cx - headR * 0.3, top + headR * 0.6, cx + headR * 0.1, top + headR * 0.5, g.body.light);
    }
    // The orbs come last so that nothing of the body covers them. In a cast they are up with the
    // raised arms, and in a release they have moved out and down.
    if (p.act == Act::Cast || p.act == Act::Release) {
        pt.circ(cx - ax, ay + ady - 1.5 * s, 1.3 * s)
            .circ(cx + ax, ay + ady - 1.5 * s, 1.3 * s)
            .paint(g.glow);
    }
    if (g.boss) crownSpikes(r, cx, top - 0.5 * s, headR * 0.55, s * 0.55);
}

Raster blueGhostSheet(int fw, int fh, double s, bool boss) {
    SheetLayout layout{fw, fh, fh - 3, Death::Dissolve};
    GhostLook g{{c::DEEP_KOAMARU, c::ROYAL_BLUE, c::CORNFLOWER}, mat::frost, c::VIKING, false, boss};
    // The mini-boss swaps the body ramp and the eye colour and keeps the rest of the look.
    if (boss) g.body = {c::DEEP_KOAMARU, c::CORNFLOWER, c::VIKING}, g.eyes = c::PLUM;
    // Down and up views follow the same order of two steps, wind-up and strike, so an up frame
    // lies four after its down frame.
    V v{walk(Dir::Down, 0), walk(Dir::Down, 1), windup(Dir::Down), strike(Dir::Down),
        walk(Dir::Up, 0),   walk(Dir::Up, 1),   windup(Dir::Up),   strike(Dir::Up),
        dead(Dir::Down, 0), dead(Dir::Down, 1), dead(Dir::Down, 2)};
    return sheet(layout, v, [s, g](Raster& r, const Pose& p) { drawSheetGhost(r, p, s, g); });
}

Raster fireGhostSheet(int fw, int fh, double s, bool boss) {
    SheetLayout layout{fw, fh, fh - 3, Death::Dissolve};
    // Flames are switched on here, which adds the wisps and also shifts the body down to make room
    // for them.
    GhostLook g{{c::TOPAZ, c::LIGHT_STEEL, c::WHITE}, mat::lava, c::TAHITI_GOLD, true, boss};
    if (boss) g.body = {c::STINGER, c::PANCHO, c::WHITE}, g.eyes = c::PLUM;
    // The order is irregular: releases sit at slots 2 and 7, casts at 8 and 10, each cast followed
    // by a walking frame. Walk phases 0 and 2 draw alike, since the ghost tests only whether the
    // phase is odd.
    V v{walk(Dir::Left, 0), walk(Dir::Left, 1), release(Dir::Left), walk(Dir::Left, 2), walk(Dir::Up, 0),
        walk(Dir::Up, 1),   walk(Dir::Up, 2),   release(Dir::Up),   cast(Dir::Left),    walk(Dir::Left, 1),
        cast(Dir::Up),      walk(Dir::Up, 1),   dead(Dir::Down, 0), dead(Dir::Down, 1), dead(Dir::Down, 2)};
    return sheet(layout, v, [s, g](Raster& r, const Pose& p) {
        Pose q = p;
        if (q.dir == Dir::Left) q.dir = Dir::Down;
        drawSheetGhost(r, q, s, g);
    });
}

// ---- Evil Spirit: a horned wraith with wide tattered wings (never mirrored, so it is drawn front on).
void drawEvilSpirit(Raster& r, const Pose& p, double s, bool boss) {
    Painter pt(r);
    const double cx = r.w / 2.0;
    // Poses other than a walk use phase 0, so a standing pose draws the same as the first step.
    const int ph = p.act == Act::Walk ? p.phase : 0;
    const double hover = ph == 1 ? -1 : ph == 2 ? 1 : 0;
    const double cy = r.h * 0.45 + hover * std::max(1.0, s * 0.6);
    const bool back = p.dir == Dir::Up;
    const Ramp body = boss ? mat::purple : mat::night;
    const Ramp wing = {c::VALHALLA, c::VENICE_BLUE, c::ELF_GREEN};
    // The wings reach to 1.5 pixels from the frame edge when casting and are drawn in a little
    // otherwise. In a 32 wide frame that is 14.5 against 13.34 at rest and about 12.3 in phase 1.
    const double span = (r.w / 2.0 - 1.5) * (p.act == Act::Cast ? 1.0 : (ph == 1 ? 0.85 : 0.92));
    // The wings beat against the hover: in phase 1 the body goes up and the tips go down, and
    // phase 2 reverses both. A cast throws the tips up by three units.
    const double flap = (p.act == Act::Cast ? -3 : (ph == 1 ? 1.5 : ph == 2 ? -1.5 : 0)) * s;
    // The drawing is split into two lambdas because the front and back views need them in opposite
    // order. Both capture by reference and share the one Painter.
    auto wings = [&] {
        for (int side = -1; side <= 1; side += 2) {
            std::vector<P> w{{cx + side * 2 * s, cy - 3 * s},
                             {cx + side * span, cy - 6 * s + flap},
                             {cx + side * span * 0.95, cy + 1 * s + flap},
                             {cx + side * span * 0.7, cy - 0.5 * s + flap * 0.5},
                             {cx + side * span * 0.55, cy + 4 * s},
                             {cx + side * span * 0.35, cy + 2 * s},
                             {cx + side * 2 * s, cy + 5 * s}};
            pt.poly(w);
        }
        pt.paint(wing);
        for (int side = -1; side <= 1; side += 2) {
            seg(r, cx + side * 2 * s, cy - 3 * s, cx + side * span, cy - 6 * s + flap, mat::ice.base);
            // Seen from behind, the wings' ribs run across them.
            if (back)
                seg(r, cx + side * 2 * s, cy, cx + side * span * 0.7, cy - 0.5 * s + flap * 0.5, c::VALHALLA);
        }
    };
    const double hy = cy - 4.5 * s;
    auto bodyAndHead = [&] {
        // The lowest point stays at r.h - 3 while the rest hovers, so the body stretches. It also
        // sways from half a unit left in phase 0 through the middle to half a unit right in phase
        // 2.
        pt.poly({{cx - 3.2 * s, cy - 2 * s},
                 {cx + 3.2 * s, cy - 2 * s},
                 {cx + 1.5 * s, cy + 8 * s},
                 {cx + 0.5 * s * (ph - 1), r.h - 3.0},
                 {cx - 1.5 * s, cy + 8 * s}})
            .paint(body, true);
        pt.limb(cx - 1.5 * s, hy - 2 * s, cx - 3.5 * s, hy - 5.5 * s, 0.8 * s, 0.2 * s)
            .limb(cx + 1.5 * s, hy - 2 * s, cx + 3.5 * s, hy - 5.5 * s, 0.8 * s, 0.2 * s)
            .paint(mat::boneCold);
        pt.circ(cx, hy, 3 * s).paint(body, true);
    };
    if (back) {
        // The back: body and head behind the wings, which fold over the shoulders; a ridge down the spine.
        bodyAndHead();
        seg(r, cx, hy + 1.5 * s, cx, cy + 7 * s, body.shadow);
        pt.ell(cx, hy - 0.5 * s, 1.8 * s, 1.4 * s).flat(body.shadow);
        wings();
    } else {
        // From the front the wings go first, so the body and head cover their roots. The face
        // comes after the head for the same reason.
        wings();
        bodyAndHead();
        eyePair(r, cx - 1.2 * s, cx + 1.2 * s, hy, s * 0.55, c::VIKING);
        if (p.act == Act::Cast) pt.ell(cx, hy + 1.6 * s, 0.9 * s, 0.7 * s).flat(c::VALHALLA);
    }
    // The gathered orb is drawn after either view, so it also lies on top of the wings when the
    // spirit is seen from behind.
    if (p.act == Act::Cast) {
        pt.circ(cx, cy + 1 * s, 1.6 * s).paint(mat::frost);
        px(r, cx - 0.5 * s, cy + 0.4 * s, c::WHITE);
    }
    if (boss) crownSpikes(r, cx, hy - 3.4 * s, 2.2 * s, s * 0.6);
}

Raster evilSpiritSheet(int fw, int fh, double s, bool boss) {
    SheetLayout layout{fw, fh, fh - 3, Death::Dissolve};
    V v{walk(Dir::Down, 0), walk(Dir::Down, 1), walk(Dir::Down, 2), cast(Dir::Down), stand(Dir::Down),
        walk(Dir::Up, 0),   walk(Dir::Up, 1),   walk(Dir::Up, 2),   cast(Dir::Up),   stand(Dir::Up),
        dead(Dir::Down, 0), dead(Dir::Down, 1), dead(Dir::Down, 2)};
    return sheet(layout, v, [s, boss](Raster& r, const Pose& p) { drawEvilSpirit(r, p, s, boss); });
}

// ---- Eyetob: a floating eye with dangling tentacles.
void drawEyetob(Raster& r, const Pose& p, double s, bool boss) {
    Painter pt(r);
    // The eye sits above the middle of the frame, which leaves the lower part for the tentacles.
    const double cx = r.w / 2.0, cy = r.h * 0.42;
    const double R = 6.2 * s;
    const bool back = p.dir == Dir::Up;
    const Ramp flesh = boss ? mat::purple : mat::blood;
    const int wob = p.act == Act::Cast ? 1 : 0;
    // Five tentacles hang from below the middle of the eye, the outer ones ending higher than the
    // centre one. Neighbours bend to opposite sides, and an odd phase flips them all. They are
    // painted before the ball so that it hides their roots.
    for (int i = -2; i <= 2; ++i) {
        const double x0 = cx + i * R * 0.38, y0 = cy + R * 0.6;
        pt.limb(x0, y0, x0 + (i + wob) * 0.8 * s + ((i + p.phase) % 2 ? s : -s),
                r.h - 4.0 - std::abs(i) * 1.2 * s, 1.0 * s, 0.35 * s);
    }
    pt.paint(dim(flesh));
    pt.circ(cx, cy, R).paint(flesh, true);
    if (!back) {
        pt.ell(cx, cy + 0.3 * s, R * 0.72, R * 0.62).paint(mat::boneCold);
        // The iris looks slightly to the left and moves to the middle during a cast, facing
        // straight ahead.
        const double ix = cx - (p.act == Act::Cast ? 0 : 0.6 * s);
        pt.circ(ix, cy + 0.5 * s, R * 0.38)
            .paint(boss ? mat::purple : Ramp{c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ});
        // The fixed 0.3 keeps the slit about a pixel wide to either side at the small size, where
        // the scaled part alone gives roughly 0.74.
        pt.ell(ix, cy + 0.5 * s, R * 0.12 + 0.3, R * 0.28).flat(c::BLACK);
        px(r, cx - R * 0.45, cy - R * 0.25, c::WHITE);
        if (p.act == Act::Cast) {
            // The lid narrows as it gathers fire.
            pt.ell(cx, cy - R * 0.55, R * 0.8, R * 0.35).paint(flesh);
        }
    } else {
        for (int i = -1; i <= 1; ++i)
            seg(r, cx + i * R * 0.4, cy - R * 0.6, cx + i * R * 0.5, cy + R * 0.5, flesh.shadow);
    }
    if (boss) crownSpikes(r, cx, cy - R - 0.8 * s, R * 0.55, s * 0.6);
}

Raster eyetobSheet(int fw, int fh, double s, bool boss) {
    SheetLayout layout{fw, fh, fh - 3, Death::Collapse};
    // Down and up views alternate here rather than forming two runs, so an even slot before the
    // dead frames faces down and the odd one after it faces up.
    V v{stand(Dir::Down), stand(Dir::Up),     cast(Dir::Down),    cast(Dir::Up),     walk(Dir::Down, 1),
        walk(Dir::Up, 1), dead(Dir::Down, 0), dead(Dir::Down, 1), dead(Dir::Down, 2)};
    return sheet(layout, v, [s, boss](Raster& r, const Pose& p) { drawEyetob(r, p, s, boss); });
}

// ---- Snake: an upright cobra on its coils. Down shows the hood's face, up its back, side faces left.
void drawSnake(Raster& r, const Pose& p, double s, bool boss) {
    Painter pt(r);
    const double cx = r.w / 2.0, foot = r.h - 2.0;
    const Ramp scale = boss ? mat::purple : mat::green;
    const Ramp belly = mat::sand;
    const int ph = p.act == Act::Walk ? p.phase : 0;
    const double sway = (ph == 1 ? -1 : ph == 2 ? 1 : 0) * s;
    // Taller frames raise the neck higher (the mini-boss rears over its coils).
    const double tall = std::max(1.0, (r.h / 25.0) / (s / 1.05));
    // A negative rear lifts the head for the wind-up, and fwd carries it toward the target for the
    // strike.
    double rear = 0, fwd = 0;
    if (p.act == Act::Windup) rear = -2.5 * s;
    if (p.act == Act::Strike) fwd = 3.5 * s;
    // Coils on the ground.
    pt.ell(cx + sway * 0.5, foot - 2.0 * s, 6.2 * s, 2.6 * s).paint(scale);
    // The upper coil sways against the lower one, so the pile seems to shift its weight.
    pt.ell(cx - sway * 0.5, foot - 4.2 * s, 4.8 * s, 2.2 * s).paint(scale, true);
    if (p.dir == Dir::Left) {
        const double nx = cx + 1 * s + sway, ny = foot - 6 * s;
        // Rearing also pulls the head back: the wind-up value of -2.5 * s moves it one unit to the
        // right. A strike takes it 3.5 units left and 2.1 units down.
        const double hx = cx - 2.5 * s - fwd + sway - rear * 0.4,
                     hy = foot - 15.5 * s * tall + rear + fwd * 0.6;
        pt.limb(nx, ny, hx + 2 * s, hy + 2 * s, 2.0 * s, 1.6 * s).paint(scale, true);
        pt.ell(hx + 2.2 * s, hy + 2 * s, 2.6 * s, 3.4 * s).paint(scale, true); // hood in profile
        pt.ell(hx, hy, 2.4 * s, 1.7 * s).paint(scale, true);
        px(r, hx - 0.8 * s, hy - 0.6 * s, c::GOLDEN_FIZZ);
        seg(r, nx - 1.5 * s, ny, hx + 0.5 * s, hy + 4 * s, belly.base);
        if (p.act == Act::Strike || p.act == Act::Windup) {
            pt.poly(
                  {{hx - 2.4 * s, hy + 0.2 * s}, {hx - 0.4 * s, hy + 0.4 * s}, {hx - 2.2 * s, hy + 2.0 * s}})
                .flat(c::VALHALLA);
            seg(r, hx - 2.4 * s, hy + 1.2 * s, hx - 4 * s, hy + 1.6 * s, c::MANDY);
        }
    } else {
        const bool back = p.dir == Dir::Up;
        // Seen from the front a strike lowers the head toward the viewer, and from behind it
        // raises the head, which reads as moving away.
        const double hy = foot - 15 * s * tall + rear + (back ? -fwd : fwd * 0.5), hx = cx + sway * 0.6;
        pt.limb(cx - sway * 0.5, foot - 5 * s, hx, hy + 4 * s, 2.1 * s, 1.8 * s).paint(scale, true);
        pt.ell(hx, hy + 2.5 * s, 4.2 * s, 3.8 * s).paint(scale, true); // hood
        // The face and belly belong to the front view. The back view closes the hood with scale
        // colour and marks it with three dots.
        if (!back) {
            pt.ell(hx, hy + 3.2 * s, 2.0 * s, 2.8 * s).paint(belly);
            pt.ell(hx, hy, 2.3 * s, 2.0 * s).paint(scale);
            eyePair(r, hx - 1.1 * s, hx + 1.1 * s, hy - 0.3 * s, s * 0.45, c::GOLDEN_FIZZ);
            if (p.act == Act::Strike || p.act == Act::Windup) {
                pt.ell(hx, hy + 1.3 * s, 1.1 * s, 0.8 * s).flat(c::VALHALLA);
                seg(r, hx - 0.5, hy + 1.5 * s, hx - 0.5, hy + 3 * s, c::MANDY);
            }
        } else {
            pt.ell(hx, hy, 2.3 * s, 2.0 * s).paint(scale);
            for (int i = 0; i < 3; ++i)
                px(r, hx - 0.5 + (i - 1) * 1.5 * s, hy + 2.5 * s + i * 0.5, scale.shadow);
        }
    }
    // Diamond markings on the coils.
    for (int i = -1; i <= 1; ++i)
        px(r, cx + i * 3 * s + sway * 0.5, foot - 2.3 * s, boss ? c::GOLDEN_FIZZ : c::DELL);
    if (boss) {
        const double hy = foot - 15 * s * tall + rear;
        if (p.dir != Dir::Left) crownSpikes(r, cx + sway * 0.6, hy - 2.2 * s, 1.8 * s, s * 0.55);
    }
}

Raster snakeSheet(int fw, int fh, double s, bool boss) {
    SheetLayout layout{fw, fh, fh - 3, Death::Collapse};
    V v;
    // Each direction fills five slots: three steps, wind-up, strike. Down takes 0 to 4, up 5 to 9,
    // left 10 to 14, and the dead frames follow, so the strike seen from behind is slot 9.
    for (Dir d : {Dir::Down, Dir::Up, Dir::Left}) {
        for (int ph = 0; ph < 3; ++ph) v.push_back(walk(d, ph));
        v.push_back(windup(d)), v.push_back(strike(d));
    }
    for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Left, k));
    return sheet(layout, v, [s, boss](Raster& r, const Pose& p) { drawSnake(r, p, s, boss); });
}

// ---- Tick: an eight-legged bloated bug. Side frames face left; up frames show its back.
void drawTick(Raster& r, const Pose& p, double s, bool boss) {
    Painter pt(r);
    const double cx = r.w / 2.0, foot = r.h - 2.0;
    const Ramp shell = boss ? mat::purple : mat::ember;
    const Ramp leg = mat::charred;
    const int f = p.phase; // 0-4 walk cycle
    const bool up = p.dir == Dir::Up;
    // The bug faces left, so a lunge is negative and rearing back is positive.
    double lunge = p.act == Act::Strike ? -2.5 * s : 0, rear = p.act == Act::Windup ? 2.5 * s : 0;
    const double bob = (f % 2) ? -1 : 0;
    // A wind-up raises the body by two units and shifts it back by one. The feet are placed from
    // foot instead, so they stay on the ground while the body moves.
    const double by = foot - 7.5 * s + bob - (p.act == Act::Windup ? 2 * s : 0),
                 bx = cx + 1 * s + lunge + rear * 0.4;
    // Each far leg is two limbs, from hip up to knee and from knee down to foot. The sign of the
    // swing depends on f + i, so neighbouring legs swing opposite ways.
    for (int i = 0; i < 4; ++i) {
        const double a = (f + i) % 2 ? 1.2 * s : -1.2 * s;
        const double lx = bx - 4.5 * s + i * 3 * s;
        pt.limb(lx, by + 1 * s, lx - 2.2 * s + a, by - 2.5 * s, 0.65 * s)
            .limb(lx - 2.2 * s + a, by - 2.5 * s, lx - 3 * s + a, foot - 0.5, 0.6 * s, 0.4 * s);
    }
    pt.paint(leg);
    if (up) {
        pt.ell(bx, by - 1 * s, 6.6 * s, 5.8 * s).paint(shell, true);
        seg(r, bx - 0.5, by - 6 * s, bx - 0.5, by + 4 * s, shell.shadow);
        px(r, bx - 3 * s, by - 3.5 * s, shell.light);
    } else {
        // In the side view the shell moves right and the head takes the free space at the left.
        // The head comes after the shell and overlaps its edge.
        pt.ell(bx + 1.5 * s, by - 0.5 * s, 6.5 * s, 5.5 * s).paint(shell, true);
        pt.ell(bx - 5 * s, by + 0.8 * s, 2.6 * s, 2.2 * s).paint(leg, true);
        pt.limb(bx - 7 * s, by + 1.5 * s, bx - 8.8 * s + lunge * 0.2, by + 3.5 * s, 0.5 * s)
            .paint(mat::boneWarm);
        eyePair(r, bx - 6 * s, bx - 4.6 * s, by, s * 0.4, c::MANDY);
        // Blood-red markings on the back.
        px(r, bx + 0.5 * s, by - 3 * s, c::GOLDEN_FIZZ), px(r, bx + 3 * s, by - 2 * s, c::GOLDEN_FIZZ);
        px(r, bx - 1.5 * s, by - 4 * s, shell.light);
    }
    // The near legs use f + i + 1, which puts each against the far leg with the same index. They
    // are painted last and lie over the shell.
    for (int i = 0; i < 4; ++i) {
        const double a = (f + i + 1) % 2 ? 1.0 * s : -1.0 * s;
        const double lx = bx - 3.5 * s + i * 3 * s;
        pt.limb(lx, by + 2 * s, lx + 1.5 * s + a, by - 0.8 * s, 0.7 * s)
            .limb(lx + 1.5 * s + a, by - 0.8 * s, lx + 2 * s + a, foot - 0.5, 0.65 * s, 0.45 * s);
    }
    pt.paint(leg, true);
    if (boss) crownSpikes(r, bx + 1.5 * s, by - 6.5 * s, 2.5 * s, s * 0.55);
}

Raster tickSheet(int fw, int fh, double s, bool boss) {
    SheetLayout layout{fw, fh, fh - 3, Death::Custom};
    V v;
    for (int i = 0; i < 5; ++i) v.push_back(walk(Dir::Left, i));
    // Strike and wind-up replace the walking frames at slots 1 and 3, and the up views below
    // repeat this at 6 and 8.
    v[1] = strike(Dir::Left), v[3] = windup(Dir::Left);
    for (int i = 0; i < 5; ++i) v.push_back(walk(Dir::Up, i));
    v[6] = strike(Dir::Up), v[8] = windup(Dir::Up);
    // The phase counts down from 3 to 1 because it says how far the bug is still buried.
    v.push_back(rise(Dir::Left, 3)), v.push_back(rise(Dir::Left, 2)), v.push_back(rise(Dir::Left, 1));
    for (int k = 0; k < 4; ++k) v.push_back(dead(Dir::Left, k, 4));
    return sheet(layout, v, [s, boss](Raster& r, const Pose& p) {
        if (p.act == Act::Rise) {
            // The figure is drawn whole on a raster of its own first, because burying it needs the
            // finished picture.
            Raster fig(r.w, r.h);
            drawTick(fig, walk(Dir::Left, 0), s, boss);
            // At s = 1 the depths are 10, 7 and 3 rows, and at s = 2 they are 21, 14 and 7. The
            // cut to a whole number happens after scaling.
            const int depth = int(p.phase * 3.5 * s);
            r = sunk(fig, r.h - 3, depth, mat::sand);
        } else if (p.act == Act::Dead) {
            // It rolls onto its back, legs curling, and goes dark.
            Raster fig(r.w, r.h);
            // The stage is passed as the walk phase, so the legs change sides from one dead frame
            // to the next.
            drawTick(fig, walk(Dir::Left, p.stage), s, boss);
            fig = fig.flippedY();
            // After flipping, the figure no longer rests on the ground. The rows are scanned from
            // top to bottom, so the last hit is the lowest filled row, and the shift brings that
            // row to r.h - 3.
            int lowest = 0;
            for (int y = 0; y < fig.h; ++y)
                for (int x = 0; x < fig.w; ++x)
                    if (fig.opaque(x, y)) lowest = y;
            fig.shift(0, r.h - 3 - lowest);
            // The count of stages comes from the pose, which asks for four here where most sheets
            // use the default.
            r = collapse(fig, r.h - 3, p.stage, p.stages, 1);
        } else {
            drawTick(r, p, s, boss);
        }
    });
}

// ---- Shroom: a tiny mushroom that waddles about.
Raster shroomSheet() {
    SheetLayout layout{13, 15, 12, Death::Collapse};
    V v{walk(Dir::Left, 0), walk(Dir::Left, 1), walk(Dir::Left, 2), walk(Dir::Left, 3)};
    for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Left, k));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const int ph = p.phase;
        // A positive squash lowers the cap, widens it and makes it flatter: phase 1 gives about
        // 5.96 by 3.3 in half sizes. Phase 3 does the opposite.
        const double sq = ph == 1 ? 0.6 : ph == 3 ? -0.6 : 0;
        const double cx = 6.5, foot = 13;
        pt.ell(cx - 2 + (ph == 2 ? -0.5 : 0), foot - 0.7, 1.3, 0.8)
            .ell(cx + 2 + (ph == 2 ? 0.5 : 0), foot - 0.7, 1.3, 0.8)
            .paint(mat::hide);
        pt.ell(cx, foot - 3.5 + sq * 0.5, 2.6, 3.0).paint(mat::boneWarm);
        // The rectangle between the two erase calls cuts away the lower part of the ellipse,
        // leaving a dome with a flat underside. Erasing must be switched off again before
        // painting.
        pt.ell(cx, foot - 7.5 + sq, 5.6 + sq * 0.6, 3.6 - sq * 0.5)
            .erase()
            .rect(0, foot - 6.0 + sq, 13, 6)
            .erase(false)
            .paint(mat::blood);
        px(r, cx - 2.5, foot - 9 + sq, c::WHITE), px(r, cx + 1.5, foot - 8.5 + sq, c::PANCHO),
            px(r, cx - 0.5, foot - 10.5 + sq, c::PANCHO);
        px(r, cx - 1.5, foot - 4 + sq * 0.5, c::VALHALLA), px(r, cx + 0.5, foot - 4 + sq * 0.5, c::VALHALLA);
    });
}

// ---- Lava worm: a ringed worm arching out of a pool of lava (side view, facing left).
void drawLavaWorm(Raster& r, const Pose& p, double s) {
    Painter pt(r);
    // The worm stands right of the middle because it strikes to the left and needs the room there.
    const double foot = r.h - 2.0, cx = r.w / 2.0 + 3 * s;
    pt.ell(cx, foot - 1.2 * s, 9 * s, 2.0 * s).paint(mat::lava);
    px(r, cx - 4 * s, foot - 2 * s, c::GOLDEN_FIZZ), px(r, cx + 3 * s, foot - 1.5 * s, c::GOLDEN_FIZZ);
    // These values also serve a phase outside 0 to 4: upright, no lean, mouth shut.
    double h = 11 * s, reach = 0;
    int mouth = 0;
    switch (p.phase) {
    case 0:
        h = 5 * s;
        break; // just breaking the surface
    case 1:
        h = 11 * s, reach = 2 * s;
        break; // walk: up
    case 2:
        h = 9 * s, reach = 4 * s;
        break; // walk: leaning
    case 3:
        h = 13 * s, reach = -1 * s, mouth = 1;
        break; // wind-up: rears
    case 4:
        h = 8 * s, reach = 10 * s, mouth = 2;
        break; // strike: lunges low and far
    default:
        break;
    }
    const int segs = 5;
    // In a 28 wide frame at s = 1, cx is 17 and a strike puts the head at x 4.
    double hx = cx - reach - 3 * s, hy = foot - h;
    // The rings are painted from the head down to the pool, so a lower ring overlaps the one above
    // it. The value t runs from 1 at the head to 0 at the pool.
    for (int i = segs; i >= 0; --i) {
        const double t = i / double(segs);
        // The rings follow a straight line from pool to head with a sideways bulge added. The half
        // sine is zero at both ends, so the bulge does not move either end.
        const double x = cx + 1 * s + (hx - cx - 1 * s) * t + std::sin(t * 3.1416) * 1.5 * s;
        const double y = foot - 1.5 * s + (hy - foot + 1.5 * s) * t;
        pt.circ(x, y, (2.9 - 0.5 * t) * s);
        // Painting inside the loop gives each ring its own colour and edge; gathering them for a
        // single paint would merge them into one shape.
        pt.paint(i % 2 ? mat::charred : mat::ember, true);
        if (i % 2 == 0) px(r, x - 1.5 * s, y - 0.5 * s, c::TAHITI_GOLD);
    }
    pt.circ(hx, hy, 3.0 * s).paint(mat::charred, true);
    // Mouth 1 is the half open jaw of the wind-up and 2 the wide one of the strike. With 0 a
    // glowing line stands in for it.
    if (mouth) {
        pt.poly({{hx - 3.2 * s, hy - (mouth == 2 ? 2.0 : 1.4) * s},
                 {hx - 0.2 * s, hy},
                 {hx - 3.2 * s, hy + (mouth == 2 ? 2.0 : 1.4) * s}})
            .flat(c::GOLDEN_FIZZ);
        px(r, hx - 2.8 * s, hy - 0.5 * s, c::WHITE);
    } else {
        seg(r, hx - 3 * s, hy + 0.5 * s, hx - 1 * s, hy + 0.5 * s, c::TAHITI_GOLD);
    }
    px(r, hx - 0.8 * s, hy - 1.6 * s, c::GOLDEN_FIZZ);
}

Raster lavaWormSheet(int fw, int fh, double s) {
    SheetLayout layout{fw, fh, fh - 2, Death::Custom};
    V v;
    for (int i = 0; i < 5; ++i) v.push_back(special(Dir::Left, i));
    for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Left, k));
    return sheet(layout, v, [s](Raster& r, const Pose& p) {
        if (p.act == Act::Dead) {
            // Sinks back into the lava, charring.
            Raster fig(r.w, r.h);
            drawLavaWorm(fig, special(Dir::Left, 2), s);
            fig = collapse(fig, r.h - 2, p.stage, p.stages, 1);
            r = fig;
        } else {
            drawLavaWorm(r, p, s);
        }
    });
}

// ---- Lava Fat: a bloated molten body under a cracked crust, on stubby legs (side view, facing left).
void drawLavaFat(Raster& r, const Pose& p, double s) {
    Painter pt(r);
    const double foot = r.h - 1.5, cx = r.w / 2.0 + 1 * s;
    const int f = p.phase;
    // The far leg subtracts the step and the near leg adds it, so the two legs swing against each
    // other.
    const double step = f == 1 ? 1.5 * s : f == 2 ? -1.5 * s : 0;
    // A positive bob lowers the body in both stride frames, by one pixel or more.
    const double bob = (f == 1 || f == 2) ? std::max(1.0, s) : 0;
    const double lean = f == 3 ? 2 * s : f == 4 ? -3 * s : 0;
    pt.limb(cx + 4 * s, foot - 7 * s, cx + 4 * s - step, foot - 1.5 * s, 2.6 * s, 2.2 * s)
        .paint(dim(mat::charred));
    // The body takes half of the lean and the head adds 0.6 on top. In the strike, a lean of -3 *
    // s moves the body 1.5 units and the head 3.3.
    const double by = foot - 15 * s + bob, bx = cx + lean * 0.5;
    pt.ell(bx, by, 11 * s, 11.5 * s).paint(mat::charred);
    // Molten cracks showing through the crust.
    pt.ell(bx - 1.5 * s, by + 1.5 * s, 7.5 * s, 7.5 * s).paint(mat::lava);
    // Dark plates are laid over the molten ellipse, and what stays uncovered reads as cracks. The
    // fixed seed gives the same plates in each frame, placed from bx and by so they move with the
    // body.
    Noise n(17);
    for (int i = 0; i < 10; ++i) {
        // Each plate takes three numbers in a fixed order: angle, distance and radius. At s = 1
        // the distance lies between 2.4 and 6.4, which leaves the centre mostly open.
        const double a = n.unit() * 6.283, rr = (0.3 + n.unit() * 0.5) * 8 * s;
        pt.circ(bx - 1.5 * s + std::cos(a) * rr, by + 1.5 * s + std::sin(a) * rr, (1.2 + n.unit() * 0.8) * s);
    }
    pt.paint(mat::charred);
    pt.limb(cx - 3 * s, foot - 7 * s, cx - 3 * s + step, foot - 1.5 * s, 2.8 * s, 2.4 * s)
        .paint(mat::charred, true);
    // Head sunk into the shoulders, mouth toward the left.
    const double hx = bx - 8.5 * s + lean * 0.6, hy = by - 8 * s;
    pt.circ(hx, hy, 4.2 * s).paint(mat::charred, true);
    px(r, hx - 2 * s, hy - 1 * s, c::GOLDEN_FIZZ), px(r, hx - 0.5 * s, hy - 1 * s, c::GOLDEN_FIZZ);
    pt.ell(hx - 1.5 * s, hy + 1.8 * s, 2.2 * s, f == 4 ? 1.4 * s : 0.7 * s).flat(c::TAHITI_GOLD);
    // Arm: raised for the wind-up, slammed forward for the strike.
    double ax = bx - 9 * s, ay = by + 2 * s;
    if (f == 3) ax = bx - 4 * s, ay = by - 12 * s;
    if (f == 4) ax = bx - 14 * s, ay = by + 5 * s;
    pt.limb(bx - 5 * s, by - 3 * s, ax, ay, 2.6 * s, 2.2 * s).paint(mat::charred, true);
    pt.circ(ax, ay, 2.6 * s).paint(mat::ember);
}

Raster lavaFatSheet(int fw, int fh, double s) {
    SheetLayout layout{fw, fh, fh - 2, Death::Collapse};
    V v;
    // The sixth frame repeats the resting phase 0, since drawLavaFat has no look for a phase 5.
    for (int i = 0; i < 6; ++i) v.push_back(special(Dir::Left, i == 5 ? 0 : i));
    for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Left, k));
    return sheet(layout, v, [s](Raster& r, const Pose& p) {
        // The drawing reads the phase alone, so a standing pose is turned into phase 0, the
        // resting look.
        drawLavaFat(r, p.act == Act::Stand ? special(Dir::Left, 0) : p, s);
    });
}

// ---- Lava Dino: a small fire-breathing biped (side view, facing left).
Raster lavaDinoSheet() {
    SheetLayout layout{23, 27, 24, Death::Collapse};
    V v;
    // Phases 1 and 2 are the stride, 5 rears back and 6 lunges. Phases 3 and 4 match none of the
    // tests in the callback and draw the same as 0.
    for (int i = 0; i < 7; ++i) v.push_back(special(Dir::Left, i));
    // One dead frame is enough here; it asks for stage 2, the one other sheets show last.
    v.push_back(dead(Dir::Left, 2));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const double foot = 25, cx = 12;
        const int f = p.act == Act::Stand ? 0 : p.phase;
        const double step = f == 1 ? 2 : f == 2 ? -2 : 0;
        const double bob = (f == 1 || f == 2) ? 1 : 0;
        const double rear = f == 5 ? 2 : 0, lunge = f == 6 ? -2 : 0;
        const double by = foot - 9 + bob;
        // The far leg and the tail come before the body so that it covers where they join. The
        // near leg and the small arm come after it.
        pt.limb(cx + 2, by + 2, cx + 2 - step, foot - 1, 1.6, 1.2).paint(dim(mat::ember));
        pt.limb(cx + 4, by, cx + 10, by - 4 + (f == 2 ? 1 : 0), 2.2, 0.6).paint(mat::ember); // tail
        pt.ell(cx + 1 + rear * 0.5, by - 1, 5, 4.2).paint(mat::ember, true);
        pt.ell(cx + 0.5, by + 0.5, 3, 2.5).paint(mat::sand);
        pt.limb(cx - 1, by + 1, cx - 1 + step, foot - 1, 1.8, 1.3).paint(mat::ember, true);
        pt.ell(cx - 1.5 + step, foot - 0.7, 2, 0.9).paint(mat::charred);
        // The head sits at x 8, moves back to 10 when rearing and forward to 6 in the lunge. Neck,
        // crest, eye and flame hang on hx and hy.
        const double hx = cx - 4 + lunge + rear, hy = by - 7 - rear * 0.5;
        pt.limb(cx - 1, by - 3, hx + 1.5, hy + 1.5, 2.2, 1.6).paint(mat::ember, true);
        pt.ell(hx, hy, 4.2, 3.0).paint(mat::ember, true);
        for (int i = 0; i < 3; ++i) px(r, hx + 1 + i * 1.5, hy - 3 + (i % 2), c::GOLDEN_FIZZ);
        px(r, hx - 1, hy - 1, c::GOLDEN_FIZZ);
        // The flame opens 1.5 pixels high while it builds up in phase 5 and 4 pixels high in phase
        // 6.
        if (f >= 5) {
            pt.poly({{hx - 4.5, hy + (f == 6 ? -0.5 : 0.5)},
                     {hx - 0.5, hy + 0.5},
                     {hx - 4.5, hy + (f == 6 ? 3.5 : 2)}})
                .flat(c::GOLDEN_FIZZ);
            px(r, hx - 4, hy + 1, c::WHITE);
        }
        pt.limb(cx - 3, by - 2, cx - 5 + lunge, by + 1, 0.9).paint(mat::ember); // small arm
    });
}

// ---- Fetus: a swollen pale crawler with a huge head and a cord for a tail (side view, facing left).
void drawFetus(Raster& r, const Pose& p, double s) {
    Painter pt(r);
    const double foot = r.h - 1.5, cx = r.w / 2.0;
    const int f = p.phase;
    const double crawl = f == 1 ? 1.5 : f == 2 ? -1.5 : 0;
    // Phase 3 draws the creature back by 3 and phase 4 throws it forward by 8. The body takes 0.3
    // of that and the head the full amount, so the head shoots ahead by 8 while the body follows
    // by 2.4.
    const double lunge = f == 4 ? -8 : f == 3 ? 3 : 0;
    const Ramp flesh{c::MANDY, c::PLUM, c::PANCHO};
    pt.limb(cx + 8, foot - 4, cx + 22, foot - 2 + (f == 1 ? -1 : 0), 2.0, 0.8).paint(mat::blood); // cord
    pt.ell(cx + 4 + lunge * 0.3, foot - 8, 11, 7).paint(flesh, true);                             // body
    pt.limb(cx - 1 + lunge * 0.5, foot - 5, cx - 6 + crawl + lunge, foot - 1, 2.0, 1.5)
        .limb(cx + 9, foot - 5, cx + 11 - crawl, foot - 1, 2.2, 1.6)
        .paint(flesh, true);
    const double hx = cx - 10 + lunge, hy = foot - 13 + (f == 3 ? -2 : 0);
    pt.circ(hx, hy, 10).paint(flesh, true);
    // Veins and a sealed, bulging eye; it gapes when it lunges.
    seg(r, hx + 2, hy - 8, hx + 6, hy - 3, c::CLAIRVOYANT);
    seg(r, hx - 3, hy - 7, hx - 1, hy - 3, c::CLAIRVOYANT);
    pt.ell(hx - 4, hy - 1, 3, 2.4).paint(mat::pink);
    seg(r, hx - 7, hy - 1, hx - 1, hy - 1, c::LOULOU);
    // Both attack phases open the mouth, the lunge wider than the wind-up.
    if (f >= 3) {
        pt.ell(hx - 6, hy + 5, 3, f == 4 ? 3 : 1.8).flat(c::LOULOU);
        px(r, hx - 8, hy + 3, c::WHITE), px(r, hx - 5, hy + 3, c::WHITE);
    } else {
        seg(r, hx - 8, hy + 5, hx - 4, hy + 5, c::LOULOU);
    }
    // The near front limb is painted last so that it passes in front of the large head.
    pt.limb(hx + 5, hy + 6, hx - 1 + crawl + lunge * 0.2, foot - 1, 1.8, 1.3).paint(flesh, true);
}

Raster fetusSheet() {
    SheetLayout layout{53, 33, 31, Death::Custom};
    V v;
    for (int i = 0; i < 5; ++i) v.push_back(special(Dir::Left, i));
    // The dead frames begin at stage 1 of 3, so the first stage is skipped.
    v.push_back(dead(Dir::Left, 1, 3)), v.push_back(dead(Dir::Left, 2, 3));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        if (p.act == Act::Dead) {
            Raster fig(r.w, r.h);
            // The corpse starts from the reared posture with its mouth open. The ground row 31 is
            // written both here and in the layout and must stay equal.
            drawFetus(fig, special(Dir::Left, 3), 1);
            r = collapse(fig, 31, p.stage, p.stages, 1);
        } else {
            drawFetus(r, p, 1);
        }
    });
}

// ---- Ghost larva: a pale segmented grub (side view, facing left).
Raster larvaSheet() {
    SheetLayout layout{23, 20, 17, Death::Collapse};
    V v{walk(Dir::Left, 0), strike(Dir::Left), walk(Dir::Left, 2), windup(Dir::Left)};
    for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Left, k));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const double foot = 18;
        // Strike and wind-up are turned into 1 and 3, which matches their slots in the list above,
        // so for the live frames f is the slot number.
        const int f = p.act == Act::Strike ? 1 : p.act == Act::Windup ? 3 : p.phase;
        const double hump = f == 2 ? 2 : 0, reach = f == 1 ? -1.5 : 0, rear = f == 3 ? 3 : 0;
        const Ramp m = mat::spectre;
        for (int i = 0; i < 4; ++i)
            px(r, 17 - i * 3.2 + (f % 2), foot, c::TOPAZ), px(r, 17 - i * 3.2 + (f % 2), foot - 1, c::TOPAZ);
        // The segments go from the tail at i = 3 to the neck at i = 0, so a front segment overlaps
        // the one behind it. Their radius falls from 4.35 to 3.6 on the way.
        for (int i = 3; i >= 0; --i) {
            const double x = 18 - i * 3.4 + (i > 1 ? 0 : reach * (2 - i) / 2.0);
            // In phase 2 the hump lifts segment 2 by two pixels and the tail by one. In the
            // wind-up the neck rises by half as much as the head.
            const double y =
                foot - 4 - (i == 2 ? hump : 0) - (i == 0 ? rear * 0.5 : 0) - (i == 3 ? hump * 0.5 : 0);
            pt.circ(18.3 - (3 - i) * 3.0 + (i < 2 ? 0 : reach * (i - 1) / 2.0), y, 3.6 + i * 0.25);
            pt.paint(i % 2 ? m : Ramp{c::TOPAZ, c::HEATHER, c::LIGHT_STEEL}, true);
            (void)x;
        }
        const double hx = 18.3 - 4 * 3.0 + reach, hy = foot - 6 - rear;
        pt.circ(hx, hy, 4.2).paint(m, true);
        eyePair(r, hx - 2, hx + 0.8, hy - 1, 0.6, c::VIKING);
        if (f == 1 || f == 3)
            pt.ell(hx - 2.2, hy + 1.8, 1.5, 1.2).flat(c::VALHALLA);
        else
            seg(r, hx - 3, hy + 2, hx - 1, hy + 2, c::TOPAZ);
    });
}

// ---- Sand Ghost: a hunched guardian whose lower half is a whirl of sand (side view, facing left).
Raster sandGhostSheet() {
    SheetLayout layout{46, 40, 37, Death::Dissolve};
    V v{walk(Dir::Left, 0), strike(Dir::Left), walk(Dir::Left, 2), windup(Dir::Left)};
    for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Left, k));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const double foot = 37, cx = 24;
        // Acts are turned into one number so the offsets below can share it; a standing pose
        // counts as 0.
        const int f = p.act == Act::Strike ? 1 : p.act == Act::Windup ? 3 : p.act == Act::Stand ? 0 : p.phase;
        const double lurch = f == 2 ? -2 : 0, reach = f == 1 ? -8 : 0, raise = f == 3 ? -9 : 0;
        // Swirl of sand.
        pt.ell(cx, foot - 2, 12, 3).paint(mat::sand);
        // The foot of the whirl stays fixed while its upper edge follows the lurch, so the column
        // leans with the torso.
        pt.poly({{cx - 9, foot - 3},
                 {cx + 9, foot - 3},
                 {cx + 6 + lurch, foot - 16},
                 {cx - 7 + lurch, foot - 16}})
            .paint(mat::sand, true);
        for (int i = 0; i < 4; ++i)
            seg(r, cx - 7 + i * 2, foot - 4 - i * 3, cx + 5 - i, foot - 5 - i * 3, c::STINGER);
        // Robed torso and a skull-like head under a hood.
        const double tx = cx - 1 + lurch, ty = foot - 22;
        pt.ell(tx, ty, 8, 9).paint(mat::hide, true);
        // The head adds half of the lurch to what the torso already has, and it follows 0.3 of the
        // reach. In phase 2 the torso shifts by 2 and the head by 3.
        const double hx = tx - 6 + lurch * 0.5 + reach * 0.3, hy = ty - 9 - (f == 3 ? 1 : 0);
        pt.circ(hx + 1, hy, 5.6).paint(mat::hide, true);
        pt.ell(hx - 1.5, hy + 0.8, 3.4, 3.6).flat(c::VALHALLA);
        px(r, hx - 2.5, hy, c::GOLDEN_FIZZ), px(r, hx - 0.5, hy, c::GOLDEN_FIZZ);
        // Long arms with claws.
        const double ax = tx - 9 + reach, ay = ty + 5 + raise + (f == 1 ? -3 : 0);
        pt.limb(tx + 3, ty - 3, tx + 9, ty + 3 + raise * 0.3, 2, 1.5).paint(dim(mat::sand));
        pt.limb(tx - 2, ty - 4, ax, ay, 2.2, 1.6).paint(mat::sand, true);
        for (int i = -1; i <= 1; ++i) seg(r, ax - 1, ay + i, ax - 4, ay + i * 2 + 1, c::PANCHO);
    });
}

// ---- Lost soul: a wailing head trailing a tail of spirit, facing left.
Raster lostSoulSheet() {
    SheetLayout layout{44, 32, 29, Death::Custom};
    V v;
    for (int i = 0; i < 6; ++i) v.push_back(special(Dir::Left, i));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const int f = p.phase;
        // Phases 0 to 3 are full size, and phases 4 and 5 shrink the soul to 0.7 and 0.4 as it
        // fades away.
        const double grow = f == 5 ? 0.4 : f == 4 ? 0.7 : 1.0;
        const double cy = 16, hx = 12;
        const double w = f < 4 ? f : 0;
        // Tail: a wavy ribbon that thins toward the right.
        std::vector<P> top, bot;
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            const double x = hx + 4 + t * 27 * grow;
            // The factor 1.57 is about a quarter turn for each phase, so four frames complete one
            // wave and the loop closes. Multiplying by t keeps the ribbon still at the head and
            // lets it swing most at the tip.
            const double y = cy + std::sin(t * 6.0 + w * 1.57) * 3.0 * t;
            const double th = (6.5 - 5.5 * t) * grow;
            top.push_back({x, y - th});
            bot.push_back({x, y + th});
        }
        // The upper edge runs from left to right and the lower one is added in reverse, so the
        // outline closes without crossing itself.
        std::vector<P> tail(top.begin(), top.end());
        tail.insert(tail.end(), bot.rbegin(), bot.rend());
        pt.poly(tail).paint({c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL});
        pt.circ(hx, cy, 8 * grow).paint(mat::spectre, true);
        // At size 0.4 the face would be too small to read, so the last frame goes without it.
        if (grow > 0.5) {
            pt.ell(hx - 3 * grow, cy - 1.5 * grow, 1.5 * grow, 2.0 * grow)
                .ell(hx + 2 * grow, cy - 1.5 * grow, 1.5 * grow, 2.0 * grow)
                .flat(c::VALHALLA);
            pt.ell(hx - 0.5 * grow, cy + 3.5 * grow, 2.0 * grow, (2.5 + (f % 2)) * grow).flat(c::VALHALLA);
        }
    });
}

// ---- Slime: a tall ooze that rolls along and crackles with lightning.
Raster slimeSheet() {
    SheetLayout layout{26, 37, 34, Death::Custom};
    V v;
    for (int i = 0; i < 6; ++i) v.push_back(walk(Dir::Down, i));
    // The cast takes the place of the fourth walking step.
    v[3] = cast(Dir::Down);
    for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Down, k));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const double cx = 13, foot = 35;
        double stretch = 0;
        if (p.act == Act::Walk) {
            // The values are changes in height for each walking step. The remainder below keeps
            // the index inside the table for phases of 0 and up.
            const double table[6] = {0, 1.5, 3, 0, -2, -3.5};
            stretch = table[p.phase % 6];
        }
        if (p.act == Act::Cast) stretch = 2.5;
        // The width shrinks by half of what the height gains. A stretch of 3 gives 29 high with a
        // half width of 8, and -3.5 gives 22.5 with 11.25.
        double height = 26 + stretch, width = 9.5 - stretch * 0.5;
        // The three dead stages leave 72, 44 and 16 percent of the resting height while the pool
        // spreads by 1.8 each time.
        if (p.act == Act::Dead) height = 26 * (1 - 0.28 * (p.stage + 1)), width = 10 + 1.8 * (p.stage + 1);
        const Ramp m = mat::teal;
        // The body is three stacked ellipses and two drips, placed as fractions of height and
        // width so they stretch together. One paint at the end shades them as a single mass.
        pt.ell(cx, foot - height * 0.32, width, height * 0.34);
        pt.ell(cx - 0.5, foot - height * 0.62, width * 0.82, height * 0.3);
        pt.ell(cx - 1, foot - height * 0.86, width * 0.6, height * 0.16);
        pt.ell(cx - width * 0.7, foot - 0.8, 2, 1.2).ell(cx + width * 0.75, foot - 0.6, 1.6, 1.0);
        pt.paint(m);
        // Bubbles and a swallowed bone.
        px(r, cx - width * 0.4, foot - height * 0.75, c::ATLANTIS),
            px(r, cx + width * 0.3, foot - height * 0.3, c::CHRISTI);
        seg(r, cx - 3, foot - height * 0.25, cx + 1, foot - height * 0.2, c::PANCHO);
        // The face survives into the first dead stage and is gone once the body has sunk further.
        if (p.act != Act::Dead || p.stage == 0) {
            const double ey = foot - height * 0.68;
            eyePair(r, cx - 3, cx + 2, ey, 0.8, c::GOLDEN_FIZZ);
            pt.ell(cx - 0.5, ey + 3.5, p.act == Act::Cast ? 2.2 : 1.5, p.act == Act::Cast ? 1.6 : 0.6)
                .flat(c::OPAL);
        }
        if (p.act == Act::Cast) {
            // Sparks arc over the crown.
            seg(r, cx - 6, foot - height - 1, cx - 3, foot - height + 2, c::GOLDEN_FIZZ);
            seg(r, cx - 3, foot - height + 2, cx - 1, foot - height - 2, c::GOLDEN_FIZZ);
            seg(r, cx + 2, foot - height - 2, cx + 6, foot - height + 1, c::WHITE);
        }
    });
}

// ---- Corpse: a body lying face down in rags.
Raster corpsePicture() {
    // This is a single picture that does not go through sheet(), so the outline and the placing on
    // the ground are done here, after the last shape.
    Raster r(21, 13);
    Painter pt(r);
    pt.ell(10, 9.5, 9, 2.4).paint(mat::blood);                                          // dried blood
    pt.limb(4, 8, 14, 8, 2.6, 2.3).paint(mat::rags, true);                              // torso
    pt.limb(13, 7.5, 18.5, 6.5, 1.3).limb(13, 9, 18.5, 10, 1.3).paint(mat::hide, true); // legs
    pt.limb(5, 6, 9, 4, 0.9).paint(mat::skin, true);                                    // arm flung up
    pt.circ(3.5, 8, 2.4).paint(mat::oldWood, true);                                     // head, hair
    px(r, 9, 4, c::PANCHO);
    r.outline();
    standOnGround(r, r.h - 2);
    return r;
}

void creatures() {
    // Frame size and s have to grow together, because the routines anchor to the frame and scale
    // their shapes by s. The mini-boss doubles 32 by 20 at 1.0 to 64 by 40 at 2.0, and true
    // selects its colours and ornament.
    art::addImage("FIEND_01", [] { return fiendSheet(32, 20, 1.0, false); });
    art::addImage("BOSSFIEND", [] { return fiendSheet(64, 40, 2.0, true); });
    art::addImage("GHOSTBLOB_01", [] { return globSheet(15, 14, 1.0, false); });
    art::addImage("BOSSGHOSTBLOB", [] { return globSheet(30, 28, 2.0, true); });
    art::addImage("BLUEGHOST_01", [] { return blueGhostSheet(34, 39, 1.5, false); });
    art::addImage("BOSSBLUEGHOST", [] { return blueGhostSheet(68, 78, 3.0, true); });
    art::addImage("GHOST", [] { return fireGhostSheet(33, 32, 1.25, false); });
    art::addImage("BOSSGHOST", [] { return fireGhostSheet(67, 64, 2.5, true); });
    art::addImage("EVIL_SPIRIT_01", [] { return evilSpiritSheet(32, 30, 1.0, false); });
    art::addImage("EVILSPIRITBOSS", [] { return evilSpiritSheet(64, 60, 2.0, true); });
    art::addImage("EYETOB", [] { return eyetobSheet(17, 25, 1.0, false); });
    art::addImage("BOSSEYETOB", [] { return eyetobSheet(34, 50, 2.0, true); });
    art::addImage("SNAKE", [] { return snakeSheet(17, 25, 1.05, false); });
    // This frame is taller than twice the ordinary one, 58 rather than 50 rows, and drawSnake
    // turns the extra height into a longer neck.
    art::addImage("BOSSSNAKE", [] { return snakeSheet(34, 58, 2.1, true); });
    art::addImage("TICK", [] { return tickSheet(23, 27, 1.0, false); });
    art::addImage("BOSSTICK", [] { return tickSheet(46, 54, 2.0, true); });
    art::addImage("SHROOM_01", [] { return shroomSheet(); });
    art::addImage("LAVAWORM", [] { return lavaWormSheet(28, 20, 1.0); });
    // The lava beasts take no boss flag, so their large editions differ in size alone.
    art::addImage("BOSSLAVAWORM", [] { return lavaWormSheet(56, 40, 2.0); });
    art::addImage("LAVAFAT", [] { return lavaFatSheet(32, 37, 1.0); });
    art::addImage("BOSSLAVAFAT", [] { return lavaFatSheet(64, 74, 2.0); });
    art::addImage("LAVADINO", [] { return lavaDinoSheet(); });
    art::addImage("FETUS", [] { return fetusSheet(); });
    art::addImage("GHOSTBABY", [] { return larvaSheet(); });
    art::addImage("SANDGHOST", [] { return sandGhostSheet(); });
    art::addImage("LOSTSOUL", [] { return lostSoulSheet(); });
    art::addImage("SLIME", [] { return slimeSheet(); });
    art::addImage("CORPSE", [] { return corpsePicture(); });
}

} // namespace
} // namespace bestiary

static void bestiaryCreatures() {
    bestiary::creatures();
}
// Registration hangs on this line: it passes the wrapper above, which in turn adds the images
// listed in creatures().
ART_FAMILY(bestiaryCreatures);
