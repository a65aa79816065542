// Item icon sheets (16 x 16 cells) and the loot bundle seen on the ground.
//
// Weapons, armour, shields, books and capes are portraits of the very sprites the hero wears; rings,
// amulets and runes exist only as icons and are drawn here.
#include <cmath>
#include <string>

#include "Body.h"
#include "Icons.h"
#include "Registry.h"
#include "Weapons.h"

namespace hero {
namespace {

// The drawing coordinates below are literals made for 16 pixels, so changing this alone would not
// rescale the rings, amulets and runes.
constexpr int CELL = 16;

Raster grid(const std::vector<Raster>& cells, int columns) {
    return art::strip(cells, CELL, CELL, columns);
}

// ---- weapons: frame = 10 x (tier - 1) + column for tiers 1 to 6, 10 x tier + column + 1 for 7 and 8 -----
Raster weaponSheet() {
    // The order of these names is the frame order within a tier: DAGGER is column 3, so at tier 3
    // it lands in frame 10 x 2 + 3 = 23.
    static const char* kinds[10] = {"AXE",   "SWORD", "HAMMER", "DAGGER",    "BLADE",
                                    "SPEAR", "BOW",   "STAFF",  "GREAT_AXE", "GREAT_SWORD"};
    // The cells start blank because some are never drawn: frames 62 to 68 and 91 to 99 stay empty
    // but keep their place in the numbering.
    std::vector<Raster> cells(100, Raster(CELL, CELL));
    auto icon = [](const std::string& sheet) {
        // Searching back from position 0 makes this a prefix test. BOW_01 to BOW_08 pass and get
        // -35, while BOW_STAFF_01 fails at the S and takes -45 like the other weapons.
        const bool bowLike = sheet.rfind("BOW_0", 0) == 0;
        return iconOf(weaponDesign(sheet, true), CELL, CELL, bowLike ? -35 : -45);
    };
    for (int tier = 1; tier <= 8; ++tier)
        for (int col = 0; col < 10; ++col) {
            char name[32];
            std::snprintf(name, sizeof name, "%s_%02d", kinds[col], tier);
            // Tiers 1 to 6 fill frames 0 to 59. Tier 7 starts at 70 + 0 + 1 = 71 and tier 8 ends
            // at 80 + 9 + 1 = 90, which leaves 60 to 70 free for the special weapons below.
            const int frame = tier <= 6 ? 10 * (tier - 1) + col : 10 * tier + col + 1;
            cells[std::size_t(frame)] = icon(name);
        }
    cells[60] = icon("AXE_01_a");
    cells[61] = icon("SWORD_01_a");
    cells[69] = icon("GREAT_SWORD_01_a");
    cells[70] = icon("BOW_STAFF_01");
    return grid(cells, 10);
}

// ---- armour: helm / chest / boots of each set --------------------------------------------------------
Raster armourSheet() {
    // Frames 27 and 63 to 69 are not assigned below and stay blank.
    std::vector<Raster> cells(70, Raster(CELL, CELL));
    // Places the pieces that share one suffix. A negative index leaves a piece out, so frame 25
    // gets a helm with no chest or boots; other indexes must stay below the 70 cells.
    auto set = [&](int h, int c, int b, const std::string& sfx) {
        if (h >= 0) cells[std::size_t(h)] = helmIcon("HELM_" + sfx);
        if (c >= 0) cells[std::size_t(c)] = chestIcon("CHEST_" + sfx);
        if (b >= 0) cells[std::size_t(b)] = bootIcon("BOOTS_" + sfx);
    };
    // The sheets are one tier above the item: "helm_01" wears HELM_02.
    set(0, 1, 2, "02");
    set(3, 4, 5, "02_a");
    set(6, 7, 8, "04");
    set(9, 10, 11, "05");
    set(12, 13, 14, "06");
    set(15, 16, 17, "07");
    set(18, 19, 20, "08");
    set(21, 22, 23, "09");
    set(28, 24, 29, "02_b");
    set(25, -1, -1, "06_a");
    set(26, -1, -1, "06_b");
    set(30, 31, 32, "10");
    set(-1, 34, 35, "11");
    cells[33] = helmIcon("HELM_11");
    // WIFEHELM lacks the HELM_ prefix that set() puts in front of its suffix, so it has to be
    // placed directly.
    cells[36] = helmIcon("WIFEHELM");
    cells[37] = chestIcon("CHEST_12");
    cells[38] = bootIcon("BOOTS_12");
    set(39, 40, 41, "11_a");
    set(42, 43, 44, "10_a");
    set(45, 46, 47, "10_b");
    set(48, 49, 50, "11_b");
    set(51, 52, 53, "08_a");
    set(54, 55, 56, "08_b");
    set(57, 58, 59, "08_c");
    set(60, 61, 62, "10_c");
    return grid(cells, 10);
}

Raster shieldSheet() {
    std::vector<Raster> cells;
    // The position in this list is the frame number. SHIELD_01_a sits at 5 and SHIELD_06 follows
    // at 6, so a name inserted anywhere but the end renumbers those after it.
    for (const char* n : {"SHIELD_01", "SHIELD_02", "SHIELD_03", "SHIELD_04", "SHIELD_05", "SHIELD_01_a",
                          "SHIELD_06", "SHIELD_07", "SHIELD_08"})
        cells.push_back(shieldFace(n, CELL, CELL));
    return grid(cells, 0);
}

Raster bookSheet() {
    std::vector<Raster> cells;
    // BOOK_06 stands before BOOK_05, so frame 4 shows BOOK_06 and frame 5 shows BOOK_05.
    for (const char* n :
         {"BOOK_01", "BOOK_02", "BOOK_03", "BOOK_04", "BOOK_06", "BOOK_05", "BOOK_07", "BOOK_08"})
        cells.push_back(bookIcon(n));
    return grid(cells, 0);
}

Raster capeSheet() {
    std::vector<Raster> cells;
    // cape_08 is worn as CAPE_07 and cape_07 as CAPE_08.
    for (const char* n : {"CAPE_01", "CAPE_02", "CAPE_03", "CAPE_04", "CAPE_05", "CAPE_07", "CAPE_06",
                          "CAPE_08", "CAPE_04_c", "CAPE_06_c"})
        cells.push_back(capeIcon(n));
    return grid(cells, 0);
}

// ---- rings and amulets ----------------------------------------------------------------------------------
Ramp bandOf(int r) {
    return r == GREY ? mat::iron : (r == BLUE || r == CYAN ? mat::steel : mat::gold);
}

// Builds up from the band to the stone, with ornament() deciding the extras: BLUE (1) has only the
// small stone, PURPLE (2) gains two shoulder dots, and CYAN (4) also gets the large setting and
// loose sparkles.
Raster ring(int r) {
    Paint p(CELL, CELL);
    const int orn = ornament(r);
    const int band = p.ink(bandOf(r));
    p.ellipse(band, 7.5, 9.5, 5, 4);
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) {
            // The hole is centred slightly lower than the band and clears rows 8 to 11, leaving
            // two pixels of metal above (6 and 7) and below (12 and 13).
            const double nx = (x - 7.5) / 3.0, ny = (y - 9.8) / 2.2;
            if (nx * nx + ny * ny <= 1.0) p.erase(x, y);
        }
    // Setting and stone, larger on the better rings.
    const int set = p.ink(bandOf(r));
    // With gs 1 the setting spans x 6 to 9 and the stone x 7 to 8; with gs 2 they span 5 to 10 and
    // 6 to 9. Either way one pixel of metal frames the stone.
    const int gs = orn >= 3 ? 2 : 1;
    p.rect(set, 7 - gs, 4 - gs, 8 + gs, 6);
    const int gem = p.ink(hue(r));
    p.rect(gem, 7 - gs + 1, 4 - gs + 1, 8 + gs - 1, 5);
    if (orn >= 3) p.rect(gem, 6, 3, 9, 5);
    p.dot(pal::WHITE, 7 - gs + 1, 4 - gs + 1);
    if (orn >= 2) p.dots(bandOf(r).light, {{4, 7}, {11, 7}});
    // These land on empty cells around the ring, which works because dots need no ink beneath
    // them.
    if (orn >= 4) p.dots(glow(r), {{2, 3}, {13, 2}, {12, 12}});
    return p.render();
}

Raster amulet(int r) {
    Paint p(CELL, CELL);
    const int orn = ornament(r);
    const Ramp metal = bandOf(r);
    // Chain hanging in a U from the top corners.
    const int chain = p.ink(metal, Shade::Flat);
    // Skipping the odd steps leaves seven separate links. Step 0 rounds to (3, 2), step 6 to (8,
    // 8) and step 12 to (13, 2); the pendant, painted later, covers the middle one.
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0, x = 2.5 + 10 * t, y = 1.5 + 6.5 * std::sin(t * M_PI);
        if (i % 2 == 0) p.px(chain, int(std::lround(x)), int(std::lround(y)));
    }
    // Pendant.
    const int mount = p.ink(metal);
    // From ornament 2 upwards the mount grows from 4 x 5 to 6 x 6 pixels, and the stone grows with
    // it to keep a one pixel rim.
    const int big = orn >= 2 ? 1 : 0;
    p.rect(mount, 6 - big, 8, 9 + big, 12 + big);
    p.rect(mount, 7, 7, 8, 7);
    // The wings reuse the mount's ink, so no shaded edge appears where the two meet.
    if (orn >= 3) p.rect(mount, 4, 9, 11, 10); // wings
    const int gem = p.ink(hue(r));
    p.rect(gem, 7 - big, 9, 8 + big, 11 + big);
    p.dot(pal::WHITE, 7 - big, 9);
    if (orn >= 4) p.dots(glow(r), {{3, 12}, {12, 13}, {13, 6}});
    return p.render();
}

