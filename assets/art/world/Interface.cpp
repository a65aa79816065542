// The interface: HUD orbs and counters, buttons and icons, panels and slot grids, dialogue band,
// pointer, mini-map frame. Panels are dark (222034 to 45283c) with a lighter 1-px rim.
#include <cmath>

#include "Registry.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

constexpr double PI = 3.14159265358979323846;

// Interface tones.
constexpr Color PANEL = c::VALHALLA, PANEL_LOW = c::LOULOU, RIM = c::TOPAZ, RIM_DARK = c::SMOKEY_ASH,
                EDGE = c::BLACK, RECESS = c::BLACK;

// A panel: black edge, a rim lit on the top and left, a dark body that warms toward the bottom.
void panel(Raster& r, int x, int y, int w, int h, bool bands = true) {
    r.fillRect(x, y, w, h, PANEL);
    if (bands) {
        // the body warms toward the bottom: one dithered row between the two tones
        const int split = y + h * 2 / 3;
        for (int j = split; j < y + h - 1; ++j)
            for (int i = x; i < x + w; ++i)
                if (j > split || (i % 2 == 0)) r.set(i, j, PANEL_LOW);
    }
    r.rect(x, y, w, h, EDGE);
    r.hline(x + 1, x + w - 2, y + 1, RIM);
    r.vline(x + 1, y + 1, y + h - 2, RIM);
    r.hline(x + 1, x + w - 2, y + h - 2, RIM_DARK);
    r.vline(x + w - 2, y + 2, y + h - 2, RIM_DARK);
    // rounded corners
    r.set(x, y, NONE), r.set(x + w - 1, y, NONE), r.set(x, y + h - 1, NONE),
        r.set(x + w - 1, y + h - 1, NONE);
}

// A square sunk into a panel (an empty slot).
void recess(Raster& r, int x, int y, int w, int h) {
    r.fillRect(x, y, w, h, RECESS);
    r.fillRect(x + 1, y + 1, w - 2, h - 2, c::VALHALLA);
    r.hline(x, x + w - 1, y + h - 1, PANEL_LOW);
    r.vline(x + w - 1, y, y + h - 1, PANEL_LOW);
    r.hline(x, x + w - 1, y + h, RIM_DARK);
    r.vline(x + w, y + 1, y + h, RIM_DARK);
}

// A small gold stud for panel corners.
void stud(Raster& r, int x, int y) {
    r.set(x, y, c::GOLDEN_FIZZ), r.set(x + 1, y, c::TAHITI_GOLD), r.set(x, y + 1, c::TAHITI_GOLD),
        r.set(x + 1, y + 1, c::STINGER);
}

// Faint outline glyphs of what each equipment slot takes (shown while the slot is empty).
void slotGlyph(Raster& r, int x, int y, int kind) {
    const Color g = c::DEEP_KOAMARU;
    switch (kind) {
    case 0: // amulet
        r.ellipse(x + 8, y + 6, 4, 4, g), r.fillCircle(x + 8, y + 11, 2, g);
        break;
    case 1: // sword
        r.line(x + 4, y + 12, x + 12, y + 4, g), r.line(x + 3, y + 10, x + 6, y + 13, g),
            r.set(x + 3, y + 13, g);
        break;
    case 2: // ring
        r.ellipse(x + 8, y + 9, 4, 3.5, g), r.fillRect(x + 7, y + 4, 3, 2, g);
        break;
    case 3: // helm
        r.fillPolygon({{x + 4, y + 12}, {x + 4, y + 6}, {x + 8, y + 3}, {x + 12, y + 6}, {x + 12, y + 12}},
                      g);
        r.hline(x + 6, x + 10, y + 8, c::VALHALLA), r.vline(x + 8, y + 8, y + 12, c::VALHALLA);
        break;
    case 4: // chest
        r.fillPolygon({{x + 3, y + 4},
                       {x + 6, y + 3},
                       {x + 10, y + 3},
                       {x + 13, y + 4},
                       {x + 12, y + 13},
                       {x + 4, y + 13}},
                      g);
        r.vline(x + 8, y + 4, y + 12, c::VALHALLA);
        break;
    case 5: // boots
        r.fillRect(x + 4, y + 3, 3, 8, g), r.fillRect(x + 4, y + 10, 5, 3, g);
        r.fillRect(x + 9, y + 4, 3, 7, g), r.fillRect(x + 9, y + 10, 4, 3, g);
        break;
    case 6: // cape
        r.fillPolygon({{x + 5, y + 3}, {x + 11, y + 3}, {x + 13, y + 13}, {x + 3, y + 13}}, g);
        break;
    case 7: // off hand (shield)
        r.fillPolygon({{x + 4, y + 3}, {x + 12, y + 3}, {x + 12, y + 8}, {x + 8, y + 13}, {x + 4, y + 8}}, g);
        break;
    default: // rune
        r.fillPolygon({{x + 8, y + 2}, {x + 13, y + 8}, {x + 8, y + 14}, {x + 3, y + 8}}, g);
        r.line(x + 8, y + 5, x + 8, y + 11, c::VALHALLA), r.line(x + 6, y + 7, x + 10, y + 9, c::VALHALLA);
        break;
    }
}

