// Remains and element deaths: gibs, the bursts that stand where a fighter was, blood and footprints.
#include <cmath>

#include "Registry.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

// A plain standing body (the fighter that turns to ice, fire, light ...), feet on row `feet`.
// Drawn as a mask in `col`; callers shade it.
void body(Raster& r, int cx, int feet, Color col, double squash = 1.0) {
    // Heights count upward from the feet and are scaled by squash, so a smaller squash lowers the
    // head and shortens the parts while the soles stay put. With feet 23 and squash 1 the chest
    // covers rows 8 to 14 and the legs 17 to 23; at squash 0.7 they cover 13 to 16 and 19 to 23.
    auto Y = [&](double dy) { return int(std::lround(feet - dy * squash)); };
    r.fillCircle(cx + 0.5, Y(18.5), 3.2 * std::min(1.0, squash + 0.2), col); // head
    // The floor of one row here and below keeps a part visible when rounding puts its top and
    // bottom on the same row.
    r.fillRect(cx - 3, Y(15), 7, std::max(1, Y(8) - Y(15)), col);            // chest
    r.fillRect(cx - 2, Y(8), 5, std::max(1, Y(6) - Y(8)), col);              // hips
    r.fillRect(cx - 4, Y(14), 1, std::max(1, Y(8) - Y(14)), col);            // arms
    r.fillRect(cx + 4, Y(14), 1, std::max(1, Y(8) - Y(14)), col);
    // The legs end at feet + 1 instead of a scaled height, so they reach row `feet` at any squash.
    // Column cx stays empty between them.
    r.fillRect(cx - 2, Y(6), 2, std::max(1, feet + 1 - Y(6)), col); // legs
    r.fillRect(cx + 1, Y(6), 2, std::max(1, feet + 1 - Y(6)), col);
}

// White is only a placeholder: callers cut, bevel or recolour the mask before it reaches a frame.
// The figure stands on column w / 2, which is 8 on the 16-wide frames.
Raster bodyMask(int w, int h, int feet, double squash = 1.0) {
    Raster m(w, h);
    body(m, w / 2, feet, c::WHITE, squash);
    return m;
}

// --- element deaths on a 16 x 25 frame, feet on row 23 ---------------------------------------------
constexpr int EW = 16, EH = 25, FEET = 23;

// Frames 0 and 1 show the whole body, 2 only its lower part, and 3 no body at all. The seed
// depends on f, so a frame always gets the same motes but the motes do not carry over from one
// frame to another.
Raster holyFrame(int f) {
    Raster r(EW, EH);
    Noise n(11 + f);
    if (f <= 1) {
        Raster b = bodyMask(EW, EH, FEET);
        bevel(b, f == 0 ? mat::holy : Ramp{c::GOLDEN_FIZZ, c::WHITE, c::WHITE});
        r.blit(b, 0, 0);
        // Both set calls hang on the dither test through the comma, so a row gets its gold and
        // white pixel together or neither.
        if (f == 1) // a column of light rising from the body
            for (int y = 0; y < 8; ++y)
                if (dither(7, y, y / 8.0)) r.set(7, y, c::GOLDEN_FIZZ), r.set(8, y, c::WHITE);
        r.outline(f == 0 ? c::TAHITI_GOLD : c::GOLDEN_FIZZ);
        // The two sparkles move against each other between frames 0 and 1: the left one from row 6
        // to 8, the right one from row 12 to 9.
        sparkle(r, 2, 6 + f * 2, 1, c::WHITE, c::GOLDEN_FIZZ);
        sparkle(r, 13, 12 - f * 3, 1, c::WHITE, c::GOLDEN_FIZZ);
    } else if (f == 2) {
        // the upper body is gone into motes; the legs still glow
        Raster b = bodyMask(EW, EH, FEET);
        // The cut is made on the mask before bevelling, so the shading works on the shape that is
        // left. Rows 0 to 13 go, which leaves the last chest row, the hips and the legs.
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < EW; ++x) b.set(x, y, NONE);
        bevel(b, Ramp{c::GOLDEN_FIZZ, c::WHITE, c::WHITE});
        r.blit(b, 0, 0);
        for (int i = 0; i < 10; ++i) {
            const int x = n.range(3, 12), y = n.range(1, 14);
            r.set(x, y, i % 3 ? c::GOLDEN_FIZZ : c::WHITE);
        }
        for (int y = 2; y < 16; ++y) r.set(8, y, y % 3 ? c::WHITE : c::GOLDEN_FIZZ);
    } else {
        // what is left: a bright mark on the ground and a few rising motes
        r.fillEllipse(8, FEET - 0.5, 5, 1.6, c::GOLDEN_FIZZ);
        r.fillEllipse(8, FEET - 0.5, 2.5, 0.9, c::WHITE);
        sparkle(r, 4, 14, 1, c::WHITE, c::GOLDEN_FIZZ);
        sparkle(r, 11, 9, 1, c::WHITE, c::GOLDEN_FIZZ);
        r.set(8, 4, c::GOLDEN_FIZZ), r.set(6, 18, c::WHITE);
    }
    return r;
}

