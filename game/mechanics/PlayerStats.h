#pragma once
// The character sheet of player 1 and player 2 and the progress of the run. Every field is public and
// static; owners change them where a thing happens and write the matching store key themselves.
// Player 2's twins carry the prefix Player2 (levels, counters, stats, weapons) or player2 (slots); code
// that serves either player reaches them through sheet(n) instead of choosing a name.
// An int field takes a stored fraction cut toward zero (engine::toInt32); a number field without a start
// value starts as NaN; a text without one starts unset (std::nullopt).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "mechanics/FighterStats.h"
#include "mechanics/StatTable.h"

// One player's side of the sheet, by reference into the fields of PlayerStats: the derivation, the
// hand-over, the equipment, the level-up, the save's keys and the hero reach a player's fields through
// it, so none of them asks which player it serves. `PlayerStats::sheet(n)` gives player n's.
struct PlayerSheet {
    // One stat's fields: its total, item part and bonus part (a primary also has a level part and a
    // shrine gain). Stat i is the StatTable's row i.
    struct Stat {
        stattable::Id id;
        std::int32_t* total = nullptr; // null where the total is a real number:
        double* realTotal = nullptr;   // the run speed's
        std::int32_t* item = nullptr;
        std::int32_t* bonus = nullptr;
        std::int32_t* level = nullptr;
        std::int32_t* shrine = nullptr;

        double value() const { return total ? *total : *realTotal; }
        void set(double v) const; // a whole total takes v cut toward zero
    };
    // One equipment slot: flag, identifier, level, affixes and instance number.
    struct Slot {
        bool& filled;
        std::string& id;
        std::int32_t &level, &prefix, &sufix, &itemKey;
    };

    int number; // 0 player 1, 1 player 2
    std::array<Stat, stattable::count> stats;
    double& playerLevel;
    std::int32_t &strLevel, &dexLevel, &conLevel, &intLevel, &spiLevel;
    std::int32_t &coins, &soulLevel;
    double &Health, &Stam;
    double &maxHealth, &maxStam;
    std::int32_t &HPItem, &StamItem;
    double &damage, &oDamage, &damageItem, &finalDamage, &oFinalDamage, &attackSpeed, &offAttackSpeed;
    std::string &scaleType, &offScaleType;
    Slot rune, amulet, ring, helm, cape, chest, boots, mainHand, offHand;
    std::int32_t &mainRarity, &offRarity;
    bool& offhandWeapon; // the off hand holds a one-handed weapon or a dagger

    const Stat& operator[](stattable::Id id) const { return stats[id]; }
};

class PlayerStats {
  public:
    PlayerStats() = delete;

    // Player 1's sheet (0) or player 2's (1; any other number reads as player 1's), built once.
    static const PlayerSheet& sheet(int n);
    // What player n's sheet hands its hero's fighter: the totals and both hands' damage and speed, with
    // the run speed as the sheet holds it (the hero takes a hundredth of it).
    static FighterStats totals(int n);

    // Recomputes every derived value of both players (player 1's set bonus first).
    static void statsTotal();
    // Clears player 1's equipment sums (the stat-shrine gains stay).
    static void bonusReset();
    // New-character values for both players; draws and stores a layout rotation when none is stored.
    static void statsReset();
    // Player 1's armour-set bonus from helm, chest and boots; the first step of statsTotal.
    static void setbonus();
    // The most any one part of a set bonus can give (the bounds of a peer's values are held to it).
    static std::int32_t largestSetBonus();

    // Every field back to the value it has when the program starts (game/StartState.h runs it).
    static void restoreStart();
    // Every field as "name=value" lines, in declaration order (tests compare states with it).
    static std::string describeState();

