/*
 * Builds the table that ties each store key to the address of a live field, the routines that use
 * it and the range for its number. The helpers append the entries of one player's sheet each, and
 * build() calls them in the order the routines need, since keysOf() filters the table without
 * sorting. The table and the reset lists are made on first use and then kept for the whole run.
 * Keys are the stored spelling, so renaming one cuts off the values already saved under it.
 */
#include "scripts/StoreKeys.h"

#include <cstdio>

#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "mechanics/StatTable.h"
#include "scripts/Global.h"

namespace storekeys {
namespace {

using P = PlayerStats;

// Parallel to the `slots` array in addEquipment: index 0 pairs "Weapon_01" with mainHand, index 8
// "Cape" with cape. Reorder both together, or a slot's values land under another slot's keys.
constexpr const char* kSlots[] = {"Weapon_01", "Weapon_02", "Rune",  "Amulet", "Ring",
                                  "Helm",      "Chest",     "Boots", "Cape"};

// Collects the entries in call order, which becomes the order of the table. An entry added without
// a range gets anyNumber, which for text and flags has no meaning.
struct Builder {
    std::vector<Key> keys;
    void add(std::string name, Field field, std::uint32_t routines, Range range = anyNumber) {
        keys.push_back({std::move(name), field, routines, range});
    }
};

// Adds the levels and item-stat sums of one player. The sheet is const, yet its members lead to
// the real fields, so the table stores writable addresses and not copies of the values.
void addStats(Builder& b, bool p2) {
    const std::string pre = p2 ? "Player2" : "";
    const PlayerSheet& s = P::sheet(p2 ? 1 : 0);
    const std::uint32_t read = Load | SaveStats;
    b.add(pre + "playerLevel", &s.playerLevel, read, level);
    b.add(pre + "soulLevel", &s.soulLevel, p2 ? SaveStats : read, level); // player 2's is never read back
    b.add(pre + "conLevel", &s.conLevel, read, level);
    b.add(pre + "strLevel", &s.strLevel, read, level);
    b.add(pre + "dexLevel", &s.dexLevel, read, level);
    b.add(pre + "intLevel", &s.intLevel, read, level);
    b.add(pre + "spiLevel", &s.spiLevel, read, level);
    // The item-stat sums, in the stat table's order, which is saveStats'.
    for (const stattable::Row& row : stattable::rows)
        if (row.lists & stattable::Saved) b.add(pre + row.itemKey, s[row.id].item, read, signedSum);
}

// Adds the five shrine gains of one player. The key takes its stat name from this list, which says
// "intel" and "spirit" where the level keys say "int" and "spi".
void addShrines(Builder& b, bool p2) {
    const PlayerSheet& s = P::sheet(p2 ? 1 : 0);
    for (auto [stat, id] : {std::pair{"str", stattable::str},
                            {"dex", stattable::dex},
                            {"con", stattable::con},
                            {"intel", stattable::intel},
                            {"spirit", stattable::spirit}})
        b.add(shrineKey(stat, p2), s[id].shrine, Load | SaveStats, level);
}

// Adds damage, armour and attack speed of one player. Player 2's keys begin with a capital
// "Player2", as in "Player2damage", unlike the slot keys of addEquipment.
void addWeapons(Builder& b, bool p2) {
    const std::string pre = p2 ? "Player2" : "";
    const PlayerSheet& s = P::sheet(p2 ? 1 : 0);
    const std::uint32_t items = p2 ? SaveItems2 : SaveItems;
    const PlayerSheet::Stat &armor = s[stattable::armor], &magicArmor = s[stattable::magicArmor];
    b.add(pre + "damage", &s.damage, Load | items, signedSum);
    b.add(pre + "damageItem", &s.damageItem, Load | items, signedSum);
    b.add(pre + "oDamage", &s.oDamage, Load | items, signedSum);
    // Totals and bonuses of both armours are written but carry no Load bit; of each armour only
    // the item sum is read back.
    b.add(pre + "armor", armor.total, items);
    b.add(pre + "armorItem", armor.item, Load | items, signedSum);
    b.add(pre + "armorBonus", armor.bonus, items);
    b.add(pre + "magicArmor", magicArmor.total, items);
    b.add(pre + "magicArmorItem", magicArmor.item, Load | items, signedSum);
    b.add(pre + "magicArmorBonus", magicArmor.bonus, items);
    b.add(pre + "attackSpeed", &s.attackSpeed, Load | items, signedSum);
    b.add(pre + "offAttackSpeed", &s.offAttackSpeed, Load | items, signedSum);
    b.add(pre + "scaleType", &s.scaleType, Load | items);
    b.add(pre + "offScaleType", &s.offScaleType, Load | items);
}

// Adds six keys for each of the nine slots, then the off-hand flag and the two weapon rarities.
// The prefix here is a lower-case "player2": player 2's helm gives "player2slotHelm",
// "player2slotHelm_ID", "player2slotHelmLevel" and so on. The two spellings must stay apart,
// because store keys are matched as written.
void addEquipment(Builder& b, bool p2) {
    const std::string pre = p2 ? "player2" : "";
    const PlayerSheet& s = P::sheet(p2 ? 1 : 0);
    const std::uint32_t items = p2 ? SaveItems2 : SaveItems;
    const PlayerSheet::Slot* slots[std::size(kSlots)] = {
        &s.mainHand, &s.offHand, &s.rune, &s.amulet, &s.ring, &s.helm, &s.chest, &s.boots, &s.cape};
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        const std::string base = pre + "slot" + kSlots[i];
        const PlayerSheet::Slot& slot = *slots[i];
        b.add(base, &slot.filled, Load | items);
        b.add(base + "_ID", &slot.id, Load | items);
        b.add(base + "_prefix", &slot.prefix, Load | items, affix);
        b.add(base + "_sufix", &slot.sufix, Load | items, affix);
        b.add(base + "Level", &slot.level, Load | items, level);
        b.add(base + "ItemKeyID", &slot.itemKey, items); // stored, never read back
    }
    b.add(pre + "slotWeapon_02_offhand", &s.offhandWeapon, Load | items);
    b.add(pre + "slotWeapon_01rarity", &s.mainRarity, Load | items, rarity);
    b.add(pre + "slotWeapon_02rarity", &s.offRarity, Load | items, rarity);
}

// Lists every entry in writing order. The bits decide the use: Load alone means that no bulk save
// routine covers the key, and a save bit alone means that `load` skips it.
std::vector<Key> build() {
    Builder b;
    // Achievement counters.
    using A = Achievements;
    for (auto [name, field] : {std::pair{"demiurgeLevel", &A::demiurgeLevel},
                               {"eaterLevel", &A::eaterLevel},
                               {"fiendLevel", &A::fiendLevel},
                               {"fireNobGlobLevel", &A::fireNobGlobLevel},
                               {"kingSkeletonLevel", &A::kingSkeletonLevel},
                               {"leontocephalineLevel", &A::leontocephalineLevel},
                               {"soulCollectorLevel", &A::soulCollectorLevel},
                               {"wifeLevel", &A::wifeLevel},
                               {"wizardLevel", &A::wizardLevel},
                               {"yaldabaothLevel", &A::yaldabaothLevel}})
        b.add(name, field, Load | SaveAchievements, level);

    // Options.
    b.add(Music, &P::Music, Load | SaveOptions);
    b.add(FullScreen, &P::FullScreen, Load | SaveOptions);
    // `save` writes all four, so that a wipe followed by `save` keeps every option.
    b.add(Shadows, &P::Shadows, Load | SaveOptions);
    b.add(MultiPlayer, &P::MultiPlayer, Load | SaveOptions);

    // Run progress (saveGameworld's 17 in its order, with the progress keys only `load` reads between).
    b.add("dificultyLevel", &P::dificultyLevel, Load | SaveGameworld, level);
    b.add("newGameLevel", &P::newGameLevel, Load | SaveGameworld, level);
    b.add("itemLevel", &P::itemLevel, Load | SaveGameworld, level);
    b.add("dungeonLevel", &P::dungeonLevel, Load | SaveGameworld, level);
    b.add(tileMap, &P::tileMap, Load | SaveGameworld);
    b.add(randomDungeonName, &P::randomDungeonName, Load | SaveGameworld);
    b.add(newCharacter, &P::newCharacter, Load | SaveGameworld);
    b.add("StartX", &Global::StartX, Load | SaveGameworld, position);
    b.add("StartY", &Global::StartY, Load | SaveGameworld, position);
    // This field has two keys: the run progress writes it as "LevelStartX", while `load` fills it
    // from "lastX" below. LevelStartY works the same way with "lastY".
    b.add(LevelStartX, &Global::LevelStartX, SaveGameworld);
    b.add(LevelStartY, &Global::LevelStartY, SaveGameworld);
    b.add(coinCounter, &P::coinCounter, Load | SaveGameworld, counter);
    b.add(coins, &P::coins, Load | SaveGameworld, counter);
    b.add(Player2coinCounter, &P::Player2coinCounter, Load | SaveGameworld, counter);
    b.add(Player2coins, &P::Player2coins, Load | SaveGameworld, counter);
    b.add(blackCoins, &P::blackCoins, Load | SaveGameworld, counter);
    b.add("potions", &P::potions, Load | SaveGameworld, counter);
    b.add(deathX, &P::deathX, Load, position);
    b.add(deathY, &P::deathY, Load, position);
    b.add(deathLevel, &P::deathLevel, Load);
    b.add(path, &P::path, Load); // a path outside 1..7 is its readers' to hold (it rotates as path 1)
    b.add(wifeDificulty, &P::wifeDificulty, Load, saturating);
    b.add(LevelName, &P::savedLevelName, Load);
    b.add(lastX, &Global::LevelStartX, Load,
          position); // the resume point lands in the level-change start point
    b.add(lastY, &Global::LevelStartY, Load, position);
    b.add(keys, &P::keys, Load, counter);
    b.add(bossKeys, &P::bossKeys, Load, counter);

    // Character sheets: saveStats' 32 player-1 keys, their 32 twins, then the shrine gains.
    addStats(b, false);
    addStats(b, true);
    addShrines(b, false);
    addShrines(b, true);
    b.add("invincibleItem", &P::invincibleItem, Load, signedSum);

    // Equipment: the user name, then player 1's weapons, locks and slots, then player 2's.
    b.add("userCharacter", &P::userCharacter, SaveItems | SaveItems2);
    addWeapons(b, false);
    bool* locks[] = {&P::slot1Locked, &P::slot2Locked, &P::slot3Locked, &P::slot4Locked, &P::slot5Locked,
                     &P::slot6Locked, &P::slot7Locked, &P::slot8Locked, &P::slot9Locked};
    // Index 0 gives "slot1Locked". The locks have no player 2 twin, so only SaveItems writes them.
    for (int i = 0; i < 9; ++i) b.add("slot" + std::to_string(i + 1) + "Locked", locks[i], Load | SaveItems);
    addEquipment(b, false);
    addWeapons(b, true);
    addEquipment(b, true);

    // The bag flags (nothing fills the bag, but a stored flag is still read).
    bool* bag[] = {&P::invSlot01, &P::invSlot02, &P::invSlot03, &P::invSlot04, &P::invSlot05,
                   &P::invSlot06, &P::invSlot07, &P::invSlot08, &P::invSlot09};
    for (int i = 0; i < 9; ++i) b.add("invSlot0" + std::to_string(i + 1), bag[i], Load);
    // The move is needed: `b.keys` is a member, not a local variable, so a plain return would copy
    // the vector.
    return std::move(b.keys);
}

} // namespace

