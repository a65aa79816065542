// World objects: trees, landmark statues, the ghost egg, debris, puzzle plates and blocks, the star
// gate and its eyes, pickups (potion, shrine runes, coin cube, black coin, keys).
#include <array>
#include <cmath>

#include "Registry.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

constexpr double PI = 3.14159265358979323846;

// Shades a mask (any opaque pixels) as stone or foliage: lit toward the top left, with clumps of
// texture from value noise, and an outline.
void shadeMass(Raster& m, const Ramp& rp, Color dark, std::uint32_t seed, double scale = 3.0,
               bool outline = true) {
    // The bounds start inverted, with the minimums at w and h and the maximums at 0, so the first
    // opaque pixel replaces them. A mask with no opaque pixel leaves maxX at 0, below minX.
    int minX = m.w, minY = m.h, maxX = 0, maxY = 0;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.opaque(x, y))
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                maxY = std::max(maxY, y);
    // An empty mask returns here, before the centre and radii are computed from meaningless bounds
    // and before the outline.
    if (maxX < minX) return;
    const double cx = (minX + maxX) / 2.0, cy = (minY + maxY) / 2.0;
    // Half the extent is held to at least 1, so a mask one pixel wide or high does not divide by
    // zero below.
    const double rx = std::max(1.0, (maxX - minX) / 2.0), ry = std::max(1.0, (maxY - minY) / 2.0);
    // The edge tests read this untouched copy while m is being repainted, so a pixel's shade does
    // not depend on the scan order.
    const Raster before = m;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (!before.opaque(x, y)) continue;
            const double lx = (x - cx) / rx, ly = (y - cy) / ry;
            // lx and ly run from -1 to 1 across the bounding box. With a noise value of 0.5, which
            // adds nothing, the centre scores 0.55, the top left corner 1.35 and the bottom right
            // corner -0.25. A larger scale stretches the noise into wider clumps.
            double v = 0.55 - 0.35 * lx - 0.45 * ly + (fbm(x / scale, y / scale, seed, 2) - 0.5) * 0.9;
            // A pixel with nothing to its right or below loses light, and one with nothing to its
            // left or above gains it. Both can hold at once: a strip one pixel wide nets -0.15.
            // These tests reach one pixel past the raster, so opaque() has to accept such
            // coordinates.
            const bool edgeDark = !before.opaque(x + 1, y) || !before.opaque(x, y + 1);
            const bool edgeLit = !before.opaque(x - 1, y) || !before.opaque(x, y - 1);
            if (edgeDark) v -= 0.35;
            if (edgeLit) v += 0.2;
            // For example, the neutral 0.55 gives base, the same pixel on a dark edge drops to
            // 0.20 and gives shadow, and anything at 0.05 or less takes the separate dark colour.
            // Each opaque pixel is repainted, so the fill colour a caller used for the mask does
            // not survive.
            m.set(x, y, v > 0.82 ? rp.light : v > 0.42 ? rp.base : v > 0.05 ? rp.shadow : dark);
        }
    // Callers pass false when details must go on before the outline, as plinth() does, or when the
    // shape should blend into its surroundings without one.
    if (outline) m.outline(c::VALHALLA);
}

// --- trees (37 x 37, trunk at the bottom centre) -----------------------------------------------------
// Frames: 0 oak, 1 round bush tree, 2 pine, 3 snowy pine, 4 dead tree, 5 palm, 6 dark-world tree,
// 7 autumn oak. The level file picks the frame.
constexpr int TREE_FRAMES = 8;

// Draws a straight trunk centred on w / 2 with a flared foot in the last four rows. The canvas is
// full size, so the result can be laid on the tree at 0, 0.
Raster trunk(int w, int h, int topY, int width, const Ramp& bark) {
    Raster t(w, h);
    const int cx = w / 2;
    t.fillRect(cx - width / 2, topY, width, h - topY - 1, bark.base);
    t.fillPolygon({{cx - width / 2 - 2, h - 1},
                   {cx - width / 2, h - 4},
                   {cx + width / 2 + 1, h - 4},
                   {cx + width / 2 + 3, h - 1}},
                  bark.base);
    // The shadow offset (width - 1) / 2 hits the last column of the shaft for odd and even widths
    // alike. With w 37, width 5 covers columns 16 to 20 and width 4 covers 16 to 19, and the
    // shadow falls on 20 and 19.
    for (int y = topY; y < h; ++y)
        t.set(cx - width / 2, y, bark.light), t.set(cx + (width - 1) / 2, y, bark.shadow);
    t.outline(c::VALHALLA);
    return t;
}

