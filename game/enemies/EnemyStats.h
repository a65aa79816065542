#pragma once
// The numbers of every enemy kind: one table keyed by the kind's name, written in tiers (boss, mini-boss,
// tank, rogue, mage, fiend) that grow with the run's difficulty, new-game and item levels. An enemy fixes
// its tiers when it is made and `statsList` copies its kind's row over its stat record (FighterStats); a
// row sets only the fields it names, so the others keep the kind's or the class defaults. A row's last
// column holds the kind's rules: what the enemy base does differently for it (rulesOf).
#include <cstdint>
#include <string_view>
#include <vector>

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

// --- What the enemy base asks of a kind beyond its numbers ------------------------------------------------
// A kind's rules stand in its row; the two kinds that keep their numbers in their own code (the fiend and
// the skeleton minion) have a rules row of their own. A name without a row has none of them.

enum Trait : std::uint32_t {
    hides = 1u << 0,               // fades in only near the hero
    entersCleared = 1u << 1,       // still enters a level whose cleared mark is set
    neverClears = 1u << 2,         // its death never sets the level's cleared mark
    guardian = 1u << 3,            // its death stores the level's name and its own
    noBlackCoin = 1u << 4,         // its death never drops a black coin
    dropsPotion = 1u << 5,         // a quarter of its deaths leave a potion, a mini-boss's every one
    countsFiends = 1u << 6,        // each death adds one to the stored fiend count
    wallsIgnoredAtEntry = 1u << 7, // enters where it lands, walls and exits included
    keepsLayer = 1u << 8,          // keeps its draw layer instead of sorting by its feet
    vanishesWhenStuck = 1u << 9,   // leaves the scene after 99 frames inside a wall
    ambusher = 1u << 10,           // no idle walk, and only its own fight alerts it
};

// One drop of an enemy's loot roll: the catalogue list it appends, the span added to the item level and
// whether it rolls a suffix as well as a prefix.
struct LootRow {
    const std::vector<std::string>* list;
    int levelSpan;
    bool bothAffixes;
    bool operator==(const LootRow&) const = default;
};

struct KindRules {
    std::uint32_t traits = 0;
    std::optional<int> lootChance = std::nullopt; // percent; unset: 100 for a boss or mini-boss, else 8
    std::optional<LootRow> loot = std::nullopt;   // replaces its rank's loot (a boss keeps the boss rows)

    bool has(Trait t) const { return (traits & t) != 0; }
};

// The rules of the kind of this name (exact, case counts): none for a name without a row.
const KindRules& rulesOf(std::string_view name);

} // namespace enemystats
