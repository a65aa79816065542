// The talking characters, the wife's ghost and soul, and her grave.
#include <cmath>

#include "Humanoid.h"
#include "Registry.h"

namespace bestiary {
namespace {

using V = std::vector<Pose>;

// The figure is described once in h and copied into the drawing callback, which sheet() is given
// along with the list of poses. The pose list holds two equal standing poses and one special pose
// marked by stage 100. The 9 and 18 handed to drawHumanoid are the middle of the 18 wide frame and
// the ground row of the layout, so a change to the layout has to reach them too.
Raster merchant() {
    Humanoid h;
    h.scale = 0.82;
    h.head = Head::Hood;
    h.cloth = mat::teal;
    h.skin = mat::skin;
    h.legs = mat::hide;
    h.boots = mat::charred;
    h.trim = mat::paleGold;
    h.ornate = true;
    h.weapon = Weapon::Staff;
    h.haft = mat::oldWood;
    h.weaponLen = 6;
    h.eye = c::PANCHO;
    V v{stand(Dir::Down), stand(Dir::Down), special(Dir::Down, 0, 0)};
    v[2].stage = 100;
    SheetLayout layout{18, 21, 18, Death::Custom};
    return sheet(layout, v, [h](Raster& r, const Pose& p) {
        // The pack he carries rides high behind his shoulders, a rolled blanket on top.
        Painter pt(r);
        // The pack goes down before the figure, so the body covers its middle and the pack shows
        // around the shoulders. Moving this after drawHumanoid would put the pack in front of him.
        pt.rect(3.5, 6, 11, 7).paint(mat::hide);
        pt.limb(4, 5.5, 14, 5.5, 1.4).paint(mat::blood);
        drawHumanoid(r, h, p, 9, 18);
    });
}

// A seated monk, hands folded; the second pose raises one hand in greeting.
Raster buda() {
    // Two frames come from one callback: the standing pose gives closed eyes and folded hands, the
    // special pose gives open eyes and the raised arm. Legs, robe, head and brow mark are shared,
    // so a change to them shows in both frames.
    SheetLayout layout{18, 22, 19, Death::Custom};
    V v{stand(Dir::Down), special(Dir::Down, 1)};
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const Ramp robe = {c::BROWN, c::TAHITI_GOLD, c::TWINE};
        const double cx = 9;
        // Painting runs from back to front: legs, then the body over them, then the sash on top of
        // the robe, then the head over the collar.
        pt.ell(cx, 17, 7.5, 3).paint(robe);                                                // crossed legs
        pt.poly({{cx - 5, 9}, {cx + 5, 9}, {cx + 6, 17}, {cx - 6, 17}}).paint(robe, true); // body
        seg(r, cx - 3, 9, cx + 2, 15, c::OILED_CEDAR);                                     // sash
        pt.circ(cx, 6, 3.8).paint(mat::skin, true);                                        // bald head
        px(r, cx - 2, 5, c::PANCHO);
        if (p.act == Act::Special) {
            px(r, cx - 2, 6, c::VALHALLA), px(r, cx + 1, 6, c::VALHALLA);
            pt.limb(cx + 4, 10, cx + 6, 6, 1.1).paint(robe, true);
            pt.circ(cx + 6, 5.5, 1.1).paint(mat::skin);
            seg(r, cx - 1, 8, cx, 8, c::OILED_CEDAR);
        } else {
            seg(r, cx - 2, 6, cx - 1, 6, c::VALHALLA), seg(r, cx + 1, 6, cx + 2, 6, c::VALHALLA); // eyes shut
            pt.ell(cx, 13.5, 2.4, 1.4).paint(mat::skin, true); // hands folded in the lap
        }
        px(r, cx - 0.5, 2.5, c::MANDY); // mark on the brow
    });
}

