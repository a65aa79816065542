#pragma once
// The audio backend behind every Sound. The null backend is current until a shell opens a device;
// it keeps no device and reports a clip as playing for its length counted in updates, so logic that
// waits for a sound behaves the same with or without a sound card.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SoundClip;

namespace audio {

class Backend {
  public:
    virtual ~Backend() = default;
    using Voice = int;

    // Reserves one voice for one clip (a mixer channel); returns a handle >= 0, or -1 when none.
    virtual Voice open(const std::shared_ptr<const SoundClip>& clip) = 0;
    virtual void close(Voice voice) = 0;
    // Starts from the beginning, cutting what the voice was playing. `gain` is already clamped to 0..1
    // and scaled by the master volume.
    virtual void start(Voice voice, double gain, bool loop) = 0;
    virtual void halt(Voice voice) = 0;
    virtual bool sounding(Voice voice) const = 0;
    virtual void setGain(Voice voice, double gain) = 0;
    // One update has passed.
    virtual void tick() {}
    virtual const char* name() const = 0;
};

// Counts a clip's length in updates; a looping voice sounds until halted.
class NullBackend final : public Backend {
  public:
    Voice open(const std::shared_ptr<const SoundClip>& clip) override;
    void close(Voice voice) override;
    void start(Voice voice, double gain, bool loop) override;
    void halt(Voice voice) override;
    bool sounding(Voice voice) const override;
    void setGain(Voice voice, double gain) override;
    void tick() override;
    const char* name() const override { return "null"; }

    double gain(Voice voice) const; // what the mixer would have been handed (tests)

  private:
    struct Slot {
        bool used = false;
        int length = 0;    // frames
        int remaining = 0; // frames left while sounding once
        bool loop = false;
        double gain = 0;
    };
    std::vector<Slot> slots_;
};

// Makes `next` current (null: a fresh null backend). Every live Sound moves to it, silent.
void setBackend(std::unique_ptr<Backend> next);
Backend& backend();

// Once per update, after the step: the backend's clock, and the master volume re-applied to every
// sounding object when it changed.
void update();

// What the mixer is handed for an object at `volume`: clamp(volume) * clamp(master); NaN counts as 0.
double mixerGain(double volume);

// Stops every live object (the music slots included).
void stopAll();

} // namespace audio
} // namespace engine
