#pragma once
// The stats an item can raise on a hero's sheet, as one table. Every list that walks them reads its rows:
// the equipment's item sums, the saved sum keys, the fallback of the set bonus, the reset of bare gear,
// the sheet's derivation and the hand-over into the fighter's record. A new item stat is a row here, a
// field of ItemStats (and of FighterStats when fighters use it) and its three sheet fields per player.
#include <array>
#include <cstdint>

struct ItemStats;
struct FighterStats;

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

extern const std::array<Row, count> rows;

} // namespace stattable
