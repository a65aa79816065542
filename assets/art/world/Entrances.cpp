// Dungeon mouths on the overworld, each in its dungeon's look, and the generic and collapsed mouths.
// Every picture stands on its bottom centre, where the stairs lead in.
#include <cmath>

#include "Registry.h"
#include "Themes.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

constexpr double PI = 3.14159265358979323846;

// A dark opening with an arched top at the bottom centre and steps going down into it.
void mouth(Raster& r, int cx, int bottom, int halfW, int height, const Ramp& frame, bool pointed = false) {
    // The opening is built on a raster of its own, because the frame is derived from its shape. In
    // the finished picture it is pure BLACK apart from the steps, and callers rely on that: they
    // look for BLACK pixels to add a glow, so mouth() has to run before those loops.
    Raster m(r.w, r.h);
    const int top = bottom - height;
    for (int x = cx - halfW; x <= cx + halfW; ++x) {
        // t is near 0 in the middle and reaches 1 at the side, which drives the arch height of
        // each column. The floor of 0.0 below keeps the square root's argument from going
        // negative.
        const double t = std::abs(x + 0.5 - cx) / (halfW + 0.5);
        const double arc =
            pointed ? std::pow(1 - t, 0.8) * halfW * 0.9 : std::sqrt(std::max(0.0, 1 - t * t)) * halfW * 0.7;
        // The sides start 0.7 * halfW below top and the arch rises from there. With halfW 14,
        // height 34 and bottom 93 the crown is at row 59 and the sides at row 69. The pointed form
        // rises by up to 0.9 * halfW, so its tip ends above top, about three rows for halfW 16.
        const int y0 = int(std::lround(top + halfW * 0.7 - arc));
        m.vline(x, std::max(0, y0), bottom, c::BLACK);
    }
    // steps: lighter lines near the bottom, narrowing into the dark
    for (int s = 0; s < 4; ++s) {
        // Steps lie three rows apart and lose two pixels on each side as they go up. The fourth
        // has inset 8, so halfW must be larger than 8 for it to have any width.
        const int y = bottom - 1 - s * 3, inset = 2 + s * 2;
        m.hline(cx - halfW + inset, cx + halfW - inset, y,
                s == 0   ? frame.base
                : s == 1 ? frame.shadow
                         : c::VALHALLA);
    }
    // a frame of stones round the opening
    Raster f = m;
    // The opening is filled with one colour, grown twice by an outline and then has its own pixels
    // cut out, which leaves a band two pixels thick that follows the arch exactly.
    f.silhouette(frame.base);
    f.outline(frame.base);
    f.outline(frame.base);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            if (m.opaque(x, y)) f.set(x, y, NONE);
    // The band is cleared from the bottom row down, so no stones run under the threshold and the
    // mouth stays open at its foot.
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            if (f.opaque(x, y) && y > bottom - 1) f.set(x, y, NONE);
    bevel(f, frame, 1);
    // joints in the frame
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            if (f.opaque(x, y) && (x * 7 + y * 3) % 17 == 0) f.set(x, y, frame.shadow);
    f.outline(c::VALHALLA);
    // The frame goes first and the opening over it, since the frame's last outline also grows
    // inward and would otherwise narrow the opening.
    r.blit(f, 0, 0);
    r.blit(m, 0, 0);
}

// A mound of rock filling an irregular hill shape, `peak` rows below the top at the middle.
Raster hill(int w, int h, int bottom, double peakRise, std::uint32_t seed, double rough = 6.0) {
    Raster m(w, h);
    for (int x = 0; x < w; ++x) {
        const double t = (x + 0.5) / w;
        // The sine is 0 at both sides and 1 in the middle. It scales the rise and the bumps alike,
        // so the hill always runs out flat at the picture's edges. With bottom 123 and a rise of
        // 60 the middle stands at row 63 before the bumps.
        const double base = std::sin(t * PI);
        const double bumps = (fbm(x / 14.0, 0.5, seed, 3) - 0.5) * rough;
        const int top = int(std::lround(bottom - base * peakRise - bumps * base));
        m.vline(x, std::max(0, top), bottom, c::WHITE);
    }
    return m;
}