// Each kind of tree is assembled from parts drawn on their own rasters, so that shading and
// outline follow one part at a time. The parts are then laid on r from back to front, and the
// order of the blits decides what hides what.
Raster tree(int f) {
    constexpr int S = 37;
    Raster r(S, S);
    const Ramp bark = mat::wood;
    // Blobs are {x, y, radius}. They are merged into one mask before shading, so the light and the
    // outline follow the whole crown instead of showing the separate circles.
    auto canopy = [&](std::vector<std::array<double, 3>> blobs, const Ramp& leaf, Color dark,
                      std::uint32_t seed) {
        Raster m(S, S);
        for (auto& b : blobs) m.fillCircle(b[0], b[1], b[2], leaf.base);
        shadeMass(m, leaf, dark, seed, 2.2);
        r.blit(m, 0, 0);
    };
    switch (f) {
    case 0:
    case 7: {
        // The trunk goes down first because the crown must hide its top: it starts at row 20,
        // while the lowest blob, centred on row 20 with radius 8, reaches row 28.
        r.blit(trunk(S, S, 20, 5, bark), 0, 0);
        const Ramp leaf = f == 0 ? mat::leaf : Ramp{c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        // Frames 0 and 7 share these blobs and differ in colours and in the noise seed, 11 against
        // 18, so their leaf texture differs too.
        canopy({{18.5, 13, 11}, {10, 17, 7}, {27, 17, 7}, {18.5, 20, 8}, {13, 9, 6}, {24, 9, 6}}, leaf,
               f == 0 ? c::OPAL : c::OILED_CEDAR, 11 + f);
        break;
    }
    case 1: {
        r.blit(trunk(S, S, 26, 3, bark), 0, 0);
        canopy({{18.5, 22, 10}, {12, 25, 6}, {25, 25, 6}, {18.5, 16, 7}},
               Ramp{c::ELF_GREEN, c::CHRISTI, c::ATLANTIS}, c::DELL, 21);
        // berries
        r.set(14, 20, c::MANDY), r.set(22, 18, c::MANDY), r.set(19, 25, c::MANDY), r.set(25, 23, c::MANDY);
        break;
    }
    case 2:
    case 3: {
        r.blit(trunk(S, S, 28, 3, bark), 0, 0);
        Raster m(S, S);
        for (int tier = 0; tier < 4; ++tier) {
            // Each tier starts 7 rows below the last but is 11 rows tall, so neighbours overlap by
            // 4 rows and leave no gap. Tier 0 spans rows 1 to 12 with half width 5, tier 3 rows 22
            // to 33 with half width 14.
            const int top = 1 + tier * 7, bottom = top + 11, half = 5 + tier * 3;
            m.fillPolygon({{18, top}, {18 + half, bottom}, {18 - half, bottom}}, c::DELL);
        }
        shadeMass(m, Ramp{c::OPAL, c::DELL, c::CHRISTI}, c::VALHALLA, 31, 2.0);
        // Snow lands where the pixel two rows up is clear; looking two up instead of one steps
        // over the outline that shadeMass() added. VALHALLA is both that outline and the darkest
        // shade of this tree, so the deepest shadows stay bare as well. Rows from 33 down get no
        // snow.
        if (f == 3)
            for (int y = 1; y < S; ++y)
                for (int x = 0; x < S; ++x)
                    if (m.opaque(x, y) && m.get(x, y) != c::VALHALLA && !m.opaque(x, y - 2) && y < 33)
                        m.set(x, y, c::WHITE);
        // CHRISTI comes only from the ramp used above, so this frosts the lit needles that the
        // first pass did not turn white.
        if (f == 3)
            for (int y = 1; y < S; ++y)
                for (int x = 0; x < S; ++x)
                    if (m.get(x, y) == c::CHRISTI) m.set(x, y, c::LIGHT_STEEL);
        r.blit(m, 0, 0);
        break;
    }
    case 4: {
        // bare branches
        Raster t = trunk(S, S, 14, 4, Ramp{c::OILED_CEDAR, c::ROPE, c::TWINE});
        Raster b(S, S);
        // Side branches start on or near a main one, such as the twig that leaves 8, 6 where the
        // first stroke ends. They all use ROPE, the colour handed to bevelColor() below, so the
        // joined strokes are bevelled as one shape.
        auto branch = [&](double x0, double y0, double x1, double y1, double wdt) {
            thickLine(b, x0, y0, x1, y1, wdt, c::ROPE);
        };
        branch(18, 16, 8, 6, 2.2), branch(8, 6, 5, 1, 1.2), branch(10, 8, 14, 3, 1.0);
        branch(19, 15, 29, 5, 2.2), branch(29, 5, 32, 2, 1.2), branch(26, 8, 23, 2, 1.0);
        branch(18, 14, 18, 3, 2.0), branch(18, 5, 21, 1, 1.0);
        bevelColor(b, c::ROPE, Ramp{c::OILED_CEDAR, c::ROPE, c::TWINE});
        b.outline(c::VALHALLA);
        r.blit(b, 0, 0);
        // The trunk goes over the branches here, the reverse of the leafy trees, so that it hides
        // the blunt ends where they meet it.
        r.blit(t, 0, 0);
        break;
    }
    case 5: {
        // palm: a curved ringed trunk and drooping fronds
        Raster t(S, S);
        for (int y = 10; y < S - 1; ++y) {
            // The sine bends the trunk to the right: x is about 18.7 at the foot, 21 near row 23
            // and 18.4 at the top.
            const double x = 18 + std::sin((S - y) / 9.0) * 3;
            // Rows divisible by three are dark, which makes the rings.
            t.fillRect(int(x) - 1, y, 3, 1, (y % 3) ? c::ROPE : c::OILED_CEDAR);
        }
        t.outline(c::VALHALLA);
        r.blit(t, 0, 0);
        Raster fr(S, S);
        // This repeats the trunk formula for its top row, 10, so the crown sits on the trunk's
        // end. Changing the bend or the top row above means changing it here too.
        const double cx = 18 + std::sin((S - 10) / 9.0) * 3, cy = 9;
        for (int i = 0; i < 6; ++i) {
            const double a = i * PI / 3 + 0.3;
            for (double s = 0; s < 1; s += 0.05) {
                // The sine term lifts the frond in proportion to s while s * s * 9 pulls it down
                // ever faster, so it arches before it droops. For i = 1, y goes from 9 at the root
                // to about 7.4 halfway and about 10.2 near the tip.
                const double x = cx + std::cos(a) * 15 * s, y = cy - std::sin(a) * 8 * s + s * s * 9;
                // The circles shrink from radius 2.8 at the crown to about 0.7 at the tip, and the
                // small steps in s make them overlap into one tapering frond.
                fr.fillCircle(x, y, 2.2 * (1 - s) + 0.6, c::CHRISTI);
            }
        }
        shadeMass(fr, mat::leaf, c::DELL, 51, 2.0);
        r.blit(fr, 0, 0);
        // These two dots go on after the fronds, which would otherwise cover them.
        r.fillCircle(cx - 1, cy + 2, 1.5, c::OILED_CEDAR), r.fillCircle(cx + 2, cy + 2, 1.5, c::ROPE);
        break;
    }
    // Frame 6 arrives here, as would any number without a case of its own.
    default: {
        // dark world: a twisted black trunk with violet leaves
        Raster t(S, S);
        for (int y = 12; y < S - 1; ++y) {
            // The trunk sways up to two pixels to either side and goes through almost one full
            // wave between rows 12 and 35.
            const double x = 18 + std::sin(y / 4.0) * 2;
            t.fillRect(int(x) - 2, y, 4, 1, c::LOULOU);
        }
        thickLine(t, 17, 16, 9, 9, 2, c::LOULOU), thickLine(t, 19, 14, 28, 8, 2, c::LOULOU);
        bevelColor(t, c::LOULOU, Ramp{c::VALHALLA, c::LOULOU, c::CLAIRVOYANT});
        t.outline(c::BLACK);
        r.blit(t, 0, 0);
        canopy({{9, 8, 6}, {28, 7, 6}, {18.5, 6, 6}, {14, 12, 4}, {23, 11, 4}}, mat::purple, c::VALHALLA, 61);
        // Single leaves are picked out after the canopy is shaded, because shading would repaint
        // them.
        r.set(9, 6, c::PLUM), r.set(27, 5, c::WHITE);
        break;
    }
    }
    return r;
}

// --- landmark statues (91 x 65, standing 8 px above the bottom edge) ---------------------------------
constexpr int SW = 91, SH = 65, BASE = 57;

// A stepped plinth in three-quarter view: its top at `top`, its front down to the base line.
void plinth(Raster& r, int x0, int x1, int top, const Ramp& st, std::uint32_t seed) {
    Raster p(SW, SH);
    // The front covers rows top to 59 and the wider foot below it rows 55 to 60. They are filled
    // as one mask, so the shading runs across both without a seam.
    p.fillRect(x0, top, x1 - x0, BASE + 3 - top, st.base);
    p.fillRect(x0 - 3, BASE - 2, x1 - x0 + 6, 6, st.base);
    shadeMass(p, st, c::VALHALLA, seed, 4.0, false);
    // the top faces catch the light
    p.hline(x0, x1 - 1, top, st.light), p.hline(x0 - 3, x1 + 2, BASE - 2, st.light);
    // A second light row gives the upper face some depth, while the foot has just one.
    p.hline(x0, x1 - 1, top + 1, st.light);
    // Joints are 9 pixels apart and stop at row 54, just above the foot. For the lion's plinth, x0
    // 12 and x1 80, they fall on columns 18, 27 and so on to 72.
    for (int x = x0 + 6; x < x1 - 2; x += 9) p.vline(x, top + 3, BASE - 3, st.shadow);
    p.outline(c::VALHALLA);
    r.blit(p, 0, 0);
}

Raster desertStatue() {
    // a lion with a crowned human head lying on a plinth, facing left
    Raster r(SW, SH);
    const Ramp st = mat::sand;
    plinth(r, 12, 80, 42, st, 1);
    Raster b(SW, SH);
    // The body parts overlap in one mask, so the later shading and outline treat them as a single
    // carved mass. The head gets its own raster, which puts an outline between it and the back.
    b.fillEllipse(52, 34, 24, 9, st.base); // body
    b.fillEllipse(72, 32, 8, 10, st.base); // haunch
    b.fillRect(14, 36, 26, 6, st.base);    // fore legs and paws
    b.fillEllipse(18, 39, 5, 3, st.base);
    b.fillEllipse(27, 39, 5, 3, st.base);
    b.fillPolygon({{79, 30}, {86, 22}, {87, 25}, {81, 33}}, st.base); // tail
    shadeMass(b, st, c::STINGER, 2);
    r.blit(b, 0, 0);
    Raster h(SW, SH);
    h.fillPolygon({{22, 30}, {24, 14}, {33, 9}, {42, 14}, {44, 32}, {38, 36}, {28, 36}},
                  st.base); // head-dress
    shadeMass(h, st, c::STINGER, 3);
    // stripes of the head-dress and a face
    for (int y = 16; y < 34; y += 3)
        h.line(23, y, 27, y + 1, c::STINGER), h.line(39, y + 1, 43, y, c::STINGER);
    Raster face(SW, SH);
    face.fillRect(28, 17, 10, 14, c::PANCHO);
    // Base and light are the same colour here, so the face stays flat and only its shaded side
    // darkens. It has no outline of its own, because it is set into the head-dress and must not
    // look like a separate piece.
    shadeMass(face, Ramp{c::TWINE, c::PANCHO, c::PANCHO}, c::STINGER, 4, 2.5, false);
    face.hline(29, 31, 21, c::OILED_CEDAR), face.hline(34, 36, 21, c::OILED_CEDAR);
    face.vline(33, 22, 26, c::STINGER), face.hline(31, 35, 28, c::OILED_CEDAR);
    h.blit(face, 0, 0);
    h.fillRect(32, 7, 3, 3, c::TAHITI_GOLD), h.set(33, 6, c::GOLDEN_FIZZ); // crown jewel
    r.blit(h, 0, 0);
    return r;
}

Raster desertStatueAlt() {
    // a colossal head half sunk in the sand between two broken columns
    Raster r(SW, SH);
    const Ramp st = mat::sand;
    auto column = [&](int x, int top, std::uint32_t seed) {
        // This local c does not get in the way of c::STINGER below, since a name in front of :: is
        // looked up among namespaces and types only, not variables.
        Raster c(SW, SH);
        c.fillRect(x, top, 10, BASE + 2 - top, st.base);
        // The uneven vertices, 4, 1 and 3 rows above top, make the broken edge.
        c.fillPolygon({{x, top}, {x + 3, top - 4}, {x + 6, top - 1}, {x + 10, top - 3}, {x + 10, top}},
                      st.base);
        c.fillRect(x - 2, BASE - 1, 14, 4, st.base);
        shadeMass(c, st, c::STINGER, seed, 3.0);
        // The two grooves are cut after shading, which would have painted over them.
        for (int y = top + 2; y < BASE - 2; ++y) c.set(x + 3, y, st.shadow), c.set(x + 7, y, st.shadow);
        r.blit(c, 0, 0);
    };
    column(6, 20, 7);
    column(75, 30, 8);
    Raster head(SW, SH);
    head.fillEllipse(45, 36, 20, 22, st.base);
    head.fillRect(26, 40, 38, 22, st.base);
    shadeMass(head, st, c::STINGER, 9, 5.0);
    // a tilted face: heavy brows, closed eyes, a broken nose
    head.line(33, 30, 41, 29, c::STINGER), head.line(49, 29, 57, 31, c::STINGER);
    head.line(34, 33, 40, 33, c::OILED_CEDAR), head.line(50, 33, 56, 34, c::OILED_CEDAR);
    head.fillPolygon({{44, 32}, {47, 32}, {48, 42}, {43, 42}}, st.light);
    head.line(43, 42, 48, 42, c::STINGER);
    head.line(38, 48, 52, 48, c::OILED_CEDAR), head.line(40, 50, 50, 50, c::STINGER);
    head.line(58, 20, 62, 28, c::STINGER), head.line(62, 28, 60, 34, c::STINGER); // crack
    r.blit(head, 0, 0);
    // drift of sand over the bottom
    Raster sand(SW, SH);
    // The ellipse is centred on row 61 and begins at row 54, so most of its lower half falls below
    // the last row, 64. The loop that follows clears what lies above row 55 and leaves a flat
    // crest.
    sand.fillEllipse(45, BASE + 4, 44, 7, c::PANCHO);
    for (int y = 0; y < SH; ++y)
        for (int x = 0; x < SW; ++x)
            if (sand.opaque(x, y) && y < BASE - 2) sand.set(x, y, NONE);
    // The sand gets no outline, so it reads as ground covering the head and the column feet
    // instead of as another object.
    shadeMass(sand, Ramp{c::TWINE, c::PANCHO, c::PANCHO}, c::TWINE, 10, 4.0, false);
    r.blit(sand, 0, 0);
    return r;
}

Raster forestStatue() {
    // a kneeling stone knight, both hands on a sword planted before him, furred with moss
    Raster r(SW, SH);
    const Ramp st = mat::greyStone;
    plinth(r, 22, 70, 46, st, 11);
    Raster k(SW, SH);
    k.fillPolygon({{34, 46}, {36, 24}, {45, 18}, {54, 24}, {56, 46}}, st.base); // cloak and body
    k.fillCircle(45, 14, 6.5, st.base);                                         // helm
    k.fillRect(41, 7, 8, 4, st.base);
    k.fillPolygon({{28, 46}, {34, 34}, {40, 46}}, st.base); // knee
    k.fillPolygon({{56, 46}, {60, 36}, {64, 46}}, st.base);
    shadeMass(k, st, c::OPAL, 12, 3.0);
    // The visor slit is drawn on the shaded helm, before the blit, so shading cannot wash it out.
    k.hline(41, 49, 14, c::VALHALLA), k.vline(45, 14, 18, c::VALHALLA); // visor
    r.blit(k, 0, 0);
    Raster sw(SW, SH);
    sw.fillRect(44, 20, 3, 26, c::HEATHER);
    sw.fillRect(39, 24, 13, 3, c::HEATHER);
    // The hands are TOPAZ, not the HEATHER that bevelColor() is given, which keeps them apart from
    // the steel.
    sw.fillRect(43, 27, 5, 3, c::TOPAZ); // hands on the hilt
    bevelColor(sw, c::HEATHER, mat::paleSteel);
    sw.outline(c::VALHALLA);
    // The sword must be on before the moss, which is grown on the finished picture. Moss needs a
    // clear pixel one or two rows up, chosen by hash2, so it keeps to upper edges, and it skips
    // VALHALLA so outlines stay whole. Dividing x by 3 gives three neighbouring columns the same
    // draw, so moss comes in short runs instead of single specks.
    r.blit(sw, 0, 0);
    // moss on the tops
    for (int y = 1; y < SH; ++y)
        for (int x = 0; x < SW; ++x)
            if (r.opaque(x, y) && r.get(x, y) != c::VALHALLA &&
                !r.opaque(x, y - 1 - int(hash2(x, y, 5) * 2)) && hash2(x / 3, y, 13) > 0.35)
                r.set(x, y, hash2(x, y, 14) > 0.5 ? c::CHRISTI : c::DELL);
    return r;
}

Raster standingStones() {
    // three standing stones and a lintel, moss-grown
    Raster r(SW, SH);
    const Ramp st{c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY};
    auto stone = [&](int x, int w, int top, std::uint32_t seed) {
        Raster s(SW, SH);
        // The top is slightly slanted with cut corners, and the foot is a pixel wider on the right
        // than the shoulder.
        s.fillPolygon({{x, BASE + 1},
                       {x + 1, top + 3},
                       {x + 3, top},
                       {x + w - 3, top + 1},
                       {x + w, top + 4},
                       {x + w + 1, BASE + 1}},
                      st.base);
        shadeMass(s, st, c::VALHALLA, seed, 3.0);
        r.blit(s, 0, 0);
    };
    // Arguments are left edge, width, top row and noise seed. The stones at 25 and 52 rise to rows
    // 14 and 15 and carry the lintel; the outer two are lower and stand free.
    stone(4, 16, 26, 21);
    stone(25, 14, 14, 22);
    stone(52, 14, 15, 23);
    stone(71, 15, 30, 24);
    Raster l(SW, SH);
    // The lintel fills rows 8 to 15, so it overlaps the tops of the two stones under it and hides
    // their corners.
    l.fillRect(22, 8, 48, 8, st.base);
    shadeMass(l, st, c::VALHALLA, 25, 3.0);
    r.blit(l, 0, 0);
    // a carved spiral on the middle stone
    arc(r, 32, 34, 2, 3, 0, 300, c::VALHALLA);
    arc(r, 59, 36, 2, 3, 60, 360, c::VALHALLA);
    // Two tests must both pass: the hash is shared by 2 x 2 pixel blocks, which makes small tufts,
    // and the smoother noise over about 6 pixels gathers the tufts into patches. VALHALLA pixels
    // are left alone, so outline and carvings stay readable.
    for (int y = 1; y < SH; ++y)
        for (int x = 0; x < SW; ++x)
            if (r.opaque(x, y) && r.get(x, y) != c::VALHALLA && hash2(x / 2, y / 2, 27) > 0.7 &&
                valueNoise(x / 6.0, y / 6.0, 28) > 0.45)
                r.set(x, y, hash2(x, y, 29) > 0.5 ? c::CHRISTI : c::DELL);
    // grass at the foot
    for (int x = 2; x < SW - 2; x += 2)
        if (hash2(x, 0, 30) > 0.3) r.vline(x, BASE + 1 - int(hash2(x, 1, 30) * 3), BASE + 1, c::DELL);
    return r;
}

Raster stoneFace() {
    // an old stone face carved into a boulder, ivy hanging over it
    Raster r(SW, SH);
    const Ramp st = mat::greyStone;
    Raster b(SW, SH);
    b.fillEllipse(45, 34, 34, 26, st.base);
    b.fillRect(14, 40, 62, 19, st.base);
    shadeMass(b, st, c::OPAL, 31, 5.0);
    // eyes, nose, mouth carved deep
    b.fillEllipse(34, 30, 5, 3, c::VALHALLA), b.fillEllipse(56, 30, 5, 3, c::VALHALLA);
    // The glow is one pixel in each eye, set toward the nose from the eye centres at 34 and 56.
    b.set(35, 30, c::ATLANTIS), b.set(55, 30, c::ATLANTIS); // faint glow deep in the eyes
    b.line(30, 25, 39, 24, c::OPAL), b.line(51, 24, 60, 25, c::OPAL);
    b.fillPolygon({{43, 31}, {47, 31}, {49, 41}, {41, 41}}, st.light);
    b.line(41, 41, 49, 41, c::OPAL);
    b.fillEllipse(45, 48, 9, 3, c::VALHALLA);
    b.hline(38, 52, 46, c::OPAL);
    r.blit(b, 0, 0);
    // ivy
    for (int i = 0; i < 7; ++i) {
        const int x = 16 + i * 10 + int(hash2(i, 0, 33) * 4);
        const int len = 8 + int(hash2(i, 1, 33) * 18);
        // Start and end are drawn separately, so strands differ in both. With hash2 at 0.5 for
        // both draws, len is 17 and the strand covers rows 14 to 34.
        for (int y = 10 + int(hash2(i, 2, 33) * 8); len > 0 && y < 10 + len + 8; ++y) {
            // The sway rounds to -1, 0 or 1 pixel, and adding i shifts the wave so neighbouring
            // strands do not move in step.
            const int xx = x + int(std::lround(std::sin(y * 0.5 + i) * 1.2));
            // Ivy is painted only where the boulder already is, so a strand cannot hang in empty
            // air beside it.
            if (r.opaque(xx, y)) r.set(xx, y, (y + i) % 3 ? c::DELL : c::CHRISTI);
            if ((y + i) % 4 == 0 && r.opaque(xx + 1, y)) r.set(xx + 1, y, c::ATLANTIS);
        }
    }
    return r;
}

Raster iceStatue() {
    // a frozen guardian angel on a snowy plinth, wrapped in ice crystals
    Raster r(SW, SH);
    plinth(r, 20, 72, 46, mat::paleStone, 41);
    Raster fig(SW, SH);
    // Robe, head and wings share one mask and are mirrored about column 45: the wing tips at 24
    // and 66 are both 21 away. Moving one side means moving the other.
    fig.fillPolygon({{38, 46}, {40, 22}, {45, 18}, {50, 22}, {52, 46}}, c::LIGHT_STEEL); // robe
    fig.fillCircle(45, 14, 5, c::LIGHT_STEEL);
    // wings folded up behind
    fig.fillPolygon({{40, 24}, {24, 8}, {28, 26}, {38, 40}}, c::LIGHT_STEEL);
    fig.fillPolygon({{50, 24}, {66, 8}, {62, 26}, {52, 40}}, c::LIGHT_STEEL);
    shadeMass(fig, mat::paleIce, c::CORNFLOWER, 42, 3.0);
    for (int i = 0; i < 5; ++i)
        fig.line(26 + i * 2, 12 + i * 3, 36, 26 + i * 2, c::CORNFLOWER),
            fig.line(64 - i * 2, 12 + i * 3, 54, 26 + i * 2, c::CORNFLOWER);
    r.blit(fig, 0, 0);
    // crystals at its feet
    Raster cr(SW, SH);
    // The arrays are read in pairs: crystal i stands at xs[i] on row 47 and rises hs[i] rows. The
    // second, at 30 with height 20, peaks at row 27. Both need as many entries as the loop takes.
    const int xs[] = {24, 30, 60, 66, 36, 55};
    const int hs[] = {14, 20, 18, 12, 9, 10};
    for (int i = 0; i < 6; ++i)
        cr.fillPolygon({{xs[i] - 3, 47}, {xs[i], 47 - hs[i]}, {xs[i] + 3, 47}}, c::VIKING);
    bevelColor(cr, c::VIKING, Ramp{c::VENICE_BLUE, c::VIKING, c::WHITE});
    cr.outline(c::VENICE_BLUE);
    r.blit(cr, 0, 0);
    // snow on the plinth
    r.hline(17, 74, BASE - 2, c::WHITE), r.hline(21, 70, 46, c::WHITE);
    return r;
}

// --- small world objects -----------------------------------------------------------------------------
Raster ghostEgg(int f) {
    constexpr int W = 27, H = 25;
    Raster r(W, H);
    const Ramp shell{c::HEATHER, c::LIGHT_STEEL, c::WHITE};
    // Frames 0 to 2 rock the whole egg to one side, upright and to the other; any other frame is
    // the broken shell.
    if (f < 3) {
        Raster e(W, H);
        e.fillEllipse(13.5, 13.5, 8, 10.5, c::LIGHT_STEEL);
        // The lower part of the tall ellipse is cut away and replaced by a shallower one, which
        // gives a narrow top on a fuller bottom.
        e.fillRect(6, 14, 15, 10, NONE);
        e.fillEllipse(13.5, 15.5, 8, 8.5, c::LIGHT_STEEL);
        // The outline waits until the cracks are drawn, and the tilt comes after both so that they
        // turn with the shell.
        shadeMass(e, shell, c::TOPAZ, 71, 3.0, false);
        // glowing cracks where the ghost stirs
        e.line(9, 9, 12, 12, c::VIKING), e.line(12, 12, 11, 16, c::VIKING), e.line(16, 6, 18, 10, c::VIKING);
        e.set(12, 12, c::WHITE);
        e.outline(c::VALHALLA);
        const double tilt = f == 0 ? -12 : f == 2 ? 12 : 0;
        // The upright frame skips rotated() and keeps its pixels exactly as drawn.
        Raster t = std::abs(tilt) > 0 ? rotated(e, tilt) : e;
        // keep the bottom on the ground after the tilt
        int lowest = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (t.opaque(x, y)) lowest = std::max(lowest, y);
        // The shift puts the lowest opaque row on row 24, the bottom of the frame. If the tilted
        // egg ends at row 22 it moves down 2, so the egg does not hop while it rocks.
        r.blit(t, 0, H - 1 - lowest);
    } else {
        // the open shell: the bottom half with a jagged rim, bits lying about
        Raster e(W, H);
        e.fillEllipse(13.5, 15.5, 8, 8.5, c::LIGHT_STEEL);
        for (int x = 0; x < W; ++x) {
            // Two short periods, 4 and 3, combine into a jagged edge that repeats only after 12
            // columns. Columns 10 to 13 give rims at rows 15, 15, 14 and 13, and everything above
            // the rim is cleared.
            const int rim = 13 + ((x % 4) < 2 ? 0 : 2) + (x % 3 == 0);
            for (int y = 0; y < rim; ++y) e.set(x, y, NONE);
        }
        shadeMass(e, shell, c::TOPAZ, 72, 3.0, false);
        // The dark pixel goes one row below the topmost shell pixel, so the lit rim survives and
        // reads as the thickness of the shell.
        for (int x = 7; x < 20; ++x)
            for (int y = 12; y < 18; ++y)
                if (e.opaque(x, y) && !e.opaque(x, y - 1)) e.set(x, y + 1, c::VALHALLA);
        // The loose bits come after shading and keep their flat colours, but before the outline,
        // so they get one too.
        e.fillEllipse(3, 22, 2, 1.2, c::LIGHT_STEEL), e.fillEllipse(23, 21, 2.2, 1.3, c::HEATHER);
        e.outline(c::VALHALLA);
        r.blit(e, 0, 0);
    }
    return r;
}

Raster debris(int f) {
    Raster r(16, 16);
    Raster d(16, 16);
    // The seed is fixed by f, so the rubble is laid out from the same random sequence whenever it
    // is built.
    Noise n(80 + f);
    if (f == 0) {
        // rubble
        for (int i = 0; i < 6; ++i)
            d.fillEllipse(n.span(3, 13), n.span(10, 14), n.span(1.2, 2.8), n.span(1, 2), c::DIM_GRAY);
        shadeMass(d, mat::greyStone, c::SMOKEY_ASH, 81, 2.0);
    } else if (f == 1) {
        // bones and a skull
        d.fillCircle(6, 11, 2.6, c::LIGHT_STEEL);
        d.line(9, 13, 14, 11, c::LIGHT_STEEL), d.set(14, 10, c::LIGHT_STEEL), d.set(9, 14, c::LIGHT_STEEL);
        d.line(2, 14, 5, 15, c::HEATHER);
        bevelColor(d, c::LIGHT_STEEL, Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE});
        // The eye sockets are put in after the bevel so that it shades the skull as one solid
        // disc.
        d.set(5, 11, c::VALHALLA), d.set(7, 11, c::VALHALLA);
        d.outline(c::VALHALLA);
    } else {
        // a broken pot
        d.fillEllipse(7, 12, 4, 3, c::ROPE);
        // Clearing rows 9 and 10 cuts off the top of the ellipse and leaves a broken, open rim.
        d.fillRect(3, 9, 9, 2, NONE);
        d.fillEllipse(12.5, 13.5, 2, 1.3, c::ROPE), d.fillEllipse(3, 14.5, 1.5, 1, c::TWINE);
        shadeMass(d, mat::wood, c::OILED_CEDAR, 83, 2.0);
    }
    r.blit(d, 0, 0);
    return r;
}

