/*
 * Answers two lookups for the level checks: what an item identifier costs, and whether a name is a
 * field of the character sheet. The price table is put together in code from compact rows, one per
 * weapon kind or armour set, whose identifiers are composed from a prefix and a two-digit number
 * or row name. Both tables are built on first use and are read-only afterwards, so the functions
 * can be called in any order.
 */
#include "Catalogue.h"

#include <array>
#include <map>
#include <set>
#include <string>

namespace levelcheck {

namespace {

// Pads to two digits, so 3 gives "03"; identifiers are matched as text, and "sword_3" would not be
// found.
std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::map<std::string, int, std::less<>> makeCatalogue() {
    std::map<std::string, int, std::less<>> c;
    struct Weapon {
        const char* kind;
        // Position 0 is the price of number 01: the bow row makes "bow_01" cost 10 and "bow_02"
        // cost 250.
        std::array<int, 8> cost;
    };
    static const Weapon weapons[] = {
        {"bow", {10, 250, 250, 250, 250, 250, 250, 250}},
        {"staff", {12, 300, 350, 350, 0, 0, 0, 0}},
        {"sword", {8, 250, 300, 300, 300, 666, 666, 666}},
        {"spear", {9, 0, 100, 0, 0, 0, 0, 0}},
        {"axe", {7, 0, 0, 0, 0, 0, 0, 0}},
        {"hammer", {5, 0, 0, 0, 0, 0, 0, 0}},
        {"great_sword", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"blade", {0, 0, 100, 0, 0, 0, 0, 0}},
        {"great_axe", {0, 0, 100, 0, 0, 0, 0, 0}},
        {"dagger", {5, 0, 0, 0, 0, 0, 0, 0}},
    };
    // A zero is entered like any other price, so all eight numbers of a kind exist; leaving them
    // out would turn a free item into an unknown one.
    for (const Weapon& w : weapons)
        for (int t = 1; t <= 8; ++t) c[std::string(w.kind) + "_" + two(t)] = w.cost[std::size_t(t - 1)];
    c["sword_01_a"] = 0;
    c["axe_01_a"] = 0;
    c["great_sword_01_a"] = 0;
    c["sword_04_a"] = 666;
    c["sword_01_z"] = 0;

    c["shield_01"] = 8;
    c["shield_01_a"] = 0;
    c["shield_02"] = 0;
    for (int t = 3; t <= 8; ++t) c["shield_" + two(t)] = 350;
    for (int t = 1; t <= 8; ++t) c["book_" + two(t)] = 0;

    struct Armour {
        const char* row;
        int helm, chest, boots; // -1: no such piece
    };
    static const Armour armour[] = {
        {"01", 16, 16, 16},    {"01_a", 16, 16, 16},  {"01_b", 16, 16, 16}, {"03", 0, 0, 0},
        {"04", 0, 0, 0},       {"05", 300, 450, 250}, {"05_a", 64, -1, -1}, {"05_b", 300, -1, -1},
        {"06", 16, 16, 16},    {"07", 16, 16, 16},    {"07_a", 16, 16, 16}, {"07_b", 16, 16, 16},
        {"07_c", 16, 16, 16},  {"08", 250, 300, 150}, {"09", 0, 0, 0},      {"09_a", 0, 300, 150},
        {"09_b", 0, 300, 150}, {"09_c", 0, 300, 150}, {"10", 0, 300, 150},  {"10_a", 0, 300, 150},
        {"10_b", 0, 300, 150}, {"11", 0, 300, 150},
    };
    for (const Armour& a : armour) {
        // A -1 in the table leaves the identifier out: row "05_a" yields "helm_05_a" at 64 but no
        // chest or boots.
        if (a.helm >= 0) c[std::string("helm_") + a.row] = a.helm;
        if (a.chest >= 0) c[std::string("chest_") + a.row] = a.chest;
        if (a.boots >= 0) c[std::string("boots_") + a.row] = a.boots;
    }
    for (const char* cape : {"cape_01", "cape_03", "cape_04", "cape_04_c", "cape_05", "cape_06_c", "cape_06",
                             "cape_07", "cape_08"})
        c[cape] = 0;
    c["cape_02"] = 8;
    for (int t = 1; t <= 8; ++t) {
        c["ring_" + two(t)] = 0;
        c["amulet_" + two(t)] = 0;
    }
    for (const char* rune : {"rune_dex", "rune_str", "rune_int", "rune_spi", "rune_hp"}) c[rune] = 16;
    return c;
}

} // namespace

const std::map<std::string, int, std::less<>>& catalogue() {
    static const auto c = makeCatalogue();
    return c;
}

// The map's transparent comparison lets a string_view be looked up without building a string.
// Callers must tell -1, unknown, from 0, free.
int itemCost(std::string_view id) {
    const auto it = catalogue().find(id);
    return it == catalogue().end() ? -1 : it->second;
}

int catalogueSize() {
    return int(catalogue().size());
}

bool isPlayerStatsField(std::string_view name) {
    // The set holds views, not copies, so the generated names must stay in place for as long as
    // the program runs.
    static const std::set<std::string_view> fields = [] {
        std::set<std::string_view> s;
        for (std::size_t i = 0; i < playerStatsFieldCount; ++i) s.insert(playerStatsFields[i]);
        return s;
    }();
    return fields.count(name) != 0;
}

} // namespace levelcheck
