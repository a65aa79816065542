/*
 * Runs the options scene over the shared title backdrop: begin() resets the view and adds cursor
 * and buttons, and each update advances music and backdrop before the scene's own update.
 */
#include "OptionsPage.h"

#include "GUI/OptionsButtons.h"
#include "SoundPlayer.h"
#include "character/Cursor.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

OptionsPage::OptionsPage() : backdrop(*this) {}

void OptionsPage::begin() {
    LoginPage::resetView();
    add(std::make_shared<Cursor>());
    addWithButtons(*this, std::make_shared<OptionsButtons>());
}

void OptionsPage::update() {
    SoundPlayer::titleSceneMusic(PlayerStats::Music, Global::musicVolume);
    backdrop.layout();
    backdrop.lightningCycle();
    backdrop.drift(0.75);
    engine::Scene::update();
}
