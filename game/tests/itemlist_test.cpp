// The item catalogue: worked values, the generator's steps and the table's invariants.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Assets.h"
#include "GUI/inventory/itemList.h"
#include "scripts/Global.h"

namespace {

// The helper takes the affixes before the level, while the record it fills is ordered id, level,
// prefix, sufix, so the reordering here matters: all three are plain integers and a swap would
// still compile. An affix of -1 means none was asked for.
GeneratedItem gen(std::string_view id, int prefix = -1, int sufix = -1, int level = 0) {
    return itemList::generate({std::string(id), level, prefix, sufix});
}

TEST(ItemList, WorkedValues) {
    // Level 3 lifts the sword's own damage of 10 to 13, and the suffix's 10 hp to 13 in the same
    // way. The 5 cleave from prefix 2 is a chance and stays at 5 whatever the level.
    const GeneratedItem sword = gen("sword_03", 2, 4, 3);
    EXPECT_EQ(sword.stats.damage, 13);
    EXPECT_EQ(sword.stats.cleave, 5);
    EXPECT_EQ(sword.stats.hp, 13);
    EXPECT_EQ(sword.color, 0xFF8400u);
    EXPECT_DOUBLE_EQ(sword.attackSpeed, 0.07);
    EXPECT_EQ(sword.displayName(), "Strong Sword of the Ox");
    EXPECT_EQ(sword.catType, "weapon");
    EXPECT_EQ(sword.itemType, "1hand");
    EXPECT_EQ(sword.scaleType, "strdex");
    EXPECT_EQ(sword.spr, "ICONWEAPON");
    EXPECT_EQ(sword.cost, 300);

    // Prefix 5 is worth 1 item damage, plus 2 for the level. Suffix index 3 selects nothing on
    // this ring, so the name ends after "Ring" with no "of" part.
    const GeneratedItem ring = gen("ring_02", 5, 3, 2);
    EXPECT_EQ(ring.stats.damageItem, 3);
    EXPECT_EQ(ring.stats.armor, 5);
    EXPECT_EQ(ring.suffixName(), "");
    EXPECT_EQ(ring.displayName(), "Deadly Ring");

    // A rune replaces the affix indexes it was given, here 0 and -1, with 100 for both, and its
    // name carries no affix. Its strength is 1 plus the level, so 5 at level 4.
    const GeneratedItem rune = gen("rune_str", 0, -1, 4);
    EXPECT_EQ(rune.stats.str, 5);
    EXPECT_EQ(rune.prefix, 100);
    EXPECT_EQ(rune.sufix, 100);
    EXPECT_EQ(rune.displayName(), "Strength Rune");
}

// The shared result fields are the same values as the copy.
TEST(ItemList, ResultFieldsAreTheGeneration) {
    // The result fields are shared by every generation in the process, so this direct call has to
    // clear what an earlier one left. The counterpart without a reset is checked at the end of the
    // test.
    itemList::itemReset();
    itemList::itemGeneration("sword_03", 2, 4, 3);
    EXPECT_EQ(itemList::damage, 13);
    EXPECT_EQ(itemList::cleave, 5);
    EXPECT_EQ(itemList::itemName, "Sword");
    EXPECT_EQ(itemList::level, 3);
    EXPECT_EQ(itemList::prefixList.size(), 6u);
    EXPECT_EQ(itemList::sufixList.size(), 6u);
    EXPECT_EQ(itemList::prefixList[2], "Strong");
    // Without the reset the affix and level steps add onto the last item.
    itemList::itemGeneration("sword_03", 2, 4, 3);
    // The first call's 5 is still in the field when the second adds its own 5.
    EXPECT_EQ(itemList::cleave, 10);
}

TEST(ItemList, GeneratorEdgeCases) {
    struct Case {
        const char* id;
        int prefix, sufix, level;
        // A pointer to a member lets each row name the one stat it checks, so several rows may
        // repeat an item to look at different stats.
        std::int32_t ItemStats::*field;
        int value;
        const char* name;
    };
    // In the tier-01 rows a prefix of -1 becomes a fixed one, while an explicit 4 is kept and
    // brings hp instead of dex. The fill scales too: chest_01 at level 2 has 1 + 2 = 3 intell.
    // Names are compared exactly, including the space in front when there is a suffix but no
    // prefix.
    const Case cases[] = {
        // The tier-01 prefix fill, only for -1 on the nine pieces.
        {"helm_01_a", -1, -1, 0, &ItemStats::dex, 1, "Swift Thief Hood"},
        {"helm_01_a", -1, -1, 0, &ItemStats::dodge, 5, "Swift Thief Hood"},
        {"helm_01_a", 4, -1, 0, &ItemStats::hp, 1, "Tough Thief Hood"},
        {"helm_01_a", 4, -1, 0, &ItemStats::dex, 0, "Tough Thief Hood"},
        {"boots_01_b", -1, -1, 0, &ItemStats::intell, 1, "Enchanted Beggar's Wraps"},
        {"chest_01", -1, -1, 2, &ItemStats::intell, 3, "Enchanted Bone Cuirass"},
        {"ring_01", -1, -1, 0, &ItemStats::intell, 0, "Ring"},
        // Rarities without a suffix list, and indexes that select nothing.
        {"sword_01", 1, 4, 0, &ItemStats::hp, 0, "Heavy Short Sword"},
        {"sword_01_a", 3, 4, 0, &ItemStats::crit, 5, "Sharp Sword"},
        {"sword_01_a", 3, 4, 0, &ItemStats::hp, 0, "Sharp Sword"},
        {"sword_03", 6, 6, 0, &ItemStats::dodge, 0, "Sword"},
        {"sword_03", -1, 4, 0, &ItemStats::hp, 10, " Sword of the Ox"},
        // Primary affixes scale with the level, chances do not; 0 stays 0.
        {"ring_02", 1, -1, 5, &ItemStats::str, 6, "Heavy Ring"},
        {"sword_03", 3, -1, 5, &ItemStats::crit, 5, "Sharp Sword"},
        {"ring_03", 3, -1, 5, &ItemStats::str, 0, "Sharp Ring"},
        {"sword_03", -1, -1, 0, &ItemStats::damage, 10, "Sword"},
        {"shield_03", -1, -1, 9, &ItemStats::armor, 10, "Shield"},
        // The Bronze Sword never takes affixes.
        {"sword_01_z", 1, 1, 0, &ItemStats::str, 0, "Bronze Sword"},
        {"sword_01_z", 1, 1, 0, &ItemStats::damage, 6, "Bronze Sword"},
        {"rune_hp", -1, -1, 0, &ItemStats::hp, 1, "Constitution Rune"},
        {"helm_05_a", -1, -1, 1, &ItemStats::runSpeed, 50, "Hood"},
        {"helm_05_a", -1, -1, 1, &ItemStats::dex, 2, "Hood"},
        {"book_08", 0, 0, 0, &ItemStats::stun, 10, "Black Shard of the Stars"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.prefix) + "/" + std::to_string(c.sufix));
        const GeneratedItem item = gen(c.id, c.prefix, c.sufix, c.level);
        EXPECT_EQ(item.stats.*c.field, c.value);
        EXPECT_EQ(item.displayName(), c.name);
    }
}