    // --- Run progress, hand-over and options (one copy for both players) ---
    static std::int32_t dificultyLevel;
    static std::int32_t newGameLevel;
    static std::int32_t itemLevel;
    static std::int32_t dungeonLevel;
    static std::int32_t wifeDificulty;
    static std::string tileMap;
    static std::string randomDungeonName;
    static std::int32_t path;
    static std::optional<std::string> TILES_01;
    static std::optional<std::string> TILES_02;
    static std::optional<std::string> TILES_03;
    static std::optional<std::string> TILES_04;
    static std::optional<std::string> TILES_05;
    static std::optional<std::string> TILES_06;
    static std::optional<std::string> TILES_07;
    static std::string LEVEL_CHOICE_01;
    static std::string LEVEL_CHOICE_02;
    static std::string LEVEL_CHOICE_03;
    static std::string LEVEL_CHOICE_04;
    static std::string LEVEL_CHOICE_05;
    static std::string LEVEL_CHOICE_06;
    static std::string LEVEL_CHOICE_07;
    static std::optional<std::string> currentLevelName;
    static std::optional<std::string> savedLevelName;
    static std::int32_t deathX;
    static std::int32_t deathY;
    static std::optional<std::string> deathLevel;
    static bool newCharacter;
    static bool Encounter;
    static bool Crown;
    static std::string userCharacter;
    static bool online;
    static bool RespawnOnline;
    static bool pvp;
    static bool FullScreen;
    static bool Music;
    static bool Shadows;
    static bool MultiPlayer;
    static bool Mute;
    static double volume;

    // --- Counters and levels ---
    static double playerLevel;
    static std::int32_t strLevel;
    static std::int32_t dexLevel;
    static std::int32_t conLevel;
    static std::int32_t intLevel;
    static std::int32_t spiLevel;
    static std::int32_t coins;
    static double coinCounter;
    static std::int32_t blackCoins;
    static std::int32_t soulLevel;
    static bool buffArmor;
    static bool buffBerserk;
    static bool buffFurry;
    static double Health;
    static double Stam;
    static double Player2playerLevel;
    static std::int32_t Player2strLevel;
    static std::int32_t Player2dexLevel;
    static std::int32_t Player2conLevel;
    static std::int32_t Player2intLevel;
    static std::int32_t Player2spiLevel;
    static std::int32_t Player2coins;
    static double Player2coinCounter;
    static std::int32_t Player2blackCoins;
    static std::int32_t Player2soulLevel;
    static bool Player2buffArmor;
    static bool Player2buffBerserk;
    static bool Player2buffFurry;
    static double Player2Health;
    static double Player2Stam;

    // --- Carried by player 1 only ---
    static std::int32_t keys;
    static std::int32_t bossKeys;
    static std::int32_t potions;

    // --- Primaries (total, item part, bonus part), armour and run speed ---
    static std::int32_t str;
    static std::int32_t strItem;
    static std::int32_t strBonus;
    static std::int32_t dex;
    static std::int32_t dexItem;
    static std::int32_t dexBonus;
    static std::int32_t con;
    static std::int32_t conItem;
    static std::int32_t conBonus;
    static std::int32_t intel;
    static std::int32_t intelItem;
    static std::int32_t intelBonus;
    static std::int32_t spirit;
    static std::int32_t spiritItem;
    static std::int32_t spiritBonus;
    static std::int32_t armor;
    static std::int32_t armorItem;
    static std::int32_t armorBonus;
    static std::int32_t magicArmor;
    static std::int32_t magicArmorItem;
    static std::int32_t magicArmorBonus;
    static double runSpeed;
    static std::int32_t runSpeedItem;
    static std::int32_t runSpeedBonus;
    static std::int32_t Player2str;
    static std::int32_t Player2strItem;
    static std::int32_t Player2strBonus;
    static std::int32_t Player2dex;
    static std::int32_t Player2dexItem;
    static std::int32_t Player2dexBonus;
    static std::int32_t Player2con;
    static std::int32_t Player2conItem;
    static std::int32_t Player2conBonus;
    static std::int32_t Player2intel;
    static std::int32_t Player2intelItem;
    static std::int32_t Player2intelBonus;
    static std::int32_t Player2spirit;
    static std::int32_t Player2spiritItem;
    static std::int32_t Player2spiritBonus;
    static std::int32_t Player2armor;
    static std::int32_t Player2armorItem;
    static std::int32_t Player2armorBonus;
    static std::int32_t Player2magicArmor;
    static std::int32_t Player2magicArmorItem;
    static std::int32_t Player2magicArmorBonus;
    static double Player2runSpeed;
    static std::int32_t Player2runSpeedItem;
    static std::int32_t Player2runSpeedBonus;

