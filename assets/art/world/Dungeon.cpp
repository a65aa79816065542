// Dungeon furniture: torches and camp fires by theme, crates, gates and their glow, hidden walls,
// treasure chests, the light blob and the blocking box.
#include <cmath>

#include "Registry.h"
#include "Themes.h"
#include "WorldArt.h"

using namespace vhworld;

namespace {

// A flame standing on (cx, base), `h` tall and `half` wide, shaped by `seed` (flicker).
void flameShape(Raster& r, double cx, int base, double h, double half, const Theme& t, std::uint32_t seed) {
    Noise n(seed);
    const double lean = n.span(-0.9, 0.9);
    for (int y = base; y >= base - int(h); --y) {
        const double v = double(base - y) / h; // 0 bottom .. 1 tip
        const double w = half * std::pow(1 - v, 0.85) * (v < 0.25 ? 0.7 + v * 1.2 : 1.0);
        const double mid = cx + lean * v * v * 2;
        for (int x = int(std::floor(mid - w)); x <= int(std::ceil(mid + w)); ++x) {
            const double d = std::abs(x + 0.5 - mid) / std::max(0.6, w);
            if (d > 1.05) continue;
            Color col = t.flame.shadow;
            if (d < 0.75 && v < 0.85) col = t.flame.base;
            if (d < 0.4 && v < 0.6) col = t.flame.light;
            if (d < 0.2 && v < 0.3) col = t.flameCore;
            r.set(x, y, col);
        }
    }
    if (n.chance(0.6)) r.set(int(cx + n.span(-1.5, 1.5)), base - int(h) - 1 - n.range(0, 1), t.flame.base);
}

// --- torches (8 x 15, flame up, base at the bottom centre) -------------------------------------------
Raster torch(const Theme& t, int f) {
    Raster r(8, 15);
    // the wall bracket and the handle
    Raster hold(8, 15);
    hold.fillRect(3, 9, 2, 5, t.wood.base);
    hold.set(3, 9, t.wood.light), hold.set(3, 10, t.wood.light);
    hold.fillRect(2, 7, 4, 2, t.accent.base);
    hold.set(2, 7, t.accent.light), hold.set(5, 8, t.accent.shadow);
    hold.fillRect(2, 13, 4, 1, t.accent.shadow);
    hold.outline(c::VALHALLA);
    r.blit(hold, 0, 0);
    Raster fl(8, 15);
    const double heights[] = {6.5, 5.5, 7.0, 6.0, 5.0};
    flameShape(fl, 4, 6, heights[f], 2.3, t, 40u + f * 7);
    r.blit(fl, 0, 0);
    return r;
}

// --- camp fires (26 x 24): f0-f5 burn, f6 is out ---------------------------------------------------
Raster campfire(const Theme& t, int f) {
    constexpr int W = 26, H = 24;
    Raster r(W, H);
    // logs crossed over the fire pit
    Raster logs(W, H);
    const Color woodC = f == 6 ? t.wood.shadow : t.wood.base;
    thickLine(logs, 5, 20, 20, 15, 3.2, woodC);
    thickLine(logs, 6, 15, 21, 20, 3.2, woodC);
    bevelColor(logs, woodC, f == 6 ? Ramp{c::VALHALLA, t.wood.shadow, t.wood.base} : t.wood);
    logs.set(5, 19, t.wood.light), logs.set(21, 19, t.wood.light);
    logs.outline(c::VALHALLA);
    // ring of stones in front and behind
    Raster back(W, H), front(W, H);
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * 3.14159265 / n + 0.2;
        const double x = 13 + std::cos(a) * 10.5, y = 18 + std::sin(a) * 4.2;
        Raster& dst = std::sin(a) > 0 ? front : back;
        Raster s(W, H);
        s.fillEllipse(x, y, 2.4, 1.8, t.stone.base);
        bevelColor(s, t.stone.base, t.stone);
        s.outline(c::VALHALLA);
        dst.blit(s, 0, 0);
    }
    r.blit(back, 0, 0);
    // embers glow on the ground
    r.fillEllipse(13, 18, 6, 2.2, f == 6 ? c::OPAL : t.flame.shadow);
    if (f != 6) r.fillEllipse(13, 18, 3.5, 1.2, t.flame.base);
    r.blit(logs, 0, 0);
    if (f < 6) {
        Raster fl(W, H);
        const double heights[] = {15, 13, 16, 14, 12, 15};
        flameShape(fl, 13, 18, heights[f], 5.0, t, 100u + f * 13);
        flameShape(fl, 9.5, 18, heights[(f + 2) % 6] * 0.55, 2.5, t, 200u + f * 5);
        flameShape(fl, 16.5, 18, heights[(f + 4) % 6] * 0.6, 2.5, t, 300u + f * 3);
        r.blit(fl, 0, 0);
        // sparks
        Noise s(400 + f);
        for (int i = 0; i < 3; ++i)
            r.set(s.range(7, 19), s.range(0, 6), i % 2 ? t.flame.light : t.flame.base);
    } else {
        // out: a wisp of smoke over the charred logs, two last embers
        for (int y = 16; y > 3; --y) {
            const int x = 13 + int(std::lround(std::sin(y * 0.55) * 1.6));
            if (y % 4 != 0) r.set(x, y, y > 10 ? c::DIM_GRAY : c::SMOKEY_ASH);
        }
        r.set(11, 17, t.flame.base), r.set(15, 18, t.flame.shadow);
    }
    r.blit(front, 0, 0);
    return r;
}

