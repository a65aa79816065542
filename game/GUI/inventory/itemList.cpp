/*
 * Expands a short item record (identifier, two affix indices, level) into a full item. The work
 * runs in a fixed order on one shared static result: reset, base row and kind, affixes of the
 * item's rarity, then the level. Each step builds on the one before, so changing the order changes
 * the numbers. generate() hands out a copy, because the next call overwrites the shared result.
 * The identifier finds the row by exact match but the kind by its first word, so an identifier
 * without a row can still have a kind.
 */
#include "GUI/inventory/itemList.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

using S = ItemStats;
using Field = std::int32_t ItemStats::*;

// A member pointer and an amount let the tables name a stat as data: {&S::armor, 5} stands for
// five armor. A null field marks an unused entry.
struct Bonus {
    Field field = nullptr;
    std::int32_t amount = 0;
};

// One row of the base-stat table: what the identifier gives before rarity, affixes and level.
struct Row {
    // The lookup key, compared whole: "helm_05" and "helm_05_a" are separate items.
    std::string_view id;
    std::string_view name;
    // Picks the row of kRarities, and through it the colour and the affix lists.
    std::int32_t rarity;
    std::int32_t frame;
    std::int32_t cost;
    std::int32_t damage;
    // Up to three bonuses, with the rest left null. helm_05_a fills all three: dodge 5, dex 1 and
    // runSpeed 50.
    Bonus base[3];
};

using W = WeaponClass;

// One row per kind word, in catalogue order. No word begins another, so the first row whose word begins
// an identifier is its only one, with or without the "_" and tier that follow in the catalogue.
// clang-format off
constexpr ItemKind kKinds[] = {
    // word          cat       type       scale     icon          class         speed  2-hand light sheath back
    {"bow",         "weapon", "bow",     "dex",    "ICONWEAPON", W::bow,       0.04},
    {"staff",       "weapon", "staff",   "int",    "ICONWEAPON", W::staff,     0.04},
    {"great_axe",   "weapon", "2hand",   "str",    "ICONWEAPON", W::twoHanded, 0.045, 25, false, 0.01, 1},
    {"great_sword", "weapon", "2hand",   "strdex", "ICONWEAPON", W::twoHanded, 0.05,  15},
    {"blade",       "weapon", "2hand",   "dex",    "ICONWEAPON", W::twoHanded, 0.055, 0,  true,  0.7},
    {"hammer",      "weapon", "1hand",   "spi",    "ICONWEAPON", W::oneHanded, 0.06,  10},
    {"axe",         "weapon", "1hand",   "str",    "ICONWEAPON", W::oneHanded, 0.065, 5},
    {"sword",       "weapon", "1hand",   "strdex", "ICONWEAPON", W::oneHanded, 0.07},
    {"spear",       "weapon", "1hand",   "strdex", "ICONWEAPON", W::spear,     0.075},
    {"dagger",      "weapon", "dagger",  "dex",    "ICONWEAPON", W::dagger,    0.08},
    {"shield",      "shield", "offhand", "",       "ICONSHIELD", W::shield},
    {"book",        "shield", "offhand", "",       "ICONBOOK",   W::book},
    {"helm",        "helm",   "helm",    "",       "ICONARMOR"},
    {"chest",       "chest",  "chest",   "",       "ICONARMOR"},
    {"boots",       "boots",  "boots",   "",       "ICONARMOR"},
    {"cape",        "cape",   "cape",    "",       "ICONCAPE"},
    {"ring",        "ring",   "ring",    "",       "ICONRING"},
    {"amulet",      "amulet", "amulet",  "",       "ICONAMULET"},
    {"rune",        "rune",   "rune",    "",       "ICONRUNE"},
};
// Stands in when no kind word matches, so kindOf() can return a reference in every case.
constexpr ItemKind kNoKind{};

