#include "mechanics/PlayerStats.h"

#include <array>
#include <limits>

#include "engine/Math.h"
#include "engine/Rng.h"
#include "scripts/Global.h"
#include "scripts/SaveStore.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A whole number below 10^18 followed by "ghost", drawn once when the program starts.
std::string makeUserName() {
    return std::to_string(engine::rng().next() % 1'000'000'000'000'000'000ull) + "ghost";
}

} // namespace

// Run progress, hand-over and options (one copy for both players)
std::int32_t PlayerStats::dificultyLevel = 1;
std::int32_t PlayerStats::newGameLevel = 1;
std::int32_t PlayerStats::itemLevel = 1;
std::int32_t PlayerStats::dungeonLevel = 0;
std::int32_t PlayerStats::wifeDificulty = 256;
std::string PlayerStats::tileMap = "TILES_01";
std::string PlayerStats::randomDungeonName = "ow_e05";
std::int32_t PlayerStats::path = 0;
std::optional<std::string> PlayerStats::TILES_01;
std::optional<std::string> PlayerStats::TILES_02;
std::optional<std::string> PlayerStats::TILES_03;
std::optional<std::string> PlayerStats::TILES_04;
std::optional<std::string> PlayerStats::TILES_05;
std::optional<std::string> PlayerStats::TILES_06;
std::optional<std::string> PlayerStats::TILES_07;
std::string PlayerStats::LEVEL_CHOICE_01 = "l01_01";
std::string PlayerStats::LEVEL_CHOICE_02 = "l02_01";
std::string PlayerStats::LEVEL_CHOICE_03 = "l03_01";
std::string PlayerStats::LEVEL_CHOICE_04 = "l04_01";
std::string PlayerStats::LEVEL_CHOICE_05 = "l05_01";
std::string PlayerStats::LEVEL_CHOICE_06 = "l06_01";
std::string PlayerStats::LEVEL_CHOICE_07 = "l07_01";
std::optional<std::string> PlayerStats::currentLevelName;
std::optional<std::string> PlayerStats::savedLevelName;
std::int32_t PlayerStats::deathX = 0;
std::int32_t PlayerStats::deathY = 0;
std::optional<std::string> PlayerStats::deathLevel;
bool PlayerStats::newCharacter = false;
bool PlayerStats::Encounter = false;
bool PlayerStats::Crown = false;
std::string PlayerStats::userCharacter = makeUserName();
bool PlayerStats::online = false;
bool PlayerStats::RespawnOnline = false;
bool PlayerStats::pvp = true;
bool PlayerStats::FullScreen = true;
bool PlayerStats::Music = true;
bool PlayerStats::Shadows = false;
bool PlayerStats::MultiPlayer = false;
bool PlayerStats::Mute = false;
double PlayerStats::volume = kNaN;

// Counters and levels
double PlayerStats::playerLevel = 1;
std::int32_t PlayerStats::strLevel = 1;
std::int32_t PlayerStats::dexLevel = 1;
std::int32_t PlayerStats::conLevel = 1;
std::int32_t PlayerStats::intLevel = 1;
std::int32_t PlayerStats::spiLevel = 1;
std::int32_t PlayerStats::coins = 0;
double PlayerStats::coinCounter = 0;
std::int32_t PlayerStats::blackCoins = 13;
std::int32_t PlayerStats::soulLevel = 0;
bool PlayerStats::buffArmor = false;
bool PlayerStats::buffBerserk = false;
bool PlayerStats::buffFurry = false;
double PlayerStats::Health = kNaN;
double PlayerStats::Stam = kNaN;
double PlayerStats::Player2playerLevel = 1;
std::int32_t PlayerStats::Player2strLevel = 1;
std::int32_t PlayerStats::Player2dexLevel = 1;
std::int32_t PlayerStats::Player2conLevel = 1;
std::int32_t PlayerStats::Player2intLevel = 1;
std::int32_t PlayerStats::Player2spiLevel = 1;
std::int32_t PlayerStats::Player2coins = 0;
double PlayerStats::Player2coinCounter = 0;
std::int32_t PlayerStats::Player2blackCoins = 13;
std::int32_t PlayerStats::Player2soulLevel = 0;
bool PlayerStats::Player2buffArmor = false;
bool PlayerStats::Player2buffBerserk = false;
bool PlayerStats::Player2buffFurry = false;
double PlayerStats::Player2Health = kNaN;
double PlayerStats::Player2Stam = kNaN;

// Carried by player 1 only
std::int32_t PlayerStats::keys = 0;
std::int32_t PlayerStats::bossKeys = 0;
std::int32_t PlayerStats::potions = 0;