// --- crates (bottom-centred; f0 whole, f1 broken) --------------------------------------------------
// A box in three-quarter view: a top face `top` rows deep over a front face.
void box34(Raster& r, int x, int y, int w, int top, int front, const Ramp& topR, const Ramp& frontR) {
    r.fillRect(x, y, w, top, topR.base);
    r.hline(x, x + w - 1, y, topR.light);
    r.vline(x, y, y + top - 1, topR.light);
    r.fillRect(x, y + top, w, front, frontR.base);
    r.hline(x, x + w - 1, y + top, frontR.light);
    r.vline(x + w - 1, y + top, y + top + front - 1, frontR.shadow);
    r.hline(x, x + w - 1, y + top + front - 1, frontR.shadow);
}

Raster plankCrate(const Ramp& wood, const Ramp& band, int w, int h, bool snow) {
    // a wooden crate with two bands; the last rows are its front's foot
    Raster r(w, h);
    const int top = 7, front = h - top - 2;
    box34(r, 2, 1, w - 4, top, front, wood, Ramp{wood.shadow, wood.base, wood.light});
    // planks on the top and the front
    for (int yy = 3; yy < 1 + top; yy += 2) r.hline(3, w - 4, yy, wood.shadow);
    for (int xx = 7; xx < w - 3; xx += 5) r.vline(xx, 1 + top + 1, 1 + top + front - 2, wood.shadow);
    // bands
    for (int bx : {5, w - 7}) {
        r.fillRect(bx, 1, 2, top + front, band.base);
        r.vline(bx, 1, top + front, band.light);
        r.set(bx, 1 + top + 2, band.light), r.set(bx + 1, 1 + top + front - 3, band.shadow);
    }
    if (snow) {
        r.fillRect(2, 1, w - 4, 3, c::WHITE);
        for (int xx = 3; xx < w - 3; xx += 3) r.set(xx, 4, c::LIGHT_STEEL);
        for (int xx = 4; xx < w - 4; xx += 4)
            r.vline(xx, 1 + top + 1, 1 + top + 1 + (xx % 3) + 1, c::LIGHT_STEEL);
    }
    r.outline(c::VALHALLA);
    return r;
}