// Weapon frames: 10 x (tier - 1) + the kind's column at tiers 01 to 06, 10 x tier + column + 1 at 07 and
// 08 (frames 60 to 70 hold the special weapons). Weapon rarity: -1 at tier 01, tier - 1 above.
constexpr Row kRows[] = {
    // Weapons, tiers 01 to 08 of the ten kinds
    {"bow_01", "Short Bow", -1, 6, 10, 4, {}},
    {"bow_02", "Long Bow", 1, 16, 250, 6, {}},
    {"bow_03", "Bow", 2, 26, 250, 8, {}},
    {"bow_04", "Bow", 3, 36, 250, 10, {}},
    {"bow_05", "Bow", 4, 46, 250, 12, {}},
    {"bow_06", "Bow", 5, 56, 250, 14, {}},
    {"bow_07", "Bow", 6, 77, 250, 16, {}},
    {"bow_08", "Bow", 7, 87, 250, 22, {}},
    {"staff_01", "Walking Stick", -1, 7, 12, 4, {}},
    {"staff_02", "Staff", 1, 17, 300, 5, {}},
    {"staff_03", "Staff", 2, 27, 350, 6, {}},
    {"staff_04", "Staff", 3, 37, 350, 7, {}},
    {"staff_05", "Staff", 4, 47, 0, 8, {}},
    {"staff_06", "Staff", 5, 57, 0, 9, {}},
    {"staff_07", "Staff", 6, 78, 0, 10, {}},
    {"staff_08", "Staff", 7, 88, 0, 11, {}},
    {"sword_01", "Short Sword", -1, 1, 8, 8, {}},
    {"sword_02", "Blue Sword", 1, 11, 250, 9, {}},
    {"sword_03", "Sword", 2, 21, 300, 10, {}},
    {"sword_04", "Sword", 3, 31, 300, 11, {}},
    {"sword_05", "Sword", 4, 41, 300, 12, {}},
    {"sword_06", "Sword", 5, 51, 666, 13, {}},
    {"sword_07", "Sword", 6, 72, 666, 14, {}},
    {"sword_08", "Sword", 7, 82, 666, 15, {}},
    {"spear_01", "Mercenary Spear", -1, 5, 9, 4, {}},
    {"spear_02", "Blue Spear", 1, 15, 0, 5, {}},
    {"spear_03", "Spear", 2, 25, 100, 6, {}},
    {"spear_04", "Spear", 3, 35, 0, 7, {}},
    {"spear_05", "Spear", 4, 45, 0, 8, {}},
    {"spear_06", "Spear", 5, 55, 0, 9, {}},
    {"spear_07", "Spear", 6, 76, 0, 10, {}},
    {"spear_08", "Spear", 7, 86, 0, 11, {}},
    {"axe_01", "Warrior Axe", -1, 0, 7, 9, {}},
    {"axe_02", "Axe", 1, 10, 0, 10, {}},
    {"axe_03", "Axe", 2, 20, 0, 11, {}},
    {"axe_04", "Axe", 3, 30, 0, 12, {}},
    {"axe_05", "Axe", 4, 40, 0, 13, {}},
    {"axe_06", "Axe", 5, 50, 0, 14, {}},
    {"axe_07", "Axe", 6, 71, 0, 15, {}},
    {"axe_08", "Axe", 7, 81, 0, 18, {}},
    {"hammer_01", "Priest Hammer", -1, 2, 5, 4, {}},
    {"hammer_02", "Hammer", 1, 12, 0, 5, {}},
    {"hammer_03", "Hammer", 2, 22, 0, 6, {}},
    {"hammer_04", "Hammer", 3, 32, 0, 7, {}},
    {"hammer_05", "Hammer", 4, 42, 0, 8, {}},
    {"hammer_06", "Hammer", 5, 52, 0, 9, {}},
    {"hammer_07", "Hammer", 6, 73, 0, 10, {}},
    {"hammer_08", "Hammer", 7, 83, 0, 11, {}},
    {"great_sword_01", "Great Sword", -1, 9, 0, 22, {}},
    {"great_sword_02", "G.Sword", 1, 19, 0, 23, {}},
    {"great_sword_03", "G.Sword", 2, 29, 0, 24, {}},
    {"great_sword_04", "G.Sword", 3, 39, 0, 25, {}},
    {"great_sword_05", "G.Sword", 4, 49, 0, 26, {}},
    {"great_sword_06", "G.Sword", 5, 59, 0, 27, {}},
    {"great_sword_07", "G.Sword", 6, 80, 0, 28, {}},
    {"great_sword_08", "G.Sword", 7, 90, 0, 28, {}},
    {"blade_01", "Blade", -1, 4, 0, 12, {}},
    {"blade_02", "Blade", 1, 14, 0, 13, {}},
    {"blade_03", "Blade", 2, 24, 100, 14, {}},
    {"blade_04", "Blade", 3, 34, 0, 15, {}},
    {"blade_05", "Blade", 4, 44, 0, 16, {}},
    {"blade_06", "Blade", 5, 54, 0, 17, {}},
    {"blade_07", "Blade", 6, 75, 0, 18, {}},
    {"blade_08", "Blade", 7, 85, 0, 19, {}},
    {"great_axe_01", "Great Axe", -1, 8, 0, 24, {}},
    {"great_axe_02", "G.Axe", 1, 18, 0, 25, {}},
    {"great_axe_03", "G.Axe", 2, 28, 100, 26, {}},
    {"great_axe_04", "G.Axe", 3, 38, 0, 27, {}},
    {"great_axe_05", "G.Axe", 4, 48, 0, 28, {}},
    {"great_axe_06", "G.Axe", 5, 58, 0, 29, {}},
    {"great_axe_07", "G.Axe", 6, 79, 0, 29, {}},
    {"great_axe_08", "G.Axe", 7, 89, 0, 30, {}},
    {"dagger_01", "Thief Dagger", -1, 3, 5, 4, {}},
    {"dagger_02", "Dagger", 1, 13, 0, 5, {}},
    {"dagger_03", "Dagger", 2, 23, 0, 6, {}},
    {"dagger_04", "Dagger", 3, 33, 0, 7, {}},
    {"dagger_05", "Dagger", 4, 43, 0, 8, {}},
    {"dagger_06", "Dagger", 5, 53, 0, 9, {}},
    {"dagger_07", "Dagger", 6, 74, 0, 10, {}},
    {"dagger_08", "Dagger", 7, 84, 0, 11, {}},
    // Special weapons
    {"sword_01_a", "Sword", -2, 61, 0, 8, {}},
    {"axe_01_a", "Axe", -2, 60, 0, 9, {{&S::holy, 5}}},
    {"great_sword_01_a", "G.Sword", -2, 69, 0, 22, {{&S::holy, 5}}},
    {"sword_04_a", "Sword", 3, 31, 666, 11, {}},
    {"sword_01_z", "Bronze Sword", -1, 70, 0, 6, {}},
    // Shields and books
    {"shield_01", "Wood Shield", -1, 0, 8, 0, {{&S::armor, 4}, {&S::block, 5}}},
    {"shield_01_a", "Shield", -2, 5, 0, 0, {{&S::block, 10}, {&S::holy, 5}}},
    {"shield_02", "Shield", 1, 1, 0, 0, {{&S::armor, 8}, {&S::block, 10}}},
    {"shield_03", "Shield", 2, 2, 350, 0, {{&S::armor, 10}, {&S::block, 15}}},
    {"shield_04", "Shield", 3, 3, 350, 0, {{&S::armor, 15}, {&S::magicArmor, 25}}},
    {"shield_05", "Shield", 4, 4, 350, 0, {{&S::armor, 15}, {&S::block, 15}}},
    {"shield_06", "Shield", 5, 6, 350, 0, {{&S::armor, 15}, {&S::block, 15}}},
    {"shield_07", "Shield", 6, 7, 350, 0, {{&S::armor, 15}, {&S::block, 15}}},
    {"shield_08", "Shield", 7, 8, 350, 0, {{&S::armor, 15}, {&S::block, 15}}},
    {"book_01", "Book", -1, 0, 0, 0, {{&S::proc, 5}}},
    {"book_02", "Ice", 1, 1, 0, 0, {{&S::proc, 6}}},
    {"book_03", "Fire", 2, 2, 0, 0, {{&S::proc, 7}}},
    {"book_04", "Gem", 3, 3, 0, 0, {{&S::proc, 8}}},
    {"book_06", "Heart", 5, 4, 0, 0, {{&S::proc, 10}}},
    {"book_05", "Skull", 4, 5, 0, 0, {{&S::proc, 10}}},
    {"book_07", "Idol", 6, 6, 0, 0, {{&S::proc, 11}}},
    {"book_08", "Shard", 6, 7, 0, 0, {{&S::proc, 12}}},
    // Helms, chests and boots by tier and variant
    {"helm_01", "Bone Helm", -1, 0, 16, 0, {{&S::armor, 5}}},
    {"chest_01", "Bone Cuirass", -1, 1, 16, 0, {{&S::armor, 5}}},
    {"boots_01", "Bone Greaves", -1, 2, 16, 0, {{&S::armor, 5}}},
    {"helm_01_a", "Thief Hood", -1, 3, 16, 0, {{&S::dodge, 5}}},
    {"chest_01_a", "Thief Garb", -1, 4, 16, 0, {{&S::dodge, 5}}},
    {"boots_01_a", "Thief Boots", -1, 5, 16, 0, {{&S::dodge, 5}}},
    {"helm_01_b", "Beggar's Hood", -1, 28, 16, 0, {{&S::phase, 5}}},
    {"chest_01_b", "Beggar's Tunic", -1, 24, 16, 0, {{&S::phase, 5}}},
    {"boots_01_b", "Beggar's Wraps", -1, 29, 16, 0, {{&S::phase, 5}}},
    {"helm_03", "Pointy Hat", 1, 6, 0, 0, {{&S::magicArmor, 10}}},
    {"chest_03", "Light Robe", 1, 7, 0, 0, {{&S::magicArmor, 10}}},
    {"boots_03", "Light Treads", 1, 8, 0, 0, {{&S::magicArmor, 10}}},
    {"helm_04", "Blue Helm", 1, 9, 0, 0, {{&S::armor, 10}}},
    {"chest_04", "Blue Cuirass", 1, 10, 0, 0, {{&S::armor, 10}}},
    {"boots_04", "Blue Greaves", 1, 11, 0, 0, {{&S::armor, 10}}},
    {"helm_05", "Helm", 2, 12, 300, 0, {{&S::armor, 10}}},
    {"chest_05", "Cuirass", 2, 13, 450, 0, {{&S::armor, 10}}},
    {"boots_05", "Boots", 2, 14, 250, 0, {{&S::armor, 10}}},
    {"helm_05_a", "Hood", 2, 25, 64, 0, {{&S::dodge, 5}, {&S::dex, 1}, {&S::runSpeed, 50}}},
    {"helm_05_b", "Guise", 2, 26, 300, 0, {{&S::magicArmor, 10}}},
    {"helm_06", "Helm", -2, 15, 16, 0, {{&S::armor, 10}, {&S::holy, 5}}},
    {"chest_06", "Cuirass", -2, 16, 16, 0, {{&S::armor, 10}, {&S::holy, 5}}},
    {"boots_06", "Boots", -2, 17, 16, 0, {{&S::armor, 10}, {&S::holy, 5}}},
    {"helm_07", "Helm", 3, 18, 16, 0, {{&S::armor, 15}}},
    {"chest_07", "Cuirass", 3, 19, 16, 0, {{&S::armor, 15}}},
    {"boots_07", "Boots", 3, 20, 16, 0, {{&S::armor, 15}}},
    {"helm_07_a", "Hood", 3, 51, 16, 0, {{&S::dodge, 5}}},
    {"chest_07_a", "Jacket", 3, 52, 16, 0, {{&S::dodge, 5}}},
    {"boots_07_a", "Boots", 3, 53, 16, 0, {{&S::dodge, 5}}},
    {"helm_07_b", "Hat", 3, 54, 16, 0, {{&S::phase, 5}}},
    {"chest_07_b", "Robe", 3, 55, 16, 0, {{&S::phase, 5}}},
    {"boots_07_b", "Treads", 3, 56, 16, 0, {{&S::phase, 5}}},
    {"helm_07_c", "Helmet", 3, 57, 16, 0, {{&S::crit, 5}}},
    {"chest_07_c", "Suit", 3, 58, 16, 0, {{&S::crit, 5}}},
    {"boots_07_c", "Boots", 3, 59, 16, 0, {{&S::crit, 5}}},
    {"helm_08", "Hood", 4, 21, 250, 0, {{&S::dodge, 10}}},
    {"chest_08", "Cloak", 4, 22, 300, 0, {{&S::dodge, 10}}},
    {"boots_08", "Boots", 4, 23, 150, 0, {{&S::dodge, 10}}},
    {"helm_09", "Helm", 5, 30, 0, 0, {{&S::armor, 20}}},
    {"chest_09", "Cuirass", 5, 31, 0, 0, {{&S::armor, 20}}},
    {"boots_09", "Boots", 5, 32, 0, 0, {{&S::armor, 20}}},
    {"helm_09_a", "Hood", 5, 42, 0, 0, {{&S::dodge, 5}}},
    {"chest_09_a", "Jacket", 5, 43, 300, 0, {{&S::dodge, 5}}},
    {"boots_09_a", "Boots", 5, 44, 150, 0, {{&S::dodge, 5}}},
    {"helm_09_b", "Hat", 5, 45, 0, 0, {{&S::phase, 5}}},
    {"chest_09_b", "Robe", 5, 46, 300, 0, {{&S::phase, 5}}},
    {"boots_09_b", "Boots", 5, 47, 150, 0, {{&S::phase, 5}}},
    {"helm_09_c", "Mask", 5, 60, 0, 0, {{&S::armor, 5}}},
    {"chest_09_c", "Armor", 5, 61, 300, 0, {{&S::armor, 5}}},
    {"boots_09_c", "Greaves", 5, 62, 150, 0, {{&S::armor, 5}}},
    {"helm_10", "Helm", 6, 33, 0, 0, {{&S::armor, 20}}},
    {"chest_10", "Cuirass", 6, 34, 300, 0, {{&S::armor, 20}}},
    {"boots_10", "Boots", 6, 35, 150, 0, {{&S::armor, 20}}},
    {"helm_10_a", "Hood", 6, 39, 0, 0, {{&S::dodge, 5}}},
    {"chest_10_a", "Jacket", 6, 40, 300, 0, {{&S::dodge, 5}}},
    {"boots_10_a", "Boots", 6, 41, 150, 0, {{&S::dodge, 5}}},
    {"helm_10_b", "Hat", 6, 48, 0, 0, {{&S::phase, 5}}},
    {"chest_10_b", "Robe", 6, 49, 300, 0, {{&S::phase, 5}}},
    {"boots_10_b", "Treads", 6, 50, 150, 0, {{&S::phase, 5}}},
    {"helm_11", "Hood", 7, 36, 0, 0, {{&S::dodge, 5}}},
    {"chest_11", "Cuirass", 7, 37, 300, 0, {{&S::dodge, 5}}},
    {"boots_11", "Boots", 7, 38, 150, 0, {{&S::dodge, 5}}},
    // Capes, rings and amulets
    {"cape_01", "Beggar's Cape", -1, 0, 0, 0, {}},
    {"cape_02", "Cape", 1, 1, 8, 0, {{&S::armor, 5}}},
    {"cape_03", "Cape", 2, 2, 0, 0, {}},
    {"cape_04", "Cape", 3, 3, 0, 0, {}},
    {"cape_04_c", "Cape", 3, 8, 0, 0, {}},
    {"cape_05", "Cape", 4, 4, 0, 0, {}},
    {"cape_06_c", "Cape", 5, 9, 0, 0, {}},
    {"cape_06", "Cape", 5, 6, 0, 0, {}},
    {"cape_07", "Cape", 6, 7, 0, 0, {}},
    {"cape_08", "Cape", 7, 5, 0, 0, {}},
    {"ring_01", "Ring", -1, 0, 0, 0, {}},
    {"ring_02", "Ring", 1, 1, 0, 0, {{&S::armor, 5}}},
    {"ring_03", "Ring", 2, 2, 0, 0, {}},
    {"ring_04", "Ring", 3, 3, 0, 0, {}},
    {"ring_05", "Ring", 4, 5, 0, 0, {}},
    {"ring_06", "Ring", 5, 4, 0, 0, {}},
    {"ring_07", "Ring", 6, 6, 0, 0, {}},
    {"ring_08", "Ring", 7, 7, 0, 0, {}},
    {"amulet_01", "Amulet", -1, 0, 0, 0, {}},
    {"amulet_02", "Amulet", 1, 1, 0, 0, {{&S::armor, 5}}},
    {"amulet_03", "Amulet", 2, 2, 0, 0, {}},
    {"amulet_04", "Amulet", 3, 3, 0, 0, {}},
    {"amulet_05", "Amulet", 4, 4, 0, 0, {}},
    {"amulet_06", "Amulet", 5, 5, 0, 0, {}},
    {"amulet_07", "Amulet", 6, 6, 0, 0, {}},
    {"amulet_08", "Amulet", 7, 7, 0, 0, {}},
    // Runes: +1 of the stat the identifier names
    {"rune_dex", "Dexterity Rune", 3, 0, 16, 0, {{&S::dex, 1}}},
    {"rune_str", "Strength Rune", 3, 1, 16, 0, {{&S::str, 1}}},
    {"rune_int", "Intellegence Rune", 3, 2, 16, 0, {{&S::intell, 1}}},
    {"rune_spi", "Spirit Rune", 3, 3, 16, 0, {{&S::spi, 1}}},
    {"rune_hp", "Constitution Rune", 3, 3, 16, 0, {{&S::hp, 1}}},
};