// Purple crystal grows up the body until it is a standing cluster (the last frame stays).
void prism(Raster& r, int cx, int half, int base, int height) {
    // A height below 2 has no room for a tip, so the prism is skipped.
    if (height < 2) return;
    const int top = base - height;
    // The tip slopes down from the centre column and sits one row lower on the right, which makes
    // the facets uneven. For half 3 the offsets from x = -3 to 3 are 2, 1, 0, 0, 1, 2, 3.
    for (int x = -half; x <= half; ++x) {
        const int peak = top + std::abs(x) * 2 / std::max(1, half) + (x > 0 ? 1 : 0);
        const Color col = x < 0 ? c::PLUM : x == 0 ? c::CLAIRVOYANT : c::LOULOU;
        // The clamp matters for short prisms: with height 2 and half 3 the rightmost peak would be
        // base + 1, below the bottom of the column.
        r.vline(cx + x, std::min(peak, base), base, col);
    }
    // This is the topmost pixel of the left edge column, since the slope there is always 2.
    r.set(cx - half, top + 2, c::WHITE);
}

// Every prism is scaled by the same growth factor, so the cluster keeps its proportions while it
// rises. The body is drawn under it until frame 3, where crystal alone remains.
Raster gemFrame(int f) {
    Raster r(EW, EH);
    const double grown = f == 0 ? 0.3 : f == 1 ? 0.55 : f == 2 ? 0.8 : 1.0;
    if (f < 3) {
        Raster b = bodyMask(EW, EH, FEET);
        bevel(b, Ramp{c::OILED_CEDAR, c::ROPE, c::TWINE});
        r.blit(b, 0, 0);
    }
    struct P {
        int x, half, h;
    };
    // Columns are centre, half width and full height. Later entries paint over earlier ones, so
    // the thin prisms stand in front of the thick ones. The tallest, 23 from base row 24, tops out
    // at row 1 and leaves row 0 free for the outline.
    const P ps[] = {{8, 3, 23}, {4, 2, 16}, {12, 2, 18}, {2, 1, 9}, {14, 1, 11}, {6, 1, 12}, {10, 1, 13}};
    Raster g(EW, EH);
    for (const auto& p : ps) prism(g, p.x, p.half, FEET + 1, int(std::lround(p.h * grown)));
    r.blit(g, 0, 0);
    // Outlining after the blit puts one contour around body and crystals together instead of one
    // around each prism.
    r.outline(c::VALHALLA);
    if (f == 3) r.set(7, 3, c::WHITE), r.set(11, 8, c::WHITE);
    return r;
}