Raster triggerPlate(bool down) {
    Raster r(16, 16);
    const Ramp st = mat::greyStone;
    if (!down) {
        // The raised plate has its face on rows 2 to 12 and a shadowed front strip on rows 13 and
        // 14.
        r.fillRect(2, 2, 12, 11, st.base);
        r.hline(2, 13, 2, st.light), r.vline(2, 2, 12, st.light);
        r.fillRect(2, 13, 12, 2, st.shadow);
        r.vline(13, 3, 14, st.shadow);
        // a rune
        r.line(6, 5, 9, 5, c::SMOKEY_ASH), r.line(8, 5, 6, 10, c::SMOKEY_ASH),
            r.line(7, 8, 10, 8, c::SMOKEY_ASH);
    } else {
        // Pressed, the face moves two rows down and the front strip is gone, so both states end on
        // row 14 and the plate seems to sink in place. The rune moves by the same two rows and
        // changes colour; shifting one state's geometry alone would make it jump.
        r.fillRect(2, 4, 12, 11, st.shadow);
        r.hline(2, 13, 4, c::SMOKEY_ASH), r.vline(2, 4, 14, c::SMOKEY_ASH);
        r.hline(2, 13, 14, st.base);
        r.line(6, 7, 9, 7, c::CORNFLOWER), r.line(8, 7, 6, 12, c::CORNFLOWER),
            r.line(7, 10, 10, 10, c::CORNFLOWER);
    }
    r.outline(c::VALHALLA);
    return r;
}

