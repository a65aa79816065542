#include "GameWorld.h"

#include <cctype>

#include "FX/DialogueBox.h"
#include "GUI/CharacterSheet.h"
#include "GUI/HUD.h"
#include "GUI/Map.h"
#include "GUI/Menu.h"
#include "GUI/Mute.h"
#include "GUI/Treasure.h"
#include "GUI/Tutorial.h"
#include "GUI/inventory/Inventory.h"
#include "GUI/inventory/InventoryIco.h"
#include "GUI/inventory/Selecter.h"
#include "GUI/inventory/characterIco.h"
#include "GUI/inventory/inventoryItem.h"
#include "GUI/inventory/lifeIco.h"
#include "GUI/inventory/paperDoll.h"
#include "GUI/pvpIco.h"
#include "SoundPlayer.h"
#include "character/Cursor.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/platform/Console.h"
#include "engine/platform/Shell.h"
#include "mechanics/Achievements.h"
#include "mechanics/Enemie_Spawner.h"
#include "mechanics/Items/WorldItem.h"
#include "mechanics/PlayerStats.h"
#include "network/ConnectionManager.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/SlideTransition.h"
#include "scripts/StoreKeys.h"
#include "scripts/Transition.h"
#include "scripts/saveGame.h"

namespace {

// A stored level name: a non-empty text, else nothing (absent, null, "", or a value of another kind).
std::optional<std::string> storedLevel(const char* key) {
    const engine::StoreValue v = saveGame::loadVar(key);
    if (!v.isText() || v.text().empty()) return std::nullopt;
    return v.text();
}

// "newCharacter" counts as stored when it holds anything but null (a stored false included).
bool newCharacterMissing() {
    return !saveGame::loadVar(storekeys::newCharacter).present();
}

std::string randomStartArea() {
    return engine::choose<std::string>({GameWorld::startAreas[0], GameWorld::startAreas[1],
                                        GameWorld::startAreas[2], GameWorld::startAreas[3]});
}

} // namespace

std::string GameWorld::resolveLevelName(const std::string& levelName) {
    const engine::StoreValue storedValue = saveGame::loadVar(storekeys::LevelName);
    const std::optional<std::string> rest = storedLevel(storekeys::campfire);
    const bool restUsable = rest && LevelDocument::exists(*rest);
    std::string name;
    if (levelName == "campfire") {
        name = rest.value_or("");
    } else if (!levelName.empty()) {
        name = levelName;
    } else if (storedValue.isText() && !storedValue.text().empty()) {
        name = storedValue.text();
    } else if (!storedValue.isText() && restUsable) {
        // Absent, null or a value of another kind, yet a rest level is stored: a damaged store, not a new
        // save. Resume at the rest level rather than start anew over it.
        engine::log::warn("GameWorld: the stored \"", storekeys::LevelName,
                          "\" is not a level name; resuming at the rest level \"", *rest, "\"");
        return *rest;
    } else {
        // A new save, or the empty name new game plus leaves: a start area, which becomes the rest level.
        name = randomStartArea();
        saveGame::saveVar(storekeys::campfire, name);
        saveGame::saveVar(storekeys::LevelStartX, Global::StartX);
        saveGame::saveVar(storekeys::LevelStartY, Global::StartY);
    }
    if (LevelDocument::exists(name)) return name;

    // A damaged store or a broken link: never load nothing; go where a rest or a new game would.
    std::string fallback = restUsable && *rest != name ? *rest : randomStartArea();
    engine::log::error("GameWorld: there is no level \"", name, "\" (asked for \"", levelName,
                       "\"); going to \"", fallback, "\" instead");
    return fallback;
}

int GameWorld::spawnCount() {
    return engine::choose({3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7, 8});
}

GameWorld::GameWorld(std::string levelName, std::string userName) : userName(std::move(userName)) {
    if (Global::slideDirection == "stairs" || Global::secret) create<Transition>(1);

    name_ = resolveLevelName(levelName);

    // The HUD buttons enter before the level; the equipment screen starts closed in every level.
    InventoryIco::open = false;
    create<characterIco>(0);
    create<pvpIco>();
    create<InventoryIco>();
    create<lifeIco>();

    PlayerStats::currentLevelName = name_;
    const std::optional<std::string_view> document = LevelDocument::find(name_);
    if (!document)
        engine::log::error("GameWorld: \"", name_, "\" has no level document either; the level is empty");
    level = create<Level>(document.value_or(std::string_view()), name_);
    cursor = create<Cursor>(0, 0);
    // Before the level enters: their first box is the size of the level played before.
    enemySpawner = create<Enemie_Spawner>(0, 0);
    debrisSpawner = create<Enemie_Spawner>(0, 0);

    // The online connection starts once, from the first play scene that has a user name while the online
    // option is on; later scenes find the same client.
    if (!this->userName.empty() && !Global::connected && PlayerStats::MultiPlayer) {
        ConnectionManager::Instance().connect("level");
        Global::connected = true;
    }
}