// An affix list: six names, each with the one field it raises. The effect belongs to the name, so a
// name means the same in every rarity that uses its list.
struct AffixList {
    // names and effects run in parallel: one index picks both, so reordering either array alone
    // would give names the wrong effect.
    std::array<std::string_view, 6> names;
    // Records hold only the index, so moving an entry changes the affix of items already recorded
    // with it.
    std::array<Bonus, 6> effects;
};

// Prefixes of rarities 1 and -1. All six fields also grow with the level in statLevel(), so
// "Heavy" on a level 3 item gives 1 + 3 = 4 str when its base has none.
constexpr AffixList P1 = {{"Enchanted", "Heavy", "Swift", "Blessed", "Tough", "Deadly"},
                          {{{&S::intell, 1}, {&S::str, 1}, {&S::dex, 1}, {&S::spi, 1}, {&S::hp, 1}, {&S::damageItem, 1}}}};
// Prefixes of rarities 3, 2 and -2. None of these fields grows with the level, so "Sharp" adds 5
// crit at level 0 and at level 9 alike.
constexpr AffixList P2 = {{"Quick", "Guarded", "Strong", "Sharp", "Magic", "Agile"},
                          {{{&S::runSpeed, 10}, {&S::parry, 5}, {&S::cleave, 5}, {&S::crit, 5}, {&S::proc, 5}, {&S::dodge, 5}}}};