// ---- runes: f0 dexterity, f1 strength, f2 intelligence, f3 spirit
// ------------------------------------------
Raster rune(int which) {
    Paint p(CELL, CELL);
    const int stone = p.ink({pal::DEEP_KOAMARU, pal::TOPAZ, pal::HEATHER});
    // Two overlapping blocks give a slab with stepped corners; erasing two opposite corner pixels
    // afterwards makes it look chipped.
    p.rect(stone, 4, 2, 11, 13);
    p.rect(stone, 3, 4, 12, 11);
    p.erase(4, 2), p.erase(11, 13);
    p.dots(pal::DIM_GRAY, {{5, 12}, {10, 3}, {11, 10}});
    static const Color glowCol[4] = {pal::ATLANTIS, pal::MANDY, pal::VIKING, pal::GOLDEN_FIZZ};
    // The index must be 0 to 3. The default case of the switch does not widen that range, because
    // this lookup comes first.
    const Color g = glowCol[which];
    std::vector<Pt> glyph;
    switch (which) {
    case 0:
        glyph = {{7, 4}, {8, 4}, {6, 5}, {9, 5}, {5, 6}, {10, 6}, {7, 7},
                 {8, 7}, {7, 8}, {8, 8}, {7, 9}, {8, 9}, {7, 10}, {8, 10}};
        break;
    case 1:
        glyph = {{5, 5}, {6, 5}, {9, 5}, {10, 5}, {6, 6},  {9, 6},  {6, 7},   {7, 7}, {8, 7},
                 {9, 7}, {6, 8}, {9, 8}, {5, 10}, {6, 10}, {9, 10}, {10, 10}, {6, 9}, {9, 9}};
        break;
    case 2:
        glyph = {{7, 4},  {8, 4},  {6, 5},  {9, 5},  {5, 7},  {10, 7}, {5, 8},
                 {10, 8}, {6, 10}, {9, 10}, {7, 11}, {8, 11}, {7, 7},  {8, 8}};
        break;
    default:
        glyph = {{7, 4},  {8, 4}, {7, 5}, {8, 5}, {5, 6}, {6, 6}, {7, 6}, {8, 6},  {9, 6},
                 {10, 6}, {7, 7}, {8, 7}, {7, 8}, {8, 8}, {7, 9}, {8, 9}, {7, 10}, {8, 10}};
        break;
    }
    // Drawn as dots, the glyph keeps one even colour instead of being lit and shaded like the
    // stone.
    p.dots(g, glyph);
    return p.render();
}

