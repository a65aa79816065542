// The bosses: large sheets with their begin, walk, attack, rest and death poses.
#include <cmath>

#include "Humanoid.h"
#include "Registry.h"

namespace bestiary {
namespace {

using V = std::vector<Pose>;

// A ring of orbs around a caster, as when it looses a ring of bolts.
void orbRing(Raster& r, double cx, double cy, double rad, int n, const Ramp& m, double orbR) {
    // The orbs are gathered in the painter first and coloured by one paint call after the loop, so
    // the whole ring shares a single ramp.
    Painter p(r);
    for (int i = 0; i < n; ++i) {
        // The angle steps evenly round a full turn of 6.2832, and the sine is flattened by 0.55,
        // so the ring reads as a circle lying round the caster. The wizard's call has n = 10 and
        // rad = 54, which gives steps of 36 degrees, a reach of 54 to each side and about 29.7 up
        // and down. With n = 0 the loop does not run, so the division by n is never reached.
        const double a = i * 6.2832 / n;
        p.circ(cx + std::cos(a) * rad, cy + std::sin(a) * rad * 0.55, orbR);
    }
    p.paint(m);
}

// ---- The Cursed Wizard.
Raster wizard() {
    // The figure is described once here and copied into the callback below, which draws it again
    // for each pose and adds the orbs, tomes and runes on top.
    Humanoid h;
    h.scale = 3.5;
    h.bulk = 1.8;
    h.headScale = 0.75;
    h.head = Head::Bare;
    h.body = Body::Robe;
    h.hat = true;
    h.cloth = mat::blue; // the colours of the Grief Dungeon he haunts
    h.trim = mat::paleGold;
    h.skin = {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL};
    h.hair = mat::spectre;
    h.beard = true;
    h.eye = c::PLUM;
    h.glowEyes = true;
    h.boots = mat::night;
    h.cape = true;
    h.capeM = mat::night;
    h.weapon = Weapon::Staff;
    h.weaponLen = 12;
    h.haft = mat::oldWood;
    // The frame is 128 wide with the ground at 101. The callback repeats both as plain numbers, 64
    // for the middle and 101 for the ground, so they have to change together or the figure leaves
    // its place in the frame.
    SheetLayout layout{128, 104, 101, Death::Custom};
    // The position in this list is the frame number on the sheet. Inserting or moving a pose
    // renumbers the frames after it, and the v[3] below must follow its entry.
    V v{walk(Dir::Down, 0), walk(Dir::Down, 1), walk(Dir::Down, 2), stand(Dir::Down), release(Dir::Down),
        walk(Dir::Down, 1), dead(Dir::Down, 1), windup(Dir::Down),  cast(Dir::Down),  strike(Dir::Down)};
    // This frame starts as a plain stand and is only relabelled, so that the callback can tell the
    // resting frame apart and bow the figure.
    v[3].act = Act::Idle;
    return sheet(layout, v, [h](Raster& r, const Pose& p) {
        const double cx = 64;
        if (p.act == Act::Dead) {
            // The fallen frame is made from the standing figure: it is drawn on a scratch raster
            // of the same size, collapsed toward the ground line, and the result replaces r. The
            // early return keeps the tomes and runes out of it.
            Raster fig(r.w, r.h);
            drawHumanoid(fig, h, stand(Dir::Down), cx, 101);
            r = collapse(fig, 101, 0, 2, 1);
            return;
        }
        // The pose and the captured figure are both read-only here, so changes for one frame go
        // into copies. Later tests keep asking p, the pose as listed, while drawHumanoid gets the
        // altered q.
        Pose q = p;
        Humanoid hh = h;
        // The comma joins both assignments under the one condition. Written as two statements
        // without braces, the hunch would apply to each pose and not just to the resting one.
        if (p.act == Act::Idle) q.act = Act::Stand, hh.hunch = true; // resting: bowed over the staff
        drawHumanoid(r, hh, q, cx, 101);
        if (p.act == Act::Release) orbRing(r, cx, 58, 54, 10, {c::CLAIRVOYANT, c::PLUM, c::WHITE}, 3.2);
        if (p.act == Act::Cast || p.act == Act::Windup) {
            Painter pt(r);
            pt.circ(cx + 26, 22, 5).paint(mat::purple);
            px(r, cx + 24, 20, c::WHITE);
        }
        // Two cursed tomes hover at his sides, bobbing out of step.
        if (p.act != Act::Release) {
            // The tomes stay out of the Release frame, where the ring of radius 54 runs from x 10
            // to 118 and would cross them at 14 and 114. Adding (s2 > 0) puts the right tome one
            // step off the left: at phase 0 the left has offset 0 and the right 3, at phase 1 it
            // is the other way round. Windup raises both by 6.
            Painter bk(r);
            for (int s2 = -1; s2 <= 1; s2 += 2) {
                const double bx = cx + s2 * 50,
                             by = 52 + ((p.phase + (s2 > 0)) % 2) * 3 - (p.act == Act::Windup ? 6 : 0);
                bk.rect(bx - 7, by - 9, 14, 18).paint({c::VALHALLA, c::DEEP_KOAMARU, c::ROYAL_BLUE}, true);
                bk.rect(bx - 5, by - 7, 10, 14).paint(mat::boneWarm);
                seg(r, bx, by - 7, bx, by + 6, c::TWINE);
                px(r, bx - 3, by - 3, c::PLUM), px(r, bx + 2, by, c::PLUM);
                px(r, bx, by + 12, c::PLUM);
            }
        }
        // Runes drift around his hem.
        for (int i = 0; i < 4; ++i) px(r, cx - 30 + i * 20 + (p.phase * 3) % 7, 96 - (i % 2) * 6, c::PLUM);
    });
}

// ---- The Soul Collector: a hooded reaper with a scythe and caged souls at his belt.
Raster soulCollector() {
    Humanoid h;
    h.scale = 4.6;
    h.bulk = 1.6;
    h.head = Head::Hood;
    h.body = Body::Ghost;
    h.floating = true;
    h.cloth = {c::VALHALLA, c::DEEP_KOAMARU, c::VENICE_BLUE};
    // Copies the cloth set on the line above, so it has to come after it; the other way round the
    // legs would keep whatever ramp the figure started with.
    h.legs = h.cloth;
    h.skin = mat::boneCold;
    h.hoodSkull = true;
    h.eye = c::VIKING;
    h.glowEyes = true;
    h.weapon = Weapon::Scythe;
    h.weaponLen = 11;
    h.headScale = 0.9;
    h.haft = mat::ironDark;
    h.weaponMetal = mat::spectre;
    // The layout asks for Death::Dissolve, and the callback accordingly has no branch for the dead
    // poses: they go through drawHumanoid like the others and still get their lanterns.
    SheetLayout layout{128, 138, 135, Death::Dissolve};
    V v{walk(Dir::Down, 0), walk(Dir::Down, 1), walk(Dir::Down, 2), cast(Dir::Down),    windup(Dir::Down),
        strike(Dir::Down),  dead(Dir::Down, 0), dead(Dir::Down, 1), dead(Dir::Down, 2), stand(Dir::Down),
        cast(Dir::Down),    stand(Dir::Down),   release(Dir::Down), release(Dir::Down)};
    // Some poses occur twice in the list, and the phase set here tells the callback which variant
    // is meant: Cast with phase 1 draws the healing souls, Release with phase 2 borrows the Cast
    // stance. The indexes 10, 11 and 13 count from zero and must follow the list when it changes.
    v[10].phase = 1; // healing
    v[11].act = Act::Idle;
    v[13].phase = 2;
    return sheet(layout, v, [h](Raster& r, const Pose& p) {
        const double cx = 64;
        Pose q = p;
        Humanoid hh = h;
        if (p.act == Act::Idle) q.act = Act::Stand, hh.hunch = true;
        // Only the copy becomes Cast. The tests below still read p, so this frame keeps the ring
        // of a Release although the body stands as in a Cast, and it does not pick up the healing
        // souls.
        if (p.act == Act::Release && p.phase == 2) q.act = Act::Cast;
        drawHumanoid(r, hh, q, cx, 135);
        Painter pt(r);
        // Lanterns of souls at the belt.
        for (int s = -1; s <= 1; s += 2) {
            // Both lanterns hang 36 from the middle and drop 2 pixels on odd phases, from 84 to
            // 86, which makes them swing with the walk.
            const double lx = cx + s * 36, ly = 84 + (p.phase % 2) * 2;
            seg(r, lx, ly - 8, lx, ly - 4, c::TOPAZ);
            pt.rect(lx - 4, ly - 4, 9, 10).paint(mat::ironDark, true);
            pt.rect(lx - 2, ly - 2, 5, 6).paint({c::VENICE_BLUE, c::VIKING, c::WHITE});
        }
        if (p.act == Act::Cast && p.phase == 1) {
            // Healing: souls spiral into him.
            for (int i = 0; i < 6; ++i) {
                // 1.047 is a sixth of a full turn, so the six souls close the ring evenly. A
                // different count needs a different step.
                const double a = i * 1.047;
                pt.circ(cx + std::cos(a) * 40, 70 + std::sin(a) * 25, 3);
            }
            pt.paint({c::VENICE_BLUE, c::VIKING, c::WHITE});
        }
        if (p.act == Act::Release) orbRing(r, cx, 62, 56, 8, {c::VENICE_BLUE, c::VIKING, c::WHITE}, 3.5);
    });
}

// ---- The King Skeleton: a crowned giant skeleton in a royal cape, with a great sword.
Raster skeletonKing() {
    Humanoid h;
    h.scale = 5.3;
    h.bulk = 1.05;
    h.headScale = 0.72;
    h.legScale = 1.2;
    h.head = Head::Skull;
    h.body = Body::Ribs;
    h.skin = mat::boneCold;
    h.boots = mat::boneCold;
    h.eye = c::VIKING;
    h.glowEyes = true;
    h.crown = true;
    h.trim = mat::paleGold;
    h.cape = true;
    h.capeM = mat::blue;
    h.pauldrons = true;
    h.ornate = true;
    h.metal = mat::paleGold;
    h.weapon = Weapon::Sword;
    h.weaponLen = 12;
    h.weaponMetal = mat::steel;
    // The king stands at x = 73, right of the middle of his 119 wide frame, leaving 46 pixels on
    // his right and 73 on his left. The callback captures this value and uses it for the standing
    // and the fallen figure alike, so he does not jump sideways when he dies.
    const double cx = 119 - 46;
    SheetLayout layout{119, 148, 141, Death::Custom};
    V v{stand(Dir::Down),   special(Dir::Down, 40, 40), release(Dir::Down), windup(Dir::Down),
        windup(Dir::Down),  strike(Dir::Down),          dead(Dir::Down, 0), dead(Dir::Down, 1),
        walk(Dir::Down, 1), walk(Dir::Down, 2)};
    return sheet(layout, v, [h, cx](Raster& r, const Pose& p) {
        if (p.act == Act::Dead) {
            Raster fig(r.w, r.h);
            drawHumanoid(fig, h, stand(Dir::Down), cx, 141);
            // Here the pose's own stage is passed on, so the two dead entries in the list, 0 and
            // 1, give two different steps of the fall.
            r = collapse(fig, 141, p.stage, 3, 1);
            return;
        }
        drawHumanoid(r, h, p, cx, 141);
        if (p.act == Act::Windup) {
            // The blade gathers frost.
            px(r, cx + 30, 20, c::WHITE), px(r, cx + 34, 26, c::VIKING), px(r, cx + 27, 30, c::VIKING);
        }
    });
}

// ---- Baphomet: the goat-headed winged demon the wife becomes.
Raster wifeBoss() {
    Humanoid h;
    h.scale = 2.15;
    h.bulk = 1.15;
    h.head = Head::Beast;
    h.body = Body::Bare;
    h.skin = mat::charred;
    h.hair = mat::night;
    h.legs = mat::charred;
    h.boots = {c::BLACK, c::VALHALLA, c::LOULOU};
    h.eye = c::GOLDEN_FIZZ;
    h.glowEyes = true;
    h.weapon = Weapon::Claws;
    h.hornM = mat::boneWarm;
    SheetLayout layout{56, 59, 52, Death::Custom};
    V v{stand(Dir::Down),   special(Dir::Down, 1), windup(Dir::Down),  strike(Dir::Down),
        walk(Dir::Down, 1), dead(Dir::Down, 1),    walk(Dir::Down, 2), stand(Dir::Down)};
    v[7].act = Act::Idle;
    return sheet(layout, v, [h](Raster& r, const Pose& p) {
        const double cx = 28;
        if (p.act == Act::Dead) {
            Raster fig(r.w, r.h);
            drawHumanoid(fig, h, stand(Dir::Down), cx, 52);
            r = collapse(fig, 52, 1, 2, 1);
            return;
        }
        Painter pt(r);
        // The spread scales the outer points of the wing but not its root at 4 and 8. At 1.0 the
        // tips lie at x 1 and 55, just inside the 56 wide frame, so a larger value would cut them
        // off. Below about 0.62 the point at 13 would fold inside the root at 8.
        const double spread = p.act == Act::Special || p.act == Act::Windup ? 1.0 : 0.75;
        const double wy = 22 - (p.act == Act::Special ? 4 : 0);
        for (int s = -1; s <= 1; s += 2)
            pt.poly({{cx + s * 4, wy + 2},
                     {cx + s * 27 * spread, wy - 14},
                     {cx + s * 27 * spread, wy + 4},
                     {cx + s * 21 * spread, wy + 1},
                     {cx + s * 19 * spread, wy + 11},
                     {cx + s * 13 * spread, wy + 6},
                     {cx + s * 8, wy + 14}});
        // The wings are painted before the figure, so that the body covers their roots and they
        // appear to grow from behind the shoulders.
        pt.paint({c::VALHALLA, c::LOULOU, c::CLAIRVOYANT});
        for (int s = -1; s <= 1; s += 2) seg(r, cx + s * 4, wy + 2, cx + s * 27 * spread, wy - 14, c::PLUM);
        Pose q = p;
        Humanoid hh = h;
        if (p.act == Act::Idle) q.act = Act::Stand, hh.hunch = true;
        // The whole pose is swapped for a release, not just its act. The wings above have already
        // been drawn from p, which is still Special, so they keep the full spread and the raised
        // height.
        if (p.act == Act::Special) q = release(Dir::Down);
        drawHumanoid(r, hh, q, cx, 52);
        // Great curled horns and the pale mark on the brow.
        const double hy = 52 + 1 - 7 * 2.15 - 7 * 2.15 - 3.6 * 2.15 * 0.75 - 0.6 * 2.15 +
                          (hh.hunch ? 2.15 : 0) + (q.act == Act::Walk ? 2 : 0);
        for (int s = -1; s <= 1; s += 2)
            pt.limb(cx + s * 4, hy - 4, cx + s * 10, hy - 10, 2.2, 1.6)
                .limb(cx + s * 10, hy - 10, cx + s * 12, hy - 2, 1.6, 0.7);
        pt.paint(mat::boneWarm);
        pt.poly({{cx - 2, hy - 6}, {cx + 2, hy - 6}, {cx, hy - 3}}).paint(mat::paleGold);
        if (p.act == Act::Strike) px(r, cx - 10, 40, c::PLUM), px(r, cx + 9, 40, c::PLUM);
    });
}

// ---- The Ice Gollum: a hulk of ice blocks with fists like boulders.
Raster gollum() {
    SheetLayout layout{128, 80, 78, Death::Custom};
    // There is no Humanoid behind this sheet: the callback builds the body from blocks. The first
    // four frames are the idle loop, told apart by their phase, followed by one wind-up and one
    // strike.
    V v{special(Dir::Down, 0), special(Dir::Down, 1), special(Dir::Down, 2),
        special(Dir::Down, 3), windup(Dir::Down),     strike(Dir::Down)};
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const double cx = 64, foot = 78;
        const int f = p.act == Act::Special ? p.phase : 0;
        // Over phases 0 to 3 the body drops by 0, 1, 2, 1 while the sway goes 0, -2, 0, 2, so the
        // loop closes smoothly back to phase 0. The windup and strike frames use f = 0 and get
        // neither.
        const double bob = (f == 1 || f == 3) ? 1 : (f == 2 ? 2 : 0);
        const double sway = f == 1 ? -2 : f == 3 ? 2 : 0;
        const bool up = p.act == Act::Windup, down = p.act == Act::Strike;
        // Most of the body hangs from this one height, so a bob or the 6 pixel drop of the strike
        // carries torso, head and shoulders along together.
        const double by = 40 + bob + (down ? 6 : 0);
        const Ramp ice = mat::frost, deep = mat::ice;
        // Legs.
        pt.rect(cx - 18 + sway * 0.5, by + 18, 12, foot - by - 17)
            .rect(cx + 6 + sway * 0.5, by + 18, 12, foot - by - 17)
            .paint(deep, true);
        // The feet depend on the ground line alone and stay planted while the body moves. The legs
        // above make up the difference in their height: at by = 40 they start at 58 and are 21
        // tall, in the strike at by = 46 they start at 64 and are 15 tall, and both end at 79.
        pt.rect(cx - 20, foot - 5, 16, 6).rect(cx + 4, foot - 5, 16, 6).paint(ice, true);
        // Torso: a great block with a slab chest.
        pt.poly({{cx - 28, by - 18}, {cx + 28, by - 18}, {cx + 22, by + 20}, {cx - 22, by + 20}})
            .paint(ice, true);
        pt.poly({{cx - 16, by - 12}, {cx + 16, by - 12}, {cx + 12, by + 6}, {cx - 12, by + 6}})
            .paint(deep, true);
        seg(r, cx - 10, by - 8, cx - 2, by + 3, c::LIGHT_STEEL),
            seg(r, cx + 8, by - 10, cx + 4, by, c::LIGHT_STEEL);
        // Head sunk between the shoulders.
        pt.rect(cx - 9, by - 30 + (down ? 4 : 0), 18, 14).paint(ice, true);
        // The same 4 pixel drop as for the head block above, so the face stays on the head when it
        // sinks in the strike.
        const double hy = by - 24 + (down ? 4 : 0);
        pt.rect(cx - 6, hy, 4, 2).rect(cx + 2, hy, 4, 2).flat(c::VALHALLA);
        px(r, cx - 5, hy, c::VIKING), px(r, cx + 3, hy, c::VIKING);
        if (up || down) pt.rect(cx - 4, hy + 5, 8, 3).flat(c::VALHALLA);
        // Arms and fists.
        for (int s = -1; s <= 1; s += 2) {
            const double shx = cx + s * 30, shy = by - 14;
            // The bob is already part of by and is added once more here, so the fists travel twice
            // as far as the body: at phase 2 the torso is 2 lower and the fists 4. The next two
            // lines replace this resting place, overhead for the windup and down by the ground for
            // the strike.
            double fx = cx + s * 44 + sway, fy = by + 22 + bob;
            if (up) fx = cx + s * 20, fy = by - 34;
            if (down) fx = cx + s * 34, fy = foot - 8;
            pt.circ(shx, shy, 9).paint(ice, true);
            pt.limb(shx, shy, fx, fy, 7, 6).paint(deep, true);
            pt.circ(fx, fy, 9).paint(ice, true);
            px(r, fx - 4, fy - 4, c::WHITE);
        }
        // Icicles along the shoulders.
        for (int i = 0; i < 6; ++i)
            pt.poly({{cx - 26 + i * 10, by - 18},
                     {cx - 22 + i * 10, by - 26 - (i % 2) * 4},
                     {cx - 18 + i * 10, by - 18}});
        pt.paint(mat::spectre);
        // The blow throws up five splinters on the outer side of each fist. They are 4 wide and
        // set 4 apart, so they touch and form a jagged edge, and odd ones stand 12 high against 8
        // for even ones. The rows fill x 8 to 28 and 104 to 124.
        if (down) {
            for (int i = 0; i < 5; ++i)
                pt.poly({{cx - 56 + i * 4, foot},
                         {cx - 54 + i * 4, foot - 8 - (i % 2) * 4},
                         {cx - 52 + i * 4, foot}});
            for (int i = 0; i < 5; ++i)
                pt.poly({{cx + 40 + i * 4, foot},
                         {cx + 42 + i * 4, foot - 8 - (i % 2) * 4},
                         {cx + 44 + i * 4, foot}});
            pt.paint(mat::spectre);
        }
    });
}