Raster blacksmith() {
    Humanoid h;
    h.scale = 2.2;
    h.bulk = 1.35;
    h.head = Head::Bare;
    h.body = Body::Bare;
    h.skin = mat::skin;
    h.hair = mat::charred;
    h.beard = true;
    h.legs = mat::hide;
    h.boots = mat::charred;
    h.weapon = Weapon::Hammer;
    h.weaponLen = 7;
    h.weaponMetal = mat::ironDark;
    h.eye = c::BLACK;
    // Swing positions from 0 to 1, stored in the pose as a whole percentage. For example 0.55
    // becomes phase 55, and the peak 1.0 in frame 4 becomes phase 100.
    const double ts[10] = {0, 0.25, 0.55, 0.85, 1.0, 0.8, 0.5, 0.2, 0, 0};
    SheetLayout layout{51, 56, 53, Death::Custom};
    V v;
    for (int i = 0; i < 10; ++i) v.push_back(special(Dir::Down, int(ts[i] * 100)));
    v[0].stage = v[8].stage = v[9].stage = 0;
    // Even frames get stage 10 and odd frames stage 14. The stage doubles as a marker for the
    // sparks, which the callback looks for together with phase 0.
    for (int i = 0; i < 10; ++i) v[i].stage = 10 + (i % 2) * 4;
    v[0].act = Act::Special, v[0].phase = 0;
    return sheet(layout, v, [h](Raster& r, const Pose& p) {
        Painter pt(r);
        // The smith stands left of the middle of the 51 wide frame, which leaves columns 35 to 50
        // for the anvil. Both he and the anvil end at y 53, the ground row of the layout.
        const double cx = 20;
        drawHumanoid(r, h, p, cx, 53);
        // Leather apron over the chest and legs.
        pt.poly({{cx - 6, 27}, {cx + 6, 27}, {cx + 7.5, 46}, {cx - 7.5, 46}}).paint(mat::hide, true);
        seg(r, cx - 6, 27, cx - 3, 21, c::OILED_CEDAR), seg(r, cx + 6, 27, cx + 3, 21, c::OILED_CEDAR);
        // The anvil, with a glowing bar on it.
        pt.poly({{35, 40},
                 {50, 40},
                 {49, 43},
                 {45, 44},
                 {45, 49},
                 {48, 53},
                 {37, 53},
                 {40, 49},
                 {40, 44},
                 {36, 43}})
            .paint(mat::ironDark, true);
        // The bar lies at y 39, one row above the top face of the anvil at y 40, and is drawn
        // after it.
        seg(r, 38, 39, 47, 39, c::TAHITI_GOLD);
        px(r, 42, 39, c::GOLDEN_FIZZ);
        // Sparks on the blow.
        if (p.phase == 0 && p.stage == 14) {
            px(r, 44, 35, c::GOLDEN_FIZZ), px(r, 47, 36, c::GOLDEN_FIZZ), px(r, 40, 36, c::TAHITI_GOLD),
                px(r, 46, 33, c::WHITE);
            px(r, 49, 37, c::TAHITI_GOLD);
        }
    });
}

