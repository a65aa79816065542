#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"

using namespace engine;

namespace {

// A fresh null backend we can look into; every test starts with master volume 1.
struct AudioTest : ::testing::Test {
    audio::NullBackend* null = nullptr;
    void SetUp() override {
        Engine::get().reset();
        auto b = std::make_unique<audio::NullBackend>();
        null = b.get();
        audio::setBackend(std::move(b));
    }
    void TearDown() override {
        audio::setBackend(nullptr);
        Engine::get().reset();
    }
    static std::shared_ptr<const SoundClip> clip(double seconds) {
        return SoundClip::own("clip", {1, 2, 3}, seconds);
    }
    // Counts updates until the object stops sounding (bounded).
    static int framesPlaying(const Sound& s) {
        int n = 0;
        while (s.playing() && n < 10000) {
            audio::update();
            ++n;
        }
        return n;
    }
};

TEST_F(AudioTest, NullBackendSoundsForTheClipLengthInUpdates) {
    const struct {
        double seconds;
        int frames;
    } cases[] = {
        {0.5, 30},  {1.0, 60}, {0.05, 3}, {0.01, 1},         {1.0 / 60, 1},
        {0.034, 3}, {0, 0},    {-1, 0},   {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : cases) {
        Sound s(clip(c.seconds));
        EXPECT_FALSE(s.playing());
        s.play();
        EXPECT_EQ(framesPlaying(s), c.frames) << c.seconds;
        EXPECT_EQ(s.clip()->frames(), c.frames) << c.seconds;
    }
}

TEST_F(AudioTest, PlayRestartsAVoiceThatIsSoundingAndObjectsAreIndependent) {
    Sound a(clip(0.5)), b(clip(0.5));
    a.play();
    for (int i = 0; i < 10; ++i) audio::update();
    b.play();
    for (int i = 0; i < 10; ++i) audio::update();
    a.play(); // cut and restarted: a full length again; b keeps its own 20 frames
    for (int i = 0; i < 20; ++i) audio::update();
    EXPECT_FALSE(b.playing());
    EXPECT_TRUE(a.playing());
    EXPECT_EQ(framesPlaying(a), 10);
}

TEST_F(AudioTest, LoopSoundsUntilStoppedAndStopSilences) {
    Sound s(clip(0.1));
    s.loop(0.5);
    for (int i = 0; i < 600; ++i) audio::update();
    EXPECT_TRUE(s.playing());
    EXPECT_TRUE(s.looping());
    s.stop();
    EXPECT_FALSE(s.playing());
    EXPECT_FALSE(s.looping());
    s.play(); // a plain play after a loop ends after one length
    EXPECT_EQ(framesPlaying(s), 6);
    s.stop(); // stopping what is silent is harmless
    EXPECT_FALSE(s.playing());
}

TEST_F(AudioTest, MixerGetsClampedVolumeTimesMasterAndFollowsChanges) {
    Sound s(clip(10));
    const struct {
        double volume, master, gain;
    } cases[] = {{1, 1, 1},     {0.5, 1, 0.5}, {0.5, 0.5, 0.25},     {2, 1, 1},           {-1, 1, 0},
                 {0.5, 3, 0.5}, {0.5, -1, 0},  {std::nan(""), 1, 0}, {1, std::nan(""), 0}};
    for (const auto& c : cases) {
        Engine::get().masterVolume = c.master;
        s.play(c.volume);
        EXPECT_DOUBLE_EQ(null->gain(0), c.gain) << c.volume << " x " << c.master;
        if (!std::isnan(c.volume)) {
            EXPECT_EQ(s.volume(), c.volume); // kept as given
        }
    }
    Engine::get().masterVolume = 1;
    s.play(0.8);
    s.setVolume(0.25); // while it sounds
    EXPECT_DOUBLE_EQ(null->gain(0), 0.25);
    EXPECT_DOUBLE_EQ(s.volume(), 0.25);
    Engine::get().masterVolume = 0; // the shell's update re-applies a master change
    audio::update();
    EXPECT_DOUBLE_EQ(null->gain(0), 0);
    Engine::get().masterVolume = 0.5;
    audio::update();
    EXPECT_DOUBLE_EQ(null->gain(0), 0.125);
    EXPECT_TRUE(s.playing()); // a muted object still sounds
}

TEST_F(AudioTest, ObjectsMadeBeforeABackendFollowItAndEmptyObjectsDoNothing) {
    Sound early(clip(0.5)); // like a static sound bank made before the shell opens a device
    Sound none;
    none.play();
    none.loop();
    EXPECT_FALSE(none.playing());
    EXPECT_EQ(none.clip(), nullptr);

    early.loop();
    auto b = std::make_unique<audio::NullBackend>();
    audio::setBackend(std::move(b));
    EXPECT_FALSE(early.playing()); // moved over silent
    early.play();
    EXPECT_EQ(framesPlaying(early), 30);

    Sound moved(std::move(early));
    moved.play();
    EXPECT_TRUE(moved.playing());
    Sound other(clip(1));
    other = std::move(moved); // the old voice of `other` is released, the moved one keeps sounding
    EXPECT_TRUE(other.playing());
    audio::stopAll();
    EXPECT_FALSE(other.playing());
}

} // namespace