// Prefixes of rarities 6 and 4, a flat 10 each whatever the level.
constexpr AffixList P3 = {{"Black", "Demon", "Evil", "Immortal", "King's", "Vampiric"},
                          {{{&S::stun, 10}, {&S::berserk, 10}, {&S::chop, 10}, {&S::regen, 10}, {&S::buff, 10}, {&S::lifeSteal, 10}}}};
// Prefixes of rarities 7 and 5, again a flat 10. "Thirsty" raises the same field by the same
// amount as "Vampiric" in the list above.
constexpr AffixList P4 = {{"Hidden", "Master", "Archmage", "Paladin", "Assassin", "Thirsty"},
                          {{{&S::superCrit, 10}, {&S::superCleave, 10}, {&S::superProc, 10}, {&S::superSmite, 10}, {&S::deathStrike, 10}, {&S::lifeSteal, 10}}}};
// Suffixes of rarities 3 and 2. Unlike the prefixes of these rarities, all six fields grow with
// the level: "the Ox" at level 4 gives 10 + 4 = 14 hp on an item without base hp.
constexpr AffixList S2 = {{"Madness", "Blood", "Thieves", "the Cross", "the Ox", "Power"},
                          {{{&S::intell, 1}, {&S::str, 1}, {&S::dex, 1}, {&S::spi, 1}, {&S::hp, 10}, {&S::damageItem, 1}}}};
