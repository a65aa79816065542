// Weapon designs and sheets. Each kind has one builder; the tier (by rarity) picks materials and
// ornament, so the eight tiers of a kind read as one family that grows richer.
//
// Upright sheets put the grip where the rig holds them: 3 px above the bottom edge for swords, axes,
// hammers, daggers and bows, at two thirds of the height for spears and staves. Two-handed weapons
// lie slanted with the tip to the top left and the grip near the bottom right corner.
#include "Weapons.h"

#include <cmath>
#include <map>

#include "Registry.h"

namespace hero {

Ramp bladeMetal(int r) {
    switch (r) {
    case BLUE:
        return {pal::VENICE_BLUE, pal::CORNFLOWER, pal::LIGHT_STEEL};
    case PURPLE:
        return {pal::CLAIRVOYANT, pal::HEATHER, pal::LIGHT_STEEL};
    case GREEN:
        return {pal::ELF_GREEN, pal::HEATHER, pal::WHITE};
    case RED:
        return {pal::LOULOU, pal::DIM_GRAY, pal::HEATHER};
    case PINK:
        return {pal::CLAIRVOYANT, pal::PLUM, pal::LIGHT_STEEL};
    case CYAN:
        return {pal::VENICE_BLUE, pal::VIKING, pal::WHITE};
    case HOLY:
        return {pal::BLACK, pal::OPAL, pal::HEATHER};
    default:
        return mat::steel;
    }
}

Ramp hiltMetal(int r) {
    switch (r) {
    case GREY:
        return mat::iron;
    case BLUE:
    case PURPLE:
        return mat::steel;
    case RED:
        return mat::darkIron;
    default:
        return mat::gold;
    }
}

namespace {

Ramp gripOf(int r) {
    switch (r) {
    case GREY:
        return mat::wood;
    case BLUE:
    case ORANGE:
        return mat::leather;
    case HOLY:
        return mat::shadeCloth;
    default:
        return deepHue(r);
    }
}

struct Tier {
    int r;
    int orn;
    Ramp blade, hilt, grip, gem;
    Color glowCol;
};

Tier tierOf(int r) {
    return {r, ornament(r), bladeMetal(r), hiltMetal(r), gripOf(r), hue(r), glow(r)};
}

// Rarity by the tier number of an item (01 common, then one step per tier).
int rarityOfTier(int tier) {
    return tier <= 1 ? GREY : tier - 1;
}

// ---- one-handed blades ---------------------------------------------------------------------------------
// Rows above the grip are u = 0.5, 1.5 ...; the grip row and the two below it u = -0.5, -1.5, -2.5.
struct BladeStyle {
    double bw = 1;       // half width of the blade
    double gw = 3;       // half width of the guard
    double pw = 1;       // half width of the pommel
    bool curl = false;   // guard ends bend up
    bool leaf = false;   // blade widens before the tip
    bool wavy = false;   // serrated or waved edges
    bool fuller = false; // a dark groove down the middle
    bool runes = false;  // glow dots down the blade
    bool wings = false;  // swept guard
};

void blade(Design& d, const Tier& t, double topU, const BladeStyle& s, bool dagger) {
    const int hilt = d.ink(t.hilt), grip = d.ink(t.grip), steel = d.ink(t.blade);
    // Grip and pommel.
    d.box(grip, -0.01, 0.01, -0.5, 0.5);
    d.box(hilt, -s.pw, s.pw, -1.5, -1.5);
    // Blade.
    const double base = 2.5, bw = s.bw;
    if (s.leaf) {
        d.mirrored(
            steel,
            {{bw - 0.5, base}, {bw - 0.5, topU - 5}, {bw + 0.5, topU - 3}, {bw, topU - 1.5}, {0, topU}});
    } else {
        d.mirrored(steel, {{bw, base}, {bw, topU - 2}, {0, topU}});
    }
    if (s.fuller)
        d.box(d.ink({t.blade.shadow, t.blade.shadow, t.blade.shadow}, Shade::Flat), 0, 0, base + 1, topU - 3);
    if (s.wavy)
        for (double u = base + 1; u < topU - 2; u += 2) d.dot(t.blade.shadow, bw, u);
    if (s.runes)
        for (double u = base + 1; u < topU - 3; u += 2) d.dot(t.glowCol, 0, u);
    // Guard.
    const int guard = d.ink(t.hilt);
    d.box(guard, -s.gw, s.gw, 1.5, 1.5);
    if (s.curl) d.box(guard, -s.gw, -s.gw, 2.5, 2.5), d.box(guard, s.gw, s.gw, 2.5, 2.5);
    if (s.wings)
        d.box(guard, -s.gw + 1, -s.gw + 1, 2.5, 2.5), d.box(guard, s.gw - 1, s.gw - 1, 2.5, 2.5),
            d.box(guard, -s.gw, -s.gw, 2.5, 3.5), d.box(guard, s.gw, s.gw, 2.5, 3.5);
    if (!dagger && t.orn >= 1) d.box(guard, -0.01, 0.01, 2.5, 2.5); // ricasso collar
    // Jewels and glints.
    if (t.orn >= 2) d.dot(t.glowCol, 0, 1.5);
    if (t.orn >= 1 && s.pw >= 1) d.dot(t.glowCol, 0, -1.5);
    d.dot(pal::WHITE, -bw, topU - 2.5);
}

Design sword(int r, int w, int h, const std::string& variant) {
    Design d;
    const Tier t = tierOf(r);
    BladeStyle s;
    s.gw = w >= 11 ? 4 : 3;
    s.pw = t.orn >= 1 ? 1 : 0;
    switch (r) {
    case GREY:
        s.gw = 2;
        break;
    case ORANGE:
        s.curl = true;
        break;
    case PURPLE:
        s.runes = true, s.curl = true;
        break;
    case GREEN:
        s.leaf = true;
        break;
    case RED:
        s.wavy = true, s.fuller = true;
        break;
    case PINK:
        s.wings = true, s.fuller = true;
        break;
    case CYAN:
        s.wings = true, s.runes = true;
        break;
    case HOLY:
        s.curl = true, s.runes = true;
        break;
    default:
        break;
    }
    if (variant == "a" && r == PURPLE) s.runes = false, s.fuller = true, s.wings = true, s.curl = false;
    blade(d, t, h - 4.5, s, false);
    return d;
}

Design bronzeSword(int h) {
    Design d;
    Tier t = tierOf(GREY);
    t.blade = mat::brass, t.hilt = mat::brass, t.grip = mat::leather;
    BladeStyle s;
    s.gw = 2, s.pw = 0, s.leaf = true, s.bw = 1;
    blade(d, t, h - 4.5, s, false);
    return d;
}

Design dagger(int r, int w, int h, bool variant) {
    Design d;
    Tier t = tierOf(r);
    if (variant) t = tierOf(HOLY), t.orn = 1;
    BladeStyle s;
    const bool even = w % 2 == 0;
    s.bw = even ? 0.5 : 1;
    s.gw = even ? 1.5 : (w >= 9 ? 3 : 2);
    s.pw = even ? 0.5 : (t.orn >= 1 ? 1 : 0);
    if (r == PURPLE) s.curl = true;
    if (r == RED) s.wavy = true;
    if (r == GREEN) s.leaf = true;
    if (r >= PINK) s.runes = true;
    blade(d, t, h - 4.5, s, true);
    return d;
}

// ---- axes and hammers -------------------------------------------------------------------------------------
void haft(Design& d, const Tier& t, double hw, double topU, double bottomU, bool cap) {
    const int wood = d.ink(t.r == HOLY ? mat::shadeCloth : mat::wood);
    d.box(wood, -hw, hw, bottomU, topU);
    if (cap) d.box(d.ink(t.hilt), -hw, hw, bottomU, bottomU);
    if (t.orn >= 2) d.box(d.ink(t.grip), -hw, hw, 0.5, 1.5); // wrapped grip
}

Design axe(int r, int w, int h) {
    Design d;
    const Tier t = tierOf(r);
    const double hw = w % 2 == 0 ? 0.5 : 0;
    const double topU = h - 4.5;
    const double reach =
        std::floor(w / 2.0 - 1.5) + (w % 2 == 0 ? 0.5 : 0); // leftmost v with room for the outline
    haft(d, t, hw, topU - 1, -1.5, true);
    const int head = d.ink(t.blade);
    const double bl = -reach; // cutting edge
    const double tall = t.orn >= 2 ? 8 : 7;
    // The bit fans out from a short neck at the haft to a tall curved edge with a beard below.
    d.poly(head, {{-hw, topU - 1.5},
                  {bl + 1.5, topU},
                  {bl, topU - 1},
                  {bl, topU - tall + 1.5},
                  {bl + 1.5, topU - tall},
                  {-hw, topU - 4.5}});
    d.box(d.ink({t.blade.light, t.blade.light, pal::WHITE}, Shade::Flat), bl, bl, topU - tall + 1.5,
          topU - 1);
    // The back: a spike, or a smaller second bit on the fiercest axes.
    const int back = d.ink(t.blade);
    if (t.orn >= 3 && t.r != HOLY) {
        const double b2 = std::min(reach - 1, 4.5 + hw);
        d.poly(back, {{hw, topU - 1.5},
                      {b2 - 1, topU - 0.5},
                      {b2, topU - 1.5},
                      {b2, topU - 4.5},
                      {b2 - 1, topU - 5.5},
                      {hw, topU - 4.5}});
    } else {
        d.poly(back, {{hw, topU - 2}, {hw + 2.2, topU - 3}, {hw, topU - 4}});
    }
    // Socket and the top spike.
    const int band = d.ink(t.hilt);
    d.box(band, -hw, hw, topU - 4.5, topU - 1.5);
    d.box(band, -hw, hw, topU - 1, topU);
    if (t.orn >= 1) d.dot(t.glowCol, 0, topU - 3);
    if (t.orn >= 3) d.dot(t.glowCol, bl + 1, topU - tall / 2);
    return d;
}

Design hammer(int r, int w, int h, int limitRight) {
    Design d;
    const Tier t = tierOf(r);
    const double hw = w % 2 == 0 ? 0.5 : 0;
    const double topU = h - 4.5;
    double half = std::floor(w / 2.0 - 1.5) + (w % 2 == 0 ? 0.5 : 0);
    if (limitRight > 0)
        half = std::min(half, limitRight - 0.5 - w / 2.0); // last column of art, outline included
    haft(d, t, hw, topU - 3, -1.5, true);
    const int head = d.ink(t.orn >= 1 ? t.blade : mat::iron);
    const double headH = h >= 16 ? 4 : 3;
    if (r == GREY) {
        // The priest's hammer: a rounded mallet.
        d.box(head, -half + 1, half - 1, topU - headH + 1, topU);
        d.box(head, -half, half, topU - headH + 2, topU - 1);
    } else {
        d.box(head, -half, half, topU - headH + 1, topU);
        const int face = d.ink(t.blade);
        d.box(face, -half, -half + 1, topU - headH + 1, topU);
        const int face2 = d.ink(t.blade);
        d.box(face2, half - 1, half, topU - headH + 1, topU);
    }
    const int band = d.ink(t.hilt);
    d.box(band, -hw - 1, hw + 1, topU - headH + 1, topU);
    if (t.orn >= 2) d.box(band, -hw, hw, topU + 1, topU + 1);             // crown spike
    if (t.orn >= 3) d.box(band, -half, half, topU - headH, topU - headH); // flange under the head
    if (t.orn >= 1) d.dot(t.glowCol, 0, topU - 1);
    if (t.orn >= 3) d.dot(t.glowCol, -half, topU - 1.5), d.dot(t.glowCol, half, topU - 1.5);
    return d;
}

// ---- spears and staves
// -------------------------------------------------------------------------------------
Design spear(int r, int w, int h) {
    Design d;
    const Tier t = tierOf(r);
    const double gy = h / 1.5;
    const double topU = gy - 1.5, bottomU = gy - h + 1.5;
    const int wood = d.ink(r == HOLY ? mat::shadeCloth : mat::wood);
    d.box(wood, 0, 0, bottomU, topU - 5);
    d.box(d.ink(t.hilt), 0, 0, bottomU, bottomU + 1); // butt cap
    if (t.orn >= 2) d.box(d.ink(t.grip), 0, 0, -1, 1);
    const int head = d.ink(t.blade);
    // Leaf-shaped head over a socket.
    d.mirrored(head, {{0.5, topU - 6}, {1.2, topU - 4}, {1.2, topU - 2.5}, {0, topU}});
    if (w >= 15) {
        // Winged head: crescent blades either side.
        const int wing = d.ink(t.blade);
        const double reach = std::floor(w / 2.0 - 1.5);
        d.mirrored(wing, {{1, topU - 5},
                          {reach - 1, topU - 3},
                          {reach, topU - 4},
                          {reach - 1, topU - 6},
                          {1, topU - 6.5}});
        d.dot(t.glowCol, 0, topU - 5.5);
    } else if (w >= 11) {
        const int wing = d.ink(t.hilt);
        d.box(wing, -2, 2, topU - 6, topU - 6);
        d.box(wing, -2, -2, topU - 5, topU - 5), d.box(wing, 2, 2, topU - 5, topU - 5);
    }
    d.box(d.ink(t.hilt), -1, 1, topU - 7, topU - 6.5); // socket
    d.box(d.ink({t.blade.light, t.blade.light, pal::WHITE}, Shade::Flat), 0, 0, topU - 4, topU - 1);
    if (t.orn >= 1) {
        // A tassel in the rarity's hue under the head.
        const int tassel = d.ink(t.gem);
        d.box(tassel, 1, 1, topU - 10, topU - 7.5);
        if (w >= 11) d.box(tassel, 2, 2, topU - 11, topU - 9);
    }
    return d;
}

Design staff(int r, int w, int h) {
    Design d;
    const Tier t = tierOf(r);
    const double gy = h / 1.5;
    const double topU = gy - 1.5, bottomU = gy - h + 1.5;
    const double hw = w % 2 == 0 ? 0.5 : 0;
    const Ramp wood = r >= RED || r == HOLY ? mat::darkWood : mat::wood;
    const int shaft = d.ink(wood);
    d.box(shaft, -hw, hw, bottomU, topU - 4);
    const double reach = std::floor(w / 2.0 - 1.5) + hw;
    switch (r) {
    case GREY: {
        // Walking stick: a knob bent forward.
        const int knob = d.ink(wood);
        d.box(knob, -hw, hw, topU - 4, topU - 1);
        d.box(knob, -hw - 1, hw, topU - 1, topU);
        break;
    }
    case BLUE: {
        // Crook with an ice crystal hung in it.
        const int crook = d.ink(wood);
        d.box(crook, -hw, hw, topU - 4, topU);
        d.box(crook, -reach, hw, topU, topU);
        d.box(crook, -reach, -reach, topU - 3, topU);
        d.disc(d.ink(t.gem), -reach + 1.5, topU - 3, 1.2);
        break;
    }
    default: {
        // A head of prongs holding the rarity's jewel.
        const int head = d.ink(t.hilt);
        const double pr = std::min(reach, r >= RED ? 3.5 + hw : 2.5 + hw);
        d.box(head, -hw, hw, topU - 5, topU - 3);
        d.poly(head, {{-pr, topU - 3},
                      {pr, topU - 3},
                      {pr, topU},
                      {pr - 1, topU},
                      {pr - 1, topU - 2},
                      {-pr + 1, topU - 2},
                      {-pr + 1, topU},
                      {-pr, topU}});
        const int jewel = d.ink(t.gem);
        d.disc(jewel, 0, topU - 0.5, 1.3);
        d.dot(pal::WHITE, -0.5, topU);
        if (t.orn >= 3) d.box(d.ink(t.hilt), -hw, hw, topU + 1.5, topU + 2); // finial
        if (r == GREEN) {
            // Leaves wound up the shaft.
            const int leaf = d.ink(hue(GREEN));
            d.box(leaf, hw + 1, hw + 1, topU - 7, topU - 6),
                d.box(leaf, -hw - 1, -hw - 1, topU - 10, topU - 9);
        }
        break;
    }
    }
    if (t.orn >= 1) d.box(d.ink(t.grip), -hw, hw, -1, 1.5);
    d.box(d.ink(t.hilt), -hw, hw, bottomU, bottomU);
    return d;
}

// ---- bows ----------------------------------------------------------------------------------------------
Design bow(int r, int h) {
    Design d;
    const Tier t = tierOf(r);
    const double uc = (h - 3) - h / 2.0 + 0.5; // the bow's middle
    const double half = h / 2.0 - 1.5;
    const Ramp wood = r >= RED ? mat::darkWood : (r == BLUE || r == CYAN ? mat::wood : mat::wood);
    const int limb = d.ink(r == HOLY ? mat::blackSteel : (t.orn >= 3 ? t.blade : wood));
    std::vector<std::pair<double, double>> outer, inner;
    const double bulge = 4;
    for (int i = 0; i <= 16; ++i) {
        const double s = -1 + i / 8.0;
        const double vc = 1 - bulge * (1 - s * s) + (t.orn >= 1 ? 0.6 * s * s * s * s : 0);
        outer.push_back({vc - 0.8, uc + half * s});
        inner.push_back({vc + 0.8, uc + half * s});
    }
    std::vector<std::pair<double, double>> pts = outer;
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) pts.push_back(*it);
    d.poly(limb, pts);
    // String.
    d.thread(pal::LIGHT_STEEL, 2, 2, uc - half + 1, uc + half - 1);
    // Grip wrap and tips.
    d.box(d.ink(t.grip), -3.4, -2, uc - 1, uc + 1);
    if (t.orn >= 1) {
        const int tip = d.ink(t.hilt);
        d.box(tip, 1, 1.8, uc + half - 1, uc + half), d.box(tip, 1, 1.8, uc - half, uc - half + 1);
    }
    if (t.orn >= 2) d.dot(t.glowCol, -3, uc);
    return d;
}

// ---- two-handed -----------------------------------------------------------------------------------------
// True pixel units; the grip at u = 0 with the pommel just behind it.
Design greatSword(int r, double len) {
    Design d;
    d.cells = false;
    const Tier t = tierOf(r);
    const int grip = d.ink(t.grip), hilt = d.ink(t.hilt), steel = d.ink(t.blade);
    d.box(grip, -0.55, 0.55, 0, 5);
    d.disc(hilt, 0, -0.4, 1.1);
    const double bw = r >= ORANGE || r == HOLY ? 1.9 : 1.5;
    d.mirrored(steel, {{bw, 6}, {bw, len - 3}, {0, len}});
    d.box(d.ink({t.blade.shadow, t.blade.shadow, t.blade.shadow}, Shade::Flat), -0.3, 0.3, 8,
          len - 5); // fuller
    const int guard = d.ink(t.hilt);
    const double gw = t.orn >= 2 ? 5 : 4;
    d.box(guard, -gw, gw, 5, 6.2);
    if (t.orn >= 1) d.box(guard, -gw, -gw + 1, 6.2, 7.2), d.box(guard, gw - 1, gw, 6.2, 7.2);
    if (t.orn >= 1) d.dot(t.glowCol, 0, 5.6);
    if (t.orn >= 3)
        for (double u = 9; u < len - 5; u += 3) d.dot(t.glowCol, 0, u);
    d.dot(pal::WHITE, -bw + 0.5, len - 4);
    return d;
}

Design greatAxe(int r, double len) {
    Design d;
    d.cells = false;
    const Tier t = tierOf(r);
    const int wood = d.ink(r == HOLY ? mat::shadeCloth : (r >= RED ? mat::darkWood : mat::wood));
    d.box(wood, -0.6, 0.6, -0.5, len - 1);
    d.box(d.ink(t.grip), -0.6, 0.6, 0, 4);
    d.disc(d.ink(t.hilt), 0, -0.4, 1.0);
    const int head = d.ink(t.blade);
    const double top = len - 2, size = 6 + std::min(3, t.orn);
    // A broad crescent bit on the front.
    d.poly(head, {{-0.6, top - 1},
                  {-3, top + 0.5},
                  {-size + 0.5, top + 1.5},
                  {-size, top - 1},
                  {-size, top - 6},
                  {-size + 0.5, top - 8},
                  {-3, top - 7.5},
                  {-0.6, top - 5}});
    d.box(d.ink({t.blade.light, t.blade.light, pal::WHITE}, Shade::Flat), -size, -size + 0.4, top - 6,
          top - 1);
    const int back = d.ink(t.blade);
    if (t.orn >= 2)
        d.poly(back, {{0.6, top - 1.5},
                      {size - 2.5, top},
                      {size - 2, top - 3},
                      {size - 2.5, top - 6},
                      {0.6, top - 4.5}});
    else
        d.poly(back, {{0.6, top - 2}, {3, top - 3}, {0.6, top - 4}});
    const int band = d.ink(t.hilt);
    d.box(band, -1.2, 1.2, top - 5, top - 1.5);
    d.box(band, -0.6, 0.6, top - 1.5, len + 0.5);
    if (t.orn >= 1) d.dot(t.glowCol, 0, top - 3.2);
    if (t.orn >= 3) d.dot(t.glowCol, -size + 1.5, top - 3.5);
    return d;
}

double bendAt(double u) {
    return 0.0035 * (u - 7) * (u - 7);
}

Design longBlade(int r, double len) {
    Design d;
    d.cells = false;
    const Tier t = tierOf(r);
    const int grip = d.ink(t.grip), hilt = d.ink(t.hilt), steel = d.ink(t.blade);
    d.box(grip, -0.6, 0.6, -0.5, 6);
    for (double u = 0.5; u < 6; u += 2) d.dot(t.hilt.base, 0, u);
    // A long single edge with a gentle curve toward its back.
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i <= 10; ++i) {
        const double u = 7 + (len - 8) * i / 10.0;
        pts.push_back({-1.2 + bendAt(u), u});
    }
    pts.push_back({bendAt(len) + 0.3, len});
    for (int i = 10; i >= 0; --i) {
        const double u = 7 + (len - 8) * i / 10.0;
        pts.push_back({1.0 + bendAt(u), u});
    }
    d.poly(steel, pts);
    d.box(d.ink({t.blade.light, t.blade.light, pal::WHITE}, Shade::Flat), -1.2, -0.9, 8, len - 6);
    // Round guard and collar.
    d.disc(hilt, 0, 6.6, t.orn >= 2 ? 2.4 : 2.0);
    d.box(d.ink(t.hilt), -0.9, 0.9, 7, 8);
    if (t.orn >= 1) d.dot(t.glowCol, 0, 6.6);
    if (t.orn >= 3) d.dot(t.glowCol, -1.8, 6.6), d.dot(t.glowCol, 1.8, 6.6);
    return d;
}

