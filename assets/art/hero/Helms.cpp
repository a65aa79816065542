// Helm sheets: the head in each headgear, one frame per facing (down, right, left, up). The head is
// part of every helm picture, so each one draws the face and the hair it leaves showing.
//
// Coordinates: y = 0 is the frame's bottom edge (the rig's pivot); the bare crown's outline sits at
// y -13, so taller frames only add room above for crests, peaks and brims.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "Body.h"
#include "Icons.h"
#include "Registry.h"
#include "Weapons.h"

namespace hero {
namespace {

// Lets a profile be drawn once, facing right, and come out mirrored for LEFT. The flip lasts as
// long as the object lives, so everything painted in its scope is affected. The old value is put
// back rather than toggled, which also covers early returns. Two of these alive at once for LEFT
// would cancel each other.
struct SideView {
    Paint& p;
    bool saved;
    SideView(Paint& paint, Facing f) : p(paint), saved(paint.mirror) {
        if (f == LEFT) p.mirror = !p.mirror;
    }
    ~SideView() { p.mirror = saved; }
};

bool side(Facing f) {
    return f == RIGHT || f == LEFT;
}

// ---- metal helms ------------------------------------------------------------------------------------------
struct HelmStyle {
    // Only selects the glow colour of the gem; the body takes its colours from the ramps below, so
    // changing the rarity alone does not recolour a helm.
    int rarity = GREY;
    Ramp metal = mat::steel;
    // Crests 3 and 4 use this ramp even when trimmed is false; the brow band and the ridge need
    // the flag.
    Ramp trim = mat::gold;
    bool trimmed = false;
    int crest = 0; // 0 none, 1 ridge, 2 tall fin, 3 cross, 4 plume socket
    int horns = 0; // 0 none, 1 nubs, 2 curved, 3 great
    bool wings = false;
    bool visor = false; // closed face with an eye slit
    // Has no effect together with visor, which already closes the face.
    bool nasal = false;
    // Matters only for open faces seen from the front or the side; the back view is filled
    // regardless.
    bool cheeks = true;
    bool tight = false; // sits on the head without adding a pixel (low frames)
    Color slit = 0;     // glow in the eye slit (0: dark)
    bool gem = false;
    // Read by the tall fin only; the other crests take trim or metal.
    Ramp crestRamp = hue(GREY);
};

// Paints the bare head first and the metal over it, in the order dome, face, band, crest, then
// horns and wings. The later parts are placed relative to t and w, so a tight helm moves and
// narrows them along with the dome.
void metalHelm(Paint& p, Facing f, const HelmStyle& s) {
    const bool closed = s.visor;
    head(p, f, {mat::skinFair, mat::hair, false, !closed});
    SideView sv(p, f);
    // A normal dome fills rows -13 to -9 and columns -5 to 5; a tight one starts at -12 and
    // reaches only 4, so its outline falls on row -13, where the bare crown's is.
    const int t = s.tight ? -12 : -13; // top fill row
    const int w = s.tight ? 4 : 5;     // half width
    const int m = p.ink(s.metal);
    const Color g = glow(s.rarity);
    if (!side(f)) {
        p.hline(m, -w + 2, w - 2, t);
        p.hline(m, -w + 1, w - 1, t + 1);
        p.rect(m, -w, t + 2, w, -9);
        if (s.cheeks || f == UP) p.rect(m, -w, -8, -w + 1, -5), p.rect(m, w - 1, -8, w, -5);
        if (f == UP) p.rect(m, -w, -8, w, -5), p.hline(m, -w + 1, w - 1, -4);
        if (f == DOWN) {
            if (closed) {
                p.rect(m, -w, -8, w, -5);
                p.hline(m, -w + 1, w - 1, -4);
                const Color sl = s.slit ? s.slit : pal::VALHALLA;
                p.dots(sl, {{-3, -8}, {-2, -8}, {2, -8}, {3, -8}});
                p.dots(pal::VALHALLA, {{-1, -8}, {1, -8}});
                // An unlit slit becomes one dark line from -3 to 3. With a glow the middle cell
                // stays metal, which separates the two lit eyes.
                if (!s.slit) p.dots(pal::VALHALLA, {{0, -8}});
                for (int y = -6; y <= -5; ++y) p.dot(s.metal.shadow, -1, y), p.dot(s.metal.shadow, 1, y);
            } else if (s.nasal) {
                p.rect(m, 0, -9, 0, -7);
            }
            // Brow band.
            const int band = p.ink(s.trimmed ? s.trim : s.metal);
            // Comes after the nasal, so the band covers that bar's top cell at -9 and the bar
            // seems to hang from it. An untrimmed helm still gets a band here, in plain metal,
            // while the back view gets one only when trimmed.
            p.hline(band, -w, w, -9);
        } else if (s.trimmed) {
            p.hline(p.ink(s.trim), -w, w, -9);
        }
        if (s.gem && f == DOWN) p.dot(g, 0, -10), p.dot(pal::WHITE, 0, -11);
    } else {
        // Profile facing right: the dome, a guard down the nape, the face open at the front.
        p.hline(m, -w + 2, w - 2, t);
        p.hline(m, -w + 1, w - 1, t + 1);
        p.rect(m, -w, t + 2, w, -9);
        // The nape guard stops at column -1. A visor widens the same rows to w and adds one cell
        // at w + 1 so the face plate juts forward.
        p.rect(m, -w, -8, -1, -5);
        p.hline(m, -w + 1, -1, -4);
        if (closed) {
            p.rect(m, -w, -8, w, -5);
            p.hline(m, -w + 1, w - 1, -4);
            p.px(m, w + 1, -7);
            const Color sl = s.slit ? s.slit : pal::VALHALLA;
            p.dots(sl, {{2, -8}, {3, -8}, {4, -8}});
        } else {
            if (s.cheeks) p.rect(m, 0, -8, 1, -5);
            if (s.nasal) p.px(m, w, -8), p.px(m, w, -7);
        }
        const int band = p.ink(s.trimmed ? s.trim : s.metal);
        p.hline(band, -w, w, -9);
        if (s.gem) p.dot(g, w - 1, -10);
    }
    // Crest.
    switch (s.crest) {
    // From the side the ridge runs lengthwise on the row above the dome; head-on the same ridge is
    // seen end-on, one column wide and reaching down over the brow of the dome.
    case 1: {
        const int c = p.ink(s.trimmed ? s.trim : s.metal);
        if (side(f))
            p.hline(c, -w + 1, w - 2, t - 1);
        else
            p.rect(c, 0, t - 1, 0, t + 1);
        break;
    }
    // The fin rises three rows above the dome, to t - 3, which is -16 for a normal helm. In
    // profile its lower rows stretch further back than forward.
    case 2: {
        const int c = p.ink(s.crestRamp);
        if (side(f))
            p.spans(c, t - 3, {{-2, 1}, {-4, 2}, {-5, 2}});
        else
            p.rect(c, -1, t - 3, 1, t), p.rect(c, 0, t - 3, 0, t - 3);
        break;
    }
    // Drawn alike for all facings. It is the tallest crest, reaching t - 4, so a normal dome's
    // cross ends at -17 and needs one more row for its outline.
    case 3: {
        const int c = p.ink(s.trim);
        if (side(f))
            p.rect(c, 0, t - 4, 0, t - 1), p.rect(c, -1, t - 3, 1, t - 3);
        else
            p.rect(c, 0, t - 4, 0, t - 1), p.rect(c, -1, t - 3, 1, t - 3);
        break;
    }
    case 4: {
        const int c = p.ink(s.trim);
        if (side(f))
            p.rect(c, -1, t - 1, 0, t - 1);
        else
            p.px(c, 0, t - 1);
        break;
    }
    default:
        break;
    }
    // Horns and wings grow from the dome's sides.
    const int horns = iconMode ? std::min(s.horns, 2) : s.horns;
    if (horns) {
        // Chosen from the capped count: in an icon, great horns drop to 2 and so turn from dark
        // iron to bone as well as losing their outer tips.
        const int hr = p.ink(horns == 1 ? mat::bone : (horns == 3 ? mat::darkIron : mat::bone));
        if (!side(f)) {
            for (int sd : {-1, 1}) {
                if (horns == 1) p.px(hr, sd * (w + 1), t + 2), p.px(hr, sd * (w + 1), t + 1);
                // Great horns pass this test too and add their tips to the curved shape. With w 5
                // and t -13 the curve takes column 6 at -10 and -11 and column 7 at -12 and -13;
                // the tips then reach column 8.
                if (horns >= 2)
                    p.px(hr, sd * (w + 1), t + 3), p.px(hr, sd * (w + 1), t + 2),
                        p.px(hr, sd * (w + 2), t + 1), p.px(hr, sd * (w + 2), t);
                if (horns == 3)
                    p.px(hr, sd * (w + 2), t - 1), p.px(hr, sd * (w + 1), t - 2),
                        p.px(hr, sd * (w + 3), t + 2);
            }
        } else {
            if (horns == 1) p.px(hr, -1, t - 1), p.px(hr, -2, t - 1);
            if (horns >= 2) p.px(hr, 0, t - 1), p.px(hr, -1, t - 2), p.px(hr, -2, t - 2), p.px(hr, -3, t - 1);
            if (horns == 3) p.px(hr, -4, t - 2), p.px(hr, -4, t - 3), p.px(hr, -3, t - 2);
        }
    }
    if (s.wings) {
        const int wg = p.ink(mat::whiteCloth);
        if (!side(f)) {
            for (int sd : {-1, 1}) {
                p.rect(wg, sd * (w + 1), t - 1, sd * (w + 1), t + 3);
                // The outer feathers are left out of icons, which keeps the picture two columns
                // narrower.
                if (!iconMode) p.rect(wg, sd * (w + 2), t - 2, sd * (w + 2), t + 1);
            }
        } else {
            p.spans(wg, t - 2, {{-4, -3}, {-5, -1}, {-5, 0}, {-4, -1}});
        }
    }
}

// ---- hoods
// -------------------------------------------------------------------------------------------------
struct HoodStyle {
    int rarity = GREY;
    Ramp cloth = hue(GREY);
    // Only its base colour is used, for the few shadow dots just inside the rim.
    Ramp lining = mat::shadeCloth;
    int peak = 1;      // rows the point rises above the crown
    // Ignored in the front and back views, where the peak stands on column 0.
    int droop = 0;     // the peak hangs back this far (side views)
    bool mask = false; // a cloth over mouth and nose
    Ramp maskRamp = mat::shadeCloth;
    bool ragged = false; // torn hem and patches
    bool trimmed = false;
    Ramp trim = mat::gold;
    bool gem = false;
    // Adds its point on top of whatever peak gives, so a tall hood can leave peak at 0.
    bool tall = false; // a long hanging point (19 x 23 frames)
    Color eyes = pal::VALHALLA;
    bool shadowFace = false; // the face lies in shadow under the rim
};

// Draws the head, optionally shades the brow, then lays the cloth around the face opening. Details
// such as mask, trim and gem follow the cloth because they sit on top of it, and the torn hem
// comes last because it removes cells already filled.
void hood(Paint& p, Facing f, const HoodStyle& style) {
    HoodStyle s = style;
    // The long point would make the whole hood shrink in an icon, so a three-row peak stands in
    // for it. This works on the copy s, leaving the caller's style alone.
    if (iconMode && s.tall) s.tall = false, s.peak = 3;
    head(p, f, {mat::skinFair, mat::hair, false, true, s.eyes});
    // The block limits the life of its SideView. Were it still alive when the next one is made,
    // LEFT would be flipped twice and the hood would be drawn facing right.
    if (s.shadowFace && f != UP) {
        // Darken the brow under the hood's rim.
        SideView sv(p, f);
        const int shade = p.ink({pal::TWINE, pal::TWINE, pal::TWINE}, Shade::Flat);
        if (f == DOWN)
            p.hline(shade, -3, 3, -9);
        else
            p.hline(shade, 1, 4, -9);
        // The eyes are painted again after the shade, in the same colour that head was given.
        eyes(p, f, s.eyes);
    }
    SideView sv(p, f);
    const int c = p.ink(s.cloth);
    const Color g = glow(s.rarity);
    if (!side(f)) {
        // Dome and sides; the front leaves the face open from -9 down.
        p.hline(c, -3, 3, -14);
        p.hline(c, -4, 4, -13);
        p.rect(c, -5, -12, 5, -10);
        if (f == DOWN) {
            p.rect(c, -5, -9, -4, -4), p.rect(c, 4, -9, 5, -4);
            // These two cells round off the upper corners of the face opening. The trim, when
            // there is one, recolours exactly them and joins them with a line on row -10.
            p.px(c, -3, -9), p.px(c, 3, -9);
        } else {
            p.rect(c, -5, -9, 5, -4);
        }
        // Drape over the shoulders.
        p.hline(c, -6, -3, -3), p.hline(c, 3, 6, -3);
        // From behind there is no opening, so the two halves of the drape are joined across the
        // middle.
        if (f == UP) p.hline(c, -6, 6, -3);
        p.hline(c, -6, -4, -2), p.hline(c, 4, 6, -2);
        if (f == UP) p.hline(c, -5, 5, -2);
        // A peak of 1 fills only row -15, and 2 reaches -16. The guard matters: with 0 the
        // rectangle would have its rows the wrong way round, and the three-cell base would still
        // appear.
        if (s.peak > 0) p.rect(c, 0, -14 - s.peak, 0, -15), p.rect(c, -1, -15, 1, -15);
        if (s.tall) {
            // A long point standing up and tipping over.
            p.rect(c, -2, -17, 2, -15);
            p.rect(c, -1, -20, 1, -18);
            p.rect(c, 0, -22, 2, -21);
            p.px(c, 3, -21);
        }
        if (s.mask && f == DOWN) {
            const int mk = p.ink(s.maskRamp);
            p.rect(mk, -3, -6, 3, -5);
            p.hline(mk, -2, 2, -4);
        }
        if (s.trimmed && f == DOWN) {
            const int tr = p.ink(s.trim);
            p.px(tr, -3, -9), p.px(tr, 3, -9), p.hline(tr, -2, 2, -10);
        }
        if (s.gem && f == DOWN) p.dot(g, 0, -11);
        if (f == DOWN) {
            // The lining's shadow inside the rim.
            p.dots(s.lining.base, {{-4, -8}, {4, -8}, {-4, -7}, {4, -7}});
        }
        if (f == UP) {
            // A dotted seam down the back, on rows -11, -9, -7 and -5.
            for (int y = -11; y <= -5; y += 2) p.dot(s.cloth.shadow, 0, y);
        }
    } else {
        p.hline(c, -3, 2, -14);
        p.hline(c, -4, 3, -13);
        p.rect(c, -5, -12, 4, -10);
        p.rect(c, -5, -9, 0, -4);
        p.px(c, 1, -9);
        p.hline(c, -6, 1, -3), p.hline(c, -6, -1, -2);
        // Droop shifts the two-column peak backwards: a peak of 2 with a droop of 2 fills columns
        // -3 and -2 on rows -16 and -15.
        if (s.peak > 0) p.rect(c, -1 - s.droop, -14 - s.peak, -s.droop, -15);
        if (s.tall) {
            p.rect(c, -3, -17, 1, -15);
            p.rect(c, -4, -19, -1, -18);
            p.rect(c, -6, -21, -3, -20);
            // The point falls backwards as it climbs, reaching column -8 and row -22. With a pixel
            // of outline that takes the 19 columns and 23 rows of the sheets for tall hoods.
            p.rect(c, -8, -22, -6, -21);
            p.px(c, -8, -20);
        }
        if (s.mask) {
            const int mk = p.ink(s.maskRamp);
            p.rect(mk, 1, -6, 4, -5);
            p.px(mk, 5, -6);
        }
        if (s.trimmed) p.hline(p.ink(s.trim), 1, 4, -10);
        if (s.gem) p.dot(g, 3, -11);
        p.dots(s.lining.base, {{1, -8}, {1, -7}});
    }
    if (s.ragged) {
        // Patches and a frayed edge.
        if (f != UP)
            p.dot(pal::STINGER, side(f) ? -3 : -3, -11), p.dot(pal::VERDIGRIS, side(f) ? -2 : 2, -12);
        else
            p.dot(pal::STINGER, -2, -8), p.dot(pal::VERDIGRIS, 2, -11), p.dot(pal::STINGER, 3, -6);
        p.erase(side(f) ? -6 : -6, -2);
        // In profile the hem's front end stays whole; only the back corner is torn.
        if (!side(f)) p.erase(6, -2);
    }
}

// ---- hats ------------------------------------------------------------------------------------------------
struct HatStyle {
    int rarity = GREY;
    Ramp felt = hue(GREY);
    Ramp band = mat::leather;
    // Not used by straw hats. A pointy hat has fixed rows for its cone, so there this only sets
    // the height of a feather.
    int crown = 3;       // rows of crown above the brim
    bool pointy = false; // a cone that bends back at the tip
    // A fill of 8 plus the outline on both sides makes 19 columns; the straw hat's 6 makes 15.
    int brim = 8;        // half width of the brim (fill)
    bool feather = false;
    Ramp featherRamp = hue(RED);
    bool gem = false;
    bool straw = false; // a conical straw hat
};

// Unlike the other headgear, a hat's icon shows the hat alone: the head is skipped and the brim is
// cut to 6 so more of the small picture goes to the crown.
void hat(Paint& p, Facing f, const HatStyle& style) {
    HatStyle s = style;
    if (iconMode)
        s.brim = std::min(s.brim, 6);
    else
        head(p, f);
    SideView sv(p, f);
    const int felt = p.ink(s.felt);
    const Color g = glow(s.rarity);
    const int b = s.brim;
    if (s.straw) {
        // Flat cone from a point down to a wide rim.
        if (!side(f)) {
            p.spans(felt, -16, {{0, 0}, {-2, 2}, {-3, 3}, {-5, 5}, {-6, 6}});
            p.hline(felt, -b, b, -11);
            // Every third cell of the rim is darkened to suggest the weave: -5, -2, 1 and 4 for a
            // brim of 6.
            for (int x = -b + 1; x < b; x += 3) p.dot(s.felt.shadow, x, -11);
        } else {
            p.spans(felt, -16, {{0, 0}, {-2, 2}, {-3, 3}, {-5, 5}, {-6, 6}});
            p.hline(felt, -b, b, -11);
        }
        const int bd = p.ink(s.band);
        p.hline(bd, -3, 3, -12);
        // Leaves before the crown code, so crown, pointy, feather and gem do nothing on a straw
        // hat.
        return;
    }
    // Brim: an ellipse seen from above the front.
    if (!side(f)) {
        p.hline(felt, -b + 1, b - 1, -12);
        p.hline(felt, -b, b, -11);
        p.hline(felt, -b + 2, b - 2, -10);
        // Takes back the middle of the brim's lowest row over the forehead, so it has to follow
        // the three fills.
        if (f == DOWN) p.eraseRect(-3, -10, 3, -10);
    } else {
        // The profile brim has two rows and sits one cell further forward than back: with b 8 it
        // runs from -7 to 8.
        p.hline(felt, -b + 1, b, -12);
        p.hline(felt, -b + 2, b - 1, -11);
    }
    // Crown.
    const int cr = p.ink(s.felt);
    // Three rows of crown give -15: the rounded top row lies there and the full-width rows below
    // it end at -13, which the band then repaints.
    const int top = -12 - s.crown;
    if (s.pointy) {
        if (!side(f)) {
            p.rect(cr, -4, -14, 4, -13);
            p.rect(cr, -3, -16, 3, -15);
            p.rect(cr, -2, -18, 2, -17);
            p.rect(cr, -1, -20, 1, -19);
            p.rect(cr, 1, -22, 3, -21);
            p.px(cr, 4, -22);
        } else {
            p.rect(cr, -4, -14, 3, -13);
            p.rect(cr, -3, -16, 2, -15);
            p.rect(cr, -3, -18, 1, -17);
            p.rect(cr, -4, -20, -1, -19);
            p.rect(cr, -7, -21, -4, -21);
            p.px(cr, -8, -20);
        }
    } else {
        if (!side(f)) {
            p.rect(cr, -4, top + 1, 4, -13);
            p.hline(cr, -3, 3, top);
            p.dot(s.felt.shadow, 0, top);
        } else {
            p.rect(cr, -4, top + 1, 3, -13);
            p.hline(cr, -3, 2, top);
        }
    }
    // Band.
    const int bd = p.ink(s.band);
    if (!side(f))
        p.hline(bd, -4, 4, -13);
    else
        p.hline(bd, -4, 3, -13);
    // The gem sits in the band, so it must be painted after it; from behind it is hidden.
    if (s.gem && f != UP) p.dot(g, side(f) ? 2 : 0, -13);
    if (s.feather) {
        const int fe = p.ink(s.featherRamp);
        // Stands just outside the crown's edge and ends two rows above it. For a crown of 3 the
        // shaft fills column 5 from -16 to -13, with the tip at (6, -17).
        if (!side(f))
            p.rect(fe, 5, top - 1, 5, -13), p.px(fe, 6, top - 2), p.px(fe, 4, top);
        else
            p.rect(fe, -5, top - 1, -5, -13), p.px(fe, -6, top - 2), p.px(fe, -4, top);
    }
}

// ---- guise and mask -------------------------------------------------------------------------------------
void guise(Paint& p, Facing f, int rarity) {
    head(p, f, {mat::skinFair, mat::hair, false, true});
    SideView sv(p, f);
    const Ramp cloth = hue(rarity), veil = mat::whiteCloth;
    const int wrap = p.ink(cloth);
    // A wound turban with a tail, and a veil over the lower face.
    if (!side(f)) {
        p.hline(wrap, -3, 3, -15);
        p.rect(wrap, -5, -14, 5, -10);
        p.px(wrap, -5, -9), p.px(wrap, 5, -9);
        // The folds slant because the remainder keeps its sign in C++: x -2 gives -1 and row -13,
        // x 2 gives 1 and row -11, and -4, 0 and 4 stay on -12.
        for (int x = -4; x <= 4; x += 2) p.dot(cloth.shadow, x, -12 + (x / 2) % 2);
        if (f == UP) p.rect(wrap, -5, -9, 5, -5), p.rect(wrap, 0, -4, 1, -2);
    } else {
        p.hline(wrap, -3, 2, -15);
        p.rect(wrap, -5, -14, 4, -10);
        p.rect(wrap, -5, -9, -2, -6);
        p.rect(wrap, -6, -6, -5, -3);
        for (int x = -4; x <= 3; x += 2) p.dot(cloth.shadow, x, -12);
    }
    const int jewel = p.ink(mat::gold);
    // The glow replaces the lower of the two gold cells, leaving the upper one as its setting.
    if (f == DOWN) p.rect(jewel, 0, -13, 0, -12), p.dot(glow(rarity), 0, -12);
    if (side(f)) p.px(jewel, 3, -12);
    // The veil goes on last so that it lies over the face and over the turban's lower edge.
    if (f != UP) {
        const int v = p.ink(veil, Shade::Soft);
        if (f == DOWN)
            p.rect(v, -4, -6, 4, -4), p.hline(v, -3, 3, -3);
        else
            p.rect(v, 0, -6, 5, -4), p.hline(v, 0, 4, -3);
    }
}

void bloodMask(Paint& p, Facing f) {
    // A horned mask of bone lacquered red over the face; wild hair behind it.
    head(p, f, {mat::skinFair, {pal::VALHALLA, pal::LOULOU, pal::OILED_CEDAR}, true, false});
    SideView sv(p, f);
    const Ramp lacquer = hue(RED);
    const int mk = p.ink(lacquer);
    if (f == DOWN) {
        p.rect(mk, -4, -11, 4, -5);
        p.hline(mk, -3, 3, -4);
        // Both cells of each eye are blackened first and the inner one is then lit, so the order
        // of these two lines matters.
        p.dots(pal::BLACK, {{-2, -8}, {-3, -8}, {2, -8}, {3, -8}});
        p.dots(pal::GOLDEN_FIZZ, {{-2, -8}, {2, -8}});
        p.dots(pal::LOULOU, {{0, -9}, {0, -8}, {-1, -5}, {1, -5}, {0, -6}});
        p.dots(pal::WHITE, {{-2, -5}, {2, -5}});
        const int horn = p.ink(mat::bone);
        p.px(horn, -4, -12), p.px(horn, -5, -13), p.px(horn, 4, -12), p.px(horn, 5, -13);
    } else if (f != UP) {
        p.rect(mk, 0, -11, 4, -5);
        p.px(mk, 5, -8), p.px(mk, 5, -7);
        p.dots(pal::BLACK, {{2, -8}, {3, -8}});
        p.dot(pal::GOLDEN_FIZZ, 3, -8);
        p.dot(pal::WHITE, 3, -5);
        const int horn = p.ink(mat::bone);
        p.px(horn, 1, -12), p.px(horn, 0, -13), p.px(horn, -1, -13);
    } else {
        // From behind only the strap and the horns are painted over the hair, in the same horn
        // cells as in front.
        const int strap = p.ink(mat::leather);
        p.hline(strap, -4, 4, -8);
        const int horn = p.ink(mat::bone);
        p.px(horn, -4, -12), p.px(horn, -5, -13), p.px(horn, 4, -12), p.px(horn, 5, -13);
    }
}

// ---- bone helm -------------------------------------------------------------------------------------------
void boneHelm(Paint& p, Facing f) {
    HelmStyle s;
    s.metal = mat::bone, s.horns = 1, s.cheeks = false, s.nasal = false;
    metalHelm(p, f, s);
    // metalHelm's own SideView has ended by now and restored the mirror, so the details need a new
    // one. They go over the plain metal band on row -9 and would be covered if painted first.
    SideView sv(p, f);
    // Eye holes of the beast skull over the brow, and teeth along the rim.
    if (f == DOWN) p.dots(pal::TOPAZ, {{-2, -11}, {2, -11}, {-3, -9}, {-1, -9}, {1, -9}, {3, -9}});
    if (side(f)) p.dots(pal::TOPAZ, {{2, -11}, {1, -9}, {3, -9}});
}

// ---- sheets ---------------------------------------------------------------------------------------------
using HeadFn = std::function<void(Paint&, Facing)>;

// What helmIcon needs to draw a helm again on a larger canvas: the sheet's frame size and the
// function that paints one facing. The picture height is not kept, as icons do not use it.
struct HelmEntry {
    int w, cutH;
    HeadFn fn;
};
// A static inside the function is built on first use, so the map exists whenever helmSheet or
// helmIcon first asks for it, whatever the order in which other globals are set up.
std::map<std::string, HelmEntry>& table() {
    static std::map<std::string, HelmEntry> t;
    return t;
}

// Records the helm for icons and registers its sheet under the same name. cutH is the height each
// facing is painted at and picH the height of its cell in the sheet; HELM_01, HELM_04 and HELM_08
// make the cell one row taller. A repeated name replaces the earlier table entry.
void helmSheet(const char* name, int w, int cutH, int picH, HeadFn fn) {
    table()[name] = {w, cutH, fn};
    // Captures by copy because the function is kept beyond this call. The name is only a pointer,
    // which holds for the string literals passed below.
    art::addImage(name, [=] {
        std::vector<Raster> fr;
        for (Facing f : {DOWN, RIGHT, LEFT, UP}) {
            // A new Paint for each facing keeps inks, fills and the mirror flag from carrying
            // over. The order of the facings is the order of the frames in the sheet.
            Paint p = helmPaint(w, cutH);
            fn(p, f);
            fr.push_back(p.render());
        }
        return row(fr, w, picH);
    });
}

// Fills table() as well as registering the sheets, so helmIcon gives blank pictures until this has
// run.
void helms() {
    helmSheet("HELM_01", 15, 14, 15, [](Paint& p, Facing f) { head(p, f); });
    helmSheet("HELM_02", 15, 14, 14, boneHelm);
    helmSheet("HELM_02_a", 15, 15, 15, [](Paint& p, Facing f) {
        HoodStyle s;
        s.cloth = mat::shadeCloth, s.peak = 0, s.mask = true, s.maskRamp = mat::iron, s.shadowFace = true;
        hood(p, f, s);
    });
    helmSheet("HELM_02_b", 15, 15, 15, [](Paint& p, Facing f) {
        HoodStyle s;
        s.cloth = {pal::OPAL, pal::SMOKEY_ASH, pal::DIM_GRAY}, s.peak = 1, s.ragged = true;
        hood(p, f, s);
    });
    helmSheet("HELM_03_a", 15, 15, 15, [](Paint& p, Facing f) {
        // A leather cap with ear flaps (a variant no item uses).
        HelmStyle s;
        // The cheeks left on by default serve as the flaps. The brass goes to both the brow band
        // and the plume socket on top.
        s.metal = mat::leather, s.crest = 4, s.trim = mat::brass, s.trimmed = true;
        metalHelm(p, f, s);
    });
    // Drawn a row low in its 18-row picture: the armed humans cut it 2 rows taller than the hero does,
    // and this splits the difference so the head meets the shoulders under both cuts.
    helmSheet("HELM_04", 19, 17, 18, [](Paint& p, Facing f) {
        HatStyle s;
        s.rarity = BLUE, s.felt = hue(BLUE), s.band = mat::gold, s.pointy = true, s.brim = 8;
        hat(p, f, s);
    });
    helmSheet("HELM_05", 15, 14, 14, [](Paint& p, Facing f) {
        HelmStyle s;
        s.rarity = BLUE, s.crest = 2, s.crestRamp = hue(BLUE), s.nasal = true;
        metalHelm(p, f, s);
    });
    helmSheet("HELM_06", 15, 15, 15, [](Paint& p, Facing f) {
        HelmStyle s;
        s.rarity = ORANGE, s.trimmed = true, s.crest = 2, s.crestRamp = hue(ORANGE), s.nasal = true;
        metalHelm(p, f, s);
    });
    helmSheet("HELM_06_a", 19, 23, 23, [](Paint& p, Facing f) {
        HoodStyle s;
        s.rarity = ORANGE, s.cloth = deepHue(ORANGE), s.peak = 0, s.tall = true, s.trimmed = true,
        s.shadowFace = true;
        hood(p, f, s);
    });
    helmSheet("HELM_06_b", 15, 15, 15, [](Paint& p, Facing f) { guise(p, f, ORANGE); });
    helmSheet("HELM_07", 15, 18, 18, [](Paint& p, Facing f) {
        HelmStyle s;
        // The cross ends at row -17, and its outline takes the eighteenth and last row of the
        // frame.
        s.rarity = HOLY, s.metal = mat::blackSteel, s.trimmed = true, s.visor = true, s.crest = 3,
        s.wings = true, s.slit = pal::GOLDEN_FIZZ;
        metalHelm(p, f, s);
    });
    helmSheet("HELM_08", 15, 13, 14, [](Paint& p, Facing f) {
        HelmStyle s;
        // Tight lowers the dome's fill to row -12, so fill and outline together use exactly the 13
        // rows.
        s.rarity = PURPLE, s.tight = true, s.visor = true, s.slit = pal::PLUM, s.metal = bladeMetal(PURPLE);
        metalHelm(p, f, s);
    });
    helmSheet("HELM_08_a", 15, 15, 15, [](Paint& p, Facing f) {
        HoodStyle s;
        s.rarity = PURPLE, s.cloth = hue(PURPLE), s.peak = 1, s.mask = true, s.maskRamp = deepHue(PURPLE),
        s.shadowFace = true;
        hood(p, f, s);
    });
    helmSheet("HELM_08_b", 19, 16, 16, [](Paint& p, Facing f) {
        HatStyle s;
        s.rarity = PURPLE, s.felt = deepHue(PURPLE), s.band = hue(PURPLE), s.crown = 3, s.feather = true,
        s.featherRamp = mat::whiteCloth, s.brim = 8;
        hat(p, f, s);
    });
    helmSheet("HELM_08_c", 19, 23, 23, [](Paint& p, Facing f) {
        HelmStyle s;
        s.rarity = PURPLE, s.metal = mat::darkIron, s.trim = hue(PURPLE), s.trimmed = true, s.visor = true,
        s.slit = pal::PLUM, s.horns = 3, s.crest = 2, s.crestRamp = hue(PURPLE);
        metalHelm(p, f, s);
        // Antenna-like rods rising from the crest.
        SideView sv(p, f);
        // The helm is already painted here, so leaving early drops only the rods; without them the
        // icon need not shrink as much.
        if (iconMode) return;
        const int rod = p.ink(mat::iron);
        if (!side(f))
            p.rect(rod, -2, -20, -2, -17), p.rect(rod, 2, -20, 2, -17), p.dot(pal::PLUM, -2, -20),
                p.dot(pal::PLUM, 2, -20);
        else
            p.rect(rod, -1, -20, -1, -17), p.dot(pal::PLUM, -1, -20);
    });
    helmSheet("HELM_09", 15, 15, 15, [](Paint& p, Facing f) {
        HoodStyle s;
        // The droop shows only in the two profiles, where the peak hangs behind the crown.
        s.rarity = GREEN, s.cloth = hue(GREEN), s.lining = deepHue(GREEN), s.peak = 2, s.droop = 2,
        s.shadowFace = true;
        hood(p, f, s);
    });
    helmSheet("HELM_10", 15, 15, 15, [](Paint& p, Facing f) {
        HelmStyle s;
        s.rarity = RED, s.metal = mat::darkIron, s.trim = hue(RED), s.trimmed = true, s.horns = 2,
        s.visor = true, s.slit = pal::MANDY;
        metalHelm(p, f, s);
    });
    helmSheet("HELM_10_a", 15, 15, 15, [](Paint& p, Facing f) {
        HoodStyle s;
        s.rarity = RED, s.cloth = hue(RED), s.lining = deepHue(RED), s.peak = 1, s.mask = true,
        s.maskRamp = mat::shadeCloth, s.shadowFace = true, s.eyes = pal::VALHALLA;
        hood(p, f, s);
    });
    helmSheet("HELM_10_b", 19, 16, 16, [](Paint& p, Facing f) {
        HatStyle s;
        s.rarity = RED, s.felt = hue(RED), s.band = mat::shadeCloth, s.crown = 3, s.feather = true,
        s.featherRamp = mat::gold, s.gem = true;
        hat(p, f, s);
    });
    helmSheet("HELM_10_c", 13, 14, 14, bloodMask);
    helmSheet("HELM_11", 15, 16, 16, [](Paint& p, Facing f) {
        HelmStyle s;
        s.rarity = PINK, s.metal = mat::steel, s.trim = mat::gold, s.trimmed = true, s.crest = 2,
        s.crestRamp = hue(PINK), s.wings = true, s.gem = true, s.nasal = true;
        metalHelm(p, f, s);
    });
    helmSheet("HELM_11_a", 15, 16, 16, [](Paint& p, Facing f) {
        HoodStyle s;
        s.rarity = PINK, s.cloth = hue(PINK), s.lining = deepHue(PINK), s.peak = 2, s.trimmed = true,
        s.gem = true, s.shadowFace = true;
        hood(p, f, s);
    });
    helmSheet("HELM_11_b", 19, 16, 16, [](Paint& p, Facing f) {
        HatStyle s;
        s.rarity = PINK, s.felt = hue(PINK), s.band = mat::gold, s.crown = 3, s.feather = true,
        s.featherRamp = mat::whiteCloth, s.gem = true;
        hat(p, f, s);
    });
    helmSheet("WIFEHELM", 15, 15, 15, [](Paint& p, Facing f) {
        HoodStyle s;
        s.rarity = CYAN, s.cloth = hue(CYAN), s.lining = deepHue(CYAN), s.peak = 1, s.trimmed = true,
        s.gem = true, s.shadowFace = true;
        hood(p, f, s);
    });
    helmSheet("RICEHELM", 15, 15, 15, [](Paint& p, Facing f) {
        HatStyle s;
        // With a brim of 6 the rim is as wide as the cone's lowest row, and the outline brings it
        // to the full 15 columns.
        s.felt = {pal::STINGER, pal::TWINE, pal::PANCHO}, s.band = mat::leather, s.straw = true, s.brim = 6;
        hat(p, f, s);
    });
}

} // namespace

// Draws the front view again instead of cutting it from the sheet, since icon mode changes the
// shapes. The canvas gets 4 more columns and 6 more rows than the frame, 19 x 20 for HELM_01, so
// parts near the border have room before fitIcon. An unknown name gives an empty 16 x 16 picture.
Raster helmIcon(const std::string& sheet) {
    auto it = table().find(sheet);
    if (it == table().end()) return Raster(16, 16);
    iconMode = true;
    Paint p = helmPaint(it->second.w + 4, it->second.cutH + 6);
    it->second.fn(p, DOWN);
    // The flag is shared by the drawing functions above, so it has to be cleared again or sheets
    // painted later would get the simplified icon shapes.
    iconMode = false;
    return fitIcon(p.render());
}

ART_FAMILY(helms);
} // namespace hero