// Suffixes of rarities 6 and 4, on the same six fields in the same order as S2 but with larger
// amounts.
constexpr AffixList S3 = {{"the Stars", "Death", "a King", "a God", "the Living", "the Devil"},
                          {{{&S::intell, 5}, {&S::str, 5}, {&S::dex, 5}, {&S::spi, 5}, {&S::hp, 20}, {&S::damageItem, 10}}}};
// Suffixes of rarities 7 and 5. At level 2 "the Titan" gives 10 + 2 = 12 str on an item without
// base str.
constexpr AffixList S4 = {{"the Night", "the Titan", "the Noose", "the Sun", "the Hermit", "the Accuser"},
                          {{{&S::intell, 10}, {&S::str, 10}, {&S::dex, 10}, {&S::spi, 10}, {&S::hp, 30}, {&S::damageItem, 20}}}};

// Ties a rarity code to its colour and affix lists. suffixes may be null, for a rarity that takes
// no suffix; prefixes must be set, since mods() reads its names without a test.
struct Rarity {
    std::int32_t code;
    std::uint32_t color;
    const AffixList* prefixes;
    const AffixList* suffixes;
};

// Codes are unique, so the order of the rows does not matter. There is no row for 0, which is how
// mods() recognises an item that was not found in the table. A new code in kRows needs a row here,
// or its items get neither colour nor affixes.
constexpr Rarity kRarities[] = {
    {7,  Global::colorghostBlue,  &P4, &S4},
    {6,  Global::colorBlackItems, &P3, &S3},
    {5,  Global::colorRed,        &P4, &S4},
    {4,  Global::colorgreenitem,  &P3, &S3},
    {3,  Global::purple,          &P2, &S2},
    {2,  Global::orange,          &P2, &S2},
    {1,  Global::colorItemBlue,   &P1, nullptr},
    {-1, Global::colorGrey,       &P1, nullptr},
    {-2, Global::colorGrey,       &P2, nullptr},
};
// clang-format on

