/*
 * Runs the title screen: a storm backdrop, a logo that slides in from the left and then gains its
 * colours, and either the login fields or the account form. The constructor builds the graphics
 * and the fields; begin() resets the view and the slide, applies the stored options and adds the
 * fields; update() advances the animation by fixed steps per call. TitleBackdrop puts its graphics
 * into the scene it is given but does not run by itself: the scene calls layout(),
 * lightningCycle() and drift() in its update.
 */
#include "LoginPage.h"

#include "Assets.h"
#include "FX/SwordBuff.h"
#include "GUI/CreateAcountField.h"
#include "GUI/Glif.h"
#include "GUI/LoginFields.h"
#include "SoundPlayer.h"
#include "character/Cursor.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/platform/Shell.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

#ifndef VH2_VERSION
// A build that sets this must give a quoted string, because versionLine() joins it to the literal
// before it at compile time.
#define VH2_VERSION "dev"
#endif

namespace {

constexpr double slideStep = 10;
constexpr double sparkStep = 0.025;
constexpr double pulseStep = 0.01;
constexpr double lightningStep = 0.01;
constexpr double skyFlash = 0.32;

// Darkened by f: each channel times (1 - f).
void darken(engine::PixelStyle& g, double f) {
    g.tintMode = engine::TintMode::Multiply;
    g.color = 0x000000;
    g.tintAmount = f;
}

// Whitened by f: each channel times (1 - f) plus 255 times f.
void whiten(engine::PixelStyle& g, double f) {
    g.tintMode = engine::TintMode::Colorize;
    g.color = 0xFFFFFF;
    g.tintAmount = f;
}

// The entity and the caller share the graphic, so later changes through the returned pointer show
// on screen without touching the entity.
template <typename G> std::shared_ptr<G> addGraphic(engine::Scene& scene, std::shared_ptr<G> g) {
    scene.create<engine::Entity>(0, 0, g);
    return g;
}

} // namespace

// --- The shared backdrop
// ------------------------------------------------------------------------------------

TitleBackdrop::TitleBackdrop(engine::Scene& scene) {
    const auto& eng = engine::engine();

    sky = addGraphic(scene, std::make_shared<engine::Spritemap>(Assets::image(Assets::TITTLEBG), 128, 128));
    sky->setFrame(0);
    sky->scaleX = 3;
    sky->scaleY = 2;
    // An amount of 0 changes nothing yet, but it sets the mode and colour, so lightningCycle()
    // needs to move only tintAmount.
    whiten(*sky, 0);

    lightning = addGraphic(
        scene, std::make_shared<engine::Backdrop>(Assets::image(Assets::LIGHTNINGBG), eng.width, eng.height));
    darken(*lightning, 1);

    rain = addGraphic(
        scene, std::make_shared<engine::Backdrop>(Assets::image(Assets::RAIN_BIG), eng.width, eng.height));
    darken(*rain, 0.5);

    silhouette =
        addGraphic(scene, std::make_shared<engine::Spritemap>(Assets::image(Assets::TITTLEBG_03), 198, 177));
    silhouette->setFrame(0);
    silhouette->scale = 2;
    silhouette->centerOrigin();
    darken(*silhouette, 1);

    farStrip =
        addGraphic(scene, std::make_shared<engine::Backdrop>(Assets::image(Assets::TITTLEBG_02), 2000, 187));

    layout();
}

// Reads the engine's size afresh, so the picture follows a resized window. The silhouette is
// centred on the bottom edge: 177 pixels at scale 2 make 354, of which the upper 177 show.
void TitleBackdrop::layout() {
    const auto& eng = engine::engine();
    silhouette->x = eng.halfWidth;
    silhouette->y = eng.height;
    farStrip->y = eng.height - 187;
    farStrip->offsetX = eng.halfWidth;
}

// One value, the lightning's darkening f, drives the whole cycle. After a flash it climbs from 0
// to 1 by 0.01 a call, and the silhouette darkens with it. While f is under 0.1 the sky is held
// near its flash brightness, then it fades by the same step, gone some 32 calls later. The
// constructor starts f at 1, so the scene opens in the dark phase.
void TitleBackdrop::lightningCycle() {
    double& f = lightning->tintAmount;
    silhouette->tintAmount = f;
    if (f < 0.1) sky->tintAmount = skyFlash;
    if (sky->tintAmount > 0) sky->tintAmount -= lightningStep;
    if (f < 1) {
        lightning->visible = true;
        f += lightningStep;
    }
    if (f > 0.9) {
        lightning->visible = false;
        lightning->offsetX = engine::rand(64);
        // Doubles as the timer of the dark phase: counted from 0, the 129th step passes 128 and
        // sets off the next flash.
        lightning->offsetY += 1;
        if (lightning->offsetY > 128) {
            lightning->offsetY = 0;
            f = 0; // the flash: full strength, fading from the next frame on
        }
    }
}

void TitleBackdrop::drift(double speed) {
    rain->offsetX += speed;
    rain->offsetY += speed;
}

// --- The title scene
// ----------------------------------------------------------------------------------------

const char* LoginPage::versionLine() {
    return "Version " VH2_VERSION;
}

// The view belongs to the engine, not to a scene, so a camera position or zoom left by a level
// would otherwise carry over to the title.
void LoginPage::resetView() {
    auto& eng = engine::engine();
    eng.camera = {};
    eng.screenOffset = {};
    eng.screenZoom = 1;
}