// ---- catalogue of sheets -------------------------------------------------------------------------------
struct Sheet {
    std::string name, kind;
    int tier;
    std::string variant;
    int w, h, frames;
};

const std::vector<Sheet>& sheets() {
    static const std::vector<Sheet> all = [] {
        std::vector<Sheet> v;
        auto add = [&](std::string kind, std::vector<std::pair<int, int>> sizes, int frames) {
            std::string upper = kind;
            for (auto& ch : upper) ch = char(std::toupper(ch));
            for (int i = 0; i < 8; ++i) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%s_%02d", upper.c_str(), i + 1);
                v.push_back({buf, kind, i + 1, "", sizes[i].first, sizes[i].second, frames});
            }
        };
        add("sword", {{9, 15}, {9, 17}, {9, 18}, {9, 18}, {9, 18}, {11, 20}, {11, 22}, {11, 22}}, 4);
        add("axe", {{14, 15}, {14, 16}, {16, 16}, {18, 17}, {16, 16}, {16, 16}, {16, 16}, {16, 16}}, 4);
        add("hammer", {{9, 14}, {10, 15}, {12, 15}, {11, 16}, {11, 15}, {16, 16}, {13, 17}, {13, 17}}, 4);
        add("dagger", {{7, 12}, {7, 13}, {7, 14}, {7, 14}, {7, 14}, {9, 16}, {6, 16}, {6, 16}}, 4);
        add("spear", {{9, 26}, {9, 27}, {11, 28}, {11, 28}, {9, 28}, {15, 27}, {15, 27}, {15, 27}}, 4);
        add("staff", {{6, 25}, {8, 26}, {10, 27}, {12, 27}, {12, 26}, {11, 27}, {10, 25}, {10, 25}}, 1);
        add("bow", {{9, 19}, {9, 19}, {9, 19}, {9, 19}, {9, 19}, {9, 19}, {9, 19}, {9, 19}}, 1);
        add("great_sword", {{20, 26}, {20, 26}, {20, 28}, {20, 28}, {20, 28}, {20, 28}, {20, 28}, {20, 28}},
            3);
        add("great_axe", std::vector<std::pair<int, int>>(8, {20, 26}), 3);
        add("blade", std::vector<std::pair<int, int>>(8, {20, 26}), 3);
        v.push_back({"SWORD_01_a", "sword", 1, "a", 9, 17, 4});
        v.push_back({"SWORD_04_a", "sword", 4, "a", 11, 20, 4});
        v.push_back({"AXE_01_a", "axe", 1, "a", 17, 16, 4});
        v.push_back({"GREAT_SWORD_01_a", "great_sword", 1, "a", 20, 26, 3});
        v.push_back({"DAGGER_01_a", "dagger", 1, "a", 7, 12, 4});
        v.push_back({"BOW_STAFF_01", "bronze", 1, "", 9, 15, 4});
        return v;
    }();
    return all;
}