// ---- Fire Nob Glob: a great burning blob with a charred knob on its crown.
Raster fireNobGlob() {
    SheetLayout layout{86, 108, 101, Death::Custom};
    V v;
    // The number pushed here comes back as p.phase and picks the shape in the switch below; a new
    // frame needs both a larger count and a case of its own.
    for (int i = 0; i < 12; ++i) v.push_back(special(Dir::Down, i));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const int f = p.phase;
        const double cx = 43, foot = 101;
        // The resting shape, which phases 0 and 9 keep unchanged. The cases override just what
        // differs; phases 6 to 8 flatten the body step by step, with ry 20, 13, 7 and flame 0.6,
        // 0.3, 0.
        double rx = 30, ry = 27, lift = 0, flame = 1;
        switch (f) {
        case 1:
            rx = 31, ry = 26;
            break;
        case 2:
            rx = 24, ry = 33, lift = 12;
            break; // in the air
        case 3:
            rx = 38, ry = 20;
            break; // landing
        case 4:
            rx = 33, ry = 30, flame = 1.4;
            break;
        case 5:
            rx = 35, ry = 26, flame = 1.7;
            break;
        case 6:
            rx = 34, ry = 20, flame = 0.6;
            break;
        case 7:
            rx = 38, ry = 13, flame = 0.3;
            break;
        case 8:
            rx = 40, ry = 7, flame = 0;
            break;
        case 10:
            rx = 29, ry = 28, flame = 1.2;
            break;
        case 11:
            rx = 31, ry = 27, flame = 0.8;
            break;
        default:
            break;
        }
        // Drawn to fill the tall frame: the glob is most of the boss's hit box.
        rx = std::min(41.0, rx * 1.2), ry *= 1.3;
        // The centre is taken after the scaling, so that the underside always rests at foot - lift
        // whatever the height: at phase 0, ry is 27 * 1.3 = 35.1 and cy is 65.9, which puts the
        // bottom at 101. The cap of 41 on rx keeps the widest shapes, such as 38 * 1.2 = 45.6,
        // within the 43 pixels on each side of the middle.
        const double cy = foot - ry - lift;
        const Ramp fire = mat::lava;
        // Flames rising from the crown.
        if (flame > 0) {
            for (int i = -3; i <= 3; ++i) {
                const double fx = cx + i * rx * 0.28;
                // Flames shrink by 3.5 for each step away from the middle, and the phase makes
                // neighbours swap between tall and short. The remainder takes the sign of i + f,
                // so for a negative odd sum the term is -4: at phase 0 the leftmost flame is 18 -
                // 10.5 - 4 = 3.5 high, still above zero.
                const double fh = (18 - std::abs(i) * 3.5 + ((i + f) % 2) * 4) * flame;
                pt.limb(fx, cy - ry * 0.6, fx + ((i + f) % 3 - 1) * 2, cy - ry * 0.6 - fh, 5, 0.6);
            }
            pt.paint(fire);
        }
        pt.ell(cx, cy, rx, ry).paint(mat::ember);
        // A brighter patch low and slightly left within the ember body, painted after it so that
        // it glows from inside.
        pt.ell(cx - rx * 0.1, cy + ry * 0.25, rx * 0.75, ry * 0.6).paint(fire);
        // Dripping ooze at the base.
        if (lift == 0)
            pt.ell(cx - rx * 0.6, foot - 2, 5, 3).ell(cx + rx * 0.65, foot - 2, 4, 2.5).paint(mat::ember);
        // The nob.
        if (f < 7) pt.circ(cx + 2, cy - ry - 2, 6).ell(cx + 2, cy - ry + 2, 4, 3).paint(mat::charred, true);
        if (f < 8) {
            const double ey = cy - ry * 0.2;
            // Phase 6 squeezes the eyes to a slit of 1.5. The std::min below then narrows the
            // inner eye to 1.5 as well, where it would otherwise be 3, so it cannot spill out of
            // the dark socket.
            const double ew = f == 6 ? 1.5 : 5.0;
            pt.ell(cx - rx * 0.32, ey, 6, ew).ell(cx + rx * 0.32, ey, 6, ew).flat(c::VALHALLA);
            pt.ell(cx - rx * 0.32, ey, 3.5, std::min(ew, 3.0))
                .ell(cx + rx * 0.32, ey, 3.5, std::min(ew, 3.0))
                .flat(f == 10 || f == 11 ? c::WHITE : c::GOLDEN_FIZZ);
            const bool open = f == 4 || f == 5 || f == 10;
            if (open) {
                pt.ell(cx, cy + ry * 0.35, rx * 0.4, f == 5 ? 9 : 6).flat(c::VALHALLA);
                pt.ell(cx, cy + ry * 0.35 + 2, rx * 0.25, 3).flat(c::GOLDEN_FIZZ);
            } else {
                seg(r, cx - rx * 0.35, cy + ry * 0.35, cx + rx * 0.35, cy + ry * 0.35, c::OILED_CEDAR);
            }
        }
        if (f == 10 || f == 11) {
            // Draining: embers pulled in toward it.
            for (int i = 0; i < 8; ++i) {
                // 0.785 is an eighth of a turn, which spaces the eight embers evenly. The phase
                // turns the whole ring by 0.3 radians between frames 10 and 11, so the embers
                // circle.
                const double a = i * 0.785 + f * 0.3;
                px(r, cx + std::cos(a) * (rx + 6), cy + std::sin(a) * (ry + 4), c::GOLDEN_FIZZ);
            }
        }
        if (f == 3) {
            for (int i = 0; i < 4; ++i)
                px(r, cx - 40 + i * 2, foot - 3 - i, c::TWINE),
                    px(r, cx + 40 - i * 2, foot - 3 - i, c::TWINE);
        }
        if (f == 7 || f == 8) speckle(r, c::OILED_CEDAR, 120, 40 + unsigned(f));
    });
}

