// Capes and their side flaps.
//
// Cape frames: 0 front (the mantle on the shoulders and the edges behind the arms), 1 right and
// 2 left (the cape down the back), 3 back, 4 and 5 the back swinging while walking away. The cape is
// painted over the chest and under the helm, so the front view only shows what clears the body.
// Flap frames (always drawn for a hero facing right; the rig mirrors them): 0 hanging, 1 and 2
// streaming out behind a walking hero, 3 whirled out during the spin.
#include <algorithm>
#include <map>
#include <string>

#include "Body.h"
#include "Icons.h"
#include "Registry.h"
#include "Weapons.h"

namespace hero {
namespace {

struct CapeStyle {
    int rarity = GREY;
    Ramp cloth = hue(GREY);
    Ramp lining = deepHue(GREY);
    Ramp trim = mat::gold;
    bool trimmed = false;
    bool fur = false;
    bool ragged = false;
    bool emblem = false;
    Color clasp = pal::GOLDEN_FIZZ;
    bool spikes = false; // a collar of dark spikes
};

// Zigzag or straight hem pixels along row y from x0 to x1.
void hem(Paint& p, const CapeStyle& s, int ink, int x0, int x1, int y, int phase) {
    for (int x = x0; x <= x1; ++x) {
        if (s.ragged && (x + phase) % 3 == 0) continue;
        p.px(ink, x, y);
    }
}

Raster capeFrame(const CapeStyle& s, int frame) {
    Paint p = capePaint(16);
    const Color g = glow(s.rarity);
    if (frame == 0) {
        const int lin = p.ink(s.lining);
        // Edges behind the arms, lined side showing.
        p.rect(lin, -7, -10, -7, -4), p.rect(lin, 7, -10, 7, -4);
        p.rect(lin, -7, -3, -5, -3), p.rect(lin, 5, -3, 7, -3);
        const int c = p.ink(s.cloth);
        p.rect(c, -7, -12, -4, -11), p.rect(c, 4, -12, 7, -11);
        p.px(c, -7, -10), p.px(c, 7, -10);
        if (s.trimmed) {
            const int tr = p.ink(s.trim);
            p.hline(tr, -6, -5, -3), p.hline(tr, 5, 6, -3);
        }
        if (s.fur) {
            const int fur = p.ink(mat::fur);
            p.hline(fur, -6, -4, -12), p.hline(fur, 4, 6, -12);
        }
        if (s.spikes) {
            const int sp = p.ink(mat::darkIron);
            p.px(sp, -6, -13), p.px(sp, 6, -13);
        }
        if (s.ragged) p.erase(-5, -3), p.erase(6, -3);
        return p.render();
    }
    if (frame == 1 || frame == 2) {
        if (frame == 2) p.mirror = true;
        const int c = p.ink(s.cloth);
        // Over the near shoulder and down the back, flaring behind the legs.
        p.rect(c, -3, -12, 0, -11);
        p.rect(c, -5, -11, -3, -5);
        p.rect(c, -6, -5, -3, -3);
        hem(p, s, c, -7, -3, -2, 0);
        const int lin = p.ink(s.lining);
        p.rect(lin, -3, -10, -3, -4);
        for (int y = -9; y <= -4; y += 2) p.dot(s.cloth.shadow, -5, y);
        if (s.trimmed) hem(p, s, p.ink(s.trim), -7, -3, -2, 0);
        if (s.fur) p.hline(p.ink(mat::fur), -3, 0, -12);
        if (s.spikes) {
            const int sp = p.ink(mat::darkIron);
            p.px(sp, -2, -13), p.px(sp, -4, -12);
        }
        p.px(p.ink(mat::gold), 0, -11);
        p.dot(s.clasp, 0, -11);
        return p.render();
    }
    // Back views. Frames 4 and 5 swing the hem one pixel either way.
    const int sway = frame == 4 ? -1 : frame == 5 ? 1 : 0;
    const int flare = iconMode ? 6 : 7;
    const int c = p.ink(s.cloth);
    if (iconMode) {
        // Laid out as an item: narrow at the collar, flaring to the hem.
        p.spans(c, -13,
                {{-2, 2},
                 {-3, 3},
                 {-4, 4},
                 {-4, 4},
                 {-5, 5},
                 {-5, 5},
                 {-5, 5},
                 {-6, 6},
                 {-6, 6},
                 {-6, 6},
                 {-6, 6}});
    } else {
        p.hline(c, -5, 5, -12);
        p.rect(c, -6, -11, 6, -6);
        p.rect(c, -6 + std::min(0, sway), -5, 6 + std::max(0, sway), -3);
    }
    hem(p, s, c, -flare + sway, flare + sway, -2, frame);
    // Folds.
    for (int y = -9; y <= -3; ++y) {
        const int fx = y > -6 ? sway : 0;
        p.dot(s.cloth.shadow, -3 + fx, y);
        if (y > -8) p.dot(s.cloth.shadow, 2 + fx, y);
    }
    if (sway != 0) p.dot(s.cloth.light, sway * 4, -4);
    if (s.trimmed) hem(p, s, p.ink(s.trim), -flare + sway, flare + sway, -2, frame);
    if (s.emblem) {
        const int em = p.ink(s.trim);
        p.rect(em, 0, -9, 0, -6), p.rect(em, -1, -8, 1, -8);
        p.dot(g, 0, -8);
    }
    if (s.fur) {
        const int fur = p.ink(mat::fur);
        p.hline(fur, -5, 5, -12);
        p.hline(fur, -6, -4, -11), p.hline(fur, 4, 6, -11);
    }
    if (s.spikes) {
        const int sp = p.ink(mat::darkIron);
        p.px(sp, -5, -13), p.px(sp, 5, -13), p.px(sp, -6, -12), p.px(sp, 6, -12);
    }
    if (s.ragged) {
        p.dots(pal::STINGER, {{-4, -8}, {-3, -8}, {3, -5}});
        p.dot(pal::VERDIGRIS, 2, -10);
    }
    if (iconMode) {
        const int clasp = p.ink(mat::gold);
        p.px(clasp, -2, -13), p.px(clasp, 2, -13);
        p.dot(s.clasp, 2, -13), p.dot(s.clasp, -2, -13);
    }
    return p.render();
}

Raster flapFrame(const CapeStyle& s, int frame) {
    Paint p = flapPaint();
    const int c = p.ink(s.cloth);
    const int lin = p.ink(s.lining);
    switch (frame) {
    case 0: // hanging from the shoulder
        p.rect(c, -6, -11, -4, -4);
        p.rect(c, -7, -4, -4, -3);
        hem(p, s, c, -8, -4, -2, 0);
        p.rect(lin, -4, -10, -4, -3);
        p.dot(s.cloth.shadow, -6, -7), p.dot(s.cloth.shadow, -6, -5);
        if (s.trimmed) hem(p, s, p.ink(s.trim), -8, -4, -2, 0);
        break;
    case 1: // a breeze behind the walk
        p.spans(c, -11, {{-6, -4}, {-7, -4}, {-8, -4}, {-9, -4}, {-10, -4}, {-10, -5}, {-11, -5}, {-11, -6}});
        hem(p, s, c, -11, -8, -3, 1);
        p.rect(lin, -5, -10, -4, -5);
        p.dots(s.cloth.shadow, {{-8, -7}, {-9, -5}, {-7, -9}});
        if (s.trimmed) hem(p, s, p.ink(s.trim), -11, -8, -3, 1);
        break;
    case 2: // streaming out
        p.spans(c, -11, {{-6, -4}, {-9, -4}, {-12, -4}, {-13, -5}, {-13, -6}, {-12, -7}});
        hem(p, s, c, -13, -10, -5, 2);
        p.px(c, -14, -7);
        p.rect(lin, -5, -10, -4, -7);
        p.dots(s.cloth.shadow, {{-9, -9}, {-11, -7}, {-8, -8}});
        if (s.trimmed) hem(p, s, p.ink(s.trim), -13, -10, -5, 2);
        break;
    default: // whirled out level during the spin
        p.spans(c, -10, {{-14, -4}, {-14, -4}, {-13, -4}, {-12, -4}});
        hem(p, s, c, -11, -5, -6, 3);
        p.rect(lin, -14, -9, -6, -9);
        p.dots(s.cloth.shadow, {{-12, -8}, {-9, -8}, {-6, -7}});
        if (s.trimmed) hem(p, s, p.ink(s.trim), -14, -5, -10, 3);
        break;
    }
    return p.render();
}

std::map<std::string, CapeStyle>& table() {
    static std::map<std::string, CapeStyle> t;
    return t;
}

void capeSheets(const char* cape, const char* flap, int picH, CapeStyle s) {
    table()[cape] = s;
    art::addImage(cape, [s, picH] {
        std::vector<Raster> fr;
        for (int i = 0; i < 6; ++i) fr.push_back(capeFrame(s, i));
        return row(fr, 17, picH);
    });
    art::addImage(flap, [s] {
        std::vector<Raster> fr;
        for (int i = 0; i < 4; ++i) fr.push_back(flapFrame(s, i));
        return row(fr, 15, 14);
    });
}

CapeStyle tierCape(int rarity) {
    CapeStyle s;
    s.rarity = rarity;
    s.cloth = hue(rarity), s.lining = deepHue(rarity);
    s.trimmed = ornament(rarity) >= 1;
    s.emblem = ornament(rarity) >= 2;
    s.fur = ornament(rarity) >= 3;
    s.clasp = glow(rarity);
    return s;
}

void capes() {
    {
        CapeStyle s;
        s.cloth = {pal::VERDIGRIS, pal::RAIN_FOREST, pal::TWINE},
        s.lining = {pal::OPAL, pal::VERDIGRIS, pal::STINGER}, s.ragged = true, s.clasp = pal::TOPAZ;
        capeSheets("CAPE_01", "CAPESIDE_01", 19, s);
    }
    capeSheets("CAPE_02", "CAPESIDE_02", 16, tierCape(BLUE));
    capeSheets("CAPE_03", "CAPESIDE_03", 16, tierCape(ORANGE));
    capeSheets("CAPE_04", "CAPESIDE_04", 16, tierCape(PURPLE));
    capeSheets("CAPE_05", "CAPESIDE_05", 16, tierCape(GREEN));
    capeSheets("CAPE_06", "CAPESIDE_06", 16, tierCape(RED));
    // The hero wears these two the other way round: cape_08 (cyan) shows CAPE_07, cape_07 (pink) CAPE_08.
    capeSheets("CAPE_07", "CAPESIDE_07", 16, tierCape(CYAN));
    capeSheets("CAPE_08", "CAPESIDE_08", 16, tierCape(PINK));
    {
        CapeStyle s = tierCape(PURPLE);
        s.cloth = mat::shadeCloth, s.lining = deepHue(PURPLE), s.trim = hue(PURPLE), s.fur = false,
        s.spikes = true;
        capeSheets("CAPE_04_c", "CAPESIDE_04_c", 16, s);
    }
    {
        CapeStyle s = tierCape(RED);
        s.cloth = deepHue(RED), s.lining = mat::shadeCloth, s.trim = mat::bone, s.fur = false,
        s.spikes = true, s.ragged = true;
        capeSheets("CAPE_06_c", "CAPESIDE_06_c", 16, s);
    }
}

} // namespace

Raster capeIcon(const std::string& sheet) {
    auto it = table().find(sheet);
    if (it == table().end()) return Raster(16, 16);
    iconMode = true;
    Raster r = capeFrame(it->second, 3);
    iconMode = false;
    return fitIcon(r);
}

ART_FAMILY(capes);
} // namespace hero
