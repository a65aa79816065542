#pragma once
// The numbers of every enemy kind: one table keyed by the kind's name, written in tiers (boss, mini-boss,
// tank, rogue, mage, fiend) that grow with the run's difficulty, new-game and item levels. An enemy fixes
// its tiers when it is made and `statsList` copies its kind's row over its stat record (FighterStats); a
// row sets only the fields it names, so the others keep the kind's or the class defaults.
#include <cstdint>
#include <string_view>

#include "mechanics/FighterStats.h"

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

namespace enemystats {

// Copies the row named `name` (exact, case counts) over `fields`, its tier cells read from `tiers` and
// its wife cell from `wifeDificulty`. Returns false, changing nothing, when no row has the name.
bool apply(std::string_view name, const EnemyTiers& tiers, std::int64_t wifeDificulty, FighterStats& fields);

// Whether the table has a row of this name.
bool has(std::string_view name);
// The number of rows.
int rowCount();

} // namespace enemystats