// ---- The Eater: a three-headed hydra rising from a lake of lava.
struct HydraPose {
    // Index 0 is the left neck, 1 the middle and 2 the right. Sway moves a head sideways in
    // pixels, positive to the right; lift raises it, and a negative lift lowers it; open runs from
    // 0 for a shut jaw to 1 for a gaping one.
    double sway[3], lift[3], open[3];
};

// Draws from back to front: the lava, the mound with its belly and spines, then the necks with
// their heads, so that each later part covers the joint of the one before. The middle at 86 and
// the ground at 144 belong to the 173 wide layout in lavaHydra.
void drawHydra(Raster& r, const HydraPose& hp) {
    Painter pt(r);
    const double cx = 86, foot = 144;
    const Ramp scale = mat::ember, dark = mat::charred;
    pt.ell(cx, foot - 6, 84, 10).paint(mat::lava);
    for (int i = 0; i < 7; ++i) px(r, cx - 70 + i * 22, foot - 8 + (i % 3), c::GOLDEN_FIZZ);
    // Body mound.
    pt.ell(cx, foot - 26, 52, 30).paint(scale, true);
    pt.ell(cx, foot - 18, 36, 16).paint(mat::sand);
    for (int i = 0; i < 5; ++i) seg(r, cx - 30 + i * 15, foot - 10, cx - 28 + i * 15, foot - 28, c::STINGER);
    // Dorsal spines.
    for (int i = 0; i < 7; ++i)
        pt.poly({{cx - 42 + i * 14.0, foot - 48 + std::abs(i - 3) * 3.0},
                 {cx - 36 + i * 14.0, foot - 64 + std::abs(i - 3) * 4.0},
                 {cx - 30 + i * 14.0, foot - 48 + std::abs(i - 3) * 3.0}});
    pt.paint(dark);
    // Three necks and heads: left, right, then the middle one in front.
    const int order[3] = {0, 2, 1};
    // The roots of the necks, indexed by neck like the arrays of the pose. The order array above
    // decides just who is drawn last, so changing it alters the overlap and not the places.
    const double baseX[3] = {cx - 34, cx, cx + 34};
    for (int k : order) {
        const double bx = baseX[k], by = foot - 40;
        // At rest the heads stand at x 30, 86 and 142, the middle one 12 higher than the others.
        // The widest sway in the table, 10 outward, puts the outer heads at 20 and 152, and their
        // horns reach 16 further, to 4 and 168 in a frame of 173, so there is little room for
        // more.
        const double hx = bx + (k - 1) * 22 + hp.sway[k], hy = 38 - hp.lift[k] + (k == 1 ? -6 : 6);
        // The bend of the neck lies halfway between root and head, pushed down by 6 and, for the
        // outer necks, outward by 10. Without that push the two limbs would form one straight
        // line.
        const double mx = (bx + hx) / 2 + (k - 1) * 10, my = (by + hy) / 2 + 6;
        pt.limb(bx, by, mx, my, 11, 9).limb(mx, my, hx, hy + 6, 9, 7).paint(scale, true);
        for (int j = 1; j < 5; ++j) {
            const double t = j / 5.0;
            const double sx =
                bx + (mx - bx) * t * 2 * (t < 0.5) + (t >= 0.5) * (mx + (hx - mx) * (t * 2 - 1));
            const double sy =
                by + (my - by) * t * 2 * (t < 0.5) + (t >= 0.5) * (my + (hy - my) * (t * 2 - 1));
            seg(r, sx - 6, sy, sx + 5, sy + 1, mat::sand.base);
        }
        // Head: a horned wedge with glowing eyes; the jaw drops with `open`.
        const double o = hp.open[k];
        pt.ell(hx, hy, 15, 11).paint(scale, true);
        pt.limb(hx - 8, hy - 8, hx - 16, hy - 22, 3.5, 1)
            .limb(hx + 8, hy - 8, hx + 16, hy - 22, 3.5, 1)
            .paint(dark);
        pt.poly(
              {{hx - 12, hy + 2}, {hx + 12, hy + 2}, {hx + 8, hy + 12 + o * 10}, {hx - 8, hy + 12 + o * 10}})
            .paint(scale, true);
        // Below this limit the mouth is a plain line. Above it the dark opening grows slightly
        // slower than the jaw: at o = 1 the jaw ends 22 below the middle of the head and the
        // opening 17 below, so 5 pixels of chin remain.
        if (o > 0.1) {
            pt.poly({{hx - 9, hy + 4}, {hx + 9, hy + 4}, {hx + 6, hy + 8 + o * 9}, {hx - 6, hy + 8 + o * 9}})
                .flat(c::VALHALLA);
            pt.ell(hx, hy + 7 + o * 5, 4, 2 + o * 3).flat(c::GOLDEN_FIZZ);
            for (int t = -2; t <= 2; ++t) px(r, hx + t * 3.5, hy + 4, c::WHITE);
        } else {
            seg(r, hx - 10, hy + 7, hx + 10, hy + 7, c::OILED_CEDAR);
        }
        pt.ell(hx - 6, hy - 2, 2.5, 2).ell(hx + 6, hy - 2, 2.5, 2).flat(c::GOLDEN_FIZZ);
        px(r, hx - 6, hy - 2, c::BLACK), px(r, hx + 6, hy - 2, c::BLACK);
    }
}

