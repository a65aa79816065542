// The soak: every level in the registry is built and played for a while, in turn, in one process, under
// seeded random input (keys held and let go, the mouse moved and clicked, pads pressed). Nothing may
// crash or trip the sanitizers, the scene must stay a play scene or one the game switches to by itself,
// and the number of entities must stay bounded. Eight shards so ctest can run them side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets.h"
#include "GameFixture.h"

namespace {

constexpr int kShards = 8;
constexpr int kFramesPerLevel = 40;
constexpr std::size_t kMostEntities = 4000;

// Everything a player can press on a keyboard that the game reads, and a few it doesn't.
const engine::Key kKeys[] = {
    engine::Key::Left,    engine::Key::Right,   engine::Key::Up,      engine::Key::Down,
    engine::Key::A,       engine::Key::D,       engine::Key::W,       engine::Key::S,
    engine::Key::Space,   engine::Key::Escape,  engine::Key::I,       engine::Key::B,
    engine::Key::C,       engine::Key::Return,  engine::Key::Tab,     engine::Key::Keypad4,
    engine::Key::Keypad6, engine::Key::Keypad8, engine::Key::Keypad5, engine::Key::Keypad0,
};
const engine::PadButton kButtons[] = {engine::PadButton::A, engine::PadButton::B, engine::PadButton::Start,
                                      engine::PadButton::DpadLeft, engine::PadButton::DpadUp};

class Soak : public GameFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        LevelDocument::source = nullptr; // the registry's own documents
    }

    // One frame of random input: a few keys change state, the mouse wanders and sometimes clicks.
    void randomInput(engine::Rng& rng) {
        auto& in = engine::input();
        for (int i = 0; i < 2; ++i) {
            const engine::Key key = kKeys[rng.rand(static_cast<int>(std::size(kKeys)))];
            in.keyEvent(key, rng.chance(60));
        }
        if (rng.chance(30)) {
            const double x = rng.rand(384), y = rng.rand(288);
            in.mouseMoved(x, y, int(x) * 4, int(y) * 4);
        }
        if (rng.chance(10)) in.mouseButtonEvent(engine::MouseButton::Left, rng.chance(50));
        if (rng.chance(10)) {
            const auto button = kButtons[rng.rand(static_cast<int>(std::size(kButtons)))];
            in.padButtonEvent(0, button, rng.chance(50));
        }
    }
};

TEST_P(Soak, EveryLevelPlaysUnderRandomInput) {
    const std::vector<std::string> levels = registryLevels();
    if (levels.empty()) GTEST_SKIP() << "this build holds no level documents";
    engine::Rng rng(seed + static_cast<std::uint64_t>(GetParam()));
    boot();
    engine::input().padConnected(0, true);
    int played = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < levels.size(); i += kShards) {
        SCOPED_TRACE(levels[i]);
        enter(levels[i]);
        for (int f = 0; f < kFramesPerLevel; ++f) {
            randomInput(rng);
            frames(1);
            ASSERT_NE(scene(), nullptr);
            ASSERT_LT(scene()->count(), kMostEntities);
        }
        engine::input().releaseAll();
        ++played;
    }
    EXPECT_GT(played, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, kShards));

} // namespace