Raster devil() {
    Humanoid h;
    h.scale = 2.35;
    h.bulk = 1.2;
    h.head = Head::Horned;
    h.horns = true;
    h.hornM = mat::boneWarm;
    h.body = Body::Robe;
    h.cloth = mat::night;
    h.trim = mat::paleGold;
    h.skin = mat::blood;
    h.boots = mat::charred;
    h.eye = c::GOLDEN_FIZZ;
    h.glowEyes = true;
    h.mouth = true;
    h.hair = mat::charred;
    h.swingFrom = -0.5, h.swingTo = -1.4;
    SheetLayout layout{51, 59, 56, Death::Custom};
    V v;
    for (int i = 0; i < 21; ++i) {
        // The angle divides a full turn by 21, so the step from frame 20 back to the start has the
        // same size as the others and no frame repeats at the seam. Frame 0 is then set by hand
        // below.
        const double a = i / 21.0 * 6.2832;
        // Phase swings between 5 and 95 around 50 and drives the tail, while stage swings between
        // 0 and 60 around 30 at twice the speed and drives the wings. The callback undoes these
        // offsets, so the centres 50 and 30 must agree in both places.
        Pose q = special(Dir::Down, int(50 + 45 * std::sin(a)));
        q.stage = int(30 + 30 * std::sin(a * 2 + 1.0));
        if (i == 0) q.phase = 10, q.stage = 0;
        v.push_back(q);
    }
    return sheet(layout, v, [h](Raster& r, const Pose& p) {
        Painter pt(r);
        const double cx = 25.5;
        // Stage 0 to 60 becomes -1 to 1. Since y grows downward, a flap of 1 lifts the wing tip
        // from y 9 to 7, and frame 0 with stage 0 drops it to 11.
        const double flap = (p.stage - 30) / 30.0;
        // Bat wings behind.
        for (int side = -1; side <= 1; side += 2) {
            // The wings for side -1 and side 1 are gathered first and painted together after the
            // loop. Multiplying the x offsets by side mirrors one outline about cx.
            pt.poly({{cx + side * 4, 22},
                     {cx + side * 22, 9 - flap * 2},
                     {cx + side * 24, 24 - flap},
                     {cx + side * 19, 21},
                     {cx + side * 17, 30},
                     {cx + side * 12, 26},
                     {cx + side * 8, 33}});
        }
        pt.paint({c::VALHALLA, c::LOULOU, c::BROWN});
        for (int side = -1; side <= 1; side += 2)
            seg(r, cx + side * 4, 22, cx + side * 22, 9 - flap * 2, c::OILED_CEDAR);
        // Tail curling out to the right.
        const double sw = (p.phase - 50) / 50.0;
        // The second limb starts where the first one ends, and the spade at the tip uses the same
        // sw * 3 as the end of the tail. Changing one of these offsets alone would tear the tail
        // apart.
        pt.limb(cx + 5, 49, cx + 17, 50 + sw * 2, 1.3, 0.9)
            .limb(cx + 17, 50 + sw * 2, cx + 21, 43 + sw * 3, 0.9, 0.6)
            .paint(mat::blood);
        pt.poly({{cx + 19, 42 + sw * 3}, {cx + 23, 40 + sw * 3}, {cx + 22, 44 + sw * 3}}).paint(mat::blood);
        drawHumanoid(r, h, p, cx, 56);
    });
}

// A stag in profile, facing left. Frame 1 lowers the head; frame 2 flicks the tail.
Raster deer() {
    SheetLayout layout{46, 52, 49, Death::Custom};
    V v{stand(Dir::Left), special(Dir::Left, 1), special(Dir::Left, 2)};
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        const Ramp coat = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        // Phase counts as a frame selector for special poses alone; a standing pose is read as 0,
        // the resting stag.
        const int f = p.act == Act::Special ? p.phase : 0;
        const double bx = 26, by = 33;
        // Far legs.
        pt.limb(bx - 8, by + 2, bx - 9, 48, 1.4, 1.0)
            .limb(bx + 8, by + 2, bx + 10, 48, 1.4, 1.0)
            .paint(dim(coat));
        // Tail.
        if (f == 2)
            pt.ell(bx + 13, by - 5, 1.8, 2.6).paint(mat::boneWarm);
        else
            pt.ell(bx + 13.5, by - 2, 1.6, 2.4).paint(coat);
        pt.ell(bx, by, 13, 6.5).paint(coat, true);
        pt.ell(bx - 1, by + 3.5, 9, 2.5).paint(mat::sand); // pale belly
        // Near legs with dark hooves.
        pt.limb(bx - 6, by + 3, bx - 6.5, 48, 1.6, 1.1)
            .limb(bx + 10, by + 2, bx + 11, 48, 1.7, 1.1)
            .paint(coat, true);
        px(r, bx - 7, 48, c::VALHALLA), px(r, bx + 10.5, 48, c::VALHALLA), px(r, bx - 9.5, 48, c::VALHALLA),
            px(r, bx + 9.5, 48, c::VALHALLA);
        // Neck and head.
        const double hx = f == 1 ? bx - 17 : bx - 15, hy = f == 1 ? by - 4 : by - 17;
        pt.limb(bx - 9, by - 2, hx + 2.5, hy + 2, 4.2, 2.8).paint(coat, true);
        pt.ell(hx, hy, 4.2, 3.2).ell(hx - 3.5, hy + 1.2, 2.4, 1.8).paint(coat, true);
        px(r, hx - 5.5, hy + 1, c::VALHALLA);
        px(r, hx - 1, hy - 1, c::BLACK);
        pt.ell(hx + 3.5, hy - 2.5, 2.2, 1.0).paint(coat); // ear
        // Antlers.
        const double ax = hx + 0.5, ay = hy - 3;
        const Ramp antler = mat::boneWarm;
        pt.limb(ax, ay, ax + 3, ay - 10, 0.9, 0.6)
            .limb(ax + 1.5, ay - 5, ax - 3, ay - 9, 0.7, 0.5)
            .limb(ax + 2.4, ay - 8, ax + 7, ay - 12, 0.7, 0.4)
            .limb(ax + 3, ay - 10, ax + 1.5, ay - 15, 0.6, 0.4)
            .limb(ax + 2, ay - 1, ax + 8, ay - 6, 0.8, 0.5)
            .limb(ax + 6, ay - 5, ax + 8, ay - 10, 0.6, 0.4)
            .paint(antler);
        // Spots on the flank.
        px(r, bx - 2, by - 3, c::PANCHO), px(r, bx + 3, by - 2, c::PANCHO), px(r, bx + 7, by - 4, c::PANCHO);
    });
}

