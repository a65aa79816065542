#include "GUI/LoginFields.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

LoginFields::LoginFields() {
    playButton = std::make_shared<Button>(Assets::BUTTON01, "Play Game");
    optionsButton = std::make_shared<Button>(Assets::BUTTON01, "Options");

    // 34 window pixels above the bottom, as the options' notice stands.
    const auto& eng = engine::engine();
    const double zoom = Global::screenScale >= 1 ? Global::screenScale : 1;
    loginNotice = std::make_shared<engine::Text>("");
    loginNotice->scale = 0.5;
    loginNotice->setTextColor(0x838383);
    loginNotice->setOutline(0x292929, 5);
    loginNotice->x = eng.halfWidth;
    loginNotice->y = (eng.height * zoom - 34) / zoom;
    graphic = loginNotice;
}

void LoginFields::setLoginNotice(const std::string& text) {
    loginNotice->setText(text);
    loginNotice->centerOrigin();
}

void LoginFields::startGame() {
    saveGame::load();
    // A stored layout rotation means a run is under way: the hero appears at the stored start point.
    if (saveGame::loadVar(storekeys::path).truthy()) Global::LevelChange = true;
    saveGame::loadOption(storekeys::Shadows, PlayerStats::Shadows);
    saveGame::loadOption(storekeys::MultiPlayer, PlayerStats::MultiPlayer);
    saveGame::loadOption(storekeys::Music, PlayerStats::Music);

    const engine::StoreValue health = saveGame::loadVar(storekeys::Health);
    if (health.isNumber() && std::isfinite(health.number()) && health.number() != 0) {
        // The stored health was the living hero's own, so within 1 and the sheet's maximum; a damaged store
        // may hold any number.
        PlayerStats::statsTotal();
        PlayerStats::Health = std::clamp(health.number(), 1.0, std::max(PlayerStats::maxHealth, 1.0));
        if (PlayerStats::Health != health.number())
            engine::log::warn("LoginFields: \"Health\" held ", health.number(), "; held to ",
                              PlayerStats::Health);
    } else {
        if (health.present() && !(health.isNumber() && health.number() == 0))
            engine::log::warn("LoginFields: \"Health\" is no finite number; the new character's health");
        PlayerStats::Health = (PlayerStats::con * 6.0 + PlayerStats::HPItem + 100) / 2;
    }
    // The item health bonus, not the stamina bonus, as the game has always done it.
    PlayerStats::Stam = PlayerStats::con * 10.0 + PlayerStats::HPItem;
}

void LoginFields::startPlay() {
    scenes::play("", PlayerStats::userCharacter);
    startGame();
}

void LoginFields::update() {
    const auto& eng = engine::engine();
    if (loginNotice->text() == wrongLogin) {
        noticeTime += 1.0 / 60;
        if (noticeTime >= 2) {
            noticeTime = 0;
            setLoginNotice("");
        }
    }
    playButton->seleceted = Global::itemSelectedY == 1;
    optionsButton->seleceted = Global::itemSelectedY == 2;
    playButton->x = eng.halfWidth;
    playButton->y = eng.height / 1.3;
    optionsButton->x = playButton->x;
    optionsButton->y = playButton->y + 18;

    if (optionsButton->mouseClick) scenes::options();

    if (Global::binder && Global::binder->isActive("action")) {
        if (playButton->seleceted) startPlay();
        if (optionsButton->seleceted) scenes::options();
        Global::binder->consume("action");
    }

    if (playButton->mouseClick) startPlay();
}
