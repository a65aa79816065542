/*
 * Maps equipment ids to the sheet that draws them and the frame size it is cut into, with a second
 * cut for the human wearer where one is listed. Each kind of equipment has its own table, built on
 * first use, and the public functions are thin searches over these through lookup(). An id that is
 * not listed comes back as nullopt, so the choice of a fallback, such as defaultSheet() or
 * unlistedMainHand(), stays with the caller. allRows() flattens the same tables, so rows added to
 * them appear in that listing without further work.
 */
#include "character/EquipmentSheets.h"

#include <algorithm>

namespace equipment {

namespace {

// A row: the hero's sheet and, where the armed human's rig was cut apart from it, the human's.
struct Entry {
    // A view, not a copy: the rows are written with string literals, which live as long as the
    // program. A row built from a temporary string would dangle.
    std::string_view id;
    Sheet sheet;
    // Empty means that the human shares the hero's cut, not that the human cannot wear the item.
    std::optional<Sheet> human;
};
using Table = std::vector<Entry>;

// Matches the id exactly and takes the first row that fits, so a duplicate further down would
// never be found. For "helm_03" the hero gets 19 by 16 and the human 19 by 18; for "helm_01",
// which has no human cut, both get 15 by 14.
std::optional<Sheet> lookup(const Table& rows, std::string_view id, Wearer wearer = Wearer::hero) {
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const Entry& r) { return r.id == id; });
    if (it == rows.end()) return std::nullopt;
    // The iterator is read only after the end test above; the human's cut needs both a human
    // wearer and a row that has one.
    return wearer == Wearer::human && it->human ? *it->human : it->sheet;
}

// clang-format off
#define R(id, sheet, w, h) Entry{id, {Assets::sheet, w, h}, std::nullopt}
// A row with the human's own cut (or sheet) beside the hero's.
#define H(id, sheet, w, h, humanSheet, hw, hh) Entry{id, {Assets::sheet, w, h}, Sheet{Assets::humanSheet, hw, hh}}