// The poses are data and drawHydra does the drawing. Each row holds sway, lift and open in that
// order, with one value for each head, and the row number is the frame number on the sheet.
Raster lavaHydra() {
    SheetLayout layout{173, 151, 144, Death::Custom};
    const HydraPose poses[7] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},           // 0 awake
        {{-4, 0, 4}, {-26, -30, -26}, {0, 0, 0}},    // 1 heads lowered, resting
        {{-6, 4, 6}, {4, 2, -2}, {0.3, 0, 0.3}},     // 2 greet / sway
        {{8, 0, -8}, {14, 18, 14}, {0.4, 0.5, 0.4}}, // 3 rear back
        {{-10, 0, 10}, {-16, -14, -16}, {1, 1, 1}},  // 4 lunge with gaping jaws
        {{4, -4, -2}, {-2, 4, 2}, {0, 0.2, 0}},      // 5 sway
        {{-2, 6, 4}, {2, -2, 4}, {0.2, 0, 0}},       // 6 sway
    };
    V v;
    // The loop count must equal the number of rows in the table, since p.phase is used as an index
    // into it with no check.
    for (int i = 0; i < 7; ++i) v.push_back(special(Dir::Down, i));
    // Capturing the array by value gives the callback a copy of all seven rows, so it does not
    // depend on the local table.
    return sheet(layout, v, [poses](Raster& r, const Pose& p) { drawHydra(r, poses[p.phase]); });
}