Raster pushBlock(int h) {
    // a stone block in three-quarter view with a four-way arrow cut in its top
    const int w = 19;
    Raster r(w, h);
    // The top face takes 9 rows on a tall block and 6 on a low one. All fills stay one pixel
    // inside the raster, which leaves the border free for the outline.
    const int top = h >= 20 ? 9 : 6;
    const Ramp st = mat::greyStone;
    r.fillRect(1, 1, w - 2, top, st.light);
    r.fillRect(2, 2, w - 4, top - 2, st.base);
    r.fillRect(1, 1 + top, w - 2, h - top - 2, st.base);
    r.hline(1, w - 2, 1 + top, st.light);
    r.hline(1, w - 2, h - 2, st.shadow), r.vline(w - 2, 1 + top, h - 2, st.shadow);
    // Courses are 4 rows apart: rows 12, 16 and 20 at height 25, and just row 9 at height 12.
    for (int y = 3 + top; y < h - 2; y += 4) r.hline(2, w - 3, y, st.shadow);
    // The arrow is centred on the top face and its vertical arm follows the face's depth: centre
    // row 5 reaching from 2 to 8 on the tall block, centre row 4 reaching from 2 to 6 on the low
    // one.
    const int cx = w / 2, cy = 1 + top / 2;
    r.hline(cx - 3, cx + 3, cy, c::SMOKEY_ASH),
        r.vline(cx, cy - (top / 2 - 1), cy + (top / 2 - 1), c::SMOKEY_ASH);
    r.set(cx - 2, cy - 1, c::SMOKEY_ASH), r.set(cx - 2, cy + 1, c::SMOKEY_ASH),
        r.set(cx + 2, cy - 1, c::SMOKEY_ASH), r.set(cx + 2, cy + 1, c::SMOKEY_ASH);
    r.outline(c::VALHALLA);
    return r;
}