// Primaries (total, item part, bonus part), armour and run speed
std::int32_t PlayerStats::str = 10;
std::int32_t PlayerStats::strItem = 0;
std::int32_t PlayerStats::strBonus = 0;
std::int32_t PlayerStats::dex = 10;
std::int32_t PlayerStats::dexItem = 0;
std::int32_t PlayerStats::dexBonus = 0;
std::int32_t PlayerStats::con = 10;
std::int32_t PlayerStats::conItem = 0;
std::int32_t PlayerStats::conBonus = 0;
std::int32_t PlayerStats::intel = 10;
std::int32_t PlayerStats::intelItem = 0;
std::int32_t PlayerStats::intelBonus = 0;
std::int32_t PlayerStats::spirit = 10;
std::int32_t PlayerStats::spiritItem = 0;
std::int32_t PlayerStats::spiritBonus = 0;
std::int32_t PlayerStats::armor = 0;
std::int32_t PlayerStats::armorItem = 0;
std::int32_t PlayerStats::armorBonus = 0;
std::int32_t PlayerStats::magicArmor = 0;
std::int32_t PlayerStats::magicArmorItem = 0;
std::int32_t PlayerStats::magicArmorBonus = 0;
double PlayerStats::runSpeed = 0;
std::int32_t PlayerStats::runSpeedItem = 0;
std::int32_t PlayerStats::runSpeedBonus = 0;
std::int32_t PlayerStats::Player2str = 10;
std::int32_t PlayerStats::Player2strItem = 0;
std::int32_t PlayerStats::Player2strBonus = 0;
std::int32_t PlayerStats::Player2dex = 10;
std::int32_t PlayerStats::Player2dexItem = 0;
std::int32_t PlayerStats::Player2dexBonus = 0;
std::int32_t PlayerStats::Player2con = 10;
std::int32_t PlayerStats::Player2conItem = 0;
std::int32_t PlayerStats::Player2conBonus = 0;
std::int32_t PlayerStats::Player2intel = 10;
std::int32_t PlayerStats::Player2intelItem = 0;
std::int32_t PlayerStats::Player2intelBonus = 0;
std::int32_t PlayerStats::Player2spirit = 10;
std::int32_t PlayerStats::Player2spiritItem = 0;
std::int32_t PlayerStats::Player2spiritBonus = 0;
std::int32_t PlayerStats::Player2armor = 0;
std::int32_t PlayerStats::Player2armorItem = 0;
std::int32_t PlayerStats::Player2armorBonus = 0;
std::int32_t PlayerStats::Player2magicArmor = 0;
std::int32_t PlayerStats::Player2magicArmorItem = 0;
std::int32_t PlayerStats::Player2magicArmorBonus = 0;
double PlayerStats::Player2runSpeed = 0;
std::int32_t PlayerStats::Player2runSpeedItem = 0;
std::int32_t PlayerStats::Player2runSpeedBonus = 0;