Humanoid wifeGhost() {
    Humanoid h;
    h.scale = 1.05;
    h.bulk = 0.85;
    h.head = Head::Bare;
    h.body = Body::Ghost;
    h.floating = true;
    h.skin = mat::spectre;
    h.hair = {c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL};
    h.longHair = true;
    h.cloth = {c::CORNFLOWER, c::VIKING, c::LIGHT_STEEL};
    // The legs take over the cloth colours, so this line has to come after cloth is set.
    h.legs = h.cloth;
    h.eye = c::DEEP_KOAMARU;
    h.reach = false;
    return h;
}

Raster wifeGhostSheet() {
    SheetLayout layout{22, 29, 26, Death::Custom};
    const Humanoid h = wifeGhost();
    V v{walk(Dir::Down, 0), walk(Dir::Down, 1)};
    Raster out = sheet(layout, v, [h](Raster& r, const Pose& p) { drawHumanoid(r, h, p, 11, 26); });
    // The fade is applied to the finished strip rather than inside the callback, so both frames
    // get the same strength, outline included.
    out.fade(0.85);
    return out;
}

// A small soul: a bright core in a flickering flame of spirit.
Raster soulSheet() {
    SheetLayout layout{16, 16, 13, Death::Custom};
    V v{special(Dir::Down, 0), special(Dir::Down, 1)};
    return sheet(layout, v, [](Raster& r, const Pose& p) {
        Painter pt(r);
        // Phase 0 or 1 is used directly as a number to shift the shapes. From k = 0 to k = 1 the
        // tall tip goes from (9.5, 1.5) to (10.5, 2.5), the core shrinks from 4.5 to 4, and the
        // white glint jumps from x 3 to x 12.
        const double k = p.phase;
        pt.poly({{8 - 4.5, 9}, {8 + 4.5, 9}, {8 + 1.5 + k, 1.5 + k}, {8, 4}, {8 - 2 + k, 2 - k * 0.5}})
            .paint({c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL});
        pt.circ(8, 9.5, 4.5 - k * 0.5).paint({c::VIKING, c::LIGHT_STEEL, c::WHITE});
        px(r, 6.5, 9, c::DEEP_KOAMARU), px(r, 9, 9, c::DEEP_KOAMARU);
        px(r, 3 + k * 9, 5 - k, c::WHITE);
    });
}