// --- HUD orb halves ----------------------------------------------------------------------------------
// Each sheet is the left half of one 37 x 37 orb; the stamina half is mirrored into the right.
Raster orbHalf(int frame, bool health) {
    constexpr int S = 37;
    constexpr double C = 18.5, OUT = 18.2, GLASS = 15.2;
    Raster r(S, S);
    const Ramp liquid = health ? Ramp{c::LOULOU, c::BROWN, c::MANDY} : Ramp{c::DELL, c::CHRISTI, c::ATLANTIS};
    const double top = C + GLASS - (2 * GLASS) * frame / 28.0; // surface height
    for (int y = 0; y < S; ++y)
        for (int x = 0; x <= 18; ++x) {
            const double dx = x + 0.5 - C, dy = y + 0.5 - C;
            const double d = std::hypot(dx, dy);
            if (d > OUT) continue;
            if (d > GLASS) {
                // the iron frame, lit from the top left
                const double l = (-dx - dy) / d;
                r.set(x, y,
                      d > OUT - 0.9 ? EDGE
                      : l > 0.45    ? c::TOPAZ
                      : l > -0.35   ? c::DIM_GRAY
                                    : c::SMOKEY_ASH);
                continue;
            }
            Color col;
            if (y + 0.5 >= top) {
                const double depth = (y + 0.5 - top);
                col = depth < 1.0 && frame < 28 ? liquid.light
                      : d > GLASS - 2.2         ? liquid.shadow
                                                : liquid.base;
                // a darker swirl low in the liquid
                if (col == liquid.base && valueNoise(x / 3.0, y / 3.0, health ? 5 : 6) > 0.77)
                    col = liquid.shadow;
            } else {
                col = d > GLASS - 1.5 ? c::BLACK : c::VALHALLA;
            }
            r.set(x, y, col);
        }
    // the divider down the middle, shared by both halves
    for (int y = 2; y < S - 2; ++y)
        if (r.opaque(18, y)) r.set(18, y, std::abs(y - C) > GLASS ? EDGE : c::SMOKEY_ASH);
    // glass shine: the health half carries the main reflection (top left), the other a faint one low
    if (health) {
        arc(r, C, C, GLASS - 3.2, GLASS - 2.0, 110, 160, c::LIGHT_STEEL);
        r.set(8, 8, c::WHITE), r.set(7, 9, c::WHITE);
    } else {
        arc(r, C, C, GLASS - 3.0, GLASS - 2.2, 200, 225, c::HEATHER);
    }
    // bubbles rising in a filled orb
    if (frame > 6) {
        const int bx = health ? 11 : 12, by = int(std::lround(C + GLASS - 4 - (frame % 5)));
        if (by > top + 2) r.set(bx, by, liquid.light);
        if (by + 6 > top + 2 && by + 6 < C + GLASS - 1) r.set(bx + 3, by + 6, liquid.light);
    }
    return r;
}