    // --- Secondaries (total, item part, bonus part) ---
    static std::int32_t block;
    static std::int32_t blockItem;
    static std::int32_t blockBonus;
    static std::int32_t dodge;
    static std::int32_t dodgeItem;
    static std::int32_t dodgeBonus;
    static std::int32_t parry;
    static std::int32_t parryItem;
    static std::int32_t parryBonus;
    static std::int32_t phase;
    static std::int32_t phaseItem;
    static std::int32_t phaseBonus;
    static std::int32_t cleave;
    static std::int32_t cleaveItem;
    static std::int32_t cleaveBonus;
    static std::int32_t crit;
    static std::int32_t critItem;
    static std::int32_t critBonus;
    static std::int32_t proc;
    static std::int32_t procItem;
    static std::int32_t procBonus;
    static std::int32_t holy;
    static std::int32_t holyItem;
    static std::int32_t holyBonus;
    static std::int32_t regen;
    static std::int32_t regeItem;
    static std::int32_t regenBonus;
    static std::int32_t stun;
    static std::int32_t stunItem;
    static std::int32_t stunBonus;
    static std::int32_t chop;
    static std::int32_t chopItem;
    static std::int32_t chopBonus;
    static std::int32_t lifeSteal;
    static std::int32_t lifeStealItem;
    static std::int32_t lifeStealBonus;
    static std::int32_t invincible;
    static std::int32_t invincibleItem;
    static std::int32_t invincibleBonus;
    static std::int32_t berserk;
    static std::int32_t berserkItem;
    static std::int32_t berserkBonus;
    static std::int32_t fury;
    static std::int32_t furyItem;
    static std::int32_t furyBonus;
    static std::int32_t buff;
    static std::int32_t buffItem;
    static std::int32_t buffBonus;
    static std::int32_t deathStrike;
    static std::int32_t deathStrikeItem;
    static std::int32_t deathStrikeBonus;
    static std::int32_t superCleave;
    static std::int32_t superCleaveItem;
    static std::int32_t superCleaveBonus;
    static std::int32_t superCrit;
    static std::int32_t superCritItem;
    static std::int32_t superCritBonus;
    static std::int32_t superProc;
    static std::int32_t superProcItem;
    static std::int32_t superProcBonus;
    static std::int32_t superSmite;
    static std::int32_t superSmiteItem;
    static std::int32_t superSmiteBonus;
    static std::int32_t Player2block;
    static std::int32_t Player2blockItem;
    static std::int32_t Player2blockBonus;
    static std::int32_t Player2dodge;
    static std::int32_t Player2dodgeItem;
    static std::int32_t Player2dodgeBonus;
    static std::int32_t Player2parry;
    static std::int32_t Player2parryItem;
    static std::int32_t Player2parryBonus;
    static std::int32_t Player2phase;
    static std::int32_t Player2phaseItem;
    static std::int32_t Player2phaseBonus;
    static std::int32_t Player2cleave;
    static std::int32_t Player2cleaveItem;
    static std::int32_t Player2cleaveBonus;
    static std::int32_t Player2crit;
    static std::int32_t Player2critItem;
    static std::int32_t Player2critBonus;
    static std::int32_t Player2proc;
    static std::int32_t Player2procItem;
    static std::int32_t Player2procBonus;
    static std::int32_t Player2holy;
    static std::int32_t Player2holyItem;
    static std::int32_t Player2holyBonus;
    static std::int32_t Player2regen;
    static std::int32_t Player2regeItem;
    static std::int32_t Player2regenBonus;
    static std::int32_t Player2stun;
    static std::int32_t Player2stunItem;
    static std::int32_t Player2stunBonus;
    static std::int32_t Player2chop;
    static std::int32_t Player2chopItem;
    static std::int32_t Player2chopBonus;
    static std::int32_t Player2lifeSteal;
    static std::int32_t Player2lifeStealItem;
    static std::int32_t Player2lifeStealBonus;
    static std::int32_t Player2invincible;
    static std::int32_t Player2invincibleItem;
    static std::int32_t Player2invincibleBonus;
    static std::int32_t Player2berserk;
    static std::int32_t Player2berserkItem;
    static std::int32_t Player2berserkBonus;
    static std::int32_t Player2fury;
    static std::int32_t Player2furyItem;
    static std::int32_t Player2furyBonus;
    static std::int32_t Player2buff;
    static std::int32_t Player2buffItem;
    static std::int32_t Player2buffBonus;
    static std::int32_t Player2deathStrike;
    static std::int32_t Player2deathStrikeItem;
    static std::int32_t Player2deathStrikeBonus;
    static std::int32_t Player2superCleave;
    static std::int32_t Player2superCleaveItem;
    static std::int32_t Player2superCleaveBonus;
    static std::int32_t Player2superCrit;
    static std::int32_t Player2superCritItem;
    static std::int32_t Player2superCritBonus;
    static std::int32_t Player2superProc;
    static std::int32_t Player2superProcItem;
    static std::int32_t Player2superProcBonus;
    static std::int32_t Player2superSmite;
    static std::int32_t Player2superSmiteItem;
    static std::int32_t Player2superSmiteBonus;

