// The front end under random input from start-up on: the title, the options (and the credits a stray
// click may open), "Play Game", the pause menu and back to the title, in whatever order the input takes
// them. Nothing may crash or trip the sanitizers, every scene reached is one the front end leads to, and
// the number of entities stays bounded (a pause builds one menu, not one per frame).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CreditsPage.h"
#include "GUI/Menu.h"
#include "GameFixture.h"
#include "LoginPage.h"
#include "OptionsPage.h"

namespace {

using engine::Key;

constexpr int kFrames = 3000;
constexpr std::size_t kMostEntities = 1000;

// What the front end reads, weighted towards the menu keys so that every scene comes up.
const Key kKeys[] = {Key::Up,     Key::Down, Key::Space, Key::Space, Key::Escape, Key::Escape,
                     Key::Return, Key::Left, Key::Right, Key::W,     Key::S};
const engine::PadButton kButtons[] = {engine::PadButton::A, engine::PadButton::B, engine::PadButton::Start,
                                      engine::PadButton::DpadUp, engine::PadButton::DpadDown};

TEST_F(GameFixture, FrontEndSurvivesRandomInput) {
    for (const char* area : GameWorld::startAreas) addLevel(area, LevelXml().str());
    engine::Rng rng(seed);
    boot();
    auto& in = engine::input();
    in.padConnected(0, true);

    std::set<std::string> seen;
    for (int f = 0; f < kFrames; ++f) {
        for (int i = 0; i < 2; ++i)
            in.keyEvent(kKeys[rng.rand(static_cast<int>(std::size(kKeys)))], rng.chance(50));
        if (rng.chance(20)) {
            // Often over the buttons of the title and the options, which stand around the middle.
            const double x = 100 + rng.rand(120), y = 10 + rng.rand(170);
            in.mouseMoved(x, y, int(x) * 4, int(y) * 4);
        }
        if (rng.chance(8)) in.mouseButtonEvent(engine::MouseButton::Left, rng.chance(50));
        if (rng.chance(5))
            in.padButtonEvent(0, kButtons[rng.rand(static_cast<int>(std::size(kButtons)))], rng.chance(50));
        frames(1);

        engine::Scene* s = scene();
        ASSERT_NE(s, nullptr) << "frame " << f;
        ASSERT_LT(s->count(), kMostEntities) << "frame " << f;
        ASSERT_LE(s->classCount<Menu>(), 1) << "frame " << f;
        if (dynamic_cast<LoginPage*>(s))
            seen.insert("title");
        else if (dynamic_cast<OptionsPage*>(s))
            seen.insert("options");
        else if (dynamic_cast<CreditsPage*>(s))
            seen.insert("credits");
        else if (dynamic_cast<GameWorld*>(s))
            seen.insert(Global::paused ? "paused" : "play");
        else
            FAIL() << "frame " << f << ": a scene the front end never leads to";
    }
    // The seeded input gets around: the title, the options, play and the pause menu.
    for (const char* place : {"title", "options", "play", "paused"}) EXPECT_TRUE(seen.count(place)) << place;
}

} // namespace
