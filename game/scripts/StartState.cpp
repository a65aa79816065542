/*
 * Puts state that outlives a scene back to its start in one call: the static classes restore
 * themselves, and the rest is assigned here.
 */
#include "scripts/StartState.h"

#include "SoundPlayer.h"
#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "network/ConnectionManager.h"
#include "network/OnlineSettings.h"
#include "network/Steam.h"
#include "scripts/Global.h"
#include "scripts/Level.h"
#include "scripts/LevelDocument.h"
#include "scripts/TileSheets.h"
#include "scripts/saveGame.h"

namespace startstate {

void reset() {
    Global::restoreStart();
    PlayerStats::restoreStart();
    Achievements::restoreStart();
    SoundPlayer::restoreStart();
    Steam::useConnection(nullptr);
    ConnectionManager::Instance().reset();
    online::settings() = online::defaults();
    saveGame::loaded = false;
    // These static hooks would otherwise carry over into the next run; a new one needs its own
    // line here.
    LevelDocument::source = nullptr;
    tilesheets::source = nullptr;
    Level::onSkipped = nullptr;
    Level::onPlaced = nullptr;
}

} // namespace startstate
