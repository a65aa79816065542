// Dialogue portraits: a face in 30 x 30, frame 0 with the mouth shut, frame 1 with it open.
#include <cmath>
#include <functional>

#include "Paint.h"
#include "Registry.h"

namespace bestiary {
namespace {

using FaceFn = std::function<void(Raster&, bool open)>;

// Runs the face function twice, each time on a fresh raster, so a face has to draw itself
// completely for either state and cannot build on the other frame. The outline is added
// afterwards, around the finished silhouette.
Raster portrait(const FaceFn& face) {
    std::vector<Raster> frames;
    for (int f = 0; f < 2; ++f) {
        Raster r(30, 30);
        face(r, f == 1);
        r.outline();
        frames.push_back(r);
    }
    return art::strip(frames, 30, 30);
}

// The ellipse is centred at y 31, below the last row (29), so only its upper part shows, from row
// 23 down. The mask clips the rest, and the shading is fitted to the part that is left. A width of
// 15 spans the whole cell.
void shoulders(Raster& r, const Ramp& cloth, double w = 13) {
    Painter p(r);
    p.ell(15, 31, w, 8).paint(cloth);
}

// Painted with a seam, which falls on whatever already touches the ellipse. Hoods, hair or horns
// that should lie behind the face must therefore be drawn before this call, and features such as
// eyes after it.
void head(Raster& r, double cx, double cy, double rx, double ry, const Ramp& skin) {
    Painter p(r);
    p.ell(cx, cy, rx, ry).paint(skin, true);
}

// Two eyes with whites and irises, or glowing points.
void eyes(Raster& r, double cx, double y, double spread, Color iris, bool whites = true) {
    // The right eye is first written like the left one and then swapped, so that the irises face
    // each other. For cx 15 and spread 3 the whites land on columns 11 and 18 and the irises on 12
    // and 17.
    for (int s = -1; s <= 1; s += 2) {
        const int x = int(std::floor(cx + s * spread));
        if (whites) {
            r.set(x - 1, int(y), c::WHITE), r.set(x, int(y), iris);
            if (s > 0) r.set(x - 1, int(y), iris), r.set(x, int(y), c::WHITE);
        } else {
            r.set(x, int(y), iris), r.set(x - (s < 0 ? 0 : 1), int(y), iris);
        }
    }
}

// Each brow is three pixels wide and slant moves only the middle one, down for positive values and
// up for negative ones. For cx 15, y 10, spread 3 and slant -1, the left brow covers columns 10 to
// 12 with column 11 on row 9.
void brows(Raster& r, double cx, double y, double spread, Color col, int slant = 0) {
    for (int s = -1; s <= 1; s += 2) {
        const int x = int(std::floor(cx + s * spread));
        r.set(x - 1, int(y) + (s < 0 ? slant : 0), col), r.set(x, int(y) + (s > 0 ? slant : 0), col);
        if (s < 0)
            r.set(x - 2, int(y), col);
        else
            r.set(x + 1, int(y), col);
    }
}

// A mouth: a line when shut; open shows the dark inside with a tongue.
void mouth(Raster& r, double cx, double y, int w, bool open, Color lip = c::OILED_CEDAR, bool fangs = false) {
    // The floor lets odd widths work too: cx 15 with w 5 starts at 12 and ends at 16, and with w 4
    // it runs from 13 to 16.
    const int x0 = int(std::floor(cx - w / 2.0));
    if (!open) {
        r.hline(x0, x0 + w - 1, int(y), lip);
        return;
    }
    Painter p(r);
    // Centred one row below the lip line, so the mouth opens mostly downward: for y 18 the hole
    // covers rows 17 to 20, and the tongue lies on row 20, its lowest. The fangs sit at both ends
    // of the lip row and appear only when open, because the shut case has already returned.
    p.ell(cx, y + 1, w / 2.0 + 0.3, 2.1).flat(c::VALHALLA);
    r.hline(x0 + 1, x0 + w - 2, int(y) + 2, c::BROWN);
    if (fangs) r.set(x0, int(y), c::WHITE), r.set(x0 + w - 1, int(y), c::WHITE);
}

// Each horn is two capsules that share the radius 1.2 at the bend, so no step shows there. For cx
// 15, cy 12 and size 5 the right one runs from (19, 7) over (24, 3) to (27.5, 9). Both horns are
// committed together and lit as one shape; call this before drawing the head that covers the
// roots.
void hornsCurled(Raster& r, double cx, double cy, const Ramp& m, double size) {
    Painter p(r);
    for (int s = -1; s <= 1; s += 2) {
        p.limb(cx + s * 4, cy - 5, cx + s * (4 + size), cy - 9, 1.6, 1.2)
            .limb(cx + s * (4 + size), cy - 9, cx + s * (6 + size * 1.3), cy - 3, 1.2, 0.5);
    }
    p.paint(m);
}

// Registers one image per name, each with a builder that returns the finished two-frame strip.
// Statement order inside a face is layer order, back to front, and moving a line can hide a
// feature. One Painter serves a whole face because each commit empties its mask; shapes added
// without a commit would join the next one.
void faces() {
    art::addImage("MECHNOTORPORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::ironDark, 14);
            p.rect(11, 22, 8, 3).paint(mat::steel); // gorget
            p.ell(15, 12, 10, 10.5).paint(mat::steel, true);
            // Covers columns 7 to 22 and rows 10 to 14. The glass that follows is one pixel
            // smaller on each side, which leaves a dark frame around it.
            p.rect(7, 10, 16, 5).flat(c::VALHALLA); // visor glass
            p.rect(8, 11, 14, 3).paint({c::VENICE_BLUE, c::CORNFLOWER, c::VIKING});
            eyes(r, 15, 12, 3, c::MANDY, false);
            // Grille over the mouth; it drops open as he speaks.
            if (open) p.ell(15, 19, 4.5, 2.8).flat(c::VALHALLA), r.hline(13, 17, 21, c::BROWN);
            // The bars come after the dark opening so that they stay visible across it. They span
            // rows 17 to 19 when shut and reach row 21 when open.
            for (int x = 11; x <= 19; x += 2) r.vline(x, 17, 19 + (open ? 2 : 0), c::DIM_GRAY);
            px(r, 9, 5, c::WHITE), px(r, 15, 1, c::HEATHER);
            seg(r, 15, 2, 15, 8, c::DIM_GRAY);
        });
    });
    art::addImage("BLOODMASKPORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::charred, 14);
            p.ell(15, 12, 10, 11).paint({c::BLACK, c::VALHALLA, c::LOULOU}); // hood
            // Three pixels narrower than the hood on each side and set one lower, so more of the
            // hood shows above the mask than below it.
            p.ell(15, 13, 7, 8.5).paint(mat::boneWarm, true);                // mask
            // The sockets go in before the single red pixels, which would otherwise be covered.
            p.ell(12, 11, 1.6, 1.8).ell(18, 11, 1.6, 1.8).flat(c::VALHALLA);
            px(r, 12, 11, c::MANDY), px(r, 18, 11, c::MANDY);
            // Blood run down from the brow and the eyes.
            seg(r, 10, 6, 11, 16, c::BROWN), seg(r, 18, 13, 19, 18, c::BROWN), seg(r, 14, 5, 16, 8, c::BROWN);
            // Continues the first streak, which ends on row 16 in the same column, with a drop in
            // another colour.
            px(r, 11, 17, c::OILED_CEDAR);
            if (open)
                p.ell(15, 18, 2.5, 1.8).flat(c::VALHALLA), r.hline(14, 16, 19, c::BROWN);
            else
                r.hline(13, 17, 18, c::OILED_CEDAR);
        });
    });
    art::addImage("GOLLUM_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::ice, 15);
            p.poly({{5, 6}, {25, 5}, {26, 20}, {20, 25}, {10, 25}, {4, 19}}).paint(mat::frost, true);
            // Follows the face block because it covers that block's uneven top edge, on rows 4 to
            // 7.
            p.rect(6, 4, 18, 4).paint({c::CORNFLOWER, c::LIGHT_STEEL, c::WHITE});       // brow ridge of ice
            seg(r, 8, 14, 12, 9, c::CORNFLOWER), seg(r, 21, 17, 24, 12, c::CORNFLOWER); // cracks
            // Two rectangles in one commit, columns 9 to 12 and 17 to 20. The pixels set next
            // mirror each other around the middle: white on 10 and 19, colour on 11 and 18.
            p.rect(9, 10, 4, 2).rect(17, 10, 4, 2).flat(c::VALHALLA);
            px(r, 10, 10, c::WHITE), px(r, 11, 10, c::VIKING), px(r, 18, 10, c::VIKING),
                px(r, 19, 10, c::WHITE);
            if (open)
                p.poly({{10, 17}, {20, 17}, {18, 22}, {12, 22}}).flat(c::VALHALLA), r.set(12, 17, c::WHITE),
                    r.set(17, 17, c::WHITE);
            else
                r.hline(10, 20, 18, c::VENICE_BLUE);
        });
    });
    art::addImage("WIZARD_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::blue, 14);
            p.poly({{4, 11}, {26, 11}, {19, 0}, {13, 1}}).paint(mat::blue, true); // hat
            p.rect(3, 10, 24, 3).paint({c::VALHALLA, c::DEEP_KOAMARU, c::ROYAL_BLUE});
            // The ellipse reaches up to row 9 and so covers the middle of the brim on rows 10 to
            // 12, which stays visible to the left and right of the face.
            head(r, 15, 15, 6.5, 6.5, {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL}); // pale, cursed skin
            eyes(r, 15, 14, 2.5, c::PLUM, false);
            brows(r, 15, 12, 2.5, c::DIM_GRAY, 1);
            p.poly({{9, 17}, {21, 17}, {18, 28}, {15, 30}, {12, 28}}).paint(mat::spectre, true); // beard
            // Has to follow the beard, which starts at row 17 and would cover a mouth on row 18.
            mouth(r, 15, 18, 4, open, c::TOPAZ);
            px(r, 18, 4, c::GOLDEN_FIZZ);
        });
    });
    art::addImage("DEER_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            const Ramp coat = {c::OILED_CEDAR, c::ROPE, c::TWINE};
            // The side branches start on the main beams: the left beam passes x 6.5 at y 4, and
            // its branch begins at (6, 4). All four pieces form one mask, so no seam appears at
            // the forks.
            p.limb(9, 7, 4, 1, 0.9)
                .limb(6, 4, 3, 5, 0.7)
                .limb(21, 7, 26, 1, 0.9)
                .limb(24, 4, 27, 5, 0.7)
                .paint(mat::boneWarm); // antlers
            shoulders(r, coat, 11);
            // Drawn before the head so that the head covers their inner ends.
            p.ell(6, 10, 3.5, 1.8).ell(24, 10, 3.5, 1.8).paint(coat, true); // ears
            // Skull and muzzle share one mask. Committed separately with seams, they would show a
            // dark line across the face.
            p.ell(15, 13, 6.5, 7.5).ell(15, 20, 4, 4).paint(coat, true);
            p.ell(15, 21.5, 3, 2.2).paint(mat::sand);
            px(r, 14, 19, c::BLACK), px(r, 15, 19, c::BLACK); // nose
            eyes(r, 15, 13, 3.5, c::BLACK, false);
            px(r, 11, 12, c::WHITE);
            if (open) { // the jaw drops
                // The order matters: the lowered jaw first, the dark inside over it, and the
                // tongue pixel last.
                p.ell(15, 24, 2.6, 1.8).paint(mat::sand);
                p.ell(15, 23.2, 2, 1.2).flat(c::VALHALLA);
                px(r, 15, 24, c::MANDY);
            } else {
                r.hline(14, 16, 23, c::OILED_CEDAR);
            }
        });
    });
    art::addImage("BLACKSMITH_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::skin, 14);
            seg(r, 8, 24, 11, 29, c::OILED_CEDAR), seg(r, 22, 24, 19, 29, c::OILED_CEDAR); // apron straps
            head(r, 15, 13, 7.5, 8.5, mat::skin);
            p.ell(15, 6, 7.5, 3.5).paint(mat::charred); // short dark hair
            // Tapers from row 15 to a point near row 27 and covers the lower face, so the mouth on
            // row 18 must be drawn after it.
            p.poly({{7, 15}, {23, 15}, {21, 24}, {15, 27}, {9, 24}}).paint(mat::charred, true); // beard
            eyes(r, 15, 12, 3, c::OILED_CEDAR);
            brows(r, 15, 10, 3, c::VALHALLA);
            px(r, 15, 14, c::ROPE);
            mouth(r, 15, 18, 5, open, c::VALHALLA);
            px(r, 10, 9, c::SMOKEY_ASH), px(r, 20, 13, c::SMOKEY_ASH); // soot
        });
    });
    art::addImage("DEVIL_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::night, 14);
            // Drawn before the head, whose seam then falls on the horn pixels beside it and sets
            // the roots apart from the face.
            p.limb(8, 7, 4, 0, 1.7, 0.5).limb(22, 7, 26, 0, 1.7, 0.5).paint(mat::boneWarm);
            head(r, 15, 13, 7.5, 8.5, mat::blood);
            p.poly({{12, 20}, {18, 20}, {15, 27}}).paint(mat::charred); // goatee
            eyes(r, 15, 12, 3, c::GOLDEN_FIZZ, false);
            brows(r, 15, 10, 3, c::OILED_CEDAR, -1);
            // Width 6 starts at column 12, so the fangs of the open mouth stand on columns 12 and
            // 17.
            mouth(r, 15, 17, 6, open, c::OILED_CEDAR, true);
            if (!open) r.set(12, 16, c::OILED_CEDAR), r.set(18, 16, c::OILED_CEDAR); // a grin
            px(r, 12, 25, c::GOLDEN_FIZZ), px(r, 18, 25, c::GOLDEN_FIZZ);            // gold collar studs
        });
    });
    art::addImage("MERCHANT_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::teal, 14);
            p.ell(15, 13, 11, 12).paint(mat::teal, true);
            // Slightly larger than the face, by 1 across and 1.2 down, so the seam of the face
            // falls on this lining instead of on the hood.
            p.ell(15, 15, 7, 8).flat(c::OPAL);
            head(r, 15, 15, 6, 6.8, mat::skin);
            eyes(r, 15, 14, 2.5, c::ROPE);
            p.ell(15, 18, 3.5, 1.1).paint(mat::hide); // moustache
            mouth(r, 15, 20, 3, open, c::ROPE);
            px(r, 15, 16, c::ROPE);
            px(r, 11, 3, c::CHRISTI);
        });
    });
    art::addImage("BUDA_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, {c::BROWN, c::TAHITI_GOLD, c::TWINE}, 14);
            seg(r, 6, 24, 15, 29, c::OILED_CEDAR);
            // The ears touch the head's edge at x 7 and x 23 and are painted first, so the head's
            // seam separates them from the cheeks.
            p.ell(5, 14, 2, 3).ell(25, 14, 2, 3).paint(mat::skin); // ears
            head(r, 15, 13, 8, 9, mat::skin);
            px(r, 11, 7, c::PANCHO), px(r, 12, 6, c::PANCHO);
            // Plain lines in both frames; the eyes stay shut while the mouth moves.
            r.hline(10, 12, 13, c::OILED_CEDAR), r.hline(18, 20, 13, c::OILED_CEDAR); // eyes closed
            px(r, 15, 9, c::BROWN);
            px(r, 15, 15, c::ROPE);
            mouth(r, 15, 18, 4, open, c::ROPE);
            // The shut mouth spans columns 13 to 16. These corners lie one column further out and
            // one row higher, which bends the line into a smile.
            if (!open) r.set(12, 17, c::ROPE), r.set(17, 17, c::ROPE);
        });
    });
    // One drawing for two images. ghost switches the colours and a few single pixels, while the
    // shapes are the same, so a change to the geometry here affects both portraits.
    auto wife = [](Raster& r, bool open, bool ghost) {
        Painter p(r);
        const Ramp hair = ghost ? Ramp{c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL} : mat::oldWood;
        const Ramp skin = ghost ? mat::spectre : mat::skin;
        // The back hair goes down first, then shoulders and head cover it, and the fringe with its
        // left lock comes over the forehead afterwards. Merging the two hair commits would put the
        // fringe behind the face.
        p.ell(15, 15, 10, 13).paint(hair); // hair falls behind
        shoulders(r, ghost ? Ramp{c::CORNFLOWER, c::VIKING, c::LIGHT_STEEL} : mat::blood, 12);
        head(r, 15, 13, 6.5, 7.5, skin);
        p.ell(15, 6.5, 7, 3).ell(10, 9, 2, 4).paint(hair);
        eyes(r, 15, 13, 2.5, ghost ? c::DEEP_KOAMARU : c::ELF_GREEN);
        px(r, 12, 11, hair.shadow), px(r, 18, 11, hair.shadow);
        mouth(r, 15, 18, 3, open, ghost ? c::CORNFLOWER : c::MANDY);
        px(r, 15, 15, skin.shadow);
        if (!ghost)
            px(r, 11, 16, c::PLUM), px(r, 19, 16, c::PLUM);
        else
            px(r, 20, 21, c::WHITE);
    };
    // The lambda is captured by value, so the builder does not depend on the local variable, which
    // ends with faces().
    art::addImage("WIFE_01_PORT", [wife] {
        Raster r = portrait([wife](Raster& rr, bool open) { wife(rr, open, true); });
        // Applied to the finished strip, so both frames and their outlines fade alike.
        r.fade(0.9);
        return r;
    });
    art::addImage("WIFE_01_PORT_02",
                  [wife] { return portrait([wife](Raster& rr, bool open) { wife(rr, open, false); }); });
    art::addImage("WIFE_BOSS_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::night, 14);
            // Must precede the head, which covers the inner ends of the horns.
            hornsCurled(r, 15, 12, mat::boneWarm, 5);
            p.ell(15, 11, 7, 6).ell(15, 19, 4.5, 6).paint(mat::charred, true); // goat head
            p.ell(6, 12, 3, 1.5).ell(24, 12, 3, 1.5).paint(mat::charred);
            eyes(r, 15, 11, 3.5, c::GOLDEN_FIZZ, false);
            r.set(11, 11, c::BLACK), r.set(19, 11, c::BLACK);
            px(r, 13, 22, c::BLACK), px(r, 17, 22, c::BLACK);
            p.poly({{13, 26}, {17, 26}, {15, 29}}).paint(mat::charred); // beard
            // Follows the beard because the open mouth reaches row 26, where the beard begins.
            mouth(r, 15, 24, 5, open, c::BROWN, true);
            p.poly({{13, 3}, {17, 3}, {15, 6}}).paint(mat::paleGold); // the mark on the brow
        });
    });
    // The Demiurge as its heads show him: crowned, jowled, with a long white beard.
    art::addImage("DEMIURGE_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            const Ramp flesh = {c::ROPE, c::TWINE, c::PANCHO};
            shoulders(r, mat::pink, 15);
            // Unlike the wizard's, this beard lies under the head: the face covers its upper part,
            // and the mouth is then drawn on the face.
            p.poly({{7, 17}, {23, 17}, {20, 27}, {15, 30}, {10, 27}}).paint(mat::spectre, true); // beard
            head(r, 15, 14, 8, 8.5, flesh);
            p.ell(7.5, 15, 1.8, 2.6).paint(flesh, true); // ear
            p.rect(8, 4, 14, 3).paint(mat::paleGold, true);
            // The points only collect in the mask here, and the commit after the loop lights them
            // as one piece. Their bases span 8 to 11, 13.5 to 16.5 and 19 to 22, so they spread
            // evenly over the band, and they overlap its upper row.
            for (int i = 0; i < 3; ++i) p.poly({{8 + i * 5.5, 5}, {9.5 + i * 5.5, 0}, {11 + i * 5.5, 5}});
            p.paint(mat::paleGold);
            px(r, 12, 5, c::MANDY), px(r, 18, 5, c::ROYAL_BLUE);
            r.hline(10, 13, 10, c::ROPE), r.hline(17, 20, 10, c::ROPE); // furrowed brow
            eyes(r, 15, 12, 3.5, c::VENICE_BLUE);
            r.vline(15, 13, 16, c::ROPE);                    // nose
            r.set(9, 17, c::TWINE), r.set(21, 17, c::TWINE); // jowls
            if (open) {
                // Draws its own mouth instead of calling mouth(): a wider hole with three teeth on
                // its top row, at columns 13, 15 and 17.
                p.ell(15, 20, 3.4, 2.2).flat(c::VALHALLA);
                for (int x = 13; x <= 17; x += 2) r.set(x, 18, c::WHITE);
                r.hline(14, 16, 21, c::BROWN);
            } else {
                r.hline(12, 18, 19, c::BROWN);
            }
        });
    });
    art::addImage("SOULCOLLECTOR_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, {c::BLACK, c::VALHALLA, c::DEEP_KOAMARU}, 15);
            // The peak rises to y -2, above the cell. The mask drops those rows, so the tip is cut
            // off at the upper edge.
            p.ell(15, 13, 11, 12.5)
                .poly({{12, 2}, {18, 2}, {15, -2}})
                .paint({c::VALHALLA, c::DEEP_KOAMARU, c::VENICE_BLUE}, true);
            // Leaves 2 pixels of black at each side of the skull and 2.5 above and below it, which
            // keeps the skull apart from the hood.
            p.ell(15, 15, 7, 8.5).flat(c::BLACK);
            head(r, 15, 15, 5, 6, mat::boneCold); // skull in the dark of the hood
            p.ell(13, 14, 1.4, 1.5).ell(17.5, 14, 1.4, 1.5).flat(c::VALHALLA);
            px(r, 13, 14, c::VIKING), px(r, 17, 14, c::VIKING);
            px(r, 15, 17, c::VALHALLA);
            // Open, two dark rows with a light row beneath them suggest a lowered jaw; shut,
            // separate pixels on row 20 stand for teeth.
            if (open)
                r.hline(13, 17, 20, c::VALHALLA), r.hline(13, 17, 21, c::VALHALLA),
                    r.hline(13, 17, 22, c::LIGHT_STEEL);
            else
                for (int x = 13; x <= 17; x += 2) r.set(x, 20, c::HEATHER);
            px(r, 5, 26, c::VIKING), px(r, 25, 25, c::VIKING); // soul wisps
        });
    });
    art::addImage("SKELETONKING_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::blue, 14);
            p.ell(6, 25, 4, 3).ell(24, 25, 4, 3).paint(mat::paleGold, true); // pauldrons
            head(r, 15, 13, 7.5, 7.5, mat::boneCold);
            // The jaw grows downward from row 17: 4 rows when shut, 7 when open. The teeth move
            // down by the same 3 rows, from 19 to 22, so the dark gap on rows 19 and 20 does not
            // cover them.
            p.rect(10, 17, 10, 4 + (open ? 3 : 0)).paint(mat::boneCold, true); // jaw
            p.ell(12, 13, 2, 2.2).ell(18.5, 13, 2, 2.2).flat(c::VALHALLA);
            px(r, 12, 13, c::VIKING), px(r, 18, 13, c::VIKING);
            px(r, 15, 16, c::VALHALLA), px(r, 14, 16, c::VALHALLA);
            for (int x = 11; x <= 19; x += 2) r.set(x, 19 + (open ? 3 : 0), c::HEATHER);
            if (open) r.hline(11, 19, 19, c::VALHALLA), r.hline(11, 19, 20, c::VALHALLA);
            p.rect(7, 3, 16, 3).paint(mat::paleGold);
            // Columns 7 to 22 in steps of 3 give six points, the outer two flush with the ends of
            // the band.
            for (int x = 7; x <= 22; x += 3) r.set(x, 2, c::GOLDEN_FIZZ), r.set(x, 1, c::GOLDEN_FIZZ);
            px(r, 15, 4, c::MANDY);
        });
    });
    art::addImage("FIRENOBGLOB_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            // Odd flames lean one pixel to the right and end two rows lower, so the tips
            // alternate: (7, 2), (12, 4), (15, 2), (20, 4), (23, 2). The body painted later covers
            // their bases.
            for (int i = 0; i < 5; ++i) p.limb(7 + i * 4, 12, 7 + i * 4 + (i % 2), 2 + (i % 2) * 2, 2.2, 0.4);
            p.paint(mat::lava);
            p.ell(15, 18, 13, 11).paint(mat::ember, true);
            p.circ(15, 5.5, 3).paint(mat::charred, true); // the nob
            p.ell(15, 21, 9, 6).paint(mat::lava);
            eyes(r, 15, 15, 4, c::WHITE, false);
            px(r, 11, 14, c::GOLDEN_FIZZ), px(r, 19, 14, c::GOLDEN_FIZZ);
            if (open)
                p.ell(15, 22, 5, 3).flat(c::VALHALLA), r.hline(12, 18, 24, c::GOLDEN_FIZZ);
            else
                r.hline(10, 20, 21, c::OILED_CEDAR);
        });
    });
    art::addImage("LAVAHYDRA_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            shoulders(r, mat::charred, 12);
            p.ell(15, 11, 9, 7).paint(mat::ember, true);                    // skull
            // The snout sinks one row when open, to follow the jaw.
            p.ell(15, 19 + (open ? 1 : 0), 7, 4.5).paint(mat::ember, true); // snout
            // Spikes 4 wide every 5 pixels, with tips at 9, 14, 19 and 24. The literals are
            // written as 7.0 and so on because an int expression using i would be a narrowing
            // conversion inside the braces, which does not compile.
            for (int i = 0; i < 4; ++i) p.poly({{7.0 + i * 5, 5}, {9.0 + i * 5, 0}, {11.0 + i * 5, 5}});
            p.paint(mat::charred); // crest
            eyes(r, 15, 11, 4.5, c::GOLDEN_FIZZ, false);
            r.set(10, 11, c::BLACK), r.set(20, 11, c::BLACK);
            px(r, 13, 17, c::VALHALLA), px(r, 17, 17, c::VALHALLA);
            if (open) {
                // The hole comes before the teeth on row 21, which it would otherwise cover.
                p.ell(15, 23, 6, 2.8).flat(c::VALHALLA);
                r.hline(11, 19, 24, c::TAHITI_GOLD);
                for (int x = 10; x <= 20; x += 2) r.set(x, 21, c::WHITE);
            } else {
                r.hline(9, 21, 21, c::VALHALLA);
                for (int x = 10; x <= 20; x += 3) r.set(x, 22, c::WHITE);
            }
        });
    });
    art::addImage("LEON_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            Noise n(5);
            for (int i = 0; i < 14; ++i) {
                const double a = i / 14.0 * 6.283;
                // Fourteen tufts on a circle of radius 10 stand about 4.5 apart while each is 7
                // wide, so they overlap into a closed ring with a scalloped edge.
                p.ell(15 + std::cos(a) * 10, 14 + std::sin(a) * 10, 3.5, 3.5);
            }
            // Fills the middle of the ring in the same mask, so the mane is shaded as one piece.
            // It is more than 18 pixels across, which also turns on the dithered tone edges in
            // paint.
            p.circ(15, 14, 11).paint({c::OILED_CEDAR, c::TAHITI_GOLD, c::TWINE}); // mane
            head(r, 15, 14, 7, 7.5, mat::sand);
            p.ell(15, 19, 3.5, 2.5).paint(mat::boneWarm);
            p.poly({{13, 16}, {17, 16}, {15, 18}}).flat(c::OILED_CEDAR); // nose
            eyes(r, 15, 12, 3, c::GOLDEN_FIZZ, false);
            r.set(11, 12, c::BLACK), r.set(19, 12, c::BLACK);
            brows(r, 15, 10, 3, c::STINGER);
            if (open)
                p.ell(15, 21, 2.8, 2).flat(c::VALHALLA), r.set(13, 20, c::WHITE), r.set(17, 20, c::WHITE);
            else
                r.hline(13, 17, 21, c::OILED_CEDAR);
            (void)n;
        });
    });
    art::addImage("YAB_01_PORT", [] {
        return portrait([](Raster& r, bool open) {
            Painter p(r);
            // Bases at 6, 12, 18 and 24, tips at 5, 13, 17 and 25: neighbouring flames lean in
            // opposite directions. They are committed before the head and crown, which cover their
            // lower parts.
            for (int i = 0; i < 4; ++i) p.limb(6 + i * 6, 8, 5 + i * 6 + (i % 2) * 2, 1, 1.8, 0.3);
            p.paint({c::LOULOU, c::BROWN, c::MANDY}); // crimson flames
            shoulders(r, mat::night, 14);
            p.ell(15, 14, 8, 9).paint({c::VERDIGRIS, c::DELL, c::RAIN_FOREST}, true); // serpent head
            p.ell(15, 20, 5, 4).paint({c::VERDIGRIS, c::DELL, c::RAIN_FOREST});
            p.rect(8, 5, 14, 3).paint(mat::paleGold); // crown
            for (int x = 8; x <= 21; x += 4) r.set(x, 4, c::GOLDEN_FIZZ);
            eyes(r, 15, 13, 4, c::MANDY, false);
            // Comes out as a block of 2 by 2 pixels on rows 9 and 10, between the crown, which
            // ends on row 7, and the eyes on row 13.
            p.ell(15, 10, 1.2, 1.0).flat(c::GOLDEN_FIZZ); // third eye
            px(r, 14, 18, c::VALHALLA), px(r, 16, 18, c::VALHALLA);
            if (open) {
                p.ell(15, 22, 4, 2.4).flat(c::VALHALLA);
                // Starts inside the mouth and runs to row 26, past the hole's last row (23), so it
                // must be drawn after the hole.
                seg(r, 15, 22, 14, 26, c::MANDY); // forked tongue
                r.set(12, 21, c::WHITE), r.set(18, 21, c::WHITE);
            } else {
                r.hline(11, 19, 22, c::VALHALLA);
            }
        });
    });
}

} // namespace
} // namespace bestiary

// faces() lives in an unnamed namespace and can be reached only from here; this function is its
// one caller and is what ART_FAMILY receives.
static void bestiaryPortraits() {
    bestiary::faces();
}
ART_FAMILY(bestiaryPortraits);