// ---- Yaldabaoth: a crowned serpent-god, coiled, with a torso, two arms and a veil of violet fire.
Raster yaldabaoth() {
    SheetLayout layout{118, 102, 99, Death::Custom};
    V v;
    for (int i = 0; i < 8; ++i) v.push_back(special(Dir::Down, i));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        const int f = p.phase;
        // The figure is built on its own raster, because the last steps work on the finished
        // picture: the collapse for phase 7, then the outline, then the copy into r.
        Raster fig(r.w, r.h);
        Painter pt(fig);
        const double cx = 59, foot = 99;
        const Ramp skin = {c::OPAL, c::DELL, c::RAIN_FOREST};
        // Phases 0 to 3 are the idle loop and drive the flames and coils. The other phases fall
        // back to w = 0, which holds the coils still while the arms act.
        const int w = f < 4 ? f : 0;
        // The rise lifts the torso, arms and head, while the coils stay on the ground and the
        // torso stretches down to meet them. At 4 the crown's points reach exactly y 0 (50 - 4 -
        // 24 - 22), so a higher rise would cut them off.
        const double rise = f == 6 ? 4 : (f == 1 || f == 3 ? 1.5 : 0);
        // Violet flames behind.
        for (int i = 0; i < 9; ++i) {
            // The flame heights repeat in threes as 26, 34, 42, and w shifts the pattern by one
            // flame each frame, which makes the fire flicker. Wind-up and begin add 10 to them.
            const double fx = cx - 44 + i * 11, fh = 26 + ((i + w) % 3) * 8 + (f == 4 || f == 6 ? 10 : 0);
            pt.limb(fx, 62, fx + ((i + w) % 2 ? 3 : -3), 62 - fh, 6, 0.5);
        }
        pt.paint({c::LOULOU, c::BROWN, c::MANDY}); // the Black Church's crimson fire
        // Coils.
        pt.ell(cx + (w == 1 ? 3 : w == 3 ? -3 : 0), foot - 8, 50, 9).paint(skin, true);
        // The middle coil shifts against the lowest one, 3 pixels left when that goes 3 right, so
        // the body seems to writhe rather than slide.
        pt.ell(cx - (w == 1 ? 3 : w == 3 ? -3 : 0), foot - 20, 40, 9).paint(skin, true);
        pt.ell(cx, foot - 31, 28, 8).paint(skin, true);
        for (int i = 0; i < 6; ++i) px(fig, cx - 40 + i * 16, foot - 8, c::RAIN_FOREST);
        // Torso: broad shoulders narrowing into the coils, with a cobra's hood flared behind the head.
        const double ty = 50 - rise;
        pt.ell(cx, ty - 26, 22, 20).paint({c::VALHALLA, c::OPAL, c::VERDIGRIS}, true);
        for (int i = -1; i <= 1; ++i) pt.ell(cx + i * 11, ty - 30 + std::abs(i) * 4, 3, 4);
        pt.paint(mat::purple);
        pt.poly({{cx - 26, ty - 14}, {cx + 26, ty - 14}, {cx + 12, foot - 34}, {cx - 12, foot - 34}})
            .paint(skin, true);
        pt.ell(cx, ty + 4, 9, 12).paint({c::STINGER, c::RAIN_FOREST, c::PANCHO}); // belly scales
        for (int y = -6; y <= 12; y += 4) seg(fig, cx - 7, ty + y, cx + 7, ty + y, c::STINGER);
        for (int s = -1; s <= 1; s += 2) pt.ell(cx + s * 24, ty - 13, 7, 5);
        pt.paint(mat::paleGold, true); // pauldrons
        for (int s = -1; s <= 1; s += 2)
            pt.poly({{cx + s * 20, ty - 16}, {cx + s * 30, ty - 24}, {cx + s * 28, ty - 12}});
        pt.paint(mat::paleGold);
        // Arms.
        for (int s = -1; s <= 1; s += 2) {
            // The resting place of the hand, which the phase tests below replace. Upper arm,
            // bracer, hand and orb are all drawn from hx and hy, so a new gesture needs only a new
            // pair of values here.
            double hx = cx + s * 26, hy = ty + 12;
            if (f == 4) hx = cx + s * 30, hy = ty - 26;                                // wind-up: hands high
            if (f == 5) hx = cx + s * 42, hy = ty + 2;                                 // strike: thrust out
            if (f == 6) hx = cx + s * 36, hy = ty - 14;                                // begin: arms spread
            if (f == 2) hx = cx + s * (s < 0 ? 22 : 30), hy = ty + (s < 0 ? 12 : -14); // greet
            pt.limb(cx + s * 22, ty - 10, hx, hy, 5.5, 4).paint(skin, true);
            // The bracer runs between points 30 and 12 percent of the way from the hand back to
            // the shoulder, so it follows the arm in any gesture. In the strike the right hand is
            // at 101, 52 and the shoulder at 81, 40, which puts the bracer from 95, 48.4 to 98.6,
            // 50.56.
            pt.limb(hx + (cx + s * 22 - hx) * 0.3, hy + (ty - 10 - hy) * 0.3, hx + (cx + s * 22 - hx) * 0.12,
                    hy + (ty - 10 - hy) * 0.12, 4.5)
                .paint(mat::paleGold);
            pt.circ(hx, hy, 4.5).paint(skin, true);
            if (f == 4 || f == 5) {
                Painter orb(fig);
                orb.circ(hx, hy - 6, 5).paint(mat::purple);
                px(fig, hx - 2, hy - 8, c::WHITE);
            }
        }
        // Head: serpent with a crown and three eyes.
        const double hy = ty - 24;
        pt.ell(cx, hy, 10, 11).ell(cx, hy + 8, 7, 6).paint(skin, true);
        pt.rect(cx - 11, hy - 16, 22, 5).paint(mat::paleGold);
        for (int i = 0; i < 5; ++i)
            pt.poly({{cx - 11 + i * 5.0, hy - 15}, {cx - 9 + i * 5.0, hy - 22}, {cx - 7 + i * 5.0, hy - 15}});
        pt.paint(mat::paleGold);
        px(fig, cx, hy - 14, c::MANDY);
        pt.ell(cx - 5, hy - 1, 2.5, 1.8).ell(cx + 5, hy - 1, 2.5, 1.8).flat(c::MANDY);
        pt.ell(cx, hy - 7, 1.8, 1.5).flat(c::GOLDEN_FIZZ);
        if (f == 4 || f == 5 || f == 6) {
            pt.ell(cx, hy + 9, 5, 3.5).flat(c::VALHALLA);
            seg(fig, cx, hy + 10, cx - 2, hy + 16, c::MANDY);
        } else {
            seg(fig, cx - 6, hy + 9, cx + 6, hy + 9, c::VALHALLA);
        }
        // The collapse comes before the outline, so that the outline is drawn round the fallen
        // shape and is not broken up with it.
        if (f == 7) fig = collapse(fig, 99, 1, 2, 1);
        fig.outline();
        r = fig;
    });
}