    // --- Health, stamina and weapons ---
    static double maxHealth;
    static double maxStam;
    static std::int32_t HPItem;
    static std::int32_t StamItem;
    static double damage;
    static double oDamage;
    static double damageItem;
    static double finalDamage;
    static double oFinalDamage;
    static double attackSpeed;
    static double offAttackSpeed;
    static std::string scaleType;
    static std::string offScaleType;
    static double Player2maxHealth;
    static double Player2maxStam;
    static std::int32_t Player2HPItem;
    static std::int32_t Player2StamItem;
    static double Player2damage;
    static double Player2oDamage;
    static double Player2damageItem;
    static double Player2finalDamage;
    static double Player2oFinalDamage;
    static double Player2attackSpeed;
    static double Player2offAttackSpeed;
    static std::string Player2scaleType;
    static std::string Player2offScaleType;

    // --- Stat-shrine gains, kept apart so that taking off every item does not undo them ---
    static std::int32_t strShrine;
    static std::int32_t dexShrine;
    static std::int32_t conShrine;
    static std::int32_t intelShrine;
    static std::int32_t spiritShrine;
    static std::int32_t Player2strShrine;
    static std::int32_t Player2dexShrine;
    static std::int32_t Player2conShrine;
    static std::int32_t Player2intelShrine;
    static std::int32_t Player2spiritShrine;

