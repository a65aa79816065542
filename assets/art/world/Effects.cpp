// One-shot combat and movement effects: hits, blocks, auras, swings, shock waves, level-up, puffs.
#include <cmath>

#include "Registry.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

constexpr double PI = 3.14159265358979323846;

// --- level-up ----------------------------------------------------------------------------------------
Raster levelUpBeam() {
    // drawn half as wide and three times as tall: a white core with gold edges, thinning upward
    Raster r(8, 32);
    // The beam gets denser downward. keep is the share handed to dither: in the two middle columns
    // it climbs from 0.21 in the top row to 0.96 in the bottom one, while columns 1 and 6 run 0.18
    // lower at 0.07 to 0.82.
    for (int y = 0; y < 32; ++y) {
        const double t = y / 31.0; // 0 top, 1 bottom
        for (int x = 0; x < 8; ++x) {
            // 3.5 lies midway between columns 3 and 4, so the colours mirror left and right:
            // columns 3 and 4 have d 0.14 (white), 2 and 5 have 0.43 (pale gold), 1 and 6 have
            // 0.71 (deep gold).
            const double d = std::abs(x - 3.5) / 3.5; // 0 centre .. 1 edge
            Color col = d < 0.3 ? c::WHITE : d < 0.6 ? c::GOLDEN_FIZZ : c::TAHITI_GOLD;
            const double keep = 0.25 + 0.75 * t - d * 0.25;
            // Columns 0 and 7 reach d = 1.0 and stay empty, so the beam is six pixels wide inside
            // its eight-pixel picture.
            if (d >= 0.95) continue;
            if (keep >= 0.999 || dither(x, y, keep)) r.set(x, y, col);
        }
    }
    return r;
}

// The rings go down first, then the runes on a circle of radius 12 between them, and the tick
// last, because it has to run across the runes at the right and the left. Its arms differ in
// colour, white to the right and gold to the left, so a half turn can also be told apart.
Raster levelUpGround() {
    // a turning ring of light with eight runes, so the turn shows
    Raster r(35, 35);
    ring(r, 17.5, 17.5, 13.5, 16.0, c::TAHITI_GOLD);
    ring(r, 17.5, 17.5, 14.2, 15.3, c::GOLDEN_FIZZ);
    ring(r, 17.5, 17.5, 9.0, 10.0, c::TAHITI_GOLD);
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4;
        // The sine is subtracted because rows count downward; the runes therefore run
        // counter-clockwise from the right. For i = 1 the offset is 12 * 0.707 = 8.49, which lands
        // on pixel (25, 9).
        const int x = int(std::floor(17.5 + std::cos(a) * 12)), y = int(std::floor(17.5 - std::sin(a) * 12));
        // Runes alternate between a 3 x 3 block with a white heart on the four main directions and
        // a three-pixel corner on the diagonals.
        if (i % 2 == 0) {
            r.fillRect(x - 1, y - 1, 3, 3, c::GOLDEN_FIZZ);
            r.set(x, y, c::WHITE);
        } else {
            r.set(x, y, c::WHITE), r.set(x + 1, y, c::GOLDEN_FIZZ), r.set(x, y + 1, c::GOLDEN_FIZZ);
        }
    }
    // one long tick across the ring so its turning reads at once
    for (int k = 8; k <= 16; ++k) r.set(17 + k, 17, c::WHITE), r.set(17 - k, 18, c::GOLDEN_FIZZ);
    return r;
}

// --- marks and small signs ---------------------------------------------------------------------------
Raster clickWave(int f) {
    Raster r(16, 16);
    // The radius grows 2.0, 3.45, 4.9, 6.35, 7.8 over the five frames. The last value just fits
    // the 8 pixels from centre to edge, so a sixth frame would need a larger picture.
    const double rad = 2.0 + f * 1.45;
    ring(r, 8, 8, rad - (f < 3 ? 1.2 : 0.8), rad, f < 2 ? c::WHITE : c::LIGHT_STEEL, 0.75);
    if (f >= 3) erode(r, f == 3 ? 0.75 : 0.45, 31 + f);
    // Centre (8, 8) is the corner shared by four pixels, hence a 2 x 2 dot for the first flash.
    if (f == 0) r.set(7, 7, c::WHITE), r.set(8, 8, c::WHITE), r.set(7, 8, c::WHITE), r.set(8, 7, c::WHITE);
    return r;
}

Raster swordBuff(int f) {
    // white: the game multiplies it by the weapon colour
    Raster r(7, 7);
    // The sparkle's size falls 3, 2, 1 with the frame; the first frame also gets two diagonal
    // pixels that make it look fuller. A frame outside 0 to 2 gives an empty picture.
    if (f == 0) sparkle(r, 3, 3, 3, c::WHITE, c::LIGHT_STEEL), r.set(2, 2, c::WHITE), r.set(4, 4, c::WHITE);
    if (f == 1) sparkle(r, 3, 3, 2, c::WHITE, c::LIGHT_STEEL);
    if (f == 2) sparkle(r, 3, 3, 1, c::WHITE, c::HEATHER);
    return r;
}