// Eye colours by boss: 1 Wizard, 2 Soul Collector, 3 King Skeleton, 4 Fire Nob Glob, 5 Lava Hydra,
// 6 Yaldabaoth (0 is never shown).
Raster bossEye(int f) {
    const Ramp looks[7] = {mat::greyStone, mat::blue,
                           mat::magic,     Ramp{c::CORNFLOWER, c::LIGHT_STEEL, c::WHITE},
                           mat::fire,      Ramp{c::LOULOU, c::BROWN, c::MANDY},
                           mat::purple};
    // f indexes the table unchecked, so it must lie between 0 and 6, the range family() uses.
    const Ramp& k = looks[f];
    // The glow goes straight onto r as dithered pixels, about 8 wide and 6 high from the centre.
    // The eye has a separate raster so that its outline follows the eyeball and not these
    // scattered dots.
    Raster r(16, 16);
    // glow round the eye
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (std::hypot((x + 0.5 - 8) / 1.3, y + 0.5 - 8) < 6.2 && dither(x, y, 0.45))
                r.set(x, y, k.shadow);
    Raster e(16, 16);
    e.fillEllipse(8, 8, 6, 3.2, k.base);
    e.fillEllipse(8, 8, 3, 2.5, k.light);
    e.vline(8, 6, 10, c::BLACK), e.vline(7, 7, 9, c::BLACK);
    e.set(6, 7, c::WHITE);
    e.outline(c::BLACK);
    r.blit(e, 0, 0);
    return r;
}

