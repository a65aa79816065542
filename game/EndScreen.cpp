/*
 * Holds one still picture in the middle of the screen while update() runs endTimer down, then asks
 * for a play scene.
 */
#include "EndScreen.h"

#include "Assets.h"
#include "LoginPage.h"
#include "SoundPlayer.h"
#include "engine/Engine.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"

EndScreen::EndScreen() {
    picture = std::make_shared<engine::Spritemap>(Assets::image(Assets::ENDINGSCREEN), 256, 171);
    picture->setFrame(0);
    picture->centerOrigin();
    create<engine::Entity>(0, 0, picture);
}

void EndScreen::begin() {
    LoginPage::resetView();
}

void EndScreen::update() {
    if (endTimer > 0) endTimer -= 0.01;
    // This does not return early: the picture is still placed and the base scene updated in the
    // same frame.
    if (endTimer < 0.01) scenes::play("", "");
    const auto& eng = engine::engine();
    // Set on each update, so the picture stays centred if the screen size changes.
    picture->x = eng.halfWidth;
    picture->y = eng.halfHeight;
    SoundPlayer::titleSceneMusic(PlayerStats::Music, Global::musicVolume);
    engine::Scene::update();
}
