/*
 * Ties each stat to its store key, the item value that feeds it, the fighter field that receives
 * it and the lists it belongs to. The table is constant data, and a compile-time check keeps a
 * row's position equal to its Id, so an Id can serve directly as an index. Key and item field may
 * differ in name: "conItem" sums `hp`. Either member pointer may be null, so code walking the rows
 * has to test it before use.
 */
#include "mechanics/StatTable.h"

#include "GUI/inventory/itemList.h"
#include "mechanics/FighterStats.h"

namespace stattable {
namespace {

using I = ItemStats;
using F = FighterStats;
// Short names keep the columns narrow. The values are separate bits, 1, 2 and 4, so S | C is 6 and
// D | S | C is 7.
constexpr std::uint32_t D = Derived, S = Saved, C = SetbonusClears;

} // namespace

// Armour, magic armour, intelligence and run speed reach the fighter as real numbers: the sheet's
// hand-over names them (PlayerStats::totals).
// clang-format off
constexpr std::array<Row, count> rows = {{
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

namespace {
// Catches swapped rows and forgotten ones alike. If an Id is added before `count` without a row,
// the array's last element is zero-filled; its id then reads 0, which is `str`, and differs from
// its index.
constexpr bool inIdOrder() {
    for (int i = 0; i < count; ++i)
        if (rows[i].id != i) return false;
    return true;
}
// Evaluated during compilation, so a misplaced row stops the build and costs nothing at run time.
static_assert(inIdOrder(), "the rows stand in the order of their Id");
} // namespace

} // namespace stattable
