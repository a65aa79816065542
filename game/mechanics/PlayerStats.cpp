/*
 * Keeps the stats, equipment and run progress of both players as static fields and works their
 * totals out. One macro list gives the fields and their start values; two constexpr tables tie
 * each stat id to its fields, and sheet() wraps them per player so that one derivation serves
 * both. statsTotal() first writes the bonus parts of player 1's worn set, then derives totals,
 * health, stamina and damage. totals() copies that result out and works nothing out itself, so it
 * shows a changed part after statsTotal() has run. statsReset() starts a character over and ends
 * in bonusReset().
 */
#include "mechanics/PlayerStats.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/Math.h"
#include "engine/Rng.h"
#include "scripts/Global.h"
#include "scripts/SaveStore.h"
#include "scripts/StateText.h"

namespace {

// The start value of volume and of both players' Health and Stam. NaN is unequal to everything,
// itself included, and each of <, >, <= and >= against it is false, so a plain == cannot detect
// it; std::isnan can. Arithmetic on it gives NaN again, so these fields need a real number before
// they enter a sum.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A whole number below 10^18 followed by "ghost", drawn once when the program starts.
std::string makeUserName() {
    // The remainder has at most 18 digits and is not padded, so a remainder of 42 gives "42ghost"
    // and the longest name has 23 characters. The call stands in the field list as the start value
    // of userCharacter, so it runs while static data is being set up, and engine::rng() has to be
    // usable that early.
    return std::to_string(engine::rng().next() % 1'000'000'000'000'000'000ull) + "ghost";
}

} // namespace