// Grass or snow laid over the top rows of a mass.
void capTop(Raster& r, const Raster& mask, int depth, const Ramp& cap, std::uint32_t seed) {
    for (int x = 0; x < r.w; ++x) {
        // Looks for the column's highest filled pixel; an empty column is skipped. r and mask may
        // be the same raster, as the callers here pass them: the top is found before the column is
        // painted, and painting recolours filled pixels without adding new ones.
        int top = -1;
        for (int y = 0; y < r.h; ++y)
            if (mask.opaque(x, y)) {
                top = y;
                break;
            }
        if (top < 0) continue;
        // Three neighbouring columns share a depth through x / 3, which gives small clumps. A
        // depth of 5 becomes 4, 5 or 6.
        const int d = depth + int(hash2(x / 3, 0, seed) * 3) - 1;
        for (int y = top; y < top + d && y < r.h; ++y) {
            const Color col = y == top ? cap.light : y == top + d - 1 ? cap.shadow : cap.base;
            if (r.opaque(x, y)) r.set(x, y, col);
        }
        // hanging tufts
        if (hash2(x, 1, seed) > 0.8 && r.opaque(x, top + d)) r.set(x, top + d, cap.shadow);
    }
}

// Rubble heaped over the mouth of a collapsed entrance.
void rubble(Raster& r, int cx, int bottom, int halfW, int height, const Ramp& st, std::uint32_t seed) {
    Noise n(seed);
    Raster rb(r.w, r.h);
    for (int i = 0; i < 26; ++i) {
        // The heap is highest in the middle: the height range shrinks with distance to 1 - 1 / 1.3
        // = 0.23 of itself at the sides. For height 38 stones reach 38 rows up at the centre and
        // about 9 at the edges.
        const double x = cx + n.span(-halfW, halfW),
                     y = bottom - n.span(0, height) * (1 - std::abs(x - cx) / (halfW * 1.3));
        rb.fillEllipse(x, y, n.span(2.5, 5.5), n.span(2, 4), st.base);
    }
    // Stones that hang below the ground line are cut off before shading, so the heap gets a flat,
    // outlined foot.
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (y > bottom) rb.set(x, y, NONE);
    rock(rb, st, c::VALHALLA, seed + 1, 3.0);
    rb.outline(c::VALHALLA);
    r.blit(rb, 0, 0);
    // cracks running up from the blocked mouth
    int x = cx, y = bottom - height - 2;
    for (int k = 0; k < 8; ++k) {
        const int nx = x + n.range(-3, 3), ny = y - n.range(2, 4);
        r.line(x, y, nx, ny, c::VALHALLA);
        x = nx, y = ny;
    }
}

