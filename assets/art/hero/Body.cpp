/*
 * Paints the hero's head, torso and legs in one coordinate system, on canvases whose origin
 * differs by slot, so separately drawn pieces line up when worn together. The part painters take
 * inks from the Paint and hand them back, letting a caller go on working on the same areas. Heads
 * and torsos facing left are the right-facing ones mirrored, while legs are computed for each
 * side. The shared iconMode flag changes what is drawn, so it must be set before painting and
 * cleared afterwards.
 */
#include "Body.h"

#include <algorithm>
#include <cmath>

namespace hero {

bool iconMode = false;

Raster fitIcon(const Raster& r, int w, int h) {
    // The bounds start inverted, so the first opaque pixel sets all four. If there is none, x1
    // stays -1 and the new canvas comes back with nothing drawn on it.
    int x0 = r.w, y0 = r.h, x1 = -1, y1 = -1;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (r.opaque(x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    Raster out(w, h);
    if (x1 < 0) return out;
    Raster c = r.sub(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    if (c.w > w || c.h > h) {
        // Nearest shrink; only the few oversized pieces come here.
        const double k = std::max(double(c.w) / w, double(c.h) / h);
        // One factor serves both axes to keep the proportions: 20x10 into 16x16 gives k = 1.25 and
        // a 16x8 copy. The 0.5 added below samples from the middle of each target pixel.
        Raster s(int(c.w / k), int(c.h / k));
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) s.set(x, y, c.get(int((x + 0.5) * k), int((y + 0.5) * k)));
        c = s;
    }
    // An odd spare row goes above and an odd spare column to the right: 13x13 in 16x16 lands at x
    // 1, y 2.
    out.blit(c, (w - c.w) / 2, (h - c.h + 1) / 2);
    return out;
}

Paint helmPaint(int w, int h) {
    return Paint(w, h, (w - 1) / 2, h);
}
// Origin row h + 3 makes the bottom row y -4 for any h, so a taller canvas only adds room above.
Paint chestPaint(int h) {
    return Paint(17, h, 8, h + 3);
}
Paint bootsPaint() {
    return Paint(15, 9, 7, 9);
}
Paint capePaint(int h) {
    return Paint(17, h, 8, 13);
}
Paint flapPaint() {
    return Paint(15, 14, 15, 14);
}

// ---- head ----------------------------------------------------------------------------------------------

void eyes(Paint& p, Facing f, Color col) {
    if (iconMode) return;
    switch (f) {
    case DOWN:
        p.dots(col, {{-2, -8}, {-2, -7}, {2, -8}, {2, -7}});
        break;
    case RIGHT:
        p.dots(col, {{2, -8}, {2, -7}});
        break;
    case LEFT:
        p.dots(col, {{-2, -8}, {-2, -7}});
        break;
    case UP:
        break;
    }
}

HeadInks head(Paint& p, Facing f, const HeadLook& look) {
    HeadInks k;
    if (iconMode) {
        // The empty inside of the headgear.
        k.skin = p.ink({pal::BLACK, pal::VALHALLA, pal::DEEP_KOAMARU}, Shade::Flat);
        p.spans(k.skin, -12, {{-3, 3}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-3, 3}});
        return k;
    }
    const bool saved = p.mirror;
    // The flag is toggled, not set, so a Paint that is already mirrored turns back. From here on g
    // is never LEFT, which leaves only UP for the default case below.
    if (f == LEFT) p.mirror = !p.mirror;
    const Facing g = f == LEFT ? RIGHT : f;
    k.skin = p.ink(look.skin);
    // A rounded block, a touch wider at the cheeks.
    p.spans(k.skin, -12, {{-3, 3}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-3, 3}});
    // The neck runs down to the frame's bottom edge, where every helm meets the shoulders, so the head
    // stands at one height whatever is worn on it.
    p.rect(k.skin, -1, -4, 1, -1);
    if (g == RIGHT) p.px(k.skin, 5, -7); // nose
    if (look.hair_) {
        k.hair = p.ink(look.hair);
        switch (g) {
        case DOWN:
            p.spans(k.hair, -12, {{-3, 3}, {-4, 4}, {-4, 4}});
            p.px(k.hair, -4, -9), p.px(k.hair, -3, -9), p.px(k.hair, 4, -9), p.px(k.hair, 4, -8);
            p.px(k.hair, 0, -9), p.px(k.hair, 1, -9); // fringe
            p.px(k.hair, -4, -8);
            break;
        case RIGHT:
            p.spans(k.hair, -12,
                    {{-3, 3}, {-4, 4}, {-4, 2}, {-4, 0}, {-4, -1}, {-4, -1}, {-4, -2}, {-3, -2}});
            p.px(k.hair, 1, -9), p.px(k.hair, 4, -10); // fringe
            break;
        default:
            p.spans(k.hair, -12, {{-3, 3}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-4, 4}, {-3, 3}});
            p.px(k.hair, -1, -5), p.px(k.hair, 1, -5); // the nape's tufts
            break;
        }
        if (g == RIGHT) p.dot(pal::TWINE, -1, -7); // ear
        if (g == UP) p.dot(pal::TWINE, -4, -7), p.dot(pal::TWINE, 4, -7);
    }
    p.mirror = saved;
    // The eyes come after the restore because eyes has its own LEFT case; under the mirror they
    // would flip twice and land on the wrong side.
    if (look.eyes) eyes(p, f, look.eye);
    return k;
}

// ---- torso ---------------------------------------------------------------------------------------------

int torsoHalfWidth(Facing f, int y) {
    (void)y;
    return 3;
}