// ---- loot -----------------------------------------------------------------------------------------------
// A tied bundle in light neutral tones; the ground item tints it with the rarity's colour.
Raster bundle(int frame) {
    Paint p(15, 18);
    const Ramp cloth = mat::whiteCloth;
    // Frame 1 lowers the top of the bundle by one pixel while its bottom stays on row 16, so it
    // sinks without leaving the ground. Frame 2 is the opened bundle and is not squashed.
    const int squash = frame == 1 ? 1 : 0;
    const int c = p.ink(cloth);
    p.rect(c, 3, 8 + squash, 11, 15);
    p.rect(c, 2, 10 + squash, 12, 14);
    p.hline(c, 4, 10, 16);
    p.hline(c, 4, 10, 7 + squash);
    if (frame < 2) {
        // The neck tied off, a tuft above the knot.
        const int tie = p.ink({pal::TOPAZ, pal::HEATHER, pal::LIGHT_STEEL});
        p.rect(tie, 6, 5 + squash, 8, 6 + squash);
        // A second cloth ink separates the tuft from the body, which uses the same colours.
        const int tuft = p.ink(cloth);
        p.rect(tuft, 5, 3 + squash, 9, 4 + squash);
        p.px(tuft, 4, 2 + squash), p.px(tuft, 10, 2 + squash);
        p.dots(pal::HEATHER, {{5, 12}, {9, 11}, {7, 14}});
        p.dot(pal::WHITE, 4, 10 + squash);
    } else {
        // Opened: the mouth gapes and a glint shows inside.
        const int inside = p.ink({pal::SMOKEY_ASH, pal::DIM_GRAY, pal::TOPAZ}, Shade::Flat);
        p.rect(inside, 4, 7, 10, 9);
        // The lip is inked after the dark inside, so its higher number makes it read as the nearer
        // edge.
        const int lip = p.ink(cloth);
        p.hline(lip, 3, 11, 6), p.px(lip, 2, 7), p.px(lip, 12, 7);
        p.dot(pal::LIGHT_STEEL, 8, 8);
        p.dot(pal::WHITE, 7, 4), p.dot(pal::LIGHT_STEEL, 9, 3), p.dot(pal::LIGHT_STEEL, 5, 3);
    }
    return p.render();
}

