// Missiles and their bursts: arrows, boss projectiles and beams (drawn pointing up, the game turns
// them), magic bolts by element, the life-steal orb and the ground auras.
#include <cmath>

#include "Registry.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

// Angles come in two units here: cos, sin and the mote and mark positions work in radians built
// from this constant, while star and arc are handed degrees. Convert when passing one to the
// other, as the aura cases do with a * 180 / PI.
constexpr double PI = 3.14159265358979323846;

// --- arrows ------------------------------------------------------------------------------------------
Raster arrow(bool stuck) {
    Raster r(16, 16);
    // Only the head end moves: the shaft starts at row 3 in flight and at row 7 when stuck, while
    // the fletching below stays on fixed rows 11 to 14. The stuck arrow therefore looks shorter,
    // and both frames line up at the tail.
    const int top = stuck ? 5 : 1;
    // shaft
    r.vline(7, top + 2, 13, c::ROPE);
    r.vline(8, top + 2, 13, c::TWINE);
    if (!stuck) {
        // steel head
        r.fillPolygon({{7, 1}, {9, 4}, {6, 4}}, c::LIGHT_STEEL);
        r.set(7, 1, c::WHITE), r.set(8, 1, c::WHITE);
        r.hline(6, 9, 4, c::HEATHER);
    } else {
        // the head is in the ground: a little crater of kicked-up earth
        r.set(7, top + 1, c::OILED_CEDAR), r.set(8, top + 1, c::OILED_CEDAR);
        r.hline(6, 9, top, c::OILED_CEDAR);
    }
    // fletching
    r.set(6, 11, c::BROWN), r.set(9, 11, c::MANDY);
    r.fillRect(5, 12, 2, 2, c::BROWN), r.fillRect(9, 12, 2, 2, c::MANDY);
    r.set(6, 14, c::BROWN), r.set(9, 14, c::MANDY);
    r.set(7, 14, c::ROPE), r.set(8, 14, c::TWINE);
    // The outline goes on last so that it follows the whole silhouette, head and fletching
    // included.
    r.outline(c::VALHALLA);
    return r;
}

Raster quiver() {
    Raster r(16, 16);
    // The body gets its own raster so that bevel shades the leather shape alone, without the arrow
    // tips being part of it.
    Raster body(16, 16);
    body.fillPolygon({{4, 5}, {8, 3}, {12, 11}, {8, 14}}, c::ROPE);
    bevel(body, mat::wood);
    // strap bands
    body.line(5, 8, 9, 6, c::OILED_CEDAR), body.line(8, 12, 11, 10, c::OILED_CEDAR);
    // fletchings poking out of the top
    Raster tips(16, 16);
    tips.line(4, 4, 2, 1, c::TWINE), tips.set(1, 0, c::MANDY), tips.set(2, 0, c::BROWN),
        tips.set(1, 1, c::BROWN);
    tips.line(6, 3, 5, 0, c::TWINE), tips.set(4, 0, c::MANDY), tips.set(6, 0, c::BROWN);
    tips.line(8, 3, 8, 1, c::TWINE), tips.set(8, 0, c::WHITE), tips.set(9, 1, c::LIGHT_STEEL);
    // Tips go down before the body, so the body covers the lower ends of the shafts and the arrows
    // seem to stand inside it.
    r.blit(tips, 0, 0);
    r.blit(body, 0, 0);
    r.outline(c::VALHALLA);
    return r;
}

// --- boss projectiles (16 x 16, point up, shown at twice the size) -----------------------------------
Raster burstStar(const Ramp& rp, int points, std::uint32_t seed, int size = 16) {
    Raster r(size, size);
    // All radii scale from the half size. With the default 16, m is 8: the shadow star spans 2.24
    // to 7.36, the base star 1.6 to 4.96 and the light core has radius 2. Erosion comes last and
    // so bites into all three layers.
    const double m = size / 2.0;
    star(r, m, m, points, m * 0.28, m * 0.92, 0, rp.shadow);
    star(r, m, m, points, m * 0.2, m * 0.62, 0, rp.base);
    r.fillCircle(m, m, m * 0.25, rp.light);
    erode(r, 0.85, seed);
    return r;
}