const Sheet* findSheet(const std::string& name) {
    for (const auto& s : sheets())
        if (s.name == name) return &s;
    return nullptr;
}

int rarityOf(const Sheet& s) {
    if (s.variant == "a" && s.tier == 1) return HOLY;
    return rarityOfTier(s.tier);
}

// Length of a two-handed design that reaches the frame's far corner from the grip.
double reachLen(int h) {
    return h >= 28 ? 26 : 25;
}
constexpr double TWO_HAND_LEAN = 38;

Design build(const Sheet& s, bool icon) {
    const int r = rarityOf(s);
    // Icons use shorter shafts so long weapons stay legible in 16 px.
    const int h = icon ? std::min(s.h, s.kind == "spear"   ? 21 + s.tier / 3
                                       : s.kind == "staff" ? 20 + s.tier / 3
                                                           : s.h)
                       : s.h;
    if (s.kind == "sword") return sword(r, s.w, h, s.variant);
    if (s.kind == "bronze") return bronzeSword(h);
    if (s.kind == "dagger") return dagger(r, s.w, h, s.variant == "a");
    if (s.kind == "axe") return axe(r, s.w, h);
    if (s.kind == "hammer") return hammer(r, s.w, h, s.name == "HAMMER_03" && !icon ? 10 : 0);
    if (s.kind == "spear") return spear(r, s.w, h);
    if (s.kind == "staff") return staff(r, s.w, h);
    if (s.kind == "bow") return bow(r, s.h);
    const double len = icon ? 20 + s.tier / 2.0 : reachLen(s.h);
    if (s.kind == "great_sword") return greatSword(r, len);
    if (s.kind == "great_axe") return greatAxe(r, len);
    return longBlade(r, len);
}