// --- the generic mouth: five looks (0 grass hill, 1 sand, 2 snow, 3 moss, 4 dark world) ------------
Raster genericMouth(int look, bool destroyed) {
    constexpr int W = 173, H = 95, BOTTOM = 93;
    Raster r(W, H);
    struct Look {
        Ramp rockR, cap;
        Color dark;
    };
    const Look looks[5] = {
        {mat::greyStone, mat::leaf, c::OPAL},
        {mat::sand, Ramp{c::TWINE, c::PANCHO, c::PANCHO}, c::STINGER},
        {mat::paleStone, Ramp{c::LIGHT_STEEL, c::WHITE, c::WHITE}, c::TOPAZ},
        {mat::moss, mat::leaf, c::OPAL},
        {Ramp{c::VALHALLA, c::LOULOU, c::CLAIRVOYANT}, Ramp{c::LOULOU, c::CLAIRVOYANT, c::PLUM}, c::BLACK},
    };
    // look indexes the table and must be 0 to 4.
    const Look& k = looks[look];
    // an outcrop of boulders heaped round the way down
    Raster h(W, H);
    // The seeds depend on look but not on destroyed, and the rubble is drawn last. The intact and
    // the collapsed picture of a look therefore share the same hill, boulders and portal, and can
    // be swapped in place.
    Noise n(630 + look);
    // The outcrop is gathered as one white mass from a dome, a block, nine bulges along an arch
    // and two feet, then trimmed below the ground line. Shading it as a whole hides the joints
    // between the parts.
    h.fillEllipse(86.5, 62, 62, 34, c::WHITE);
    h.fillRect(24, 62, 126, BOTTOM - 61, c::WHITE);
    for (int i = 0; i < 9; ++i) {
        const double a = PI * (0.1 + 0.8 * i / 8.0);
        h.fillEllipse(86.5 + std::cos(a) * 58, 66 - std::sin(a) * 34, n.span(12, 20), n.span(10, 16),
                      c::WHITE);
    }
    h.fillEllipse(22, BOTTOM - 10, 20, 12, c::WHITE), h.fillEllipse(151, BOTTOM - 10, 20, 12, c::WHITE);
    for (int y = BOTTOM + 1; y < H; ++y) h.hline(0, W - 1, y, NONE);
    rock(h, k.rockR, k.dark, 610 + look, 9.0);
    capTop(h, h, 5, k.cap, 620 + look);
    h.outline(c::VALHALLA);
    r.blit(h, 0, 0);
    // loose boulders at the feet
    for (int i = 0; i < 5; ++i) {
        Raster b(W, H);
        // Two boulders lie on the left, two on the right and one between columns 60 and 70, beside
        // the portal's left jamb. Each has its own raster, so its outline separates it from its
        // neighbours.
        const double x = i < 2 ? n.span(6, 40) : i < 4 ? n.span(133, 167) : n.span(60, 70);
        b.fillEllipse(x, BOTTOM - n.span(2, 4), n.span(4, 7), n.span(3, 4.5), k.rockR.base);
        rock(b, k.rockR, k.dark, 640 + i, 3.0);
        b.outline(c::VALHALLA);
        r.blit(b, 0, 0);
    }
    // a built portal: two squared jambs and a lintel
    {
        Raster p(W, H);
        // The lintel covers rows 49 to 56 and the jambs stand below it, with columns 75 to 97 free
        // between them. The mouth drawn next is 29 wide, so it laps over the jambs, and its crown
        // at row 59 leaves the lintel clear. Move these numbers together.
        p.fillRect(66, BOTTOM - 44, 41, 8, c::WHITE);
        p.fillRect(66, BOTTOM - 36, 9, 37, c::WHITE), p.fillRect(98, BOTTOM - 36, 9, 37, c::WHITE);
        const Ramp pr = look == 4 ? Ramp{c::VALHALLA, c::DEEP_KOAMARU, c::ROYAL_BLUE} : mat::greyStone;
        masonry(p, pr, c::OPAL, 8, 10, 660 + look);
        p.outline(c::VALHALLA);
        r.blit(p, 0, 0);
    }
    const Ramp frame = look == 4 ? Ramp{c::VALHALLA, c::DEEP_KOAMARU, c::ROYAL_BLUE} : mat::greyStone;
    mouth(r, W / 2, BOTTOM, 14, 34, frame);
    if (look == 4) {
        // violet glow in the dark-world mouth
        for (int y = BOTTOM - 30; y < BOTTOM - 12; ++y)
            for (int x = W / 2 - 10; x <= W / 2 + 10; ++x)
                if (r.get(x, y) == c::BLACK && dither(x, y, 0.25 - (BOTTOM - 12 - y) * 0.01))
                    r.set(x, y, c::LOULOU);
    }
    // The heap is a little wider and taller than the opening (15 against 14, 38 against 34), so it
    // can spill over the frame.
    if (destroyed) rubble(r, W / 2, BOTTOM, 15, 38, k.rockR, 650 + look);
    return r;
}