// The entries hold addresses, so one table serves the whole run and always leads to the current
// values of the fields.
const std::vector<Key>& fieldKeys() {
    static const std::vector<Key> keys = build();
    return keys;
}

// Keeps each entry that shares a bit with `routine`, in table order. An entry with several bits,
// such as Load | SaveStats, turns up in the list of each of them.
std::vector<std::string> keysOf(Routine routine) {
    std::vector<std::string> out;
    for (const Key& k : fieldKeys())
        if (k.routines & routine) out.push_back(k.name);
    return out;
}

// "intel" for player 2 gives "Player2intelShrine"; "str" for player 1 gives "strShrine".
std::string shrineKey(std::string_view stat, bool player2) {
    return (player2 ? "Player2" : "") + std::string(stat) + "Shrine";
}

// Not the same set as bossFlags(): "wife" and "wife_02" are only here, "Lava Hydra" and
// "Yaldabaoth" only there.
const std::vector<std::string>& resetBossKeys() {
    static const std::vector<std::string> keys = {"Demiurge",      "Soul Collector",  "King Skeleton",
                                                  "Fire Nob Glob", "Leontocephaline", "Wizard",
                                                  "wife",          "wife_02"};
    return keys;
}

const std::vector<std::string>& bossFlags() {
    static const std::vector<std::string> keys = {"Wizard",        "Soul Collector", "King Skeleton",
                                                  "Fire Nob Glob", "Lava Hydra",     "Leontocephaline",
                                                  "Yaldabaoth",    "Demiurge"};
    return keys;
}

