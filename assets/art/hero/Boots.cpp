// Boots sheets: the legs below the waist, three frames per facing (standing, then the two steps) in
// the order down, right, left, up. Only the rows under the chest's hem show, so each style is told
// by its foot: plate sabatons, leather boots with a turned cuff, cloth treads, or wrapped feet.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "Body.h"
#include "Icons.h"
#include "Registry.h"
#include "Weapons.h"

namespace hero {
namespace {

// Draws footwear in two ways from one style record: small walking frames laid over the rig's legs,
// and a larger side-on pair for the item icon. Builder functions fill in a style for plate,
// leather or soft shoes. Registration then stores that style under the sheet's name and gives the
// sheet's drawing callback a copy of its own. The icon lookup finds the stored style by the same
// name, so registration has to run before an icon is requested. The two drawings share no
// coordinates, so a new style flag needs a branch in each.
struct BootStyle {
    LegLook look;
    // Picks the glow colour of the stud. The ramps are set separately, so changing this alone
    // recolours nothing else.
    int rarity = GREY;
    bool kneecap = false; // a plate over the knee, just under the hem
    Ramp kneeRamp = mat::steel;
    bool stud = false;  // a jewel or rivet on the cuff
    bool wraps = false; // cloth strips over bare shins
    Ramp wrapRamp = mat::sack;
};

Raster bootFrame(const BootStyle& s, Facing f, int step) {
    Paint p = bootsPaint();
    drawLegs(p, f, step, s.look);
    const bool sideView = f == RIGHT || f == LEFT;
    const int dir = f == LEFT ? -1 : 1;
    for (const Leg& l : legs(f, step)) {
        // A sole above row -2 means the foot is lifted in this step. Knee plate, wraps and stud
        // then move up one row with it.
        const int raised = l.bottom < -2 ? 1 : 0;
        auto colAt = [&](int y) {
            // Treats x0 as the leg's column at row -7 and x1 as its column at the sole, and
            // interpolates between them. With the sole at -2, row -5 gives t = 2/5, so a leg
            // running from 2 to 4 is at 2.8 and rounds to column 3. The clamp holds rows outside
            // that span at the end columns. The sole must lie below row -7 or the divisor is no
            // longer positive.
            const double t = std::clamp((y + 7) / double(l.bottom + 7), 0.0, 1.0);
            return int(std::lround(l.x0 + (l.x1 - l.x0) * t));
        };
        if (s.kneecap) {
            const int y = -5 - raised;
            // The far leg's plate loses its light tone and moves one step darker, which keeps the
            // two knees apart in side views.
            const int k =
                p.ink(l.far ? Ramp{s.kneeRamp.shadow, s.kneeRamp.shadow, s.kneeRamp.base} : s.kneeRamp);
            const int cx = colAt(y);
            if (sideView)
                p.rect(k, cx, y, cx + dir, y);
            else
                p.rect(k, cx - 1, y, cx + 1, y);
        }
        if (s.wraps) {
            // Strips go on every second row and stop one row short of the sole. With the sole at
            // -2 that leaves the single row -4; a lifted leg with its sole at -3 gets row -5
            // instead.
            for (int y = -4 - raised; y <= l.bottom - 1; y += 2) {
                const int cx = colAt(y);
                const int k = p.ink(s.wrapRamp, Shade::Flat);
                p.rect(k, cx - 1, y, cx + 1, y);
            }
        }
        if (s.stud && !l.far && f != UP) {
            // The stud sits on the first row of the foot colour, where the cuff is drawn. From the
            // side it moves one column toward the toes.
            const int y = s.look.footTop - raised;
            const int cx = colAt(y);
            p.dot(glow(s.rarity), sideView ? cx + dir : cx, y);
        }
    }
    return p.render();
}

std::map<std::string, BootStyle>& table() {
    // Built on the first call, so it exists whenever registration first writes to it. Icons read
    // the same map.
    static std::map<std::string, BootStyle> t;
    return t;
}

// The item icon: a pair of boots seen from the side, toes to the right.
Raster bootPair(const BootStyle& s) {
    Paint p(16, 16);
    auto dim = [](const Ramp& r) { return Ramp{r.shadow, r.shadow, r.base}; };
    // The far boot is painted first, three columns right and one row up, so that the near boot
    // overlaps it.
    for (int far = 1; far >= 0; --far) {
        const int dx = far ? 3 : 0, dy = far ? -1 : 0;
        auto R = [&](const Ramp& r) { return far ? dim(r) : r; };
        // A foot colour starting at row -2 or lower marks a low shoe. Its upper part then takes
        // the trouser ramp, and the foot block is three rows high (10 to 12) instead of two.
        const bool shoe = s.look.footTop >= -2;
        const int shaftTop = shoe ? 2 : 3;
        const int footRow = shoe ? 10 : 11;
        // Shaft (or the trouser leg above a low shoe).
        const int shaft = p.ink(R(shoe || s.wraps ? s.look.leg : s.look.foot));
        p.rect(shaft, 4 + dx, shaftTop + dy, 7 + dx, footRow + dy);
        const int foot = p.ink(R(s.look.foot));
        p.rect(foot, 4 + dx, footRow + dy, 10 + dx, 12 + dy);
        p.px(foot, 11 + dx, 12 + dy);
        // For the far boot this is column 12 + 3 = 15, the last one on the 16-px canvas, so a
        // longer toe would need a wider canvas.
        if (s.look.pointed) p.px(foot, 12 + dx, 12 + dy);
        if (s.look.sole) {
            // All three tones are the same colour, so dimming leaves the far boot's sole
            // unchanged.
            const int sole = p.ink(R({s.look.sole, s.look.sole, s.look.sole}), Shade::Flat);
            p.rect(sole, 4 + dx, 13 + dy, 11 + dx, 13 + dy);
        }
        if (s.look.cuff) {
            const int cuff = p.ink(R(s.look.cuffRamp));
            p.rect(cuff, 3 + dx, shaftTop + dy, 8 + dx, shaftTop + 1 + dy);
        }
        if (s.kneecap) {
            const int knee = p.ink(R(s.kneeRamp));
            p.rect(knee, 3 + dx, shaftTop - 1 + dy, 8 + dx, shaftTop + 1 + dy);
            p.rect(knee, 8 + dx, footRow + dy, 11 + dx, footRow + dy);
        }
        if (s.wraps) {
            // Starting from a low shoe's shaft top of 2, the strips fall on rows 3, 5, 7, 9 and
            // 11. Row 11 is past the foot row 10, so that strip runs on to column 10 across the
            // instep.
            for (int y = shaftTop + 1; y <= 12; y += 2) {
                const int w = p.ink(R(s.wrapRamp), Shade::Flat);
                p.rect(w, 4 + dx, y + dy, y >= footRow ? 10 + dx : 7 + dx, y + dy);
            }
        }
        if (s.stud && !far) p.dot(glow(s.rarity), 8, shaftTop);
    }
    return fitIcon(p.render());
}

void bootSheet(const char* name, BootStyle s) {
    table()[name] = s;
    // The callback captures the style by value, so it does not depend on the caller's local or on
    // the map entry. Later edits to one copy do not reach the other.
    art::addImage(name, [s] {
        std::vector<Raster> fr;
        // Frame index is facing position times three plus step, so the first step facing left is
        // frame 2 * 3 + 1 = 7.
        for (Facing f : {DOWN, RIGHT, LEFT, UP})
            for (int st = 0; st < 3; ++st) fr.push_back(bootFrame(s, f, st));
        return row(fr, 15, 9);
    });
}

// Plate sabatons over mail or cloth.
BootStyle plate(int rarity, Ramp metal, Ramp legs, bool trim, Ramp trimRamp = mat::gold) {
    BootStyle s;
    s.rarity = rarity;
    s.look.leg = legs, s.look.foot = metal, s.look.footTop = -4, s.look.wide = 1;
    s.look.cuff = trim, s.look.cuffRamp = trimRamp;
    // The knee follows the foot metal by default. A style with a different knee has to set
    // kneeRamp after this returns.
    s.kneecap = true, s.kneeRamp = metal;
    s.stud = ornament(rarity) >= 2;
    return s;
}

// Tall leather boots with a turned cuff.
BootStyle leather(int rarity, Ramp boot, Ramp legs, Ramp cuff) {
    BootStyle s;
    s.rarity = rarity;
    s.look.leg = legs, s.look.foot = boot, s.look.footTop = -4, s.look.cuff = true, s.look.cuffRamp = cuff;
    s.look.sole = pal::LOULOU;
    s.stud = ornament(rarity) >= 2;
    return s;
}

// Soft shoes under long trousers or a robe's hem.
BootStyle treads(int rarity, Ramp shoe, Ramp legs) {
    BootStyle s;
    s.rarity = rarity;
    // The foot top of -2 also selects the low-shoe layout in bootPair, so raising it would turn
    // the icon into a tall boot.
    s.look.leg = legs, s.look.foot = shoe, s.look.footTop = -2, s.look.pointed = true;
    s.stud = ornament(rarity) >= 3;
    return s;
}

void boots() {
    // Bone greaves: shin bones lashed over hide.
    {
        BootStyle s = plate(GREY, {pal::HEATHER, pal::LIGHT_STEEL, pal::WHITE}, mat::leather, false);
        s.kneeRamp = {pal::HEATHER, pal::LIGHT_STEEL, pal::WHITE};
        s.look.sole = pal::TOPAZ;
        bootSheet("BOOTS_02", s);
    }
    bootSheet("BOOTS_02_a", leather(GREY, mat::shadeCloth, mat::shadeCloth, mat::leather));
    {
        BootStyle s;
        // Leg and foot share the skin ramp, so the wraps are what sets this style apart from plain
        // bare legs.
        s.look.leg = mat::skinFair, s.look.foot = mat::skinFair, s.look.footTop = -2;
        s.wraps = true, s.wrapRamp = mat::sack;
        bootSheet("BOOTS_02_b", s);
    }
    bootSheet("BOOTS_04", treads(BLUE, deepHue(BLUE), hue(BLUE)));
    bootSheet("BOOTS_05", plate(BLUE, mat::steel, hue(BLUE), true, hue(BLUE)));
    bootSheet("BOOTS_06", plate(ORANGE, mat::steel, deepHue(ORANGE), true));
    bootSheet("BOOTS_07", plate(HOLY, mat::blackSteel, mat::shadeCloth, true));
    bootSheet("BOOTS_08", plate(PURPLE, bladeMetal(PURPLE), deepHue(PURPLE), true, hue(PURPLE)));
    bootSheet("BOOTS_08_a", leather(PURPLE, deepHue(PURPLE), mat::shadeCloth, hue(PURPLE)));
    bootSheet("BOOTS_08_b", treads(PURPLE, hue(PURPLE), deepHue(PURPLE)));
    bootSheet("BOOTS_08_c", plate(PURPLE, mat::darkIron, mat::shadeCloth, true, hue(PURPLE)));
    bootSheet("BOOTS_09", leather(GREEN, mat::leather, deepHue(GREEN), hue(GREEN)));
    bootSheet("BOOTS_10", plate(RED, mat::darkIron, deepHue(RED), true, hue(RED)));
    bootSheet("BOOTS_10_a", leather(RED, deepHue(RED), mat::shadeCloth, mat::gold));
    bootSheet("BOOTS_10_b", treads(RED, hue(RED), deepHue(RED)));
    {
        BootStyle s = plate(RED, {pal::LOULOU, pal::BROWN, pal::MANDY}, mat::shadeCloth, true, mat::bone);
        s.kneeRamp = mat::bone;
        bootSheet("BOOTS_10_c", s);
    }
    bootSheet("BOOTS_11", plate(PINK, mat::steel, hue(PINK), true));
    bootSheet("BOOTS_11_a", leather(PINK, hue(PINK), deepHue(PINK), mat::gold));
    bootSheet("BOOTS_11_b", treads(PINK, hue(PINK), mat::whiteCloth));
    bootSheet("BOOTS_12", plate(CYAN, {pal::VENICE_BLUE, pal::VIKING, pal::WHITE}, deepHue(CYAN), true));
}

} // namespace

Raster bootIcon(const std::string& sheet) {
    // find() leaves the map untouched for an unknown name, where operator[] would add a default
    // style. Such a name yields a blank 16 x 16 picture.
    auto it = table().find(sheet);
    return it == table().end() ? Raster(16, 16) : bootPair(it->second);
}

ART_FAMILY(boots);
} // namespace hero