Raster urns(const Theme& t, int w, int h) {
    // two clay urns with a glazed band
    Raster r(w, h);
    auto urn = [&](double cx, double bottom, double rad, int seed) {
        Raster u(w, h);
        u.fillEllipse(cx, bottom - rad - 1, rad, rad + 0.5, t.stone.base);
        u.fillRect(int(cx - rad * 0.45), int(bottom - rad * 2 - 3), int(rad * 0.9) + 1, 3, t.stone.base);
        u.fillRect(int(cx - rad * 0.6), int(bottom - rad * 2 - 4), int(rad * 1.2) + 1, 1, t.stone.base);
        bevelColor(u, t.stone.base, t.stone);
        ball(u, cx, bottom - rad - 1, rad, t.stone);
        for (int x = 0; x < w; ++x)
            if (u.opaque(x, int(bottom - rad - 1)))
                u.set(x, int(bottom - rad - 1), t.accent.base), u.set(x, int(bottom - rad), t.accent.shadow);
        u.set(int(cx - rad * 0.5), int(bottom - rad * 1.4), c::WHITE);
        (void)seed;
        u.outline(c::VALHALLA);
        r.blit(u, 0, 0);
    };
    urn(9, h - 1, 6.5, 1);
    urn(19, h - 1, 5.5, 2);
    return r;
}

Raster basket(const Theme& t, int w, int h) {
    // a woven basket with a lid
    Raster r(w, h);
    const Ramp weave = t.wood;
    r.fillEllipse(w / 2.0, h - 7, 11, 5.5, weave.base);
    r.fillRect(3, 5, w - 6, h - 12, weave.base);
    r.fillEllipse(w / 2.0, 5.5, 11, 3.5, weave.light);
    for (int y = 7; y < h - 2; y += 2)
        for (int x = 3; x < w - 3; ++x)
            if (r.opaque(x, y) && (x + y / 2) % 3 == 0) r.set(x, y, weave.shadow);
    r.fillEllipse(w / 2.0, 5.5, 8, 2, t.stone.base);
    r.fillRect(w / 2 - 1, 3, 3, 2, t.accent.base);
    r.outline(c::VALHALLA);
    return r;
}

Raster coffer(const Theme& t, int w, int h) {
    // an ancient stone coffer with lava-lit runes
    Raster r(w, h);
    box34(r, 2, 1, w - 4, 7, h - 9, t.stone, t.stone);
    for (int x = 5; x < w - 5; x += 4)
        r.set(x, 12, t.accent.light), r.set(x + 1, 13, t.accent.base), r.set(x, 14, t.accent.base);
    r.hline(3, w - 4, 8, t.stone.shadow);
    r.outline(c::VALHALLA);
    return r;
}

Raster boneCage(const Theme& t, int w, int h) {
    // a cage of bones bound with violet straps, a skull on its lid
    Raster r(w, h);
    box34(r, 2, 3, w - 4, 6, h - 11, t.stone, t.stone);
    const Ramp bone = mat::whiteCloth;
    for (int x = 4; x < w - 4; x += 4) {
        r.vline(x, 10, h - 4, bone.base);
        r.set(x, 10, bone.light), r.set(x, h - 4, bone.shadow);
    }
    r.hline(3, w - 4, 9, bone.light), r.hline(3, w - 4, h - 3, bone.shadow);
    r.fillRect(6, 3, 2, h - 6, t.accent.base), r.fillRect(w - 8, 3, 2, h - 6, t.accent.base);
    r.fillCircle(w / 2.0, 4, 3, bone.light);
    r.set(w / 2 - 1, 4, c::VALHALLA), r.set(w / 2 + 1, 4, c::VALHALLA),
        r.hline(w / 2 - 1, w / 2 + 1, 6, bone.shadow);
    r.outline(c::VALHALLA);
    return r;
}

Raster reliquary(const Theme& t, int w, int h) {
    // a tall black casket with gold trim and a cross, a candle on its lid
    Raster r(w, h);
    box34(r, 3, 5, w - 6, 6, h - 7, t.stone, t.stone);
    r.rect(4, 12, w - 8, h - 15, t.accent.shadow);
    r.vline(w / 2, 13, h - 5, t.accent.base);
    r.hline(w / 2 - 3, w / 2 + 3, 16, t.accent.base);
    r.set(w / 2, 13, t.accent.light);
    // candle
    r.fillRect(w / 2 - 1, 2, 2, 4, c::PANCHO);
    r.set(w / 2 - 1, 0, c::GOLDEN_FIZZ), r.set(w / 2 - 1, 1, c::TAHITI_GOLD);
    r.outline(c::VALHALLA);
    r.set(w / 2 - 1, 0, c::GOLDEN_FIZZ);
    return r;
}

