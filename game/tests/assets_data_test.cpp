// The two item data files as the game carries them: the fixed parts exactly, the rest by shape.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Assets.h"

using nlohmann::json;

namespace {

// One expected entry. The texts are literals, so the plain pointers stay valid.
struct ItemRow {
    const char* sprite;
    int frame;
    const char* name;
    const char* type; // nullptr: the entry has no "ItemType"
    const char* slot;
    const char* scale;
};

// Compares the first rows.size() entries by position and lets the tier hold more after them. A
// caller that wants an exact count has to check it separately. The ASSERTs leave only this helper,
// not the test that called it.
void expectItems(const json& tier, const std::vector<ItemRow>& rows, const char* tierName) {
    ASSERT_TRUE(tier.is_array()) << tierName;
    // Needed before the loop, because indexing past the end of a constant JSON array is undefined.
    ASSERT_GE(tier.size(), rows.size()) << tierName;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& e = tier[i];
        const ItemRow& r = rows[i];
        SCOPED_TRACE(std::string(tierName) + "[" + std::to_string(i) + "] " + r.name);
        // A missing key reads as the default and shows up as an ordinary mismatch. For the frame
        // the default is -1, since 0 is a real frame.
        EXPECT_EQ(e.value("Sprite", ""), r.sprite);
        EXPECT_EQ(e.value("Frame", -1), r.frame);
        EXPECT_EQ(e.value("ItemName", ""), r.name);
        // An absent "ItemType" and the text "Null" are different things in this file, so a row
        // with nullptr demands that the key is not there at all.
        if (r.type)
            EXPECT_EQ(e.value("ItemType", ""), r.type);
        else
            EXPECT_FALSE(e.contains("ItemType"));
        EXPECT_EQ(e.value("ItemSlot", ""), r.slot);
        EXPECT_EQ(e.value("ScaleType", ""), r.scale);
    }
}

// The entries are checked by index, so reordering the tier fails just as a changed value does.
TEST(ItemListFile, FirstTierIsTheFixedTwentyFourEntries) {
    const json doc = Assets::json(Assets::ItemListFile);
    const std::vector<ItemRow> tier01 = {
        {"ICONRING", 0, "Ring", "Null", "Ring", "null"},
        {"ICONAMULET", 0, "Amulet", "Null", "Amulet", "null"},
        {"ICONBOOK", 0, "Book", "Offhand", "OffHand", "int"},
        {"ICONWEAPON", 1, "Short Sword", nullptr, "MainHandOffHand", "strdex"},
        {"ICONWEAPON", 2, "Hammer", nullptr, "MainHandOffHand", "spi"},
        {"ICONWEAPON", 0, "Axe", nullptr, "MainHandOffHand", "str"},
        {"ICONWEAPON", 5, "Spear", nullptr, "MainHandOffHand", "strdex"},
        {"ICONWEAPON", 4, "Blade", "Mainhand", "MainHand", "dex"},
        {"ICONWEAPON", 9, "G.Sword", "Mainhand", "MainHand", "strdex"},
        {"ICONWEAPON", 8, "G.Axe", "Mainhand", "MainHand", "str"},
        {"ICONWEAPON", 3, "Dagger", nullptr, "MainHandOffHand", "dex"},
        {"ICONWEAPON", 6, "Short Bow", "Mainhand", "MainHand", "dex"},
        {"ICONWEAPON", 7, "Walking Stick", nullptr, "MainHandOffHand", "int"},
        {"ICONSHIELD", 0, "Shield", "Offhand", "OffHand", "str"},
        {"ICONARMOR", 0, "Bone Helm", "Null", "Hat", "con"},
        {"ICONARMOR", 1, "Bone Cuirass", "Null", "Chest", "con"},
        {"ICONARMOR", 2, "Bone Greaves", "Null", "Boots", "con"},
        {"ICONARMOR", 3, "Thief Hood", "Null", "Hat", "strdex"},
        {"ICONARMOR", 4, "Thief Garb", "Null", "Chest", "strdex"},
        {"ICONARMOR", 5, "Thief Boots", "Null", "Boots", "strdex"},
        {"ICONARMOR", 28, "Beggar's Hood", "Null", "Hat", "con"},
        {"ICONARMOR", 24, "Beggar's Tunic", "Null", "Chest", "con"},
        {"ICONARMOR", 29, "Beggar's Wraps", "Null", "Boots", "con"},
        {"ICONCAPE", 0, "Beggar's Cape", "Null", "Cape", "null"},
    };
    // The constant document must not be indexed with a key it lacks, so the test stops here if
    // "Items" is absent.
    ASSERT_TRUE(doc.contains("Items"));
    // expectItems accepts longer tiers, so the exact length is checked here.
    EXPECT_EQ(doc["Items"]["Tier01"].size(), 24u);
    expectItems(doc["Items"]["Tier01"], tier01, "Tier01");

    // Tier02 opens with the first twelve kinds of Tier01, renamed and reframed, and then the staff.
    std::vector<ItemRow> tier02(tier01.begin(), tier01.begin() + 12);
    // Matched by position with the copied rows. Index 3, for example, turns "Short Sword" with
    // frame 1 into "Blue Sword" with frame 11, while sprite, type, slot and scale stay as in
    // Tier01.
    const std::pair<const char*, int> renamed[] = {{"Ring", 1},        {"Amulet", 1},  {"Ice", 1},
                                                   {"Blue Sword", 11}, {"Hammer", 12}, {"Axe", 10},
                                                   {"Blue Spear", 15}, {"Blade", 14},  {"G.Sword", 19},
                                                   {"G.Axe", 18},      {"Dagger", 13}, {"Long Bow", 16}};
    // The comma joins both assignments into the single statement that forms the loop body.
    for (std::size_t i = 0; i < 12; ++i)
        tier02[i].name = renamed[i].first, tier02[i].frame = renamed[i].second;
    // Added after the renaming as the thirteenth row, in the place where Tier01 has "Walking
    // Stick". Entries after it are not compared here.
    tier02.push_back({"ICONWEAPON", 17, "Staff", nullptr, "MainHandOffHand", "int"});
    expectItems(doc["Items"]["Tier02"], tier02, "Tier02");
}