// Ids run one number behind the sheets: "helm_01" draws HELM_02 and "helm_10_b" draws HELM_11_b.
// The exception is "helm_11", which draws WIFEHELM. Sizes vary from row to row, so a new row needs
// the size of its own sheet.
const Table& helmRows() {
    static const Table rows = {
        H("", HELM_01, 15, 14,                 HELM_01, 15, 15),
        H("helm_07", HELM_08, 15, 13,          HELM_08, 15, 14),
        H("helm_10_a", HELM_11_a, 15, 16,      HELM_11_a, 15, 15),
        H("helm_03", HELM_04, 19, 16,          HELM_04, 19, 18),
        R("helm_01", HELM_02, 15, 14),     R("helm_04", HELM_05, 15, 14),
        R("helm_01_a", HELM_02_a, 15, 15), R("helm_01_b", HELM_02_b, 15, 15), R("helm_05", HELM_06, 15, 15),
        R("helm_05_b", HELM_06_b, 15, 15), R("helm_07_a", HELM_08_a, 15, 15), R("helm_08", HELM_09, 15, 15),
        R("helm_09", HELM_10, 15, 15),     R("helm_09_a", HELM_10_a, 15, 15), R("helm_11", WIFEHELM, 15, 15),
        R("helm_10", HELM_11, 15, 16),
        R("helm_06", HELM_07, 15, 18),
        R("helm_07_b", HELM_08_b, 19, 16), R("helm_09_b", HELM_10_b, 19, 16),
        R("helm_10_b", HELM_11_b, 19, 16),
        R("helm_05_a", HELM_06_a, 19, 23), R("helm_07_c", HELM_08_c, 19, 23),
        R("helm_09_c", HELM_10_c, 13, 14),
    };
    return rows;
}
// The ids are one behind the sheets here too, as in "chest_04" with CHEST_05. Where the human has
// a separate cut it is the same sheet, one or two pixels taller: "chest_01_a" goes from 12 to 13,
// "chest_08" from 12 to 14.
const Table& chestRows() {
    static const Table rows = {
        H("", CHEST_01, 17, 11,                CHEST_01, 17, 12),
        H("chest_01_a", CHEST_02_a, 17, 12,    CHEST_02_a, 17, 13),
        H("chest_08", CHEST_09, 17, 12,        CHEST_09, 17, 14),
        H("chest_09_a", CHEST_10_a, 17, 12,    CHEST_10_a, 17, 14),
        H("chest_09_c", CHEST_10_c, 17, 12,    CHEST_10_c, 17, 14),
        H("chest_10_a", CHEST_11_a, 17, 12,    CHEST_11_a, 17, 14),
        R("chest_01", CHEST_02, 17, 11),     R("chest_01_b", CHEST_02_b, 17, 11), R("chest_04", CHEST_05, 17, 11),
        R("chest_03", CHEST_04, 17, 12),     R("chest_05", CHEST_06, 17, 12),
        R("chest_06", CHEST_07, 17, 12),     R("chest_07", CHEST_08, 17, 12),   R("chest_07_a", CHEST_08_a, 17, 12),
        R("chest_07_b", CHEST_08_b, 17, 12), R("chest_07_c", CHEST_08_c, 17, 12),
        R("chest_09", CHEST_10, 17, 12),     R("chest_09_b", CHEST_10_b, 17, 12),
        R("chest_10", CHEST_11, 17, 12),
        R("chest_10_b", CHEST_11_b, 17, 12), R("chest_11", CHEST_12, 17, 12),
    };
    return rows;
}
// Every row is 15 by 9 and none has a human cut, so the wearer makes no difference for boots. The
// ids are again one behind the sheets.
const Table& bootsRows() {
    static const Table rows = {
        R("", BOOTS_01, 15, 9),            R("boots_01", BOOTS_02, 15, 9),     R("boots_01_a", BOOTS_02_a, 15, 9),
        R("boots_01_b", BOOTS_02_b, 15, 9), R("boots_03", BOOTS_04, 15, 9),    R("boots_04", BOOTS_05, 15, 9),
        R("boots_05", BOOTS_06, 15, 9),     R("boots_06", BOOTS_07, 15, 9),    R("boots_07", BOOTS_08, 15, 9),
        R("boots_07_a", BOOTS_08_a, 15, 9), R("boots_07_b", BOOTS_08_b, 15, 9), R("boots_07_c", BOOTS_08_c, 15, 9),
        R("boots_08", BOOTS_09, 15, 9),     R("boots_09", BOOTS_10, 15, 9),    R("boots_09_a", BOOTS_10_a, 15, 9),
        R("boots_09_b", BOOTS_10_b, 15, 9), R("boots_09_c", BOOTS_10_c, 15, 9), R("boots_10", BOOTS_11, 15, 9),
        R("boots_10_a", BOOTS_11_a, 15, 9), R("boots_10_b", BOOTS_11_b, 15, 9), R("boots_11", BOOTS_12, 15, 9),
    };
    return rows;
}
// Unlike helms, chests and boots, the capes carry the same number as their sheets, apart from the
// hero's swapped pair. An id added here must also go into capeSideRows(), since cape() needs both.
const Table& capeRows() {
    static const Table rows = {
        R("cape_01", CAPE_01, 17, 16), R("cape_02", CAPE_02, 17, 16), R("cape_03", CAPE_03, 17, 16),
        R("cape_04", CAPE_04, 17, 16), R("cape_04_c", CAPE_04_c, 17, 16), R("cape_05", CAPE_05, 17, 16),
        R("cape_06", CAPE_06, 17, 16), R("cape_06_c", CAPE_06_c, 17, 16),
        // the two are swapped on the hero, not on the human
        H("cape_07", CAPE_08, 17, 16,          CAPE_07, 17, 16),
        H("cape_08", CAPE_07, 17, 16,          CAPE_08, 17, 16),
    };
    return rows;
}
// The side views hold the same ten ids as capeRows() and repeat the hero's swap of 07 and 08, so
// that both views of a cape show the same one.
const Table& capeSideRows() {
    static const Table rows = {
        R("cape_01", CAPESIDE_01, 15, 14), R("cape_02", CAPESIDE_02, 15, 14), R("cape_03", CAPESIDE_03, 15, 14),
        R("cape_04", CAPESIDE_04, 15, 14), R("cape_04_c", CAPESIDE_04_c, 15, 14), R("cape_05", CAPESIDE_05, 15, 14),
        R("cape_06", CAPESIDE_06, 15, 14), R("cape_06_c", CAPESIDE_06_c, 15, 14),
        H("cape_07", CAPESIDE_08, 15, 14,      CAPESIDE_07, 15, 14),
        H("cape_08", CAPESIDE_07, 15, 14,      CAPESIDE_08, 15, 14),
    };
    return rows;
}
// Swords, spears, hammers, axes and daggers. The human's cut is usually a narrower slice of the
// same sheet, as in "axe_01" with 13 instead of 14, but it can name another sheet: "axe_06" gives
// the human AXE_03.
const Table& eitherHandRows() {
    static const Table rows = {
        H("hammer_03", HAMMER_03, 12, 15,      HAMMER_03, 11, 15),
        H("axe_01", AXE_01, 14, 15,            AXE_01, 13, 15),
        H("axe_03", AXE_03, 16, 16,            AXE_03, 14, 16),
        H("axe_06", AXE_06, 16, 16,            AXE_03, 16, 16),
        R("sword_01", SWORD_01, 9, 15),     R("sword_01_z", BOW_STAFF_01, 9, 15), R("sword_01_a", SWORD_01_a, 9, 17),
        R("sword_02", SWORD_02, 9, 17),     R("sword_03", SWORD_03, 9, 18),     R("sword_04", SWORD_04, 9, 18),
        R("sword_05", SWORD_05, 9, 18),     R("sword_04_a", SWORD_04_a, 11, 20), R("sword_06", SWORD_06, 11, 20),
        R("sword_07", SWORD_07, 11, 22),    R("sword_08", SWORD_08, 11, 22),
        R("spear_01", SPEAR_01, 9, 26),     R("spear_02", SPEAR_02, 9, 27),     R("spear_03", SPEAR_03, 11, 28),
        R("spear_04", SPEAR_04, 11, 28),    R("spear_05", SPEAR_05, 9, 28),     R("spear_06", SPEAR_06, 15, 27),
        R("spear_07", SPEAR_07, 15, 27),    R("spear_08", SPEAR_08, 15, 27),
        R("hammer_01", HAMMER_01, 9, 14),   R("hammer_02", HAMMER_02, 10, 15),
        R("hammer_04", HAMMER_04, 11, 16),  R("hammer_05", HAMMER_05, 11, 15),  R("hammer_06", HAMMER_06, 16, 16),
        R("hammer_07", HAMMER_07, 13, 17),  R("hammer_08", HAMMER_08, 13, 17),
        R("axe_01_a", AXE_01_a, 17, 16),    R("axe_02", AXE_02, 14, 16),        R("axe_05", AXE_05, 16, 16),
        R("axe_07", AXE_07, 16, 16),        R("axe_08", AXE_08, 16, 16),        R("axe_04", AXE_04, 18, 17),
        R("dagger_01", DAGGER_01, 7, 12),   R("dagger_01_a", DAGGER_01_a, 7, 12), R("dagger_02", DAGGER_02, 7, 13),
        R("dagger_03", DAGGER_03, 7, 14),   R("dagger_04", DAGGER_04, 7, 14),   R("dagger_05", DAGGER_05, 7, 14),
        R("dagger_06", DAGGER_06, 9, 16),   R("dagger_07", DAGGER_07, 6, 16),   R("dagger_08", DAGGER_08, 6, 16),
    };
    return rows;
}
// Frames are 20 wide throughout and 26 or 28 high. "great_sword_03" is the one row where the
// wearer matters: 28 high for the hero, 26 for the human.
const Table& twoHandedRows() {
    static const Table rows = {
        H("great_sword_03", GREAT_SWORD_03, 20, 28, GREAT_SWORD_03, 20, 26),
        R("blade_01", BLADE_01, 20, 26), R("blade_02", BLADE_02, 20, 26), R("blade_03", BLADE_03, 20, 26),
        R("blade_04", BLADE_04, 20, 26), R("blade_05", BLADE_05, 20, 26), R("blade_06", BLADE_06, 20, 26),
        R("blade_07", BLADE_07, 20, 26), R("blade_08", BLADE_08, 20, 26),
        R("great_sword_01", GREAT_SWORD_01, 20, 26), R("great_sword_01_a", GREAT_SWORD_01_a, 20, 26),
        R("great_sword_02", GREAT_SWORD_02, 20, 26),
        R("great_sword_04", GREAT_SWORD_04, 20, 28), R("great_sword_05", GREAT_SWORD_05, 20, 28),
        R("great_sword_06", GREAT_SWORD_06, 20, 28), R("great_sword_07", GREAT_SWORD_07, 20, 28),
        R("great_sword_08", GREAT_SWORD_08, 20, 28),
        R("great_axe_01", GREAT_AXE_01, 20, 26), R("great_axe_02", GREAT_AXE_02, 20, 26),
        R("great_axe_03", GREAT_AXE_03, 20, 26), R("great_axe_04", GREAT_AXE_04, 20, 26),
        R("great_axe_05", GREAT_AXE_05, 20, 26), R("great_axe_06", GREAT_AXE_06, 20, 26),
        R("great_axe_07", GREAT_AXE_07, 20, 26), R("great_axe_08", GREAT_AXE_08, 20, 26),
    };
    return rows;
}
// Bows share one size, while each staff has a size matching its own picture. For "bow_04" the
// human gets BOW_03 and the hero BOW_04.
const Table& rangedRows() { // bows and staves
    static const Table rows = {
        H("bow_04", BOW_04, 9, 19,             BOW_03, 9, 19),
        R("bow_01", BOW_01, 9, 19), R("bow_02", BOW_02, 9, 19), R("bow_03", BOW_03, 9, 19),
        R("bow_05", BOW_05, 9, 19), R("bow_06", BOW_06, 9, 19), R("bow_07", BOW_07, 9, 19), R("bow_08", BOW_08, 9, 19),
        R("staff_01", STAFF_01, 6, 25),  R("staff_02", STAFF_02, 8, 26),  R("staff_03", STAFF_03, 10, 27),
        R("staff_04", STAFF_04, 12, 27), R("staff_05", STAFF_05, 12, 26), R("staff_06", STAFF_06, 11, 27),
        R("staff_07", STAFF_07, 10, 25), R("staff_08", STAFF_08, 10, 25),
    };
    return rows;
}
// Keyed by the staff's id, not by an id of the bolt. The numbers do not run in step: "staff_05"
// fires MAGICBOLT_07, "staff_04" uses MAGICGEM, and "staff_08" shares MAGICBOLT_01 with
// "staff_01".
const Table& boltRows() {
    static const Table rows = {
        R("staff_01", MAGICBOLT_01, 16, 16), R("staff_02", MAGICBOLT_02, 16, 16), R("staff_03", MAGICBOLT_03, 16, 16),
        R("staff_04", MAGICGEM, 16, 16),     R("staff_05", MAGICBOLT_07, 16, 16), R("staff_06", MAGICBOLT_05, 16, 16),
        R("staff_07", MAGICBOLT_06, 16, 16), R("staff_08", MAGICBOLT_01, 16, 16),
    };
    return rows;
}
// Shields and books share a table, so one search serves either kind. The eight book ids are the
// same as those in bookRows(), and a new book needs a row in both.
const Table& shieldBookRows() {
    static const Table rows = {
        H("shield_02", SHIELD_02, 12, 13,      SHIELD_02, 12, 14),
        H("shield_03", SHIELD_03, 12, 14,      SHIELD_03, 12, 15),
        R("shield_01", SHIELD_01, 12, 12),   R("shield_01_a", SHIELD_01_a, 12, 13),
        R("shield_04", SHIELD_04, 12, 14),   R("shield_06", SHIELD_06, 12, 14),
        R("shield_07", SHIELD_07, 12, 14),   R("shield_08", SHIELD_08, 12, 14),   R("shield_05", SHIELD_05, 13, 15),
        R("book_01", BOOK_01, 16, 16), R("book_02", BOOK_02, 16, 16), R("book_03", BOOK_03, 16, 16),
        R("book_04", BOOK_04, 16, 16), R("book_05", BOOK_05, 16, 16), R("book_06", BOOK_06, 16, 16),
        R("book_07", BOOK_07, 16, 16), R("book_08", BOOK_08, 16, 16),
    };
    return rows;
}