TorsoInks torso(Paint& p, Facing f, const TorsoLook& look) {
    TorsoInks k;
    const int top = -11 - look.tall;
    const bool saved = p.mirror;
    if (f == LEFT) p.mirror = !p.mirror;
    if (f == DOWN || f == UP) {
        k.body = p.ink(look.body);
        p.rect(k.body, -3, top, 3, -6);
        k.armL = p.ink(look.sleeve);
        p.px(k.armL, -4, top), p.rect(k.armL, -5, top + 1, -4, look.sleeveEnd);
        k.armR = p.ink(look.sleeve);
        p.px(k.armR, 4, top), p.rect(k.armR, 4, top + 1, 5, look.sleeveEnd);
        // Skin is recognised by base and shadow alone. A front or back icon leaves out such hands,
        // while gloves in other colours are still painted as part of the piece.
        const bool bare = look.hand.base == mat::skinFair.base && look.hand.shadow == mat::skinFair.shadow;
        if (!(iconMode && bare)) {
            k.handL = p.ink(look.hand);
            p.rect(k.handL, -5, look.sleeveEnd + 1, -4, -7);
            k.handR = p.ink(look.hand);
            p.rect(k.handR, 4, look.sleeveEnd + 1, 5, -7);
        }
    } else {
        // Side view facing right: the near arm hangs by the body, its hand a little back.
        k.body = p.ink(look.body);
        p.hline(k.body, -2, 1, top);
        p.rect(k.body, -3, top + 1, 2, -6);
        k.armL = p.ink(look.sleeve);
        p.rect(k.armL, -1, top + 1, 0, look.sleeveEnd);
        p.px(k.armL, -1, top);
        k.handL = p.ink(look.hand);
        p.rect(k.handL, -2, look.sleeveEnd + 1, -1, -7);
    }
    const Color seamCol = look.seam ? look.seam : look.sleeve.shadow;
    // The side view assigns no armR, so a negative ink has to be skipped.
    for (int a : {k.armL, k.armR})
        if (a >= 0) p.seam(a, seamCol);
    p.mirror = saved;
    return k;
}

// ---- legs -----------------------------------------------------------------------------------------------

std::vector<Leg> legs(Facing f, int step) {
    // {hip x, foot x, bottom row, far, toe}; the hip sits at y -7 under the waist.
    if (f == DOWN || f == UP) {
        Leg l{-2, -2, -2, false, 0}, r{2, 2, -2, false, 0};
        if (step == 1) r.bottom = -3, r.x1 = 2;
        if (step == 2) l.bottom = -3;
        return {l, r};
    }
    const int s = f == RIGHT ? 1 : -1;
    Leg nearLeg{0, 0, -2, false, s}, farLeg{-s, -s, -2, true, s};
    if (step == 1) nearLeg.x1 = 2 * s, farLeg.x1 = -2 * s, farLeg.bottom = -3;
    if (step == 2) nearLeg.x1 = -2 * s, nearLeg.bottom = -3, farLeg.x1 = 2 * s, farLeg.x0 = 0;
    // The far leg goes first so that drawLegs paints the near one over it where they cross.
    return {farLeg, nearLeg};
}

std::pair<int, int> drawLegs(Paint& p, Facing f, int step, const LegLook& look) {
    std::pair<int, int> out{-1, -1};
    int n = 0;
    auto dim = [](const Ramp& r) { return Ramp{r.shadow, r.shadow, r.base}; };
    for (const Leg& l : legs(f, step)) {
        const Ramp legRamp = l.far ? dim(look.leg) : look.leg;
        const Ramp footRamp = l.far ? dim(look.foot) : look.foot;
        const Ramp cuffRamp = l.far ? dim(look.cuffRamp) : look.cuffRamp;
        const int kl = p.ink(legRamp);
        const int kf = p.ink(footRamp);
        const int kc = look.cuff ? p.ink(cuffRamp) : kf;
        const int raised = l.bottom < -2 ? 1 : 0;
        // A raised foot starts one row higher too and so keeps its height: with footTop -4 it
        // covers rows -5 to -3 instead of -4 to -2.
        const int footTop = look.footTop - raised;
        for (int y = -8; y <= l.bottom; ++y) {
            // t runs from 0 at hip row -7 to 1 at the bottom row, and row -8 is clamped to the
            // hip. With x0 0, x1 2 and bottom -2, row -4 gives t 0.6 and a centre of 1.
            const double t = std::clamp((y + 7) / double(l.bottom + 7), 0.0, 1.0);
            const int cx = int(std::lround(l.x0 + (l.x1 - l.x0) * t));
            const bool foot = y >= footTop;
            const int k = !foot ? kl : (y == footTop && look.cuff ? kc : kf);
            p.rect(k, cx - 1, y, cx + 1, y);
            if (foot && l.toe != 0 && y == l.bottom) {
                p.px(kf, cx + 2 * l.toe, y);
                if (look.pointed) p.px(kf, cx + 3 * l.toe, y);
            }
            if (foot && look.wide && l.toe == 0 && y == l.bottom) p.px(kf, cx + (l.x0 < 0 ? -2 : 2), y);
            if (look.sole && y == l.bottom) {
                // Only pixels holding this foot's ink are recoloured, so the toe and wide pixels
                // must be painted before this; cx + 3 reaches the pointed tip.
                for (int x = cx - 3; x <= cx + 3; ++x)
                    if (p.inkAt(x, y) == kf) p.dot(look.sole, x, y);
            }
        }
        (n++ == 0 ? out.first : out.second) = kl;
    }
    return out;
}

} // namespace hero