TEST(ItemList, AttackSpeedByBeginning) {
    // The speed comes from the start of the identifier alone, not from a catalogue row:
    // "swordfish" is no item yet gets the sword's 0.07. Case counts, so "Sword_01" gets 0.
    const std::pair<const char*, double> cases[] = {
        {"great_axe_01", 0.045}, {"great_sword_01", 0.05}, {"sword_01_z", 0.07},
        {"dagger_08", 0.08},     {"spear_03", 0.075},      {"bow_01", 0.04},
        {"shield_01", 0},        {"swordfish", 0.07},      {"Sword_01", 0},
    };
    for (const auto& [id, speed] : cases) {
        SCOPED_TRACE(id);
        EXPECT_DOUBLE_EQ(gen(id).attackSpeed, speed);
    }
}

// What a weapon's kind makes of its wearer goes by the word the identifier begins with, as the speed
// does: an unknown or damaged identifier of a known word (a store may hold one) is of that kind.
TEST(ItemList, WeaponKindByBeginning) {
    using W = WeaponClass;
    struct Case {
        const char* id;
        W cls;
        bool bothHands;
        int twoHandBonus;
    };
    // The bonus is independent of needing both hands: hammers and axes have one though they are
    // one-handed, while blades and bows need both hands and have none. The underscore inside
    // "great_axe" is part of the word, so "greataxe_01" has no kind.
    const Case cases[] = {
        {"great_axe_03", W::twoHanded, true, 25},
        {"great_sword_99", W::twoHanded, true, 15},
        {"blade_02", W::twoHanded, true, 0},
        {"bowx", W::bow, true, 0},
        {"staff_01", W::staff, false, 0},
        {"hammer_08", W::oneHanded, false, 10},
        {"axe_01", W::oneHanded, false, 5},
        {"sword_01_z", W::oneHanded, false, 0},
        {"spear", W::spear, false, 0},
        {"shield_06", W::shield, false, 0},
        {"helm_01", W::none, false, 0},
        {"greataxe_01", W::none, false, 0},
        {"Sword_01", W::none, false, 0},
        {"", W::none, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(itemList::kindOf(c.id).cls, c.cls);
        EXPECT_EQ(itemList::twoHanded(c.id), c.bothHands);
        EXPECT_EQ(itemList::kindOf(c.id).twoHandBonus, c.twoHandBonus);
    }
}

TEST(ItemList, UnknownIdentifiersGiveTheResetValues) {
    gen("great_sword_08", 4, 4, 9); // a full weapon first: nothing of it may leak
    // Near misses are the point here: wrong case, a variant or bare tier that has no row, and
    // "rune_con", whose rune is really listed as rune_hp.
    for (const char* id : {"", "Sword_03", "SWORD_03", "sword_03_b", "helm_02", "rune_con"}) {
        SCOPED_TRACE(id);
        // Called directly and without a reset, just before the generation under test, so that
        // generation must clear the shared fields by itself.
        itemList::itemGeneration(id, 2, 4, 3); // the reset values, unless reset first
        const GeneratedItem item = gen(id, 2, 4, 3);
        EXPECT_EQ(item.stats, ItemStats{});
        EXPECT_EQ(item.rarity, 0);
        EXPECT_EQ(item.color, Global::colorGrey);
        EXPECT_EQ(item.spr, "");
        EXPECT_EQ(item.itemName, "");
        EXPECT_EQ(item.catType, "");
        EXPECT_EQ(item.frame, 0);
        EXPECT_EQ(item.cost, 0);
        EXPECT_TRUE(item.prefixList.empty());
        EXPECT_EQ(item.displayName(), "");
    }
    // Speed is checked for the empty identifier only. Inside the loop it would differ, since
    // "sword_03_b" begins with a known word and so has a speed even without a row.
    EXPECT_DOUBLE_EQ(gen("").attackSpeed, 0);
}

TEST(ItemList, SameRecordSameFields) {
    for (std::string_view id : itemList::ids()) {
        // The second generation runs straight after the first on the same shared fields, so a stat
        // that accumulated instead of starting afresh would make the two differ.
        const GeneratedItem a = gen(id, 3, 2, 4), b = gen(id, 3, 2, 4);
        EXPECT_EQ(a.stats, b.stats) << id;
        EXPECT_EQ(a.displayName(), b.displayName()) << id;
    }
}

TEST(ItemList, TableInvariants) {
    const auto ids = itemList::ids();
    EXPECT_EQ(ids.size(), 195u);
    // A set drops repeats, so an equal size proves that no identifier is listed twice.
    EXPECT_EQ(std::set<std::string_view>(ids.begin(), ids.end()).size(), 195u);

    // Each tier drop list holds exactly one rarity; the lists have their sizes and no repeats.
    struct List {
        const std::vector<std::string>* list;
        std::size_t size;
        int rarity;
    };
    // Tier 01 has rarity -1 and its "a" list -2; from tier 02 on the rarity is the tier less one.
    // A new item in a drop list means a new size here.
    const List lists[] = {
        {&itemList::level01Drop, 24, -1}, {&itemList::level02Drop, 21, 1}, {&itemList::level03Drop, 20, 2},
        {&itemList::level04Drop, 25, 3},  {&itemList::level05Drop, 18, 4}, {&itemList::level06Drop, 24, 5},
        {&itemList::level07Drop, 24, 6},  {&itemList::level08Drop, 18, 7}, {&itemList::level01aDrop, 7, -2},
        {&itemList::level04cDrop, 4, 3},  {&itemList::level06cDrop, 5, 5},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.list->front());
        EXPECT_EQ(l.list->size(), l.size);
        EXPECT_EQ(std::set<std::string>(l.list->begin(), l.list->end()).size(), l.size);
        for (const std::string& id : *l.list) {
            // book_08 is the one exception: it has rarity 6 whichever list holds it.
            const int expected = id == "book_08" ? 6 : l.rarity;
            EXPECT_EQ(gen(id).rarity, expected) << id;
        }
    }

    // Every row has a kind, a name and a rarity with a colour; weapons have damage and a scale.
    for (std::string_view id : ids) {
        SCOPED_TRACE(std::string(id));
        const GeneratedItem item = gen(id);
        EXPECT_FALSE(item.catType.empty());
        EXPECT_FALSE(item.itemName.empty());
        // Rarity 0 is what an unknown identifier gives, so it can't be used for a real row.
        EXPECT_NE(item.rarity, 0);
        // Comparing two booleans checks both directions: a weapon must have damage, and nothing
        // else may have it. The next two checks work the same way.
        EXPECT_EQ(item.catType == "weapon", item.stats.damage > 0);
        EXPECT_EQ(item.catType == "weapon", !item.scaleType.empty());
        EXPECT_EQ(item.spear, id.starts_with("spear_"));
        // The first kind word an identifier begins with is the one before its tier: no word begins another.
        const std::string_view word = itemList::kindOf(id).word;
        // For "sword_03" the word is "sword" and the first six characters must be "sword_". An
        // empty word fails as well, so armour and other pieces of class none still need a word of
        // their own.
        EXPECT_EQ(id.substr(0, word.size() + 1), std::string(word) + "_");
    }
}