// --- the Wizard's ruined temple (276 x 125) -------------------------------------------------------
Raster wizardTemple() {
    constexpr int W = 276, H = 125, BOTTOM = 123;
    // stone and accent come from the theme table, so a change to entry 0 also recolours this
    // entrance.
    const Theme& t = THEMES[0];
    Raster r(W, H);
    // rocky ground behind
    Raster h = hill(W, H, BOTTOM, 60, 700, 10);
    rock(h, mat::greyStone, c::OPAL, 701, 8.0);
    capTop(h, h, 4, mat::moss, 702);
    h.outline(c::VALHALLA);
    r.blit(h, 0, 0);
    // a terrace of three wide steps
    for (int s = 0; s < 3; ++s) {
        Raster st(W, H);
        // Steps are placed from the bottom up with insets 30, 46 and 62. Each is 8 rows high on a
        // pitch of 7, so it overlaps the one below by a row and no ground shows between them.
        const int y = BOTTOM - 8 - s * 7, inset = 30 + s * 16;
        st.fillRect(inset, y, W - inset * 2, 8, c::DIM_GRAY);
        masonry(st, t.stone, c::OPAL, 8, 16, 710 + s);
        // The light edge goes on after the masonry, which would cover it.
        st.hline(inset, W - inset - 1, y, c::TOPAZ);
        st.outline(c::VALHALLA);
        r.blit(st, 0, 0);
    }
    // two broken towers with glowing blue runes
    for (int side = 0; side < 2; ++side) {
        const int x0 = side ? 178 : 62, top = side ? 22 : 14;
        Raster tw(W, H);
        tw.fillRect(x0, top, 36, BOTTOM - 22 - top, c::DIM_GRAY);
        for (int x = x0; x < x0 + 36; ++x) {
            // Groups of three columns lose 1 to 9 rows from the top. This happens before the
            // masonry and the outline, so that the outline follows the broken edge.
            const int broken = int(hash2(x / 3, side, 720) * 9);
            tw.vline(x, top, top + broken, NONE);
        }
        masonry(tw, t.stone, c::OPAL, 7, 12, 721 + side);
        tw.outline(c::VALHALLA);
        // a tall window and runes
        tw.fillRect(x0 + 14, top + 22, 8, 18, c::BLACK);
        tw.fillCircle(x0 + 18, top + 22, 4, c::BLACK);
        for (int k = 0; k < 4; ++k) {
            // Four rune pairs sit nine rows apart below the window. On the right tower, whose top
            // is at 22, the last one ends at row 99, just above the tower's foot at row 100.
            const int ry = top + 48 + k * 9;
            tw.set(x0 + 8, ry, t.accent.light), tw.set(x0 + 9, ry + 1, t.accent.base),
                tw.set(x0 + 8, ry + 2, t.accent.base);
            tw.set(x0 + 27, ry + 1, t.accent.light), tw.set(x0 + 28, ry, t.accent.base),
                tw.set(x0 + 27, ry + 2, t.accent.base);
        }
        r.blit(tw, 0, 0);
        // a blue crystal floating over each tower
        Raster cr(W, H);
        // The crystal's centre is four rows below the tower's top, so it reaches from 5 rows above
        // the top to 13 below and partly covers the broken edge.
        const int cx = x0 + 18, cy = top - 4 + 8;
        cr.fillPolygon({{cx, cy - 9}, {cx + 5, cy}, {cx, cy + 9}, {cx - 5, cy}}, c::ROYAL_BLUE);
        // The left half is painted again in a lighter blue, giving a lit and a shaded facet.
        cr.fillPolygon({{cx, cy - 9}, {cx, cy + 9}, {cx - 5, cy}}, c::CORNFLOWER);
        cr.line(cx - 2, cy - 4, cx - 2, cy + 2, c::WHITE);
        cr.outline(c::DEEP_KOAMARU);
        r.blit(cr, 0, 0);
    }
    // the central gatehouse with the arch
    Raster gh(W, H);
    gh.fillRect(104, 34, 68, BOTTOM - 20 - 34, c::DIM_GRAY);
    gh.fillPolygon({{98, 36}, {138, 12}, {178, 36}}, c::DIM_GRAY);
    masonry(gh, t.stone, c::OPAL, 8, 14, 730);
    gh.line(98, 36, 138, 12, c::TOPAZ), gh.line(138, 12, 178, 36, c::SMOKEY_ASH);
    gh.outline(c::VALHALLA);
    // a blue sigil over the door
    gh.ellipse(138, 44, 8, 8, t.accent.base);
    star(gh, 138, 44, 5, 2.5, 6.5, 90, t.accent.light);
    r.blit(gh, 0, 0);
    // Drawn after the terrace and the gatehouse, so the opening cuts through both down to the
    // ground line. Its crown at row 65 stays clear of the sigil, which ends near row 52.
    mouth(r, 138, BOTTOM, 20, 58, t.stone);
    // braziers with blue flames on the lowest step
    for (int side = 0; side < 2; ++side) {
        const int bx = side ? 198 : 78, by = BOTTOM - 9;
        Raster b(W, H);
        b.fillRect(bx - 3, by - 8, 7, 8, c::SMOKEY_ASH), b.fillRect(bx - 5, by - 10, 11, 3, c::DIM_GRAY);
        b.outline(c::VALHALLA);
        r.blit(b, 0, 0);
        for (int k = 0; k < 9; ++k) {
            // The flame narrows as it rises: the half-width goes 4, 4, 3, 3, 2, 2, 1, 1, 0,
            // turning from dark blue to pale every three rows.
            const int w2 = std::max(0, 4 - k / 2);
            r.hline(bx - w2, bx + w2, by - 11 - k,
                    k < 3   ? c::ROYAL_BLUE
                    : k < 6 ? c::CORNFLOWER
                            : c::LIGHT_STEEL);
        }
    }
    return r;
}

