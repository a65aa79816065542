/*
 * Turns an enemy's name into its fighting numbers and its special rules. The tiers are worked out
 * from the run's levels; apply() then finds the name's row, resolves its cost, HP and damage cells
 * against those tiers and writes the result into a FighterStats. The further stats go through
 * kTargets, which maps each Stat to a field. rulesOf() reads the rules column separately, through
 * a hash map that also covers kinds without a row. The tables are constant, so lookups can hand
 * out pointers and references into them.
 */
#include "enemies/EnemyStats.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

#include "GUI/inventory/itemList.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

// Every tier is linear in the run's levels: d drives HP and damage, n adds a flat bonus to both,
// and i alone sets the cost. With d = 10, n = 1 and i = 10 a boss gets 2640 + 2432 + 10 = 5082 HP,
// 20 + 5 + 2 = 27 damage and a cost of 25, while a fiend gets 74 HP, 17 damage and a cost of 1.6.
EnemyTiers EnemyTiers::of(std::int32_t d, std::int32_t n, std::int32_t i) {
    // Damage tiers add the whole part of d / 2 (toward zero, as the stored ints do).
    const std::int32_t half = d / 2;
    EnemyTiers t;
    t.bossHP = 264 * d + 2432 + 10 * n;
    t.MiniBossHP = 64 * d + 64 + 10 * n;
    t.TankHP = 24 * d + 16 + 10 * n;
    t.rogueHP = 18 * d + 8 + 10 * n;
    t.MageHP = 12 * d + 4 + 10 * n;
    t.FiendHP = 6 * d + 4 + 10 * n;
    t.bossDMG = 20 + half + 2 * n;
    t.tankDMG = 12 + half + 2 * n;
    t.rogueDMG = 16 + half + 2 * n;
    t.mageDMG = 18 + half + 2 * n;
    t.fiendDMG = 10 + half + 2 * n;
    // Costs become coins at death, times 250 for each player: at i = 10 a boss pays 6250 and a
    // fiend 400.
    t.bossCost = 2.5 * i;
    t.minibossCost = 1.5 * i;
    t.tankCost = 0.64 * i;
    t.rogueCost = 0.32 * i;
    t.mageCost = 0.75 * i;
    t.fiendCost = 0.16 * i;
    return t;
}

// Returns a snapshot by value. A boss's death raises these levels later, but tiers already taken
// keep their numbers.
EnemyTiers EnemyTiers::current() {
    return of(PlayerStats::dificultyLevel, PlayerStats::newGameLevel, PlayerStats::itemLevel);
}

