#pragma once
// The numbers of every enemy kind: one table keyed by the kind's name, written in tiers (boss, mini-boss,
// tank, rogue, mage, fiend) that grow with the run's difficulty, new-game and item levels. An enemy fixes
// its tiers when it is made and `statsList` copies its kind's row over the stat fields; a row sets only the
// fields it names, so the others keep the kind's or the class defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The tier values of one moment of the run. HP and damage tiers are whole numbers; costs are real.
struct EnemyTiers {
    std::int32_t bossHP = 0, MiniBossHP = 0, TankHP = 0, rogueHP = 0, MageHP = 0, FiendHP = 0;
    std::int32_t bossDMG = 0, tankDMG = 0, rogueDMG = 0, mageDMG = 0, fiendDMG = 0;
    double bossCost = 0, minibossCost = 0, tankCost = 0, rogueCost = 0, mageCost = 0, fiendCost = 0;

    // From d = difficulty level, n = new-game level, i = item level.
    static EnemyTiers of(std::int32_t d, std::int32_t n, std::int32_t i);
    // From the run as it stands in PlayerStats.
    static EnemyTiers current();
};

// The stat fields an enemy's row fills. Unset numbers act as 0 and are stored so; texts that may stay
// unset are optional (an unset bolt element counts as a magic hit, an unset gib kind leaves the heart's).
struct EnemyStatFields {
    double cost = 0;
    std::uint32_t color = 0xFF0000;     // blood: puddles, hit tint, health bar
    std::uint32_t textColor = 0xFF0000; // strike: the tint of its slashes
    std::optional<std::string> gibType, magicBoltType;
    double Damage = 0, runSpeed = 0.3, attackSpeed = 0, maxHP = 0, maxStam = 0;
    double armor = 0, magicArmor = 0;
    std::int32_t block = 0, parry = 0, dodge = 0, phase = 0, regen = 0;
    std::int32_t chop = 0, cleave = 0, crit = 0, stun = 0, lifeSteal = 0, proc = 0;
    double Int = 0;
};

namespace enemystats {

// Copies the row named `name` (exact, case counts) over `fields`, its tier cells read from `tiers` and
// its wife cell from `wifeDificulty`. Returns false, changing nothing, when no row has the name.
bool apply(std::string_view name, const EnemyTiers& tiers, std::int64_t wifeDificulty,
           EnemyStatFields& fields);

// Whether the table has a row of this name.
bool has(std::string_view name);
// The number of rows.
int rowCount();

} // namespace enemystats