// The nine tier-01 armour pieces that take a prefix when their record has none.
constexpr std::pair<std::string_view, std::int32_t> kFilledPrefixes[] = {
    {"helm_01", 0},    {"chest_01", 0},  {"boots_01", 0},   {"helm_01_b", 0},  {"chest_01_b", 0},
    {"boots_01_b", 0}, {"helm_01_a", 2}, {"chest_01_a", 2}, {"boots_01_a", 2},
};

const Row* findRow(std::string_view id) {
    // Built on the first call and kept. The keys and pointers refer to the constexpr table, which
    // lives as long as the program, so they stay valid. If an identifier stood in the table twice,
    // emplace would keep the first row.
    static const std::unordered_map<std::string_view, const Row*> index = [] {
        std::unordered_map<std::string_view, const Row*> m;
        for (const Row& r : kRows) m.emplace(r.id, &r);
        return m;
    }();
    auto it = index.find(id);
    // Null tells itemGeneration() to leave the base fields at their reset values.
    return it == index.end() ? nullptr : it->second;
}

const Rarity* findRarity(std::int32_t code) {
    for (const Rarity& r : kRarities)
        if (r.code == code) return &r;
    return nullptr;
}

// The bonus an index selects in a list; none for -1, 6 and above, 100, or a rarity without the list.
void applyAffix(const AffixList* list, std::int32_t index) {
    // The sign test comes before the cast to size_t, where -1 would turn into a huge index.
    if (!list || index < 0 || index >= static_cast<std::int32_t>(list->effects.size())) return;
    const Bonus& b = list->effects[static_cast<std::size_t>(index)];
    // Adds to what the base row gave: helm_05_a has dodge 5, and prefix 5 of its rarity, "Agile",
    // brings it to 10.
    itemList::result.stats.*b.field += b.amount;
}

std::string_view nameAt(std::span<const std::string_view> list, std::int32_t index) {
    // Uses the same limits as applyAffix(), so an index that gives no bonus gives no name either.
    // An empty list, as for a rarity without suffixes, rejects every index.
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}

} // namespace

std::string_view GeneratedItem::prefixName() const {
    // The list is filled in by mods(), so the name is empty until the item has been generated, and
    // stays empty for an identifier without a row.
    return nameAt(prefixList, prefix);
}

std::string_view GeneratedItem::suffixName() const {
    return nameAt(sufixList, sufix);
}

std::string GeneratedItem::displayName() const {
    const std::string_view p = prefixName(), s = suffixName();
    std::string out;
    // sword_03 with prefix 3 and suffix 1 becomes "Sharp Sword of Blood", and with the prefix
    // alone "Sharp Sword". With neither, the bare item name remains.
    if (!s.empty()) {
        out.append(p).append(" ").append(itemName).append(" of ").append(s);
    } else if (!p.empty()) {
        out.append(p).append(" ").append(itemName);
    } else {
        out.append(itemName);
    }
    return out;
}

// clang-format off
const std::vector<std::string> itemList::level01Drop = {
    "ring_01", "amulet_01", "book_01", "sword_01", "hammer_01", "axe_01", "spear_01", "blade_01",
    "great_sword_01", "great_axe_01", "dagger_01", "bow_01", "staff_01", "shield_01",
    "helm_01", "chest_01", "boots_01", "helm_01_a", "chest_01_a", "boots_01_a", "helm_01_b", "chest_01_b",
    "boots_01_b", "cape_01"};
// The items of rarity 1. The number in the list's name counts rarity steps, not armour tiers:
// armour tiers 03 and 04 belong here.
const std::vector<std::string> itemList::level02Drop = {
    "ring_02", "amulet_02", "book_02", "sword_02", "hammer_02", "axe_02", "spear_02", "blade_02",
    "great_sword_02", "great_axe_02", "dagger_02", "bow_02", "staff_02", "shield_02",
    "helm_03", "chest_03", "boots_03", "helm_04", "chest_04", "boots_04", "cape_02"};