Raster attackWarn(int f) {
    // Both frames share one grid and differ in fill colour and in the white glint of frame 0, so
    // switching between them makes the sign blink without moving.
    Raster r = art::fromGrid(
        {" oo ", "oYYo", "oYYo", "oYYo", "oYYo", "oYYo", " YY ", " oo ", "    ", " oo ", "oYYo", " oo "},
        {{'o', c::VALHALLA}, {'Y', f == 0 ? c::GOLDEN_FIZZ : c::TAHITI_GOLD}});
    if (f == 0) r.set(1, 1, c::WHITE);
    return r;
}

Raster stunStars(int f) {
    // three small stars on a tilted orbit; the one behind is dimmer
    Raster r(9, 11);
    for (int i = 0; i < 3; ++i) {
        // Each frame turns the orbit by a quarter and the stars sit a third of a turn apart. A
        // fifth frame would equal the first, so the four frames loop without a jump.
        const double a = (f / 4.0 + i / 3.0) * 2 * PI;
        // The cosine term in y tilts the orbit. At frame 0 the third star has a = 240 degrees, so
        // x = 4 - 1.7 = 2.3 and y = 6 - 1.39 + 0.6 = 5.21, which rounds to pixel (2, 5).
        const double x = 4 + std::cos(a) * 3.4, y = 6 + std::sin(a) * 1.6 - std::cos(a) * 1.2;
        // Rows count downward, so a positive sine is the near, lower side. The limit of -0.2 lets
        // a star stay bright slightly past the sides; at 240 degrees the sine is -0.87 and the
        // star is drawn as one dim pixel.
        const bool front = std::sin(a) > -0.2;
        const int xi = int(std::lround(x)), yi = int(std::lround(y));
        if (front) {
            sparkle(r, xi, yi, 1, c::WHITE, c::GOLDEN_FIZZ);
        } else {
            r.set(xi, yi, c::TAHITI_GOLD);
        }
    }
    r.outline(c::VALHALLA);
    return r;
}

Raster thiefShadow() {
    // the hero's hooded outline while sneaking: dark, a faint cool rim on the lit side
    Raster m = art::fromGrid(
        {
            "     xxxxx     ", "    xxxxxxx    ", "   xxxxxxxxx   ", "   xxxxxxxxx   ", "   xxxxxxxxx   ",
            "   xxxxxxxxx   ", "    xxxxxxx    ", "   xxxxxxxxx   ", "  xxxxxxxxxxx  ", " xxxxxxxxxxxxx ",
            " xxxxxxxxxxxxx ", " xxxxxxxxxxxxx ", " xxxxxxxxxxxxx ", "xxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxx",
            "xxxxxxxxxxxxxxx", "xx xxxxxxxxx xx", "x  xxxxxxxxx  x", "   xxxxxxxxx   ", "   xxxxxxxxx   ",
            "   xxxxxxxxx   ", "   xxxxxxxxx   ", "   xxxx xxxx   ", "   xxxx xxxx   ", "   xxxx xxxx   ",
            "   xxx   xxx   ", "  xxxx   xxxx  ", "  xxxx   xxxx  ",
        },
        {{'x', c::VALHALLA}});
    Raster r = m;
    // The shading runs before the eyes are set, since it recolours the figure and could otherwise
    // paint over them.
    bevel(r, Ramp{c::BLACK, c::VALHALLA, c::DEEP_KOAMARU});
    // two pale eyes under the hood
    r.set(6, 4, c::HEATHER), r.set(8, 4, c::HEATHER);
    return r;
}