Raster keyIcon(bool boss) {
    if (!boss)
        return [] {
            Raster r = art::fromGrid({" oYo ", "oY.Yo", "oY.Yo", " oYo ", "  Y  ", "  Y  ", "  Y  ", "  YY ",
                                      "  Y  ", "  YY ", "  Y  ", "     "},
                                     {{'Y', c::TAHITI_GOLD}, {'o', c::TAHITI_GOLD}});
            Raster k(7, 12);
            k.blit(r, 1, 0);
            bevelColor(k, c::TAHITI_GOLD, mat::gold);
            k.outline(c::VALHALLA);
            return k;
        }();
    Raster r = art::fromGrid({"  YYY  ", " YRRRY ", "YRrRRRY", "YRRRRRY", " YRRRY ", "  YYY  ", "   Y   ",
                              "   YY  ", "   Y   ", "   YYY ", "   Y   "},
                             {{'Y', c::TAHITI_GOLD}, {'R', c::BROWN}, {'r', c::MANDY}});
    // clear of the frame's top row, outline and all: the HUD centres the frame 6 px below the screen's
    // top, which puts that row just above it
    Raster k(9, 14);
    k.blit(r, 1, 2);
    bevelColor(k, c::TAHITI_GOLD, mat::gold);
    k.outline(c::VALHALLA);
    return k;
}

// --- floating-text icons (7 x 7) ---------------------------------------------------------------------
Raster smallStat(int f) {
    Raster r(7, 7);
    switch (f) {
    case 0: // blood drop
        r = art::fromGrid({"   o   ", "  oRo  ", " oRRRo ", "oRrRRRo", "oRRRRRo", " oRRRo ", "  ooo  "},
                          {{'o', c::VALHALLA}, {'R', c::BROWN}, {'r', c::MANDY}});
        break;
    case 1: // grey mark
        r = art::fromGrid({"  ooo  ", " oHHHo ", "oHWHHHo", "oHHHHHo", "oHHHHTo", " oHHTo ", "  ooo  "},
                          {{'o', c::VALHALLA}, {'H', c::HEATHER}, {'W', c::WHITE}, {'T', c::TOPAZ}});
        break;
    case 2: // stun star
        r = art::fromGrid({"   o   ", "  oYo  ", "ooYWYoo", "oYYYYYo", " oYYYo ", " oYoYo ", " oo oo "},
                          {{'o', c::VALHALLA}, {'Y', c::GOLDEN_FIZZ}, {'W', c::WHITE}});
        break;
    case 3: // charge: a bolt
        r = art::fromGrid({"   ooo ", "  oCCo ", " oCCo  ", "oCWCCCo", "  oCCo ", " oCCo  ", " ooo   "},
                          {{'o', c::VALHALLA}, {'C', c::VIKING}, {'W', c::WHITE}});
        break;
    case 4: // click: a pointer hand tapping
        r = art::fromGrid({" o     ", "oWo    ", "oWWo   ", "oWWWo  ", "oWWWWo ", "oWoo   ", " o     "},
                          {{'o', c::VALHALLA}, {'W', c::WHITE}});
        break;
    case 5: // holy cross
        r = art::fromGrid({"  ooo  ", "  oYo  ", "ooYWYoo", "oYWWWYo", "ooYWYoo", "  oYo  ", "  ooo  "},
                          {{'o', c::VALHALLA}, {'Y', c::GOLDEN_FIZZ}, {'W', c::WHITE}});
        break;
    case 6: // unused: a dot
        r = art::fromGrid({"       ", "  ooo  ", " oTTTo ", " oTHTo ", " oTTTo ", "  ooo  ", "       "},
                          {{'o', c::VALHALLA}, {'T', c::TOPAZ}, {'H', c::HEATHER}});
        break;
    case 7: // heal plus
        r = art::fromGrid({"  ooo  ", "  oGo  ", "ooGAGoo", "oGAAAGo", "ooGAGoo", "  oGo  ", "  ooo  "},
                          {{'o', c::VALHALLA}, {'G', c::CHRISTI}, {'A', c::ATLANTIS}});
        break;
    default: // generic: a little blade
        r = art::fromGrid({"    oo ", "   oWo ", "  oWo  ", "ooWo   ", " oTo   ", "oTooo  ", "oo     "},
                          {{'o', c::VALHALLA}, {'W', c::LIGHT_STEEL}, {'T', c::TWINE}});
        break;
    }
    return r;
}

