#pragma once
// The front-end scenes in the headless shell at 384 x 288 (zoom 1), with an empty save store, the input
// actions the menus read, and helpers to press keys, move and click the mouse and step frames.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LoginPage.h"
#include "Main.h"
#include "SoundPlayer.h"
#include "StartState.h"
#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessShell.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "store_fixture.h"

// The bindings the front end reads, as start-up makes them.
inline std::shared_ptr<engine::Actions> frontEndBindings() {
    auto b = std::make_shared<engine::Actions>(engine::input());
    using engine::Key;
    using engine::PadButton;
    b->bindKey("move-left", Key::Left), b->bindKey("move-left", Key::A);
    b->bindKey("move-right", Key::Right), b->bindKey("move-right", Key::D);
    b->bindKey("move-down", Key::Down), b->bindKey("move-down", Key::S);
    b->bindKey("move-up", Key::Up), b->bindKey("move-up", Key::W);
    b->bindButton("move-left", PadButton::DpadLeft), b->bindButton("move-right", PadButton::DpadRight);
    b->bindButton("move-down", PadButton::DpadDown), b->bindButton("move-up", PadButton::DpadUp);
    b->bindAxis("left-axis-x", engine::PadAxis::LeftX), b->bindAxis("left-axis-y", engine::PadAxis::LeftY);
    b->bindKey("action", Key::Space), b->bindButton("action", PadButton::A);
    b->bindKey("back", Key::Escape), b->bindButton("back", PadButton::B);
    b->bindKey("pause", Key::Escape), b->bindButton("pause", PadButton::Start);
    return b;
}

struct FrontEndTest : SaveStoreTest {
    std::unique_ptr<engine::HeadlessShell> shell;

    void SetUp() override {
        engine::Engine::get().reset();
        SaveStoreTest::SetUp();
        engine::input().reset();
        engine::audio::stopAll();
        Main::startUp(7);
        SoundPlayer::init();
        Main::registerFrameServices(); // as start-up does: the store commits at the end of each frame
        auto& eng = engine::engine();
        eng.setSize(384, 288);
        eng.masterVolume = 0;

        // A window at zoom 1, as start-up leaves it.
        Global::screenScale = 1;
        PlayerStats::statsReset();

        Global::binder = frontEndBindings();

        engine::HeadlessOptions o;
        o.windowWidth = 384;
        o.windowHeight = 288;
        shell = std::make_unique<engine::HeadlessShell>(o);
        shell->start({});
        shell->setFullScreen(false);
    }

    void TearDown() override {
        shell.reset();
        engine::audio::stopAll();
        engine::Engine::get().reset();
        engine::input().reset();
        startstate::reset();
    }

    // Makes `scene` current at once: its next update is the next frame's.
    template <typename S> std::shared_ptr<S> enter(std::shared_ptr<S> scene) {
        engine::engine().setScene(scene);
        engine::engine().switchScene();
        return scene;
    }

    void frame() { shell->frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // --- Input: events reach the game at the next frame's sample.
    // -------------------------------------------
    static void key(engine::Key k, bool down) { engine::input().keyEvent(k, down); }
    // Down for one frame, then up.
    void tap(engine::Key k) {
        key(k, true);
        frame();
        key(k, false);
    }
    static void mouseTo(double x, double y) {
        engine::input().mouseMoved(x, y, static_cast<int>(x), static_cast<int>(y));
    }
    // A press at (x, y) in the next frame, let go after it.
    void clickAt(double x, double y) {
        mouseTo(x, y);
        engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
        frame();
        engine::input().mouseButtonEvent(engine::MouseButton::Left, false);
    }

    static engine::Scene* current() { return engine::engine().scene(); }
    template <typename T> static bool requested() {
        return dynamic_cast<T*>(engine::engine().requestedScene()) != nullptr;
    }
    template <typename T> static T* first() { return current() ? current()->classFirst<T>() : nullptr; }
    template <typename T> static std::vector<T*> all() {
        std::vector<T*> out;
        if (current()) current()->getClass(out);
        return out;
    }
};