Raster projectile(int kind) {
    Raster r(16, 16);
    // Kinds 0 to 4 have their own case and any other value draws the demon orb, which the sheets
    // use as kind 5.
    switch (kind) {
    case 0: { // holy shard of the first boss: a long four-point star
        r.fillPolygon({{8, 0}, {10, 7}, {15, 8}, {10, 9}, {8, 15}, {6, 9}, {1, 8}, {6, 7}}, c::GOLDEN_FIZZ);
        r.fillPolygon({{8, 3}, {9, 7}, {12, 8}, {9, 9}, {8, 12}, {7, 9}, {4, 8}, {7, 7}}, c::WHITE);
        r.outline(c::TAHITI_GOLD);
        break;
    }
    case 1: { // a soul: cyan flame with a wispy tail
        Raster s(16, 16);
        s.fillCircle(8, 6, 4.2, c::VIKING);
        s.fillPolygon({{4, 6}, {12, 6}, {10, 11}, {8, 15}, {7, 11}, {5, 12}}, c::VIKING);
        bevel(s, mat::magic);
        // These dark pixels are set after bevel, so its shading does not recolour them.
        s.set(6, 5, c::VALHALLA), s.set(10, 5, c::VALHALLA), s.set(8, 8, c::VENICE_BLUE);
        s.outline(c::VENICE_BLUE);
        r.blit(s, 0, 0);
        break;
    }
    case 2: { // a spinning bone
        Raster b(16, 16);
        b.fillRect(7, 3, 2, 10, c::WHITE);
        b.fillCircle(6.5, 2.5, 1.8, c::WHITE), b.fillCircle(9.5, 2.5, 1.8, c::WHITE);
        b.fillCircle(6.5, 13.5, 1.8, c::WHITE), b.fillCircle(9.5, 13.5, 1.8, c::WHITE);
        // Shaft and knobs are joined first and bevelled once, so the light runs over the bone as
        // one shape instead of five.
        bevel(b, Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE});
        b.outline(c::VALHALLA);
        r.blit(b, 0, 0);
        break;
    }
    case 3: { // the lion's lance of fire, fast and straight
        Raster l(16, 16);
        l.fillPolygon({{8, 0}, {11, 6}, {10, 15}, {8, 12}, {6, 15}, {5, 6}}, c::TAHITI_GOLD);
        l.fillPolygon({{8, 2}, {10, 6}, {9, 11}, {8, 9}, {7, 11}, {6, 6}}, c::GOLDEN_FIZZ);
        l.vline(8, 3, 7, c::WHITE);
        l.outline(c::BROWN);
        r.blit(l, 0, 0);
        break;
    }
    case 4: { // fireball with its tail behind
        Raster f(16, 16);
        f.fillPolygon({{5, 7}, {11, 7}, {10, 12}, {8, 15}, {6, 12}}, c::BROWN);
        f.fillPolygon({{6, 8}, {10, 8}, {9, 11}, {8, 13}, {7, 11}}, c::TAHITI_GOLD);
        ball(f, 8, 6, 4.5, mat::fire, c::WHITE);
        f.fillCircle(8, 6, 1.8, c::GOLDEN_FIZZ);
        f.set(7, 5, c::WHITE);
        f.outline(c::BROWN);
        r.blit(f, 0, 0);
        break;
    }
    default: { // a dark demon orb: black heart in a burning violet shell
        Raster o(16, 16);
        o.fillCircle(8, 8, 6.2, c::CLAIRVOYANT);
        o.fillCircle(8, 8, 4.6, c::BROWN);
        o.fillCircle(8, 8, 3.0, c::BLACK);
        for (int i = 0; i < 4; ++i) {
            // Four spokes a quarter turn apart, tilted 0.4 radians off the axes. For i = 0 the end
            // is (8 + 6.9, 8 - 2.9), cut to (14, 5). Sine is subtracted because rows count
            // downward.
            const double a = i * PI / 2 + 0.4;
            o.line(8, 8, int(8 + std::cos(a) * 7.5), int(8 - std::sin(a) * 7.5), c::MANDY);
        }
        // The spokes all start at the centre, so this dot is painted after them to hide the
        // crossing.
        o.fillCircle(8, 8, 1.4, c::LOULOU);
        o.set(6, 5, c::PLUM), o.set(5, 6, c::PLUM);
        o.outline(c::LOULOU);
        r.blit(o, 0, 0);
        break;
    }
    }
    return r;
}

Raster projectileBurst(int kind) {
    const Ramp rps[] = {mat::holy, mat::magic, Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE},
                        mat::fire, mat::fire,  Ramp{c::LOULOU, c::CLAIRVOYANT, c::MANDY}};
    // The kind indexes rps directly and must be 0 to 5. Kinds 3 and 4 share the fire ramp and the
    // eight points, so only their seeds, 43 and 44, make the two bursts differ.
    return burstStar(rps[kind], kind == 2 ? 5 : 8, 40 + kind);
}