    // --- Equipment of player 1 (flag, identifier, level, affixes, instance number per slot) ---
    static bool slotRune;
    static std::string slotRune_ID;
    static std::int32_t slotRuneLevel;
    static std::int32_t slotRune_prefix;
    static std::int32_t slotRune_sufix;
    static std::int32_t slotRuneItemKeyID;
    static bool slotAmulet;
    static std::string slotAmulet_ID;
    static std::int32_t slotAmuletLevel;
    static std::int32_t slotAmulet_prefix;
    static std::int32_t slotAmulet_sufix;
    static std::int32_t slotAmuletItemKeyID;
    static bool slotRing;
    static std::string slotRing_ID;
    static std::int32_t slotRingLevel;
    static std::int32_t slotRing_prefix;
    static std::int32_t slotRing_sufix;
    static std::int32_t slotRingItemKeyID;
    static bool slotHelm;
    static std::string slotHelm_ID;
    static std::int32_t slotHelmLevel;
    static std::int32_t slotHelm_prefix;
    static std::int32_t slotHelm_sufix;
    static std::int32_t slotHelmItemKeyID;
    static bool slotCape;
    static std::string slotCape_ID;
    static std::int32_t slotCapeLevel;
    static std::int32_t slotCape_prefix;
    static std::int32_t slotCape_sufix;
    static std::int32_t slotCapeItemKeyID;
    static bool slotChest;
    static std::string slotChest_ID;
    static std::int32_t slotChestLevel;
    static std::int32_t slotChest_prefix;
    static std::int32_t slotChest_sufix;
    static std::int32_t slotChestItemKeyID;
    static bool slotBoots;
    static std::string slotBoots_ID;
    static std::int32_t slotBootsLevel;
    static std::int32_t slotBoots_prefix;
    static std::int32_t slotBoots_sufix;
    static std::int32_t slotBootsItemKeyID;
    static bool slotWeapon_01;
    static std::string slotWeapon_01_ID;
    static std::int32_t slotWeapon_01Level;
    static std::int32_t slotWeapon_01_prefix;
    static std::int32_t slotWeapon_01_sufix;
    static std::int32_t slotWeapon_01ItemKeyID;
    static bool slotWeapon_02;
    static std::string slotWeapon_02_ID;
    static std::int32_t slotWeapon_02Level;
    static std::int32_t slotWeapon_02_prefix;
    static std::int32_t slotWeapon_02_sufix;
    static std::int32_t slotWeapon_02ItemKeyID;
    static std::int32_t slotWeapon_01rarity;
    static std::int32_t slotWeapon_02rarity;
    static bool slotWeapon_02_offhand;

    // --- Equipment of player 2 ---
    static bool player2slotRune;
    static std::string player2slotRune_ID;
    static std::int32_t player2slotRuneLevel;
    static std::int32_t player2slotRune_prefix;
    static std::int32_t player2slotRune_sufix;
    static std::int32_t player2slotRuneItemKeyID;
    static bool player2slotAmulet;
    static std::string player2slotAmulet_ID;
    static std::int32_t player2slotAmuletLevel;
    static std::int32_t player2slotAmulet_prefix;
    static std::int32_t player2slotAmulet_sufix;
    static std::int32_t player2slotAmuletItemKeyID;
    static bool player2slotRing;
    static std::string player2slotRing_ID;
    static std::int32_t player2slotRingLevel;
    static std::int32_t player2slotRing_prefix;
    static std::int32_t player2slotRing_sufix;
    static std::int32_t player2slotRingItemKeyID;
    static bool player2slotHelm;
    static std::string player2slotHelm_ID;
    static std::int32_t player2slotHelmLevel;
    static std::int32_t player2slotHelm_prefix;
    static std::int32_t player2slotHelm_sufix;
    static std::int32_t player2slotHelmItemKeyID;
    static bool player2slotCape;
    static std::string player2slotCape_ID;
    static std::int32_t player2slotCapeLevel;
    static std::int32_t player2slotCape_prefix;
    static std::int32_t player2slotCape_sufix;
    static std::int32_t player2slotCapeItemKeyID;
    static bool player2slotChest;
    static std::string player2slotChest_ID;
    static std::int32_t player2slotChestLevel;
    static std::int32_t player2slotChest_prefix;
    static std::int32_t player2slotChest_sufix;
    static std::int32_t player2slotChestItemKeyID;
    static bool player2slotBoots;
    static std::string player2slotBoots_ID;
    static std::int32_t player2slotBootsLevel;
    static std::int32_t player2slotBoots_prefix;
    static std::int32_t player2slotBoots_sufix;
    static std::int32_t player2slotBootsItemKeyID;
    static bool player2slotWeapon_01;
    static std::string player2slotWeapon_01_ID;
    static std::int32_t player2slotWeapon_01Level;
    static std::int32_t player2slotWeapon_01_prefix;
    static std::int32_t player2slotWeapon_01_sufix;
    static std::int32_t player2slotWeapon_01ItemKeyID;
    static bool player2slotWeapon_02;
    static std::string player2slotWeapon_02_ID;
    static std::int32_t player2slotWeapon_02Level;
    static std::int32_t player2slotWeapon_02_prefix;
    static std::int32_t player2slotWeapon_02_sufix;
    static std::int32_t player2slotWeapon_02ItemKeyID;
    static std::int32_t player2slotWeapon_01rarity;
    static std::int32_t player2slotWeapon_02rarity;
    static bool player2slotWeapon_02_offhand;

