/*
 * Rolls a centred block of credit lines up the screen, then switches to the options scene. The
 * constructor builds the text once, begin() parks it just below the view, and update() raises it
 * while endTimer runs down. Duration and distance are therefore tied: 800 steps of 0.5 carry the
 * block 400 units.
 */
#include "CreditsPage.h"

#include <string>

#include "LoginPage.h"
#include "SoundPlayer.h"
#include "engine/Engine.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"

namespace {

constexpr const char* creditName = "Varnhollow Team";

std::string credit(const char* role) {
    return std::string(creditName) + " " + role;
}

} // namespace

std::string CreditsPage::creditText() {
    std::string t;
    // Ends each line with its own break, so line("") gives a blank row.
    auto line = [&](const std::string& s) { t += s + "\n"; };
    for (const char* role : {"Programer/Artist", "Level Designer", "Music"}) line(credit(role));
    line("");
    line(credit("Cover Art"));
    for (int i = 0; i < 7; ++i) line(credit("Artist"));
    line(credit("End Screen Art"));
    for (int i = 0; i < 2; ++i) line(credit("Artist"));
    line("");
    for (int i = 0; i < 7; ++i) line(credit("Programer"));
    line("");
    line(credit("SoundFx"));
    line("");
    line("Varnhollow II");
    return t; // the final line break leaves the 28th line empty
}

CreditsPage::CreditsPage() {
    block = std::make_shared<engine::Text>(creditText());
    block->scale = 0.5;
    block->setOutline(0x292929, 5);
    block->setAlign(engine::TextAlign::Center);
    block->centerOrigin();
    create<engine::Entity>(0, 0, block);
}

void CreditsPage::begin() {
    LoginPage::resetView();
    const auto& eng = engine::engine();
    // The block's top edge starts on the bottom edge of the screen.
    block->x = eng.halfWidth;
    // y is the block's middle because its origin is centred: with a height of 300 and a scaled
    // height of 200, y is 400 and the top edge 300.
    block->y = eng.height + block->scaledHeight() / 2;
}

void CreditsPage::update() {
    if (endTimer > 0) endTimer -= 0.01;
    // Repeated subtraction of 0.01 need not land exactly on zero, so the test leaves a margin of
    // one step.
    if (endTimer < 0.01) scenes::options();
    block->x = engine::engine().halfWidth;
    block->y -= 0.5;
    SoundPlayer::titleSceneMusic(PlayerStats::Music, Global::musicVolume);
    engine::Scene::update();
}