Raster beam(bool fire, bool burst) {
    Raster r(8, 8);
    const Ramp rp = fire ? mat::fire : Ramp{c::CLAIRVOYANT, c::PLUM, c::LIGHT_STEEL};
    if (burst) {
        // Two four-point stars, one turned by 45 degrees, interleave into eight points, the long
        // dark ones on the diagonals and the short bright ones on the axes.
        star(r, 4, 4, 4, 1.2, 3.8, 45, rp.shadow);
        star(r, 4, 4, 4, 0.8, 2.6, 0, rp.base);
        r.set(3, 3, rp.light), r.set(4, 4, rp.light), r.set(3, 4, rp.light), r.set(4, 3, rp.light);
        return r;
    }
    r.fillRect(2, 0, 4, 8, rp.shadow);
    r.fillRect(3, 0, 2, 8, rp.base);
    r.vline(3, 0, 6, rp.light);
    // Clearing the two outer pixels of the top row narrows the four-pixel beam to two at its front
    // end.
    r.set(2, 0, NONE), r.set(5, 0, NONE);
    return r;
}

// --- magic bolts (16 x 16) ---------------------------------------------------------------------------
struct BoltLook {
    Ramp core;   // the orb
    Color glow;  // the halo round it
    Color spark; // orbiting motes
    Color edge;  // outline of the orb
};

// A flying orb: the halo breathes and three motes circle it.
Raster orb(const BoltLook& k, int f, int frames, double rad = 3.6) {
    Raster r(16, 16);
    // The frames sample one full sine wave, so the last leads back into the first. With three
    // frames the sine is 0, 0.87 and -0.87, and the default halo radius goes 5.2, 5.63, 4.77. The
    // caller must pass a nonzero frame count.
    const double breathe = std::sin(f * 2 * PI / frames);
    const double halo = rad + 1.6 + breathe * 0.5;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Distance is measured from the pixel centre, hence the 0.5. Only the band outside rad
            // is dithered, since the orb is laid over the middle, and adding f to x shifts the
            // pattern from frame to frame.
            const double d = std::hypot(x + 0.5 - 8, y + 0.5 - 8);
            if (d <= halo && d > rad && dither(x + f, y, 0.5)) r.set(x, y, k.glow);
        }
    Raster o(16, 16);
    ball(o, 8, 8, rad + breathe * 0.3, k.core, c::WHITE);
    o.outline(k.edge);
    r.blit(o, 0, 0);
    for (int i = 0; i < 3; ++i) {
        // The motes sit a third of a turn apart. In a three-frame flight each one steps exactly
        // onto the place of the next, so the three positions repeat and only the glow pixel under
        // mote 0 shows the turning. Without the cast to double, f / frames would be an integer
        // division giving 0.
        const double a = (f / double(frames) + i / 3.0) * 2 * PI;
        const int x = int(std::lround(8 + std::cos(a) * (rad + 2.8))),
                  y = int(std::lround(8 - std::sin(a) * (rad + 2.8)));
        r.set(x, y, k.spark);
        if (i == 0) r.set(x, y + 1, k.glow);
    }
    return r;
}

// The burst: a star that opens (stage 0) and then scatters into motes (stage 1, 2, 3).
Raster orbBurst(const BoltLook& k, int stage, std::uint32_t seed) {
    Raster r(16, 16);
    if (stage == 0) {
        star(r, 8, 8, 8, 2.6, 7.6, 0, k.glow);
        // Eight points are 45 degrees apart, so a turn of 22.5 puts this star's points in the gaps
        // of the one below.
        star(r, 8, 8, 8, 2.0, 5.2, 22.5, k.core.base);
        r.fillCircle(8, 8, 2.4, k.core.light);
        r.fillCircle(8, 8, 1.2, c::WHITE);
        return r;
    }
    // The ring widens by a pixel per stage, from 5.5 to 6.7 at stage 1 up to 7.5 to 8.7 at stage
    // 3, while the motes below thin out from 5 to 3 to 1.
    ring(r, 8, 8, 4.5 + stage, 5.7 + stage, k.core.base);
    erode(r, stage == 1 ? 0.7 : stage == 2 ? 0.4 : 0.2, seed + stage);
    Noise n(seed * 3 + stage);
    for (int i = 0; i < 7 - stage * 2; ++i) {
        const double a = n.span(0, 2 * PI), d = n.span(2, 5 + stage);
        r.set(int(8 + std::cos(a) * d), int(8 + std::sin(a) * d), i % 2 ? k.spark : k.core.light);
    }
    return r;
}