// The broken look: the whole picture shattered into pieces lying low, with splinters.
Raster broken(const Raster& whole, const Theme& t, std::uint32_t seed) {
    const int w = whole.w, h = whole.h;
    Raster r(w, h);
    // the object knocked apart: pieces of it lie low across its whole footprint, some tipped over
    Noise n(seed);
    const int cut = h - 9;
    for (int piece = 0; piece < 9; ++piece) {
        const int pw = n.range(5, 9), ph = n.range(3, 5);
        const int sx = n.range(2, w - pw - 2), sy = n.range(1, h - ph - 1);
        Raster bit = whole.sub(sx, sy, pw, ph);
        if (piece % 3 == 1) bit = bit.flippedX();
        const int dx = std::clamp(2 + piece * (w - 4 - pw) / 8 + n.range(-1, 1), 0, w - pw);
        const int dy = std::clamp(cut + n.range(0, 9 - ph) + (piece % 2), cut, h - ph);
        r.blit(bit, dx, dy);
    }
    // splinters and dust
    for (int i = 0; i < 7; ++i) {
        const int x = n.range(1, w - 2), y = n.range(cut + 1, h - 1);
        r.set(x, y, i % 2 ? t.wood.light : t.stone.base);
    }
    // clear stray outline bits and outline again
    for (auto& p : r.px)
        if (p == c::VALHALLA) p = NONE;
    r.outline(c::VALHALLA);
    return r;
}

Raster crateSheet(int i) {
    const Theme& t = THEMES[i];
    const int w = 28, h = i == 5 ? 22 : i == 6 ? 27 : 21;
    Raster whole;
    switch (i) {
    case 0:
        whole = plankCrate(t.wood, t.stone, w, h, false);
        break;
    case 1:
        whole = urns(t, w, h);
        break;
    case 2:
        whole = plankCrate(t.wood, t.accent, w, h, true);
        break;
    case 3:
        whole = basket(t, w, h);
        break;
    case 4:
        whole = coffer(t, w, h);
        break;
    case 5:
        whole = boneCage(t, w, h);
        break;
    default:
        whole = reliquary(t, w, h);
        break;
    }
    return row({whole, broken(whole, t, 50u + i)});
}

// --- gates (drawn for a door in the top wall: 32 x 16; f0 shut, f1 half, f2 open) -------------------
enum class GateKind { Plain, Key, Broken };