// --- icons (20 x 20 unless noted) --------------------------------------------------------------------
Raster medallion(int size) {
    Raster r(size, size);
    const double m = size / 2.0;
    r.fillCircle(m, m, m - 0.5, EDGE);
    r.fillCircle(m, m, m - 1.5, RIM);
    r.fillCircle(m, m, m - 2.5, PANEL);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (r.get(x, y) == RIM && x + y > size) r.set(x, y, RIM_DARK);
    return r;
}

Raster characterIcon(bool soul) {
    Raster r = medallion(20);
    // a helmeted head in the medallion
    Raster h(20, 20);
    h.fillPolygon({{6, 15}, {6, 8}, {10, 4}, {14, 8}, {14, 15}}, c::HEATHER);
    bevel(h, mat::paleSteel);
    h.fillRect(8, 9, 5, 1, c::VALHALLA), h.fillRect(10, 10, 1, 4, c::VALHALLA);
    r.blit(h, 0, 0);
    if (soul) {
        // the carried soul burns over the helm
        Raster s(20, 20);
        s.fillPolygon({{13, 10}, {15, 6}, {15, 3}, {17, 6}, {18, 9}, {16, 11}}, c::VIKING);
        s.fillCircle(15.5, 8.5, 2.2, c::VIKING);
        s.set(15, 8, c::WHITE), s.set(16, 7, c::WHITE);
        s.outline(c::VENICE_BLUE);
        r.blit(s, 0, 0);
    } else {
        r.set(15, 8, c::SMOKEY_ASH), r.set(16, 9, c::SMOKEY_ASH);
    }
    return r;
}

Raster inventoryIcon() {
    // a leather bag with a flap and a buckle
    Raster r(20, 20);
    Raster b(20, 20);
    b.fillPolygon({{3, 8}, {6, 5}, {14, 5}, {17, 8}, {17, 17}, {3, 17}}, c::ROPE);
    bevel(b, mat::wood);
    b.fillPolygon({{4, 8}, {16, 8}, {15, 12}, {5, 12}}, c::OILED_CEDAR);
    b.hline(5, 15, 8, c::TWINE);
    b.fillRect(9, 11, 3, 3, c::GOLDEN_FIZZ), b.set(10, 12, c::STINGER);
    b.line(7, 5, 8, 2, c::OILED_CEDAR), b.line(8, 2, 12, 2, c::OILED_CEDAR),
        b.line(12, 2, 13, 5, c::OILED_CEDAR);
    b.outline(c::VALHALLA);
    r.blit(b, 0, 0);
    return r;
}

