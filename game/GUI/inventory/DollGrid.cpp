/*
 * Holds the nine equipment squares in lock order and finds one by lock number or by column and
 * row. The rows hold references, so what is read or written through a returned square is the live
 * value.
 */
#include "GUI/inventory/DollGrid.h"

#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

namespace dollgrid {

namespace {
using P = PlayerStats;
using G = Global;
// clang-format off
const Square kSquares[9] = {
    {1, 1, 1, P::slotAmulet,    P::slot1Locked, G::slotAmuletX,    G::slotAmuletY},
    {2, 1, 2, P::slotWeapon_01, P::slot2Locked, G::slotWeapon_01X, G::slotWeapon_01Y},
    {3, 1, 3, P::slotRing,      P::slot3Locked, G::slotRingX,      G::slotRingY},
    {4, 2, 1, P::slotHelm,      P::slot4Locked, G::slotHelmX,      G::slotHelmY},
    {5, 2, 2, P::slotChest,     P::slot5Locked, G::slotChestX,     G::slotChestY},
    {6, 2, 3, P::slotBoots,     P::slot6Locked, G::slotBootsX,     G::slotBootsY},
    {7, 3, 1, P::slotCape,      P::slot7Locked, G::slotCapeX,      G::slotCapeY},
    {8, 3, 2, P::slotWeapon_02, P::slot8Locked, G::slotWeapon_02X, G::slotWeapon_02Y},
    {9, 3, 3, P::slotRune,      P::slot9Locked, G::slotRuneX,      G::slotRuneY},
};
// clang-format on
} // namespace

const Square* square(int lock) {
    return lock >= 1 && lock <= 9 ? &kSquares[lock - 1] : nullptr;
}

const Square* squareAt(int X, int Y) {
    // Both coordinates are checked before the sum, because (1, 4) would otherwise come out as lock
    // 4, the square at (2, 1).
    if (X < 1 || X > 3 || Y < 1 || Y > 3) return nullptr;
    return square(3 * (X - 1) + Y);
}

} // namespace dollgrid