Raster gate(GateKind kind, int f) {
    Raster r(32, 16);
    const int lift = f == 0 ? 0 : f == 1 ? 8 : 13; // how far the bars have risen
    Raster g(32, 16);
    const Ramp bar = mat::ironDark;
    if (kind == GateKind::Key) {
        // a banded wooden door with a gold lock plate; it rises like the others
        Raster d(32, 16);
        d.fillRect(1, 0, 30, 16, c::ROPE);
        for (int x = 4; x < 31; x += 5) d.vline(x, 0, 15, c::OILED_CEDAR);
        d.hline(1, 30, 3, c::SMOKEY_ASH), d.hline(1, 30, 11, c::SMOKEY_ASH);
        d.hline(1, 30, 4, c::OPAL), d.hline(1, 30, 12, c::OPAL);
        for (int x = 3; x < 31; x += 6) d.set(x, 3, c::TOPAZ), d.set(x, 11, c::TOPAZ);
        d.fillRect(13, 5, 6, 6, c::TAHITI_GOLD);
        d.hline(13, 18, 5, c::GOLDEN_FIZZ), d.vline(18, 6, 10, c::STINGER), d.hline(13, 18, 10, c::STINGER);
        d.fillRect(15, 7, 2, 2, c::VALHALLA), d.set(15, 9, c::VALHALLA);
        d.vline(1, 0, 15, c::TWINE);
        g.blit(d.sub(0, lift, 32, 16 - lift), 0, 0);
    } else {
        for (int x = 2; x < 31; x += 4) {
            // vertical bars with spiked feet
            int bottom = 15 - lift;
            if (kind == GateKind::Broken && (x == 10 || x == 14 || x == 18))
                bottom = std::min(bottom, 4 + (x % 3));
            if (bottom < 1) continue;
            g.vline(x, 0, bottom - 1, bar.base);
            g.vline(x + 1, 0, bottom - 1, bar.shadow);
            g.set(x, bottom, bar.light);
            if (kind == GateKind::Broken && x == 22) g.line(x, bottom - 3, x + 3, bottom, bar.light);
        }
        // cross bars
        for (int yy : {3, 10}) {
            const int y = yy - lift;
            if (y < 0) continue;
            if (kind == GateKind::Broken && yy == 10) {
                g.hline(1, 8, y, bar.light), g.hline(21, 30, y + 1, bar.light);
                g.hline(1, 8, y + 1, bar.shadow), g.hline(21, 30, y + 2, bar.shadow);
            } else {
                g.hline(1, 30, y, bar.light), g.hline(1, 30, y + 1, bar.shadow);
            }
        }
        if (kind == GateKind::Broken && f == 2) {
            // the wreck: twisted bars lying on the floor at the sides
            g.line(1, 14, 8, 12, bar.light), g.line(1, 15, 8, 13, bar.shadow);
            g.line(24, 12, 30, 15, bar.light), g.line(24, 13, 29, 15, bar.shadow);
        }
    }
    g.outline(c::VALHALLA);
    r.blit(g, 0, 0);
    return r;
}

Raster bossGate(int f) {
    // 32 x 30: a horned skull crest in the top 13 rows, the door below (pivot 13 px down)
    Raster r(32, 30);
    const int lift = f == 0 ? 0 : f == 1 ? 8 : 15;
    Raster d(32, 17);
    d.fillRect(1, 0, 30, 17, c::LOULOU);
    for (int x = 3; x < 31; x += 4) d.vline(x, 0, 16, c::VALHALLA);
    d.hline(1, 30, 5, c::BROWN), d.hline(1, 30, 12, c::BROWN);
    for (int x = 2; x < 31; x += 4) d.set(x, 5, c::MANDY), d.set(x, 12, c::MANDY);
    d.fillRect(14, 7, 4, 4, c::TAHITI_GOLD), d.set(15, 8, c::VALHALLA), d.set(16, 8, c::VALHALLA),
        d.vline(15, 9, 10, c::VALHALLA);
    Raster door(32, 30);
    door.blit(d.sub(0, lift, 32, 17 - lift), 0, 13);
    door.outline(c::VALHALLA);
    // crest: a lintel, a horned skull, gold trim
    Raster cr(32, 30);
    cr.fillRect(0, 10, 32, 3, c::OPAL);
    cr.hline(0, 31, 10, c::SMOKEY_ASH), cr.hline(0, 31, 12, c::VALHALLA);
    cr.fillPolygon({{5, 10}, {3, 4}, {2, 0}, {7, 3}, {11, 7}}, c::PANCHO);
    cr.fillPolygon({{26, 10}, {28, 4}, {29, 0}, {24, 3}, {20, 7}}, c::PANCHO);
    bevelColor(cr, c::PANCHO, mat::sand);
    Raster skull(32, 30);
    skull.fillCircle(16, 6, 5, c::LIGHT_STEEL);
    skull.fillRect(13, 9, 7, 3, c::LIGHT_STEEL);
    bevelColor(skull, c::LIGHT_STEEL, Ramp{c::HEATHER, c::LIGHT_STEEL, c::WHITE});
    skull.fillRect(13, 5, 2, 2, c::BROWN), skull.fillRect(18, 5, 2, 2, c::BROWN);
    skull.set(13, 5, c::MANDY), skull.set(18, 5, c::MANDY);
    skull.set(16, 8, c::VALHALLA), skull.hline(14, 18, 11, c::HEATHER), skull.set(15, 11, c::VALHALLA),
        skull.set(17, 11, c::VALHALLA);
    cr.blit(skull, 0, 0);
    cr.set(1, 11, c::GOLDEN_FIZZ), cr.set(30, 11, c::GOLDEN_FIZZ);
    cr.outline(c::VALHALLA);
    r.blit(door, 0, 0);
    r.blit(cr, 0, 0);
    return r;
}