// Ice closes around the body; frame 0 is also the cage that holds a rooted fighter, so it leaves
// the middle open.
Raster iceFrame(int f) {
    // Frames 2 and 3 are the closed block and return early; frames 0 and 1 fall through to the
    // separate shards.
    Raster r(EW, EH);
    if (f >= 2) {
        // the frozen body shows dark through the block
        Raster block(EW, EH);
        block.fillPolygon({{2, 24}, {1, 9}, {3, 3}, {8, 1}, {13, 3}, {14, 10}, {14, 24}}, c::LIGHT_STEEL);
        bevel(block, mat::paleIce, 2);
        r.blit(block, 0, 0);
        Raster b = bodyMask(EW, EH, FEET - 1);
        b.silhouette(f == 2 ? c::VENICE_BLUE : c::CORNFLOWER);
        // Body pixels are copied only where the block is also opaque, so the figure cannot stick
        // out of the ice. Frame 2 copies all of them; frame 3 copies only those with an odd x + y,
        // a checkerboard that lets the pale ice show between.
        for (int y = 0; y < EH; ++y)
            for (int x = 0; x < EW; ++x)
                if (b.opaque(x, y) && block.opaque(x, y) && (f == 2 || (x + y) % 2)) r.set(x, y, b.get(x, y));
        // shine and cracks
        r.line(4, 6, 4, 10, c::WHITE), r.set(5, 5, c::WHITE);
        if (f == 3)
            r.line(9, 14, 12, 19, c::WHITE), r.line(12, 19, 11, 22, c::WHITE), r.line(3, 16, 5, 19, c::WHITE);
        r.outline(c::VENICE_BLUE);
        return r;
    }
    // shards rising around the feet and the sides
    struct Shard {
        // The base centre (bx, by), the tip (tx, ty) and half the base width describe one
        // triangle.
        int bx, by, tx, ty, half;
    };
    const Shard shards0[] = {
        {2, 24, 1, 14, 1}, {13, 24, 14, 13, 1}, {5, 24, 4, 18, 1}, {10, 24, 11, 17, 1}, {8, 24, 8, 20, 1}};
    // The first five grow from the ground like those of frame 0, but taller. The last two start at
    // rows 9 and 8 and lean inward to row 2, closing the ice over the head.
    const Shard shards1[] = {{2, 24, 1, 8, 2},  {13, 24, 14, 7, 2}, {5, 24, 3, 14, 1}, {10, 24, 12, 13, 1},
                             {8, 24, 8, 16, 1}, {3, 9, 6, 2, 1},    {12, 8, 9, 2, 1}};
    Raster ice(EW, EH);
    auto draw = [&](const Shard& s) {
        ice.fillPolygon({{s.bx - s.half, s.by}, {s.tx, s.ty}, {s.bx + s.half, s.by}}, c::LIGHT_STEEL);
    };
    if (f == 0)
        for (const auto& s : shards0) draw(s);
    else
        for (const auto& s : shards1) draw(s);
    bevel(ice, mat::paleIce);
    r.blit(ice, 0, 0);
    r.outline(c::VENICE_BLUE);
    // The glints come after the outline so that it cannot cover them. In frame 0 they sit one
    // pixel below the tips of the two outer shards.
    r.set(1, 15, c::WHITE), r.set(14, 14, c::WHITE);
    return r;
}

// Flames climb the body; the last frame is a heap of ash with embers.
void flame(Raster& r, int cx, int base, int height, int width, std::uint32_t seed) {
    // One random factor is drawn per column, from left to right, so a given seed and width always
    // give the same ragged flame.
    Noise n(seed);
    for (int x = -width; x <= width; ++x) {
        // Height falls off linearly from the middle but never reaches zero at the rim: for width 2
        // the factors are 1/3, 2/3, 1, 2/3, 1/3.
        const double k = 1.0 - std::abs(double(x)) / (width + 1);
        const int top = base - int(std::lround(height * k * n.span(0.7, 1.1)));
        for (int y = base; y >= top; --y) {
            // t runs from 0 at the base to 1 at the tip. The max avoids dividing by zero when a
            // column rounds to no height and only its base pixel is drawn.
            const double t = double(base - y) / std::max(1, base - top);
            Color col = t > 0.75 ? c::GOLDEN_FIZZ : t > 0.35 ? c::TAHITI_GOLD : c::BROWN;
            // The hot core uses integer division: width 2 gives the centre column alone, width 3
            // the three middle columns.
            if (std::abs(x) <= width / 3 && t < 0.5) col = c::GOLDEN_FIZZ;
            r.set(cx + x, y, col);
        }
    }
}