// Seven frames: `flight` flight frames, then the burst and its fading motes.
Raster boltSheet(const BoltLook& k, int flight, std::uint32_t seed,
                 Raster (*flightFrame)(const BoltLook&, int, int) = nullptr) {
    // The flight length decides how much of the burst is seen, because the second loop fills up to
    // seven frames. A flight of 3 leaves room for stages 0 to 3, a flight of 6 only for stage 0.
    // Without a flightFrame the plain orb is used.
    std::vector<Raster> fr;
    for (int f = 0; f < flight; ++f)
        fr.push_back(flightFrame ? flightFrame(k, f, flight) : orb(k, f, flight));
    for (int s = 0; fr.size() < 7; ++s) fr.push_back(orbBurst(k, s, seed));
    return row(fr);
}

Raster iceFlight(const BoltLook& k, int f, int frames) {
    // a spiky snowflake shard that turns as it flies
    Raster r(16, 16);
    // Fifteen degrees per frame gives 0, 15 and 30 over a three-frame flight. The inner star is
    // offset by 30, half the spacing of six points, so its tips fall between the outer ones.
    const double turn = f * 15.0;
    Raster s(16, 16);
    star(s, 8, 8, 6, 2.2, 6.8, turn, c::LIGHT_STEEL);
    star(s, 8, 8, 6, 1.6, 4.4, turn + 30, c::WHITE);
    s.fillCircle(8, 8, 1.6, c::CORNFLOWER);
    s.outline(c::VENICE_BLUE);
    r.blit(s, 0, 0);
    (void)k, (void)frames;
    return r;
}

Raster fireFlight(const BoltLook& k, int f, int frames) {
    // a fireball whose tongues flicker
    Raster r(16, 16);
    // The seed depends only on the frame, so each frame has its own tongues and drawing the sheet
    // again gives the same picture.
    Noise n(1000 + f);
    Raster fl(16, 16);
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * PI / 10 + n.span(-0.2, 0.2);
        const double d = n.span(4.8, 7.0);
        fl.line(8, 8, int(8 + std::cos(a) * d), int(8 - std::sin(a) * d), c::BROWN);
    }
    // The discs cover the inner part of the tongues. A tongue is 4.8 to 7.0 long against a radius
    // of 5, so some barely show and others lick out by two pixels.
    fl.fillCircle(8, 8, 5, c::BROWN);
    fl.fillCircle(8, 8, 4, c::TAHITI_GOLD);
    fl.fillCircle(7.5, 7.5, 2.6, c::GOLDEN_FIZZ);
    fl.set(6, 6, c::WHITE), fl.set(7, 6, c::WHITE);
    fl.outline(c::OILED_CEDAR);
    r.blit(fl, 0, 0);
    (void)k, (void)frames;
    return r;
}

Raster gemFlight(const BoltLook& k, int f, int frames) {
    // a faceted crystal that spins: its width swings with the turn
    Raster r(16, 16);
    // Half a turn is enough, since the absolute cosine repeats after PI. Over six frames the half
    // width goes 5, 4.33, 2.5, 1, 2.5, 4.33. At frame 3 the cosine is zero, and the lower limit of
    // 1 keeps the gem from vanishing edge-on.
    const double a = f * PI / frames;
    const double half = std::max(1.0, std::abs(std::cos(a)) * 5.0);
    Raster g(16, 16);
    g.fillPolygon({{8, 1}, {int(std::lround(8 + half)), 7}, {8, 14}, {int(std::lround(8 - half)), 7}},
                  c::CLAIRVOYANT);
    // the lit facet slides across
    const int edge = int(std::lround(8 - half + (2 * half) * (f / double(frames))));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (g.opaque(x, y)) {
                if (x < edge) g.set(x, y, c::PLUM);
                if (y < 7 && x < edge) g.set(x, y, c::LIGHT_STEEL);
            }
    g.vline(edge, 2, 13, c::WHITE);
    g.outline(c::LOULOU);
    r.blit(g, 0, 0);
    (void)k;
    return r;
}

Raster lightningFlight(const BoltLook& k, int f, int frames) {
    // a red orb with arcs crackling off it
    Raster r = orb(k, f, frames, 3.2);
    Noise n(2000 + f);
    for (int i = 0; i < 2; ++i) {
        // Each arc starts 4 pixels from the centre, outside the 3.2 orb, and takes three steps of
        // 1.6 outward, each jittered by up to 1.2 both ways. The last step is white, which gives a
        // hot tip.
        double a = n.span(0, 2 * PI), x = 8 + std::cos(a) * 4, y = 8 - std::sin(a) * 4;
        for (int s = 0; s < 3; ++s) {
            const double nx = x + std::cos(a) * 1.6 + n.span(-1.2, 1.2),
                         ny = y - std::sin(a) * 1.6 + n.span(-1.2, 1.2);
            r.line(int(x), int(y), int(nx), int(ny), s == 2 ? c::WHITE : c::MANDY);
            x = nx, y = ny;
        }
    }
    return r;
}

