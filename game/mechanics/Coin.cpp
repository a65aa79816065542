/*
 * Lets pickup::coinStep run the pile and pays out in the update where it returns true, the same
 * amount to each player. All four totals are stored whichever pair changed.
 */
#include "mechanics/Coin.h"

#include "engine/Math.h"
#include "mechanics/PlayerStats.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

Coin::Coin(int x, int y, std::int32_t amount, bool /*visible*/, bool pvp)
    : Entity(x, y), amount(amount), pvp(pvp), look(pickup::coinLook(*this)) {
    visible = false; // whatever the caller asked
}

void Coin::update() {
    if (!pickup::coinStep(*this, look, taken, removeCounter)) return;
    // The purses are added to with saturation, so a full one stays at its limit instead of
    // overflowing.
    if (pvp) {
        PlayerStats::coins = engine::addSaturated(PlayerStats::coins, amount);
        PlayerStats::Player2coins = engine::addSaturated(PlayerStats::Player2coins, amount);
    } else {
        PlayerStats::coinCounter += amount;
        PlayerStats::Player2coinCounter += amount;
    }
    saveGame::saveVar(storekeys::coins, PlayerStats::coins);
    saveGame::saveVar(storekeys::coinCounter, PlayerStats::coinCounter);
    saveGame::saveVar(storekeys::Player2coins, PlayerStats::Player2coins);
    saveGame::saveVar(storekeys::Player2coinCounter, PlayerStats::Player2coinCounter);
}