Raster fireFrame(int f) {
    Raster r(EW, EH);
    if (f < 3) {
        // The body shrinks as it burns, with squash 1, 0.88 and 0.76 for frames 0 to 2.
        Raster b = bodyMask(EW, EH, FEET, 1.0 - 0.12 * f);
        bevel(b, f == 0 ? Ramp{c::VALHALLA, c::OILED_CEDAR, c::ROPE} : mat::darkStone);
        if (f == 2) erode(b, 0.7, 55);
        r.blit(b, 0, 0);
        r.outline(c::VALHALLA);
        // The flames get their own raster so they can carry a brown outline while the body keeps
        // its dark one. The middle flame is drawn last, in front of the two side flames.
        Raster fl(EW, EH);
        // Indexed by f, so it is read only in the branch for f < 3. With base row 24 and a factor
        // up to 1.1, the tallest flame (21) rises 23 rows at most and stops at row 1.
        const int heights[] = {9, 16, 21};
        flame(fl, 5, FEET + 1, heights[f] - 3, 2, 70 + f);
        flame(fl, 11, FEET + 1, heights[f] - 5, 2, 80 + f);
        flame(fl, 8, FEET + 1, heights[f], 3, 90 + f);
        fl.outline(c::BROWN);
        r.blit(fl, 0, 0);
    } else {
        Raster ash(EW, EH);
        ash.fillEllipse(8, FEET, 5.5, 2.5, c::SMOKEY_ASH);
        ash.fillEllipse(7, FEET - 1, 3, 1.6, c::DIM_GRAY);
        bevel(ash, Ramp{c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY});
        ash.outline(c::VALHALLA);
        r.blit(ash, 0, 0);
        // The ash is outlined before it is blitted, so these embers and the smoke below stay free
        // of any outline.
        r.set(6, FEET, c::TAHITI_GOLD), r.set(10, FEET - 1, c::GOLDEN_FIZZ), r.set(9, FEET + 1, c::BROWN);
        // a thin wisp of smoke
        for (int y = FEET - 4; y > 8; --y) {
            const int x = 8 + int(std::lround(std::sin(y * 0.6) * 1.5));
            // Rows 15 and 10 are left out to break the wisp, and it turns darker from row 14
            // upward.
            if (y % 5 != 0) r.set(x, y, y > 14 ? c::DIM_GRAY : c::SMOKEY_ASH);
        }
    }
    return r;
}

// The body sags and melts into a green puddle under a cloud of smoke.
Raster poisonFrame(int f) {
    Raster r(EW, EH);
    const Ramp sick{c::DELL, c::ELF_GREEN, c::RAIN_FOREST};
    if (f < 2) {
        // Frame 1 sags to squash 0.7 and gains a wide ellipse at the feet. That ellipse is added
        // before bevelling, so body and melt shade as one mass.
        Raster b = bodyMask(EW, EH, FEET, 1.0 - 0.3 * f);
        if (f == 1) b.fillEllipse(8, FEET - 1, 6, 2.5, c::WHITE);
        bevel(b, sick);
        r.blit(b, 0, 0);
        r.outline(c::VALHALLA);
    }
    Raster pool(EW, EH);
    // The pool's horizontal radius grows from 3.5 through 4.7 and 5.9 to 7.1. Around column 8 that
    // still fits the 16-pixel width. It is blitted over the body and hides the feet.
    const double pr = 2.5 + 1.2 * f;
    pool.fillEllipse(8, FEET, pr + 1, 1.3 + 0.3 * f, c::CHRISTI);
    bevel(pool, mat::poison);
    pool.outline(c::DELL);
    r.blit(pool, 0, 0);
    // bubbles and smoke rising
    Noise n(120 + f);
    const int puffs = f == 0 ? 2 : f == 3 ? 2 : 5;
    for (int i = 0; i < puffs; ++i) {
        const int x = n.range(3, 12), y = n.range(f == 3 ? 12 : 4, FEET - 3);
        // Each puff is bevelled on a raster of its own, so overlapping puffs stay distinct instead
        // of merging into one shape.
        Raster p(EW, EH);
        p.fillCircle(x + 0.5, y + 0.5, f == 3 ? 1.0 : n.span(1.0, 2.2), c::ATLANTIS);
        bevel(p, Ramp{c::CHRISTI, c::ATLANTIS, c::ATLANTIS});
        r.blit(p, 0, 0);
    }
    if (f == 3) r.set(6, FEET - 1, c::ATLANTIS), r.set(10, FEET, c::ATLANTIS);
    return r;
}