// ---- Leontocephaline: a colossal lion-headed figure with great wings, a serpent coiled about him;
// the gem of his barrage burns on his breast.
Raster leontocephaline() {
    SheetLayout layout{235, 166, 149, Death::Custom};
    V v;
    for (int i = 0; i < 4; ++i) v.push_back(special(Dir::Down, i));
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const int f = p.phase;
        const double cx = 117.5, foot = 149;
        const double breathe = f == 1 ? 1 : 0;
        const Ramp feather = {c::OILED_CEDAR, c::STINGER, c::TWINE};
        const Ramp fur = {c::ROPE, c::TAHITI_GOLD, c::TWINE};
        const Ramp skin = mat::sand;
        // Wings: layered feathers fanning out to both sides.
        for (int s = -1; s <= 1; s += 2) {
            for (int layer = 0; layer < 3; ++layer) {
                // The wings rise 4 pixels in the two firing frames and 1 in phase 1, which is the
                // only movement of the idle pair.
                const double lift = (f >= 2 ? -4 : 0) - breathe;
                std::vector<P> w{{cx + s * 20, 60.0 + layer * 10},
                                 {cx + s * (112 - layer * 14), 14.0 + layer * 18 + lift}};
                for (int k = 0; k <= 5; ++k) {
                    const double t = k / 5.0;
                    // The lower edge runs from the wing tip back toward the body as t goes from 0
                    // to 1, ending 28 from the middle. Odd points hang 8 lower, which gives the
                    // feathered edge, and the first point repeats the tip. Each further layer is
                    // 14 shorter and starts 18 lower; it is painted over the one before, so the
                    // longest feathers end up at the back.
                    const double x = cx + s * ((112 - layer * 14) * (1 - t) + 28 * t);
                    const double y = 14 + layer * 18 + lift + t * (80 - layer * 8) + ((k % 2) ? 8 : 0);
                    w.push_back({x, y});
                }
                pt.poly(w).paint(
                    layer == 0 ? feather : (layer == 1 ? fur : Ramp{c::STINGER, c::TWINE, c::PANCHO}), true);
            }
        }
        // Legs and robe.
        pt.rect(cx - 24, foot - 40, 16, 40).rect(cx + 8, foot - 40, 16, 40).paint(skin, true);
        pt.poly({{cx - 30, 92}, {cx + 30, 92}, {cx + 36, foot - 20}, {cx - 36, foot - 20}})
            .paint(mat::blood, true);
        pt.rect(cx - 34, foot - 24, 68, 4).paint(mat::paleGold);
        // Torso.
        pt.poly({{cx - 28, 58}, {cx + 28, 58}, {cx + 24, 98}, {cx - 24, 98}}).paint(skin, true);
        // Arms holding keys against the chest.
        pt.limb(cx - 28, 62, cx - 36, 90, 7, 6).limb(cx + 28, 62, cx + 36, 90, 7, 6).paint(skin, true);
        pt.circ(cx - 36, 92, 6).circ(cx + 36, 92, 6).paint(skin, true);
        pt.limb(cx - 36, 80, cx - 36, 112, 2).limb(cx + 36, 80, cx + 36, 112, 2).paint(mat::paleGold);
        // The serpent coiled around the body, its head resting on the lion's head.
        for (int k = 0; k < 4; ++k) {
            // Each band climbs 11 pixels from left to right, and the next starts 11 above where it
            // ended, as if the body had passed behind the back: the first goes from 132 to 121,
            // the second from 110 to 99.
            const double y = 132 - k * 22;
            pt.limb(cx - 34, y, cx + 34, y - 11, 5.5).paint({c::DELL, c::CHRISTI, c::ATLANTIS}, true);
        }
        pt.ell(cx + 2, 12, 9, 6).paint({c::DELL, c::CHRISTI, c::ATLANTIS}, true);
        px(r, cx - 3, 11, c::MANDY);
        // Lion head with a mane.
        for (int i = 0; i < 16; ++i) {
            const double a = i / 16.0 * 6.283;
            pt.ell(cx + std::cos(a) * 22, 38 + std::sin(a) * 22, 9, 9);
        }
        // The sixteen tufts and this disc are painted together, so the mane comes out as one shape
        // with a scalloped rim.
        pt.circ(cx, 38, 24).paint(fur, true);
        pt.ell(cx, 40, 15, 16).paint(mat::sand, true);
        pt.ell(cx, 50, 9, 6).paint(mat::boneWarm);
        pt.poly({{cx - 4, 44}, {cx + 4, 44}, {cx, 48}}).flat(c::OILED_CEDAR);
        const Color eye = f >= 2 ? c::WHITE : c::GOLDEN_FIZZ;
        pt.ell(cx - 7, 35, 3.5, 2.2).ell(cx + 7, 35, 3.5, 2.2).flat(eye);
        px(r, cx - 7, 35, c::BLACK), px(r, cx + 7, 35, c::BLACK);
        seg(r, cx - 11, 31, cx - 4, 32, c::STINGER), seg(r, cx + 11, 31, cx + 4, 32, c::STINGER);
        if (f >= 2) {
            const double o = f == 3 ? 7 : 3;
            // The mouth is 3 high at phase 2 and 7 at phase 3, measured from its middle. The
            // middle also moves down by o * 0.3, so the jaw drops further than the upper lip
            // rises.
            pt.ell(cx, 52 + o * 0.3, 6, o).flat(c::VALHALLA);
            px(r, cx - 4, 50, c::WHITE), px(r, cx + 4, 50, c::WHITE);
        } else {
            seg(r, cx - 5, 52, cx + 5, 52, c::OILED_CEDAR);
        }
        // The socket of the gem on his breast glows as the barrage nears.
        pt.circ(cx, 108, 8).paint(mat::paleGold, true);
        pt.circ(cx, 108, 5).paint(f >= 2 ? mat::pink : mat::purple);
        if (f == 3)
            for (int i = 0; i < 8; ++i)
                px(r, cx + std::cos(i * 0.785) * 12, 108 + std::sin(i * 0.785) * 12, c::PLUM);
    });
}