struct BookRow {
    std::string_view id;
    Book book;
};
// The optional number is left empty for "book_01" and "book_04", which keeps "no value" apart from
// a value of zero.
const std::vector<BookRow>& bookRows() {
    static const std::vector<BookRow> rows = {
        {"book_01", {"magic", std::nullopt}}, {"book_02", {"ice", 0.35}},      {"book_03", {"fire", 0.35}},
        {"book_04", {"gem", std::nullopt}},   {"book_05", {"poison", 0.075}},  {"book_06", {"lightning", 0.1}},
        {"book_07", {"chaos", 0.1}},          {"book_08", {"ghost", 0.1}},
    };
    return rows;
}
// clang-format on

#undef R
#undef H

} // namespace

// Gives a sheet for every layer, so unlike the lookups it has no empty result.
Sheet defaultSheet(Layer layer, Wearer wearer) {
    // Only the four layers whose human cut differs are answered here; the others, such as boots,
    // fall through to the switch and share the hero's cut.
    if (wearer == Wearer::human) {
        // The human's bare head and body are cut a row taller; its hidden cape and its bolt are its own.
        if (layer == Layer::helm) return {Assets::HELM_01, 15, 15};
        if (layer == Layer::chest) return {Assets::CHEST_01, 17, 12};
        if (layer == Layer::cape) return {Assets::CAPE_01, 17, 16};
        if (layer == Layer::magicBolt) return {Assets::MAGICBOLT_01, 16, 16};
    }
    switch (layer) {
    case Layer::helm:
        return {Assets::HELM_01, 15, 14};
    case Layer::chest:
        // The bare body's own cut: a shorter one would lift the cape and helm off the shoulders.
        return {Assets::CHEST_01, 17, 11};
    case Layer::cape:
        // Three pixels taller than the 17 by 16 cut of the listed capes and of the human's
        // default.
        return {Assets::CAPE_01, 17, 19};
    case Layer::capeSide:
        return {Assets::CAPESIDE_01, 15, 14};
    case Layer::boots:
        return {Assets::BOOTS_01, 15, 9};
    case Layer::plume:
        return {Assets::PLUME_01, 10, 10};
    case Layer::weapon_01:
        // The size is zero by zero here, while unlistedMainHand() gives the same sheet as 9 by 15,
        // so the two are not interchangeable.
        return {Assets::SWORD_01, 0, 0};
    case Layer::weapon_02:
        return {Assets::SHIELD_01, 12, 12};
    case Layer::arrow:
        return {Assets::ARROW, 16, 16};
    case Layer::arrows:
        return {Assets::ARROWS_01, 16, 16};
    case Layer::magicBolt:
        return {Assets::MAGICBOLT_01, 8, 8};
    case Layer::shadow:
        return {Assets::SHADOW_01, 13, 10};
    }
    // Reached only by a value that is none of the cases above; it repeats the hero's helm so that
    // the function always returns a sheet.
    return {Assets::HELM_01, 15, 14};
}