// Secondaries (total, item part, bonus part)
std::int32_t PlayerStats::block = 0;
std::int32_t PlayerStats::blockItem = 0;
std::int32_t PlayerStats::blockBonus = 0;
std::int32_t PlayerStats::dodge = 0;
std::int32_t PlayerStats::dodgeItem = 0;
std::int32_t PlayerStats::dodgeBonus = 0;
std::int32_t PlayerStats::parry = 0;
std::int32_t PlayerStats::parryItem = 0;
std::int32_t PlayerStats::parryBonus = 0;
std::int32_t PlayerStats::phase = 0;
std::int32_t PlayerStats::phaseItem = 0;
std::int32_t PlayerStats::phaseBonus = 0;
std::int32_t PlayerStats::cleave = 0;
std::int32_t PlayerStats::cleaveItem = 0;
std::int32_t PlayerStats::cleaveBonus = 0;
std::int32_t PlayerStats::crit = 0;
std::int32_t PlayerStats::critItem = 0;
std::int32_t PlayerStats::critBonus = 0;
std::int32_t PlayerStats::proc = 0;
std::int32_t PlayerStats::procItem = 0;
std::int32_t PlayerStats::procBonus = 0;
std::int32_t PlayerStats::holy = 0;
std::int32_t PlayerStats::holyItem = 0;
std::int32_t PlayerStats::holyBonus = 0;
std::int32_t PlayerStats::regen = 0;
std::int32_t PlayerStats::regeItem = 0;
std::int32_t PlayerStats::regenBonus = 0;
std::int32_t PlayerStats::stun = 0;
std::int32_t PlayerStats::stunItem = 0;
std::int32_t PlayerStats::stunBonus = 0;
std::int32_t PlayerStats::chop = 0;
std::int32_t PlayerStats::chopItem = 0;
std::int32_t PlayerStats::chopBonus = 0;
std::int32_t PlayerStats::lifeSteal = 0;
std::int32_t PlayerStats::lifeStealItem = 0;
std::int32_t PlayerStats::lifeStealBonus = 0;
std::int32_t PlayerStats::invincible = 0;
std::int32_t PlayerStats::invincibleItem = 0;
std::int32_t PlayerStats::invincibleBonus = 0;
std::int32_t PlayerStats::berserk = 0;
std::int32_t PlayerStats::berserkItem = 0;
std::int32_t PlayerStats::berserkBonus = 0;
std::int32_t PlayerStats::fury = 0;
std::int32_t PlayerStats::furyItem = 0;
std::int32_t PlayerStats::furyBonus = 0;
std::int32_t PlayerStats::buff = 0;
std::int32_t PlayerStats::buffItem = 0;
std::int32_t PlayerStats::buffBonus = 0;
std::int32_t PlayerStats::deathStrike = 0;
std::int32_t PlayerStats::deathStrikeItem = 0;
std::int32_t PlayerStats::deathStrikeBonus = 0;
std::int32_t PlayerStats::superCleave = 0;
std::int32_t PlayerStats::superCleaveItem = 0;
std::int32_t PlayerStats::superCleaveBonus = 0;
std::int32_t PlayerStats::superCrit = 0;
std::int32_t PlayerStats::superCritItem = 0;
std::int32_t PlayerStats::superCritBonus = 0;
std::int32_t PlayerStats::superProc = 0;
std::int32_t PlayerStats::superProcItem = 0;
std::int32_t PlayerStats::superProcBonus = 0;
std::int32_t PlayerStats::superSmite = 0;
std::int32_t PlayerStats::superSmiteItem = 0;
std::int32_t PlayerStats::superSmiteBonus = 0;
std::int32_t PlayerStats::Player2block = 0;
std::int32_t PlayerStats::Player2blockItem = 0;
std::int32_t PlayerStats::Player2blockBonus = 0;
std::int32_t PlayerStats::Player2dodge = 0;
std::int32_t PlayerStats::Player2dodgeItem = 0;
std::int32_t PlayerStats::Player2dodgeBonus = 0;
std::int32_t PlayerStats::Player2parry = 0;
std::int32_t PlayerStats::Player2parryItem = 0;
std::int32_t PlayerStats::Player2parryBonus = 0;
std::int32_t PlayerStats::Player2phase = 0;
std::int32_t PlayerStats::Player2phaseItem = 0;
std::int32_t PlayerStats::Player2phaseBonus = 0;
std::int32_t PlayerStats::Player2cleave = 0;
std::int32_t PlayerStats::Player2cleaveItem = 0;
std::int32_t PlayerStats::Player2cleaveBonus = 0;
std::int32_t PlayerStats::Player2crit = 0;
std::int32_t PlayerStats::Player2critItem = 0;
std::int32_t PlayerStats::Player2critBonus = 0;
std::int32_t PlayerStats::Player2proc = 0;
std::int32_t PlayerStats::Player2procItem = 0;
std::int32_t PlayerStats::Player2procBonus = 0;
std::int32_t PlayerStats::Player2holy = 0;
std::int32_t PlayerStats::Player2holyItem = 0;
std::int32_t PlayerStats::Player2holyBonus = 0;
std::int32_t PlayerStats::Player2regen = 0;
std::int32_t PlayerStats::Player2regeItem = 0;
std::int32_t PlayerStats::Player2regenBonus = 0;
std::int32_t PlayerStats::Player2stun = 0;
std::int32_t PlayerStats::Player2stunItem = 0;
std::int32_t PlayerStats::Player2stunBonus = 0;
std::int32_t PlayerStats::Player2chop = 0;
std::int32_t PlayerStats::Player2chopItem = 0;
std::int32_t PlayerStats::Player2chopBonus = 0;
std::int32_t PlayerStats::Player2lifeSteal = 0;
std::int32_t PlayerStats::Player2lifeStealItem = 0;
std::int32_t PlayerStats::Player2lifeStealBonus = 0;
std::int32_t PlayerStats::Player2invincible = 0;
std::int32_t PlayerStats::Player2invincibleItem = 0;
std::int32_t PlayerStats::Player2invincibleBonus = 0;
std::int32_t PlayerStats::Player2berserk = 0;
std::int32_t PlayerStats::Player2berserkItem = 0;
std::int32_t PlayerStats::Player2berserkBonus = 0;
std::int32_t PlayerStats::Player2fury = 0;
std::int32_t PlayerStats::Player2furyItem = 0;
std::int32_t PlayerStats::Player2furyBonus = 0;
std::int32_t PlayerStats::Player2buff = 0;
std::int32_t PlayerStats::Player2buffItem = 0;
std::int32_t PlayerStats::Player2buffBonus = 0;
std::int32_t PlayerStats::Player2deathStrike = 0;
std::int32_t PlayerStats::Player2deathStrikeItem = 0;
std::int32_t PlayerStats::Player2deathStrikeBonus = 0;
std::int32_t PlayerStats::Player2superCleave = 0;
std::int32_t PlayerStats::Player2superCleaveItem = 0;
std::int32_t PlayerStats::Player2superCleaveBonus = 0;
std::int32_t PlayerStats::Player2superCrit = 0;
std::int32_t PlayerStats::Player2superCritItem = 0;
std::int32_t PlayerStats::Player2superCritBonus = 0;
std::int32_t PlayerStats::Player2superProc = 0;
std::int32_t PlayerStats::Player2superProcItem = 0;
std::int32_t PlayerStats::Player2superProcBonus = 0;
std::int32_t PlayerStats::Player2superSmite = 0;
std::int32_t PlayerStats::Player2superSmiteItem = 0;
std::int32_t PlayerStats::Player2superSmiteBonus = 0;