TEST(ItemList, WeaponFrames) {
    // The order is the column order of the frames, so the position in this array enters the frame
    // formula below.
    const char* kinds[] = {"axe",   "sword", "hammer", "dagger",    "blade",
                           "spear", "bow",   "staff",  "great_axe", "great_sword"};
    for (int column = 0; column < 10; ++column)
        for (int tier = 1; tier <= 8; ++tier) {
            const std::string id = std::string(kinds[column]) + "_0" + std::to_string(tier);
            // Tiers 1 to 6 fill rows of ten: sword_03 is 10 * 2 + 1 = 21. Tiers 7 and 8 sit one
            // further along, since frame 70 belongs to sword_01_z: axe_07 is 71 and great_sword_08
            // is 90.
            const int frame = tier <= 6 ? 10 * (tier - 1) + column : 10 * tier + column + 1;
            EXPECT_EQ(gen(id).frame, frame) << id;
            // Rarity skips 0, going from -1 at tier 1 to 1 at tier 2 and 7 at tier 8.
            EXPECT_EQ(gen(id).rarity, tier == 1 ? -1 : tier - 1) << id;
        }
    // The breaks of the patterns.
    const std::pair<const char*, int> breaks[] = {
        {"axe_01", 0},  {"great_sword_08", 90}, {"sword_01_z", 70}, {"sword_04_a", 31},
        {"ring_05", 5}, {"ring_06", 4},         {"cape_08", 5},     {"cape_06_c", 9},
        {"rune_hp", 3}, {"book_05", 5},         {"book_06", 4},     {"shield_06", 6}};
    // Frames here can't be worked out from the tier: ring_05 and ring_06 have 5 and 4, and so do
    // book_05 and book_06.
    for (const auto& [id, frame] : breaks) EXPECT_EQ(gen(id).frame, frame) << id;
}