namespace {

// What a cost, HP or damage cell holds: a tier of its column, one of three formulas, or a literal.
enum class Tier { Literal, Fiend, Rogue, Tank, Mage, Mini, Boss, HalfBoss, TwiceBoss, Wife };

// Both constructors are implicit on purpose, so a table row can hold a tier such as F or a plain
// number such as 16.0 in the same column. The value counts only while the tier is Literal.
struct Cell {
    Tier tier = Tier::Literal;
    double value = 0;
    constexpr Cell(Tier t) : tier(t) {}
    constexpr Cell(double v) : value(v) {}
};

// The order matters: set() uses a Stat as an index into kTargets. None must stay first, because it
// is the value an unfilled cell gets.
enum class Stat {
    None,
    armor,
    magicArmor,
    block,
    parry,
    dodge,
    phase,
    regen,
    chop,
    cleave,
    crit,
    stun,
    lifeSteal,
    proc,
    Int
};

// One extra stat of a row. The defaults make an unused slot harmless, since None has no field to
// write to.
struct Other {
    Stat stat = Stat::None;
    double value = 0;
};

// One kind of enemy, its cells in the order of the fields below. An empty optional or a null
// string does not mean zero: apply() then leaves that field of the fighter as it was.
struct Row {
    const char* name;
    Cell cost, hp, damage;
    double runSpeed;
    std::optional<double> attackSpeed, maxStam;
    // Room for eight stats, which "Warlock" fills completely; a ninth needs a larger array. Slots
    // a row leaves out are None.
    std::array<Other, 8> others;
    std::uint32_t color, textColor;
    const char* gibType;       // null: the row names none
    const char* magicBoltType; // null: the row names none
    enemystats::KindRules rules = {};
};

// Short names for the table. The same one means a different number in each column: B is bossCost
// as a cost, bossHP as HP and bossDMG as damage. HalfB and W belong in the HP column only, TwiceB
// in the damage column only.
constexpr Tier F = Tier::Fiend, R = Tier::Rogue, K = Tier::Tank, M = Tier::Mage, Mi = Tier::Mini,
               B = Tier::Boss, HalfB = Tier::HalfBoss, TwiceB = Tier::TwiceBoss, W = Tier::Wife;
// Marks a cell the row leaves open, which differs from 0: "Shroom" sets its attackSpeed to 0,
// while "Thief" keeps the one it has.
constexpr auto none = std::nullopt;
using S = Stat;
using G = Global;
using enum enemystats::Trait;
using L = enemystats::LootRow;

// clang-format off
const Row kRows[] = {
    {"Spirit", F, F, F, 0.2, 0.01, 100, {{{S::magicArmor, 8}, {S::phase, 5}, {S::proc, 15}, {S::Int, 2}}}, G::colorghostBlood, G::colorGrey, "magic", nullptr, {hides | guardian}},
    {"Spirit Boss", Mi, Mi, B, 0.2, 0.01, 100, {{{S::magicArmor, 8}, {S::phase, 5}, {S::proc, 15}, {S::Int, 2}}}, G::colorghostBlood, G::colorGrey, "magic", nullptr, {hides | guardian}},
    {"Black Ghost", F, F, F, 0.2, 0.01, 100, {{{S::magicArmor, 32}, {S::phase, 25}, {S::proc, 30}, {S::Int, 2}}}, 0x1E0044, G::colorGrey, "chaos", nullptr, {hides | entersCleared}},
    {"Phantom", F, F, F, 0.1, 0.01, 100, {{{S::magicArmor, 20}}}, G::purple, G::colorGrey, "purple", nullptr, {hides | entersCleared}},
    {"Shroom", F, F, F, 0.1, 0, 100, {}, G::colorghostBlue, G::colorGrey, "ghost", nullptr, {hides | entersCleared}},
    {"IceKnight", F, F, F, 0.125, 0.01, 100, {{{S::stun, 20}}}, G::colorItemBlue, G::colorItemBlue, "skel", nullptr, {guardian}},
    {"Thief", R, R, R, 0.3, none, 100, {{{S::crit, 15}}}, G::colorBloodRed, G::colorGrey, nullptr, nullptr, {hides}},
    {"Rogue Boss", Mi, Mi, R, 0.3, 0.02, none, {{{S::dodge, 10}, {S::crit, 15}}}, G::colorBloodRed, G::colorBloodRed, nullptr, nullptr, {hides}},
    {"Beggar", R, F, F, 0.15, none, 100, {{{S::crit, 15}}}, G::colorBloodRed, G::colorGrey, nullptr, nullptr},
    {"Wanderer", R, R, R, 0.4, none, 10000, {{{S::magicArmor, 64}, {S::parry, 10}, {S::dodge, 5}, {S::crit, 20}, {S::proc, 25}, {S::Int, 34}}}, G::colorBloodRed, G::colorghostBlue, nullptr, "magic"},
    {"Scout", R, R, R, 0.5, none, 100, {{{S::dodge, 25}, {S::crit, 15}}}, G::colorBloodRed, G::colorGrey, nullptr, nullptr},
    {"Master Scout", R, R, R, 0.5, 0.03, 100, {{{S::dodge, 15}, {S::crit, 15}, {S::proc, 25}}}, G::colorBloodRed, G::colorRed, nullptr, "lightning", {hides}},
    {"Master Beggar", R, R, R, 0.5, 0.03, 100, {{{S::dodge, 10}, {S::crit, 15}}}, G::colorBloodRed, G::colorBlackItems, nullptr, "chaos", {hides}},
    {"Mage", M, M, M, 0.5, none, 100, {{{S::magicArmor, 16}, {S::phase, 15}, {S::proc, 15}, {S::Int, 12}}}, G::colorBloodRed, G::colorGrey, nullptr, "magic"},
    {"Knight", K, K, K, 0.2, none, 100, {{{S::armor, 25}, {S::cleave, 15}}}, G::colorBloodRed, G::colorGrey, nullptr, nullptr},
    {"Boss Knight", Mi, Mi, K, 0.25, 0.02, none, {{{S::armor, 32}, {S::cleave, 15}}}, G::colorBloodRed, G::colorBloodRed, nullptr, nullptr},
    {"Blue Knight", K, K, K, 0.15, none, 100, {{{S::armor, 32}, {S::block, 16}, {S::cleave, 15}}}, G::colorBloodRed, G::colorItemBlue, "skel", nullptr},
    {"Gold Knight", K, K, K, 0.2, none, 100, {{{S::armor, 16}, {S::parry, 16}, {S::cleave, 25}}}, G::colorBloodRed, G::orange, nullptr, nullptr},
    {"Castle Knight", K, Mi, K, 0.2, none, 100, {{{S::armor, 16}, {S::parry, 16}, {S::cleave, 25}, {S::stun, 25}}}, G::colorBloodRed, 0xFFFFFF, nullptr, nullptr, {0, none, L{&itemList::level01aDrop, 8, true}}},
    {"Mech Notor", Mi, HalfB, B, 0.4, none, 10000, {{{S::armor, 10}, {S::dodge, 10}, {S::crit, 25}}}, G::colorBloodRed, 0xFFFFFF, nullptr, nullptr, {ambusher, 25, L{&itemList::level04cDrop, 8, true}}},
    {"Blood Mask", Mi, HalfB, B, 0.4, none, 10000, {{{S::armor, 10}, {S::dodge, 10}, {S::chop, 25}}}, G::colorBloodRed, 0xFFFFFF, nullptr, nullptr, {ambusher, 25, L{&itemList::level06cDrop, 8, true}}},
    {"Warlock", K, K, K, 0.2, none, 100, {{{S::armor, 16}, {S::magicArmor, 16}, {S::block, 10}, {S::parry, 16}, {S::cleave, 25}, {S::stun, 25}, {S::proc, 25}, {S::Int, 8}}}, G::colorBloodRed, G::purple, nullptr, "gem"},
    {"Blue Ghost", M, M, M, 0.1, 0.01, 100, {{{S::magicArmor, 32}, {S::phase, 15}, {S::regen, 15}, {S::proc, 100}, {S::Int, 16}}}, G::colorghostBlue, G::colorghostBlue, "magic", "magic", {hides}},
    {"Boss Blue Ghost", Mi, Mi, B, 0.1, 0.01, 100, {{{S::magicArmor, 32}, {S::phase, 10}, {S::regen, 10}, {S::proc, 100}, {S::Int, 16}}}, G::colorghostBlue, G::colorghostBlue, "magic", "magic", {hides}},
    {"Evil Spirit", M, M, M, 0.1, 0.01, 100, {{{S::magicArmor, 32}, {S::regen, 20}, {S::Int, 8}}}, G::colorghostBlood, G::colorghostBlue, "magic", "magic", {hides}},
    {"Boss Evil Spirit", Mi, Mi, B, 0.1, 0.01, 100, {{{S::magicArmor, 32}, {S::regen, 20}, {S::Int, 8}}}, G::colorghostBlood, G::colorghostBlue, "magic", "magic", {hides}},
    {"Glob", K, K, K, 0.15, 0.015, 100, {{{S::magicArmor, 16}, {S::regen, 10}, {S::proc, 15}, {S::Int, 4}}}, G::colorghostBlood, G::colorghostBlue, "magic", "magic"},
    {"Glob Boss", Mi, K, B, 0.15, 0.015, 100, {{{S::armor, 16}, {S::magicArmor, 16}, {S::regen, 10}, {S::proc, 10}, {S::Int, 4}}}, G::colorghostBlood, G::colorghostBlue, "ghost", "magic"},
    {"Zombie", K, K, K, 0.1, 0.015, 100, {{{S::magicArmor, 8}, {S::chop, 25}}}, G::colorItemBlue, G::colorItemBlue, "skel", nullptr},
    {"Boss Zombie", Mi, Mi, B, 0.1, 0.015, 100, {{{S::armor, 16}, {S::magicArmor, 4}, {S::chop, 25}}}, G::colorItemBlue, G::colorItemBlue, nullptr, nullptr},
    {"Necro Mage", M, M, M, 0.1, 0.075, none, {{{S::armor, 16}, {S::magicArmor, 16}, {S::phase, 5}, {S::proc, 100}, {S::Int, 8}}}, G::colorItemBlue, G::colorItemBlue, "skel", "ice"},
    {"Necro Mage Boss", Mi, Mi, B, 0.1, 0.075, none, {{{S::armor, 16}, {S::magicArmor, 16}, {S::phase, 5}, {S::proc, 100}, {S::Int, 8}}}, G::colorItemBlue, G::colorItemBlue, "skel", "ice"},
    {"Skeleton Knight", K, K, K, 0.2, 0.015, 100, {{{S::armor, 32}, {S::cleave, 15}, {S::proc, 15}, {S::Int, 4}}}, G::colorItemBlue, G::colorItemBlue, "skel", "ghost"},
    {"Skeleton Knight Boss", Mi, Mi, B, 0.2, 0.015, 100, {{{S::armor, 32}, {S::cleave, 10}, {S::proc, 10}, {S::Int, 4}}}, G::colorItemBlue, G::colorItemBlue, "skel", "ghost"},
    {"Skeleton Archer", R, K, R, 0.1, 0.001, 100, {{{S::dodge, 25}, {S::crit, 10}, {S::Int, 8}}}, G::colorItemBlue, G::colorItemBlue, "skel", nullptr},
    {"Skeleton Archer Boss", Mi, Mi, B, 0.1, 0.001, 100, {{{S::dodge, 25}, {S::Int, 8}}}, G::colorItemBlue, G::colorItemBlue, "skel", nullptr},
    {"Eyetob", M, M, B, 0.1, 0.001, 100, {{{S::phase, 5}, {S::proc, 100}, {S::Int, 8}}}, G::orange, G::orange, "alien", "fire"},
    {"Eyetob Boss", Mi, Mi, B, 0.1, 0.001, none, {{{S::phase, 5}, {S::proc, 100}, {S::Int, 8}}}, G::orange, G::orange, "alien", "fire"},
    {"Ghost", M, M, M, 0.075, 0.001, 100, {{{S::armor, -16}, {S::proc, 100}, {S::Int, 8}}}, G::orange, G::orange, "alien", "fire"},
    {"Ghost Boss", Mi, Mi, M, 0.075, 0.001, 100, {{{S::armor, -16}, {S::proc, 100}, {S::Int, 8}}}, G::orange, G::orange, "alien", "fire"},
    {"Ghost Larva", F, F, F, 1, 0.02, 100, {}, G::orange, G::orange, "alien", nullptr, {entersCleared | noBlackCoin, 0}},
    {"Sand Ghost", F, F, F, 0.25, 0.02, 100, {}, G::orange, G::orange, "alien", nullptr, {guardian}},
    {"Snake", K, K, K, 0.3, 0.01, 100, {{{S::armor, 32}, {S::crit, 15}, {S::proc, 10}, {S::Int, 4}}}, G::orange, G::orange, "alien", "fire"},
    {"Snake Boss", Mi, Mi, B, 0.3, 0.01, 100, {{{S::armor, 32}, {S::crit, 10}, {S::proc, 10}, {S::Int, 4}}}, G::purple, G::purple, "alien", "fire"},
    {"Tick", K, K, K, 0.5, 0.025, 100, {{{S::armor, 16}, {S::dodge, 25}, {S::crit, 15}}}, G::orange, G::orange, "alien", nullptr},
    {"Lava Worm", K, K, K, 0.75, 0.025, 100, {{{S::armor, 16}, {S::stun, 15}}}, G::colorRed, G::colorRed, "lava", nullptr},
    {"Lava Worm Boss", Mi, Mi, B, 0.75, 0.025, 100, {{{S::armor, 16}, {S::stun, 10}}}, G::colorRed, G::colorRed, "lava", nullptr},
    {"Lava Dino", M, M, K, 0.75, 0.025, 100, {}, G::colorRed, G::colorRed, "lava", nullptr},
    {"Lava Fat", K, K, K, 0.25, 0.025, 100, {{{S::armor, 50}, {S::stun, 10}}}, G::colorRed, G::colorRed, "lava", nullptr},
    {"Lava Fat Boss", Mi, Mi, B, 0.25, 0.025, 100, {{{S::armor, 16}, {S::stun, 10}}}, G::colorRed, G::colorRed, "lava", nullptr},
    {"Tick Boss", Mi, Mi, B, 0.5, 0.025, 100, {{{S::armor, 16}, {S::dodge, 25}, {S::crit, 10}}}, G::orange, G::orange, "alien", nullptr},
    {"Demon", R, R, 16.0, 1, 0.025, none, {{{S::armor, 16}, {S::dodge, 10}, {S::crit, 25}}}, G::purple, G::purple, "demon", nullptr},
    {"Demon Knight", K, K, K, 0.2, 0.015, none, {{{S::armor, 18}, {S::parry, 10}, {S::cleave, 10}, {S::lifeSteal, 10}}}, G::purple, G::purple, "demon", nullptr},
    {"Demon Knight Boss", Mi, Mi, B, 0.2, 0.015, none, {{{S::armor, 18}, {S::parry, 10}, {S::cleave, 10}, {S::lifeSteal, 10}}}, G::purple, G::purple, "demon", nullptr},
    {"Demon Mystic", M, M, M, 0.1, 0.001, none, {{{S::phase, 5}, {S::regen, 25}, {S::proc, 100}, {S::Int, 8}}}, G::purple, G::purple, "demon", nullptr},
    {"Fetus", K, M, K, 1, 0.025, none, {{{S::armor, 16}, {S::dodge, 10}, {S::crit, 25}}}, G::purple, G::purple, "demon", nullptr},
    {"Shade", R, M, R, 0.4, 0.025, none, {{{S::dodge, 10}, {S::crit, 25}}}, G::purple, G::purple, "demon", nullptr},
    {"Beast", K, K, K, 0.5, 0.03, none, {{{S::crit, 15}}}, G::colorBloodRed, G::colorBloodRed, "demon", nullptr},
    {"Beast Boss", Mi, Mi, B, 0.5, 0.03, none, {{{S::crit, 10}}}, G::colorBloodRed, G::colorBloodRed, "demon", nullptr},
    {"Slave", K, K, K, 0.25, 0.025, none, {{{S::armor, 16}, {S::crit, 10}}}, G::colorBloodRed, G::colorBloodRed, "demon", nullptr},
    {"Slave Boss", Mi, Mi, B, 0.25, 0.025, none, {{{S::armor, 16}, {S::crit, 10}}}, G::colorBloodRed, G::colorBloodRed, "demon", nullptr},
    {"Slime", K, M, M, 0.5, 0.025, none, {{{S::crit, 10}}}, G::colorBloodRed, G::colorBloodRed, "demon", "lightning"},
    {"Fire Nob Glob", B, B, B, 0.1, 0.015, none, {{{S::proc, 10}}}, G::orange, G::orange, nullptr, "fire"},
    {"Lava Hydra", B, B, TwiceB, 0.1, 0.015, none, {{{S::proc, 10}}}, G::colorRed, G::colorRed, nullptr, "fire"},
    {"King Skeleton", B, B, TwiceB, 0.1, 0.015, none, {}, G::colorItemBlue, G::colorItemBlue, nullptr, nullptr},
    {"Gollum", B, B, B, 0.1, 0.015, none, {}, G::colorItemBlue, G::colorItemBlue, nullptr, nullptr, {0, 100, L{&itemList::level07Drop, 16, true}}},
    {"Wizard", B, B, B, 0.1, 0.015, none, {}, G::colorGold, G::colorGold, nullptr, "lightning"},
    {"Yaldabaoth", B, B, B, 0.1, 0.015, none, {}, G::colorBloodRed, G::colorBloodRed, nullptr, "lightning"},
    {"Soul Collector", B, B, B, 0.1, 0.015, none, {{{S::proc, 10}, {S::Int, 4}}}, G::colorghostBlue, G::colorghostBlue, nullptr, "magic"},
    {"Demiurge", B, B, B, 0.1, 0.015, none, {{{S::proc, 10}, {S::Int, 4}}}, G::purple, G::purple, nullptr, nullptr},
    {"Leontocephaline", B, B, B, 0, 0.015, none, {{{S::proc, 10}, {S::Int, 4}}}, G::purple, G::purple, nullptr, nullptr, {wallsIgnoredAtEntry | keepsLayer}},
    {"Baphomet", B, W, TwiceB, 0.1, 0.015, none, {{{S::proc, 10}, {S::Int, 4}}}, G::colorBlackItems, G::colorBlackItems, nullptr, nullptr, {0, 100}},
};
// clang-format on

// The kinds that keep their numbers in their own code have rules all the same.
struct RulesRow {
    const char* name;
    enemystats::KindRules rules;
};
// Only rulesOf() reads this table, so for these names apply() and has() return false although
// their rules are found. The second number is the loot chance: "Fiend" drops on 1 roll in 100,
// "Skeleton Minion" never.
const RulesRow kRowless[] = {
    {"Fiend", {entersCleared | neverClears | dropsPotion | countsFiends, 1}},
    {"Skeleton Minion", {entersCleared | noBlackCoin | vanishesWhenStuck, 0}},
};

// Tells resolve() which of a tier's three numbers is wanted, as the cell itself does not know its
// column.
enum class Column { Cost, HP, Damage };

// Gives the number a cell stands for in one column. "Boss Knight" shows the mix: its cost Mi
// becomes minibossCost, its HP Mi becomes MiniBossHP and its damage K becomes tankDMG. The
// argument wife matters to the Wife tier alone.
double resolve(const Cell& cell, Column column, const EnemyTiers& t, std::int64_t wife) {
    const bool cost = column == Column::Cost, hp = column == Column::HP;
    switch (cell.tier) {
    case Tier::Literal:
        return cell.value;
    case Tier::Fiend:
        return cost ? t.fiendCost : hp ? t.FiendHP : t.fiendDMG;
    case Tier::Rogue:
        return cost ? t.rogueCost : hp ? t.rogueHP : t.rogueDMG;
    case Tier::Tank:
        return cost ? t.tankCost : hp ? t.TankHP : t.tankDMG;
    case Tier::Mage:
        return cost ? t.mageCost : hp ? t.MageHP : t.mageDMG;
    case Tier::Mini:
        // Any column but cost gets the HP figure here, so Mi must not be put in a damage cell.
        return cost ? t.minibossCost : t.MiniBossHP; // the mini tier has no damage of its own
    case Tier::Boss:
        return cost ? t.bossCost : hp ? t.bossHP : t.bossDMG;
    // This tier and the two after it ignore the column and give the same number wherever they are
    // written.
    case Tier::HalfBoss:
        return t.bossHP / 2;
    case Tier::TwiceBoss:
        return 2.0 * t.bossDMG;
    case Tier::Wife: {
        // Worked in 64 bits: w triples on every kill of its boss and would overflow 32 bits.
        const std::int64_t hpValue = wife * 264 + 512;
        // Capped at the largest 32-bit value. A wife of 10 gives 2640 + 512 = 3152; from 8134406
        // on, the cap holds.
        return static_cast<double>(std::min<std::int64_t>(hpValue, std::numeric_limits<std::int32_t>::max()));
    }
    }
    // Every tier returns above; this line only serves a value outside the enum.
    return 0;
}

// Where a stat cell goes: a real-numbered field takes the value, a whole-numbered one takes it cut.
struct Target {
    // The stat is stored beside its field only so that inStatOrder() can check the position; set()
    // finds the entry by index. At most one of the two pointers is set, and None has neither.
    Stat stat;
    double FighterStats::*real = nullptr;
    std::int32_t FighterStats::*whole = nullptr;
};
// Builds the entry of a field that keeps fractions. The other pointer stays null, so set() writes
// just this one.
constexpr Target real(Stat s, double FighterStats::*field) {
    return {s, field, nullptr};
}
// The counterpart for integer fields, where set() drops the fraction.
constexpr Target whole(Stat s, std::int32_t FighterStats::*field) {
    return {s, nullptr, field};
}
using FS = FighterStats;
// In the order of Stat.
constexpr Target kTargets[] = {
    {Stat::None},
    real(S::armor, &FS::armor),
    real(S::magicArmor, &FS::magicArmor),
    whole(S::block, &FS::block),
    whole(S::parry, &FS::parry),
    whole(S::dodge, &FS::dodge),
    whole(S::phase, &FS::phase),
    whole(S::regen, &FS::regen),
    whole(S::chop, &FS::chop),
    whole(S::cleave, &FS::cleave),
    whole(S::crit, &FS::crit),
    whole(S::stun, &FS::stun),
    whole(S::lifeSteal, &FS::lifeSteal),
    whole(S::proc, &FS::proc),
    real(S::Int, &FS::Int),
};
// Checks that entry i describes the Stat with value i, then that the list is complete: the loop
// alone would pass a table that stops early. Int is 14, so 15 entries are expected. A Stat added
// after Int has to take its place in the size test.
constexpr bool inStatOrder() {
    for (std::size_t i = 0; i < std::size(kTargets); ++i)
        if (static_cast<std::size_t>(kTargets[i].stat) != i) return false;
    return std::size(kTargets) == static_cast<std::size_t>(Stat::Int) + 1;
}
// Run at compile time, so a swapped or missing entry stops the build instead of sending a row's
// parry into dodge.
static_assert(inStatOrder(), "kTargets lists every Stat once, in its order");

// Writes one stat through its member pointer. There is no range check on the index, which relies
// on the assertion above. For None both pointers are null and nothing happens.
void set(FighterStats& f, Stat stat, double v) {
    const Target& t = kTargets[static_cast<std::size_t>(stat)];
    if (t.real) f.*t.real = v;
    // The cast cuts toward zero, so 2.9 would be stored as 2.
    if (t.whole) f.*t.whole = static_cast<std::int32_t>(v);
}

// Walks the rows and returns the first whose name matches exactly, case included, or null. The
// pointer leads into the constant table and stays valid for the whole run.
const Row* find(std::string_view name) {
    for (const Row& row : kRows)
        if (name == row.name) return &row;
    return nullptr;
}

} // namespace