Raster starGate(bool open) {
    // a dark-world arch: two fluted pillars under a pointed arch of wedge stones, a carved tympanum,
    // low wings and steps; the six eye sockets sit where the gate's eyes are placed
    constexpr int W = 186, H = 116;
    Raster r(W, H);
    const Ramp st{c::BLACK, c::VALHALLA, c::DEEP_KOAMARU};
    const Color rim = c::ROYAL_BLUE;
    // Gives the top row of the arch at column x, about 4 at the middle and 52 from 56 pixels out.
    // The max() matters: a negative base with the exponent 0.7 would make pow() return NaN. The
    // exponent below 1 makes the curve steep at the feet and leaves a point at the crown.
    auto outerY = [](int x) {
        return 52.0 - 48.0 * std::pow(std::max(0.0, 1.0 - std::abs(x + 0.5 - 93) / 56.0), 0.7);
    };
    // The same curve, lower and narrower, bounds the opening: it peaks near row 18 and reaches row
    // 52 at 42 pixels out, so the band between the two is about 14 pixels thick at crown and feet.
    auto innerY = [](int x) {
        return 52.0 - 34.0 * std::pow(std::max(0.0, 1.0 - std::abs(x + 0.5 - 93) / 42.0), 0.7);
    };
    // wings
    Raster wings(W, H);
    wings.fillPolygon({{8, 104}, {8, 88}, {38, 78}, {38, 104}}, st.base);
    wings.fillPolygon({{177, 104}, {177, 88}, {148, 78}, {148, 104}}, st.base);
    masonry(wings, st, c::BLACK, 9, 15, 1);
    // The lit upper edge follows the masonry so that stone joints do not break it.
    wings.line(8, 88, 38, 78, rim), wings.line(177, 88, 148, 78, rim);
    wings.outline(c::BLACK);
    r.blit(wings, 0, 0);
    // the tympanum, recessed and carved with a star
    Raster tym(W, H);
    for (int x = 50; x < 137; ++x)
        for (int y = int(innerY(x)); y < 72; ++y) tym.set(x, y, c::VALHALLA);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (tym.opaque(x, y) && hash2(x, y, 5) > 0.9) tym.set(x, y, c::BLACK);
    star(tym, 93, 44, 8, 6, 15, 90, c::DEEP_KOAMARU);
    // The smaller star in the ground colour covers the middle of the first, turned against it, so
    // only parts of the larger one remain visible as carving.
    star(tym, 93, 44, 8, 4, 10, 112.5, c::VALHALLA);
    tym.ellipse(93, 44, 4, 4, c::CLAIRVOYANT);
    r.blit(tym, 0, 0);
    // the arch band of wedge stones
    Raster arch(W, H);
    for (int x = 37; x < 150; ++x)
        for (int y = int(outerY(x)); y < 54; ++y)
            if (y < innerY(x) || std::abs(x + 0.5 - 93) > 42) arch.set(x, y, st.base);
    // The bevel is applied while the band is still whole; after the cuts below, each wedge would
    // offer edges of its own.
    bevel(arch, st, 2);
    for (int i = -5; i <= 5; ++i) {
        // joints between the wedges point at the arch's centre
        const double a = (90 + i * 15) * PI / 180;
        // Eleven cuts, 15 degrees apart from 15 to 165, clear a line from radius 30 to 64 around
        // 93, 60. Row 60 minus the sine sends them upward, since rows count down the picture.
        arch.line(int(93 + std::cos(a) * 30), int(60 - std::sin(a) * 30), int(93 + std::cos(a) * 64),
                  int(60 - std::sin(a) * 64), NONE);
    }
    // Only a gap one pixel wide, with stone on both sides, is filled with black and becomes a dark
    // joint. The wide opening under the arch fails that test and stays clear, so the tympanum
    // shows through.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!arch.opaque(x, y) && arch.opaque(x - 1, y) && arch.opaque(x + 1, y))
                arch.set(x, y, c::BLACK);
    // The same truncation of outerY() as in the fill puts the rim light exactly on the band's
    // first row.
    for (int x = 37; x < 150; ++x) arch.set(x, int(outerY(x)), rim);
    arch.outline(c::BLACK);
    r.blit(arch, 0, 0);
    // lintel over the door
    Raster lin(W, H);
    // The lintel covers rows 64 to 71, the lower end of the tympanum, and the doorway starts right
    // under it at row 72.
    lin.fillRect(58, 64, 70, 8, st.base);
    bevel(lin, st, 1);
    lin.hline(58, 127, 64, rim);
    lin.outline(c::BLACK);
    r.blit(lin, 0, 0);
    // pillars with capitals and bases
    for (int side = 0; side < 2; ++side) {
        // The shafts cover columns 38 to 71 and 114 to 147 and leave exactly the 42 columns of the
        // doorway between them. They are laid over the ends of the lintel, which then seems to
        // rest between them.
        const int x0 = side ? 114 : 38;
        Raster p(W, H);
        p.fillRect(x0, 54, 34, 46, st.base);
        for (int k = 0; k < 4; ++k)
            p.vline(x0 + 5 + k * 8, 56, 97, st.shadow), p.vline(x0 + 6 + k * 8, 56, 97, st.light);
        p.fillRect(x0 - 3, 48, 40, 6, st.light);
        p.hline(x0 - 3, x0 + 36, 48, rim), p.hline(x0 - 3, x0 + 36, 53, st.shadow);
        p.fillRect(x0 - 3, 98, 40, 6, st.base);
        p.hline(x0 - 3, x0 + 36, 98, st.light);
        p.outline(c::BLACK);
        r.blit(p, 0, 0);
    }
    // steps across the whole front
    Raster steps(W, H);
    // The steps begin at row 104, directly under the pillar bases, and run to the bottom row, 115.
    steps.fillRect(2, 104, 182, 6, st.base), steps.fillRect(0, 110, 186, 6, st.shadow);
    steps.hline(2, 183, 104, rim), steps.hline(0, 185, 110, st.light);
    steps.outline(c::BLACK);
    r.blit(steps, 0, 0);
    // the doorway
    Raster door(W, H);
    // This rectangle doubles as the mask for both versions, since the loops below repaint only its
    // opaque pixels.
    door.fillRect(72, 72, 42, 32, c::BLACK);
    if (!open) {
        // a sealed slab with a rune circle
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (door.opaque(x, y)) door.set(x, y, (x - y + 200) % 7 == 0 ? c::DEEP_KOAMARU : c::VALHALLA);
        door.ellipse(93, 89, 11, 11, c::CLAIRVOYANT);
        door.ellipse(93, 89, 7, 7, c::LOULOU);
        door.line(93, 78, 93, 100, c::CLAIRVOYANT), door.line(82, 89, 104, 89, c::CLAIRVOYANT);
        door.fillRect(92, 88, 3, 3, c::PLUM);
    } else {
        // the way through: a turning field of stars
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (!door.opaque(x, y)) continue;
                const double dx = x - 93, dy = y - 89, d = std::hypot(dx, dy);
                // Adding 0.13 radians per pixel of distance twists the angle, so the rays wind
                // into a spiral, by about half a turn at a distance of 24.
                const double a = std::atan2(dy, dx) + d * 0.13;
                // Doubling the angle gives two arms, and band runs from 0 between them to 1 along
                // their middle.
                const double band = std::sin(a * 2) * 0.5 + 0.5;
                // Later tests override earlier ones, so their order is the brightness order. On
                // the middle of an arm, distance 10 ends as PLUM and distance 20 as DEEP_KOAMARU.
                // The white core and the scattered stars come last and replace whatever the arms
                // gave.
                Color col = c::BLACK;
                if (band > 0.5 && d < 26) col = c::VALHALLA;
                if (band > 0.7 && d < 22) col = c::DEEP_KOAMARU;
                if (band > 0.85 && d < 18) col = c::CLAIRVOYANT;
                if (band > 0.95 && d < 12) col = c::PLUM;
                if (d < 3.2) col = c::WHITE;
                if (hash2(x, y, 93) > 0.975) col = c::LIGHT_STEEL;
                door.set(x, y, col);
            }
    }
    r.blit(door, 0, 0);
    // glowing runes along the lintel
    for (int i = 0; i < 7; ++i) {
        // The extra 9 after the third rune opens a gap round the socket at column 93: the runes
        // start at 62, 71 and 80, then at 98, 107 and 116.
        const int x = 62 + i * 9 + (i > 2 ? 9 : 0), y = 66;
        if (i == 6) break;
        const Color g = open ? c::PLUM : c::CLAIRVOYANT;
        r.set(x, y, g), r.set(x + 1, y + 1, g), r.set(x, y + 2, g), r.set(x + 2, y, g);
    }
    // sockets for the six eyes (the eye pictures sit on them; an empty one stays dark)
    const int eyes[6][2] = {{50, 110}, {63, 81}, {136, 110}, {123, 81}, {93, 69}, {93, 34}};
    for (const auto& e : eyes) {
        // The centre lies 8 rows above the stored y, half the height of a 16-pixel eye picture, so
        // {93, 34} gives a socket centred on row 26. The sockets are drawn last, on top of
        // pillars, steps and tympanum.
        const double cx = e[0], cy = e[1] - 8;
        r.fillEllipse(cx, cy, 7.5, 4.6, c::BLACK);
        r.fillEllipse(cx, cy + 0.5, 6.2, 3.4, c::VALHALLA);
        r.hline(int(cx) - 4, int(cx) + 4, int(cy) + 4, c::DEEP_KOAMARU);
    }
    return r;
}