// Every field with the value it starts with. The definitions, restoreStart() and describeState() are all
// written from this one list (scripts/StateText.h), so a reset can never drift from a fresh start.
#define VH2_PLAYER_STATS(F, C)                                                                                   \
    /* Run progress, hand-over and options (one copy for both players) */                                        \
    F(C, std::int32_t, dificultyLevel, 1)                                                                        \
    F(C, std::int32_t, newGameLevel, 1)                                                                          \
    F(C, std::int32_t, itemLevel, 1)                                                                             \
    F(C, std::int32_t, dungeonLevel, 0)                                                                          \
    F(C, std::int32_t, wifeDificulty, 256)                                                                       \
    F(C, std::string, tileMap, "TILES_01")                                                                       \
    F(C, std::string, randomDungeonName, "ow_e05")                                                               \
    F(C, std::int32_t, path, 0)                                                                                  \
    F(C, std::optional<std::string>, TILES_01, {})                                                               \
    F(C, std::optional<std::string>, TILES_02, {})                                                               \
    F(C, std::optional<std::string>, TILES_03, {})                                                               \
    F(C, std::optional<std::string>, TILES_04, {})                                                               \
    F(C, std::optional<std::string>, TILES_05, {})                                                               \
    F(C, std::optional<std::string>, TILES_06, {})                                                               \
    F(C, std::optional<std::string>, TILES_07, {})                                                               \
    F(C, std::string, LEVEL_CHOICE_01, "l01_01")                                                                 \
    F(C, std::string, LEVEL_CHOICE_02, "l02_01")                                                                 \
    F(C, std::string, LEVEL_CHOICE_03, "l03_01")                                                                 \
    F(C, std::string, LEVEL_CHOICE_04, "l04_01")                                                                 \
    F(C, std::string, LEVEL_CHOICE_05, "l05_01")                                                                 \
    F(C, std::string, LEVEL_CHOICE_06, "l06_01")                                                                 \
    F(C, std::string, LEVEL_CHOICE_07, "l07_01")                                                                 \
    F(C, std::optional<std::string>, currentLevelName, {})                                                       \
    F(C, std::optional<std::string>, savedLevelName, {})                                                         \
    F(C, std::int32_t, deathX, 0)                                                                                \
    F(C, std::int32_t, deathY, 0)                                                                                \
    F(C, std::optional<std::string>, deathLevel, {})                                                             \
    F(C, bool, newCharacter, false)                                                                              \
    F(C, bool, Encounter, false)                                                                                 \
    F(C, bool, Crown, false)                                                                                     \
    F(C, std::string, userCharacter, makeUserName())                                                             \
    F(C, bool, online, false)                                                                                    \
    F(C, bool, RespawnOnline, false)                                                                             \
    F(C, bool, pvp, true)                                                                                        \
    F(C, bool, FullScreen, true)                                                                                 \
    F(C, bool, Music, true)                                                                                      \
    F(C, bool, Shadows, false)                                                                                   \
    F(C, bool, MultiPlayer, false)                                                                               \
    F(C, bool, Mute, false)                                                                                      \
    F(C, double, volume, kNaN)                                                                                   \
    /* Counters and levels */                                                                                    \
    F(C, double, playerLevel, 1)                                                                                 \
    F(C, std::int32_t, strLevel, 1)                                                                              \
    F(C, std::int32_t, dexLevel, 1)                                                                              \
    F(C, std::int32_t, conLevel, 1)                                                                              \
    F(C, std::int32_t, intLevel, 1)                                                                              \
    F(C, std::int32_t, spiLevel, 1)                                                                              \
    F(C, std::int32_t, coins, 0)                                                                                 \
    F(C, double, coinCounter, 0)                                                                                 \
    F(C, std::int32_t, blackCoins, 13)                                                                           \
    F(C, std::int32_t, soulLevel, 0)                                                                             \
    F(C, bool, buffArmor, false)                                                                                 \
    F(C, bool, buffBerserk, false)                                                                               \
    F(C, bool, buffFurry, false)                                                                                 \
    F(C, double, Health, kNaN)                                                                                   \
    F(C, double, Stam, kNaN)                                                                                     \
    F(C, double, Player2playerLevel, 1)                                                                          \
    F(C, std::int32_t, Player2strLevel, 1)                                                                       \
    F(C, std::int32_t, Player2dexLevel, 1)                                                                       \
    F(C, std::int32_t, Player2conLevel, 1)                                                                       \
    F(C, std::int32_t, Player2intLevel, 1)                                                                       \
    F(C, std::int32_t, Player2spiLevel, 1)                                                                       \
    F(C, std::int32_t, Player2coins, 0)                                                                          \
    F(C, double, Player2coinCounter, 0)                                                                          \
    F(C, std::int32_t, Player2blackCoins, 13)                                                                    \
    F(C, std::int32_t, Player2soulLevel, 0)                                                                      \
    F(C, bool, Player2buffArmor, false)                                                                          \
    F(C, bool, Player2buffBerserk, false)                                                                        \
    F(C, bool, Player2buffFurry, false)                                                                          \
    F(C, double, Player2Health, kNaN)                                                                            \
    F(C, double, Player2Stam, kNaN)                                                                              \
    /* Carried by player 1 only */                                                                               \
    F(C, std::int32_t, keys, 0)                                                                                  \
    F(C, std::int32_t, bossKeys, 0)                                                                              \
    F(C, std::int32_t, potions, 0)                                                                               \
    /* Primaries (total, item part, bonus part), armour and run speed */                                         \
    F(C, std::int32_t, str, 10)                                                                                  \
    F(C, std::int32_t, strItem, 0)                                                                               \
    F(C, std::int32_t, strBonus, 0)                                                                              \
    F(C, std::int32_t, dex, 10)                                                                                  \
    F(C, std::int32_t, dexItem, 0)                                                                               \
    F(C, std::int32_t, dexBonus, 0)                                                                              \
    F(C, std::int32_t, con, 10)                                                                                  \
    F(C, std::int32_t, conItem, 0)                                                                               \
    F(C, std::int32_t, conBonus, 0)                                                                              \
    F(C, std::int32_t, intel, 10)                                                                                \
    F(C, std::int32_t, intelItem, 0)                                                                             \
    F(C, std::int32_t, intelBonus, 0)                                                                            \
    F(C, std::int32_t, spirit, 10)                                                                               \
    F(C, std::int32_t, spiritItem, 0)                                                                            \
    F(C, std::int32_t, spiritBonus, 0)                                                                           \
    F(C, std::int32_t, armor, 0)                                                                                 \
    F(C, std::int32_t, armorItem, 0)                                                                             \
    F(C, std::int32_t, armorBonus, 0)                                                                            \
    F(C, std::int32_t, magicArmor, 0)                                                                            \
    F(C, std::int32_t, magicArmorItem, 0)                                                                        \
    F(C, std::int32_t, magicArmorBonus, 0)                                                                       \
    F(C, double, runSpeed, 0)                                                                                    \
    F(C, std::int32_t, runSpeedItem, 0)                                                                          \
    F(C, std::int32_t, runSpeedBonus, 0)                                                                         \
    F(C, std::int32_t, Player2str, 10)                                                                           \
    F(C, std::int32_t, Player2strItem, 0)                                                                        \
    F(C, std::int32_t, Player2strBonus, 0)                                                                       \
    F(C, std::int32_t, Player2dex, 10)                                                                           \
    F(C, std::int32_t, Player2dexItem, 0)                                                                        \
    F(C, std::int32_t, Player2dexBonus, 0)                                                                       \
    F(C, std::int32_t, Player2con, 10)                                                                           \
    F(C, std::int32_t, Player2conItem, 0)                                                                        \
    F(C, std::int32_t, Player2conBonus, 0)                                                                       \
    F(C, std::int32_t, Player2intel, 10)                                                                         \
    F(C, std::int32_t, Player2intelItem, 0)                                                                      \
    F(C, std::int32_t, Player2intelBonus, 0)                                                                     \
    F(C, std::int32_t, Player2spirit, 10)                                                                        \
    F(C, std::int32_t, Player2spiritItem, 0)                                                                     \
    F(C, std::int32_t, Player2spiritBonus, 0)                                                                    \
    F(C, std::int32_t, Player2armor, 0)                                                                          \
    F(C, std::int32_t, Player2armorItem, 0)                                                                      \
    F(C, std::int32_t, Player2armorBonus, 0)                                                                     \
    F(C, std::int32_t, Player2magicArmor, 0)                                                                     \
    F(C, std::int32_t, Player2magicArmorItem, 0)                                                                 \
    F(C, std::int32_t, Player2magicArmorBonus, 0)                                                                \
    F(C, double, Player2runSpeed, 0)                                                                             \
    F(C, std::int32_t, Player2runSpeedItem, 0)                                                                   \
    F(C, std::int32_t, Player2runSpeedBonus, 0)                                                                  \
    /* Secondaries (total, item part, bonus part) */                                                             \
    F(C, std::int32_t, block, 0)                                                                                 \
    F(C, std::int32_t, blockItem, 0)                                                                             \
    F(C, std::int32_t, blockBonus, 0)                                                                            \
    F(C, std::int32_t, dodge, 0)                                                                                 \
    F(C, std::int32_t, dodgeItem, 0)                                                                             \
    F(C, std::int32_t, dodgeBonus, 0)                                                                            \
    F(C, std::int32_t, parry, 0)                                                                                 \
    F(C, std::int32_t, parryItem, 0)                                                                             \
    F(C, std::int32_t, parryBonus, 0)                                                                            \
    F(C, std::int32_t, phase, 0)                                                                                 \
    F(C, std::int32_t, phaseItem, 0)                                                                             \
    F(C, std::int32_t, phaseBonus, 0)                                                                            \
    F(C, std::int32_t, cleave, 0)                                                                                \
    F(C, std::int32_t, cleaveItem, 0)                                                                            \
    F(C, std::int32_t, cleaveBonus, 0)                                                                           \
    F(C, std::int32_t, crit, 0)                                                                                  \
    F(C, std::int32_t, critItem, 0)                                                                              \
    F(C, std::int32_t, critBonus, 0)                                                                             \
    F(C, std::int32_t, proc, 0)                                                                                  \
    F(C, std::int32_t, procItem, 0)                                                                              \
    F(C, std::int32_t, procBonus, 0)                                                                             \
    F(C, std::int32_t, holy, 0)                                                                                  \
    F(C, std::int32_t, holyItem, 0)                                                                              \
    F(C, std::int32_t, holyBonus, 0)                                                                             \
    F(C, std::int32_t, regen, 0)                                                                                 \
    F(C, std::int32_t, regeItem, 0)                                                                              \
    F(C, std::int32_t, regenBonus, 0)                                                                            \
    F(C, std::int32_t, stun, 0)                                                                                  \
    F(C, std::int32_t, stunItem, 0)                                                                              \
    F(C, std::int32_t, stunBonus, 0)                                                                             \
    F(C, std::int32_t, chop, 0)                                                                                  \
    F(C, std::int32_t, chopItem, 0)                                                                              \
    F(C, std::int32_t, chopBonus, 0)                                                                             \
    F(C, std::int32_t, lifeSteal, 0)                                                                             \
    F(C, std::int32_t, lifeStealItem, 0)                                                                         \
    F(C, std::int32_t, lifeStealBonus, 0)                                                                        \
    F(C, std::int32_t, invincible, 0)                                                                            \
    F(C, std::int32_t, invincibleItem, 0)                                                                        \
    F(C, std::int32_t, invincibleBonus, 0)                                                                       \
    F(C, std::int32_t, berserk, 0)                                                                               \
    F(C, std::int32_t, berserkItem, 0)                                                                           \
    F(C, std::int32_t, berserkBonus, 0)                                                                          \
    F(C, std::int32_t, fury, 0)                                                                                  \
    F(C, std::int32_t, furyItem, 0)                                                                              \
    F(C, std::int32_t, furyBonus, 0)                                                                             \
    F(C, std::int32_t, buff, 0)                                                                                  \
    F(C, std::int32_t, buffItem, 0)                                                                              \
    F(C, std::int32_t, buffBonus, 0)                                                                             \
    F(C, std::int32_t, deathStrike, 0)                                                                           \
    F(C, std::int32_t, deathStrikeItem, 0)                                                                       \
    F(C, std::int32_t, deathStrikeBonus, 0)                                                                      \
    F(C, std::int32_t, superCleave, 0)                                                                           \
    F(C, std::int32_t, superCleaveItem, 0)                                                                       \
    F(C, std::int32_t, superCleaveBonus, 0)                                                                      \
    F(C, std::int32_t, superCrit, 0)                                                                             \
    F(C, std::int32_t, superCritItem, 0)                                                                         \
    F(C, std::int32_t, superCritBonus, 0)                                                                        \
    F(C, std::int32_t, superProc, 0)                                                                             \
    F(C, std::int32_t, superProcItem, 0)                                                                         \
    F(C, std::int32_t, superProcBonus, 0)                                                                        \
    F(C, std::int32_t, superSmite, 0)                                                                            \
    F(C, std::int32_t, superSmiteItem, 0)                                                                        \
    F(C, std::int32_t, superSmiteBonus, 0)                                                                       \
    F(C, std::int32_t, Player2block, 0)                                                                          \
    F(C, std::int32_t, Player2blockItem, 0)                                                                      \
    F(C, std::int32_t, Player2blockBonus, 0)                                                                     \
    F(C, std::int32_t, Player2dodge, 0)                                                                          \
    F(C, std::int32_t, Player2dodgeItem, 0)                                                                      \
    F(C, std::int32_t, Player2dodgeBonus, 0)                                                                     \
    F(C, std::int32_t, Player2parry, 0)                                                                          \
    F(C, std::int32_t, Player2parryItem, 0)                                                                      \
    F(C, std::int32_t, Player2parryBonus, 0)                                                                     \
    F(C, std::int32_t, Player2phase, 0)                                                                          \
    F(C, std::int32_t, Player2phaseItem, 0)                                                                      \
    F(C, std::int32_t, Player2phaseBonus, 0)                                                                     \
    F(C, std::int32_t, Player2cleave, 0)                                                                         \
    F(C, std::int32_t, Player2cleaveItem, 0)                                                                     \
    F(C, std::int32_t, Player2cleaveBonus, 0)                                                                    \
    F(C, std::int32_t, Player2crit, 0)                                                                           \
    F(C, std::int32_t, Player2critItem, 0)                                                                       \
    F(C, std::int32_t, Player2critBonus, 0)                                                                      \
    F(C, std::int32_t, Player2proc, 0)                                                                           \
    F(C, std::int32_t, Player2procItem, 0)                                                                       \
    F(C, std::int32_t, Player2procBonus, 0)                                                                      \
    F(C, std::int32_t, Player2holy, 0)                                                                           \
    F(C, std::int32_t, Player2holyItem, 0)                                                                       \
    F(C, std::int32_t, Player2holyBonus, 0)                                                                      \
    F(C, std::int32_t, Player2regen, 0)                                                                          \
    F(C, std::int32_t, Player2regeItem, 0)                                                                       \
    F(C, std::int32_t, Player2regenBonus, 0)                                                                     \
    F(C, std::int32_t, Player2stun, 0)                                                                           \
    F(C, std::int32_t, Player2stunItem, 0)                                                                       \
    F(C, std::int32_t, Player2stunBonus, 0)                                                                      \
    F(C, std::int32_t, Player2chop, 0)                                                                           \
    F(C, std::int32_t, Player2chopItem, 0)                                                                       \
    F(C, std::int32_t, Player2chopBonus, 0)                                                                      \
    F(C, std::int32_t, Player2lifeSteal, 0)                                                                      \
    F(C, std::int32_t, Player2lifeStealItem, 0)                                                                  \
    F(C, std::int32_t, Player2lifeStealBonus, 0)                                                                 \
    F(C, std::int32_t, Player2invincible, 0)                                                                     \
    F(C, std::int32_t, Player2invincibleItem, 0)                                                                 \
    F(C, std::int32_t, Player2invincibleBonus, 0)                                                                \
    F(C, std::int32_t, Player2berserk, 0)                                                                        \
    F(C, std::int32_t, Player2berserkItem, 0)                                                                    \
    F(C, std::int32_t, Player2berserkBonus, 0)                                                                   \
    F(C, std::int32_t, Player2fury, 0)                                                                           \
    F(C, std::int32_t, Player2furyItem, 0)                                                                       \
    F(C, std::int32_t, Player2furyBonus, 0)                                                                      \
    F(C, std::int32_t, Player2buff, 0)                                                                           \
    F(C, std::int32_t, Player2buffItem, 0)                                                                       \
    F(C, std::int32_t, Player2buffBonus, 0)                                                                      \
    F(C, std::int32_t, Player2deathStrike, 0)                                                                    \
    F(C, std::int32_t, Player2deathStrikeItem, 0)                                                                \
    F(C, std::int32_t, Player2deathStrikeBonus, 0)                                                               \
    F(C, std::int32_t, Player2superCleave, 0)                                                                    \
    F(C, std::int32_t, Player2superCleaveItem, 0)                                                                \
    F(C, std::int32_t, Player2superCleaveBonus, 0)                                                               \
    F(C, std::int32_t, Player2superCrit, 0)                                                                      \
    F(C, std::int32_t, Player2superCritItem, 0)                                                                  \
    F(C, std::int32_t, Player2superCritBonus, 0)                                                                 \
    F(C, std::int32_t, Player2superProc, 0)                                                                      \
    F(C, std::int32_t, Player2superProcItem, 0)                                                                  \
    F(C, std::int32_t, Player2superProcBonus, 0)                                                                 \
    F(C, std::int32_t, Player2superSmite, 0)                                                                     \
    F(C, std::int32_t, Player2superSmiteItem, 0)                                                                 \
    F(C, std::int32_t, Player2superSmiteBonus, 0)                                                                \
    /* Health, stamina and weapons */                                                                            \
    F(C, double, maxHealth, 40)                                                                                  \
    F(C, double, maxStam, 100)                                                                                   \
    F(C, std::int32_t, HPItem, 0)                                                                                \
    F(C, std::int32_t, StamItem, 0)                                                                              \
    F(C, double, damage, 0)                                                                                      \
    F(C, double, oDamage, 0)                                                                                     \
    F(C, double, damageItem, 0)                                                                                  \
    F(C, double, finalDamage, 0)                                                                                 \
    F(C, double, oFinalDamage, 0)                                                                                \
    F(C, double, attackSpeed, 0)                                                                                 \
    F(C, double, offAttackSpeed, 0)                                                                              \
    F(C, std::string, scaleType, "")                                                                             \
    F(C, std::string, offScaleType, "")                                                                          \
    F(C, double, Player2maxHealth, 40)                                                                           \
    F(C, double, Player2maxStam, 100)                                                                            \
    F(C, std::int32_t, Player2HPItem, 0)                                                                         \
    F(C, std::int32_t, Player2StamItem, 0)                                                                       \
    F(C, double, Player2damage, 0)                                                                               \
    F(C, double, Player2oDamage, 0)                                                                              \
    F(C, double, Player2damageItem, 0)                                                                           \
    F(C, double, Player2finalDamage, 0)                                                                          \
    F(C, double, Player2oFinalDamage, 0)                                                                         \
    F(C, double, Player2attackSpeed, 0)                                                                          \
    F(C, double, Player2offAttackSpeed, 0)                                                                       \
    F(C, std::string, Player2scaleType, "")                                                                      \
    F(C, std::string, Player2offScaleType, "")                                                                   \
    /* Stat-shrine gains, kept apart so that taking off every item does not undo them */                         \
    F(C, std::int32_t, strShrine, 0)                                                                             \
    F(C, std::int32_t, dexShrine, 0)                                                                             \
    F(C, std::int32_t, conShrine, 0)                                                                             \
    F(C, std::int32_t, intelShrine, 0)                                                                           \
    F(C, std::int32_t, spiritShrine, 0)                                                                          \
    F(C, std::int32_t, Player2strShrine, 0)                                                                      \
    F(C, std::int32_t, Player2dexShrine, 0)                                                                      \
    F(C, std::int32_t, Player2conShrine, 0)                                                                      \
    F(C, std::int32_t, Player2intelShrine, 0)                                                                    \
    F(C, std::int32_t, Player2spiritShrine, 0)                                                                   \
    /* Equipment of player 1 (flag, identifier, level, affixes, instance number per slot) */                     \
    F(C, bool, slotRune, false)                                                                                  \
    F(C, std::string, slotRune_ID, "")                                                                           \
    F(C, std::int32_t, slotRuneLevel, 0)                                                                         \
    F(C, std::int32_t, slotRune_prefix, 0)                                                                       \
    F(C, std::int32_t, slotRune_sufix, 0)                                                                        \
    F(C, std::int32_t, slotRuneItemKeyID, 0)                                                                     \
    F(C, bool, slotAmulet, false)                                                                                \
    F(C, std::string, slotAmulet_ID, "")                                                                         \
    F(C, std::int32_t, slotAmuletLevel, 0)                                                                       \
    F(C, std::int32_t, slotAmulet_prefix, 0)                                                                     \
    F(C, std::int32_t, slotAmulet_sufix, 0)                                                                      \
    F(C, std::int32_t, slotAmuletItemKeyID, 0)                                                                   \
    F(C, bool, slotRing, false)                                                                                  \
    F(C, std::string, slotRing_ID, "")                                                                           \
    F(C, std::int32_t, slotRingLevel, 0)                                                                         \
    F(C, std::int32_t, slotRing_prefix, 0)                                                                       \
    F(C, std::int32_t, slotRing_sufix, 0)                                                                        \
    F(C, std::int32_t, slotRingItemKeyID, 0)                                                                     \
    F(C, bool, slotHelm, false)                                                                                  \
    F(C, std::string, slotHelm_ID, "")                                                                           \
    F(C, std::int32_t, slotHelmLevel, 0)                                                                         \
    F(C, std::int32_t, slotHelm_prefix, 0)                                                                       \
    F(C, std::int32_t, slotHelm_sufix, 0)                                                                        \
    F(C, std::int32_t, slotHelmItemKeyID, 0)                                                                     \
    F(C, bool, slotCape, false)                                                                                  \
    F(C, std::string, slotCape_ID, "")                                                                           \
    F(C, std::int32_t, slotCapeLevel, 0)                                                                         \
    F(C, std::int32_t, slotCape_prefix, 0)                                                                       \
    F(C, std::int32_t, slotCape_sufix, 0)                                                                        \
    F(C, std::int32_t, slotCapeItemKeyID, 0)                                                                     \
    F(C, bool, slotChest, false)                                                                                 \
    F(C, std::string, slotChest_ID, "")                                                                          \
    F(C, std::int32_t, slotChestLevel, 0)                                                                        \
    F(C, std::int32_t, slotChest_prefix, 0)                                                                      \
    F(C, std::int32_t, slotChest_sufix, 0)                                                                       \
    F(C, std::int32_t, slotChestItemKeyID, 0)                                                                    \
    F(C, bool, slotBoots, false)                                                                                 \
    F(C, std::string, slotBoots_ID, "")                                                                          \
    F(C, std::int32_t, slotBootsLevel, 0)                                                                        \
    F(C, std::int32_t, slotBoots_prefix, 0)                                                                      \
    F(C, std::int32_t, slotBoots_sufix, 0)                                                                       \
    F(C, std::int32_t, slotBootsItemKeyID, 0)                                                                    \
    F(C, bool, slotWeapon_01, false)                                                                             \
    F(C, std::string, slotWeapon_01_ID, "")                                                                      \
    F(C, std::int32_t, slotWeapon_01Level, 0)                                                                    \
    F(C, std::int32_t, slotWeapon_01_prefix, 0)                                                                  \
    F(C, std::int32_t, slotWeapon_01_sufix, 0)                                                                   \
    F(C, std::int32_t, slotWeapon_01ItemKeyID, 0)                                                                \
    F(C, bool, slotWeapon_02, false)                                                                             \
    F(C, std::string, slotWeapon_02_ID, "")                                                                      \
    F(C, std::int32_t, slotWeapon_02Level, 0)                                                                    \
    F(C, std::int32_t, slotWeapon_02_prefix, 0)                                                                  \
    F(C, std::int32_t, slotWeapon_02_sufix, 0)                                                                   \
    F(C, std::int32_t, slotWeapon_02ItemKeyID, 0)                                                                \
    F(C, std::int32_t, slotWeapon_01rarity, 0)                                                                   \
    F(C, std::int32_t, slotWeapon_02rarity, 0)                                                                   \
    F(C, bool, slotWeapon_02_offhand, false)                                                                     \
    /* Equipment of player 2 */                                                                                  \
    F(C, bool, player2slotRune, false)                                                                           \
    F(C, std::string, player2slotRune_ID, "")                                                                    \
    F(C, std::int32_t, player2slotRuneLevel, 0)                                                                  \
    F(C, std::int32_t, player2slotRune_prefix, 0)                                                                \
    F(C, std::int32_t, player2slotRune_sufix, 0)                                                                 \
    F(C, std::int32_t, player2slotRuneItemKeyID, 0)                                                              \
    F(C, bool, player2slotAmulet, false)                                                                         \
    F(C, std::string, player2slotAmulet_ID, "")                                                                  \
    F(C, std::int32_t, player2slotAmuletLevel, 0)                                                                \
    F(C, std::int32_t, player2slotAmulet_prefix, 0)                                                              \
    F(C, std::int32_t, player2slotAmulet_sufix, 0)                                                               \
    F(C, std::int32_t, player2slotAmuletItemKeyID, 0)                                                            \
    F(C, bool, player2slotRing, false)                                                                           \
    F(C, std::string, player2slotRing_ID, "")                                                                    \
    F(C, std::int32_t, player2slotRingLevel, 0)                                                                  \
    F(C, std::int32_t, player2slotRing_prefix, 0)                                                                \
    F(C, std::int32_t, player2slotRing_sufix, 0)                                                                 \
    F(C, std::int32_t, player2slotRingItemKeyID, 0)                                                              \
    F(C, bool, player2slotHelm, false)                                                                           \
    F(C, std::string, player2slotHelm_ID, "")                                                                    \
    F(C, std::int32_t, player2slotHelmLevel, 0)                                                                  \
    F(C, std::int32_t, player2slotHelm_prefix, 0)                                                                \
    F(C, std::int32_t, player2slotHelm_sufix, 0)                                                                 \
    F(C, std::int32_t, player2slotHelmItemKeyID, 0)                                                              \
    F(C, bool, player2slotCape, false)                                                                           \
    F(C, std::string, player2slotCape_ID, "")                                                                    \
    F(C, std::int32_t, player2slotCapeLevel, 0)                                                                  \
    F(C, std::int32_t, player2slotCape_prefix, 0)                                                                \
    F(C, std::int32_t, player2slotCape_sufix, 0)                                                                 \
    F(C, std::int32_t, player2slotCapeItemKeyID, 0)                                                              \
    F(C, bool, player2slotChest, false)                                                                          \
    F(C, std::string, player2slotChest_ID, "")                                                                   \
    F(C, std::int32_t, player2slotChestLevel, 0)                                                                 \
    F(C, std::int32_t, player2slotChest_prefix, 0)                                                               \
    F(C, std::int32_t, player2slotChest_sufix, 0)                                                                \
    F(C, std::int32_t, player2slotChestItemKeyID, 0)                                                             \
    F(C, bool, player2slotBoots, false)                                                                          \
    F(C, std::string, player2slotBoots_ID, "")                                                                   \
    F(C, std::int32_t, player2slotBootsLevel, 0)                                                                 \
    F(C, std::int32_t, player2slotBoots_prefix, 0)                                                               \
    F(C, std::int32_t, player2slotBoots_sufix, 0)                                                                \
    F(C, std::int32_t, player2slotBootsItemKeyID, 0)                                                             \
    F(C, bool, player2slotWeapon_01, false)                                                                      \
    F(C, std::string, player2slotWeapon_01_ID, "")                                                               \
    F(C, std::int32_t, player2slotWeapon_01Level, 0)                                                             \
    F(C, std::int32_t, player2slotWeapon_01_prefix, 0)                                                           \
    F(C, std::int32_t, player2slotWeapon_01_sufix, 0)                                                            \
    F(C, std::int32_t, player2slotWeapon_01ItemKeyID, 0)                                                         \
    F(C, bool, player2slotWeapon_02, false)                                                                      \
    F(C, std::string, player2slotWeapon_02_ID, "")                                                               \
    F(C, std::int32_t, player2slotWeapon_02Level, 0)                                                             \
    F(C, std::int32_t, player2slotWeapon_02_prefix, 0)                                                           \
    F(C, std::int32_t, player2slotWeapon_02_sufix, 0)                                                            \
    F(C, std::int32_t, player2slotWeapon_02ItemKeyID, 0)                                                         \
    F(C, std::int32_t, player2slotWeapon_01rarity, 0)                                                            \
    F(C, std::int32_t, player2slotWeapon_02rarity, 0)                                                            \
    F(C, bool, player2slotWeapon_02_offhand, false)                                                              \
    /* Bag of player 1 */                                                                                        \
    F(C, bool, invSlot01, false)                                                                                 \
    F(C, std::string, invSlot01_ID, "")                                                                          \
    F(C, std::int32_t, invSlot01Level, 0)                                                                        \
    F(C, std::int32_t, invSlot01_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot01_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot01ItemKeyID, 0)                                                                    \
    F(C, bool, invSlot02, false)                                                                                 \
    F(C, std::string, invSlot02_ID, "")                                                                          \
    F(C, std::int32_t, invSlot02Level, 0)                                                                        \
    F(C, std::int32_t, invSlot02_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot02_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot02ItemKeyID, 0)                                                                    \
    F(C, bool, invSlot03, false)                                                                                 \
    F(C, std::string, invSlot03_ID, "")                                                                          \
    F(C, std::int32_t, invSlot03Level, 0)                                                                        \
    F(C, std::int32_t, invSlot03_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot03_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot03ItemKeyID, 0)                                                                    \
    F(C, bool, invSlot04, false)                                                                                 \
    F(C, std::string, invSlot04_ID, "")                                                                          \
    F(C, std::int32_t, invSlot04Level, 0)                                                                        \
    F(C, std::int32_t, invSlot04_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot04_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot04ItemKeyID, 0)                                                                    \
    F(C, bool, invSlot05, false)                                                                                 \
    F(C, std::string, invSlot05_ID, "")                                                                          \
    F(C, std::int32_t, invSlot05Level, 0)                                                                        \
    F(C, std::int32_t, invSlot05_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot05_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot05ItemKeyID, 0)                                                                    \
    F(C, bool, invSlot06, false)                                                                                 \
    F(C, std::string, invSlot06_ID, "")                                                                          \
    F(C, std::int32_t, invSlot06Level, 0)                                                                        \
    F(C, std::int32_t, invSlot06_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot06_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot06ItemKeyID, 0)                                                                    \
    F(C, bool, invSlot07, false)                                                                                 \
    F(C, std::string, invSlot07_ID, "")                                                                          \
    F(C, std::int32_t, invSlot07Level, 0)                                                                        \
    F(C, std::int32_t, invSlot07_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot07_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot07ItemKeyID, 0)                                                                    \
    F(C, bool, invSlot08, false)                                                                                 \
    F(C, std::string, invSlot08_ID, "")                                                                          \
    F(C, std::int32_t, invSlot08Level, 0)                                                                        \
    F(C, std::int32_t, invSlot08_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot08_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot08ItemKeyID, 0)                                                                    \
    F(C, bool, invSlot09, false)                                                                                 \
    F(C, std::string, invSlot09_ID, "")                                                                          \
    F(C, std::int32_t, invSlot09Level, 0)                                                                        \
    F(C, std::int32_t, invSlot09_prefix, 0)                                                                      \
    F(C, std::int32_t, invSlot09_sufix, 0)                                                                       \
    F(C, std::int32_t, invSlot09ItemKeyID, 0)                                                                    \
    /* Slot locks of player 1: 1 amulet, 2 main hand, 3 ring, 4 helm, 5 chest, 6 boots, 7 cape, 8 off hand,      \
     * 9 rune */                                                                                                 \
    F(C, bool, slot1Locked, false)                                                                               \
    F(C, bool, slot2Locked, false)                                                                               \
    F(C, bool, slot3Locked, false)                                                                               \
    F(C, bool, slot4Locked, false)                                                                               \
    F(C, bool, slot5Locked, false)                                                                               \
    F(C, bool, slot6Locked, false)                                                                               \
    F(C, bool, slot7Locked, false)                                                                               \
    F(C, bool, slot8Locked, false)                                                                               \
    F(C, bool, slot9Locked, false)                                                                               \
    /* Set-bonus display of player 1 */                                                                          \
    F(C, std::string, setbonusName, "")                                                                          \
    F(C, std::uint32_t, setbonusColor, 0)                                                                        \
    F(C, std::optional<std::string>, setbonusStat1Name, {})                                                      \
    F(C, std::optional<std::string>, setbonusStat2Name, {})                                                      \
    F(C, std::optional<std::string>, setbonusStat3Name, {})                                                      \
    F(C, std::int32_t, setbonusStat1, 0)                                                                         \
    F(C, std::int32_t, setbonusStat2, 0)                                                                         \
    F(C, std::int32_t, setbonusStat3, 0)                                                                         \
    /* --------------------------------------------------------------------------------------------------------- \
     */                                                                                                          \
    /* Operations */