// Covers the entries that the exact comparison leaves open: each must use known keys, a known
// sheet, a frame inside that sheet and a known slot.
TEST(ItemListFile, EveryTierHoldsEntriesItsReaderCanUse) {
    const json items = Assets::json(Assets::ItemListFile).value("Items", json::object());
    // The loop over the tiers further down only sees tiers that exist. A missing one would go
    // unnoticed there, so these four are asked for by name; missing and empty both fail.
    for (const char* needed : {"Tier01", "Tier02", "Tier05", "Tier07"})
        EXPECT_FALSE(items.value(needed, json::array()).empty()) << needed;
    // Icon sheets and the frames they hold.
    const std::map<std::string, int> sheets = {{"ICONWEAPON", 91}, {"ICONSHIELD", 9}, {"ICONARMOR", 63},
                                               {"ICONCAPE", 10},   {"ICONRING", 8},   {"ICONAMULET", 8},
                                               {"ICONBOOK", 8},    {"ICONRUNE", 4}};
    // "MainHandOffHand" is a slot value of its own, for items that name both hands.
    const std::set<std::string> slots = {"Amulet", "Hat",     "Cape", "MainHand", "MainHandOffHand",
                                         "Chest",  "OffHand", "Ring", "Boots",    "Rune"};
    // The complete list of allowed keys, so a misspelt one fails. A key that is absent is caught
    // only if one of the checks below reads it.
    const std::set<std::string> keys = {"Sprite", "Frame", "ItemName", "ItemType", "ItemSlot", "ScaleType"};
    for (const auto& [tier, list] : items.items()) {
        ASSERT_TRUE(list.is_array()) << tier;
        for (const auto& e : list) {
            SCOPED_TRACE(tier + " " + e.dump());
            for (const auto& [k, v] : e.items()) EXPECT_TRUE(keys.count(k)) << k;
            const auto sheet = sheets.find(e.value("Sprite", ""));
            // The frame check below reads through this iterator, so an unknown sheet has to stop
            // the test first.
            ASSERT_NE(sheet, sheets.end());
            EXPECT_GE(e.value("Frame", -1), 0);
            // Frames count from 0, so a sheet of 91 allows 0 to 90. A missing frame reads as -1 in
            // the lower check and as 999 here, and so fails both.
            EXPECT_LT(e.value("Frame", 999), sheet->second);
            EXPECT_TRUE(slots.count(e.value("ItemSlot", "")));
            EXPECT_FALSE(e.value("ItemName", "").empty());
        }
    }
}

// One expected prefix or suffix: its name, the stat it changes and by how much.
struct Affix {
    const char* name;
    const char* stat;
    int value;
};