// The items of rarity 2. Armour tier 05 appears here beside weapon tier 03, and its two variants
// exist only as helms.
const std::vector<std::string> itemList::level03Drop = {
    "ring_03", "amulet_03", "book_03", "sword_03", "hammer_03", "axe_03", "spear_03", "blade_03",
    "great_sword_03", "great_axe_03", "dagger_03", "bow_03", "staff_03", "shield_03",
    "helm_05", "chest_05", "boots_05", "helm_05_a", "helm_05_b", "cape_03"};
// Items of rarity 3. The "_c" armour of tier 07 is kept out and stands in level04cDrop; cape_04_c
// and the runes, also rarity 3, are in none of these lists.
const std::vector<std::string> itemList::level04Drop = {
    "ring_04", "amulet_04", "book_04", "sword_04", "hammer_04", "axe_04", "spear_04", "blade_04",
    "great_sword_04", "great_axe_04", "dagger_04", "bow_04", "staff_04", "shield_04",
    "helm_07", "chest_07", "boots_07", "helm_07_a", "chest_07_a", "boots_07_a", "helm_07_b", "chest_07_b",
    "boots_07_b", "cape_04", "sword_04_a"};
// The items of rarity 4, with armour tier 08 as the only armour set.
const std::vector<std::string> itemList::level05Drop = {
    "ring_05", "amulet_05", "book_05", "sword_05", "hammer_05", "axe_05", "spear_05", "blade_05",
    "great_sword_05", "great_axe_05", "dagger_05", "bow_05", "staff_05", "shield_05",
    "helm_08", "chest_08", "boots_08", "cape_05"};
// Items of rarity 5, without the "_c" pieces, which stand in level06cDrop.
const std::vector<std::string> itemList::level06Drop = {
    "ring_06", "amulet_06", "book_06", "sword_06", "hammer_06", "axe_06", "spear_06", "blade_06",
    "great_sword_06", "great_axe_06", "dagger_06", "bow_06", "staff_06", "shield_06",
    "helm_09", "chest_09", "boots_09", "helm_09_a", "chest_09_a", "boots_09_a", "helm_09_b", "chest_09_b",
    "boots_09_b", "cape_06"};
// Items of rarity 6. book_08 has this rarity too but is listed with the next group.
const std::vector<std::string> itemList::level07Drop = {
    "ring_07", "amulet_07", "book_07", "sword_07", "hammer_07", "axe_07", "spear_07", "blade_07",
    "great_sword_07", "great_axe_07", "dagger_07", "bow_07", "staff_07", "shield_07",
    "helm_10", "chest_10", "boots_10", "helm_10_a", "chest_10_a", "boots_10_a", "helm_10_b", "chest_10_b",
    "boots_10_b", "cape_07"};
// Items of rarity 7, apart from book_08, whose row says 6. That book therefore takes its colour
// and affixes from rarity 6.
const std::vector<std::string> itemList::level08Drop = {
    "ring_08", "amulet_08", "book_08", "sword_08", "hammer_08", "axe_08", "spear_08", "blade_08",
    "great_sword_08", "great_axe_08", "dagger_08", "bow_08", "staff_08", "shield_08",
    "helm_11", "chest_11", "boots_11", "cape_08"};
// The items of rarity -2. They can take a prefix from P2 but no suffix.
const std::vector<std::string> itemList::level01aDrop = {
    "sword_01_a", "axe_01_a", "shield_01_a", "great_sword_01_a", "helm_06", "chest_06", "boots_06"};
// A weapon of rarity 3 and the three "_c" armour pieces of tier 07, which give crit. blade_04 is
// also in level04Drop; the armour is only here.
const std::vector<std::string> itemList::level04cDrop = {"blade_04", "helm_07_c", "chest_07_c", "boots_07_c"};
// The matching group for rarity 5: axe_06, which is in level06Drop too, with the "_c" armour of
// tier 09 and the "_c" cape.
const std::vector<std::string> itemList::level06cDrop = {"axe_06", "helm_09_c", "chest_09_c", "boots_09_c",
                                                         "cape_06_c"};
// clang-format on

void itemList::itemReset() {
    // Needed before each item because later steps add to the stats and skip unused bonuses.
    // Without it, the bonuses of the previous item would leak into the next one.
    result = GeneratedItem{};
}