Raster redPortal(int f) {
    // f0-f3 open from a slit to a full oval; f3-f5 swirl
    Raster r(48, 64);
    // With these factors rx becomes 4.4, 9.2, 14 and then 18, while the height stays fixed. The
    // portal therefore widens sideways from a slit instead of growing from a point.
    const double open = f == 0 ? 0.15 : f == 1 ? 0.45 : f == 2 ? 0.75 : 1.0;
    const double rx = 16 * open + 2, ry = 27;
    const double cx = 24, cy = 33;
    // Four ellipses are stacked from large to small, each leaving a rim of the one below. The
    // black heart needs rx above 5, so frame 0 (rx 4.4) shows just the coloured slit.
    r.fillEllipse(cx, cy, rx + 2, ry + 2, c::BROWN);
    r.fillEllipse(cx, cy, rx + 0.5, ry, c::MANDY);
    r.fillEllipse(cx, cy, rx - 1.5, ry - 2, c::LOULOU);
    if (rx > 5) r.fillEllipse(cx, cy, rx - 4, ry - 5, c::BLACK);
    // swirl bands turn with the frame
    const double turn = (f - 3) * 0.7;
    // Three spiral arms, about a third of a turn apart (2.09 radians), wind inward: rr falls from
    // 1 at the rim to nearly 0 at the centre while the angle advances 5.5 radians. The step of
    // 0.05 is small enough to leave few gaps along an arm.
    if (rx > 6)
        for (int k = 0; k < 3; ++k)
            for (double t = 0; t < 5.5; t += 0.05) {
                const double a = t + turn + k * 2.09;
                const double rr = 1 - t / 5.5;
                const int x = int(std::floor(cx + std::cos(a) * (rx - 4) * rr));
                const int y = int(std::floor(cy + std::sin(a) * (ry - 5) * rr));
                // Testing the pixel's colour first keeps the arms inside the dark heart; the rim
                // colours are left alone, and a pixel already turned BROWN is not darkened again
                // by a later arm.
                if (r.get(x, y) == c::BLACK || r.get(x, y) == c::LOULOU)
                    r.set(x, y, rr > 0.5 ? c::BROWN : c::LOULOU);
            }
    // sparks at the rim
    Noise n(600 + f);
    // The seed changes with the frame, so the six sparks sit elsewhere each time. They are placed
    // just outside the rim and before the outline, which therefore goes round them too.
    for (int i = 0; i < 6; ++i) {
        const double a = n.span(0, 2 * PI);
        const int x = int(cx + std::cos(a) * (rx + 3)), y = int(cy + std::sin(a) * (ry + 2));
        r.set(x, y, i % 2 ? c::TAHITI_GOLD : c::GOLDEN_FIZZ);
    }
    r.outline(c::LOULOU);
    return r;
}

// --- shadows (soft, black at part opacity: they sit on every floor) -------------------------------
Raster shadow(int w, int h, int picW, int picH) {
    // w and h size the ellipse, picW and picH the picture. The ellipse stays in the top left
    // corner: SHADOW_01 is 13 x 10 in a 16 x 16 picture, so three columns on the right and six
    // rows below remain empty.
    Raster r(picW, picH);
    const double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0, ry = h / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Adding 0.5 measures from the pixel's middle, which keeps the ellipse symmetrical for
            // even and odd sizes alike.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d = dx * dx + dy * dy;
            if (d > 1.0) continue;
            // d is a squared distance, so the steps lie further out than they seem: 0.55 is about
            // 74 percent of the radius and 0.85 about 92 percent. Opacity drops from 110 to 84 to
            // 56 of 255 towards the edge.
            const std::uint8_t a = d < 0.55 ? 110 : d < 0.85 ? 84 : 56;
            r.set(x, y, art::withAlpha(c::BLACK, a));
        }
    return r;
}

// --- swings and rings --------------------------------------------------------------------------------
Raster slash(int f, bool variant) {
    // a crescent swept left to right; tinted to the swing colour, then fading back to these tones
    Raster r(23, 10);
    // The circle's centre lies below the ten-row picture, so just the top of the ring shows as a
    // shallow crescent. Both variants peak at row 1.5 (16 - 14.5 and 14 - 12.5); the smaller
    // radius curves more tightly. Change cy and ro together to keep that height.
    const double cx = 11.5, cy = variant ? 14.0 : 16.0, ro = variant ? 12.5 : 14.5;
    // Angles are in degrees: the stroke starts at the left (105 to 178), spans nearly the whole
    // crescent in frame 1 (18 to 165) and leaves its tail at the right (5 to 95).
    const double span0 = f == 0 ? 105 : f == 1 ? 18 : 5, span1 = f == 0 ? 178 : f == 1 ? 165 : 95;
    const double thick = f == 1 ? 3.2 : 2.0;
    arc(r, cx, cy, ro - thick, ro, span0, span1, c::LIGHT_STEEL);
    arc(r, cx, cy, ro - thick * 0.5, ro, span0, span1, c::WHITE);
    if (f == 2) erode(r, 0.6, 9);
    if (f == 1) arc(r, cx, cy, ro - thick - 1.5, ro - thick, 60, 140, c::HEATHER);
    return r;
}

Raster shockWave(int f) {
    Raster r(64, 64);
    const double radii[] = {7, 13, 19, 24, 28, 31};
    // The frame indexes the table directly, so f must be 0 to 5. The last radius, 31, stays within
    // the 32 pixels from centre to edge.
    const double rad = radii[f];
    const double thick = f < 3 ? 4.0 : f == 3 ? 3.0 : f == 4 ? 2.0 : 1.4;
    // The three bands overlap, so they are drawn from dark to bright. In frame 1 (radius 13,
    // thickness 4) grey covers 9 to 13, light steel 10.6 to 12.4 and white 11.6 to 12.6, which
    // puts the brightest line near the leading edge.
    ring(r, 32, 32, rad - thick, rad, c::HEATHER);
    ring(r, 32, 32, rad - thick * 0.6, rad - thick * 0.15, c::LIGHT_STEEL);
    ring(r, 32, 32, rad - thick * 0.35, rad - thick * 0.1, c::WHITE);
    if (f == 0) r.fillCircle(32, 32, 3, c::WHITE);
    // Thinning comes before the dust, so the dust pixels are not thinned with the wave.
    if (f >= 4) erode(r, f == 4 ? 0.7 : 0.4, 77 + f);
    // dust kicked out along the wave
    Noise n(90 + f);
    // Dust lies up to 3 pixels beyond the ring. Frame 4 reaches 28 + 3 = 31 and still fits; frame
    // 5 would reach 34 and leave the picture, so it gets none.
    if (f >= 1 && f <= 4)
        for (int i = 0; i < 10; ++i) {
            const double a = n.span(0, 2 * PI), d = rad + n.span(0, 3);
            r.set(int(32 + std::cos(a) * d), int(32 + std::sin(a) * d), c::LIGHT_STEEL);
        }
    return r;
}