TEST(ItemList, FramesLieOnTheirSheets) {
    Assets::init();
    for (std::string_view id : itemList::ids()) {
        const GeneratedItem item = gen(id);
        const auto sheet = Assets::image(item.spr);
        // This must stop the test, not just record a failure, because the sheet is dereferenced
        // next.
        ASSERT_TRUE(sheet) << item.spr;
        // Integer division counts whole 16-pixel cells only. Frames start at 0, so a 160 by 160
        // sheet has 100 cells and its last valid frame is 99.
        const int cells = (sheet->width() / 16) * (sheet->height() / 16);
        EXPECT_LT(item.frame, cells) << id << " on " << item.spr;
    }
}

TEST(ItemList, Helpers) {
    // Levels are stored from 0 and shown from 1; a negative level is shown as the lowest.
    EXPECT_EQ(itemList::levelText(-3), "Lvl 1");
    EXPECT_EQ(itemList::levelText(0), "Lvl 1");
    EXPECT_EQ(itemList::levelText(1), "Lvl 2");
    EXPECT_EQ(itemList::levelText(3), "Lvl 4");
    for (const char* id : {"bow_01", "great_axe_03", "great_sword_08", "blade_02"})
        EXPECT_TRUE(itemList::twoHanded(id));
    // A staff counts as one-handed, which leaves room for an off-hand item, and an empty slot
    // isn't two-handed either.
    for (const char* id : {"staff_01", "sword_03", "axe_01", "shield_01", ""})
        EXPECT_FALSE(itemList::twoHanded(id));
    EXPECT_EQ(itemList::rarityColor(6), 0xFF7DF6u);
    // Rarity 0 has the grey that unknown identifiers also get.
    EXPECT_EQ(itemList::rarityColor(0), Global::colorGrey);
}

} // namespace