Raster frameOf(const Sheet& s) {
    const Design d = build(s, false);
    if (s.kind == "great_sword" || s.kind == "great_axe" || s.kind == "blade")
        return render(d, s.w, s.h, {s.w / 1.1, s.h / 1.1, TWO_HAND_LEAN, 1});
    const bool mid = s.kind == "spear" || s.kind == "staff";
    // AXE_01 and AXE_03 are also cut narrower (frame 0 only): their art keeps clear of the last columns.
    return render(d, s.w, s.h, {s.w / 2.0, mid ? s.h / 1.5 : s.h - 3.0, 0, 1});
}

// The picture in shadow: every colour one step darker, kept on the palette (the outline stays).
Raster shaded(const Raster& r, double k) {
    Raster out = r;
    for (Color& c : out.px) {
        if (!art::alphaOf(c) || c == art::OUTLINE) continue;
        const double cr = ((c >> 16) & 0xFF) * k, cg = ((c >> 8) & 0xFF) * k, cb = (c & 0xFF) * k;
        Color best = c;
        double bestD = 1e18;
        for (Color p : art::db32::ALL) {
            const double dr = ((p >> 16) & 0xFF) - cr, dg = ((p >> 8) & 0xFF) - cg, db = (p & 0xFF) - cb;
            const double dist = dr * dr + dg * dg + db * db;
            if (dist < bestD) bestD = dist, best = p;
        }
        c = art::withAlpha(best, art::alphaOf(c));
    }
    return out;
}