Raster chaosFlight(const BoltLook& k, int f, int frames) {
    // a pink orb with a turning spiral of darker arms
    Raster r = orb(k, f, frames, 3.4);
    for (int arm = 0; arm < 2; ++arm)
        for (double t = 0; t < 1.0; t += 0.08) {
            // Along an arm the angle grows by 4 radians per unit of t while the distance grows
            // from 1 to almost 7, which makes the spiral. The second arm is half a turn away, and
            // f turns both through one full circle per flight.
            const double a = t * 4 + f * 2 * PI / frames + arm * PI;
            const double d = 1 + t * 6;
            r.set(int(std::floor(8 + std::cos(a) * d)), int(std::floor(8 - std::sin(a) * d)),
                  t > 0.6 ? c::PLUM : c::CLAIRVOYANT);
        }
    r.set(8, 8, c::WHITE);
    return r;
}

Raster poisonFlight(const BoltLook& k, int f, int frames) {
    // a wobbling green bubble with a drip of smaller bubbles
    Raster r(16, 16);
    // Width and height change in opposite directions round frame 1. The factors are 0.88 by 1.12
    // at frame 0, equal at frame 1 and 1.12 by 0.88 at frame 2, so the formula is built for a
    // three-frame flight.
    const double sx = 1 + 0.12 * (f - 1), sy = 1 - 0.12 * (f - 1);
    Raster b(16, 16);
    b.fillEllipse(8, 8, 4.6 * sx, 4.6 * sy, c::CHRISTI);
    bevel(b, mat::poison);
    b.set(6, 6, c::WHITE), b.set(7, 6, c::ATLANTIS);
    // The right bubble rises a pixel per frame and the left one sinks by half a pixel. Both come
    // after bevel and keep flat colours, but before the outline, which rings them too.
    b.fillCircle(12.5, 12.5 - f, 1.2, c::ATLANTIS);
    b.fillCircle(3.5, 11.5 + f * 0.5, 0.9, c::CHRISTI);
    b.outline(c::DELL);
    r.blit(b, 0, 0);
    (void)k, (void)frames;
    return r;
}

const BoltLook MAGIC{{c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL}, c::VIKING, c::WHITE, c::VENICE_BLUE};
// ICE, FIRE, GEM and POISON colour only the burst frames. Their flight functions ignore the look
// and use fixed colours, so recolouring such a bolt means editing both places.
const BoltLook ICE{{c::CORNFLOWER, c::LIGHT_STEEL, c::WHITE}, c::LIGHT_STEEL, c::WHITE, c::VENICE_BLUE};
const BoltLook FIRE{{c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ}, c::TAHITI_GOLD, c::GOLDEN_FIZZ, c::BROWN};
const BoltLook GEM{{c::CLAIRVOYANT, c::PLUM, c::LIGHT_STEEL}, c::PLUM, c::WHITE, c::LOULOU};
const BoltLook LIGHTNING{{c::BROWN, c::MANDY, c::WHITE}, c::MANDY, c::WHITE, c::LOULOU};
const BoltLook CHAOS{{c::CLAIRVOYANT, c::PLUM, c::WHITE}, c::PLUM, c::WHITE, c::LOULOU};
const BoltLook POISON{{c::ELF_GREEN, c::CHRISTI, c::ATLANTIS}, c::CHRISTI, c::ATLANTIS, c::DELL};
const BoltLook SHADE{{c::VALHALLA, c::DEEP_KOAMARU, c::ROYAL_BLUE}, c::DEEP_KOAMARU, c::CORNFLOWER, c::BLACK};
const BoltLook HOLY{{c::TAHITI_GOLD, c::GOLDEN_FIZZ, c::WHITE}, c::GOLDEN_FIZZ, c::WHITE, c::TAHITI_GOLD};

Raster holyFlight(const BoltLook& k, int f, int frames) {
    Raster r = orb(k, f, frames, 3.4);
    // a cross glint that grows and shrinks
    const int len = 5 + (f == 1 ? 2 : 0);
    // The glint starts at distance 4, just outside the orb. It reaches 5 in most frames and 7 in
    // frame 1, which touches column and row 15, so a longer arm would leave the raster.
    for (int i = 4; i <= len; ++i)
        r.set(8 + i, 8, c::WHITE), r.set(8 - i, 8, c::WHITE), r.set(8, 8 - i, c::WHITE),
            r.set(8, 8 + i, c::WHITE);
    return r;
}