LoginPage::LoginPage(bool createAcountPage) : createAcountPage(createAcountPage), backdrop(*this) {
    logo = addGraphic(*this, std::make_shared<engine::Spritemap>(Assets::image(Assets::TITTLELOGO), 144, 25));
    logo->setFrame(1);
    logo->centerOrigin();

    logoColors = addGraphic(
        *this, std::make_shared<engine::Spritemap>(Assets::image(Assets::TITTLELOGOCOLORS), 144, 25));
    logoColors->setFrame(0);
    logoColors->centerOrigin();
    whiten(*logoColors, 1);
    logoColors->visible = false;

    versionText = addGraphic(*this, std::make_shared<engine::Text>(versionLine()));
    versionText->scale = 0.5;
    versionText->setOutline(0x292929, 5);
    versionText->centerOrigin();

    // Built even for the account page, though begin() adds only one of the two.
    loginFields = std::make_shared<LoginFields>();
    if (createAcountPage) createAcountField = std::make_shared<CreateAcountField>();
}

LoginPage::~LoginPage() = default;

void LoginPage::begin() {
    resetView();
    auto& eng = engine::engine();

    add(std::make_shared<Cursor>());

    // Repeats the constructor's start state, so the slide runs from the beginning whenever the
    // scene is entered.
    logo->x = logoStartX;
    logo->setFrame(1);
    logoColors->visible = false;

    // The stored options count even when false (the general load skips false values).
    saveGame::loadOption(storekeys::FullScreen, PlayerStats::FullScreen);
    saveGame::loadOption(storekeys::Music, PlayerStats::Music);
    saveGame::loadOption(storekeys::Shadows, PlayerStats::Shadows);
    if (engine::Shell* shell = engine::shell()) shell->setFullScreen(PlayerStats::FullScreen);

    add(std::make_shared<Glif>(eng.width / 2, eng.height / 2));

    if (createAcountField)
        addWithButtons(*this, createAcountField);
    else
        addWithButtons(*this, loginFields);

    if (SoundPlayer::overworld->playing()) SoundPlayer::overworld->stop();
    eng.masterVolume = 0.5;
    // Back from the pause menu the music volume is still at the pause's silence.
    Global::musicVolume = 0.25;
}

void LoginPage::update() {
    auto& eng = engine::engine();
    const auto& in = engine::input();

    // A resize plays the slide again from the start; clearing the flag makes that happen once.
    if (Global::reSize) {
        logo->x = logoStartX;
        logoColors->visible = false;
        Global::reSize = false;
    }

    // Any use of the mouse drops the keyboard selection.
    if (in.mousePressed() || in.mouseWindowX() != lastWindowX_ || in.mouseWindowY() != lastWindowY_) {
        Global::itemSelectedY = 0;
        lastWindowX_ = in.mouseWindowX();
        lastWindowY_ = in.mouseWindowY();
    }

    if (particaleTimer > 0) particaleTimer -= sparkStep;
    // The timer falls from 1 by 0.025, so a spark appears every 40 updates. The spark's place
    // comes from the position logoColors was given in the previous update.
    if (particaleTimer < 0.01) {
        particaleTimer = 1;
        add(std::make_shared<SwordBuff>(static_cast<int>(logoColors->x) - 32 + engine::rand(64),
                                        static_cast<int>(logoColors->y) + 8, 0, Global::purple));
    }

    // Enter switches the window's mode; the stored option stays as it is.
    if (in.keyPressed(engine::Key::Return))
        if (engine::Shell* shell = engine::shell()) shell->setFullScreen(!shell->fullScreen());

    if (Global::actionActive("back"))
        if (engine::Shell* shell = engine::shell()) shell->requestQuit();

    SoundPlayer::titleSceneMusic(PlayerStats::Music, Global::musicVolume);

    // The bob: 0 for 25 frames, +1 for 25, 0 for 25, -1 for 26.
    animationCounter -= 1;
    // The counter runs from 100 down to 0, which is 101 updates; that is why the last phase is one
    // longer than the others.
    if (animationCounter < 0) animationCounter = 100;
    if (animationCounter == 100) tittleAdd = 0;
    if (animationCounter == 75) tittleAdd = 1;
    if (animationCounter == 50) tittleAdd = 0;
    if (animationCounter == 25) tittleAdd = -1;

    backdrop.layout();
    versionText->x = eng.halfWidth;
    versionText->y = eng.height - 4;
    logo->y = eng.height / 3.0 + tittleAdd;

    // The logo stops at most 10 pixels short of the centre: with a half width of 160, x 145 steps
    // to 155 and stays there. Hidden colours mean the slide has not finished yet, so the sound
    // plays once per arrival.
    if (logo->x < eng.halfWidth - 10) {
        logo->x += slideStep;
        logoColors->visible = false;
    } else if (!logoColors->visible) {
        SoundPlayer::explode->play(0.5);
        logoColors->visible = true;
    }

    // Copied after the slide and the bob, so that the coloured copy lies exactly over the logo.
    logoColors->angle = logo->angle;
    logoColors->x = logo->x;
    logoColors->y = logo->y;

    // The whiteness starts at 1, falls to just under 0, then swings between there and just over
    // 0.75. It also runs while the copy is hidden, so part of the first fall is over when the
    // colours appear.
    double& pulse = logoColors->tintAmount;
    if (pulse > 0.75) switchTint = true;
    if (pulse < 0) switchTint = false;
    pulse += switchTint ? -pulseStep : pulseStep;

    backdrop.lightningCycle();
    backdrop.drift(0.5);

    engine::Scene::update();
}