// ---- The guard that stands in front of the lion-headed boss: two stone warden statues with
// halberds on their plinths, joined by a low balustrade.
Raster bossGuard() {
    // A single picture rather than a sheet, so it makes its own raster and draws its own outline
    // at the end. The balustrade goes first, and the plinths then cover both ends of the rail.
    Raster r(193, 111);
    Painter pt(r);
    const Ramp stone = mat::stone;
    pt.rect(24, 88, 145, 8).paint(stone, true); // balustrade rail
    for (int x = 34; x < 160; x += 12) pt.rect(x, 96, 5, 12).paint(stone, true);
    pt.rect(24, 106, 145, 4).paint(stone);
    for (int s = 0; s < 2; ++s) {
        // The two statues stand 25 pixels from either edge of the 193 wide picture. The tests on s
        // below mirror the arm and the halberd, so that both weapons are held toward the middle.
        const double cx = s ? 168 : 25;
        pt.rect(cx - 22, 94, 44, 16).paint(stone, true);                                // plinth
        pt.rect(cx - 10, 64, 8, 30).rect(cx + 2, 64, 8, 30).paint(mat::ironDark, true); // legs
        pt.poly({{cx - 16, 26}, {cx + 16, 26}, {cx + 13, 66}, {cx - 13, 66}}).paint(mat::ironDark, true);
        pt.ell(cx - 14, 28, 6, 5).ell(cx + 14, 28, 6, 5).paint(stone, true); // pauldrons
        pt.circ(cx, 16, 9).paint(mat::ironDark, true);                       // helm
        pt.rect(cx - 6, 14, 12, 2).flat(c::BLACK);
        px(r, cx - 3, 14, c::PLUM), px(r, cx + 2, 14, c::PLUM);
        pt.poly({{cx - 3, 6}, {cx + 3, 6}, {cx, -2}}).paint(mat::blood);
        const double hx = s ? cx - 20 : cx + 20;
        pt.limb(cx + (s ? -13 : 13), 32, hx, 54, 4).paint(mat::ironDark, true);
        pt.limb(hx, 2, hx, 92, 1.6).paint(mat::oldWood); // halberd shaft
        pt.poly({{hx, 0}, {hx + (s ? -9 : 9), 8}, {hx + (s ? -9 : 9), 18}, {hx, 14}}).paint(mat::steel, true);
        pt.circ(hx, 54, 4).paint(stone);
    }
    speckle(r, c::SMOKEY_ASH, 40, 11, c::DIM_GRAY);
    r.outline();
    return r;
}

// ---- The Demiurge: a vast seated body whose two heads hang on necks at its flanks. In its second
// phase the belly splits open into a burning maw.
void drawDemiurgeBody(Raster& r, int open, int crumble) {
    Painter pt(r);
    const double cx = 99, foot = 163;
    const Ramp flesh = {c::ROPE, c::TWINE, c::PANCHO};
    const Ramp robe = mat::purple;
    const Ramp deep = {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT};
    // Robe pooling on the ground.
    pt.ell(cx, foot - 22, 96, 24).paint(deep, true);
    for (int i = 0; i < 8; ++i) seg(r, cx - 80 + i * 22, foot - 40, cx - 84 + i * 22, foot - 6, c::VALHALLA);
    pt.rect(cx - 90, foot - 30, 180, 4).paint(mat::paleGold);
    // The robed mass of the body, open down the front over the bare belly.
    pt.ell(cx, 98, 58, 58).paint(robe, true);
    pt.ell(cx, 100, 26, 40).paint(flesh, true);
    seg(r, cx - 26, 70, cx - 22, 138, c::GOLDEN_FIZZ), seg(r, cx + 26, 70, cx + 22, 138, c::GOLDEN_FIZZ);
    for (int i = -3; i <= 3; ++i) seg(r, cx + i * 14, 70 + std::abs(i) * 6, cx + i * 17, 150, robe.shadow);
    // Shoulders armoured in gold plate: the necks rise from these.
    pt.ell(cx - 42, 58, 26, 18).ell(cx + 42, 58, 26, 18).paint(mat::paleGold, true);
    for (int s2 = -1; s2 <= 1; s2 += 2) {
        seg(r, cx + s2 * 22, 52, cx + s2 * 62, 52, c::STINGER),
            seg(r, cx + s2 * 20, 62, cx + s2 * 64, 62, c::STINGER);
        pt.circ(cx + s2 * 42, 50, 3).paint(mat::blood);
    }
    // Sleeved arms and great hands resting on the ground.
    pt.limb(cx - 56, 76, cx - 82, 132, 13, 11).limb(cx + 56, 76, cx + 82, 132, 13, 11).paint(robe, true);
    pt.ell(cx - 84, 144, 13, 9).ell(cx + 84, 144, 13, 9).paint(flesh, true);
    for (int s2 = -1; s2 <= 1; s2 += 2)
        for (int k = 0; k < 3; ++k) seg(r, cx + s2 * (78 + k * 5), 146, cx + s2 * (76 + k * 6), 152, c::ROPE);
    // The belly: stitched shut, then splitting into a maw (open 0..4).
    const double my = 98;
    seg(r, cx - 14, 118, cx + 14, 118, c::ROPE), seg(r, cx - 18, 78, cx + 18, 78, c::ROPE);
    if (open == 0) {
        seg(r, cx - 18, my, cx + 18, my, c::BROWN);
        for (int x = -16; x <= 16; x += 4) seg(r, cx + x, my - 3, cx + x, my + 3, c::OILED_CEDAR);
    } else {
        // The maw grows with open: at 1 it reaches 13 to each side and 5 up and down, at 4 it
        // reaches 22 and 20. Fire shows from 2 on and a white core from 3. At 4 it is as wide as
        // the remaining seam, which is why the seam is then left out.
        const double h = open * 5.0;
        pt.ell(cx, my, 10 + open * 3.0, h).flat(c::VALHALLA);
        if (open >= 2) pt.ell(cx, my + 1, 6 + open * 1.5, h * 0.55).paint(mat::lava);
        if (open >= 3) pt.circ(cx, my, 4).flat(c::WHITE);
        for (int t = -3; t <= 3; ++t)
            px(r, cx + t * (3 + open), my - h + 1, c::WHITE),
                px(r, cx + t * (3 + open), my + h - 2, c::WHITE);
        if (open < 4)
            seg(r, cx - 22, my, cx - 12 - open, my, c::BROWN),
                seg(r, cx + 12 + open, my, cx + 22, my, c::BROWN);
    }
    if (crumble > 0) {
        speckle(r, c::OILED_CEDAR, 50 * crumble, 90 + unsigned(crumble));
        // The place of a crack depends on i alone, so a higher crumble keeps the earlier cracks
        // and adds three more, and the damage builds up from frame to frame.
        for (int i = 0; i < crumble * 3; ++i)
            seg(r, cx - 50 + i * 13, 50 + (i % 3) * 20, cx - 44 + i * 13, 70 + (i % 3) * 22, c::BROWN);
    }
}

Raster demiurgeBody() {
    // f0 still, f1/f3 firing, f2 wounded, f4-f6 the maw opening (6 first), f7 attack, f8-10 collapse.
    struct Look {
        int open, crumble;
    };
    // One row for each frame, as open and crumble. The row count, the 11 of the loop and the frame
    // notes above belong together.
    const Look looks[11] = {{0, 0}, {4, 0}, {1, 1}, {4, 0}, {3, 0}, {2, 0},
                            {1, 0}, {3, 1}, {2, 3}, {3, 2}, {4, 3}};
    std::vector<Raster> frames;
    for (int i = 0; i < 11; ++i) {
        Raster r(198, 166);
        drawDemiurgeBody(r, looks[i].open, looks[i].crumble);
        // The last three frames break the finished body down further with each step. Collapse,
        // outline and fade have to stay in this order: the outline follows the broken shape, and
        // the fade to 0.8, 0.6 and 0.4 then takes the outline with it.
        if (i >= 8) r = collapse(r, 163, i - 8, 4, 1);
        r.outline();
        if (i >= 8) r.fade(1.0 - 0.2 * (i - 7));
        frames.push_back(r);
    }
    return art::strip(frames, 198, 166);
}