Raster magicGem(int f) {
    // a cut gem that pulses: f0 and f1 alternate, the rest twinkle in turn
    Raster r(16, 16);
    Raster g(16, 16);
    g.fillPolygon({{5, 3}, {11, 3}, {14, 7}, {8, 14}, {2, 7}}, c::VIKING);
    g.fillPolygon({{5, 3}, {11, 3}, {10, 6}, {6, 6}}, c::LIGHT_STEEL);
    g.fillPolygon({{2, 7}, {6, 6}, {8, 14}}, c::CORNFLOWER);
    g.fillPolygon({{14, 7}, {10, 6}, {8, 14}}, c::VENICE_BLUE);
    g.set(6, 4, c::WHITE), g.set(7, 4, c::WHITE);
    g.outline(c::DEEP_KOAMARU);
    if (f % 2 == 1) {
        // brighter pulse: a halo
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (!g.opaque(x, y) && std::hypot(x - 7.5, y - 8) < 8 && dither(x, y, 0.35))
                    r.set(x, y, c::VIKING);
    }
    // The halo of the odd frames is already in r; the gem is laid over it and the twinkle goes on
    // top of both.
    r.blit(g, 0, 0);
    if (f >= 2) {
        // The tables are indexed by frame. The first two entries only pad them, as frames 0 and 1
        // do not get here, and the last valid frame is 6.
        const int sx[] = {0, 0, 12, 3, 13, 4, 11}, sy[] = {0, 0, 2, 3, 11, 12, 13};
        sparkle(r, sx[f], sy[f], 1, c::WHITE, c::VIKING);
    }
    return r;
}

Raster lightningStreak(int f) {
    // a vertical bolt of red lightning; f3 the burst
    Raster r(8, 32);
    Noise n(3000 + f);
    if (f < 3) {
        int x = 4;
        for (int y = 0; y < 32; y += 2) {
            // The path wanders by up to two columns per step but is held to columns 1 to 6, which
            // leaves one on each side for the glow.
            const int nx = std::clamp(x + n.range(-2, 2), 1, 6);
            r.line(x, y, nx, y + 2, c::WHITE);
            x = nx;
        }
        Raster glow = r;
        // The second outline wraps the first, giving red next to the core and brown outside. The
        // thinning further down tests for brown, so it makes holes only in the outer layer.
        glow.outline(c::MANDY);
        glow.outline(c::BROWN);
        r = glow;
        // re-lay the white core on top of its glow
        x = 4;
        // This generator has the same seed as n and makes the same draws, so it retraces the first
        // path exactly. Change the seed, range or step in one loop and the other must follow, or
        // the core leaves its glow.
        Noise m(3000 + f);
        for (int y = 0; y < 32; y += 2) {
            const int nx = std::clamp(x + m.range(-2, 2), 1, 6);
            r.line(x, y, nx, y + 2, c::WHITE);
            x = nx;
        }
        // thin the glow so it flickers
        for (int y = 0; y < 32; ++y)
            for (int xx = 0; xx < 8; ++xx)
                if (r.get(xx, y) == c::BROWN && hash2(xx, y, 77 + f) < 0.4) r.set(xx, y, NONE);
        return r;
    }
    for (int i = 0; i < 9; ++i) {
        const int x = n.range(0, 7), y = n.range(10, 31);
        r.set(x, y, i % 3 ? c::MANDY : c::WHITE);
    }
    // The burst is centred at row 28 of 32, so the strike lands near the foot of the streak.
    star(r, 4, 28, 4, 1.0, 3.6, 45, c::MANDY);
    sparkle(r, 4, 28, 2, c::WHITE, c::WHITE);
    return r;
}

// --- life steal, auras -------------------------------------------------------------------------------
Raster lifeOrb(int f) {
    Raster r(16, 16);
    // The orb swells over three frames while the drops grow from 3 to 5. Drops start between 2 and
    // 4.5 pixels beyond the current radius, so they keep clear of the orb as it grows.
    const double rad = f == 0 ? 1.8 : f == 1 ? 3.2 : 4.8;
    Raster o(16, 16);
    ball(o, 8, 8, rad, mat::darkBlood, f > 0 ? c::WHITE : NONE);
    o.outline(c::LOULOU);
    r.blit(o, 0, 0);
    // drops drawn toward the orb
    Noise n(4000 + f);
    for (int i = 0; i < 3 + f; ++i) {
        const double a = n.span(0, 2 * PI), d = rad + 2 + n.span(0, 2.5);
        r.set(int(8 + std::cos(a) * d), int(8 - std::sin(a) * d), i % 2 ? c::MANDY : c::BROWN);
    }
    return r;
}