VH2_STATIC_STATE(PlayerStats, VH2_PLAYER_STATS)

namespace {

using engine::toInt32;
using PS = PlayerStats;
using Stat = PlayerSheet::Stat;
namespace st = stattable;

// One player's stats in the table's order: a primary (total = item + bonus + level + 9) with its level
// part and shrine gain, the run speed with its real total, every other stat by its three fields.
#define VH2_PRIMARY(P, t, i, l, g)                                                                           \
    Stat {                                                                                                   \
        st::t, &PS::P##t, nullptr, &PS::P##i, &PS::P##t##Bonus, &PS::P##l, &PS::P##g                         \
    }
// Binds a stat that has no level and no shrine gain. Those two pointers are left out and stay
// null, which is what the loops below test to tell a primary from the rest. The bonus field's name
// is pasted together from the total's name, so it must be spelled as the total plus Bonus. The
// item field is passed in by name because not all of them follow that pattern: the one of regen is
// called regeItem.
#define VH2_STAT(P, t, i)                                                                                    \
    Stat {                                                                                                   \
        st::t, &PS::P##t, nullptr, &PS::P##i, &PS::P##t##Bonus                                               \
    }
// P is the prefix put before each field name: empty gives PS::str, Player2 gives PS::Player2str,
// while the id st::str is the same for both players. The entries must stand in the order of the
// stat ids, since an entry's position is taken as its id. Run speed is written out by hand because
// its total is a double: its integer total is null and the real total is set instead. A new stat
// needs its entry here at the matching position, and the fields of both players in the list above.
#define VH2_STATS(P)                                                                                         \
    std::array<Stat, st::count> {                                                                            \
        VH2_PRIMARY(P, str, strItem, strLevel, strShrine),                                                   \
            VH2_PRIMARY(P, dex, dexItem, dexLevel, dexShrine),                                               \
            VH2_PRIMARY(P, con, conItem, conLevel, conShrine),                                               \
            VH2_PRIMARY(P, intel, intelItem, intLevel, intelShrine),                                         \
            VH2_PRIMARY(P, spirit, spiritItem, spiLevel, spiritShrine),                                      \
            VH2_STAT(P, deathStrike, deathStrikeItem), VH2_STAT(P, superCleave, superCleaveItem),            \
            VH2_STAT(P, superCrit, superCritItem), VH2_STAT(P, superProc, superProcItem),                    \
            VH2_STAT(P, superSmite, superSmiteItem),                                                         \
            Stat{st::runSpeed, nullptr, &PS::P##runSpeed, &PS::P##runSpeedItem, &PS::P##runSpeedBonus},      \
            VH2_STAT(P, block, blockItem), VH2_STAT(P, dodge, dodgeItem), VH2_STAT(P, parry, parryItem),     \
            VH2_STAT(P, phase, phaseItem), VH2_STAT(P, cleave, cleaveItem), VH2_STAT(P, crit, critItem),     \
            VH2_STAT(P, proc, procItem), VH2_STAT(P, holy, holyItem), VH2_STAT(P, buff, buffItem),           \
            VH2_STAT(P, berserk, berserkItem), VH2_STAT(P, stun, stunItem), VH2_STAT(P, regen, regeItem),    \
            VH2_STAT(P, chop, chopItem), VH2_STAT(P, lifeSteal, lifeStealItem),                              \
            VH2_STAT(P, armor, armorItem), VH2_STAT(P, magicArmor, magicArmorItem),                          \
            VH2_STAT(P, invincible, invincibleItem), VH2_STAT(P, fury, furyItem),                            \
    }
// The empty argument is intended: pasting an empty prefix leaves the plain field names, which are
// those of player 1. The table holds addresses of static members, not values. Such addresses are
// constant expressions, so the table can be constexpr and be checked while compiling, although the
// fields themselves change during play.
constexpr auto kStats1 = VH2_STATS();
// Same stats in the same order as the table above, but aimed at the fields that start with
// Player2. Both come from one macro, so a stat cannot be bound for one player and forgotten for
// the other.
constexpr auto kStats2 = VH2_STATS(Player2);
#undef VH2_STATS
#undef VH2_STAT
#undef VH2_PRIMARY

// Goes through a table and returns false at the first entry that breaks a rule the run-time code
// relies on without testing it. Being constexpr, it can run inside the static_assert below, so a
// wrong binding stops the build and costs nothing while the game runs.
constexpr bool bound(const std::array<Stat, st::count>& stats) {
    for (int i = 0; i < st::count; ++i) {
        const Stat& s = stats[i];
        // Five rules in one test. The id must equal the position; item and bonus must both be set,
        // because derive() dereferences them unchecked; exactly one of total and realTotal must be
        // set, as two nulls or two pointers make the negations equal; level and shrine must be
        // both set or both null. The last rule lets derive() test level and bonusReset() test
        // shrine and still mean the same stats. An entry dropped from the middle moves the later
        // ones up by one, and the id test catches that.
        if (s.id != i || !s.item || !s.bonus || !s.total == !s.realTotal || !s.level != !s.shrine)
            return false;
        // derive() sets the primaries first and the Derived stats in a later pass, from item and
        // bonus alone. A primary that was also marked Derived would be written twice, and the
        // second write would lose its level part and the 9. With no items and level 1 it would
        // drop from 10 to 0, after the crit, cleave, proc and holy bonuses had been taken from the
        // 10.
        if (s.level && (st::rows[i].lists & st::Derived)) return false; // a primary derives by its level
    }
    return true;
}
// Checks both tables while compiling. Anything that indexes st::rows by a stat's id, or looks a
// stat up by id in a sheet, depends on this having passed.
static_assert(bound(kStats1) && bound(kStats2), "every stat of the table is bound once, in its order");

// Gathers the six fields of one equipment slot. The values are given by position, so their order
// here has to match the order in which PlayerSheet::Slot declares its members: flag, identifier,
// level, prefix, sufix, instance number. Several neighbours share the type int32, so swapping two
// of them would still compile and would mix up their meaning.
#define VH2_SLOT(p, S)                                                                                       \
    PlayerSheet::Slot {                                                                                      \
        PS::p##S, PS::p##S##_ID, PS::p##S##Level, PS::p##S##_prefix, PS::p##S##_sufix, PS::p##S##ItemKeyID   \
    }
// Builds one player's view of the static fields. Two prefixes are needed because the names differ
// in case: stats begin with Player2, slots with player2, and both prefixes are empty for player 1.
// Designated initialisers must follow the order in which PlayerSheet declares its members, so a
// new member goes in at the same place in both. The number n is 0 for player 1 and 1 for player 2,
// the same value sheet() takes.
#define VH2_SHEET(n, list, P, p)                                                                             \
    PlayerSheet {                                                                                            \
        .number = n, .stats = list, .playerLevel = PS::P##playerLevel, .strLevel = PS::P##strLevel,          \
        .dexLevel = PS::P##dexLevel, .conLevel = PS::P##conLevel, .intLevel = PS::P##intLevel,               \
        .spiLevel = PS::P##spiLevel, .coins = PS::P##coins, .soulLevel = PS::P##soulLevel,                   \
        .Health = PS::P##Health, .Stam = PS::P##Stam, .maxHealth = PS::P##maxHealth,                         \
        .maxStam = PS::P##maxStam, .HPItem = PS::P##HPItem, .StamItem = PS::P##StamItem,                     \
        .damage = PS::P##damage, .oDamage = PS::P##oDamage, .damageItem = PS::P##damageItem,                 \
        .finalDamage = PS::P##finalDamage, .oFinalDamage = PS::P##oFinalDamage,                              \
        .attackSpeed = PS::P##attackSpeed, .offAttackSpeed = PS::P##offAttackSpeed,                          \
        .scaleType = PS::P##scaleType, .offScaleType = PS::P##offScaleType, .rune = VH2_SLOT(p, slotRune),   \
        .amulet = VH2_SLOT(p, slotAmulet), .ring = VH2_SLOT(p, slotRing), .helm = VH2_SLOT(p, slotHelm),     \
        .cape = VH2_SLOT(p, slotCape), .chest = VH2_SLOT(p, slotChest), .boots = VH2_SLOT(p, slotBoots),     \
        .mainHand = VH2_SLOT(p, slotWeapon_01), .offHand = VH2_SLOT(p, slotWeapon_02),                       \
        .mainRarity = PS::p##slotWeapon_01rarity, .offRarity = PS::p##slotWeapon_02rarity,                   \
        .offhandWeapon = PS::p##slotWeapon_02_offhand                                                        \
    }

} // namespace

// Writes a stat's total without the caller having to know its type. It is const because it changes
// the field pointed to and not the Stat itself, so it also works on the constexpr tables and on a
// const sheet.
void PlayerSheet::Stat::set(double v) const {
    // An integer total goes through toInt32 and so loses its fraction, while the real total keeps
    // the double as given. In the tables here run speed is the stat that takes the second branch.
    // The else needs no null test, since bound() has made sure that one of the two pointers is
    // set.
    if (total)
        *total = toInt32(v);
    else
        *realTotal = v;
}

// Gives the view of one player's fields. The reference stays good until the program ends, because
// the sheets are function-local statics. Const does not make the stats read-only: derive() and
// statsReset() assign through this reference, and those writes land in the static PlayerStats
// fields that totals() later reads back.
const PlayerSheet& PlayerStats::sheet(int n) {
    // Built once: a hero reads its sheet every frame.
    static const PlayerSheet one = VH2_SHEET(0, kStats1, , ), two = VH2_SHEET(1, kStats2, Player2, player2);
    // Only 1 selects player 2. Every other number, 2 and negative ones included, falls back to
    // player 1, so a caller that counts players from 1 would get the wrong sheet without any
    // error.
    return n == 1 ? two : one;
}
#undef VH2_SHEET
#undef VH2_SLOT

// Copies the current totals of one player into a FighterStats returned by value. The copy does not
// follow later changes, so it has to be taken again after each statsTotal(). Nothing is derived
// here: if an item part has changed since the last statsTotal(), the old totals are what the
// caller gets.
FighterStats PlayerStats::totals(int n) {
    const PlayerSheet& s = sheet(n);
    FighterStats f;
    f.maxHP = s.maxHealth;
    f.maxStam = s.maxStam;
    // Run speed cannot go through the table loop below: that loop reads the integer total, which
    // is null for this stat. value() is used in its place.
    f.runSpeed = s[st::runSpeed].value();
    // Damage takes the final figure, with scaling, level and item damage already in it and never
    // below 0 after derive(). The Drain pair further down takes the weapon's own damage before any
    // of that. With a str weapon of 5, str 12, level 3 and no item damage, the main hand passes 10
    // as Damage and 5 as DamageDrain.
    f.Damage = s.finalDamage;
    f.offDamage = s.oFinalDamage;
    f.DamageDrain = s.damage;
    f.offDamageDrain = s.oDamage;
    f.attackSpeed = s.attackSpeed;
    f.offAttackSpeed = s.offAttackSpeed;
    f.armor = s[st::armor].value();
    f.magicArmor = s[st::magicArmor].value();
    f.Int = s[st::intel].value();
    // The other stats are copied by table: a row that names a FighterStats member gets its total
    // written there, and a row with a null member pointer is skipped. The total is dereferenced
    // without a test, so a row with a member must belong to a stat with an integer total. Adding
    // such a member to a row is enough to have the stat copied; this loop needs no change.
    for (const st::Row& row : st::rows)
        if (row.fighter) f.*row.fighter = *s[row.id].total;
    return f;
}

namespace {

// The damage of one hand: two-stat scalings add the level, and so do the main hand's one-stat ones.
double handDamage(const PlayerSheet& s, const std::string& type, double base, bool mainHand) {
    // Kept as a double so that the sums below stay in floating point together with base.
    // playerLevel is itself a double, and no rounding takes place in this function.
    const double L = s.playerLevel;
    // The off hand gets no level in the one-stat scalings, but it does in the two-stat ones, which
    // use L directly. With base 5, str 12 and level 3, type "str" gives 5 + 12 + 3 - 10 = 10 in
    // the main hand and 7 in the off hand.
    const double oneStatLevel = mainHand ? L : 0;
    // Reads the totals, not the parts, so derive() must have set the primaries before it calls
    // this function. Otherwise the damage would follow the primaries of the previous round.
    const double str = s[st::str].value(), dex = s[st::dex].value(), intel = s[st::intel].value(),
                 spi = s[st::spirit].value();
    // The 20 taken off is twice the 10 each primary starts with, so starting stats add nothing
    // beyond the level. With base 5, str 12, dex 14 and level 3 this gives 5 + 12 + 14 + 3 - 20 =
    // 14. The types are compared as whole strings, so the pair has to be spelled in this order;
    // "dexstr" would match none of the tests and return the bare base.
    if (type == "strdex") return base + str + dex + L - 20;
    if (type == "strspi") return base + spi + str + L - 20;
    if (type == "dexint") return base + dex + intel + L - 20;
    // One stat, so a single starting 10 is taken off. A stat below 10 pulls the result under the
    // weapon's base: base 0, str 7 and level 1 give -2 in the main hand. That can come back
    // negative from here; derive() cuts it off at 0 after adding the item damage.
    if (type == "str") return base + str + oneStatLevel - 10;
    if (type == "dex") return base + dex + oneStatLevel - 10;
    if (type == "int") return base + intel + oneStatLevel - 10;
    if (type == "spi") return base + spi + oneStatLevel - 10;
    // With no scaling type the hand does its base damage alone: neither a stat nor the level is
    // added. A new type has to get its own test above, since an unknown string ends here without
    // any sign of it.
    return base; // "con", "" and anything unknown
}

// Works out one player's totals from the parts. The steps depend on each other: primaries first,
// then the four bonuses taken from them, then the stats that use those bonuses, and last health,
// stamina and damage. Moving a step up would make it read values from the previous call. The
// totals are assigned and not added to, so calling this twice with the same parts gives the same
// result.
void derive(const PlayerSheet& s) {
    // The level pointer picks out the five primaries. With no item, no bonus and level 1 the sum
    // is 0 + 0 + 1 + 9 = 10, the value a fresh character starts with, so the 9 makes level 1 fit
    // that start. The first term is widened to double, so the whole sum is done in floating point
    // and cannot overflow as an int32 sum could.
    for (const Stat& t : s.stats)
        if (t.level) t.set(double(*t.item) + *t.bonus + *t.level + 9);

    // Worked out as a fraction, then cut toward zero: 9 gives 0, 5 gives -1.
    auto fifth = [&](st::Id from) { return toInt32(s[from].value() / 5.0 - 2); };
    *s[st::crit].bonus = fifth(st::dex);
    *s[st::cleave].bonus = fifth(st::str);
    *s[st::proc].bonus = fifth(st::intel);
    *s[st::holy].bonus = fifth(st::spirit);

    // Needs the four bonuses written just above, as their stats' totals are built from them.
    // Because those bonuses are replaced on each call, anything else stored in the bonus part of
    // crit, cleave, proc or holy is lost here; a lasting gain for them belongs in the item part.
    // For the remaining stats the bonus part is used as it was left.
    for (const Stat& t : s.stats)
        if (st::rows[t.id].lists & st::Derived) t.set(double(*t.item) + *t.bonus);

    // Read once, after the primaries are final, so health and stamina both follow the same con,
    // with the set bonus already in it.
    const double con = s[st::con].value();
    // A con of 10 with no item health gives 10 * 5 + 0 + 200 = 250; a con of 14 with 25 from items
    // gives 70 + 25 + 200 = 295. The starting maxHealth of 40 is therefore replaced at the first
    // call. Current Health is not touched, so a drop in the maximum does not lower it here.
    s.maxHealth = con * 5.0 + s.HPItem + 200;
    // Each point of con is worth 10 stamina, with no flat part besides StamItem. For player 1
    // bonusReset() puts StamItem at 10, so a con of 10 then gives 110.
    s.maxStam = con * 10.0 + s.StamItem;

    // damageItem comes on top after the scaling and goes to both hands, whatever the scaling type.
    // It is added before the test for negative values, so item damage can first make up for a low
    // stat: a scaled -2 plus 4 ends as 2, not as 4.
    s.finalDamage = handDamage(s, s.scaleType, s.damage, true) + s.damageItem;
    s.oFinalDamage = handDamage(s, s.offScaleType, s.oDamage, false) + s.damageItem;
    // A hit never heals: a negative result counts as 0, and the weapon's own damage stays what it is.
    if (s.finalDamage < 0) s.finalDamage = 0;
    // Each hand is cut off by itself, so a weak off hand does not affect the main one. An off hand
    // with base 0, type "str", str 7 and no item damage comes to -3 and is stored as 0.
    if (s.oFinalDamage < 0) s.oFinalDamage = 0;
}

// One armour set: the three pieces that complete it, how it is shown, and the two bonus parts it
// raises. The part pointers lead straight to static bonus fields of player 1, which is why a const
// table can still change stats. There is no amount for the first part, since setbonus() gives it a
// fixed 16.
struct SetRow {
    // Selects how the pieces are compared: false asks for the exact identifier, true accepts
    // anything that begins with the given text. The choice holds for all three pieces of the row.
    bool prefix;
    const char *helm, *chest, *boots, *name;
    std::uint32_t colour;
    // The label is display text and need not carry the name of the field it goes with. Rows
    // labelled "Health", for example, raise conBonus, so 16 shown there means 16 more con, which
    // derive() turns into 80 health and 160 stamina.
    const char* label1;
    std::int32_t* part1;
    const char* label2;
    std::int32_t* part2;
    // Amount for the second part, used both as the number shown and as the value written. It is
    // also what largestSetBonus() searches, so a bigger amount in a new row is picked up there
    // without further work.
    std::int32_t amount2;
};

using P = PlayerStats;
// Tested in order; the first match wins. Prefix rows follow the exact rows of their tier.
const SetRow kSets[] = {
    {false, "helm_01", "chest_01", "boots_01", "Bone Knight", Global::colorGrey, "Parry", &P::parryBonus,
     "Run Speed", &P::runSpeedBonus, 16},
    {false, "helm_01_a", "chest_01_a", "boots_01_a", "Thief", Global::colorGrey, "Dodge", &P::dodgeBonus,
     "Run Speed", &P::runSpeedBonus, 32},
    {false, "helm_01_b", "chest_01_b", "boots_01_b", "Mage", Global::colorGrey, "Magic Armor",
     &P::magicArmorBonus, "Health", &P::conBonus, 16},
    {false, "helm_03", "chest_03", "boots_03", "Mage", Global::colorItemBlue, "Intelligence", &P::intelBonus,
     "Phase", &P::phaseBonus, 16},
    {false, "helm_04", "chest_04", "boots_04", "Blue Knight", Global::colorItemBlue, "Armor", &P::armorBonus,
     "Health", &P::conBonus, 16},
    {false, "helm_05", "chest_05", "boots_05", "Gold Knight", Global::orange, "Parry", &P::parryBonus,
     "Super Cleave", &P::superCleaveBonus, 16},
    {false, "helm_06", "chest_06", "boots_06", "Dungeon Knight", 0xFFFFFF, "Buff", &P::buffBonus,
     "Super Smite", &P::superSmiteBonus, 16},
    {false, "helm_07", "chest_07", "boots_07", "Warlock", Global::purple, "Strength", &P::strBonus,
     "Super Magic Proc", &P::superProcBonus, 16},
    {false, "helm_07_a", "chest_07_a", "boots_07_a", "Mage Assassin", Global::purple, "Dex", &P::dexBonus,
     "Super Magic Proc", &P::superProcBonus, 16},
    {false, "helm_07_b", "chest_07_b", "boots_07_b", "Wizard", Global::purple, "intelligence", &P::dexBonus,
     "Super Magic Proc", &P::superProcBonus, 16},
    {true, "helm_07_c", "chest_07_c", "boots_07_c", "Mech Notor", Global::purple, "Super Crit",
     &P::superCritBonus, "Run Speed", &P::runSpeedBonus, 16},
    {true, "helm_07", "chest_07", "boots_07", "Sorcerer", Global::purple, "Magic Armor", &P::magicArmorBonus,
     "Super Magic Proc", &P::superProcBonus, 16},
    {false, "helm_08", "chest_08", "boots_08", "Forest Bandit", Global::colorgreenitem, "Super Crit",
     &P::superCritBonus, "Regeneration", &P::regenBonus, 16},
    {false, "helm_09", "chest_09", "boots_09", "Death Knight", Global::colorRed, "LifeSteal",
     &P::lifeStealBonus, "DeathStrike", &P::deathStrikeBonus, 16},
    {false, "helm_09_a", "chest_09_a", "boots_09_a", "Demon Thief", Global::colorRed, "Super Crit",
     &P::superCritBonus, "DeathStrike", &P::deathStrikeBonus, 16},
    {false, "helm_09_b", "chest_09_b", "boots_09_b", "Demonic Occultist", Global::colorRed, "Super Proc",
     &P::superProcBonus, "DeathStrike", &P::deathStrikeBonus, 16},
    {false, "helm_09_c", "chest_09_c", "boots_09_c", "Blood Mask", Global::colorRed, "Life Steam",
     &P::lifeStealBonus, "DeathStrike", &P::deathStrikeBonus, 16},
    {true, "helm_09", "chest_09", "boots_09", "Demon Devil", Global::colorRed, "DeathStrike",
     &P::deathStrikeBonus, "Health", &P::conBonus, 16},
    {false, "helm_10", "chest_10", "boots_10", "Berserker Knight", Global::colorRed, "Stun", &P::stunBonus,
     "Berserk", &P::berserkBonus, 16},
    {false, "helm_10_a", "chest_10_a", "boots_10_a", "Dark Ninja", Global::colorBlackItems, "SuperCrit",
     &P::superCritBonus, "Berserk", &P::berserkBonus, 16},
    {false, "helm_10_b", "chest_10_b", "boots_10_b", "Dark Wizard", Global::colorBlackItems, "intelligence",
     &P::intelBonus, "Super Proc", &P::superProcBonus, 16},
    {true, "helm_10", "chest_10", "boots_10", "The Dark One", Global::colorBlackItems, "Berserk",
     &P::berserkBonus, "Health", &P::conBonus, 16},
};

// Compares one worn identifier with one piece of a row. Prefix mode is what makes the order of the
// table matter: "helm_07_c" also begins with "helm_07", so the "_c" row has to stand before the
// plain "helm_07" prefix row or it could never be reached with a full set. It also lets mixed
// pieces count: helm_07, chest_07_a and boots_07_b fit no exact row but do match that prefix row.
bool pieceMatches(const std::string& worn, const char* want, bool prefix) {
    // An empty identifier is turned away before any comparison, so it cannot help to complete a
    // set in either mode.
    if (worn.empty()) return false;
    // The length of the worn identifier is not limited in prefix mode, so "helm_10" as a prefix
    // also accepts "helm_10_a". In exact mode the same two strings differ.
    return prefix ? worn.starts_with(want) : worn == want;
}

} // namespace

// Gives the largest amount a single set can write into one bonus part, found by going through the
// table. With the present rows the answer is 32, from the run speed of the "Thief" set; the other
// second parts are 16.
std::int32_t PlayerStats::largestSetBonus() {
    // Starts from the fixed amount of the first parts, which the table does not hold. This 16 has
    // to stay equal to the one setbonus() writes, or the result would no longer cover the first
    // parts.
    std::int32_t most = 16; // every first part
    for (const SetRow& row : kSets) most = std::max(most, row.amount2);
    return most;
}

// Finds the set player 1 is wearing, fills the display fields and writes the two bonus parts. It
// changes parts but no totals, so derive() has to follow before the change shows up; statsTotal()
// does both. The parts are assigned, not added to, so repeated calls with the same armour leave
// them at 16 and do not stack.
void PlayerStats::setbonus() {
    for (const SetRow& row : kSets) {
        // All three pieces must fit the same row; a single miss moves on to the next row. The
        // identifiers alone decide, and the slotHelm, slotChest and slotBoots flags are not looked
        // at. Code that takes a piece off therefore has to clear its identifier as well as the
        // flag, or the set would still count as worn.
        if (!pieceMatches(slotHelm_ID, row.helm, row.prefix) ||
            !pieceMatches(slotChest_ID, row.chest, row.prefix) ||
            !pieceMatches(slotBoots_ID, row.boots, row.prefix))
            continue;
        // A match writes only its own parts: a part raised by an earlier set stays raised.
        setbonusName = row.name;
        // Written only on a match. The branch without a set clears the name but leaves the colour
        // of the last set, so whether a set is worn has to be read from setbonusName and not from
        // the colour.
        setbonusColor = row.colour;
        setbonusStat1Name = row.label1;
        setbonusStat2Name = row.label2;
        // The displayed number and the value stored in the part further down are separate writes
        // of the same 16. Changing one means changing the other, and the starting value in
        // largestSetBonus() too.
        setbonusStat1 = 16;
        setbonusStat2 = row.amount2;
        *row.part1 = 16;
        *row.part2 = row.amount2;
        // Ends the search at the first row that fits, so a player gets one set at a time. It also
        // skips the clearing below, which is for the case where no row matched.
        return;
    }
    // Reached when no row fits, for instance as soon as one of the three pieces is taken off. From
    // here on the display is emptied and the bonus parts marked in the table go back to 0.
    setbonusName = "";
    // The label fields are optionals that start without a value, but after this line they hold an
    // empty string. Code that shows them has to treat both states as no label; testing has_value()
    // alone would take the empty string for a real one.
    setbonusStat1Name = setbonusStat2Name = setbonusStat3Name = "";
    setbonusStat1 = setbonusStat2 = setbonusStat3 = 0;
    // Not every part: block, cleave, crit, proc, smite and invincible keep theirs.
    for (const Stat& t : sheet(0).stats)
        if (st::rows[t.id].lists & st::SetbonusClears) *t.bonus = 0;
}

// The entry point to call after a level, an item part, a shrine gain held in an item part, or the
// worn armour has changed. It brings the totals of both players up to date in one go.
void PlayerStats::statsTotal() {
    // Has to come first, since derive() reads the bonus parts written here. With the "Blue Knight"
    // set, level 1 and no item con, conBonus becomes 16, con 0 + 16 + 1 + 9 = 26, and maximum
    // health 26 * 5 + 200 = 330. In the other order the bonus would show up one call late.
    setbonus();
    derive(sheet(0));
    derive(sheet(1)); // player 2 has no set bonus: its bonus parts keep what they hold
}

// Takes the item contributions of player 1 back to their base, so that gains from worn items can
// be added up from a known start. Bonus parts are left alone, and so are the totals of the
// primaries, which keep their old values until the next statsTotal(). Player 2 is not touched.
void PlayerStats::bonusReset() {
    // A primary's item part falls back to its shrine gain; every other stat loses its total and item part.
    for (const Stat& t : sheet(0).stats) {
        // Shrine is set for exactly the stats that have a level, which bound() checks, so this
        // test separates the primaries from the rest. The shrine gain is copied into the item part
        // because derive() has no shrine term of its own: a strShrine of 2 leaves strItem at 2,
        // which makes str 12 at level 1 without a bonus.
        if (t.shrine) {
            *t.item = *t.shrine;
        } else {
            // Goes through set() because this branch also covers run speed, whose total is a
            // double behind another pointer. Writing to the integer total directly would
            // dereference null for it.
            t.set(0);
            *t.item = 0;
        }
    }
    HPItem = 0;
    // The base is 10 and not 0, so with a con of 10 the next derive() gives 10 * 10 + 10 = 110
    // maximum stamina. Item stamina has to be added to this value after the reset; adding it
    // before would be lost.
    StamItem = 10;
}

// Starts a character over: position, levels, purse, bag, equipment, shrine gains and primaries. It
// sets the fields one by one and not from the field list, so those it does not name, such as
// potions and blackCoins, keep their values. A new field that should start over with the character
// has to be added here by hand. The totals are not derived at the end; that is left to
// statsTotal().
void PlayerStats::statsReset() {
    // The layout rotation is drawn once per save.
    engine::Store& store = savestore::store();
    // The store is asked and not the path field, because the field is back at its start value
    // after a restart while the stored one remains. When the store already has a value, neither it
    // nor the field is changed here.
    if (!store.get("path").truthy()) {
        // The 1 shifts the draw up, so a draw of 3 becomes path 4.
        path = engine::rand(7) + 1;
        // Saved right after the draw, so that a later reset finds it, skips this block and does
        // not draw a new value.
        store.set("path", path);
    }
    // The start point and the level's start point are set to the same place, and the mouse
    // position below gets the same 128 and 164, so the three agree right after a reset.
    Global::StartX = Global::LevelStartX = 128;
    Global::StartY = Global::LevelStartY = 164;
    Global::MouseX = 128;
    Global::MouseY = 164;

    playerLevel = 1;
    dungeonLevel = 0;
    dificultyLevel = newGameLevel = itemLevel = 1;
    // The same name the field list gives as the start value. The list is not consulted here, so a
    // change of the first tile map has to be made in both places.
    tileMap = "TILES_01";
    bossKeys = coins = keys = 0;
    // Collects the addresses of the flags so that one loop can clear them: nine bag slots, nine
    // slot locks and nine equipment slots of player 1. The level, affix and instance number fields
    // that belong to a slot are not cleared, so after this they may still hold values of an item
    // that is gone and mean nothing without the flag and the identifier.
    for (bool* flag :
         {&invSlot01,   &invSlot02,   &invSlot03,   &invSlot04,   &invSlot05,     &invSlot06,    &invSlot07,
          &invSlot08,   &invSlot09,   &slot1Locked, &slot2Locked, &slot3Locked,   &slot4Locked,  &slot5Locked,
          &slot6Locked, &slot7Locked, &slot8Locked, &slot9Locked, &slotRune,      &slotAmulet,   &slotRing,
          &slotHelm,    &slotCape,    &slotChest,   &slotBoots,   &slotWeapon_01, &slotWeapon_02})
        *flag = false;
    // Clears the identifiers of player 1's bag and of both players' equipment. This matters for
    // more than display: setbonus() goes by the helm, chest and boots identifiers alone, so a
    // leftover set would hand its bonus to the new character at the next statsTotal().
    for (std::string* id : {&invSlot01_ID,
                            &invSlot02_ID,
                            &invSlot03_ID,
                            &invSlot04_ID,
                            &invSlot05_ID,
                            &invSlot06_ID,
                            &invSlot07_ID,
                            &invSlot08_ID,
                            &invSlot09_ID,
                            &slotRune_ID,
                            &slotAmulet_ID,
                            &slotRing_ID,
                            &slotHelm_ID,
                            &slotCape_ID,
                            &slotChest_ID,
                            &slotBoots_ID,
                            &slotWeapon_01_ID,
                            &slotWeapon_02_ID,
                            &player2slotRune_ID,
                            &player2slotAmulet_ID,
                            &player2slotRing_ID,
                            &player2slotHelm_ID,
                            &player2slotCape_ID,
                            &player2slotChest_ID,
                            &player2slotBoots_ID,
                            &player2slotWeapon_01_ID,
                            &player2slotWeapon_02_ID})
        id->clear();
    Player2playerLevel = 1;
    Player2coins = 0;

    // The two numbers are the ones sheet() understands, so the same block serves both players.
    // Values that lie outside the sheet, or that are meant for one player, are set before and
    // after this loop.
    for (int n : {0, 1}) {
        const PlayerSheet& s = sheet(n);
        // The sheet is const, yet this assignment changes the static field behind it,
        // PS::playerLevel for 0 and PS::Player2playerLevel for 1.
        s.playerLevel = 1;
        // derive() adds the level to each primary, so these have to be 1 for the primaries to come
        // out at 10 again: 0 + 0 + 1 + 9.
        s.strLevel = s.dexLevel = s.conLevel = s.intLevel = s.spiLevel = 1;
        s.maxStam = 100;
        // 40 and the 100 above are the start values from the field list and hold until the next
        // statsTotal(). With a con of 10 and no item health, derive() then raises the maximum
        // health to 250.
        s.maxHealth = 40;
        // Holds for player 2. For player 1 the bonusReset() at the end of this method runs later
        // and puts StamItem at 10.
        s.HPItem = s.StamItem = 0;
        // These are inputs of the damage sum, so clearing them is what matters. The final damages
        // are results; they keep their old values until derive() writes them again.
        s.damage = s.damageItem = s.oDamage = 0;
        // Sets the two totals and not the parts behind them. They need their own lines because the
        // loop below skips every stat without a level, and armour has none.
        s[st::armor].set(0);
        s[st::magicArmor].set(0);
        for (const Stat& t : s.stats) {
            // Stats without a level are passed over here. For player 1 bonusReset() clears their
            // totals and item parts afterwards; their bonus parts are not written by this method.
            if (!t.level) continue; // the primaries
            // 10 is what derive() works out for level 1 with both parts at 0, so the total agrees
            // with its parts even before the next statsTotal().
            t.set(10);
            *t.item = *t.bonus = 0;
        }
    }
    // derive() does not write the attack speeds, so unlike the final damages a leftover value
    // would not be replaced by the next statsTotal() and would go on into the fighter through
    // totals().
    attackSpeed = offAttackSpeed = Player2attackSpeed = Player2offAttackSpeed = 0;
    // A new character has used no shrine.
    for (std::int32_t* gain :
         {&strShrine, &dexShrine, &conShrine, &intelShrine, &spiritShrine, &Player2strShrine,
          &Player2dexShrine, &Player2conShrine, &Player2intelShrine, &Player2spiritShrine})
        *gain = 0;

    // Has to come after the shrine gains are cleared, because it copies them into the item parts
    // of player 1's primaries. Called any earlier, it would hand the old character's shrine gains
    // to the new one, even though the loop above had just set those item parts to 0.
    bonusReset();
}