Raster mapIcon(bool open) {
    Raster r(20, 20);
    Raster m(20, 20);
    if (!open) {
        // a rolled scroll tied with red
        m.fillRect(4, 6, 12, 8, c::PANCHO);
        bevel(m, mat::sand);
        m.fillCircle(4, 10, 3, c::TWINE), m.fillCircle(16, 10, 3, c::TWINE);
        m.set(4, 10, c::STINGER), m.set(16, 10, c::STINGER);
        m.vline(10, 6, 13, c::BROWN);
    } else {
        m.fillPolygon({{2, 4}, {7, 6}, {13, 4}, {18, 6}, {18, 16}, {13, 14}, {7, 16}, {2, 14}}, c::PANCHO);
        m.line(7, 6, 7, 16, c::TWINE), m.line(13, 4, 13, 14, c::TWINE);
        m.line(4, 12, 9, 9, c::BROWN), m.line(9, 9, 15, 11, c::BROWN);
        m.set(15, 10, c::BROWN), m.set(16, 11, c::BROWN), m.set(14, 12, c::BROWN), m.set(16, 9, c::BROWN);
        m.fillRect(4, 7, 2, 2, c::CHRISTI), m.fillRect(10, 12, 2, 1, c::CORNFLOWER);
    }
    m.outline(c::VALHALLA);
    r.blit(m, 0, 0);
    return r;
}

Raster muteIcon(bool muted) {
    Raster r(16, 16);
    Raster s(16, 16);
    s.fillRect(2, 6, 3, 4, c::LIGHT_STEEL);
    s.fillPolygon({{5, 6}, {9, 2}, {9, 13}, {5, 9}}, c::LIGHT_STEEL);
    bevel(s, mat::paleSteel);
    if (!muted) {
        arc(s, 9, 8, 2.5, 3.4, -50, 50, c::WHITE);
        arc(s, 9, 8, 4.6, 5.5, -55, 55, c::WHITE);
    } else {
        s.line(11, 5, 15, 10, c::MANDY), s.line(11, 10, 15, 5, c::MANDY);
    }
    s.outline(c::VALHALLA);
    r.blit(s, 0, 0);
    return r;
}

// --- pointer (16 x 18, centred on the pointer) -------------------------------------------------------
Raster pointer(int f) {
    Raster r(16, 18);
    constexpr double CX = 8, CY = 9;
    Raster p(16, 18);
    auto ticks = [&](double in, double out, Color col) {
        for (int i = 0; i < 4; ++i) {
            const double a = i * PI / 2;
            for (double d = in; d <= out; d += 0.5)
                p.set(int(std::floor(CX + std::cos(a) * d)), int(std::floor(CY - std::sin(a) * d)), col);
        }
    };
    if (f <= 6) {
        // charging: a ring that fills clockwise from the top, f0 to f6
        ring(p, CX, CY, 4.2, 5.6, c::SMOKEY_ASH);
        const double share = (f + 1) / 7.0;
        arc(p, CX, CY, 4.2, 5.6, 90 - share * 360, 90, c::VIKING);
        p.set(7, 8, c::WHITE), p.set(8, 8, c::WHITE), p.set(7, 9, c::WHITE), p.set(8, 9, c::WHITE);
    } else if (f == 7) {
        // the fight input held: a tight gold ring with ticks pointing in
        ring(p, CX, CY, 3.0, 4.3, c::GOLDEN_FIZZ);
        ticks(5.0, 7.0, c::TAHITI_GOLD);
        p.set(7, 8, c::WHITE), p.set(8, 9, c::WHITE);
    } else if (f == 8) {
        // over an enemy or loot: a red lock-on with corner brackets
        ring(p, CX, CY, 3.4, 4.6, c::MANDY);
        for (int sx = -1; sx <= 1; sx += 2)
            for (int sy = -1; sy <= 1; sy += 2) {
                const int x = int(CX) + sx * 7 - (sx > 0), y = int(CY) + sy * 7 - (sy > 0);
                p.set(x, y, c::WHITE), p.set(x - sx, y, c::WHITE), p.set(x, y - sy, c::WHITE);
            }
        p.set(7, 8, c::WHITE), p.set(8, 9, c::WHITE), p.set(8, 8, c::MANDY), p.set(7, 9, c::MANDY);
    } else {
        // idle: a small white ring with four ticks
        ring(p, CX, CY, 3.6, 4.8, c::WHITE);
        ticks(5.5, 6.9, c::LIGHT_STEEL);
        p.set(7, 8, c::WHITE), p.set(8, 9, c::WHITE);
    }
    p.outline(c::VALHALLA);
    r.blit(p, 0, 0);
    return r;
}