    // --- Bag of player 1 ---
    static bool invSlot01;
    static std::string invSlot01_ID;
    static std::int32_t invSlot01Level;
    static std::int32_t invSlot01_prefix;
    static std::int32_t invSlot01_sufix;
    static std::int32_t invSlot01ItemKeyID;
    static bool invSlot02;
    static std::string invSlot02_ID;
    static std::int32_t invSlot02Level;
    static std::int32_t invSlot02_prefix;
    static std::int32_t invSlot02_sufix;
    static std::int32_t invSlot02ItemKeyID;
    static bool invSlot03;
    static std::string invSlot03_ID;
    static std::int32_t invSlot03Level;
    static std::int32_t invSlot03_prefix;
    static std::int32_t invSlot03_sufix;
    static std::int32_t invSlot03ItemKeyID;
    static bool invSlot04;
    static std::string invSlot04_ID;
    static std::int32_t invSlot04Level;
    static std::int32_t invSlot04_prefix;
    static std::int32_t invSlot04_sufix;
    static std::int32_t invSlot04ItemKeyID;
    static bool invSlot05;
    static std::string invSlot05_ID;
    static std::int32_t invSlot05Level;
    static std::int32_t invSlot05_prefix;
    static std::int32_t invSlot05_sufix;
    static std::int32_t invSlot05ItemKeyID;
    static bool invSlot06;
    static std::string invSlot06_ID;
    static std::int32_t invSlot06Level;
    static std::int32_t invSlot06_prefix;
    static std::int32_t invSlot06_sufix;
    static std::int32_t invSlot06ItemKeyID;
    static bool invSlot07;
    static std::string invSlot07_ID;
    static std::int32_t invSlot07Level;
    static std::int32_t invSlot07_prefix;
    static std::int32_t invSlot07_sufix;
    static std::int32_t invSlot07ItemKeyID;
    static bool invSlot08;
    static std::string invSlot08_ID;
    static std::int32_t invSlot08Level;
    static std::int32_t invSlot08_prefix;
    static std::int32_t invSlot08_sufix;
    static std::int32_t invSlot08ItemKeyID;
    static bool invSlot09;
    static std::string invSlot09_ID;
    static std::int32_t invSlot09Level;
    static std::int32_t invSlot09_prefix;
    static std::int32_t invSlot09_sufix;
    static std::int32_t invSlot09ItemKeyID;

    // --- Slot locks of player 1: 1 amulet, 2 main hand, 3 ring, 4 helm, 5 chest, 6 boots, 7 cape, 8 off
    // hand, 9 rune ---
    static bool slot1Locked;
    static bool slot2Locked;
    static bool slot3Locked;
    static bool slot4Locked;
    static bool slot5Locked;
    static bool slot6Locked;
    static bool slot7Locked;
    static bool slot8Locked;
    static bool slot9Locked;

    // --- Set-bonus display of player 1 ---
    static std::string setbonusName;
    static std::uint32_t setbonusColor;
    static std::optional<std::string> setbonusStat1Name;
    static std::optional<std::string> setbonusStat2Name;
    static std::optional<std::string> setbonusStat3Name;
    static std::int32_t setbonusStat1;
    static std::int32_t setbonusStat2;
    static std::int32_t setbonusStat3;
};