// Aura rings under a fighter; they turn, so every one carries marks along the ring.
Raster aura(int f) {
    constexpr int W = 38, H = 37;
    // The centre is the exact middle of the 38 by 37 raster. A radius of 16 leaves 2.5 to 3 pixels
    // outside the ring for crystals, flames and thorns.
    constexpr double CX = 19, CY = 18.5, R = 16;
    Raster r(W, H);
    // Calls draw at n evenly spaced points on the ring with the position, the angle and the index.
    // The phase is in degrees but the angle handed on is in radians, so callers convert it back
    // for star and arc.
    auto marks = [&](int n, double phase, auto&& draw) {
        for (int i = 0; i < n; ++i) {
            const double a = (phase + i * 360.0 / n) * PI / 180;
            draw(CX + std::cos(a) * R, CY - std::sin(a) * R, a, i);
        }
    };
    switch (f) {
    case 0: // unset: a faint plain ring
        ring(r, CX, CY, R - 1, R, c::LIGHT_STEEL);
        erode(r, 0.5, 1);
        break;
    case 1: // ice: a frosted ring with six crystals
        ring(r, CX, CY, R - 1.5, R, c::CORNFLOWER);
        ring(r, CX, CY, R - 0.8, R, c::LIGHT_STEEL);
        marks(6, 0, [&](double x, double y, double a, int i) {
            star(r, x, y, 4, 0.8, i % 2 ? 3.0 : 2.2, a * 180 / PI, c::WHITE);
            r.set(int(x), int(y), c::CORNFLOWER);
        });
        break;
    case 2: // ghost: cyan wisps chasing one another
        marks(4, 0, [&](double, double, double a, int) {
            // Four wisps start 90 degrees apart and are 60 long, leaving gaps of 30. The white arc
            // covers only the last 20 degrees of each and reads as its head.
            arc(r, CX, CY, R - 2, R, a * 180 / PI, a * 180 / PI + 60, c::VIKING);
            arc(r, CX, CY, R - 1, R, a * 180 / PI + 40, a * 180 / PI + 60, c::WHITE);
        });
        break;
    case 3: // chaos: pink dashes spiralling in
        for (int i = 0; i < 6; ++i) {
            const double a0 = i * 60.0;
            arc(r, CX, CY, R - 1.5, R, a0, a0 + 30, c::PLUM);
            // The inner dash begins at the angle where the outer one ends, 30 degrees on, which
            // makes the step inward.
            arc(r, CX, CY, R - 5, R - 3.5, a0 + 30, a0 + 50, c::CLAIRVOYANT);
        }
        // The dots fall at 15, 135 and 255 degrees, the middle of every second outer dash.
        marks(3, 15, [&](double x, double y, double, int) { r.set(int(x), int(y), c::WHITE); });
        break;
    case 4: // poison: a green ring of bubbles
        ring(r, CX, CY, R - 1, R, c::ELF_GREEN);
        marks(8, 10, [&](double x, double y, double, int i) {
            // Each bubble is shaded on a scratch raster of full size, so bevel does not touch the
            // ring or earlier bubbles and the coordinates need no shift.
            Raster b(W, H);
            b.fillCircle(x, y, i % 2 ? 2.2 : 1.5, c::CHRISTI);
            bevel(b, mat::poison);
            r.blit(b, 0, 0);
        });
        break;
    case 5: // gem: purple shards standing on the ring
        ring(r, CX, CY, R - 1, R, c::CLAIRVOYANT);
        marks(6, 30, [&](double x, double y, double a, int i) {
            Raster s(W, H);
            star(s, x, y, 2, 1.0, i % 2 ? 3.4 : 2.6, a * 180 / PI + 90, c::PLUM);
            s.outline(c::LOULOU);
            r.blit(s, 0, 0);
            r.set(int(x) - 1, int(y), c::WHITE);
        });
        break;
    case 6: // fury: tongues of flame round the ring (it spins fast)
        ring(r, CX, CY, R - 1.5, R, c::BROWN);
        marks(10, 0, [&](double, double, double a, int) {
            const double deg = a * 180 / PI;
            // Ten tongues stand 36 degrees apart. Each is orange for 14 degrees, with yellow over
            // the first 6, so it looks hottest at one end and the spin gets a direction.
            arc(r, CX, CY, R - 1, R + 1.5, deg, deg + 14, c::TAHITI_GOLD);
            arc(r, CX, CY, R, R + 1.5, deg, deg + 6, c::GOLDEN_FIZZ);
        });
        break;
    case 7: // berserk: a thorned ring of dark red
        ring(r, CX, CY, R - 2, R, c::BROWN);
        ring(r, CX, CY, R - 1, R - 0.2, c::MANDY);
        marks(12, 0, [&](double x, double y, double a, int) {
            // A 2.5 pixel step straight outward from the ring, with the sine negated as in marks,
            // so the thorns point away from the centre.
            const double ox = std::cos(a) * 2.5, oy = -std::sin(a) * 2.5;
            r.line(int(x), int(y), int(std::lround(x + ox)), int(std::lround(y + oy)), c::LOULOU);
        });
        break;
    default: // buff: a golden ring with runes
        ring(r, CX, CY, R - 1.5, R, c::TAHITI_GOLD);
        ring(r, CX, CY, R - 0.8, R - 0.2, c::GOLDEN_FIZZ);
        // The runes sit on the diagonals and the single white dots of the next call on the axes,
        // so the two sets alternate every 45 degrees.
        marks(4, 45, [&](double x, double y, double, int) {
            r.fillRect(int(x) - 1, int(y) - 1, 3, 3, c::GOLDEN_FIZZ);
            r.set(int(x), int(y), c::WHITE);
        });
        marks(4, 0, [&](double x, double y, double, int) { r.set(int(x), int(y), c::WHITE); });
        break;
    }
    return r;
}

