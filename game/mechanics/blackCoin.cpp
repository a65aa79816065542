/*
 * Credits one black coin in the update where `coinStep` returns true, and saves the new total at
 * once.
 */
#include "mechanics/blackCoin.h"

#include "SoundPlayer.h"
#include "engine/Math.h"
#include "mechanics/PlayerStats.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

blackCoin::blackCoin(int x, int y) : Entity(x, y), look(pickup::coinLook(*this)) {}

void blackCoin::update() {
    if (!pickup::coinStep(*this, look, taken, removeCounter)) return;
    // Several coins taken in one frame sound once.
    world::playOnce(SoundPlayer::blackcoin, 0.25);
    // The saturating add holds a full purse at its limit instead of wrapping round.
    PlayerStats::blackCoins = engine::addSaturated(PlayerStats::blackCoins, 1);
    saveGame::saveVar(storekeys::blackCoins, PlayerStats::blackCoins);
}