Raster spinWhirl(int f) {
    // drawn as a flat silhouette in the weapon colour, so only the shape counts
    Raster r(64, 64);
    // Four frames turn by 90 degrees each, and the last two by 45 as the whirl slows, thins and
    // breaks up.
    const double base = f < 4 ? f * 90.0 : 360 + (f - 4) * 45.0;
    const int blades = 3;
    for (int b = 0; b < blades; ++b) {
        const double a0 = base + b * 120.0;
        const double outer = f < 4 ? 29 : f == 4 ? 30 : 31;
        const double thick = f < 4 ? 6 : f == 4 ? 4 : 2;
        // A blade covers 80 degrees in eight pieces of 10, and the extra degree on each piece
        // closes the seam to the next. With thickness 6 the first piece is 1.5 pixels thick and
        // the last 5.4; the last two pieces are white.
        for (int k = 0; k < 8; ++k) {
            // each blade tapers along its sweep
            const double t = k / 8.0;
            // thick and bright at the leading end (the whirl turns counter-clockwise)
            arc(r, 32, 32, outer - thick * (0.25 + 0.75 * t), outer, a0 + t * 80, a0 + (t + 0.125) * 80 + 1,
                k >= 6 ? c::WHITE : c::LIGHT_STEEL);
        }
        // A thin inner streak, 12 to 14 pixels inside the blade's outer edge, follows the middle
        // of the sweep.
        arc(r, 32, 32, outer - 14, outer - 12, a0 + 20, a0 + 60, c::HEATHER);
    }
    if (f >= 4) erode(r, f == 4 ? 0.75 : 0.45, 5 + f);
    return r;
}

// --- hit marks (17 x 17 unless noted) -----------------------------------------------------------------
Raster hitSpark(int strength, bool fading) {
    // 0 charged (gold, biggest), 1 click or stun (cyan), 2 plain (white)
    Raster r(17, 17);
    const Ramp rp = strength == 0   ? mat::holy
                    : strength == 1 ? mat::magic
                                    : Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE};
    // Every layer scales with out, so strength and fading change one number: a charged hit has
    // 8.2, its fading frame 6.15, and both stay inside the 8.5 pixels to the edge.
    const double out = (strength == 0 ? 8.2 : strength == 1 ? 7.2 : 6.4) * (fading ? 0.75 : 1.0);
    const int points = strength == 0 ? 8 : 6;
    star(r, 8.5, 8.5, points, out * 0.35, out, fading ? 22 : 0, rp.shadow);
    star(r, 8.5, 8.5, points, out * 0.25, out * 0.72, fading ? 22 : 0, rp.base);
    r.fillCircle(8.5, 8.5, out * 0.28, rp.light);
    if (fading) {
        erode(r, 0.6, 3 + strength);
        // The small centre is painted again after the erosion, so the fading spark keeps a solid
        // heart.
        r.fillCircle(8.5, 8.5, 1.2, rp.light);
    }
    return r;
}

Raster critBurst(int f) {
    Raster r(17, 17);
    // Three stars are stacked dark to bright. In frame 1 the eight-pointed ones turn by 22.5
    // degrees, half the 45 between points, so the points fall where the gaps were and the burst
    // seems to flicker.
    star(r, 8.5, 8.5, 8, 3.0, f == 0 ? 8.4 : 6.5, f == 0 ? 0 : 22.5, c::BROWN);
    star(r, 8.5, 8.5, 8, 2.4, f == 0 ? 6.4 : 4.8, f == 0 ? 0 : 22.5, c::TAHITI_GOLD);
    star(r, 8.5, 8.5, 4, 1.6, f == 0 ? 4.6 : 3.2, 45, c::GOLDEN_FIZZ);
    r.fillCircle(8.5, 8.5, 1.6, c::WHITE);
    if (f == 1) erode(r, 0.7, 13);
    return r;
}

Raster cleaveMark(int f, int width) {
    // a heavy chop from the top right to the bottom left, blood-red edged
    Raster r(width, 22);
    const double k = f == 0 ? 1.0 : 0.8;
    // The two red strokes narrow to 80 percent in frame 1 while the white core keeps its width.
    // The ends follow the given width: at 21 the cut runs from (18, 2) to (3, 19).
    thickLine(r, width - 3, 2, 3, 19, 4.5 * k, c::BROWN);
    thickLine(r, width - 3.5, 2.5, 3.5, 18.5, 2.8 * k, c::MANDY);
    thickLine(r, width - 4, 3, 4, 18, 1.2, c::WHITE);
    if (f == 0) {
        thickLine(r, width - 9, 1, width - 14, 9, 1.4, c::MANDY);
        thickLine(r, 9, 20, 14, 13, 1.4, c::MANDY);
    } else {
        erode(r, 0.65, 21);
    }
    return r;
}