// --- the Soul Collector's tomb (235 x 137) -------------------------------------------------------
Raster soulTomb() {
    constexpr int W = 235, H = 137, BOTTOM = 135;
    const Theme& t = THEMES[1];
    Raster r(W, H);
    Raster h = hill(W, H, BOTTOM, 50, 800, 8);
    rock(h, mat::sand, c::STINGER, 801, 8.0);
    h.outline(c::VALHALLA);
    r.blit(h, 0, 0);
    // stepped base
    for (int s = 0; s < 4; ++s) {
        Raster st(W, H);
        // Four steps of 6 rows on a pitch of 6 stack without overlap. The highest starts at row
        // 111, right under the body, whose last row is 110.
        const int y = BOTTOM - 6 - s * 6, inset = 24 + s * 10;
        st.fillRect(inset, y, W - inset * 2, 6, c::TWINE);
        masonry(st, t.stone, c::STINGER, 6, 18, 810 + s);
        st.outline(c::VALHALLA);
        r.blit(st, 0, 0);
    }
    // the mausoleum body, columns and pediment
    Raster body(W, H);
    body.fillRect(64, 40, 107, BOTTOM - 24 - 40, c::TWINE);
    masonry(body, t.stone, c::STINGER, 10, 20, 820);
    body.outline(c::VALHALLA);
    r.blit(body, 0, 0);
    for (int i = 0; i < 4; ++i) {
        // The last two columns are moved 11 to the right, to x 137 and 165. That widens the middle
        // gap to 29 pixels for the door, against 18 between the outer pairs.
        const int x = 70 + i * 28 + (i >= 2 ? 11 : 0);
        Raster col(W, H);
        col.fillRect(x, 46, 10, BOTTOM - 24 - 46, c::PANCHO);
        // The column is shaded by hand with a bright line near the left and two dark ones at the
        // right. The capital and base are drawn over the ends of these lines.
        col.vline(x + 1, 46, BOTTOM - 25, c::WHITE);
        col.vline(x + 8, 46, BOTTOM - 25, c::TWINE), col.vline(x + 9, 46, BOTTOM - 25, c::STINGER);
        col.fillRect(x - 2, 42, 14, 4, c::PANCHO), col.fillRect(x - 2, BOTTOM - 28, 14, 4, c::PANCHO);
        col.outline(c::VALHALLA);
        r.blit(col, 0, 0);
    }
    Raster ped(W, H);
    ped.fillPolygon({{56, 42}, {117, 8}, {179, 42}}, c::TWINE);
    ped.fillRect(56, 36, 124, 7, c::PANCHO);
    // The bevel has to run before the eye is drawn, or it could recolour it.
    bevel(ped, t.stone, 2);
    // a teal soul-eye in the pediment
    ped.fillEllipse(117, 26, 10, 5, t.accent.shadow);
    ped.fillEllipse(117, 26, 6, 3.5, t.accent.base);
    ped.fillEllipse(117, 26, 2.5, 2.5, t.accent.light);
    ped.set(116, 25, c::WHITE);
    ped.outline(c::VALHALLA);
    r.blit(ped, 0, 0);
    mouth(r, 117, BOTTOM, 18, 56, t.stone);
    // teal glow deep in the door, and skulls on the steps
    for (int y = BOTTOM - 50; y < BOTTOM - 16; ++y)
        for (int x = 104; x <= 130; ++x)
            if (r.get(x, y) == c::BLACK && dither(x, y, 0.18)) r.set(x, y, c::VENICE_BLUE);
    for (int side = 0; side < 2; ++side) {
        const int sx = side ? 160 : 74, sy = BOTTOM - 10;
        Raster sk(W, H);
        sk.fillCircle(sx, sy, 3.5, c::LIGHT_STEEL);
        sk.fillRect(sx - 2, sy + 2, 5, 2, c::LIGHT_STEEL);
        bevelColor(sk, c::LIGHT_STEEL, Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE});
        // The eye holes follow the shading for the same reason as in the pediment.
        sk.set(sx - 1, sy, c::VALHALLA), sk.set(sx + 1, sy, c::VALHALLA);
        sk.outline(c::VALHALLA);
        r.blit(sk, 0, 0);
    }
    return r;
}