// The grave: a stone slab with a headstone and a small praying statue; it crumbles to rubble.
Raster graveSheet() {
    // These sizes are used when the frames are joined. The lambda below writes 48 and 32 out
    // again, so the two places must be changed together.
    const int fw = 48, fh = 32;
    auto intact = [] {
        Raster r(48, 32);
        Painter pt(r);
        pt.rect(4, 24, 40, 6).paint(mat::stone); // plinth
        pt.rect(8, 21, 32, 4).paint(mat::stone, true);
        pt.ell(24, 26, 13, 2).paint(mat::moss);                          // grave earth with moss
        pt.rect(17, 4, 14, 18).ell(24, 5, 7, 4).paint(mat::stone, true); // headstone
        seg(r, 24, 7, 24, 16, c::OPAL), seg(r, 21, 10, 27, 10, c::OPAL); // carved cross
        px(r, 19, 7, c::HEATHER);
        // Flowers laid in front.
        px(r, 14, 21, c::PLUM), px(r, 15, 20, c::MANDY), px(r, 33, 21, c::PLUM),
            px(r, 34, 20, c::LIGHT_STEEL);
        seg(r, 14, 22, 15, 22, c::CHRISTI), seg(r, 33, 22, 34, 22, c::CHRISTI);
        // Candles.
        pt.rect(9, 17, 2, 4).rect(37, 17, 2, 4).paint(mat::boneWarm);
        px(r, 9, 16, c::GOLDEN_FIZZ), px(r, 37, 16, c::GOLDEN_FIZZ);
        return r;
    };
    std::vector<Raster> frames;
    for (int f = 0; f < 10; ++f) {
        // Each frame starts from an undamaged grave and adds the damage up to its own number,
        // which is why the cracks are tested with f >= n rather than f == n.
        Raster r = intact();
        // The same seed is used in each frame. The ragged edge below uses up 18 numbers in each
        // frame, one for each column from 15 to 32, before the rubble draws its own. A fallen
        // piece therefore stays where it was while new ones join it; an extra draw in some frames
        // would make the pile jump.
        Noise n(99);
        // Cracks spread, then the headstone breaks from the top and its pieces pile at its foot.
        if (f >= 1) seg(r, 27, 5, 25, 11, c::OPAL);
        if (f >= 2) seg(r, 25, 11, 28, 16, c::OPAL), seg(r, 20, 13, 22, 19, c::OPAL);
        if (f >= 3) seg(r, 5, 26, 9, 28, c::OPAL), seg(r, 38, 25, 41, 29, c::OPAL);
        // Frame 4 loses 3 rows and frame 9 loses 18.
        const int lost = f >= 4 ? (f - 3) * 3 : 0; // rows of the stone gone
        // Rows above lost are cleared fully, and the row at lost is cleared pixel by pixel with an
        // even chance, which leaves a jagged break. The cleared columns stay clear of the candles
        // at x 9 and 37.
        for (int y = 0; y < 1 + lost && y < 22; ++y)
            for (int x = 15; x < 33; ++x)
                if (y < lost || n.unit() < 0.5) r.set(x, y, art::CLEAR);
        Painter pt(r);
        // One piece is added with each frame: frame 4 has one and frame 9 has six.
        for (int i = 0; i < std::min(f - 3, 6); ++i) {
            if (f < 4) break;
            const double rx = 14 + n.unit() * 20, ry = 20 + n.unit() * 3;
            pt.rect(rx, ry, 2 + (i % 2), 2).paint(mat::stone, true);
        }
        if (f >= 8) {
            // The candles are out and the flowers gone grey.
            r.set(9, 16, art::CLEAR), r.set(37, 16, art::CLEAR);
            r.replace(c::PLUM, c::TOPAZ), r.replace(c::MANDY, c::DIM_GRAY);
        }
        // The outline comes after the breakage so that it follows the broken edge, and before the
        // fade so that it fades with the last frame.
        r.outline();
        if (f == 9) r.fade(0.85);
        frames.push_back(r);
    }
    return art::strip(frames, fw, fh);
}

void characters() {
    // The registry is handed a callable rather than a finished Raster, so when the drawing runs is
    // up to addImage. The text is the key of the image and has to match what its users ask for.
    art::addImage("MERCHANT_01", [] { return merchant(); });
    art::addImage("BUDA_01", [] { return buda(); });
    art::addImage("BLACKSMITH", [] { return blacksmith(); });
    art::addImage("DEVIL", [] { return devil(); });
    art::addImage("DEER_01", [] { return deer(); });
    art::addImage("WIFE_01", [] { return wifeGhostSheet(); });
    art::addImage("WIFE_02", [] { return soulSheet(); });
    art::addImage("WIFE_GRAVE_01", [] { return graveSheet(); });
}

} // namespace
} // namespace bestiary

static void bestiaryCharacters() {
    bestiary::characters();
}
// The macro takes a plain function name; the wrapper above supplies one and reaches the builders,
// which are private to this translation unit.
ART_FAMILY(bestiaryCharacters);
