#include "scripts/StoreKeys.h"

#include <cstdio>

#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

namespace storekeys {
namespace {

using P = PlayerStats;

constexpr const char* kSlots[] = {"Weapon_01", "Weapon_02", "Rune",  "Amulet", "Ring",
                                  "Helm",      "Chest",     "Boots", "Cape"};

struct Builder {
    std::vector<Key> keys;
    void add(std::string name, Field field, std::uint32_t routines, Range range = anyNumber) {
        keys.push_back({std::move(name), field, routines, range});
    }
};

// The 25 item-stat sums that saveStats writes, in its order, for one player.
std::vector<std::pair<std::string, std::int32_t*>> sums(bool p2) {
#define VH2_SUM(n)                                                                                           \
    { #n, p2 ? &P::Player2##n : &P::n }
    return {
        VH2_SUM(strItem),       VH2_SUM(dexItem),         VH2_SUM(conItem),         VH2_SUM(intelItem),
        VH2_SUM(spiritItem),    VH2_SUM(deathStrikeItem), VH2_SUM(superCleaveItem), VH2_SUM(superCritItem),
        VH2_SUM(superProcItem), VH2_SUM(superSmiteItem),  VH2_SUM(runSpeedItem),    VH2_SUM(blockItem),
        VH2_SUM(dodgeItem),     VH2_SUM(parryItem),       VH2_SUM(phaseItem),       VH2_SUM(cleaveItem),
        VH2_SUM(critItem),      VH2_SUM(procItem),        VH2_SUM(holyItem),        VH2_SUM(buffItem),
        VH2_SUM(berserkItem),   VH2_SUM(stunItem),        VH2_SUM(regeItem),        VH2_SUM(chopItem),
        VH2_SUM(lifeStealItem)};
#undef VH2_SUM
}

void addStats(Builder& b, bool p2) {
    const std::string pre = p2 ? "Player2" : "";
    const std::uint32_t read = Load | SaveStats;
#define VH2_F(n) (p2 ? &P::Player2##n : &P::n)
    b.add(pre + "playerLevel", VH2_F(playerLevel), read, level);
    b.add(pre + "soulLevel", VH2_F(soulLevel), p2 ? SaveStats : read, level); // player 2's is never read back
    b.add(pre + "conLevel", VH2_F(conLevel), read, level);
    b.add(pre + "strLevel", VH2_F(strLevel), read, level);
    b.add(pre + "dexLevel", VH2_F(dexLevel), read, level);
    b.add(pre + "intLevel", VH2_F(intLevel), read, level);
    b.add(pre + "spiLevel", VH2_F(spiLevel), read, level);
#undef VH2_F
    for (auto& [name, field] : sums(p2)) b.add(pre + name, field, read, signedSum);
}

void addShrines(Builder& b, bool p2) {
    const std::string pre = p2 ? "Player2" : "";
#define VH2_F(n) (p2 ? &P::Player2##n : &P::n)
    b.add(pre + "strShrine", VH2_F(strShrine), Load | SaveStats, level);
    b.add(pre + "dexShrine", VH2_F(dexShrine), Load | SaveStats, level);
    b.add(pre + "conShrine", VH2_F(conShrine), Load | SaveStats, level);
    b.add(pre + "intelShrine", VH2_F(intelShrine), Load | SaveStats, level);
    b.add(pre + "spiritShrine", VH2_F(spiritShrine), Load | SaveStats, level);
#undef VH2_F
}

void addWeapons(Builder& b, bool p2) {
    const std::string pre = p2 ? "Player2" : "";
    const std::uint32_t items = p2 ? SaveItems2 : SaveItems;
#define VH2_F(n) (p2 ? &P::Player2##n : &P::n)
    b.add(pre + "damage", VH2_F(damage), Load | items, signedSum);
    b.add(pre + "damageItem", VH2_F(damageItem), Load | items, signedSum);
    b.add(pre + "oDamage", VH2_F(oDamage), Load | items, signedSum);
    b.add(pre + "armor", VH2_F(armor), items);
    b.add(pre + "armorItem", VH2_F(armorItem), Load | items, signedSum);
    b.add(pre + "armorBonus", VH2_F(armorBonus), items);
    b.add(pre + "magicArmor", VH2_F(magicArmor), items);
    b.add(pre + "magicArmorItem", VH2_F(magicArmorItem), Load | items, signedSum);
    b.add(pre + "magicArmorBonus", VH2_F(magicArmorBonus), items);
    b.add(pre + "attackSpeed", VH2_F(attackSpeed), Load | items, signedSum);
    b.add(pre + "offAttackSpeed", VH2_F(offAttackSpeed), Load | items, signedSum);
    b.add(pre + "scaleType", VH2_F(scaleType), Load | items);
    b.add(pre + "offScaleType", VH2_F(offScaleType), Load | items);
#undef VH2_F
}

void addEquipment(Builder& b, bool p2) {
    const std::string pre = p2 ? "player2" : "";
    const std::uint32_t items = p2 ? SaveItems2 : SaveItems;
    // The fields of slot S, player 1 then player 2.
    struct SlotFields {
        bool* flag[2];
        std::string* id[2];
        std::int32_t *prefix[2], *sufix[2], *level[2], *itemKey[2];
    };
#define VH2_SLOT(S)                                                                                          \
    SlotFields {                                                                                             \
        {&P::slot##S, &P::player2slot##S}, {&P::slot##S##_ID, &P::player2slot##S##_ID},                      \
            {&P::slot##S##_prefix, &P::player2slot##S##_prefix},                                             \
            {&P::slot##S##_sufix, &P::player2slot##S##_sufix},                                               \
            {&P::slot##S##Level, &P::player2slot##S##Level}, {                                               \
            &P::slot##S##ItemKeyID, &P::player2slot##S##ItemKeyID                                            \
        }                                                                                                    \
    }
    const SlotFields fields[] = {VH2_SLOT(Weapon_01), VH2_SLOT(Weapon_02), VH2_SLOT(Rune),
                                 VH2_SLOT(Amulet),    VH2_SLOT(Ring),      VH2_SLOT(Helm),
                                 VH2_SLOT(Chest),     VH2_SLOT(Boots),     VH2_SLOT(Cape)};
#undef VH2_SLOT
    const int p = p2 ? 1 : 0;
    for (int i = 0; i < 9; ++i) {
        const std::string base = pre + "slot" + kSlots[i];
        b.add(base, fields[i].flag[p], Load | items);
        b.add(base + "_ID", fields[i].id[p], Load | items);
        b.add(base + "_prefix", fields[i].prefix[p], Load | items, affix);
        b.add(base + "_sufix", fields[i].sufix[p], Load | items, affix);
        b.add(base + "Level", fields[i].level[p], Load | items, level);
        b.add(base + "ItemKeyID", fields[i].itemKey[p], items); // stored, never read back
    }
    b.add(pre + "slotWeapon_02_offhand", p2 ? &P::player2slotWeapon_02_offhand : &P::slotWeapon_02_offhand,
          Load | items);
    b.add(pre + "slotWeapon_01rarity", p2 ? &P::player2slotWeapon_01rarity : &P::slotWeapon_01rarity,
          Load | items, rarity);
    b.add(pre + "slotWeapon_02rarity", p2 ? &P::player2slotWeapon_02rarity : &P::slotWeapon_02rarity,
          Load | items, rarity);
}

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
    b.add("LevelStartX", &Global::LevelStartX, SaveGameworld);
    b.add("LevelStartY", &Global::LevelStartY, SaveGameworld);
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
    for (int i = 0; i < 9; ++i) b.add("slot" + std::to_string(i + 1) + "Locked", locks[i], Load | SaveItems);
    addEquipment(b, false);
    addWeapons(b, true);
    addEquipment(b, true);

    // The bag flags (nothing fills the bag, but a stored flag is still read).
    bool* bag[] = {&P::invSlot01, &P::invSlot02, &P::invSlot03, &P::invSlot04, &P::invSlot05,
                   &P::invSlot06, &P::invSlot07, &P::invSlot08, &P::invSlot09};
    for (int i = 0; i < 9; ++i) b.add("invSlot0" + std::to_string(i + 1), bag[i], Load);
    return std::move(b.keys);
}

} // namespace

const std::vector<Key>& fieldKeys() {
    static const std::vector<Key> keys = build();
    return keys;
}

std::vector<std::string> keysOf(Routine routine) {
    std::vector<std::string> out;
    for (const Key& k : fieldKeys())
        if (k.routines & routine) out.push_back(k.name);
    return out;
}

std::string shrineKey(std::string_view stat, bool player2) {
    return (player2 ? "Player2" : "") + std::string(stat) + "Shrine";
}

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