// --- energy bursts on 25 x 25 (magic, lightning, chaos) ---------------------------------------------
// f0 and f4 are the pulsing root that holds a fighter (the middle stays open); f1 to f3 dissolve.
enum class Energy { Magic, Lightning, Chaos };

Raster energyFrame(Energy kind, int f) {
    constexpr int W = 25, H = 25, base = 22;
    const Ramp rp = kind == Energy::Magic       ? mat::magic
                    : kind == Energy::Lightning ? mat::lightning
                                                : mat::chaos;
    const Color dark = kind == Energy::Magic       ? c::DEEP_KOAMARU
                       : kind == Energy::Lightning ? c::LOULOU
                                                   : c::LOULOU;
    Raster r(W, H);
    const double cx = 12.5;
    // Frame 4 is the wide phase of the pulse: the ring is one pixel larger to each side than in
    // frame 0.
    const double cy = base - 2.5, rx = f == 4 ? 10.5 : 9.5, ry = f == 4 ? 3.6 : 3.2;
    if (f == 0 || f == 4) {
        // a flat ring on the ground, its near half lit
        Raster back(W, H), front(W, H);
        // The ring is drawn whole, then its pixels from row 19 down move to `front`. The blit
        // order of back, wisps, front makes the wisps rise from inside the ring.
        back.ellipse(cx, cy, rx, ry, rp.shadow);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (back.opaque(x, y) && y + 0.5 >= cy) front.set(x, y, rp.base), back.set(x, y, NONE);
        r.blit(back, 0, 0);
        // wisps rising from the ring round the body, tallest at the sides
        const double angles[] = {180, 200, 340, 0, 150, 30, 250, 290, 110, 70};
        for (int i = 0; i < 10; ++i) {
            const double a = angles[i] * 3.14159265 / 180.0;
            const int x0 = int(std::floor(cx + std::cos(a) * rx));
            const int y0 = int(std::floor(cy + std::sin(a) * ry));
            const double side = std::abs(std::cos(a));
            // The sideways position sets the length. At 180 degrees in frame 0 this is 13 + 0 - 1
            // = 12 pixels, while at 250 degrees it is 7 + 0 - 1 = 6.
            int len = int(4 + side * 9) + ((i + f) % 3) - 1;
            if (f == 4) len += (i % 2) ? 2 : -1;
            for (int k = 0; k < len; ++k) {
                // Every fifth pixel is a gap. For wisp 0 the gaps are at k = 4 and 9 in frame 0
                // and at 0, 5 and 10 in frame 4, so switching between the two makes them seem to
                // climb by one.
                if ((k + i + f) % 5 == 4) continue; // broken, flowing upward
                int xx = x0;
                // Lightning steps one column to the right for two rows out of every four, a
                // zigzag; chaos sways along a sine by at most one column.
                if (kind == Energy::Lightning) xx += ((k + i) / 2) % 2 ? 1 : 0;
                if (kind == Energy::Chaos) xx += int(std::lround(std::sin(k * 0.7 + i + f) * 0.8));
                // The tip test comes first, so the last two pixels are always light. A 12-pixel
                // wisp is shadow for k 0 to 4, base for 5 to 9 and light for 10 and 11.
                const Color col = k >= len - 2 ? rp.light : k > len / 3 ? rp.base : rp.shadow;
                r.set(xx, y0 - k, col);
            }
        }
        r.blit(front, 0, 0);
        // motes over the head
        sparkle(r, 6, 6 - (f == 4), 1, rp.light, rp.base);
        sparkle(r, 19, 8 + (f == 4), 1, rp.light, rp.base);
        if (f == 4)
            sparkle(r, 12, 2, 2, rp.light, rp.base), r.set(3, 11, rp.light), r.set(22, 12, rp.light);
        else
            r.set(12, 4, rp.base);
        (void)dark;
        return r;
    }
    // dissolving: the ring breaks up and motes rise, fewer and higher every frame
    Noise n(300 + int(kind) * 17 + f);
    const double ringFade = f == 1 ? 0.7 : f == 2 ? 0.35 : 0.0;
    if (ringFade > 0) {
        Raster rg(W, H);
        rg.ellipse(cx, cy, rx, ry, rp.base);
        erode(rg, ringFade, 400 + f);
        r.blit(rg, 0, 0);
    }
    const int motes = f == 1 ? 16 : f == 2 ? 10 : 5;
    for (int i = 0; i < motes; ++i) {
        const double a = n.span(0, 6.283);
        const double rad = n.span(3, 11);
        const int x = int(cx + std::cos(a) * rad);
        // Each frame lifts the motes four rows. Frame 1 spreads them over rows 4 to 16, frame 3
        // over -4 to 8, so the last ones may already have left through the top.
        const int y = int(base - 4 - n.span(0, 8) - f * 4 + std::sin(a) * 2);
        if (i % 4 == 0 && f < 3)
            sparkle(r, x, y, 1, rp.light, rp.base);
        else
            r.set(x, y, i % 2 ? rp.light : rp.base);
        if (f < 3) r.set(x, y + 1, rp.shadow);
    }
    return r;
}