// One Demiurge head (the left one; the right is its mirror): crowned, jowled, looking outward.
void drawDemiurgeHead(Raster& r, double bob, double mouthOpen, bool eyesShut, bool glow, double sink) {
    Painter pt(r);
    // The whole head hangs from cy, so bob and sink move beard, crown and face as one piece.
    // Positive values move it down.
    const double cx = 40, cy = 40 + bob + sink;
    const Ramp flesh = {c::ROPE, c::TWINE, c::PANCHO};
    // Long beard hanging below.
    pt.poly({{cx - 20, cy + 14}, {cx + 20, cy + 14}, {cx + 12, cy + 52}, {cx, cy + 60}, {cx - 12, cy + 52}})
        .paint(mat::spectre, true);
    pt.ell(cx, cy, 25, 27).paint(flesh, true);
    pt.ell(cx - 24, cy + 2, 5, 8).paint(flesh, true); // ear
    // Crown.
    pt.rect(cx - 20, cy - 34, 40, 8).paint(mat::paleGold, true);
    for (int i = 0; i < 5; ++i)
        pt.poly(
            {{cx - 20 + i * 10.0, cy - 33}, {cx - 16 + i * 10.0, cy - 44}, {cx - 12 + i * 10.0, cy - 33}});
    pt.paint(mat::paleGold);
    px(r, cx - 4, cy - 31, c::MANDY), px(r, cx + 6, cy - 31, c::ROYAL_BLUE);
    // Brow, eyes looking outward (left), nose and jowls; sunken sockets and a furrowed brow.
    pt.ell(cx - 11, cy - 3, 7, 5).ell(cx + 9, cy - 3, 7, 5).flat(c::ROPE);
    seg(r, cx - 14, cy - 16, cx + 12, cy - 17, c::ROPE), seg(r, cx - 10, cy - 20, cx + 8, cy - 21, c::ROPE);
    seg(r, cx - 18, cy - 10, cx - 4, cy - 8, c::TWINE), seg(r, cx + 2, cy - 8, cx + 16, cy - 10, c::TWINE);
    if (eyesShut) {
        seg(r, cx - 16, cy - 3, cx - 6, cy - 3, c::OILED_CEDAR),
            seg(r, cx + 4, cy - 3, cx + 14, cy - 3, c::OILED_CEDAR);
    } else {
        pt.ell(cx - 11, cy - 3, 5, 3.5).ell(cx + 9, cy - 3, 5, 3.5).flat(c::WHITE);
        const Color iris = glow ? c::GOLDEN_FIZZ : c::VENICE_BLUE;
        // The irises sit 2 pixels left of the middle of the whites, which turns the gaze outward
        // for the left head and, once mirrored, for the right.
        pt.ell(cx - 13, cy - 3, 2.2, 2.6).ell(cx + 7, cy - 3, 2.2, 2.6).flat(iris);
        px(r, cx - 13, cy - 3, c::BLACK), px(r, cx + 7, cy - 3, c::BLACK);
    }
    pt.poly({{cx - 3, cy - 2}, {cx + 2, cy - 2}, {cx + 4, cy + 9}, {cx - 5, cy + 9}}).paint(flesh, true);
    seg(r, cx - 22, cy + 8, cx - 14, cy + 18, c::TWINE), seg(r, cx + 20, cy + 8, cx + 12, cy + 18, c::TWINE);
    const double my = cy + 15;
    // Small values count as shut, which leaves a plain line. Fully open, the mouth is 8 high and
    // 10 wide from its middle, and the middle drops by 4, so the opening grows downward. The fire
    // inside needs both glow and an open mouth; the wind-up has glow alone and lights just the
    // eyes.
    if (mouthOpen > 0.05) {
        pt.ell(cx - 1, my + mouthOpen * 4, 8 + mouthOpen * 2, 2 + mouthOpen * 6).flat(c::VALHALLA);
        if (glow) pt.ell(cx - 1, my + mouthOpen * 4, 4, 1 + mouthOpen * 3).paint(mat::lava);
        for (int t = -2; t <= 2; ++t) px(r, cx - 1 + t * 3, my - 1, c::WHITE);
    } else {
        seg(r, cx - 8, my, cx + 6, my, c::BROWN);
    }
}

Raster demiurgeHead() {
    // The idle loop runs 11,5,4,3,2,1,6,6,6,7,8,9,10,11: a slow breath with the mouth working, and a
    // blink on 6. Frame 12 is the shot, 13 the wind-up, 12-17 the death as the head sinks and fades.
    struct Look {
        double bob, mouth;
        bool shut, glow;
        double sink, alpha;
    };
    // Turns a frame number into its place in the loop, from 0 up to 10/11. The order lists each
    // frame once, without the repeats of 6 and 11. Frame 11 gives 0, frame 5 gives 1/11, and a
    // number not listed gives 0.
    auto phaseOf = [](int frame) {
        const int order[11] = {11, 5, 4, 3, 2, 1, 6, 7, 8, 9, 10};
        for (int i = 0; i < 11; ++i)
            if (order[i] == frame) return i / 11.0;
        return 0.0;
    };
    std::vector<Raster> frames;
    for (int f = 0; f < 18; ++f) {
        Look k{0, 0, false, false, 0, 1};
        if (f <= 11) {
            // Frame 0 is not part of the loop and borrows the place of 11, so the two look the
            // same. At frame 5, t is about 0.57, which gives a bob of about 1.35 and a mouth of
            // about 0.36.
            const double t = phaseOf(f == 0 ? 11 : f) * 6.2832;
            k.bob = std::sin(t) * 2.5;
            // The doubled angle opens the mouth twice in each breath, and the negative half is cut
            // to 0, which keeps it shut in between.
            k.mouth = std::max(0.0, std::sin(t * 2)) * 0.4;
            k.shut = f == 6;
        } else if (f == 12) {
            k.mouth = 1.0, k.glow = true;
        } else if (f == 13) {
            k.bob = -3, k.glow = true;
        } else {
            // From here the head sinks by 5 to 20 pixels and its alpha falls from 0.82 to 0.28.
            // Frame 14 just sinks; the collapse below joins in from frame 15.
            const int d = f - 13; // 1..4
            k.shut = true, k.mouth = 0.3, k.sink = d * 5.0, k.alpha = 1.0 - 0.18 * d;
        }
        Raster r(90, 108);
        drawDemiurgeHead(r, k.bob, k.mouth, k.shut, k.glow, k.sink);
        if (f >= 15) r = collapse(r, 107, f - 15, 4, 1);
        r.outline();
        if (k.alpha < 1) r.fade(k.alpha);
        frames.push_back(r);
    }
    return art::strip(frames, 90, 108);
}

Raster demiurgeNeck() {
    // One upright piece in the same flesh tones as the head and body, widening from 11 at the top
    // to 13 at the bottom, with five creases 7 pixels apart.
    Raster r(38, 42);
    Painter pt(r);
    pt.limb(19, 1, 19, 41, 11, 13).paint({c::ROPE, c::TWINE, c::PANCHO});
    for (int y = 6; y < 40; y += 7) seg(r, 10, y, 28, y + 2, c::TWINE);
    seg(r, 14, 2, 14, 40, c::ROPE);
    r.outline();
    return r;
}

// Pairs each picture's name with a function that builds it. Nothing is drawn in this function
// itself; the rasters come into being when those functions are called.
void bosses() {
    art::addImage("WIZARD", [] { return wizard(); });
    art::addImage("SOULCOLLECTOR", [] { return soulCollector(); });
    art::addImage("SKELETONKING", [] { return skeletonKing(); });
    art::addImage("WIFEBOSS", [] { return wifeBoss(); });
    art::addImage("GOLLUM", [] { return gollum(); });
    art::addImage("FIRENOBGLOB", [] { return fireNobGlob(); });
    art::addImage("LAVAHYDRA", [] { return lavaHydra(); });
    art::addImage("YALDABAOTH", [] { return yaldabaoth(); });
    art::addImage("LEONTOCEPHALINE", [] { return leontocephaline(); });
    art::addImage("BOSSGAURD", [] { return bossGuard(); });
    art::addImage("DEMIURGE_BODY", [] { return demiurgeBody(); });
    art::addImage("DEMIURGE_HEAD", [] { return demiurgeHead(); });
    art::addImage("DEMIURGE_NECK", [] { return demiurgeNeck(); });
}

} // namespace
} // namespace bestiary

// A plain function outside the namespaces, giving the macro below a simple name to take. It can
// reach bosses() through bestiary because the unnamed namespace is open to the rest of this source
// file.
static void bestiaryBosses() {
    bestiary::bosses();
}
ART_FAMILY(bestiaryBosses);