Raster secretWall(bool open) {
    // a stretch of wall with a crack; broken open, only rubble at its sides is left
    Raster r(32, 16);
    const Ramp st = mat::greyStone;
    if (!open) {
        r.fillRect(0, 0, 32, 16, st.base);
        for (int y = 0; y < 16; y += 4) {
            r.hline(0, 31, y + 3, st.shadow);
            for (int x = (y / 4) % 2 ? 4 : 0; x < 32; x += 8) r.vline(x, y, y + 3, st.shadow);
            r.hline(0, 31, y, st.light);
        }
        // the crack
        r.line(14, 1, 17, 5, c::VALHALLA), r.line(17, 5, 15, 9, c::VALHALLA),
            r.line(15, 9, 18, 14, c::VALHALLA);
        r.line(17, 5, 21, 7, c::VALHALLA), r.line(15, 9, 11, 11, c::VALHALLA);
        r.set(18, 6, c::BLACK), r.set(16, 8, c::BLACK);
        return r;
    }
    Noise n(12);
    Raster rub(32, 16);
    for (int i = 0; i < 9; ++i) {
        const int side = i % 2 ? 1 : 0;
        const double x = side ? n.span(23, 30) : n.span(1, 8), y = n.span(7, 14);
        rub.fillEllipse(x, y, n.span(1.5, 3), n.span(1.2, 2), st.base);
    }
    bevelColor(rub, st.base, st);
    rub.outline(c::VALHALLA);
    r.blit(rub, 0, 0);
    return r;
}

Raster doorLight(int f) {
    // light falling through an open gate, pale (the game tints it toward the theme colour)
    Raster r(32, 50);
    for (int y = 0; y < 50; ++y) {
        const double t = y / 49.0;
        const double half = 13 + t * (f == 0 ? 3 : 4);
        for (int x = 0; x < 32; ++x) {
            const double d = std::abs(x + 0.5 - 16) / half;
            if (d > 1) continue;
            const double a = (1 - t) * (1 - t) * (1 - d * d) * (f == 0 ? 0.85 : 0.7);
            if (a < 0.04) continue;
            r.set(x, y, art::withAlpha(c::WHITE, std::uint8_t(std::lround(a * 255))));
        }
    }
    return r;
}

// --- treasure chests (17 x 14; shut and open frames by kind) ---------------------------------------
struct ChestLook {
    Ramp body, band;
    Color lock, gem;
};

Raster chest(const ChestLook& k, bool open) {
    Raster r(17, 14);
    if (!open) {
        // rounded lid over the body
        r.fillRect(1, 5, 15, 8, k.body.base);
        r.fillRect(1, 2, 15, 3, k.body.light);
        r.hline(2, 14, 1, k.body.light);
        r.hline(1, 15, 5, k.body.shadow);
        r.hline(1, 15, 12, k.body.shadow);
        for (int x : {3, 13}) r.vline(x, 1, 12, k.band.base), r.set(x, 2, k.band.light);
        r.hline(1, 15, 6, k.band.shadow);
        r.fillRect(7, 5, 3, 3, k.lock);
        r.set(8, 6, c::VALHALLA);
        if (k.gem != NONE) r.set(8, 2, k.gem), r.set(5, 9, k.gem), r.set(11, 9, k.gem);
    } else {
        // the lid stands open behind, the inside dark with a glint of gold
        r.fillRect(1, 0, 15, 4, k.body.shadow);
        r.hline(1, 15, 0, k.body.base);
        for (int x : {3, 13}) r.vline(x, 0, 3, k.band.shadow);
        r.fillRect(2, 4, 13, 3, c::VALHALLA);
        r.set(6, 5, c::GOLDEN_FIZZ), r.set(9, 5, c::TAHITI_GOLD), r.set(11, 6, c::GOLDEN_FIZZ);
        r.fillRect(1, 6, 15, 7, k.body.base);
        r.hline(1, 15, 6, k.body.light);
        r.hline(1, 15, 12, k.body.shadow);
        for (int x : {3, 13}) r.vline(x, 6, 12, k.band.base);
        r.fillRect(7, 6, 3, 2, k.lock);
        if (k.gem != NONE) r.set(5, 9, k.gem), r.set(11, 9, k.gem);
    }
    r.outline(c::VALHALLA);
    return r;
}