// Gives 3 x 21 door and key names, numbered from 0, and 25 treasures, numbered from 1: 88 keys in
// all.
const std::vector<std::string>& numberedKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char* prefix : {"key", "doorkey", "bossdoorkey"})
            for (int i = 0; i <= 20; ++i) k.push_back(prefix + std::to_string(i));
        for (int i = 1; i <= 25; ++i) k.push_back("treasure" + std::to_string(i));
        return k;
    }();
    return keys;
}

// Gives 417 names: "lhub", 8 x 40 from "l01_01" to "l08_40", 16 in column a and 5 x 16 from
// "ow_b01" to "ow_f16". The numbers are padded to two digits, and a name must match the level's
// own spelling exactly to empty its mark.
const std::vector<std::string>& clearedLevels() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k{"lhub"};
        char buf[16];
        for (int family = 1; family <= 8; ++family)
            for (int floor = 1; floor <= 40; ++floor) {
                std::snprintf(buf, sizeof buf, "l%02d_%02d", family, floor);
                k.push_back(buf);
            }
        k.push_back("ow_a1"); // not "ow_a01": that one keeps its mark
        // Starts at 2 because row 1 of column a was added by hand above; the first name made here
        // is "ow_a02".
        for (int row = 2; row <= 16; ++row) {
            std::snprintf(buf, sizeof buf, "ow_a%02d", row);
            k.push_back(buf);
        }
        for (char column = 'b'; column <= 'f'; ++column)
            for (int row = 1; row <= 16; ++row) {
                std::snprintf(buf, sizeof buf, "ow_%c%02d", column, row);
                k.push_back(buf);
            }
        return k;
    }();
    return keys;
}

} // namespace storekeys