// --- buttons -----------------------------------------------------------------------------------------
Raster button(bool second) {
    // symmetric, since the game may mirror it; the caption may take the whole middle inside the rim
    // (the longest caption is as wide as that), so the gems sit in the top corners, above its rows
    Raster r(62, 16);
    panel(r, 0, 0, 62, 16, false);
    // no side rims: the middle reaches the edge, a pixel more for the caption on either side
    for (int y = 2; y < 14; ++y) r.set(1, y, PANEL), r.set(60, y, PANEL);
    for (int x = 1; x < 61; ++x) r.set(x, 12, PANEL_LOW), r.set(x, 13, PANEL_LOW);
    const Color gem = second ? c::ROYAL_BLUE : c::BROWN, gemLight = second ? c::CORNFLOWER : c::MANDY;
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 3 : 57;
        r.fillRect(x, 2, 2, 2, c::TAHITI_GOLD);
        r.set(side == 0 ? x + 1 : x, 3, gem);
        r.set(side == 0 ? x : x + 1, 2, gemLight);
    }
    r.hline(8, 53, 2, c::LOULOU);
    return r;
}

// --- panels ------------------------------------------------------------------------------------------
Raster paperDoll() {
    // the equipment grid; slot squares at 5, 24 and 43 (the sheet is drawn 2 px up and left of the
    // slots' anchor)
    Raster r(64, 64);
    panel(r, 0, 0, 64, 64);
    stud(r, 2, 2), stud(r, 60, 2), stud(r, 2, 60), stud(r, 60, 60);
    int kind = 0;
    for (int col = 0; col < 3; ++col)
        for (int rw = 0; rw < 3; ++rw) {
            const int x = 5 + 19 * col, y = 5 + 19 * rw;
            recess(r, x, y, 16, 16);
            // glyphs follow the slot table, down each column: amulet, main hand, ring; helm, chest,
            // boots; cape, off hand, rune
            slotGlyph(r, x, y, kind++);
        }
    return r;
}

Raster paperDollBack() {
    // behind a filled slot: the slot square sits at (3, 3) in it
    Raster r(21, 21);
    r.fillRect(1, 1, 19, 19, c::DEEP_KOAMARU);
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 20; ++x)
            if (std::hypot(x - 10.5, y - 10.5) > 7.5 && dither(x, y, 0.5)) r.set(x, y, c::VALHALLA);
    r.rect(0, 0, 21, 21, EDGE);
    r.hline(1, 19, 1, RIM), r.vline(1, 1, 19, RIM);
    r.hline(2, 19, 19, RIM_DARK), r.vline(19, 2, 19, RIM_DARK);
    r.set(0, 0, NONE), r.set(20, 0, NONE), r.set(0, 20, NONE), r.set(20, 20, NONE);
    return r;
}

Raster selecter(bool flash) {
    // corner brackets round a 16 x 16 slot centred in the frame
    Raster r(26, 26);
    const Color a = flash ? c::WHITE : c::GOLDEN_FIZZ, b = flash ? c::GOLDEN_FIZZ : c::TAHITI_GOLD;
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy) {
            const int x = sx ? 22 : 3, y = sy ? 22 : 3, dx = sx ? -1 : 1, dy = sy ? -1 : 1;
            for (int k = 0; k < 6; ++k)
                r.set(x + dx * k, y, k < 3 ? a : b), r.set(x, y + dy * k, k < 3 ? a : b);
            r.set(x + dx, y + dy, b);
        }
    if (flash) {
        Raster glow = r;
        glow.outline(c::TAHITI_GOLD);
        r = glow;
    }
    r.outline(c::VALHALLA);
    return r;
}