Raster lightBlob() {
    // dark at its centre: the lighting paints it on a white canvas that is subtracted from the screen
    constexpr int S = 96;
    Raster r(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const double d = std::hypot(x + 0.5 - S / 2.0, y + 0.5 - S / 2.0) / (S / 2.0);
            if (d >= 1) continue;
            const double a = std::pow(1 - d, 1.6) * 1.25;
            r.set(x, y, art::withAlpha(c::BLACK, std::uint8_t(std::lround(std::min(1.0, a) * 255))));
        }
    return r;
}

void family() {
    using art::addImage;
    for (int i = 0; i < 7; ++i) {
        const std::string n = themeNumber(i);
        addImage("TORCH_" + n, [i] {
            std::vector<Raster> fr;
            for (int f = 0; f < 5; ++f) fr.push_back(torch(THEMES[i], f));
            return row(fr);
        });
        addImage("CAMPFIRE_" + n, [i] {
            std::vector<Raster> fr;
            for (int f = 0; f < 7; ++f) fr.push_back(campfire(THEMES[i], f));
            return row(fr);
        });
        addImage("CRATE_" + n, [i] { return crateSheet(i); });
    }
    addImage("GATE", [] {
        return row({gate(GateKind::Plain, 0), gate(GateKind::Plain, 1), gate(GateKind::Plain, 2)});
    });
    addImage("GATEKEY", [] {
        return row({gate(GateKind::Key, 0), gate(GateKind::Key, 1), gate(GateKind::Key, 2)});
    });
    addImage("GATE03", [] {
        return row({gate(GateKind::Broken, 0), gate(GateKind::Broken, 1), gate(GateKind::Broken, 2)});
    });
    addImage("BOSSGATE", [] { return row({bossGate(0), bossGate(1), bossGate(2)}); });
    addImage("SECRETGATE01", [] { return row({secretWall(false), secretWall(true)}); });
    addImage("DOORLIGHT", [] { return row({doorLight(0), doorLight(1)}); });
    addImage("TREASUREBOX", [] {
        // pairs in frame order: kind 0 (plain), kind 4 (32 coins), kind 1, kind 2, kind 3 (300 coins), kind 5
        const ChestLook looks[6] = {
            {mat::wood, mat::ironDark, c::HEATHER, NONE},
            {mat::wood, mat::bronze, c::TAHITI_GOLD, NONE},
            {mat::darkWood, mat::paleSteel, c::LIGHT_STEEL, NONE},
            {Ramp{c::LOULOU, c::BROWN, c::MANDY}, mat::gold, c::GOLDEN_FIZZ, NONE},
            {mat::gold, Ramp{c::OILED_CEDAR, c::BROWN, c::MANDY}, c::WHITE, c::VIKING},
            {Ramp{c::VALHALLA, c::DEEP_KOAMARU, c::ROYAL_BLUE}, mat::purple, c::VIKING, c::PLUM},
        };
        std::vector<Raster> fr;
        for (const auto& k : looks) fr.push_back(chest(k, false)), fr.push_back(chest(k, true));
        return row(fr);
    });
    addImage("LIGHT_01", lightBlob);
    addImage("BLOCKING", [] { return Raster(32, 32); }); // its entity draws nothing
}

} // namespace

ART_FAMILY(family);