void GameWorld::begin() {
    const std::string& name = level->source;
    // First, so it enters after the level's objects and before everything begin() adds.
    create<HUD>();
    tutorial = std::make_shared<Tutorial>(0, 0);

    // The slide and the camera place the first view on player 1's published position: until the hero
    // publishes its own, that is where it arrives, not where it stood in the previous level.
    const Global::Point arrival = Global::arrivalPoint();
    Global::PlayerX = arrival.x;
    Global::PlayerY = arrival.y;

    if (Global::secret) {
        Global::secret = false;
    } else if (Global::slideDirection) {
        const std::string& d = *Global::slideDirection;
        const int code = d == "down" ? 1 : d == "up" ? -1 : d == "left" ? -2 : d == "right" ? 2 : 0;
        if (code != 0) create<SlideTransition>(Global::slideImage, code);
    }

    if (name == "dw_c09") Achievements::achieveGet("QuestComplete");

    // The mini-map's grid cell of an overworld area "ow_" + a..h + 01..16.
    if (name.size() == 6 && name.starts_with("ow_") && name[3] >= 'a' && name[3] <= 'h' &&
        std::isdigit(static_cast<unsigned char>(name[4])) &&
        std::isdigit(static_cast<unsigned char>(name[5]))) {
        const int row = (name[4] - '0') * 10 + (name[5] - '0');
        if (row >= 1 && row <= 16) {
            Global::row = row;
            Global::collum = name[3] - 'a' + 1;
        }
    }

    Global::treasure = false;
    if (newCharacterMissing()) create<Tutorial>(0, 0);

    if (PlayerStats::deathLevel == Global::levelName)
        factory::add(*this, "Wife_02", {PlayerStats::deathX, PlayerStats::deathY});

    if (Global::hostFlag) create<Mute>(0, 0);

    // The hero, and player 2's built the same way and never added (nothing switches it on).
    player = std::make_shared<Player>(Global::LevelStartX, Global::LevelStartY, false, "", 0);
    player2 = std::make_shared<Player>(Global::LevelStartX, Global::LevelStartY, false, "", 0);
    player2->playerNumber = 1;
    add(player);

    if (!name.starts_with("secret")) {
        saveGame::saveVar(storekeys::LevelName, name);
        saveGame::saveGameworld();
        PlayerStats::savedLevelName = name;
    }

    playerCam = create<Camera>();

    Global::levelWidth = level->levelWidth();
    Global::levelHeight = level->levelHeight();

    lighting = std::make_shared<Lighting>();
    if (PlayerStats::Shadows) add(lighting);

    const int enemies = spawnCount();
    for (int i = 0; i < enemies; ++i) enemySpawner->spawn(false);
    const int debris = spawnCount();
    for (int i = 0; i < debris; ++i) debrisSpawner->spawn(true);

    engine::log::debug("GameWorld ", name, ": ", enemies, " enemy and ", debris, " debris spawn attempts");

    create<Map>();
}

void GameWorld::update() {
    auto& in = engine::input();

    // A store never saved by a character: a standalone help every frame, gone at its first update outside
    // a pause. Only outside a pause, since nothing enters the scene while it lasts.
    if (!Global::paused && newCharacterMissing()) create<Tutorial>(0, 0, true);

    if (in.keyPressed(engine::Key::Return)) {
        // Toggle from the window's real mode, so the first press always changes something.
        engine::Shell* shell = engine::shell();
        const bool on = shell ? !shell->fullScreen() : !PlayerStats::FullScreen;
        PlayerStats::FullScreen = on;
        if (shell) shell->setFullScreen(on);
        saveGame::saveVar(storekeys::FullScreen, on);
    }

    if (Global::shakeScale > 0)
        Global::shakeScale -= 0.5;
    else
        Global::shakeScale = 0;

    if (!Global::paused && Global::binder && Global::binder->isActive("pause") &&
        !(menu && menu->scene() == this))
        openPause();

    musicRules();

    Global::roomLocked = false;

    if (ConnectionManager::Instance().connected) netCode();

    if (in.keyPressed(engine::Key::Tab)) engine::console::toggle();

    if (!Global::paused) {
        Scene::update();
        return;
    }
    // Paused: only the pause menu, the controls help and the pointer run.
    Global::musicVolume = 0;
    for (const auto& e : {menu, tutorial, cursor}) {
        if (!e) continue;
        e->updateTweens();
        e->update();
        if (e->graphic && e->graphic->active) e->graphic->update();
    }
}