// Every frame a pose shows. Two-handers: f0 the swing; f1 the guard, held up and nearer upright (also
// how a great axe is carried); f2 across the back, lower and in the body's shadow. One-handers: f0 in
// the main hand; in the off hand f1 in the far hand (shaded), f2 turned the other way, f3 seen from
// behind (deeper shade). Grips stay where the rig pivots them in every frame.
std::vector<Raster> framesOf(const Sheet& s) {
    const Raster f0 = frameOf(s);
    if (s.kind == "great_sword" || s.kind == "great_axe" || s.kind == "blade") {
        const Design d = build(s, false);
        const Raster guard = render(d, s.w, s.h, {s.w / 1.1, s.h / 1.1, 25, 1});
        const Raster back = shaded(render(d, s.w, s.h, {s.w / 1.1, s.h / 1.1, 50, 1.1}), 0.75);
        return {f0, guard, back};
    }
    if (s.frames < 4) return std::vector<Raster>(std::size_t(s.frames), f0);
    return {f0, shaded(f0, 0.8), f0.flippedX(), shaded(f0, 0.6)};
}

void weapons() {
    for (const auto& s : sheets()) {
        art::addImage(s.name, [s] { return row(framesOf(s), s.w, s.h); });
    }
}

} // namespace

Design weaponDesign(const std::string& sheet, bool icon) {
    const Sheet* s = findSheet(sheet);
    return s ? build(*s, icon) : Design{};
}

ART_FAMILY(weapons);
} // namespace hero