Raster parryFlash(int f) {
    // two crossed blades with a spark where they meet
    Raster r(17, 17);
    // The blades get a raster of their own so that the outline and the erosion touch them alone;
    // the spark is added to the result afterwards and stays whole and without a dark edge.
    Raster blades(17, 17);
    blades.line(2, 14, 13, 3, c::LIGHT_STEEL), blades.line(3, 14, 14, 3, c::WHITE);
    blades.line(14, 14, 3, 3, c::LIGHT_STEEL), blades.line(13, 14, 2, 3, c::HEATHER);
    // hilts
    blades.line(1, 12, 4, 15, c::TWINE), blades.line(12, 15, 15, 12, c::TWINE);
    blades.outline(c::VALHALLA);
    if (f == 1) erode(blades, 0.6, 17);
    r.blit(blades, 0, 0);
    if (f == 0)
        star(r, 8.5, 7.5, 4, 1.2, 4.5, 45, c::GOLDEN_FIZZ), r.fillCircle(8.5, 7.5, 1.3, c::WHITE);
    else
        sparkle(r, 8, 7, 2, c::WHITE, c::GOLDEN_FIZZ);
    return r;
}

Raster armorFlash(int f) {
    Raster r(17, 17);
    Raster s(17, 17);
    s.fillPolygon({{3, 2}, {13, 2}, {13, 9}, {8, 15}, {3, 9}}, c::HEATHER);
    bevel(s, mat::paleSteel);
    s.vline(8, 4, 12, c::WHITE), s.hline(5, 11, 6, c::WHITE);
    s.outline(c::VALHALLA);
    if (f == 1) {
        // the flash fades: only the rim is left
        Raster rim(17, 17);
        // Just the dark outline and the LIGHT_STEEL pixels are copied, so the HEATHER field and
        // the white cross vanish. The copy goes to a second raster, which then replaces the shield
        // before the shared blit below.
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x)
                if (s.get(x, y) == c::VALHALLA || s.get(x, y) == c::LIGHT_STEEL) rim.set(x, y, s.get(x, y));
        erode(rim, 0.75, 4);
        s = rim;
    }
    r.blit(s, 0, 0);
    if (f == 0) sparkle(r, 12, 3, 2, c::WHITE, c::LIGHT_STEEL);
    return r;
}

Raster dodgeStreak(int f, bool sideways) {
    // speed lines where the body was; f3 is the faint frame that flickers between the others
    Raster r(15, 29);
    Noise n(sideways ? 200 + f : 100 + f);
    // Line counts fall 7, 6, 5 and then 3 for the faint frame.
    const int lines = f == 3 ? 3 : 7 - f;
    for (int i = 0; i < lines; ++i) {
        if (!sideways) {
            // Integer division spreads the lines over the width and the noise shifts each by up to
            // a pixel: with seven lines the bases are 2, 3, 5, 7, 9, 11 and 13.
            const int x = 2 + (i * 11 / std::max(1, lines - 1)) % 12 + n.range(0, 1);
            // The length is drawn first because it limits the start: a line of 20 may start no
            // lower than row 8, so it ends by row 28, the last of the picture. Later frames
            // shorten it by 2 pixels each.
            const int len = n.range(8, 20) - f * 2, y0 = n.range(3, 28 - len);
            r.vline(x, y0, y0 + len, f == 3 ? c::HEATHER : c::LIGHT_STEEL);
            r.vline(x, y0, y0 + 2, c::WHITE);
        } else {
            const int y = 4 + (i * 22 / std::max(1, lines - 1)) + n.range(0, 1);
            const int len = n.range(6, 13) - f, x0 = n.range(1, 14 - len);
            r.hline(x0, x0 + len, y, f == 3 ? c::HEATHER : c::LIGHT_STEEL);
            r.hline(x0, x0 + 1, y, c::WHITE);
        }
    }
    return r;
}