// --- body gibs, top-down, 32 x 32 ---------------------------------------------------------------------
struct Chunk {
    double angle, dist, size;
    // Kind 3 is a rib cage. When the bones set is drawn, kind 1 stands for the skull instead of
    // dark meat.
    int kind; // 0 meat, 1 dark meat, 2 bone
};

Raster gibsFrame(int f, std::uint32_t seed, bool bones) {
    constexpr int S = 32;
    Raster r(S, S);
    // The seed does not depend on f, so the four frames of a set share the same chunks and only
    // their spread changes.
    Noise n(seed);
    std::vector<Chunk> chunks;
    const int count = bones ? 9 : 11;
    // The braced list fixes the order of the random draws: angle, distance, size. The bones set is
    // one skull, one rib cage and seven bones. The flesh set has six meat, three dark meat and two
    // bone pieces.
    for (int i = 0; i < count; ++i)
        chunks.push_back({n.span(0, 6.283), n.span(3, 11), n.span(1.6, 2.8),
                          bones ? (i == 0   ? 1
                                   : i == 1 ? 3
                                            : 2)
                                : (i % 4 == 3 ? 2 : i % 2)});
    // spray: flying drops that fall and vanish by the settled frame
    if (!bones) {
        // 21, 14, 7 and finally 0 drops. The generator restarts from the same seed, so a drop that
        // survives keeps its angle and travels outward as the factor goes from 0.7 through 0.85 to
        // 1.
        const int drops = (3 - f) * 7;
        Noise d(seed + 7);
        for (int i = 0; i < drops; ++i) {
            const double a = d.span(0, 6.283), rad = d.span(6, 14) * (0.7 + 0.15 * f);
            const int x = int(16 + std::cos(a) * rad), y = int(16 + std::sin(a) * rad);
            r.set(x, y, i % 3 ? c::BROWN : c::MANDY);
            if (f == 0 && i % 2) r.set(x + 1, y, c::BROWN);
        }
    } else {
        const int dust = (3 - f) * 5;
        Noise d(seed + 7);
        for (int i = 0; i < dust; ++i) {
            const double a = d.span(0, 6.283), rad = d.span(6, 14);
            r.set(int(16 + std::cos(a) * rad), int(16 + std::sin(a) * rad), c::HEATHER);
        }
    }
    // blood under the heap, spreading as it settles
    if (!bones && f > 0) {
        Raster pool(S, S);
        Noise p(seed + 3);
        for (int i = 0; i < 5 + f; ++i)
            pool.fillCircle(16 + p.span(-5, 5), 16 + p.span(-4, 4), p.span(1.5, 2.5 + f * 0.6), c::BROWN);
        bevel(pool, Ramp{c::LOULOU, c::BROWN, c::BROWN});
        r.blit(pool, 0, 0);
    }
    // chunks fly out in the burst and land closer together
    const double spread = f == 0 ? 1.45 : f == 1 ? 1.2 : f == 2 ? 1.05 : 1.0;
    Raster heap(S, S);
    for (const auto& ch : chunks) {
        const double x = 16 + std::cos(ch.angle) * ch.dist * spread,
                     y = 16 + std::sin(ch.angle) * ch.dist * spread;
        // A raster per chunk lets bevel shade it alone; the shared outline is added once the heap
        // is complete.
        Raster piece(S, S);
        if (ch.kind == 3) {
            // ribs: short curved bars side by side
            for (int k = -1; k <= 1; ++k) {
                piece.line(int(x) - 3, int(y) + k * 2, int(x) - 1, int(y) + k * 2 - 1, c::WHITE);
                piece.line(int(x) - 1, int(y) + k * 2 - 1, int(x) + 2, int(y) + k * 2 - 1, c::WHITE);
                piece.set(int(x) + 3, int(y) + k * 2, c::WHITE);
            }
            piece.vline(int(x), int(y) - 4, int(y) + 2, c::LIGHT_STEEL);
            bevel(piece, Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE});
        } else if (ch.kind == 2) {
            // a bone: a bar with knobs
            const double a = ch.angle * 2.3;
            const double len = bones ? 2.6 : 1.8;
            const double dx = std::cos(a) * len, dy = std::sin(a) * len;
            thickLine(piece, x - dx, y - dy, x + dx, y + dy, 1.4, c::WHITE);
            piece.fillCircle(x - dx, y - dy, 1.1, c::WHITE);
            piece.fillCircle(x + dx, y + dy, 1.1, c::WHITE);
            bevel(piece, Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE});
        } else if (bones) {
            // a skull
            piece.fillCircle(x, y, 2.6, c::WHITE);
            piece.fillRect(int(x) - 1, int(y) + 2, 3, 1, c::WHITE);
            bevel(piece, Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE});
            piece.set(int(x) - 1, int(y), c::VALHALLA), piece.set(int(x) + 1, int(y), c::VALHALLA);
        } else {
            // The height factor stays between 0.6 and 1, so the lumps vary from flat to nearly
            // round without needing another random draw.
            const double sq = 0.6 + 0.4 * std::abs(std::sin(ch.angle * 3));
            piece.fillEllipse(x, y, ch.size * 1.1, ch.size * sq, c::BROWN);
            bevel(piece, ch.kind == 0 ? mat::darkBlood : Ramp{c::LOULOU, c::OILED_CEDAR, c::BROWN});
            if (ch.kind == 0) ball(piece, x, y - 0.5, ch.size * 0.55, mat::darkBlood);
            if (false)
                ball(piece, x, y, ch.size,
                     ch.kind == 0 ? mat::darkBlood : Ramp{c::LOULOU, c::OILED_CEDAR, c::BROWN});
        }
        heap.blit(piece, 0, 0);
    }
    heap.outline(c::VALHALLA);
    r.blit(heap, 0, 0);
    return r;
}