static_assert(ConnectionManager::maxPeers == GameWorld::MAX_REMOTE_PLAYERS);

void GameWorld::netCode() {
    remotePlayers.poll(*this, ConnectionManager::Instance(), PlayerStats::currentLevelName.value_or(""));
}

void GameWorld::openPause() {
    menu = std::make_shared<Menu>(0, 0);
    add(menu);
    if (tutorial) add(tutorial);
    Global::paused = true;
    // Escape is both "pause" and "back", and the menu closes on "back": the press that opened the menu
    // must not close it in the same frame.
    Global::binder->consume("pause");
    Global::binder->consume("back");
}

// The HUD's screens, made here for the buttons that open them: their units read the buttons' flags,
// so the buttons do not build them themselves.
void GameWorld::openEquipment() {
    create<paperDoll>();
    create<Selecter>();
}

void GameWorld::openCharacterSheet(bool viewOnly) {
    create<CharacterSheet>(viewOnly);
}

// Laid here for the cells and the hero: the loot's unit reads the cells.
void GameWorld::dropLoot(int x, int y, const ItemRecord& r) {
    add(std::make_shared<Treasure>(x, y, r.itemID, r.Level, true, false, false, false, "", false, r.prefix,
                                   r.sufix, false));
}

int GameWorld::playerNumberOf(const engine::Entity& hero) const {
    const auto* p = dynamic_cast<const Player*>(&hero);
    return p ? p->playerNumber : 0;
}

bool GameWorld::bagShown() const {
    return has<Inventory>();
}

bool GameWorld::cellHoldsAction() const {
    return inventoryItem::holdsAction(*this);
}

void GameWorld::levelPlaced(const LevelPlaced& placed, const engine::Entity* made) {
    if (levelWatcher) levelWatcher(placed, made);
}

bool GameWorld::quietPlace() const {
    // The characters, resting places and the star gate hush the music.
    for (const char* cls :
         {"Devil", "Blacksmith", "CampFire", "Buda", "Deer", "Merchant", "WifeStatue", "starGate"})
        if (factory::has(*this, cls)) return true;
    return false;
}

void GameWorld::musicRules() {
    double& v = Global::musicVolume;
    const bool title = SoundPlayer::intro->playing();
    if (title) v -= 0.00125;
    if (Global::currentlevelName == "Dark World" && v > 0)
        v -= 0.00025;
    else if (quietPlace() && v > 0)
        v -= 0.00025;
    else if (v < 0.25 && !Global::musicChange)
        v += 0.00025;
    // The title track stops once quiet, the area track loops when nothing sounds, and each sounding
    // track takes the volume (a negative one plays as silence).
    SoundPlayer::playSceneMusic(v);
}

void GameWorld::cheats() {
    auto& in = engine::input();
    auto go = [](const char* name) { scenes::play(name, PlayerStats::userCharacter); };
    if (in.keyPressed(engine::Key::Q)) Achievements::achieveGet("GhostGirl");
    if (in.keyPressed(engine::Key::F)) Achievements::achieveGet("Fire Nob Glob");
    if (in.keyPressed(engine::Key::E)) go("ow_demon_03");
    if (in.keyPressed(engine::Key::Y)) go("dw_c09");
    if (in.keyPressed(engine::Key::I)) go("dw_e07");
    if (in.keyPressed(engine::Key::O)) go("ow_a1");
    const bool op = in.keyPressed(engine::Key::Z);
    if (in.keyPressed(engine::Key::P) || op) {
        auto loot = std::make_shared<Treasure>(Global::PlayerX, Global::PlayerY,
                                               engine::choose(itemList::level07Drop), 5, false, false, false,
                                               false, "", false, engine::rand(6), engine::rand(6));
        if (op) loot->makeOP(); // gone again when the loot regenerates on entering
        add(loot);
    }
    if (in.keyPressed(engine::Key::F3))
        add(std::make_shared<WorldItem>(Global::PlayerX, Global::PlayerY, "enemy"));
}