Raster regenBurst(int f) {
    // f1 biggest; f3 smallest (played 3, 2, 1, 2, 3); f0 is never shown
    Raster r(25, 25);
    // One factor scales the ring, the middle cross and the distance of the small crosses. The
    // middle arm is 5, 4 and 3 pixels for frames 1, 2 and 3.
    const double size = f == 1 ? 1.0 : f == 2 ? 0.75 : f == 3 ? 0.5 : 0.3;
    ring(r, 12.5, 12.5, 10 * size - 1.2, 10 * size, c::CHRISTI);
    // four little crosses around, one big in the middle
    auto cross = [&](int x, int y, int arm) {
        // Two dark bars three pixels wide come first, then bright lines one pixel shorter at each
        // end, which leaves a dark border. With arm 1 this shrinks to a 3 x 3 block with a white
        // centre.
        r.fillRect(x - arm, y - 1, arm * 2 + 1, 3, c::DELL);
        r.fillRect(x - 1, y - arm, 3, arm * 2 + 1, c::DELL);
        r.hline(x - arm + 1, x + arm - 1, y, c::ATLANTIS);
        r.vline(x, y - arm + 1, y + arm - 1, c::ATLANTIS);
        r.set(x, y, c::WHITE);
    };
    cross(12, 12, int(std::lround(4 * size + 1)));
    if (size >= 0.5)
        for (int i = 0; i < 4; ++i) {
            // The small crosses sit on the diagonals, clear of the big cross's arms. At full size
            // the offset is 8 * 0.707 = 5.66, so the first one is centred on (18, 6).
            const double a = i * PI / 2 + PI / 4;
            cross(int(12.5 + std::cos(a) * 8 * size), int(12.5 - std::sin(a) * 8 * size), 1);
        }
    return r;
}

Raster phaseShimmer(int f) {
    // a column of cool sparks that flares up and thins out
    Raster r(16, 16);
    // Half a sine wave over seven frames, sampled in the middle of each so the ends are not zero:
    // life is 0.22 in frames 0 and 6 and 1 in frame 3. The spark count follows as 5, 8, 11, 12,
    // 11, 8, 5, and the column widens with it.
    const double life = std::sin((f + 0.5) / 7.0 * PI);
    Noise n(500 + f);
    const int count = 3 + int(life * 9);
    for (int i = 0; i < count; ++i) {
        const int x = 8 + int(std::lround(n.span(-5.5, 5.5) * (0.5 + life * 0.5)));
        const int y = n.range(1, 14);
        if (i % 3 == 0)
            sparkle(r, x, y, 1, c::WHITE, c::VIKING);
        else
            r.vline(x, y, y + n.range(1, 3), i % 2 ? c::VIKING : c::CORNFLOWER);
    }
    if (f == 3) r.ellipse(8, 8, 6, 7, c::VIKING), erode(r, 0.8, 44);
    return r;
}

Raster crown() {
    Raster r = art::fromGrid(
        {
            "                 ",
            "  y     y     y  ",
            " yGy   yGy   yGy ",
            "  Y     Y     Y  ",
            "  YY   YYY   YY  ",
            "  YYY YYYYY YYY  ",
            "  YYYYYYYYYYYYY  ",
            "  YYYYYYYYYYYYY  ",
            "  YRYYYBYYYYRYY  ",
            "  YYYYYYYYYYYYY  ",
            "  ddddddddddddd  ",
            "                 ",
        },
        {{'Y', c::TAHITI_GOLD},
         {'y', c::GOLDEN_FIZZ},
         {'G', c::WHITE},
         {'R', c::BROWN},
         {'B', c::ROYAL_BLUE},
         {'d', c::STINGER}});
    // The shading is given TAHITI_GOLD as its target colour, so that the gems, white tips and dark
    // base band keep theirs. The blank margin in the grid leaves room for the outline that
    // follows.
    Raster body = r;
    bevelColor(body, c::TAHITI_GOLD, mat::gold);
    body.outline(c::VALHALLA);
    return body;
}

Raster berserkMark() {
    // the red vein mark of rage: four bulging curves round a cross-shaped gap
    Raster r = art::fromGrid(
        {
            "                 ",
            "    oo     oo    ",
            "   oRRo   oRRo   ",
            "  oRrRo   oRrRo  ",
            "  oRRo     oRRo  ",
            " oRRo       oRRo ",
            " oRRRoo   ooRRRo ",
            "  oRRRRo oRRRRo  ",
            "   ooooo ooooo   ",
            "                 ",
            "   ooooo ooooo   ",
            "  oRRRRo oRRRRo  ",
            " oRRRoo   ooRRRo ",
            " oRRo       oRRo ",
            "  oRRo     oRRo  ",
            "  oRrRo   oRrRo  ",
            "   oRRo   oRRo   ",
            "    oo     oo    ",
        },
        {{'o', c::VALHALLA}, {'R', c::BROWN}, {'r', c::MANDY}});
    // light the upper-left edge of each curve
    for (int y = 1; y < r.h; ++y)
        for (int x = 1; x < r.w; ++x)
            if (r.get(x, y) == c::BROWN && (r.get(x - 1, y) == c::VALHALLA || r.get(x, y - 1) == c::VALHALLA))
                r.set(x, y, c::MANDY);
    return r;
}