// Health, stamina and weapons
double PlayerStats::maxHealth = 40;
double PlayerStats::maxStam = 100;
std::int32_t PlayerStats::HPItem = 0;
std::int32_t PlayerStats::StamItem = 0;
double PlayerStats::damage = 0;
double PlayerStats::oDamage = 0;
double PlayerStats::damageItem = 0;
double PlayerStats::finalDamage = 0;
double PlayerStats::oFinalDamage = 0;
double PlayerStats::attackSpeed = 0;
double PlayerStats::offAttackSpeed = 0;
std::string PlayerStats::scaleType = "";
std::string PlayerStats::offScaleType = "";
double PlayerStats::Player2maxHealth = 40;
double PlayerStats::Player2maxStam = 100;
std::int32_t PlayerStats::Player2HPItem = 0;
std::int32_t PlayerStats::Player2StamItem = 0;
double PlayerStats::Player2damage = 0;
double PlayerStats::Player2oDamage = 0;
double PlayerStats::Player2damageItem = 0;
double PlayerStats::Player2finalDamage = 0;
double PlayerStats::Player2oFinalDamage = 0;
double PlayerStats::Player2attackSpeed = 0;
double PlayerStats::Player2offAttackSpeed = 0;
std::string PlayerStats::Player2scaleType = "";
std::string PlayerStats::Player2offScaleType = "";

// Stat-shrine gains, kept apart so that taking off every item does not undo them
std::int32_t PlayerStats::strShrine = 0;
std::int32_t PlayerStats::dexShrine = 0;
std::int32_t PlayerStats::conShrine = 0;
std::int32_t PlayerStats::intelShrine = 0;
std::int32_t PlayerStats::spiritShrine = 0;
std::int32_t PlayerStats::Player2strShrine = 0;
std::int32_t PlayerStats::Player2dexShrine = 0;
std::int32_t PlayerStats::Player2conShrine = 0;
std::int32_t PlayerStats::Player2intelShrine = 0;
std::int32_t PlayerStats::Player2spiritShrine = 0;

// Equipment of player 1 (flag, identifier, level, affixes, instance number per slot)
bool PlayerStats::slotRune = false;
std::string PlayerStats::slotRune_ID = "";
std::int32_t PlayerStats::slotRuneLevel = 0;
std::int32_t PlayerStats::slotRune_prefix = 0;
std::int32_t PlayerStats::slotRune_sufix = 0;
std::int32_t PlayerStats::slotRuneItemKeyID = 0;
bool PlayerStats::slotAmulet = false;
std::string PlayerStats::slotAmulet_ID = "";
std::int32_t PlayerStats::slotAmuletLevel = 0;
std::int32_t PlayerStats::slotAmulet_prefix = 0;
std::int32_t PlayerStats::slotAmulet_sufix = 0;
std::int32_t PlayerStats::slotAmuletItemKeyID = 0;
bool PlayerStats::slotRing = false;
std::string PlayerStats::slotRing_ID = "";
std::int32_t PlayerStats::slotRingLevel = 0;
std::int32_t PlayerStats::slotRing_prefix = 0;
std::int32_t PlayerStats::slotRing_sufix = 0;
std::int32_t PlayerStats::slotRingItemKeyID = 0;
bool PlayerStats::slotHelm = false;
std::string PlayerStats::slotHelm_ID = "";
std::int32_t PlayerStats::slotHelmLevel = 0;
std::int32_t PlayerStats::slotHelm_prefix = 0;
std::int32_t PlayerStats::slotHelm_sufix = 0;
std::int32_t PlayerStats::slotHelmItemKeyID = 0;
bool PlayerStats::slotCape = false;
std::string PlayerStats::slotCape_ID = "";
std::int32_t PlayerStats::slotCapeLevel = 0;
std::int32_t PlayerStats::slotCape_prefix = 0;
std::int32_t PlayerStats::slotCape_sufix = 0;
std::int32_t PlayerStats::slotCapeItemKeyID = 0;
bool PlayerStats::slotChest = false;
std::string PlayerStats::slotChest_ID = "";
std::int32_t PlayerStats::slotChestLevel = 0;
std::int32_t PlayerStats::slotChest_prefix = 0;
std::int32_t PlayerStats::slotChest_sufix = 0;
std::int32_t PlayerStats::slotChestItemKeyID = 0;
bool PlayerStats::slotBoots = false;
std::string PlayerStats::slotBoots_ID = "";
std::int32_t PlayerStats::slotBootsLevel = 0;
std::int32_t PlayerStats::slotBoots_prefix = 0;
std::int32_t PlayerStats::slotBoots_sufix = 0;
std::int32_t PlayerStats::slotBootsItemKeyID = 0;
bool PlayerStats::slotWeapon_01 = false;
std::string PlayerStats::slotWeapon_01_ID = "";
std::int32_t PlayerStats::slotWeapon_01Level = 0;
std::int32_t PlayerStats::slotWeapon_01_prefix = 0;
std::int32_t PlayerStats::slotWeapon_01_sufix = 0;
std::int32_t PlayerStats::slotWeapon_01ItemKeyID = 0;
bool PlayerStats::slotWeapon_02 = false;
std::string PlayerStats::slotWeapon_02_ID = "";
std::int32_t PlayerStats::slotWeapon_02Level = 0;
std::int32_t PlayerStats::slotWeapon_02_prefix = 0;
std::int32_t PlayerStats::slotWeapon_02_sufix = 0;
std::int32_t PlayerStats::slotWeapon_02ItemKeyID = 0;
std::int32_t PlayerStats::slotWeapon_01rarity = 0;
std::int32_t PlayerStats::slotWeapon_02rarity = 0;
bool PlayerStats::slotWeapon_02_offhand = false;

