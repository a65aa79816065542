/*
 * Resets each owner of process-wide state in turn, through its own restore call where one is used
 * here and by assigning its static fields otherwise.
 */
#include "StartState.h"

#include "GUI/inventory/Inventory.h"
#include "GUI/inventory/InventoryIco.h"
#include "GUI/inventory/lifeIco.h"
#include "SoundPlayer.h"
#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "network/ConnectionManager.h"
#include "network/OnlineSettings.h"
#include "network/Steam.h"
#include "scripts/Global.h"
#include "scripts/LevelDocument.h"
#include "scripts/Scenes.h"
#include "scripts/TileSheets.h"
#include "scripts/saveGame.h"

namespace startstate {

void reset() {
    Global::restoreStart();
    PlayerStats::restoreStart();
    Achievements::restoreStart();
    // This also drops any custom clip source, so the bank's fields stay silent until
    // SoundPlayer::init() runs again.
    SoundPlayer::restoreStart();
    Steam::useConnection(nullptr);
    ConnectionManager::Instance().reset();
    online::settings() = online::defaults();
    saveGame::loaded = false;
    LevelDocument::source = nullptr;
    tilesheets::source = nullptr;
    InventoryIco::open = false;
    lifeIco::open = false;
    Inventory::equipTimer = 1;
    scenes::install(scenes::defaultMakers());
}

} // namespace startstate