Raster bloodPuddle() {
    // Drawn in white and pale grey: the game multiplies it by the blood colour.
    constexpr int S = 30;
    Raster r(S, S);
    Noise n(2024);
    r.fillEllipse(15, 15, 10, 8, c::WHITE);
    for (int i = 0; i < 7; ++i) {
        // Steps of 0.9 radians carry the seven lobes around the ellipse, and the jitter keeps the
        // edge irregular.
        const double a = i * 0.9 + n.span(0, 0.5), d = n.span(6, 9);
        r.fillCircle(15 + std::cos(a) * d, 15 + std::sin(a) * d * 0.85, n.span(2, 3.5), c::WHITE);
    }
    for (int i = 0; i < 9; ++i) {
        // These droplets start beyond the reach of the lobes, whose outer edge is at most 12.5
        // from the centre.
        const double a = n.span(0, 6.283), d = n.span(11.5, 14);
        r.fillCircle(15 + std::cos(a) * d, 15 + std::sin(a) * d * 0.9, n.span(0.6, 1.2), c::WHITE);
    }
    // a darker rim and a wet shine
    Raster rim = r;
    bevel(rim, Ramp{c::HEATHER, c::WHITE, c::WHITE});
    r = rim;
    r.set(10, 10, c::LIGHT_STEEL), r.set(11, 10, c::LIGHT_STEEL), r.set(10, 11, c::LIGHT_STEEL);
    // Only pixels that are still pure white are mottled, so the rim keeps its darker tone.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            if (r.get(x, y) == c::WHITE && valueNoise(x / 4.0, y / 4.0, 9) > 0.72)
                r.set(x, y, c::LIGHT_STEEL);
    return r;
}