// Nothing may be added unnoticed: the number of tiers, of affixes in each tier and of keys in each
// affix is checked along with the values.
TEST(ItemAffixFile, IsTheWholeFixedDocumentInItsKeyOrder) {
    const auto text = Assets::text(Assets::ItemAffixFile);
    // The optional is dereferenced below, so a missing file has to end the test here.
    ASSERT_TRUE(text.has_value());
    // Suffixes are written before prefixes.
    EXPECT_LT(text->find("\"Suffixes\""), text->find("\"Prefixes\""));
    const json doc = Assets::json(Assets::ItemAffixFile);

    // The digits in the list names are the tiers that use them: p23 serves Tier02 and Tier03, p46
    // serves Tier04 and Tier06, and p57 serves Tier05 and Tier07.
    const std::vector<Affix> p1 = {{"Enchanted", "Int", 1}, {"Heavy", "Str", 1}, {"Swift", "Dex", 1},
                                   {"Blessed", "Spi", 1},   {"Tough", "Con", 1}, {"Deadly", "DamageItem", 1}};
    const std::vector<Affix> p23 = {{"Quick", "RunSpeed", 10}, {"Guarded", "Parry", 5},
                                    {"Strong", "Cleave", 5},   {"Sharp", "Crit", 5},
                                    {"Magic", "Proc", 5},      {"Agile", "Dodge", 5}};
    const std::vector<Affix> p46 = {{"Black", "Stun", 10},  {"Demon", "Berserk", 10},
                                    {"Evil", "Chop", 10},   {"Immortal", "Regen", 10},
                                    {"King's", "Buff", 10}, {"Vampiric", "LifeSteal", 10}};
    const std::vector<Affix> p57 = {{"Hidden", "SuperCrit", 10},     {"Master", "SuperCleave", 10},
                                    {"Archmage", "SuperProc", 10},   {"Paladin", "SuperSmite", 10},
                                    {"Assassin", "DeathStrike", 10}, {"Thirsty", "LifeSteal", 10}};
    const std::vector<Affix> s23 = {{"of Madness", "Int", 1}, {"of Blood", "Str", 1},
                                    {"of Thieves", "Dex", 1}, {"of the Cross", "Spi", 1},
                                    {"of the Ox", "Con", 1},  {"of Power", "DamageItem", 1}};
    const std::vector<Affix> s46 = {{"of the Stars", "Int", 5},  {"of Death", "Str", 5},
                                    {"of a King", "Dex", 5},     {"of a God", "Spi", 5},
                                    {"of the Living", "Con", 5}, {"of the Devil", "DamageItem", 10}};
    const std::vector<Affix> s57 = {{"of the Night", "Int", 10},  {"of the Titan", "Str", 10},
                                    {"of the Noose", "Dex", 10},  {"of the Sun", "Spi", 10},
                                    {"of the Hermit", "Con", 10}, {"of the Accuser", "DamageItem", 20}};
    // Tiers that share a list point to the same one. The lists are locals of this test and outlive
    // the pointers.
    const std::vector<std::pair<std::string, const std::vector<Affix>*>> prefixes = {
        {"Tier01", &p1},  {"Tier02", &p23}, {"Tier03", &p23}, {"Tier04", &p46},
        {"Tier05", &p57}, {"Tier06", &p46}, {"Tier07", &p57}};
    // Tier01 has prefixes but no suffixes, so this table has six tiers against seven. The size
    // check in the loop would reject a Tier01 added here.
    const std::vector<std::pair<std::string, const std::vector<Affix>*>> suffixes = {
        {"Tier02", &s23}, {"Tier03", &s23}, {"Tier04", &s46},
        {"Tier05", &s57}, {"Tier06", &s46}, {"Tier07", &s57}};
    for (const auto& [group, tiers] : {std::pair{"Prefixes", &prefixes}, std::pair{"Suffixes", &suffixes}}) {
        ASSERT_TRUE(doc.contains(group)) << group;
        EXPECT_EQ(doc[group].size(), tiers->size()) << group;
        for (const auto& [tier, list] : *tiers) {
            const json& got = doc[group].value(tier, json::array());
            // Stops before the indexing below if the tier is missing or has another length; a
            // missing tier reads as an empty array.
            ASSERT_EQ(got.size(), 6u) << group << " " << tier;
            for (std::size_t i = 0; i < 6; ++i) {
                SCOPED_TRACE(std::string(group) + " " + tier + " " + std::to_string(i));
                // Exactly three keys. Together with the three values checked next, this rules out
                // any additional key.
                EXPECT_EQ(got[i].size(), 3u);
                EXPECT_EQ(got[i].value("Name", ""), (*list)[i].name);
                EXPECT_EQ(got[i].value("Stat", ""), (*list)[i].stat);
                EXPECT_EQ(got[i].value("Value", -1), (*list)[i].value);
            }
        }
    }
}

} // namespace