namespace enemystats {

// Fills f from the row of this name, or returns false and leaves f untouched when there is none.
// Stats the row does not name keep their old values, so f should come in with its defaults, not
// with another kind's numbers. "Thief" at d = 10, n = 0, i = 10 gets cost 3.2, 188 HP, 21 damage,
// runSpeed 0.3, maxStam 100 and crit 15.
bool apply(std::string_view name, const EnemyTiers& tiers, std::int64_t wifeDificulty, FighterStats& f) {
    const Row* row = find(name);
    if (!row) return false;
    f.cost = resolve(row->cost, Column::Cost, tiers, wifeDificulty);
    f.maxHP = resolve(row->hp, Column::HP, tiers, wifeDificulty);
    f.Damage = resolve(row->damage, Column::Damage, tiers, wifeDificulty);
    f.runSpeed = row->runSpeed;
    // Tests whether the cell is filled, not its value, so a row's 0 is written too.
    if (row->attackSpeed) f.attackSpeed = *row->attackSpeed;
    if (row->maxStam) f.maxStam = *row->maxStam;
    // Goes through all eight slots; the unused ones are None and change nothing.
    for (const Other& o : row->others) set(f, o.stat, o.value);
    f.color = row->color;
    f.textColor = row->textColor;
    // A null here keeps the gibType the fighter came with; the bolt type below works the same way.
    if (row->gibType) f.gibType = row->gibType;
    if (row->magicBoltType) f.magicBoltType = row->magicBoltType;
    return true;
}

// True only for names with a stat row. A kind listed in kRowless has rules but still gives false.
bool has(std::string_view name) {
    return find(name) != nullptr;
}

// Counts the stat rows alone, without the kinds in kRowless.
int rowCount() {
    return static_cast<int>(std::size(kRows));
}

// Always gives a usable reference, with empty rules for an unknown name, so callers need no check.
// It points to static data and may be kept.
const KindRules& rulesOf(std::string_view name) {
    // Asked every frame by every enemy: looked up by hash, not by a walk of the rows.
    static const auto byName = [] {
        // Built once, on the first call. The keys are views of the tables' string literals, which
        // live as long as the program, so neither the map nor a lookup copies a name.
        std::unordered_map<std::string_view, const KindRules*> m;
        for (const Row& row : kRows) m.emplace(row.name, &row.rules);
        // emplace keeps an entry that is already there, so if a name stood in both tables the
        // rules of its stat row would win.
        for (const RulesRow& row : kRowless) m.emplace(row.name, &row.rules);
        return m;
    }();
    // With no traits, loot chance or loot row set, an unlisted kind falls back to what its rank
    // gives in death() and lootRows().
    static const KindRules noRules;
    const auto it = byName.find(name);
    return it != byName.end() ? *it->second : noRules;
}

} // namespace enemystats