std::optional<Sheet> helm(std::string_view id, Wearer wearer) {
    return lookup(helmRows(), id, wearer);
}
// Takes no wearer, so lookup() uses its default and answers with the hero's cut even where a human
// one is listed.
std::optional<Sheet> spinHelm(std::string_view id) {
    // The spin cuts the hood one row shorter.
    if (id == "helm_07_a") return Sheet{Assets::HELM_08_a, 15, 13};
    return lookup(helmRows(), id);
}
std::optional<Sheet> chest(std::string_view id, Wearer wearer) {
    return lookup(chestRows(), id, wearer);
}
std::optional<Sheet> spinChest(std::string_view id) {
    // The hero's ordinary cut of this chest is 17 by 12; the spin uses the height that the human's
    // row has.
    if (id == "chest_08") return Sheet{Assets::CHEST_09, 17, 14};
    return lookup(chestRows(), id);
}
std::optional<Sheet> boots(std::string_view id, Wearer wearer) {
    return lookup(bootsRows(), id, wearer);
}
std::optional<CapeSheets> cape(std::string_view id, Wearer wearer) {
    const auto c = lookup(capeRows(), id, wearer), s = lookup(capeSideRows(), id, wearer);
    // Both views or nothing: a caller never gets a front view without its side view.
    if (!c || !s) return std::nullopt;
    return CapeSheets{*c, *s};
}
std::optional<Sheet> eitherHand(std::string_view id, Wearer wearer) {
    return lookup(eitherHandRows(), id, wearer);
}
// Searches the three weapon tables in turn. No id stands in two of them, so the order does not
// affect the result today; if one were repeated, the earlier table would win. Shields and books
// are not searched.
std::optional<Sheet> mainHand(std::string_view id, Wearer wearer) {
    if (auto s = lookup(eitherHandRows(), id, wearer)) return s;
    if (auto s = lookup(twoHandedRows(), id, wearer)) return s;
    return lookup(rangedRows(), id, wearer);
}
std::optional<Sheet> shieldOrBook(std::string_view id, Wearer wearer) {
    return lookup(shieldBookRows(), id, wearer);
}
// Bows have no row here, so a bow's id gives nullopt, as does any other id that is not a listed
// staff.
std::optional<Sheet> staffBolt(std::string_view id) {
    return lookup(boltRows(), id);
}
std::optional<Book> book(std::string_view id) {
    for (const BookRow& r : bookRows())
        if (r.id == id) return r.book;
    return std::nullopt;
}

