#pragma once
// The stats an item can raise on a hero's sheet, as one table. Every list that walks them reads its rows:
// the equipment's item sums, the saved sum keys, the fallback of the set bonus, the reset of bare gear,
// the sheet's derivation and the hand-over into the fighter's record. A new item stat is a row here, a
// field of ItemStats (and of FighterStats when fighters use it) and its three sheet fields per player.
#include <array>
#include <cstdint>

#include "GUI/inventory/itemList.h"
#include "mechanics/FighterStats.h"

namespace stattable {

// The rows: first the item sums in the order saveStats writes them (the saved file's order), then the
// sheet's other stats.
enum Id : int {
    str,
    dex,
    con,
    intel,
    spirit,
    deathStrike,
    superCleave,
    superCrit,
    superProc,
    superSmite,
    runSpeed,
    block,
    dodge,
    parry,
    phase,
    cleave,
    crit,
    proc,
    holy,
    buff,
    berserk,
    stun,
    regen,
    chop,
    lifeSteal,
    armor,
    magicArmor,
    invincible,
    fury,
    count
};

// The lists a row belongs to, as bits.
enum List : std::uint32_t {
    Derived = 1,        // total = item + bonus (a primary's adds its level: PlayerSheet; fury's is never set)
    Saved = 2,          // its item part is one of saveStats' sum keys
    SetbonusClears = 4, // a worn set that matches no row clears its bonus part (player 1's)
};

struct Row {
    Id id;
    const char* itemKey;                 // the item part's field name, and its store key ("regeItem")
    std::int32_t ItemStats::*item;       // the item value it sums; null: no item carries it
    std::int32_t FighterStats::*fighter; // the fighter's whole-percent field; null: none, or a real one
    std::uint32_t lists;
};

// Armour, magic armour, intelligence and run speed reach the fighter as real numbers, so they have no
// fighter column: PlayerStats::totals names them.
inline constexpr std::array<Row, count> rows = [] {
    using I = ItemStats;
    using F = FighterStats;
    constexpr std::uint32_t D = Derived, S = Saved, C = SetbonusClears;
    // clang-format off
    return std::array<Row, count>{{
        {str,         "strItem",         &I::str,         nullptr,         S | C},
        {dex,         "dexItem",         &I::dex,         nullptr,         S | C},
        {con,         "conItem",         &I::hp,          nullptr,         S | C},
        {intel,       "intelItem",       &I::intell,      nullptr,         S | C},
        {spirit,      "spiritItem",      &I::spi,         nullptr,         S | C},
        {deathStrike, "deathStrikeItem", &I::deathStrike, &F::deathStrike, D | S | C},
        {superCleave, "superCleaveItem", &I::superCleave, &F::superCleave, D | S | C},
        {superCrit,   "superCritItem",   &I::superCrit,   &F::superCrit,   D | S | C},
        {superProc,   "superProcItem",   &I::superProc,   &F::superProc,   D | S | C},
        {superSmite,  "superSmiteItem",  &I::superSmite,  &F::superSmite,  D | S | C},
        {runSpeed,    "runSpeedItem",    &I::runSpeed,    nullptr,         D | S | C},
        {block,       "blockItem",       &I::block,       &F::block,       D | S},
        {dodge,       "dodgeItem",       &I::dodge,       &F::dodge,       D | S | C},
        {parry,       "parryItem",       &I::parry,       &F::parry,       D | S | C},
        {phase,       "phaseItem",       &I::phase,       &F::phase,       D | S | C},
        {cleave,      "cleaveItem",      &I::cleave,      &F::cleave,      D | S},
        {crit,        "critItem",        &I::crit,        &F::crit,        D | S},
        {proc,        "procItem",        &I::proc,        &F::proc,        D | S},
        {holy,        "holyItem",        &I::holy,        &F::holy,        D | S},
        {buff,        "buffItem",        &I::buff,        &F::buff,        D | S | C},
        {berserk,     "berserkItem",     &I::berserk,     &F::berserk,     D | S | C},
        {stun,        "stunItem",        &I::stun,        &F::stun,        D | S | C},
        {regen,       "regeItem",        &I::regen,       &F::regen,       D | S | C},
        {chop,        "chopItem",        &I::chop,        &F::chop,        D | S | C},
        {lifeSteal,   "lifeStealItem",   &I::lifeSteal,   &F::lifeSteal,   D | S | C},
        // Saved with the weapons (armour) or on their own (invincible), never among the sums.
        {armor,       "armorItem",       &I::armor,       nullptr,         D | C},
        {magicArmor,  "magicArmorItem",  &I::magicArmor,  nullptr,         D | C},
        {invincible,  "invincibleItem",  nullptr,         nullptr,         D},
        {fury,        "furyItem",        nullptr,         nullptr,         C},
    }};
    // clang-format on
}();

static_assert(
    [] {
        for (int i = 0; i < count; ++i)
            if (rows[i].id != i) return false;
        return true;
    }(),
    "the rows stand in the order of their Id");

} // namespace stattable