Raster footprint(int f) {
    // toes up; white, multiplied by the puddle colour
    Raster r = art::fromGrid(
        {"  o o o ", " o      ", "  WWWW  ", " WWWWW  ", " WWWWW  ", "  WWW   ", "  WWW   ", "   W    "},
        {{'W', c::WHITE}, {'o', c::WHITE}});
    // Frames 1 and 2 each wear down a fresh full print with their own seed; frame 2 does not
    // continue from frame 1.
    if (f == 1) erode(r, 0.62, 5);
    if (f == 2) erode(r, 0.3, 6);
    return r;
}

void family() {
    using art::addImage;
    // This set and the next differ only in their seed; the third switches to bones.
    addImage("GIBS01", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 4; ++f) fr.push_back(gibsFrame(f, 77, false));
        return row(fr);
    });
    addImage("GIBS02", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 4; ++f) fr.push_back(gibsFrame(f, 913, false));
        return row(fr);
    });
    addImage("GIBS03", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 4; ++f) fr.push_back(gibsFrame(f, 5150, true));
        return row(fr);
    });
    // Frame order is part of the contract: 0 and 4 are the holding pulse, 1 to 3 the dissolve, so
    // the five must stay in this sequence.
    auto energy = [](Energy k) {
        std::vector<Raster> fr;
        for (int f = 0; f < 5; ++f) fr.push_back(energyFrame(k, f));
        return row(fr);
    };
    addImage("DEATH_MAGIC", [energy] { return energy(Energy::Magic); });
    addImage("DEATH_MAGIC_02", [energy] { return energy(Energy::Lightning); });
    addImage("DEATH_MAGIC_03", [energy] { return energy(Energy::Chaos); });
    // Takes any painter with the signature Raster(int) and calls it for frames 0 to 3. The
    // callbacks below capture this helper by value, so they do not depend on family's locals
    // staying alive.
    auto four = [](Raster (*fn)(int)) {
        std::vector<Raster> fr;
        for (int f = 0; f < 4; ++f) fr.push_back(fn(f));
        return row(fr);
    };
    addImage("DEATH_HOLY", [four] { return four(holyFrame); });
    addImage("DEATH_GEM", [four] { return four(gemFrame); });
    addImage("DEATH_ICE", [four] { return four(iceFrame); });
    addImage("DEATH_FIRE", [four] { return four(fireFrame); });
    addImage("DEATH_POISON", [four] { return four(poisonFrame); });
    addImage("FOOTPRINT", [] { return row({footprint(0), footprint(1), footprint(2)}); });
    addImage("BLOODPUDDLE", bloodPuddle);
}

} // namespace

// family has internal linkage and nothing else here refers to it, so this line is what makes its
// images reachable.
ART_FAMILY(family);