Raster potion(int f) {
    // a round red flask; f1-f7 empty it (drunk above the hero), f8 the empty flask fading
    Raster r(16, 16);
    Raster p(16, 16);
    p.fillCircle(8, 10, 5, c::LIGHT_STEEL);
    p.fillRect(7, 2, 3, 4, c::LIGHT_STEEL);
    p.fillRect(6, 1, 5, 2, c::ROPE); // cork
    // Dividing by 7.0 keeps the fraction. Frame 7 reaches 0, and max() holds frame 8 there instead
    // of letting it go negative.
    const double level = f == 0 ? 1.0 : std::max(0.0, 1.0 - f / 7.0);
    // The surface sinks from row 5 when full to row 9 at frame 3 and row 15 when empty.
    const int surface = int(std::lround(15 - 10 * level));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (p.get(x, y) == c::LIGHT_STEEL) {
                // LIGHT_STEEL marks the glass, so the cork is left out. The y > 5 test keeps the
                // neck clear even when the surface is at row 5.
                const bool wet = y >= surface && y > 5;
                p.set(x, y,
                      wet ? (x > 9 || y > 13 ? c::BROWN : (y == surface ? c::MANDY : c::BROWN)) : c::HEATHER);
                if (wet && x <= 9 && y < 13 && y > surface) p.set(x, y, c::BROWN);
                if (wet && x < 7 && y > surface + 1 && y < 12) p.set(x, y, c::MANDY);
            }
    p.set(5, 8, c::WHITE), p.set(5, 9, c::WHITE), p.set(6, 7, c::WHITE);
    p.set(6, 1, c::TWINE);
    p.outline(c::VALHALLA);
    // The last frame is eroded after the outline so that the outline breaks up along with the
    // glass.
    if (f == 8) erode(p, 0.55, 9);
    r.blit(p, 0, 0);
    // The remainders move the drop about from frame to frame: 10, 2 then 9, 3 then 11, 2.
    if (f >= 1 && f <= 7) r.set(11 - f % 3, 3 - f % 2, c::MANDY); // a drop
    return r;
}

// Shrine runes: 0 strength, 1 dexterity, 2 intelligence, 3 spirit, 4 constitution.
Raster shrineRune(int f) {
    const Ramp glows[5] = {Ramp{c::LOULOU, c::BROWN, c::MANDY}, mat::poison, mat::blue, mat::magic,
                           mat::fire};
    // f must lie between 0 and 4, because the table is indexed without a check.
    const Ramp& g = glows[f];
    Raster r(16, 16);
    Raster s(16, 16);
    s.fillRect(3, 1, 10, 14, c::DIM_GRAY);
    // The corners are cleared before the bevel and outline so that both follow the cut shape. The
    // glyph is drawn on r afterwards and gets no outline.
    s.set(3, 1, NONE), s.set(12, 1, NONE), s.set(3, 14, NONE), s.set(12, 14, NONE);
    bevel(s, mat::greyStone);
    s.outline(c::VALHALLA);
    r.blit(s, 0, 0);
    auto px = [&](std::initializer_list<std::pair<int, int>> pts) {
        for (auto [x, y] : pts) r.set(x, y, g.light);
    };
    switch (f) {
    case 0: // a sword: strength
        r.vline(8, 3, 9, g.base), r.vline(7, 4, 9, g.light);
        r.hline(5, 10, 10, g.base), r.vline(8, 11, 12, g.shadow);
        break;
    case 1: // an arrow: dexterity
        r.line(5, 11, 10, 4, g.base), r.line(10, 4, 7, 4, g.base), r.line(10, 4, 10, 7, g.base);
        px({{10, 4}});
        break;
    case 2: // an eye: intelligence
        r.hline(6, 9, 6, g.base), r.hline(6, 9, 10, g.base);
        r.set(5, 7, g.base), r.set(10, 7, g.base), r.set(5, 9, g.base), r.set(10, 9, g.base);
        r.set(4, 8, g.base), r.set(11, 8, g.base);
        r.fillRect(7, 7, 2, 3, g.light), r.set(7, 7, c::WHITE);
        break;
    case 3: // a flame: spirit
        r.fillPolygon({{8, 3}, {10, 7}, {10, 10}, {8, 12}, {6, 10}, {6, 7}}, g.base);
        px({{8, 7}, {8, 8}, {8, 9}});
        break;
    default: // a heart: constitution
        r.fillCircle(6.5, 7, 1.8, g.base), r.fillCircle(9.5, 7, 1.8, g.base);
        r.fillPolygon({{5, 8}, {11, 8}, {8, 12}}, g.base);
        px({{6, 6}});
        break;
    }
    return r;
}