// Equipment of player 2
bool PlayerStats::player2slotRune = false;
std::string PlayerStats::player2slotRune_ID = "";
std::int32_t PlayerStats::player2slotRuneLevel = 0;
std::int32_t PlayerStats::player2slotRune_prefix = 0;
std::int32_t PlayerStats::player2slotRune_sufix = 0;
std::int32_t PlayerStats::player2slotRuneItemKeyID = 0;
bool PlayerStats::player2slotAmulet = false;
std::string PlayerStats::player2slotAmulet_ID = "";
std::int32_t PlayerStats::player2slotAmuletLevel = 0;
std::int32_t PlayerStats::player2slotAmulet_prefix = 0;
std::int32_t PlayerStats::player2slotAmulet_sufix = 0;
std::int32_t PlayerStats::player2slotAmuletItemKeyID = 0;
bool PlayerStats::player2slotRing = false;
std::string PlayerStats::player2slotRing_ID = "";
std::int32_t PlayerStats::player2slotRingLevel = 0;
std::int32_t PlayerStats::player2slotRing_prefix = 0;
std::int32_t PlayerStats::player2slotRing_sufix = 0;
std::int32_t PlayerStats::player2slotRingItemKeyID = 0;
bool PlayerStats::player2slotHelm = false;
std::string PlayerStats::player2slotHelm_ID = "";
std::int32_t PlayerStats::player2slotHelmLevel = 0;
std::int32_t PlayerStats::player2slotHelm_prefix = 0;
std::int32_t PlayerStats::player2slotHelm_sufix = 0;
std::int32_t PlayerStats::player2slotHelmItemKeyID = 0;
bool PlayerStats::player2slotCape = false;
std::string PlayerStats::player2slotCape_ID = "";
std::int32_t PlayerStats::player2slotCapeLevel = 0;
std::int32_t PlayerStats::player2slotCape_prefix = 0;
std::int32_t PlayerStats::player2slotCape_sufix = 0;
std::int32_t PlayerStats::player2slotCapeItemKeyID = 0;
bool PlayerStats::player2slotChest = false;
std::string PlayerStats::player2slotChest_ID = "";
std::int32_t PlayerStats::player2slotChestLevel = 0;
std::int32_t PlayerStats::player2slotChest_prefix = 0;
std::int32_t PlayerStats::player2slotChest_sufix = 0;
std::int32_t PlayerStats::player2slotChestItemKeyID = 0;
bool PlayerStats::player2slotBoots = false;
std::string PlayerStats::player2slotBoots_ID = "";
std::int32_t PlayerStats::player2slotBootsLevel = 0;
std::int32_t PlayerStats::player2slotBoots_prefix = 0;
std::int32_t PlayerStats::player2slotBoots_sufix = 0;
std::int32_t PlayerStats::player2slotBootsItemKeyID = 0;
bool PlayerStats::player2slotWeapon_01 = false;
std::string PlayerStats::player2slotWeapon_01_ID = "";
std::int32_t PlayerStats::player2slotWeapon_01Level = 0;
std::int32_t PlayerStats::player2slotWeapon_01_prefix = 0;
std::int32_t PlayerStats::player2slotWeapon_01_sufix = 0;
std::int32_t PlayerStats::player2slotWeapon_01ItemKeyID = 0;
bool PlayerStats::player2slotWeapon_02 = false;
std::string PlayerStats::player2slotWeapon_02_ID = "";
std::int32_t PlayerStats::player2slotWeapon_02Level = 0;
std::int32_t PlayerStats::player2slotWeapon_02_prefix = 0;
std::int32_t PlayerStats::player2slotWeapon_02_sufix = 0;
std::int32_t PlayerStats::player2slotWeapon_02ItemKeyID = 0;
std::int32_t PlayerStats::player2slotWeapon_01rarity = 0;
std::int32_t PlayerStats::player2slotWeapon_02rarity = 0;
bool PlayerStats::player2slotWeapon_02_offhand = false;