// --- fire and smoke ----------------------------------------------------------------------------------
Raster flare(int f) {
    // rising flame, bottom anchored: 2 small, 1 growing, 0 tallest, 3 dying embers
    Raster r(16, 16);
    const int heights[] = {14, 10, 6, 4};
    // The frame indexes the height table, so f must be 0 to 3.
    const int h = heights[f];
    Noise n(700 + f);
    for (int x = -4; x <= 4; ++x) {
        const double k = 1.0 - std::abs(x) / 5.0;
        // The middle column takes the full height and the others shrink with distance and noise,
        // so the tip stays at a known row: 1 in frame 0, where the loose spark at row 0 then sits
        // right on it.
        const int top = 15 - int(std::lround(h * k * (x == 0 ? 1.0 : n.span(0.6, 1.0))));
        for (int y = 15; y >= top; --y) {
            // t runs from 0 at the base to 1 at the tip. The divisor needs its floor of 1: in
            // frame 3 an outer column can be 4 * 0.2 * 0.6 = 0.48 high, which rounds to none, and
            // 15 - top would be 0.
            const double t = double(15 - y) / std::max(1, 15 - top);
            Color col = t > 0.7 ? c::GOLDEN_FIZZ : t > 0.3 ? c::TAHITI_GOLD : c::BROWN;
            if (std::abs(x) <= 1 && t < 0.6) col = c::GOLDEN_FIZZ;
            // This comes last on purpose: the ember colours replace whatever the two lines above
            // chose, the bright core included.
            if (f == 3) col = t > 0.5 ? c::SMOKEY_ASH : c::BROWN;
            r.set(8 + x, y, col);
        }
    }
    if (f == 0) r.set(8, 0, c::GOLDEN_FIZZ), r.set(6, 3, c::TAHITI_GOLD);
    // The two smoke pixels are set after the erosion so that it cannot remove them.
    if (f == 3) erode(r, 0.6, 71), r.set(7, 5, c::DIM_GRAY), r.set(9, 3, c::SMOKEY_ASH);
    return r;
}

Raster explosion(int f) {
    // f0 flash, f1-f3 fireball, f4-f6 smoke thinning; also flattened to grey, so the shape must read
    Raster r(16, 16);
    const double sizes[] = {3.2, 5.2, 6.8, 7.4, 7.6, 7.6, 7.4};
    // f must be 0 to 6. The size hardly changes from frame 3 on; from frame 4 the cloud fades
    // through its holes instead.
    const double rad = sizes[f];
    Noise n(800 + f);
    std::vector<std::pair<double, double>> lobes;
    // Seven lobes stand round the centre with their angles shifted by at most 0.5 radians, less
    // than the 0.9 between neighbours, so they keep their order and the cloud stays round but
    // uneven.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * PI / 7 + n.span(0, 0.5);
        const double d = rad * n.span(0.45, 0.62);
        lobes.push_back({8 + std::cos(a) * d, 8 - 0.5 + std::sin(a) * d * 0.9});
    }
    const Ramp fireR = f == 0   ? Ramp{c::GOLDEN_FIZZ, c::WHITE, c::WHITE}
                       : f == 1 ? Ramp{c::TAHITI_GOLD, c::GOLDEN_FIZZ, c::WHITE}
                       : f == 2 ? Ramp{c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ}
                       : f == 3 ? Ramp{c::OILED_CEDAR, c::BROWN, c::TAHITI_GOLD}
                                : Ramp{c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ};
    Raster m(16, 16);
    // The lobes are merged into one white mass before the shading, so the light falls on the whole
    // cloud and not on separate balls.
    for (auto [x, y] : lobes) m.fillCircle(x, y, rad * n.span(0.36, 0.48), c::WHITE);
    m.fillCircle(8, 8, rad * 0.55, c::WHITE);
    if (f >= 4) {
        // smoke breaks into puffs with holes
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (m.opaque(x, y) && valueNoise(x / 2.5, y / 2.5, 900 + f) < 0.2 + (f - 4) * 0.18)
                    m.set(x, y, NONE);
    }
    bevel(m, fireR, f >= 4 ? 1 : 2);
    if (f >= 1 && f <= 3) m.fillCircle(7.5, 7.5, rad * 0.3, f == 3 ? c::TAHITI_GOLD : c::GOLDEN_FIZZ);
    m.outline(f >= 4 ? c::SMOKEY_ASH : c::BROWN);
    r.blit(m, 0, 0);
    return r;
}

// --- pictures that no part of the game draws (kept as plain placeholders) --------------------------
Raster ringEffect() {
    Raster r(32, 32);
    ring(r, 16, 16, 12, 15, c::CORNFLOWER);
    ring(r, 16, 16, 13, 14, c::LIGHT_STEEL);
    return r;
}

Raster holyShield() {
    Raster r(17, 17);
    // The same shape and cross as in armorFlash, in gold.
    r.fillPolygon({{3, 2}, {13, 2}, {13, 9}, {8, 15}, {3, 9}}, c::GOLDEN_FIZZ);
    bevel(r, mat::holy);
    r.vline(8, 4, 12, c::WHITE), r.hline(5, 11, 6, c::WHITE);
    r.outline(c::VALHALLA);
    return r;
}

Raster defenceIcon() {
    Raster r(16, 16);
    r.fillPolygon({{3, 2}, {12, 2}, {12, 8}, {7, 13}, {3, 8}}, c::HEATHER);
    bevel(r, mat::paleSteel);
    r.outline(c::VALHALLA);
    return r;
}