Raster metatronCube(int f) {
    // a golden cube floating and turning its lit face
    Raster r(15, 22);
    Raster cube(15, 22);
    // Frame 0 hangs one pixel lower than frame 1, which makes the cube float.
    const int oy = f == 0 ? 3 : 2;
    // hexagon outline of an upright cube seen corner-on
    const Pt top{7, oy}, tr{13, oy + 3}, br{13, oy + 10}, bot{7, oy + 13}, bl{1, oy + 10}, tl{1, oy + 3},
        mid{7, oy + 6};
    // The three faces share the point mid and their common edges, so they close without gaps. Only
    // the two side faces trade colours between frames, and that reads as a turn.
    cube.fillPolygon({top, tr, mid, tl}, c::GOLDEN_FIZZ);
    cube.fillPolygon({tl, mid, bot, bl}, f == 0 ? c::TAHITI_GOLD : c::STINGER);
    cube.fillPolygon({mid, tr, br, bot}, f == 0 ? c::STINGER : c::TAHITI_GOLD);
    // the sacred lines across its faces
    cube.line(top.x, top.y, bot.x, bot.y, c::WHITE);
    cube.line(tl.x, tl.y, br.x, br.y, c::PANCHO);
    cube.line(tr.x, tr.y, bl.x, bl.y, c::PANCHO);
    cube.outline(c::VALHALLA);
    r.blit(cube, 0, 0);
    // The sparkle jumps from the upper right to the lower left, below the cube, whose lowest
    // corner is at row 16.
    sparkle(r, f == 0 ? 12 : 3, f == 0 ? 1 : 18, 1, c::WHITE, c::GOLDEN_FIZZ);
    return r;
}

Raster blackCoin(int f) {
    // f0-f3 turn in from the edge, f4 the face with a glint (also the HUD icon)
    Raster r(8, 10);
    // The half width grows from 0.8 to 3.5 as the coin turns, and frames 3 and 4 share the full
    // face.
    const double half = f == 0 ? 0.8 : f == 1 ? 1.6 : f == 2 ? 2.6 : 3.5;
    Raster c(8, 10);
    c.fillEllipse(4, 5, half, 4.5, c::LOULOU);
    // The dark centre is left out of the two narrowest frames, where half - 1 would be below 1
    // and, for frame 0, negative.
    if (half > 2) c.fillEllipse(4, 5, half - 1, 3.5, c::VALHALLA);
    // The light is found by colour: only LOULOU pixels in the upper left quarter change, so the
    // dark centre is untouched.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x)
            if (c.get(x, y) == c::LOULOU && (x < 4 && y < 5)) c.set(x, y, c::CLAIRVOYANT);
    if (half > 3)
        c.set(4, 4, c::CLAIRVOYANT), c.set(4, 5, c::PLUM), c.set(3, 5, c::CLAIRVOYANT),
            c.set(5, 5, c::CLAIRVOYANT), c.set(4, 6, c::CLAIRVOYANT);
    c.outline(c::BLACK);
    r.blit(c, 0, 0);
    if (f == 4) r.set(2, 2, c::WHITE), r.set(1, 2, c::PLUM), r.set(2, 1, c::PLUM);
    return r;
}

Raster key(bool boss, int f) {
    // f0 rest, f1 and f2 lift it a pixel at a time (the bob)
    Raster r(16, 16);
    Raster k(16, 16);
    const Ramp metal = boss ? Ramp{c::OILED_CEDAR, c::BROWN, c::MANDY} : mat::gold;
    if (!boss) {
        // Two nested rings make the bow a band two pixels thick with an open middle; the boss key
        // has a filled disc with a differently coloured centre.
        k.ellipse(5, 7, 3, 3, metal.base);
        k.ellipse(5, 7, 2, 2, metal.base);
        k.fillRect(8, 6, 6, 2, metal.base);
        k.fillRect(11, 8, 1, 2, metal.base), k.fillRect(13, 8, 1, 3, metal.base);
    } else {
        k.fillCircle(4.5, 7.5, 3.8, c::TAHITI_GOLD);
        k.fillCircle(4.5, 7.5, 1.6, c::BROWN);
        k.set(4, 7, c::MANDY);
        k.fillRect(8, 6, 7, 3, c::TAHITI_GOLD);
        k.fillRect(11, 9, 2, 3, c::TAHITI_GOLD), k.fillRect(14, 9, 1, 4, c::TAHITI_GOLD);
        bevelColor(k, c::TAHITI_GOLD, mat::gold);
    }
    if (!boss) bevelColor(k, metal.base, metal);
    k.outline(c::VALHALLA);
    // The offset is 2 - f: rows 2, 1 and 0 for the three frames. The sparkle uses 4 - f and so
    // rises together with the key.
    r.blit(k, 0, 1 - f + 1);
    sparkle(r, boss ? 12 : 10, 3 - f + 1, 1, c::WHITE, f == 1 ? c::GOLDEN_FIZZ : NONE);
    return r;
}

// Pairs each image name with the function that draws it. In the strips made by row(), a picture's
// position equals its frame number, so reordering or inserting frames changes what a frame number
// shows. The loop bounds also keep f inside the tables of bossEye() and shrineRune().
void family() {
    using art::addImage;
    addImage("TREE_01", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < TREE_FRAMES; ++f) fr.push_back(tree(f));
        return row(fr);
    });
    addImage("desert_statue", desertStatue);
    addImage("desert_statue_alt", desertStatueAlt);
    addImage("forest_statue", forestStatue);
    addImage("forest_statue_alt1", standingStones);
    addImage("forest_statue_alt2", stoneFace);
    addImage("ice_statue", iceStatue);
    addImage("GHOSTEGG", [] { return row({ghostEgg(0), ghostEgg(1), ghostEgg(2), ghostEgg(3)}); });
    addImage("DEBRIS_01", [] { return row({debris(0), debris(1), debris(2)}); });
    // Frame 0 is the raised plate and frame 1 the pressed one.
    addImage("TRIGGERTILE", [] { return row({triggerPlate(false), triggerPlate(true)}); });
    addImage("MOVEABLEBLOCK_01", [] { return pushBlock(25); });
    addImage("MOVEABLEBLOCK_02", [] { return pushBlock(12); });
    addImage("BOSS_EYES", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 7; ++f) fr.push_back(bossEye(f));
        return row(fr);
    });
    // Frame 0 is the sealed gate and frame 1 the open one.
    addImage("STARGATE", [] { return row({starGate(false), starGate(true)}); });
    addImage("POTION_01", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 9; ++f) fr.push_back(potion(f));
        return row(fr);
    });
    addImage("PICKUPSTATS", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 5; ++f) fr.push_back(shrineRune(f));
        return row(fr);
    });
    addImage("METATRONS_CUBE", [] { return row({metatronCube(0), metatronCube(1)}); });
    addImage("BLACKCOIN", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 5; ++f) fr.push_back(blackCoin(f));
        return row(fr);
    });
    addImage("KEY01", [] { return row({key(false, 0), key(false, 1), key(false, 2)}); });
    addImage("KEY02", [] { return row({key(true, 0), key(true, 1), key(true, 2)}); });
}

} // namespace

// This is the only use of family(), which is local to this source, so without it none of the
// images above would be registered.
ART_FAMILY(family);
