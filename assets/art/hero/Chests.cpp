// Chest sheets: the torso and arms in each body armour, one frame per facing (down, right, left, up).
// Every piece is drawn over the same body (Body.h), so any chest stacks with any helm and boots.
#include <functional>
#include <map>
#include <string>

#include "Body.h"
#include "Icons.h"
#include "Registry.h"
#include "Weapons.h"

namespace hero {
namespace {

// Mirrors the paint for the left facing while it lives, so side details are written once.
struct SideView {
    // Held by reference, so the paint must outlive the guard.
    Paint& p;
    bool saved;
    SideView(Paint& paint, Facing f) : p(paint), saved(paint.mirror) {
        // Toggles the flag instead of setting it. Two guards alive on one paint facing left would
        // cancel out, so a painter that builds on another one lets that call return before making
        // its own guard.
        if (f == LEFT) p.mirror = !p.mirror;
    }
    // Puts back the value found on entry, on any way out of the scope, so the caller's mirroring
    // is unaffected.
    ~SideView() { p.mirror = saved; }
};

bool side(Facing f) {
    return f == RIGHT || f == LEFT;
}

// ---- plate: cuirasses ----------------------------------------------------------------------------------
struct Plate {
    Ramp metal = mat::steel;
    Ramp cloth = hue(GREY);   // sleeves and the band under the plate
    Ramp trim = mat::gold;    // rims of the better pieces
    Ramp hand = mat::leather; // gloves
    // Used by plate() for the gem's glow alone. Cloth and metal have their own ramps and do not
    // follow it.
    int rarity = GREY;
    int pauldron = 1;    // 0 none, 1 caps, 2 broad, 3 spiked
    bool tabard = false; // a cloth panel in the rarity's hue down the front
    bool gem = false;
    // Adds trim along the waist, the pauldrons' lower edge and the hem of the faulds, and lights
    // the buckle with the trim colour.
    bool trimRims = false;
    bool faulds = true;
};

// Layers the armour from the inside out: body, breastplate, tabard, belt, faulds, then the
// shoulder pieces. Later strokes cover earlier ones, so moving a block changes what shows.
void plate(Paint& p, Facing f, int tall, const Plate& s) {
    TorsoLook look;
    look.body = s.cloth, look.sleeve = s.cloth, look.hand = s.hand, look.tall = tall;
    look.seam = s.cloth.shadow;
    // torso() is given the facing itself, so it runs before the guard below turns on mirroring.
    torso(p, f, look);
    // The shoulder row: -11 on the 11-px frames and -12 on the 12-px ones. Details measured from
    // top move with the shoulders, while the waist and hem rows stay fixed.
    const int top = -11 - tall;
    SideView sv(p, f);
    const Color g = glow(s.rarity);
    if (!side(f)) {
        // Breast (or back) plate over the tunic, rounded at the waist.
        const int bp = p.ink(s.metal);
        p.rect(bp, -3, top, 3, -8);
        p.hline(bp, -2, 2, -7);
        if (s.tabard && f == DOWN) {
            // The panel uses the cloth ramp, so a style that changes cloth after cuirass() changes
            // the tabard too. It runs from -8 to -4, and the belt painted next crosses it at row
            // -6.
            const int tab = p.ink(s.cloth);
            p.rect(tab, -1, -8, 1, -4);
        }
        const int belt = p.ink(mat::leather);
        p.hline(belt, -3, 3, -6);
        if (s.faulds) {
            const int fl = p.ink(s.metal);
            // Two plates hang at columns 2 to 3 on either side, leaving columns -1 to 1 clear for
            // the tabard.
            p.hline(fl, -3, -2, -5), p.hline(fl, 2, 3, -5);
            p.hline(fl, -3, -2, -4), p.hline(fl, 2, 3, -4);
            if (s.trimRims) p.dots(s.trim.base, {{-3, -4}, {-2, -4}, {2, -4}, {3, -4}});
        }
        if (f == DOWN) {
            p.dot(s.trimRims ? s.trim.light : pal::STINGER, 0, -6); // buckle
            if (s.gem) p.dot(g, 0, -9), p.dot(pal::WHITE, 0, -10);
            if (s.trimRims) p.hline(p.ink(s.trim), -2, 2, -7);
        } else if (s.trimRims) {
            p.hline(p.ink(s.trim), -2, 2, -7);
        }
        if (s.pauldron) {
            // Caps cover columns 3 to 5 and the broad and spiked forms 3 to 6, each side being a
            // mirror of the other through sd.
            const int w = s.pauldron >= 2 ? 4 : 3;
            for (int sd : {-1, 1}) {
                const int pd = p.ink(s.metal);
                p.rect(pd, sd * 3, top - 1, sd * (2 + w), top + 1);
                // Drops the inner top corner so that the pauldron slopes toward the neck.
                p.erase(sd * 3, top - 1);
                // The spike continues the outermost column upward. With top at -12 it fills rows
                // -14 and -13 - 2 = -15 of column 6.
                if (s.pauldron == 3) p.px(pd, sd * (2 + w), top - 2), p.px(pd, sd * (2 + w), top - 3);
                if (s.trimRims) p.hline(p.ink(s.trim), sd * 3, sd * (2 + w), top + 1);
            }
        }
    } else {
        // Side: the breastplate's profile over the tunic, a plate on the near shoulder.
        const int bp = p.ink(s.metal);
        // The chest faces right here, so column 2 is its front edge. Tabard and gem are drawn on
        // that column.
        p.rect(bp, -3, top, 2, -8);
        p.hline(bp, -2, 2, -7);
        if (s.tabard) {
            const int tab = p.ink(s.cloth);
            p.rect(tab, 2, -7, 2, -4);
        }
        const int belt = p.ink(mat::leather);
        p.hline(belt, -3, 2, -6);
        if (s.faulds) {
            const int fl = p.ink(s.metal);
            p.hline(fl, -3, 1, -5), p.hline(fl, -2, 1, -4);
            if (s.trimRims) p.dots(s.trim.base, {{-2, -4}, {1, -4}});
        }
        if (f != UP && s.trimRims) p.hline(p.ink(s.trim), -2, 2, -7);
        if (s.gem) p.dot(g, 2, -9);
        // The near arm over the plate, in its sleeve.
        const int arm = p.ink(s.cloth);
        // The sleeve starts two rows under the shoulder, which on a 12-px frame means rows -10 and
        // -9. It comes after the plate and belt so that the arm lies in front of them.
        p.rect(arm, -1, top + 2, 0, -9);
        p.seam(arm, s.metal.shadow);
        const int hand = p.ink(s.hand);
        p.rect(hand, -2, -8, -1, -7);
        if (s.pauldron) {
            const int pd = p.ink(s.metal);
            const int w = s.pauldron >= 2 ? 2 : 1;
            // Painted after the arm, since it caps it. On a 12-px frame a plain cap takes rows -11
            // and -10, leaving the sleeve visible at -9.
            p.rect(pd, -2, top + 1, 1, top + 1 + w);
            // These two pixels point backward, away from the facing, and the guard flips them for
            // the left view.
            if (s.pauldron == 3) p.px(pd, -2, top), p.px(pd, -3, top);
            if (s.trimRims) p.hline(p.ink(s.trim), -2, 1, top + 1 + w);
        }
    }
}

// ---- cloth: robes, jackets, cloaks, tunics ------------------------------------------------------------
struct Robe {
    int rarity = GREY;
    Ramp cloth = hue(GREY);
    Ramp lining = mat::whiteCloth;
    Ramp sash = mat::gold;
    bool trim = false; // a gold band down the front
    bool gem = false;
};

// The robe is the body recoloured, with a skirt painted over the waist. The sash goes on after the
// skirt and the front band, tying across both at row -7.
void robe(Paint& p, Facing f, int tall, const Robe& s) {
    TorsoLook look;
    look.body = s.cloth, look.sleeve = s.cloth, look.hand = mat::skinFair, look.tall = tall,
    look.sleeveEnd = -9;
    look.seam = s.cloth.shadow;
    const TorsoInks k = torso(p, f, look);
    (void)k;
    const int top = -11 - tall;
    SideView sv(p, f);
    const int skirt = p.ink(s.cloth);
    if (!side(f)) {
        // Bell sleeves, and the robe falls past the waist over the thighs.
        const int sl = p.ink(s.cloth);
        // Row -9 is the sleeve's last row. Widening it to column 6 there gives the bell shape just
        // above the hands.
        p.rect(sl, -6, -9, -4, -9), p.rect(sl, 4, -9, 6, -9);
        p.seam(sl, s.cloth.shadow);
        p.rect(skirt, -4, -6, 4, -4);
        p.hline(skirt, -3, 3, -7);
        if (f == DOWN) {
            const int lin = p.ink(s.lining);
            // Three pixels on the shoulder row and one beneath them make a small V of lining at
            // the neck.
            p.px(lin, -1, top), p.px(lin, 1, top), p.px(lin, 0, top + 1), p.px(lin, 0, top);
            if (s.trim) {
                const int tr = p.ink(mat::gold);
                // Begins directly under the V, so on a 12-px frame it runs from -10 to -4. The gem
                // is placed on its first pixel and has to be painted afterwards.
                p.rect(tr, 0, top + 2, 0, -4);
            } else {
                // Without a gold band, two shadow pixels mark the fold of the skirt instead.
                p.dot(s.cloth.shadow, 0, -5), p.dot(s.cloth.shadow, 0, -4);
            }
            if (s.gem) p.dot(glow(s.rarity), 0, top + 2);
        } else {
            p.dots(s.cloth.shadow, {{-1, -5}, {1, -4}, {0, top + 2}, {0, top + 4}});
        }
        const int sash = p.ink(s.sash);
        p.hline(sash, -3, 3, -7);
        if (f == DOWN) p.px(sash, -2, -6), p.px(sash, -2, -5);
        // The knot's end appears on the opposite column from the front view, because left and
        // right swap when the hero is seen from behind.
        if (f == UP) p.px(sash, 2, -6);
    } else {
        const int sl = p.ink(s.cloth);
        p.rect(sl, -2, -9, 0, -9);
        p.seam(sl, s.cloth.shadow);
        p.rect(skirt, -4, -6, 2, -4);
        p.px(skirt, -4, -7);
        p.dots(s.cloth.shadow, {{-2, -5}, {0, -4}});
        if (s.trim) p.rect(p.ink(mat::gold), 2, top + 2, 2, -4);
        const int sash = p.ink(s.sash);
        p.hline(sash, -3, 2, -7);
        const int hand = p.ink(mat::skinFair);
        // The sash has just covered columns -2 and -1 of row -7, so the hand is painted again on
        // top of it.
        p.rect(hand, -2, -8, -1, -7);
    }
}

struct Jacket {
    int rarity = GREY;
    Ramp coat = hue(GREY);
    Ramp shirt = mat::whiteCloth;
    Ramp belt = mat::leather;
    Ramp buckle = mat::gold;
    bool bandolier = false;
    bool studs = false;
    bool collar = true;
};

// Coat and sleeves share one ramp, and the shirt, strap, belt and coat tails are laid over them.
// The tails are painted below the belt, so the coat seems to continue under it.
void jacket(Paint& p, Facing f, int tall, const Jacket& s) {
    TorsoLook look;
    look.body = s.coat, look.sleeve = s.coat, look.hand = mat::leather, look.tall = tall;
    look.seam = s.coat.shadow;
    torso(p, f, look);
    const int top = -11 - tall;
    SideView sv(p, f);
    if (!side(f)) {
        if (f == DOWN) {
            const int sh = p.ink(s.shirt);
            p.rect(sh, -1, top, 1, top + 2), p.px(sh, 0, top + 3);
        }
        if (s.collar) {
            const int col = p.ink(s.coat);
            p.px(col, -2, top - 1), p.px(col, 2, top - 1);
            // The front collar is two separate points around the open neck. At the back the gap is
            // filled to make one band.
            if (f == UP) p.hline(col, -2, 2, top - 1);
        }
        if (s.bandolier) {
            const int b = p.ink(s.belt);
            // A five-pixel diagonal going down one row per column. Facing down on a 12-px frame it
            // runs from (-2, -11) to (2, -7), ending just above the belt. The back view reverses x
            // so that the strap stays on the same shoulder.
            for (int i = 0; i < 5; ++i) p.px(b, (f == DOWN ? -2 : 2) + (f == DOWN ? i : -i), top + 1 + i);
            // This is the strap's middle pixel: at i = 2 the column is 0 and the row is top + 3.
            // Moving the strap means moving the buckle with it.
            if (f == DOWN) p.dot(s.buckle.light, 0, top + 3);
        }
        const int belt = p.ink(s.belt);
        p.hline(belt, -3, 3, -6);
        if (f == DOWN) p.dot(s.buckle.base, 0, -6);
        const int tail = p.ink(s.coat);
        p.hline(tail, -3, 3, -5);
        // The tails part at the front, leaving columns -1 to 1 open on the last row. The back view
        // closes that gap.
        p.hline(tail, -3, -2, -4), p.hline(tail, 2, 3, -4);
        if (f == UP) p.hline(tail, -1, 1, -4);
        if (s.studs) p.dots(s.buckle.light, {{-3, top + 1}, {3, top + 1}, {-2, -5}, {2, -5}});
    } else {
        if (s.collar) p.px(p.ink(s.coat), -2, top - 1);
        const int belt = p.ink(s.belt);
        p.hline(belt, -3, 2, -6);
        p.dot(s.buckle.base, 2, -6);
        const int tail = p.ink(s.coat);
        p.hline(tail, -3, 2, -5), p.hline(tail, -4, -2, -4);
        if (s.bandolier) {
            const int b = p.ink(s.belt);
            // From the side the strap is a vertical line. The arm painted later hides it down to
            // row -9, so it shows at column 0 on rows -8 and -7.
            p.rect(b, 0, top + 1, 0, -7);
        }
        const int arm = p.ink(s.coat);
        p.rect(arm, -1, top + 1, 0, -9);
        p.seam(arm, s.coat.shadow);
        p.rect(p.ink(mat::leather), -2, -8, -1, -7);
        if (s.studs) p.dots(s.buckle.light, {{-1, top + 1}, {2, -5}});
    }
}

// The mantle is drawn as one solid shape over the body, and the front view then cuts an opening
// into it. The other views keep it closed.
void cloak(Paint& p, Facing f, int tall, int rarity) {
    const Ramp cl = deepHue(rarity), dark = deepHue(rarity);
    TorsoLook look;
    look.body = mat::leather, look.sleeve = dark, look.hand = mat::leather, look.tall = tall;
    torso(p, f, look);
    const int top = -11 - tall;
    SideView sv(p, f);
    const int c = p.ink(cl);
    if (!side(f)) {
        // A mantle over both shoulders falling to the hips, open at the front over a leather jerkin.
        p.hline(c, -4, 4, top - 1);
        p.rect(c, -6, top, 6, -5);
        p.hline(c, -5, 5, -4);
        if (f == DOWN) {
            // The opening is three columns wide near the neck and five from top + 4 down. The
            // jerkin is painted into it next, except for columns -2 and 2 on row -4, which stay
            // empty and separate the mantle's hem from the tunic.
            p.eraseRect(-1, top + 1, 1, -4);
            p.eraseRect(-2, top + 4, 2, -4);
            const int tunic = p.ink(mat::leather);
            p.rect(tunic, -2, top + 1, 2, -5);
            // Clears the jerkin's two upper corners, which the gold clasps then fill.
            p.erase(-2, top + 1), p.erase(2, top + 1);
            p.hline(p.ink(mat::leather), -1, 1, -4);
            const int clasp = p.ink(mat::gold);
            p.px(clasp, -2, top + 1), p.px(clasp, 2, top + 1);
            p.dot(glow(rarity), 0, top);
        } else {
            // A broken centre fold on every second row, at -10, -8 and -6 on a 12-px frame.
            for (int y = top + 2; y <= -5; y += 2) p.dot(cl.shadow, 0, y);
            p.dots(cl.shadow, {{-3, -5}, {3, -5}});
        }
        const int hands = p.ink(mat::leather);
        // The mantle reaches column 6 and row -5, covering the body's hands, so they are added
        // again on top.
        p.rect(hands, -6, -8, -5, -7), p.rect(hands, 5, -8, 6, -7);
    } else {
        p.hline(c, -3, 2, top - 1);
        p.rect(c, -4, top, 3, -5);
        p.hline(c, -5, 2, -4);
        p.dots(cl.shadow, {{-2, top + 3}, {-3, -6}, {0, -5}});
        const int clasp = p.ink(mat::gold);
        p.px(clasp, 2, top);
        const int hand = p.ink(mat::leather);
        p.rect(hand, -2, -8, -1, -7);
    }
}

// Sleeves end at row -10, one row higher than the default, and the forearm row -9 is painted as
// skin to match. Changing one means changing the other.
void tunic(Paint& p, Facing f, int tall) {
    TorsoLook look;
    look.body = mat::sack, look.sleeve = mat::sack, look.hand = mat::skinFair, look.tall = tall,
    look.sleeveEnd = -10;
    look.seam = pal::VERDIGRIS;
    torso(p, f, look);
    const int top = -11 - tall;
    SideView sv(p, f);
    const int hem = p.ink(mat::sack);
    const int rope = p.ink(mat::rope);
    if (!side(f)) {
        p.hline(hem, -3, 3, -5);
        // Single pixels at uneven gaps leave the last row looking frayed.
        p.px(hem, -3, -4), p.px(hem, -1, -4), p.px(hem, 2, -4);
        p.hline(rope, -3, 3, -7);
        // The loose end of the rope hangs from the knot and is shown from the front only.
        if (f == DOWN) p.px(rope, 1, -6), p.px(rope, 1, -5);
        // Patches and a tear.
        p.dots(pal::ROPE, {{-2, top + 2}, {-1, top + 2}, {-2, top + 3}});
        p.dots(pal::VERDIGRIS, {{2, -9}, {1, -10}});
        p.dot(pal::OPAL, 2, -5);
        const int skin = p.ink(mat::skinFair);
        p.rect(skin, -5, -9, -4, -9), p.rect(skin, 4, -9, 5, -9);
    } else {
        p.hline(hem, -3, 2, -5);
        p.px(hem, -3, -4), p.px(hem, 0, -4);
        p.hline(rope, -3, 2, -7);
        p.dots(pal::ROPE, {{-1, top + 2}, {-2, top + 3}});
        const int arm = p.ink(mat::sack);
        p.rect(arm, -1, top + 1, 0, -10);
        const int skin = p.ink(mat::skinFair);
        p.rect(skin, -1, -9, 0, -9), p.rect(skin, -2, -8, -1, -7);
    }
}

// Takes no height argument: the shoulder row is fixed at -11 and the torso keeps its default
// height, so this piece fits an 11-px frame.
void boneCuirass(Paint& p, Facing f) {
    TorsoLook look;
    look.body = mat::leather, look.sleeve = mat::skinFair, look.hand = mat::leather, look.sleeveEnd = -10;
    look.seam = pal::ROPE;
    torso(p, f, look);
    const int top = -11;
    SideView sv(p, f);
    const Ramp bone = mat::bone;
    if (!side(f)) {
        if (f == DOWN) {
            // Ribs over the chest, a breastbone down the middle.
            const int r = p.ink(bone);
            // The ribs stop on either side of column 0, leaving the gap that the breastbone fills
            // from -11 to -8.
            p.hline(r, -3, -1, -10), p.hline(r, 1, 3, -10);
            p.hline(r, -3, -1, -8), p.hline(r, 1, 3, -8);
            const int sternum = p.ink(bone);
            p.rect(sternum, 0, top, 0, -8);
        } else {
            const int spine = p.ink(bone);
            // The spine runs down to -6, where the belt painted later covers its last pixel.
            p.rect(spine, 0, top, 0, -6);
            p.dots(bone.base, {{-1, -9}, {1, -9}, {-1, -7}, {1, -7}});
        }
        // A skull on the left shoulder.
        const int sk = p.ink(bone);
        // A 3 x 3 block on rows -12 to -10, with one dark pixel in its centre as the eye.
        p.rect(sk, -6, top - 1, -4, top + 1);
        p.dot(pal::VALHALLA, -5, top);
        const int belt = p.ink(mat::darkWood);
        p.hline(belt, -3, 3, -6);
        const int hide = p.ink(mat::leather);
        p.hline(hide, -3, 3, -5);
        p.px(hide, -3, -4), p.px(hide, 3, -4);
        // Leather bracers on the bare arms.
        const int br = p.ink(mat::leather);
        p.rect(br, -5, -9, -4, -9), p.rect(br, 4, -9, 5, -9);
    } else {
        const int r = p.ink(bone);
        // In profile the ribs are drawn on the front half alone, since the arm takes up the
        // columns behind them.
        p.hline(r, 0, 2, -10), p.hline(r, 0, 2, -8);
        const int belt = p.ink(mat::darkWood);
        p.hline(belt, -3, 2, -6);
        p.hline(p.ink(mat::leather), -3, 1, -5);
        const int arm = p.ink(mat::skinFair);
        p.rect(arm, -1, top + 1, 0, -10);
        p.seam(arm, pal::ROPE);
        const int sk = p.ink(bone);
        p.rect(sk, -2, top, 0, top + 1);
        const int br = p.ink(mat::leather);
        p.rect(br, -1, -9, 0, -9), p.rect(br, -2, -8, -1, -7);
    }
}

// The close-fitting dark suit of the crit set, with glowing seams.
void suit(Paint& p, Facing f, int tall) {
    Plate s;
    s.metal = mat::darkIron, s.cloth = deepHue(PURPLE), s.hand = mat::darkIron, s.rarity = PURPLE,
    s.pauldron = 2, s.trim = hue(PURPLE), s.trimRims = true;
    plate(p, f, tall, s);
    // The guard inside plate() ended when that call returned, so the glowing dots need a new one
    // to be mirrored for the left view.
    SideView sv(p, f);
    const Color g = glow(PURPLE);
    const int top = -11 - tall;
    if (f == DOWN)
        p.dots(g, {{-2, top + 1}, {2, top + 1}, {-1, top + 3}, {1, top + 3}, {0, -6}});
    else if (f == UP)
        p.dots(g, {{0, top + 1}, {0, top + 3}, {0, -8}});
    else
        p.dots(g, {{1, top + 2}, {2, -9}, {-2, -5}});
}

// Blood-red plate with bone spikes.
void fiendPlate(Paint& p, Facing f, int tall) {
    Plate s;
    s.metal = {pal::LOULOU, pal::BROWN, pal::MANDY}, s.cloth = mat::shadeCloth, s.hand = mat::darkIron,
    s.rarity = RED, s.pauldron = 3, s.trim = mat::bone, s.trimRims = true, s.gem = true;
    // Supplies the whole cuirass, including metal spikes. The rest of this function adds bone on
    // top of it, so it has to come first.
    plate(p, f, tall, s);
    SideView sv(p, f);
    const int top = -11 - tall;
    const int spike = p.ink(mat::bone);
    if (!side(f)) {
        // plate() has already put metal in column 6 at rows -14 and -15 on a 12-px frame. This
        // turns the tip at -15 to bone.
        p.px(spike, -6, top - 3), p.px(spike, 6, top - 3);
        // The outer barbs widen the figure from 13 to 15 columns. Icons leave them out, so that
        // the piece fits its cell with less shrinking.
        if (!iconMode) p.px(spike, -7, top - 2), p.px(spike, 7, top - 2);
    } else
        p.px(spike, -3, top - 1), p.px(spike, -4, top - 2);
}

// ---- the sheets ------------------------------------------------------------------------------------------
using FrameFn = std::function<void(Paint&, Facing)>;

// What chestIcon() needs to paint a piece again: the frame height, the painter and the outline
// colour. The sheet's picture height is not kept because icons are fitted to their own cell.
struct ChestEntry {
    int cutH;
    FrameFn fn;
    Color outline;
};
std::map<std::string, ChestEntry>& table() {
    static std::map<std::string, ChestEntry> t;
    return t;
}

void chestSheet(const char* name, int cutH, int picH, FrameFn fn, Color outline = art::OUTLINE) {
    // The painter is stored here and also copied into the callback below, so icon and sheet come
    // from the same drawing code.
    table()[name] = {cutH, fn, outline};
    art::addImage(name, [=] {
        std::vector<Raster> fr;
        for (Facing f : {DOWN, RIGHT, LEFT, UP}) {
            // Each facing gets a new paint, so inks and mirroring from one frame cannot carry over
            // into the next.
            Paint p = chestPaint(cutH);
            fn(p, f);
            fr.push_back(p.render(outline));
        }
        return row(fr, 17, picH);
    });
}

// Derives the usual cuirass from rarity: richer ornament levels add trim, then a gem, then broad
// pauldrons. Callers overwrite single fields on the result, so their changes must follow this
// call.
Plate cuirass(int rarity) {
    Plate s;
    s.rarity = rarity;
    s.cloth = hue(rarity);
    s.tabard = true;
    // Blue is held back from trim whatever its ornament level.
    s.trimRims = ornament(rarity) >= 1 && rarity != BLUE;
    s.gem = ornament(rarity) >= 2;
    s.pauldron = ornament(rarity) >= 3 ? 2 : 1;
    return s;
}

// The height passed to chestSheet() and the painter's tall argument must agree: 11 goes with 0 and
// 12 with 1. A mismatch would place the shoulders a row away from where the frame expects them.
void chests() {
    chestSheet("CHEST_02", 11, 11, boneCuirass);
    chestSheet("CHEST_02_a", 12, 13, [](Paint& p, Facing f) {
        Jacket s;
        s.coat = mat::shadeCloth, s.shirt = mat::shadeCloth, s.bandolier = true, s.buckle = mat::iron;
        jacket(p, f, 1, s);
    });
    chestSheet("CHEST_02_b", 11, 11, [](Paint& p, Facing f) { tunic(p, f, 0); });
    chestSheet("CHEST_04", 12, 12, [](Paint& p, Facing f) {
        Robe s;
        s.rarity = BLUE, s.cloth = hue(BLUE), s.sash = mat::whiteCloth;
        robe(p, f, 1, s);
    });
    chestSheet("CHEST_05", 11, 11, [](Paint& p, Facing f) {
        Plate s = cuirass(BLUE);
        s.pauldron = 1;
        plate(p, f, 0, s);
    });
    chestSheet("CHEST_06", 12, 12, [](Paint& p, Facing f) { plate(p, f, 1, cuirass(ORANGE)); });
    chestSheet(
        "CHEST_07", 12, 12,
        [](Paint& p, Facing f) {
            Plate s = cuirass(HOLY);
            // Replaces the cloth that cuirass() took from the rarity, so sleeves and tabard both
            // turn white here.
            s.metal = mat::blackSteel, s.cloth = mat::whiteCloth, s.hand = mat::blackSteel, s.pauldron = 2;
            plate(p, f, 1, s);
            // Added after plate() returns, so the cross lies over the breastplate and over the two
            // pixels a gem would use. It is symmetrical and front-facing, so it needs no
            // mirroring.
            if (f == DOWN) {
                // A gold cross on the breast.
                p.dots(pal::GOLDEN_FIZZ, {{0, -11}, {0, -10}, {0, -9}, {-1, -10}, {1, -10}});
            }
        },
        pal::BLACK);
    chestSheet("CHEST_08", 12, 12, [](Paint& p, Facing f) {
        Plate s = cuirass(PURPLE);
        s.metal = bladeMetal(PURPLE);
        plate(p, f, 1, s);
    });
    chestSheet("CHEST_08_a", 12, 12, [](Paint& p, Facing f) {
        Jacket s;
        s.rarity = PURPLE, s.coat = hue(PURPLE), s.shirt = mat::whiteCloth, s.bandolier = true,
        s.studs = true;
        jacket(p, f, 1, s);
    });
    chestSheet("CHEST_08_b", 12, 12, [](Paint& p, Facing f) {
        Robe s;
        s.rarity = PURPLE, s.cloth = hue(PURPLE), s.trim = true, s.gem = true;
        robe(p, f, 1, s);
    });
    chestSheet("CHEST_08_c", 12, 12, [](Paint& p, Facing f) { suit(p, f, 1); });
    chestSheet("CHEST_09", 12, 14, [](Paint& p, Facing f) { cloak(p, f, 1, GREEN); });
    chestSheet("CHEST_10", 12, 12, [](Paint& p, Facing f) {
        Plate s = cuirass(RED);
        s.metal = mat::darkIron, s.pauldron = 3;
        plate(p, f, 1, s);
    });
    chestSheet("CHEST_10_a", 12, 14, [](Paint& p, Facing f) {
        Jacket s;
        s.rarity = RED, s.coat = hue(RED), s.shirt = mat::shadeCloth, s.belt = mat::shadeCloth,
        s.bandolier = true, s.studs = true;
        jacket(p, f, 1, s);
    });
    chestSheet("CHEST_10_b", 12, 12, [](Paint& p, Facing f) {
        Robe s;
        s.rarity = RED, s.cloth = hue(RED), s.sash = mat::shadeCloth, s.lining = mat::shadeCloth,
        s.trim = true, s.gem = true;
        robe(p, f, 1, s);
    });
    chestSheet("CHEST_10_c", 12, 14, [](Paint& p, Facing f) { fiendPlate(p, f, 1); });
    chestSheet("CHEST_11", 12, 12, [](Paint& p, Facing f) {
        Plate s = cuirass(PINK);
        s.pauldron = 2;
        plate(p, f, 1, s);
    });
    chestSheet("CHEST_11_a", 12, 14, [](Paint& p, Facing f) {
        Jacket s;
        s.rarity = PINK, s.coat = hue(PINK), s.shirt = mat::whiteCloth, s.buckle = mat::gold, s.studs = true;
        jacket(p, f, 1, s);
    });
    chestSheet("CHEST_11_b", 12, 12, [](Paint& p, Facing f) {
        Robe s;
        s.rarity = PINK, s.cloth = hue(PINK), s.trim = true, s.gem = true;
        robe(p, f, 1, s);
    });
    chestSheet("CHEST_12", 12, 12, [](Paint& p, Facing f) {
        Plate s = cuirass(CYAN);
        s.metal = {pal::VENICE_BLUE, pal::VIKING, pal::WHITE}, s.cloth = mat::whiteCloth, s.pauldron = 2;
        plate(p, f, 1, s);
    });
}

} // namespace

Raster chestIcon(const std::string& sheet) {
    // An unregistered name gives a blank cell and adds nothing to the table.
    auto it = table().find(sheet);
    if (it == table().end()) return Raster(16, 16);
    // The flag is global and read while the painter runs, so it is raised just around that call.
    // Left on, it would make sheets drawn later lose their outer details.
    iconMode = true;
    Paint p = chestPaint(it->second.cutH);
    // Icons show the front view, so a detail that exists only in the side or back branches does
    // not reach them.
    it->second.fn(p, DOWN);
    iconMode = false;
    return fitIcon(p.render(it->second.outline));
}

ART_FAMILY(chests);
} // namespace hero