// --- the snow cave (226 x 147) ----------------------------------------------------------------------
Raster snowCave() {
    constexpr int W = 226, H = 147, BOTTOM = 145;
    const Theme& t = THEMES[2];
    Raster r(W, H);
    // a mountain with two peaks
    Raster m(W, H);
    for (int x = 0; x < W; ++x) {
        // Each peak is a straight-sided cone, and the higher of the two wins in each column, which
        // leaves a notch between them. Column 85 rises 140 rows to row 5, column 160 rises 118
        // rows to row 27, before the noise moves them by a few rows.
        const double a = std::max(0.0, 1 - std::abs(x - 85.0) / 90.0),
                     b = std::max(0.0, 1 - std::abs(x - 160.0) / 70.0);
        const double hgt = std::max(a * 140, b * 118) + (fbm(x / 9.0, 0.2, 900, 3) - 0.5) * 12;
        m.vline(x, std::max(0, int(BOTTOM - hgt)), BOTTOM, c::WHITE);
    }
    // Rock goes on first because it shades the whole mass; the snow is painted on top of it.
    rock(m, Ramp{c::TOPAZ, c::HEATHER, c::LIGHT_STEEL}, c::DIM_GRAY, 901, 9.0);
    // snow fields on the upper slopes and ledges
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!m.opaque(x, y)) continue;
            const double v = fbm(x / 12.0, y / 7.0, 902, 3);
            // The limit for snow rises from 0.5 at the top to 0.75 at the bottom, so the fields
            // thin out downward. Values 0.12 above it are pure white, which gives each patch a
            // bright core and a greyer border. The noise is stretched sideways, so the patches lie
            // like ledges.
            if (v > 0.5 + y / double(H) * 0.25)
                m.set(x, y, v > 0.62 + y / double(H) * 0.25 ? c::WHITE : c::LIGHT_STEEL);
        }
    capTop(m, m, 6, Ramp{c::LIGHT_STEEL, c::WHITE, c::WHITE}, 903);
    m.outline(c::VALHALLA);
    r.blit(m, 0, 0);
    // the ice-rimmed mouth with icicles
    mouth(r, 113, BOTTOM, 24, 50, Ramp{t.accent.base, t.accent.light, c::WHITE});
    for (int k = 0; k < 9; ++k) {
        // Icicles stand about five columns apart with lengths 4, 5, 6, 7, 8, 9, 4, 5, 6, worked
        // out from k without any noise.
        const int x = 92 + k * 5 + (k % 2), len = 4 + (k * 7) % 6;
        // The start row drops with distance from the centre to follow the arch roughly: column 112
        // starts at row 95, column 92 at 95 + 11 = 106.
        const int y0 = BOTTOM - 50 + int(std::abs(x - 113) * 0.55);
        r.vline(x, y0, y0 + len, c::LIGHT_STEEL), r.set(x, y0 + len, c::WHITE), r.set(x + 1, y0, c::VIKING);
    }
    // frost crystals at the sides of the mouth
    for (int side = 0; side < 2; ++side) {
        Raster cr(W, H);
        const int x = side ? 146 : 80;
        const int hs[3] = {16, 11, 8};
        for (int k = 0; k < 3; ++k) {
            // The crystals step outward from the mouth on both sides and get shorter, 16, 11 and 8
            // rows.
            const int cx = x + (side ? k * 6 : -k * 6);
            cr.fillPolygon({{cx - 3, BOTTOM}, {cx, BOTTOM - hs[k]}, {cx + 3, BOTTOM}}, c::VIKING);
        }
        bevelColor(cr, c::VIKING, Ramp{c::VENICE_BLUE, c::VIKING, c::WHITE});
        cr.outline(c::VENICE_BLUE);
        r.blit(cr, 0, 0);
    }
    return r;
}

// --- the snake pit (223 x 75) -----------------------------------------------------------------------
Raster snakePit() {
    constexpr int W = 223, H = 75, BOTTOM = 73;
    const Theme& t = THEMES[3];
    Raster r(W, H);
    Raster ledge = hill(W, H, BOTTOM, 44, 1000, 12);
    rock(ledge, t.stone, c::VALHALLA, 1001, 7.0);
    capTop(ledge, ledge, 5, mat::leaf, 1002);
    ledge.outline(c::VALHALLA);
    r.blit(ledge, 0, 0);
    // a great snake head carved in the rock: its open jaws are the way in
    Raster head(W, H);
    head.fillEllipse(111, 44, 42, 24, c::DELL);
    head.fillPolygon({{70, 50}, {111, 73}, {152, 50}}, c::DELL);
    rock(head, Ramp{c::VERDIGRIS, c::DELL, c::RAIN_FOREST}, c::OPAL, 1003, 5.0);
    // scales
    for (int y = 24; y < 60; y += 4)
        for (int x = 74 + (y / 4 % 2) * 3; x < 150; x += 6)
            if (head.opaque(x, y) && head.opaque(x + 2, y + 1))
                head.set(x, y, c::VERDIGRIS), head.set(x + 1, y + 1, c::VERDIGRIS);
    // eyes
    for (int side = 0; side < 2; ++side) {
        const int ex = side ? 138 : 84;
        // The eyes come after the scales and cover them; a black rim, a gold iris and a slit pupil
        // are laid in that order.
        head.fillEllipse(ex, 36, 7, 4, c::BLACK);
        head.fillEllipse(ex, 36, 5, 3, c::TAHITI_GOLD);
        head.vline(ex, 33, 39, c::BLACK), head.set(ex - 2, 35, c::GOLDEN_FIZZ);
    }
    head.outline(c::VALHALLA);
    r.blit(head, 0, 0);
    // The opening goes over the finished head, and its crown at row 47 is the line from which the
    // fangs hang.
    mouth(r, 111, BOTTOM, 22, 26, t.stone);
    // fangs over the opening
    for (int side = 0; side < 2; ++side) {
        const int fx = side ? 124 : 98;
        r.fillPolygon({{fx - 3, BOTTOM - 26}, {fx + 3, BOTTOM - 26}, {fx, BOTTOM - 14}}, c::WHITE);
        r.line(fx + 2, BOTTOM - 26, fx, BOTTOM - 15, c::HEATHER);
        r.line(fx - 3, BOTTOM - 26, fx, BOTTOM - 14, c::VALHALLA);
    }
    // vines hanging from the ledge
    for (int i = 0; i < 10; ++i) {
        const int x = 20 + i * 20 + (i * 7) % 9;
        const int len = 6 + (i * 5) % 12;
        // The search runs on the finished picture, so a vine hangs from whatever is highest in its
        // column, ledge or head. If the column is empty, top ends at H and the loop below draws
        // nothing, because it stops at BOTTOM.
        int top = 0;
        while (top < H && !r.opaque(x, top)) ++top;
        for (int y = top; y < top + len && y < BOTTOM; ++y)
            r.set(x + int(std::lround(std::sin(y * 0.6) * 0.8)), y, y % 3 ? c::CHRISTI : c::DELL);
    }
    return r;
}