// Expects a freshly reset result. It assigns the base values, then lets mods() add the affixes and
// statLevel() the level, so running it twice without a reset would leave old bonuses in place.
void itemList::itemGeneration(std::string_view id, std::int32_t prefixIndex, std::int32_t sufixIndex,
                              std::int32_t Level) {
    GeneratedItem& r = result;
    r.itemID = std::string(id);
    r.prefix = prefixIndex;
    r.sufix = sufixIndex;
    r.level = Level;

    // An identifier without a row skips this block, so it keeps its identifier, indices and level
    // but gets no type, name or base stats.
    if (const Row* row = findRow(id)) {
        const ItemKind& kind = kindOf(id);
        r.catType = kind.catType;
        r.itemType = kind.itemType;
        r.spr = kind.spr;
        // sword_01_z would otherwise take "strdex" from the sword kind.
        r.scaleType = id == "sword_01_z" ? "con" : kind.scaleType;
        // Spears share the item type "1hand" with swords, axes and hammers, so the class is what
        // tells them apart.
        r.spear = kind.cls == WeaponClass::spear;
        r.itemName = row->name;
        r.rarity = row->rarity;
        r.frame = row->frame;
        r.cost = row->cost;
        r.stats.damage = row->damage;
        // Unused entries must be skipped, because going through a null member pointer is
        // undefined. Plain assignment is enough here, as the stats have just been reset.
        for (const Bonus& b : row->base)
            if (b.field) r.stats.*b.field = b.amount;
        // Only -1 counts as no prefix; 100 or a chosen index stays as it is. helm_01_a gets index
        // 2, "Swift", for one dex, and helm_01 gets index 0, "Enchanted", for one intell. This
        // must precede mods(), which turns the index into the bonus.
        for (const auto& [piece, fill] : kFilledPrefixes)
            if (id == piece && r.prefix == -1) r.prefix = fill;
    }

    // The kind word alone gives the speed, so an unknown identifier that begins with one gets it too.
    r.attackSpeed = kindOf(id).attackSpeed;

    // Affixes come before the level because statLevel() raises only stats that are already above
    // 0. In the other order, a stat that comes from an affix alone would miss its level bonus.
    mods();
    statLevel();
}

// Looks up the rarity and applies its lists: the name lists are stored for displayName(), and the
// bonuses go straight into the stats.
void itemList::mods() {
    GeneratedItem& r = result;
    // 100 lies outside every affix list, so these items get no affix name or bonus whatever their
    // record says. Runes need this because their rarity, 3, has both lists.
    if (r.itemType == "rune" || r.itemID == "sword_01_z") r.prefix = r.sufix = 100;
    const Rarity* rarityRow = findRarity(r.rarity);
    if (!rarityRow) return; // rarity 0: an identifier the table does not hold keeps the reset values
    r.color = rarityRow->color;
    r.prefixList = rarityRow->prefixes->names;
    // A rarity without suffixes gets an empty list, so suffixName() stays empty even if the record
    // carries a valid index. Both branches name the span type because the conditional needs one
    // common type.
    r.sufixList = rarityRow->suffixes ? std::span<const std::string_view>(rarityRow->suffixes->names)
                                      : std::span<const std::string_view>();
    // Uses the index after the fill for tier-01 armour and the override to 100 above, not the one
    // in the record.
    applyAffix(rarityRow->prefixes, r.prefix);
    applyAffix(rarityRow->suffixes, r.sufix);
}

void itemList::statLevel() {
    ItemStats& s = result.stats;
    // The level raises only stats the item already has, so a sword without dex gains none.
    // sword_03 with suffix 5, "Power", at level 4 goes from damage 10 to 14 and from damageItem 1
    // to 5. Armor, block, crit and the other fields not named here keep their values at every
    // level.
    for (std::int32_t* v : {&s.damage, &s.damageItem, &s.str, &s.dex, &s.hp, &s.intell, &s.spi})
        if (*v > 0) *v += result.level;
}

GeneratedItem itemList::generate(const ItemRecord& record) {
    // Clears the previous item first. The shared result makes this unfit for calls from several
    // threads at once.
    itemReset();
    itemGeneration(record.itemID, record.prefix, record.sufix, record.Level);
    // Returned by value, so the caller's item is its own and survives later calls; result itself
    // keeps this item until the next reset.
    return result;
}

std::vector<std::string_view> itemList::ids() {
    std::vector<std::string_view> out;
    // Gives the identifiers in table order. The views point into the constexpr table and stay
    // valid after the vector is gone.
    for (const Row& r : kRows) out.push_back(r.id);
    return out;
}

const ItemKind& itemList::kindOf(std::string_view id) {
    // Only the beginning of the identifier is compared, so "great_axe_02" matches "great_axe" and
    // not "axe". A new word that begins another one would have to stand after the longer word.
    for (const ItemKind& k : kKinds)
        if (id.starts_with(k.word)) return k;
    return kNoKind;
}

bool itemList::twoHanded(std::string_view id) {
    // Works from the kind word, so it needs no row in the base table and leaves the shared result
    // untouched.
    return kindOf(id).bothHands();
}

std::uint32_t itemList::rarityColor(std::int32_t code) {
    const Rarity* r = findRarity(code);
    // Codes without a row, 0 among them, give grey. inventoryItem::rarityColor() answers
    // differently for some codes: white for 0 and -2, and purple for 6.
    return r ? r->color : Global::colorGrey;
}

std::string itemList::levelText(std::int32_t lvl) {
    // Levels count from 0 inside and from 1 on the screen: 0 shows "Lvl 1" and 4 shows "Lvl 5". A
    // negative level also shows "Lvl 1".
    return "Lvl " + std::to_string(lvl > 0 ? lvl + 1 : 1);
}
