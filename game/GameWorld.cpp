#include "GameWorld.h"

#include <cctype>

#include "GUI/Menu.h"
#include "GUI/Mute.h"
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
#include "mechanics/PlayerStats.h"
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
    const std::optional<std::string> stored = storedLevel(storekeys::LevelName);
    std::string name;
    if (!stored && levelName.empty()) {
        name = randomStartArea();
        saveGame::saveVar(storekeys::campfire, name);
        saveGame::saveVar("LevelStartX", Global::StartX);
        saveGame::saveVar("LevelStartY", Global::StartY);
    } else if (levelName == "campfire") {
        name = storedLevel(storekeys::campfire).value_or("");
    } else if (levelName.empty()) {
        name = *stored;
    } else {
        name = levelName;
    }
    if (LevelDocument::exists(name)) return name;

    // A damaged store or a broken link: never load nothing; go where a rest or a new game would.
    const std::optional<std::string> rest = storedLevel(storekeys::campfire);
    std::string fallback = rest && *rest != name && LevelDocument::exists(*rest) ? *rest : randomStartArea();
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

    PlayerStats::currentLevelName = name_;
    const std::optional<std::string_view> document = LevelDocument::find(name_);
    if (!document)
        engine::log::error("GameWorld: \"", name_, "\" has no level document either; the level is empty");
    level = create<Level>(document.value_or(std::string_view()), name_);
    cursor = create<Cursor>(0, 0);

    // Not part of the game yet, so nothing stands in for them: the online connection (with a user name
    // and the online option), the HUD buttons and the two spawners.
    engine::log::debug("GameWorld ", name_,
                       ": still to come: online connection, HUD buttons, enemy and debris spawners");
}

void GameWorld::begin() {
    const std::string& name = level->source;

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

    if (Global::hostFlag) create<Mute>(0, 0);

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

    // The spawners are still to come; the two counts are drawn all the same, so a seeded run keeps its
    // random sequence when they arrive.
    const int enemies = spawnCount();
    const int debris = spawnCount();

    engine::log::debug("GameWorld ", name, ": still to come: HUD, controls help (", newCharacterMissing(),
                       "), lost soul (", PlayerStats::deathLevel == Global::levelName, "), hero, ", enemies,
                       " enemy and ", debris, " debris spawn attempts, mini-map");
}

void GameWorld::update() {
    auto& in = engine::input();

    // (A standalone controls help for a store that was never saved comes with the HUD.)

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

    // (The online peers are polled here once the peer client is part of the game.)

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

bool GameWorld::quietPlace() const {
    // The characters and resting places that hush the music (Devil, Blacksmith, CampFire, starGate, Buda,
    // Deer, Merchant, WifeStatue) are tested here as their classes join the game; none is part of it yet.
    return false;
}

void GameWorld::musicRules() {
    double& v = Global::musicVolume;
    const bool title = SoundPlayer::intro && SoundPlayer::intro->playing();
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
    if (in.keyPressed(engine::Key::P) || in.keyPressed(engine::Key::Z) || in.keyPressed(engine::Key::F3))
        engine::log::debug("GameWorld: the loot debug keys need the loot classes, which are still to come");
}