// --- the Black Church (168 x 163) -------------------------------------------------------------------
Raster blackChurch() {
    constexpr int W = 168, H = 163, BOTTOM = 161;
    const Theme& t = THEMES[6];
    Raster r(W, H);
    const Ramp st{c::BLACK, c::OPAL, c::SMOKEY_ASH};
    // side aisles
    Raster aisle(W, H);
    // The two aisles mirror each other about column 83.5; a change to one needs the matching
    // change to the other.
    aisle.fillPolygon({{6, BOTTOM}, {6, 92}, {40, 74}, {40, BOTTOM}}, c::OPAL);
    aisle.fillPolygon({{161, BOTTOM}, {161, 92}, {127, 74}, {127, BOTTOM}}, c::OPAL);
    masonry(aisle, st, c::BLACK, 8, 14, 1100);
    aisle.line(6, 92, 40, 74, t.accent.shadow), aisle.line(161, 92, 127, 74, t.accent.shadow);
    aisle.outline(c::BLACK);
    r.blit(aisle, 0, 0);
    // nave with a steep gable and a spire
    Raster nave(W, H);
    nave.fillRect(38, 64, 92, BOTTOM - 64, c::OPAL);
    nave.fillPolygon({{34, 66}, {84, 22}, {134, 66}}, c::OPAL);
    nave.fillPolygon({{76, 26}, {84, 0}, {92, 26}}, c::OPAL);
    masonry(nave, st, c::BLACK, 9, 16, 1101);
    // Roof edges are drawn over the masonry, lighter on the left slopes and darker on the right,
    // as if lit from the left.
    nave.line(34, 66, 84, 22, t.accent.base), nave.line(84, 22, 134, 66, t.accent.shadow);
    nave.line(76, 26, 84, 0, t.accent.base), nave.line(84, 0, 92, 26, t.accent.shadow);
    nave.outline(c::BLACK);
    r.blit(nave, 0, 0);
    // a rose window in blood red
    r.fillCircle(84, 62, 13, c::BLACK);
    r.fillCircle(84, 62, 11, c::LOULOU);
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4;
        // Eight spokes divide the window, and each pane is centred half a step, 22.5 degrees,
        // further on, so it falls between two spokes.
        r.line(84, 62, int(84 + std::cos(a) * 11), int(62 - std::sin(a) * 11), c::BLACK);
        r.fillCircle(84 + std::cos(a + PI / 8) * 7, 62 - std::sin(a + PI / 8) * 7, 2, c::BROWN);
    }
    // The boss comes last and hides the point where the spokes meet.
    r.fillCircle(84, 62, 3, c::MANDY), r.set(83, 61, c::PANCHO);
    // gold cross on the spire and narrow windows on the aisles
    r.vline(84, 0, 6, t.accent.light), r.hline(82, 86, 2, t.accent.light);
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 2; ++k) {
            const int x = side ? 136 + k * 12 : 17 + k * 12;
            r.fillRect(x, 104, 4, 16, c::BLACK), r.fillRect(x + 1, 106, 2, 12, c::BROWN),
                r.set(x + 1, 106, c::MANDY);
        }
    // buttress pinnacles
    for (int x : {36, 128}) {
        Raster p(W, H);
        p.fillRect(x, 56, 5, BOTTOM - 56, c::SMOKEY_ASH);
        p.fillPolygon({{x, 56}, {x + 2, 44}, {x + 4, 56}}, c::SMOKEY_ASH);
        bevel(p, st, 1);
        p.outline(c::BLACK);
        r.blit(p, 0, 0);
    }
    // The pointed form is used here. Its frame ends about three pixels outside the opening,
    // columns 68 to 100, so the candles at 62 and 106 stand clear of it.
    mouth(r, 84, BOTTOM, 16, 52, Ramp{t.accent.shadow, t.accent.base, t.accent.light}, true);
    // candle glow at the door's foot
    for (int side = 0; side < 2; ++side) {
        const int x = side ? 106 : 62;
        r.fillRect(x, BOTTOM - 8, 2, 7, c::PANCHO);
        r.set(x, BOTTOM - 10, c::GOLDEN_FIZZ), r.set(x, BOTTOM - 9, c::TAHITI_GOLD),
            r.set(x + 1, BOTTOM - 9, c::BROWN);
    }
    return r;
}