// The same sheet and size as the row for "sword_01".
Sheet unlistedMainHand() {
    return {Assets::SWORD_01, 9, 15};
}

std::vector<Row> allRows() {
    // Frames named: one per facing for helm and chest; three per facing for boots; the cape's four
    // facings and two walking-up frames; the flap's four; the off-hand facings 0 to 3; the two-hander's
    // swing, guard and back frames; one picture for bows and staves; the bolt's seven. The human's own
    // cuts are listed too, against the same counts.
    std::vector<Row> out;
    // Adds the hero's cuts of a table first, then the human's under a separate label. An item with
    // both appears twice: the ten capes yield twelve rows, since two of them have a human cut. A
    // table without human cuts adds nothing under its human label.
    auto from = [&out](const char* table, const char* humanTable, const Table& rows, int frames) {
        for (const Entry& e : rows) out.push_back({table, e.id, e.sheet, frames});
        for (const Entry& e : rows)
            if (e.human) out.push_back({humanTable, e.id, *e.human, frames});
    };
    // The frame count holds for a whole table, so a new row is listed with the count of its
    // neighbours.
    from("helm", "human helm", helmRows(), 4);
    from("chest", "human chest", chestRows(), 4);
    from("boots", "human boots", bootsRows(), 12);
    from("cape", "human cape", capeRows(), 6);
    from("capeSide", "human capeSide", capeSideRows(), 4);
    from("either hand", "human either hand", eitherHandRows(), 4);
    from("two-handed", "human two-handed", twoHandedRows(), 3);
    from("bow or staff", "human bow or staff", rangedRows(), 1);
    from("bolt", "human bolt", boltRows(), 7);
    from("shield or book", "human shield or book", shieldBookRows(), 4);
    // The spin cuts are written out in spinHelm() and spinChest() rather than in a table, so they
    // are repeated here by hand. A change to either function must be made here as well.
    out.push_back({"spin helm", "helm_07_a", {Assets::HELM_08_a, 15, 13}, 4});
    out.push_back({"spin chest", "chest_08", {Assets::CHEST_09, 17, 14}, 4});
    return out;
}

} // namespace equipment