Raster bagPanel() {
    Raster r(71, 37);
    panel(r, 0, 0, 71, 37);
    const int xs[8] = {2, 19, 36, 53, 3, 19, 36, 53}, ys[8] = {2, 2, 2, 2, 19, 19, 19, 19};
    for (int i = 0; i < 8; ++i) recess(r, xs[i], ys[i], 16, 16);
    // the ninth slot lies below the panel's edge, where no recess can be drawn
    return r;
}

Raster infoPanel() {
    // the whole is the controls-help panel (drawn up to 4x, its text over the middle); its top-left
    // 68 x 16 is also the shrine's label, so nothing is drawn across the panel where that corner ends:
    // the label is the panel's own corner, rimmed at the top and left
    Raster r(99, 41);
    panel(r, 0, 0, 99, 41);
    stud(r, 95, 37), stud(r, 2, 37), stud(r, 95, 2), stud(r, 2, 2);
    return r;
}

Raster dialogueBand() {
    // stretched ten times across the screen: every column is the same
    Raster r(174, 38);
    const Color rows[38] = {EDGE,      RIM,       PANEL_LOW, PANEL,    PANEL,     PANEL, PANEL,     PANEL,
                            PANEL,     PANEL,     PANEL,     PANEL,    PANEL,     PANEL, PANEL,     PANEL,
                            PANEL,     PANEL,     PANEL,     PANEL,    PANEL,     PANEL, PANEL,     PANEL,
                            PANEL,     PANEL,     PANEL,     PANEL,    PANEL_LOW, PANEL, PANEL_LOW, PANEL_LOW,
                            PANEL_LOW, PANEL_LOW, PANEL_LOW, RIM_DARK, c::OPAL,   EDGE};
    for (int y = 0; y < 38; ++y) r.hline(0, 173, y, rows[y]);
    return r;
}

Raster mapOutline() {
    // a frame over the 48 x 48 mini-map window; the middle stays clear
    Raster r(48, 48);
    r.rect(0, 0, 48, 48, EDGE);
    r.hline(1, 46, 1, RIM), r.vline(1, 1, 46, RIM);
    r.hline(1, 46, 46, RIM_DARK), r.vline(46, 1, 46, RIM_DARK);
    r.rect(2, 2, 44, 44, EDGE);
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
            const int x = cx ? 44 : 1, y = cy ? 44 : 1;
            r.fillRect(x, y, 3, 3, c::TAHITI_GOLD);
            r.set(x, y, c::GOLDEN_FIZZ), r.set(x + 2, y + 2, c::STINGER);
        }
    // north mark
    r.set(23, 0, c::GOLDEN_FIZZ), r.set(24, 0, c::GOLDEN_FIZZ), r.set(23, 1, c::TAHITI_GOLD),
        r.set(24, 1, c::TAHITI_GOLD);
    return r;
}

// Placeholder panels and icons for entries that no screen shows.
Raster plainPanel(int w, int h) {
    Raster r(w, h);
    panel(r, 0, 0, w, h);
    return r;
}

Raster plainIcon(int kind) {
    Raster r = medallion(20);
    Raster g(20, 20);
    switch (kind) {
    case 0: // potion
        g.fillCircle(10, 12, 4, c::BROWN), g.fillRect(9, 5, 3, 4, c::LIGHT_STEEL);
        break;
    case 1: // sell: a coin
        g.fillCircle(10, 10, 4, c::GOLDEN_FIZZ), g.vline(10, 8, 12, c::STINGER);
        break;
    case 2: // upgrade: an arrow up
        g.fillPolygon({{10, 4}, {15, 10}, {12, 10}, {12, 15}, {8, 15}, {8, 10}, {5, 10}}, c::CHRISTI);
        break;
    case 3: // add
        g.fillRect(9, 5, 3, 10, c::ATLANTIS), g.fillRect(5, 9, 11, 3, c::ATLANTIS);
        break;
    case 4: // add or remove
        g.fillRect(5, 9, 11, 3, c::MANDY);
        break;
    case 5: // a move: a swirl
        arc(g, 10, 10, 3, 5, 0, 270, c::VIKING);
        break;
    case 6: // special move: a star
        star(g, 10, 10, 5, 2, 5.5, 90, c::GOLDEN_FIZZ);
        break;
    case 7: // item level: a chevron
        g.fillPolygon({{5, 13}, {10, 6}, {15, 13}, {12, 13}, {10, 10}, {8, 13}}, c::GOLDEN_FIZZ);
        break;
    default: // a glyph
        g.line(6, 14, 10, 5, c::PLUM), g.line(10, 5, 14, 14, c::PLUM), g.line(7, 11, 13, 11, c::PLUM);
        break;
    }
    g.outline(c::VALHALLA);
    r.blit(g, 0, 0);
    return r;
}