// Bag of player 1
bool PlayerStats::invSlot01 = false;
std::string PlayerStats::invSlot01_ID = "";
std::int32_t PlayerStats::invSlot01Level = 0;
std::int32_t PlayerStats::invSlot01_prefix = 0;
std::int32_t PlayerStats::invSlot01_sufix = 0;
std::int32_t PlayerStats::invSlot01ItemKeyID = 0;
bool PlayerStats::invSlot02 = false;
std::string PlayerStats::invSlot02_ID = "";
std::int32_t PlayerStats::invSlot02Level = 0;
std::int32_t PlayerStats::invSlot02_prefix = 0;
std::int32_t PlayerStats::invSlot02_sufix = 0;
std::int32_t PlayerStats::invSlot02ItemKeyID = 0;
bool PlayerStats::invSlot03 = false;
std::string PlayerStats::invSlot03_ID = "";
std::int32_t PlayerStats::invSlot03Level = 0;
std::int32_t PlayerStats::invSlot03_prefix = 0;
std::int32_t PlayerStats::invSlot03_sufix = 0;
std::int32_t PlayerStats::invSlot03ItemKeyID = 0;
bool PlayerStats::invSlot04 = false;
std::string PlayerStats::invSlot04_ID = "";
std::int32_t PlayerStats::invSlot04Level = 0;
std::int32_t PlayerStats::invSlot04_prefix = 0;
std::int32_t PlayerStats::invSlot04_sufix = 0;
std::int32_t PlayerStats::invSlot04ItemKeyID = 0;
bool PlayerStats::invSlot05 = false;
std::string PlayerStats::invSlot05_ID = "";
std::int32_t PlayerStats::invSlot05Level = 0;
std::int32_t PlayerStats::invSlot05_prefix = 0;
std::int32_t PlayerStats::invSlot05_sufix = 0;
std::int32_t PlayerStats::invSlot05ItemKeyID = 0;
bool PlayerStats::invSlot06 = false;
std::string PlayerStats::invSlot06_ID = "";
std::int32_t PlayerStats::invSlot06Level = 0;
std::int32_t PlayerStats::invSlot06_prefix = 0;
std::int32_t PlayerStats::invSlot06_sufix = 0;
std::int32_t PlayerStats::invSlot06ItemKeyID = 0;
bool PlayerStats::invSlot07 = false;
std::string PlayerStats::invSlot07_ID = "";
std::int32_t PlayerStats::invSlot07Level = 0;
std::int32_t PlayerStats::invSlot07_prefix = 0;
std::int32_t PlayerStats::invSlot07_sufix = 0;
std::int32_t PlayerStats::invSlot07ItemKeyID = 0;
bool PlayerStats::invSlot08 = false;
std::string PlayerStats::invSlot08_ID = "";
std::int32_t PlayerStats::invSlot08Level = 0;
std::int32_t PlayerStats::invSlot08_prefix = 0;
std::int32_t PlayerStats::invSlot08_sufix = 0;
std::int32_t PlayerStats::invSlot08ItemKeyID = 0;
bool PlayerStats::invSlot09 = false;
std::string PlayerStats::invSlot09_ID = "";
std::int32_t PlayerStats::invSlot09Level = 0;
std::int32_t PlayerStats::invSlot09_prefix = 0;
std::int32_t PlayerStats::invSlot09_sufix = 0;
std::int32_t PlayerStats::invSlot09ItemKeyID = 0;

// Slot locks of player 1: 1 amulet, 2 main hand, 3 ring, 4 helm, 5 chest, 6 boots, 7 cape, 8 off hand, 9 rune
bool PlayerStats::slot1Locked = false;
bool PlayerStats::slot2Locked = false;
bool PlayerStats::slot3Locked = false;
bool PlayerStats::slot4Locked = false;
bool PlayerStats::slot5Locked = false;
bool PlayerStats::slot6Locked = false;
bool PlayerStats::slot7Locked = false;
bool PlayerStats::slot8Locked = false;
bool PlayerStats::slot9Locked = false;

// Set-bonus display of player 1
std::string PlayerStats::setbonusName = "";
std::uint32_t PlayerStats::setbonusColor = 0;
std::optional<std::string> PlayerStats::setbonusStat1Name;
std::optional<std::string> PlayerStats::setbonusStat2Name;
std::optional<std::string> PlayerStats::setbonusStat3Name;
std::int32_t PlayerStats::setbonusStat1 = 0;
std::int32_t PlayerStats::setbonusStat2 = 0;
std::int32_t PlayerStats::setbonusStat3 = 0;
// ---------------------------------------------------------------------------------------------------------
// Operations