void family() {
    using art::addImage;
    addImage("ARROW", [] { return row({arrow(false), arrow(true)}); });
    addImage("ARROWS_01", quiver);
    // The index is the kind given to both projectile and projectileBurst, and each sheet holds the
    // flight frame and then the burst. Another name would need its own case in the first and
    // another ramp in the second.
    const char* names[] = {"PROJECTILE",    "PROJECTILE_02", "PROJECTILE_03",
                           "PROJECTILE_04", "PROJECTILE_05", "PROJECTILE_06"};
    // the order of the kinds above: holy shard, soul, bone, lance, fireball, demon orb
    for (int k = 0; k < 6; ++k) addImage(names[k], [k] { return row({projectile(k), projectileBurst(k)}); });
    addImage("BEAM_01", [] { return row({beam(false, false), beam(false, true)}); });
    addImage("BEAM_02", [] { return row({beam(true, false), beam(true, true)}); });
    // This sheet is assembled by hand because it has four frames, three flights and the opening
    // star, whereas boltSheet fills up to seven.
    addImage("HOLYBOLT_01", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 3; ++f) fr.push_back(holyFlight(HOLY, f, 3));
        fr.push_back(orbBurst(HOLY, 0, 5));
        return row(fr);
    });
    addImage("MAGICBOLT_01", [] { return boltSheet(MAGIC, 3, 11); });
    addImage("MAGICBOLT_02", [] { return boltSheet(ICE, 3, 12, iceFlight); });
    addImage("MAGICBOLT_03", [] { return boltSheet(FIRE, 3, 13, fireFlight); });
    // With six flight frames only stage 0 of the burst fits. That stage returns before the seed is
    // used, so the seed here does not affect the picture, and the same goes for CHAOS.
    addImage("MAGICBOLT_04", [] { return boltSheet(GEM, 6, 14, gemFlight); });
    addImage("MAGICBOLT_05", [] { return boltSheet(LIGHTNING, 3, 15, lightningFlight); });
    addImage("MAGICBOLT_06", [] { return boltSheet(CHAOS, 6, 16, chaosFlight); });
    addImage("MAGICBOLT_07", [] { return boltSheet(POISON, 3, 17, poisonFlight); });
    addImage("MAGICBOLT_08", [] { return boltSheet(SHADE, 3, 18); });
    addImage("MAGICGEM", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 7; ++f) fr.push_back(magicGem(f));
        return row(fr);
    });
    addImage("MAGICLIGHTNING", [] {
        return row({lightningStreak(0), lightningStreak(1), lightningStreak(2), lightningStreak(3)});
    });
    addImage("EFFECT_LIFESTEAL", [] { return row({lifeOrb(0), lifeOrb(1), lifeOrb(2)}); });
    // Frame numbers are the case numbers in aura. The ninth frame, 8, has no case of its own and
    // takes the default, the golden buff ring.
    addImage("EFFECT_AURA", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 9; ++f) fr.push_back(aura(f));
        return row(fr);
    });
}

} // namespace

// The function lives in the unnamed namespace and cannot be named from another source file, so it
// has to be handed over here.
ART_FAMILY(family);