Raster treasureIcon() {
    Paint p(CELL, CELL);
    const int bag = p.ink(mat::leather);
    p.rect(bag, 4, 7, 11, 13);
    p.rect(bag, 3, 9, 12, 12);
    p.hline(bag, 5, 10, 6);
    const int tie = p.ink(mat::gold);
    p.rect(tie, 6, 4, 9, 5);
    const int neck = p.ink(mat::leather);
    p.rect(neck, 5, 2, 10, 3);
    // Coins spilling at its foot.
    const int coin = p.ink(mat::gold);
    p.rect(coin, 10, 12, 12, 13), p.rect(coin, 2, 13, 4, 13);
    p.dot(pal::WHITE, 11, 12);
    p.dots(pal::GOLDEN_FIZZ, {{7, 9}, {8, 10}});
    return p.render();
}

// Ties each image name to the function that draws it. The canvas sizes used by the drawers have to
// match the cell sizes given here, such as 15 x 18 for the bundle.
void icons() {
    art::addImage("ICONWEAPON", weaponSheet);
    art::addImage("ICONARMOR", armourSheet);
    art::addImage("ICONSHIELD", shieldSheet);
    art::addImage("ICONBOOK", bookSheet);
    art::addImage("ICONCAPE", capeSheet);
    art::addImage("ICONRING", [] {
        std::vector<Raster> cells;
        for (int r : {GREY, BLUE, ORANGE, PURPLE, RED, GREEN, PINK, CYAN}) cells.push_back(ring(r));
        return grid(cells, 0);
    });
    art::addImage("ICONAMULET", [] {
        std::vector<Raster> cells;
        // GREEN and RED are swapped compared with the rings: frame 4 is a RED ring but a GREEN
        // amulet, so one rarity-to-frame table cannot serve both sheets.
        for (int r : {GREY, BLUE, ORANGE, PURPLE, GREEN, RED, PINK, CYAN}) cells.push_back(amulet(r));
        return grid(cells, 0);
    });
    art::addImage("ICONRUNE", [] { return grid({rune(0), rune(1), rune(2), rune(3)}, 0); });
    art::addImage("ICONTREASURE", treasureIcon);
    art::addImage("BLANKTREASURE", [] { return row({bundle(0), bundle(1), bundle(2)}, 15, 18); });
}

} // namespace
ART_FAMILY(icons);
} // namespace hero
