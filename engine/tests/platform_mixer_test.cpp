#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/platform/Mixer.h"

using namespace engine;

namespace {

// A mono 16-bit WAV of a square wave.
std::vector<std::uint8_t> wav(double seconds, int rate = 22050) {
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + samples * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16((i / 50) % 2 ? 0x2000 : static_cast<std::uint16_t>(-0x2000));
    return out;
}

// Waits (bounded) for a sound to fall silent; real time passes in the device's thread.
bool fallsSilent(const Sound& s) {
    for (int i = 0; i < 500 && s.playing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !s.playing();
}

// SDL's dummy driver mixes in real time without a sound card, so the real backend runs in CI.
struct Mixer : ::testing::Test {
    void SetUp() override {
        Engine::get().reset();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        audio::setBackend(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(Mixer, EveryObjectHasItsOwnChannel) {
    std::string why;
    auto mixer = platform::openMixer(&why);
    ASSERT_NE(mixer, nullptr) << why;
    audio::setBackend(std::move(mixer));
    EXPECT_STREQ(audio::backend().name(), "SDL_mixer");

    // Long enough that a busy machine cannot let one end between two checks.
    auto clip = SoundClip::own("beep", wav(1.0), 1.0);
    Sound a(clip), b(clip), looped(SoundClip::own("tone", wav(0.3), 0.3));
    a.play(0.5);
    b.play();
    EXPECT_TRUE(a.playing());
    EXPECT_TRUE(b.playing());
    a.stop();
    EXPECT_FALSE(a.playing());
    EXPECT_TRUE(b.playing()); // the same clip on another object goes on
    looped.loop(0.3);
    looped.setVolume(0.1);
    EXPECT_TRUE(fallsSilent(b));
    EXPECT_TRUE(looped.playing()); // three times its length by now

    // A clip that does not decode plays nothing and breaks nothing.
    Sound junk(SoundClip::own("junk", {1, 2, 3, 4}, 0.5));
    junk.play();
    EXPECT_FALSE(junk.playing());

    // Objects made after many others still get a channel of their own.
    std::vector<Sound> many;
    for (int i = 0; i < 40; ++i) many.emplace_back(clip);
    for (auto& s : many) s.play();
    EXPECT_TRUE(std::all_of(many.begin(), many.end(), [](const Sound& s) { return s.playing(); }));
    looped.stop();
    EXPECT_FALSE(looped.playing());
}

TEST_F(Mixer, NoDeviceGivesNullAndAReason) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string why;
    EXPECT_EQ(platform::openMixer(&why), nullptr);
    EXPECT_FALSE(why.empty());
}

} // namespace