void family() {
    using art::addImage;
    addImage("HEALTHBAR", [] {
        std::vector<Raster> fr;
        for (int f = 0; f <= 28; ++f) fr.push_back(orbHalf(f, true));
        return row(fr);
    });
    addImage("MANABAR", [] {
        std::vector<Raster> fr;
        for (int f = 0; f <= 28; ++f) fr.push_back(orbHalf(f, false));
        return row(fr);
    });
    addImage("ICOKEY", [] { return keyIcon(false); });
    addImage("ICOKEY02", [] { return keyIcon(true); });
    addImage("SMALLSTATS", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 9; ++f) fr.push_back(smallStat(f));
        return row(fr);
    });
    addImage("ICOCHARACTER", [] { return row({characterIcon(true), characterIcon(false)}); });
    addImage("ICOINVENTORY", inventoryIcon);
    addImage("ICOPVP", [] { return row({mapIcon(false), mapIcon(true)}); });
    addImage("MUTEICO", [] { return row({muteIcon(false), muteIcon(true)}); });
    addImage("MOUSE", [] {
        std::vector<Raster> fr;
        for (int f = 0; f < 10; ++f) fr.push_back(pointer(f));
        return row(fr);
    });
    addImage("CHARGEICON", [] { return Raster(20, 20); }); // kept clear: never meant to be seen
    addImage("BUTTON01", [] { return button(false); });
    addImage("BUTTON02", [] { return button(true); });
    addImage("PAPERDOLL", paperDoll);
    addImage("PAPERDOLLICO", paperDollBack);
    addImage("EFFECT_SELECTER", [] { return row({selecter(false), selecter(true)}); });
    addImage("SELECTEDITEM", [] { return selecter(false); });
    addImage("SELECTEDITEM1", [] { return selecter(true); });
    addImage("BGINVENTORY", bagPanel);
    addImage("INFOICONBG", infoPanel);
    addImage("BGDIALOGUESMALL", dialogueBand);
    addImage("MapOutline", mapOutline);
    // entries that no screen draws
    addImage("BGDIALOGUE", [] { return plainPanel(174, 76); });
    addImage("INFOICONTOPBG", [] { return plainPanel(99, 16); });
    addImage("UPGRADEBG", [] { return plainPanel(64, 48); });
    addImage("CHARACTERSHEETSMALL", [] { return plainPanel(96, 64); });
    addImage("CHARACTERSHEET", [] { return plainPanel(128, 96); });
    addImage("LIFEBG", [] { return plainPanel(40, 40); });
    addImage("SERVERLIST", [] { return plainPanel(128, 96); });
    addImage("ICOPOTION", [] { return plainIcon(0); });
    addImage("ICOSELLITEM", [] { return plainIcon(1); });
    addImage("ICOUPGRADEITEM", [] { return plainIcon(2); });
    addImage("ICONADDITEM", [] { return plainIcon(3); });
    addImage("ICONADDREMOVE", [] { return plainIcon(4); });
    addImage("MAGICMOVEICO", [] { return plainIcon(5); });
    addImage("SPECIALMOVEICO", [] { return plainIcon(6); });
    addImage("ITEMLEVELICON", [] { return plainIcon(7); });
    addImage("GLIF01", [] { return plainIcon(8); });
}

} // namespace

ART_FAMILY(family);