namespace {

using engine::toInt32;

struct Triple {
    std::int32_t& total;
    std::int32_t& item;
    std::int32_t& bonus;
};

// One player's side of the sheet, so the derivation is written once for both players.
struct Sheet {
    Triple str, dex, con, intel, spirit;
    std::int32_t &strLevel, &dexLevel, &conLevel, &intLevel, &spiLevel;
    std::int32_t &critBonus, &cleaveBonus, &procBonus, &holyBonus;
    Triple armor, magicArmor;
    std::array<Triple, 20> sums;
    double& runSpeed;
    std::int32_t &runSpeedItem, &runSpeedBonus;
    double &maxHealth, &maxStam;
    std::int32_t &HPItem, &StamItem;
    double& playerLevel;
    std::string &scaleType, &offScaleType;
    double &damage, &oDamage, &damageItem, &finalDamage, &oFinalDamage;
};

#define VH2_TRIPLE(P, t, i)                                                                                  \
    Triple {                                                                                                 \
        PlayerStats::P##t, PlayerStats::P##i, PlayerStats::P##t##Bonus                                       \
    }
#define VH2_SHEET(P)                                                                                         \
    Sheet {                                                                                                  \
        VH2_TRIPLE(P, str, strItem), VH2_TRIPLE(P, dex, dexItem), VH2_TRIPLE(P, con, conItem),               \
            VH2_TRIPLE(P, intel, intelItem), VH2_TRIPLE(P, spirit, spiritItem), PlayerStats::P##strLevel,    \
            PlayerStats::P##dexLevel, PlayerStats::P##conLevel, PlayerStats::P##intLevel,                    \
            PlayerStats::P##spiLevel, PlayerStats::P##critBonus, PlayerStats::P##cleaveBonus,                \
            PlayerStats::P##procBonus, PlayerStats::P##holyBonus, VH2_TRIPLE(P, armor, armorItem),           \
            VH2_TRIPLE(P, magicArmor, magicArmorItem),                                                       \
            {VH2_TRIPLE(P, crit, critItem),                                                                  \
             VH2_TRIPLE(P, block, blockItem),                                                                \
             VH2_TRIPLE(P, dodge, dodgeItem),                                                                \
             VH2_TRIPLE(P, cleave, cleaveItem),                                                              \
             VH2_TRIPLE(P, parry, parryItem),                                                                \
             VH2_TRIPLE(P, proc, procItem),                                                                  \
             VH2_TRIPLE(P, phase, phaseItem),                                                                \
             VH2_TRIPLE(P, regen, regeItem),                                                                 \
             VH2_TRIPLE(P, lifeSteal, lifeStealItem),                                                        \
             VH2_TRIPLE(P, stun, stunItem),                                                                  \
             VH2_TRIPLE(P, chop, chopItem),                                                                  \
             VH2_TRIPLE(P, holy, holyItem),                                                                  \
             VH2_TRIPLE(P, buff, buffItem),                                                                  \
             VH2_TRIPLE(P, berserk, berserkItem),                                                            \
             VH2_TRIPLE(P, superCrit, superCritItem),                                                        \
             VH2_TRIPLE(P, superCleave, superCleaveItem),                                                    \
             VH2_TRIPLE(P, superProc, superProcItem),                                                        \
             VH2_TRIPLE(P, superSmite, superSmiteItem),                                                      \
             VH2_TRIPLE(P, deathStrike, deathStrikeItem),                                                    \
             VH2_TRIPLE(P, invincible, invincibleItem)},                                                     \
            PlayerStats::P##runSpeed, PlayerStats::P##runSpeedItem, PlayerStats::P##runSpeedBonus,           \
            PlayerStats::P##maxHealth, PlayerStats::P##maxStam, PlayerStats::P##HPItem,                      \
            PlayerStats::P##StamItem, PlayerStats::P##playerLevel, PlayerStats::P##scaleType,                \
            PlayerStats::P##offScaleType, PlayerStats::P##damage, PlayerStats::P##oDamage,                   \
            PlayerStats::P##damageItem, PlayerStats::P##finalDamage, PlayerStats::P##oFinalDamage            \
    }

Sheet player1() {
    return VH2_SHEET();
}
Sheet player2() {
    return VH2_SHEET(Player2);
}

// The damage of one hand: two-stat scalings add the level, and so do the main hand's one-stat ones.
double handDamage(const Sheet& s, const std::string& type, double base, bool mainHand) {
    const double L = s.playerLevel;
    const double oneStatLevel = mainHand ? L : 0;
    if (type == "strdex") return base + s.str.total + s.dex.total + L - 20;
    if (type == "strspi") return base + s.spirit.total + s.str.total + L - 20;
    if (type == "dexint") return base + s.dex.total + s.intel.total + L - 20;
    if (type == "str") return base + s.str.total + oneStatLevel - 10;
    if (type == "dex") return base + s.dex.total + oneStatLevel - 10;
    if (type == "int") return base + s.intel.total + oneStatLevel - 10;
    if (type == "spi") return base + s.spirit.total + oneStatLevel - 10;
    return base; // "con", "" and anything unknown
}

void derive(Sheet s) {
    auto primary = [](Triple t, std::int32_t level) {
        t.total = toInt32(double(t.item) + t.bonus + level + 9);
    };
    primary(s.dex, s.dexLevel);
    primary(s.str, s.strLevel);
    primary(s.con, s.conLevel);
    primary(s.intel, s.intLevel);
    primary(s.spirit, s.spiLevel);

    // Worked out as a fraction, then cut toward zero: 9 gives 0, 5 gives -1.
    s.critBonus = toInt32(s.dex.total / 5.0 - 2);
    s.cleaveBonus = toInt32(s.str.total / 5.0 - 2);
    s.procBonus = toInt32(s.intel.total / 5.0 - 2);
    s.holyBonus = toInt32(s.spirit.total / 5.0 - 2);

    auto sum = [](Triple t) { t.total = toInt32(double(t.item) + t.bonus); };
    sum(s.armor);
    sum(s.magicArmor);
    for (Triple t : s.sums) sum(t);
    s.runSpeed = double(s.runSpeedItem) + s.runSpeedBonus;

    s.maxHealth = s.con.total * 5.0 + s.HPItem + 200;
    s.maxStam = s.con.total * 10.0 + s.StamItem;

    s.finalDamage = handDamage(s, s.scaleType, s.damage, true) + s.damageItem;
    s.oFinalDamage = handDamage(s, s.offScaleType, s.oDamage, false) + s.damageItem;
    // A hit never heals: a negative result counts as 0, and the weapon's own damage stays what it is.
    if (s.finalDamage < 0) s.finalDamage = 0;
    if (s.oFinalDamage < 0) s.oFinalDamage = 0;
}

struct SetRow {
    bool prefix;
    const char *helm, *chest, *boots, *name;
    std::uint32_t colour;
    const char* label1;
    std::int32_t* part1;
    const char* label2;
    std::int32_t* part2;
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

bool pieceMatches(const std::string& worn, const char* want, bool prefix) {
    if (worn.empty()) return false;
    return prefix ? worn.starts_with(want) : worn == want;
}

} // namespace

void PlayerStats::setbonus() {
    for (const SetRow& row : kSets) {
        if (!pieceMatches(slotHelm_ID, row.helm, row.prefix) ||
            !pieceMatches(slotChest_ID, row.chest, row.prefix) ||
            !pieceMatches(slotBoots_ID, row.boots, row.prefix))
            continue;
        // A match writes only its own parts: a part raised by an earlier set stays raised.
        setbonusName = row.name;
        setbonusColor = row.colour;
        setbonusStat1Name = row.label1;
        setbonusStat2Name = row.label2;
        setbonusStat1 = 16;
        setbonusStat2 = row.amount2;
        *row.part1 = 16;
        *row.part2 = row.amount2;
        return;
    }
    setbonusName = "";
    setbonusStat1Name = setbonusStat2Name = setbonusStat3Name = "";
    setbonusStat1 = setbonusStat2 = setbonusStat3 = 0;
    for (std::int32_t* part :
         {&armorBonus,       &berserkBonus,    &buffBonus,      &chopBonus,  &conBonus,
          &deathStrikeBonus, &dexBonus,        &dodgeBonus,     &furyBonus,  &intelBonus,
          &lifeStealBonus,   &magicArmorBonus, &parryBonus,     &phaseBonus, &regenBonus,
          &runSpeedBonus,    &spiritBonus,     &strBonus,       &stunBonus,  &superCleaveBonus,
          &superCritBonus,   &superProcBonus,  &superSmiteBonus})
        *part = 0;
}

void PlayerStats::statsTotal() {
    setbonus();
    derive(player1());
    derive(player2()); // player 2 has no set bonus: its bonus parts keep what they hold
}

void PlayerStats::bonusReset() {
    armor = armorItem = magicArmor = magicArmorItem = HPItem = 0;
    strItem = strShrine;
    dexItem = dexShrine;
    conItem = conShrine;
    intelItem = intelShrine;
    spiritItem = spiritShrine;
    for (std::int32_t* v :
         {&block,       &blockItem,      &dodge,       &dodgeItem,       &parry,       &parryItem,
          &phase,       &phaseItem,      &cleave,      &cleaveItem,      &crit,        &critItem,
          &proc,        &procItem,       &holy,        &holyItem,        &regen,       &regeItem,
          &stun,        &stunItem,       &chop,        &chopItem,        &lifeSteal,   &lifeStealItem,
          &invincible,  &invincibleItem, &berserk,     &berserkItem,     &fury,        &furyItem,
          &buff,        &buffItem,       &deathStrike, &deathStrikeItem, &superCleave, &superCleaveItem,
          &superCrit,   &superCritItem,  &superProc,   &superProcItem,   &superSmite,  &superSmiteItem,
          &runSpeedItem})
        *v = 0;
    runSpeed = 0;
    StamItem = 10;
}

void PlayerStats::statsReset() {
    // The layout rotation is drawn once per save.
    engine::Store& store = savestore::store();
    if (!store.get("path").truthy()) {
        path = engine::rand(7) + 1;
        store.set("path", path);
    }
    Global::StartX = Global::LevelStartX = 128;
    Global::StartY = Global::LevelStartY = 164;
    Global::MouseX = 128;
    Global::MouseY = 164;

    playerLevel = 1;
    dungeonLevel = 0;
    dificultyLevel = newGameLevel = itemLevel = 1;
    tileMap = "TILES_01";
    bossKeys = coins = keys = 0;
    for (bool* flag :
         {&invSlot01,   &invSlot02,   &invSlot03,   &invSlot04,   &invSlot05,     &invSlot06,    &invSlot07,
          &invSlot08,   &invSlot09,   &slot1Locked, &slot2Locked, &slot3Locked,   &slot4Locked,  &slot5Locked,
          &slot6Locked, &slot7Locked, &slot8Locked, &slot9Locked, &slotRune,      &slotAmulet,   &slotRing,
          &slotHelm,    &slotCape,    &slotChest,   &slotBoots,   &slotWeapon_01, &slotWeapon_02})
        *flag = false;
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

    for (Sheet s : {player1(), player2()}) {
        s.playerLevel = 1;
        s.strLevel = s.dexLevel = s.conLevel = s.intLevel = s.spiLevel = 1;
        s.maxStam = 100;
        s.maxHealth = 40;
        s.HPItem = s.StamItem = 0;
        s.damage = s.damageItem = s.oDamage = 0;
        s.armor.total = s.magicArmor.total = 0;
        for (Triple t : {s.str, s.dex, s.con, s.intel, s.spirit}) {
            t.total = 10;
            t.item = t.bonus = 0;
        }
    }
    attackSpeed = offAttackSpeed = Player2attackSpeed = Player2offAttackSpeed = 0;
    // A new character has used no shrine.
    for (std::int32_t* gain :
         {&strShrine, &dexShrine, &conShrine, &intelShrine, &spiritShrine, &Player2strShrine,
          &Player2dexShrine, &Player2conShrine, &Player2intelShrine, &Player2spiritShrine})
        *gain = 0;

    bonusReset();
}
