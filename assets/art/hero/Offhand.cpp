// Off-hand sheets: shields (outer face in frames 0-2, the strapped inner side in frame 3) and the
// books and charms of the casters, whose four frames turn pages or pulse (played 0,1,2,3,2,1).
#include <cmath>
#include <functional>

#include "Registry.h"
#include "Weapons.h"

namespace hero {
namespace {

// ---- shields -------------------------------------------------------------------------------------------
enum class Outline { ROUND, HEATER, KITE, TOWER, SPIKED };

// w and h include an empty 1-px border on each side for the outline, so a 12x14 shield fills at
// most 10x12 pixels. rarity does not choose field or rim; it sets the glow, the gem inks, the
// rivets and the metal of the grip on the back.
struct ShieldStyle {
    int w, h;
    Outline shape;
    int rarity;
    Ramp field, rim;
    // The number selects a case in shield(); any other value leaves the face without an emblem.
    int emblem; // 0 boss, 1 cross, 2 gem, 3 stripe, 4 leaf, 5 skull, 6 star
};

// Whether frame pixel (x, y) lies on the shield (inside its outline row).
bool onShield(const ShieldStyle& s, int x, int y) {
    // cx falls between two columns on even widths: at w = 12 it is 5.5, so dx runs 0.5, 1.5 .. 4.5
    // and both halves come out mirrored. On odd widths the middle column has dx = 0.
    const double cx = (s.w - 1) / 2.0, x0 = 1, x1 = s.w - 2, y0 = 1, y1 = s.h - 2;
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const double dx = std::abs(x - cx), half = (x1 - x0) / 2.0;
    const double t = (y - y0) / (y1 - y0); // 0 top .. 1 bottom
    switch (s.shape) {
    case Outline::ROUND: {
        // The extra 0.5 on both radii measures to pixel edges rather than centres. On the 12x12
        // shield both divisors are 5, so at dx = 4.5 a pixel 1.5 rows off centre stays (0.81 +
        // 0.09) and one 2.5 rows off goes (0.81 + 0.25), which leaves side columns four pixels
        // tall.
        const double ry = (y1 - y0) / 2.0, ny = (y - (y0 + y1) / 2.0) / (ry + 0.5), nx = dx / (half + 0.5);
        return nx * nx + ny * ny <= 1.0;
    }
    case Outline::HEATER: {
        // Clips the two top corners. At h = 13 only the first row has t below 0.08; the next is
        // already at 0.1.
        if (t < 0.08 && dx > half - 1) return false;
        // Full width down to the middle, then a quarter ellipse. At t = 1 the root is 0 and the
        // added 0.5 still admits dx = 0.5, so an even-width shield ends in a two-pixel tip instead
        // of vanishing. The max keeps rounding from handing sqrt a negative number.
        const double w =
            t < 0.5 ? half : half * std::sqrt(std::max(0.0, 1 - (t - 0.5) / 0.5 * ((t - 0.5) / 0.5))) + 0.5;
        return dx <= w;
    }
    case Outline::KITE: {
        // The shoulders are a flattened arc: at t = 0 and half = 4.5 the limit is 4.5 * sqrt(0.4)
        // + 0.3, about 3.1, giving a top row six pixels wide. From t = 0.3 the sides run straight
        // to the point, where 0.6 keeps the two middle pixels.
        if (t < 0.3) {
            const double ny = (0.3 - t) / 0.3;
            return dx <= half * std::sqrt(std::max(0.0, 1 - ny * ny * 0.6)) + 0.3;
        }
        return dx <= half * (1 - (t - 0.3) / 0.7) + 0.6;
    }
    case Outline::TOWER: {
        if (t > 0.85 && dx > half - 1) return false;
        return true;
    }
    case Outline::SPIKED: {
        // On the 12x14 shield this covers rows 1 and 2, where only dx = 0.5 and dx = 4.5 pass: a
        // two-pixel spike and a one-pixel horn on each side.
        if (t < 0.12) return dx <= 1 || dx >= half - 0.5; // horns at the corners, a spike in the middle
        const double w = t < 0.55 ? half : half * (1 - (t - 0.55) / 0.45) + 0.7;
        return dx <= w;
    }
    }
    return false;
}

// Paints rim and field by testing every pixel, then either the strapped inner side, which returns
// early without emblem or rivets, or the emblem and rivets of the outer face. Later inks lie over
// earlier ones, so the order of the ink calls is the stacking order.
Raster shield(const ShieldStyle& s, bool back) {
    Paint p(s.w, s.h);
    auto on = [&](int x, int y) { return onShield(s, x, y); };
    // A pixel is inner when it and its four direct neighbours are on the shield; the rest form the
    // rim. Asking for neighbours beyond the frame is fine because onShield() answers false there.
    auto inner = [&](int x, int y) {
        return on(x, y) && on(x - 1, y) && on(x + 1, y) && on(x, y - 1) && on(x, y + 1);
    };
    const int rim = p.ink(s.rim);
    const int field = p.ink(back ? mat::wood : s.field);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (on(x, y)) p.px(inner(x, y) ? field : rim, x, y);
    // Centred parts run from midX to midX + 1 on even widths and use midX alone on odd ones:
    // columns 5 and 6 at w = 12, column 6 at w = 13.
    const int midX = (s.w - 1) / 2; // left of the two middle columns on even widths
    const int midY = s.h / 2 - 1;
    const Color g = glow(s.rarity);
    if (back) {
        // Planks, and the arm straps.
        for (int x = 3; x < s.w - 2; x += 3)
            for (int y = 2; y < s.h - 2; ++y)
                if (inner(x, y)) p.dot(pal::OILED_CEDAR, x, y);
        const int strap = p.ink(mat::leather);
        p.rect(strap, 2, midY - 1, s.w - 3, midY - 1);
        p.rect(strap, 2, midY + 2, s.w - 3, midY + 2);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if (p.inkAt(x, y) == strap && !inner(x, y)) p.erase(x, y), p.px(rim, x, y);
        // The grip fills the two rows left between the straps, midY and midY + 1, so moving a
        // strap means moving the grip too.
        const int grip = p.ink(hiltMetal(s.rarity));
        p.rect(grip, midX, midY, midX + (s.w % 2 == 0 ? 1 : 0), midY + 1);
        return p.render();
    }
    switch (s.emblem) {
    case 0: { // iron boss
        const int boss = p.ink(mat::iron);
        p.rect(boss, midX, midY, midX + (s.w % 2 == 0 ? 1 : 0), midY + 1);
        p.dot(pal::LIGHT_STEEL, midX, midY);
        break;
    }
    case 1: { // cross
        const int cr = p.ink(mat::gold);
        const int x1 = midX + (s.w % 2 == 0 ? 1 : 0);
        p.rect(cr, midX, 3, x1, s.h - 4);
        p.rect(cr, 3, midY - 1, s.w - 4, midY);
        p.dot(pal::WHITE, midX, midY - 1);
        break;
    }
    case 2: { // jewel in a mount
        // The mount reaches one pixel beyond the gem on every side. On a 12x14 shield it covers
        // columns 4 to 7 and rows 5 to 8, with the gem on columns 5 and 6, rows 6 and 7. It shares
        // the rim's ramp but has its own ink, so it gets its own shaded edges.
        const int mount = p.ink(s.rim);
        const int x1 = midX + (s.w % 2 == 0 ? 1 : 0);
        p.rect(mount, midX - 1, midY - 1, x1 + 1, midY + 2);
        const int gem = p.ink(hue(s.rarity));
        p.rect(gem, midX, midY, x1, midY + 1);
        p.dot(pal::WHITE, midX, midY);
        break;
    }
    case 3: { // band
        const int band = p.ink(s.rim);
        const int x1 = midX + (s.w % 2 == 0 ? 1 : 0);
        p.rect(band, midX, 2, x1, s.h - 3);
        // Gives the rim back where the band ran over it. On the 12x13 kite, row 10 is only two
        // pixels wide and both are rim, so the visible band stops at row 9.
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if (p.inkAt(x, y) == band && !inner(x, y)) p.erase(x, y), p.px(rim, x, y);
        p.dot(g, midX, midY);
        break;
    }
    case 4: { // leaf
        const int leaf = p.ink(hue(GREEN));
        const int x1 = midX + (s.w % 2 == 0 ? 1 : 0);
        // Three overlapping rectangles of one ink make a single tapering shape: on the 13-wide
        // shield the rows from top to bottom are 1, 3, 5, 5, 3, 1 and 1 pixels wide.
        p.rect(leaf, midX, midY - 3, x1, midY + 3);
        p.rect(leaf, midX - 1, midY - 2, x1 + 1, midY + 1);
        p.rect(leaf, midX - 2, midY - 1, x1 + 2, midY);
        p.dots(pal::DELL, {{midX, midY + 2}, {midX, midY + 1}});
        break;
    }
    case 5: { // skull
        const int bone = p.ink(mat::bone);
        const int x1 = midX + (s.w % 2 == 0 ? 1 : 0);
        p.rect(bone, midX - 1, midY - 2, x1 + 1, midY + 1);
        p.rect(bone, midX, midY + 2, x1, midY + 2);
        p.dots(pal::VALHALLA, {{midX - 1, midY}, {x1 + 1, midY}});
        p.dots(g, {{midX - 1, midY}, {x1 + 1, midY}});
        break;
    }
    case 6: { // star
        const int st = p.ink(mat::gold);
        const int x1 = midX + (s.w % 2 == 0 ? 1 : 0);
        p.rect(st, midX, midY - 3, x1, midY + 3);
        p.rect(st, midX - 3, midY, x1 + 3, midY);
        p.rect(st, midX - 1, midY - 1, x1 + 1, midY + 1);
        const int core = p.ink(hue(s.rarity));
        p.rect(core, midX, midY - 1, x1, midY);
        p.dot(pal::WHITE, midX, midY - 1);
        break;
    }
    default:
        break;
    }
    // Rivets on the rim of the better shields.
    if (ornament(s.rarity) >= 2) {
        // Tests the ink id, not the colour, so a mount or band made from the same ramp gets no
        // rivets. This must follow the emblem, so that rim pixels covered by it are already
        // excluded. The x + y test spaces the rivets along diagonals, and the last three rows stay
        // bare.
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if (p.inkAt(x, y) == rim && (x + y) % 4 == 0 && y < s.h - 3) p.dot(s.rim.light, x, y);
    }
    return p.render();
}

// Built on the first call and shared afterwards. The initialisers are positional, in the order of
// ShieldStyle's fields, and the names are both the sheet names registered by offhand() and the
// keys shieldFace() looks up.
const std::vector<std::pair<std::string, ShieldStyle>>& shields() {
    static const std::vector<std::pair<std::string, ShieldStyle>> all = {
        {"SHIELD_01", {12, 12, Outline::ROUND, GREY, mat::wood, mat::iron, 0}},
        {"SHIELD_01_a", {12, 13, Outline::HEATER, HOLY, mat::blackSteel, mat::gold, 1}},
        {"SHIELD_02", {12, 13, Outline::KITE, BLUE, hue(BLUE), mat::steel, 3}},
        {"SHIELD_03", {12, 14, Outline::HEATER, ORANGE, deepHue(ORANGE), mat::gold, 6}},
        {"SHIELD_04", {12, 14, Outline::HEATER, PURPLE, deepHue(PURPLE), mat::steel, 2}},
        {"SHIELD_05", {13, 15, Outline::TOWER, GREEN, deepHue(GREEN), mat::gold, 4}},
        {"SHIELD_06", {12, 14, Outline::SPIKED, RED, deepHue(RED), mat::darkIron, 5}},
        {"SHIELD_07", {12, 14, Outline::HEATER, PINK, hue(PINK), mat::gold, 2}},
        {"SHIELD_08", {12, 14, Outline::HEATER, CYAN, deepHue(CYAN), mat::gold, 6}},
    };
    return all;
}

// Pictures one taller than the hero's cut, where the armed humans cut them taller.
int pictureHeight(const std::string& name, int h) {
    // Only the sheet cell grows, not the shield: row() pastes frames at the top left, so the
    // 13-row SHIELD_02 gets an empty fourteenth row at the bottom.
    if (name == "SHIELD_02" || name == "SHIELD_03") return h + 1;
    return h;
}

// ---- books and charms ------------------------------------------------------------------------------------
struct BookStyle {
    int rarity;
    Ramp cover;
    Color spark;
    int kind; // 0 book, 1 skull, 2 heart, 3 idol, 4 shard
};

// An open book seen from above the shoulder; `turn` 0..3 lifts a page from the right and lays it left.
Raster book(const BookStyle& s, int turn) {
    Paint p(16, 16, 0, 0);
    const int cover = p.ink(s.cover);
    p.rect(cover, 2, 5, 13, 11);
    p.erase(2, 5), p.erase(13, 5);
    // The two pages use separate inks of the same cloth because shading follows each ink's own
    // edges; with one ink the gutter between columns 7 and 8 would disappear.
    const int pageL = p.ink(mat::whiteCloth);
    p.rect(pageL, 3, 5, 7, 9);
    const int pageR = p.ink(mat::whiteCloth);
    p.rect(pageR, 8, 5, 12, 9);
    // Lines of script.
    for (int y = 6; y <= 8; ++y)
        p.dot(pal::HEATHER, 4 + (y % 2), y), p.dot(pal::HEATHER, 6, y), p.dot(pal::HEATHER, 9, y),
            p.dot(pal::HEATHER, 10 + (y % 2), y);
    p.dots(pal::OILED_CEDAR, {{7, 10}, {8, 10}});
    // The turning page.
    const int leaf = p.ink(mat::whiteCloth);
    // Turn 0 paints nothing with the leaf ink, so the book lies flat. Turn 1 raises the page over
    // the right half, turn 2 stands it upright on the gutter, and turn 3 lowers it over the left
    // half.
    switch (turn) {
    case 1:
        p.rect(leaf, 9, 3, 12, 5), p.rect(leaf, 8, 4, 9, 8);
        break;
    case 2:
        p.rect(leaf, 7, 1, 8, 8);
        break;
    case 3:
        p.rect(leaf, 3, 3, 6, 5), p.rect(leaf, 6, 4, 7, 8);
        break;
    default:
        break;
    }
    if (ornament(s.rarity) >= 1) p.dots(mat::gold.light, {{2, 11}, {13, 11}});
    // Sparks of the book's element rising from the pages.
    const int phase = turn;
    // The left spark steps right through columns 5 to 8 while the second, absent at turn 0, steps
    // left through 10, 9 and 8. The parity term makes them bob between rows 2 and 3 in opposite
    // phase, so at turn 3 they share column 8 without colliding.
    p.dot(s.spark, 5 + phase, 3 - (phase % 2));
    if (phase >= 1) p.dot(s.spark, 11 - phase, 2 + (phase % 2));
    Raster r = p.render();
    return r;
}

Raster skull(const BookStyle& s, int f) {
    Paint p(16, 16, 0, 0);
    const int bone = p.ink(mat::bone);
    p.rect(bone, 5, 4, 10, 9);
    p.rect(bone, 4, 5, 11, 8);
    const int jaw = p.ink(mat::bone);
    // The jaw opens by 0, 1, 2, 1 pixels over the four frames. The two side columns painted below
    // stretch with it, so it stays joined to the skull and the gap between them reads as the open
    // mouth.
    const int drop = f == 2 ? 2 : f == 1 || f == 3 ? 1 : 0;
    p.rect(jaw, 6, 10 + drop, 9, 11 + drop);
    p.rect(jaw, 6, 10, 6, 10 + drop), p.rect(jaw, 9, 10, 9, 10 + drop);
    p.dots(pal::VALHALLA, {{6, 7}, {9, 7}, {6, 6}, {9, 6}});
    p.dots(s.spark, {{6, 7}, {9, 7}});
    p.dot(pal::VALHALLA, 7, 9), p.dot(pal::VALHALLA, 8, 9);
    if (f >= 1) p.dot(s.spark, 3 + f, 2);
    if (f >= 2) p.dot(s.spark, 12 - f, 3);
    return p.render();
}

Raster heart(const BookStyle& s, int f) {
    Paint p(16, 16, 0, 0);
    // At the beat the lobes grow one pixel outward and upward and the tip drops one row, from 11
    // to 12. Every coordinate that carries r has to move together, or the outline breaks.
    const int r = f == 2 ? 1 : 0; // the beat swells it a pixel
    const int h = p.ink(hue(RED));
    p.rect(h, 4 - r, 5 - r, 7, 8), p.rect(h, 8, 5 - r, 11 + r, 8);
    p.rect(h, 5, 9, 10, 9 + r), p.rect(h, 6, 10 + r, 9, 10 + r), p.rect(h, 7, 11 + r, 8, 11 + r);
    // Rounds the outer corners of both lobes; the two erased pixels in the middle, columns 7 and
    // 8, cut the notch.
    p.erase(4 - r, 5 - r), p.erase(7, 5 - r), p.erase(8, 5 - r), p.erase(11 + r, 5 - r);
    p.dot(pal::WHITE, 5 - r, 6 - r);
    // Lightning crackling off it.
    if (f == 1 || f == 3) p.dots(s.spark, {{2, 4}, {3, 5}, {13, 9}});
    if (f == 2) p.dots(s.spark, {{1, 7}, {2, 8}, {14, 5}, {13, 4}});
    return p.render();
}

Raster idol(const BookStyle& s, int f) {
    // A small seated figure of stone whose eyes wake in turn.
    Paint p(16, 16, 0, 0);
    const int stone = p.ink(hue(PINK));
    p.rect(stone, 6, 3, 9, 6);
    p.rect(stone, 5, 4, 10, 5);
    const int body = p.ink(hue(PINK));
    p.rect(body, 5, 7, 10, 11);
    p.rect(body, 4, 8, 11, 9);
    p.rect(body, 6, 12, 9, 12);
    const int base = p.ink(mat::gold);
    p.rect(base, 4, 13, 11, 13);
    const Color eye = f == 2 ? pal::WHITE : s.spark;
    p.dots(eye, {{7, 5}, {8, 5}});
    p.dots(pal::CLAIRVOYANT, {{7, 9}, {8, 9}, {6, 10}, {9, 10}});
    if (f >= 1) p.dots(s.spark, {{3, 3 + f}, {12, 6 - f}});
    return p.render();
}

Raster shard(const BookStyle& s, int f) {
    Paint p(16, 16, 0, 0);
    const int cry = p.ink({pal::DEEP_KOAMARU, pal::PLUM, pal::LIGHT_STEEL});
    // Top and bottom points shift in opposite directions, so frames 1 and 3 tilt the crystal
    // either way about its middle, while frame 2 raises the whole shape by one pixel.
    const int lean = f == 1 ? 1 : f == 3 ? -1 : 0;
    const int lift = f == 2 ? -1 : 0;
    p.poly(cry, {{7 + lean, 2 + lift}, {10, 7 + lift}, {8 - lean, 13 + lift}, {6, 8 + lift}});
    p.dot(pal::WHITE, 7 + lean, 4 + lift);
    p.dots(s.spark, {{3, 10 - f}, {12, 4 + f}});
    return p.render();
}

// Only kind 0 reads cover and rarity. The skull, heart, idol and shard take just the spark from
// their entry, so editing the other colours of BOOK_05 to BOOK_08 leaves their pictures unchanged.
const std::vector<std::pair<std::string, BookStyle>>& books() {
    static const std::vector<std::pair<std::string, BookStyle>> all = {
        {"BOOK_01", {GREY, mat::leather, pal::LIGHT_STEEL, 0}},
        {"BOOK_02", {BLUE, deepHue(BLUE), pal::VIKING, 0}},
        {"BOOK_03", {ORANGE, deepHue(RED), pal::TAHITI_GOLD, 0}},
        {"BOOK_04", {PURPLE, deepHue(PURPLE), pal::PLUM, 0}},
        {"BOOK_05", {GREEN, mat::bone, pal::ATLANTIS, 1}},
        {"BOOK_06", {RED, hue(RED), pal::GOLDEN_FIZZ, 2}},
        {"BOOK_07", {PINK, hue(PINK), pal::MANDY, 3}},
        {"BOOK_08", {PINK, hue(PINK), pal::LIGHT_STEEL, 4}},
    };
    return all;
}

// Any kind outside 1 to 4 is drawn as an open book.
Raster bookFrame(const BookStyle& s, int f) {
    switch (s.kind) {
    case 1:
        return skull(s, f);
    case 2:
        return heart(s, f);
    case 3:
        return idol(s, f);
    case 4:
        return shard(s, f);
    default:
        return book(s, f);
    }
}

// A closed book standing, cover to the viewer: the item icon.
Raster closedBook(const BookStyle& s) {
    // The cover overlaps the pages one column to the left, leaving column 12 visible as the page
    // edge. Painting the pages after the cover would hide most of it.
    Paint p(16, 16, 0, 0);
    const int pages = p.ink(mat::whiteCloth);
    p.rect(pages, 4, 2, 12, 13);
    const int cover = p.ink(s.cover);
    p.rect(cover, 3, 2, 11, 13);
    const int spine = p.ink(s.cover);
    p.rect(spine, 3, 2, 4, 13);
    // GREY is named separately so the common book has gilt corners whatever ornament() returns for
    // it.
    if (ornament(s.rarity) >= 1 || s.rarity == GREY) {
        const int corner = p.ink(mat::gold);
        p.px(corner, 11, 2), p.px(corner, 11, 13), p.px(corner, 10, 2), p.px(corner, 11, 3);
    }
    // Emblem of the element.
    const int em = p.ink({s.spark, s.spark, pal::WHITE});
    p.rect(em, 7, 6, 8, 9);
    p.rect(em, 6, 7, 9, 8);
    return p.render();
}

void offhand() {
    for (const auto& [name, style] : shields()) {
        // Copied into plain variables because C++17 lambdas cannot capture structured bindings.
        // Capturing the copies by value also leaves the callback independent of the loop.
        const std::string n = name;
        const ShieldStyle s = style;
        art::addImage(n, [n, s] {
            const Raster face = shield(s, false), back = shield(s, true);
            return row({face, face, face, back}, s.w, pictureHeight(n, s.h));
        });
    }
    for (const auto& [name, style] : books()) {
        const BookStyle s = style;
        art::addImage(name, [s] {
            return row({bookFrame(s, 0), bookFrame(s, 1), bookFrame(s, 2), bookFrame(s, 3)}, 16, 16);
        });
    }
}

} // namespace

Raster shieldFace(const std::string& sheet, int w, int h) {
    for (const auto& [name, style] : shields())
        if (name == sheet) {
            Raster out(w, h);
            // Centres the face with integer division: a 12x13 shield in a 16x16 picture lands at
            // (2, 1), the odd spare row going below. A name that is not in the table yields a
            // raster with nothing drawn on it, not an error.
            out.blit(shield(style, false), (w - style.w) / 2, (h - style.h) / 2);
            return out;
        }
    return Raster(w, h);
}

Raster bookIcon(const std::string& sheet) {
    // Real books show their closed cover as an icon; the charms reuse the first frame of their
    // animation.
    for (const auto& [name, style] : books())
        if (name == sheet) return style.kind == 0 ? closedBook(style) : bookFrame(style, 0);
    return Raster(16, 16);
}

// offhand() sits in the unnamed namespace and can only be named within this source file, so this
// line has to stay here, below its definition.
ART_FAMILY(offhand);
} // namespace hero