Raster furyMark() {
    Raster r(17, 17);
    star(r, 8.5, 8.5, 6, 3, 7.5, 90, c::BROWN);
    star(r, 8.5, 8.5, 6, 2, 5, 90, c::MANDY);
    r.outline(c::VALHALLA);
    return r;
}

Raster rootFront() {
    // An ellipse is drawn round row 20 and rows 0 to 19 are cleared again, which leaves its lower
    // half, the side nearest the viewer.
    Raster r(25, 25);
    r.ellipse(12.5, 20, 9.5, 3.2, c::VIKING);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            if (y < 20) r.set(x, y, NONE);
    return r;
}

// Ties each image name to the function that draws it. Strips with several frames are joined in
// frame order, so a frame's place in the strip equals the f passed to its function. The loop
// limits here must match the tables indexed by f: six radii in shockWave, seven sizes in
// explosion, four heights in flare.
void family() {
    using art::addImage;
    addImage("LEVELUP", levelUpBeam);
    addImage("LEVELUPGROUND", levelUpGround);
    addImage("CLICKWAVE", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 5; ++f) fr.push_back(clickWave(f));
        return row(fr);
    });
    addImage("SWORDBUFF", [] { return row({swordBuff(0), swordBuff(1), swordBuff(2)}); });
    addImage("ATTACK_WARN", [] { return row({attackWarn(0), attackWarn(1)}); });
    addImage("STUN", [] { return row({stunStars(0), stunStars(1), stunStars(2), stunStars(3)}); });
    addImage("THIEF_SHADOW", thiefShadow);
    addImage("REDPORTAL", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 6; ++f) fr.push_back(redPortal(f));
        return row(fr);
    });
    addImage("SHADOW_01", [] { return shadow(13, 10, 16, 16); });
    addImage("SHADOW_02", [] { return shadow(134, 86, 134, 86); });
    addImage("SLASH", [] { return row({slash(0, false), slash(1, false), slash(2, false)}); });
    addImage("SLASH01", [] { return row({slash(0, true), slash(1, true), slash(2, true)}); });
    addImage("STUNATTACK", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 6; ++f) fr.push_back(shockWave(f));
        return row(fr);
    });
    addImage("SPINATTACKFX", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 6; ++f) fr.push_back(spinWhirl(f));
        return row(fr);
    });
    addImage("EFFECT_HIT", [] {
        std::vector<Raster> fr;
        // Six frames from two settings: f % 3 picks the strength and the second half is the fading
        // set, so frame 4 is the fading mark of strength 1.
        for (int f = 0; f < 6; ++f) fr.push_back(hitSpark(f % 3, f >= 3));
        return row(fr);
    });
    addImage("EFFECT_CRIT", [] { return row({critBurst(0), critBurst(1)}); });
    addImage("EFFECT_CLEAVE", [] {
        // two frames on a 22-px pitch: cut 21 wide it is "Cleave", 22 wide "Chop"
        Raster r(44, 22);
        // Each drawing is 21 wide and starts on a multiple of 22, which leaves columns 21 and 43
        // blank. Joining the two with row() would not show that gap in the code, so they are
        // placed by hand.
        r.blit(cleaveMark(0, 21), 0, 0);
        r.blit(cleaveMark(1, 21), 22, 0);
        return r;
    });
    addImage("EFFECT_PARRY", [] { return row({parryFlash(0), parryFlash(1)}); });
    addImage("EFFECT_ARMOR", [] { return row({armorFlash(0), armorFlash(1)}); });
    addImage("EFFECT_DODGE", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 4; ++f) fr.push_back(dodgeStreak(f, false));
        return row(fr);
    });
    addImage("EFFECT_DODGE_01", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 4; ++f) fr.push_back(dodgeStreak(f, true));
        return row(fr);
    });
    addImage("EFFECT_REGEN", [] {
        return row({regenBurst(0), regenBurst(1), regenBurst(2), regenBurst(3)});
    });
    addImage("EFFECT_PHASE", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 7; ++f) fr.push_back(phaseShimmer(f));
        return row(fr);
    });
    addImage("EFFECT_CROWN", crown);
    addImage("EFFECT_BERSERK", berserkMark);
    addImage("MAGICFX_01", [] { return row({flare(0), flare(1), flare(2), flare(3)}); });
    addImage("EXPLOSIONOFX", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 7; ++f) fr.push_back(explosion(f));
        return row(fr);
    });
    addImage("EFFECT_RING", ringEffect);
    addImage("EFFECT_DEVINESHIELD", holyShield);
    addImage("EFFECT_DEFENCEICON", defenceIcon);
    addImage("EFFECT_FURRY", furyMark);
    addImage("MAGICROOTFRONT", rootFront);
}

} // namespace

// family has internal linkage through the unnamed namespace, so the function of the same name in
// Entrances.cpp does not clash with it.
ART_FAMILY(family);