// --- the lava mouth (168 x 100) ---------------------------------------------------------------------
Raster lavaMouth() {
    constexpr int W = 168, H = 100, BOTTOM = 98;
    const Theme& t = THEMES[4];
    Raster r(W, H);
    Raster h = hill(W, H, BOTTOM, 90, 1200, 14);
    rock(h, Ramp{c::LOULOU, c::OILED_CEDAR, c::ROPE}, c::VALHALLA, 1201, 6.0);
    // glowing cracks of lava
    Noise n(1202);
    for (int k = 0; k < 7; ++k) {
        // Each crack is a random walk of eight pieces that always heads downward.
        int x = n.range(20, 148), y = n.range(20, 80);
        for (int s = 0; s < 8; ++s) {
            const int nx = x + n.range(-4, 4), ny = y + n.range(1, 4);
            // A piece is drawn if both its ends lie on the hill. The walk goes on either way, so a
            // crack may leave the mass and come back. One piece in three or so (s = 0, 3, 6) is
            // brighter.
            if (h.opaque(nx, ny) && h.opaque(x, y))
                h.line(x, y, nx, ny, s % 3 ? t.accent.base : t.accent.light);
            x = nx, y = ny;
        }
    }
    h.outline(c::VALHALLA);
    r.blit(h, 0, 0);
    // a smoking vent on top
    for (int y = 0; y < 14; ++y) {
        const int x = 84 + int(std::lround(std::sin(y * 0.5) * 2));
        // The smoke skips every fourth row, which breaks the column into puffs, and darkens from
        // row 7 down on its left side.
        if (y % 4 != 3) r.set(x, y, y < 7 ? c::DIM_GRAY : c::SMOKEY_ASH), r.set(x + 1, y, c::SMOKEY_ASH);
    }
    mouth(r, W / 2, BOTTOM, 20, 40, Ramp{c::VALHALLA, c::LOULOU, c::OILED_CEDAR});
    // the mouth breathes orange from the depths
    for (int y = BOTTOM - 40; y < BOTTOM; ++y)
        for (int x = W / 2 - 20; x <= W / 2 + 20; ++x)
            if (r.get(x, y) == c::BLACK) {
                // heat rises from 0 at the crown's row to 0.975 at the last row, so up to about 54
                // percent of the black is filled. Rows above 0.8, the lowest seven, glow orange
                // and the others brown. The steps are not BLACK and stay visible.
                const double heat = (y - (BOTTOM - 40)) / 40.0;
                if (dither(x, y, heat * 0.55)) r.set(x, y, heat > 0.8 ? c::TAHITI_GOLD : c::BROWN);
            }
    // lava pooling at the threshold
    r.fillEllipse(W / 2, BOTTOM - 1, 16, 2, t.accent.base);
    r.hline(W / 2 - 8, W / 2 + 8, BOTTOM - 1, t.accent.light);
    return r;
}

// Registers the mouths by name. The two generic strips run through the looks in the same order, so
// a frame number means the same ground in both; a new look needs an entry in the table in
// genericMouth and a higher limit in both loops.
void family() {
    using art::addImage;
    addImage("DUNGEONENTRANCE", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 5; ++f) fr.push_back(genericMouth(f, false));
        return row(fr);
    });
    addImage("DUNGEONENTRANCEDESTROYED", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 5; ++f) fr.push_back(genericMouth(f, true));
        return row(fr);
    });
    addImage("DUNGEONSPIRIT", wizardTemple);
    addImage("DUNGEONTHEIF", soulTomb);
    addImage("SNOWCAVE", snowCave);
    addImage("DUNGEONSNAKE", snakePit);
    addImage("DEMON01", blackChurch);
    addImage("LAVA01", lavaMouth);
}

} // namespace

// As in Effects.cpp, the function named here is private to its own file.
ART_FAMILY(family);
