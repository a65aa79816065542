#pragma once
// A small synthesiser for the game's sound effects and music.
//
// A sound is a Mix (a buffer of mono samples) with Tones added to it. A Tone is one oscillator with an
// envelope, a pitch path, an optional filter and a little modulation, described with chained setters:
//
//     Mix m(0.3);
//     m.add(square(note("B5")).duty(0.5).len(0.06).pluck(0.05));
//     m.add(square(note("E6")).at(0.06).len(0.2).pluck(0.2));
//     return m.effect();
//
// Everything is deterministic: noise comes from a generator seeded per tone.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "Registry.h"

namespace synth {

constexpr int EFFECT_RATE = 44100;
constexpr int MUSIC_RATE = 22050;

// The mix: effects are matched by loudness (100 ms blocks) and kept under a ceiling; the music sits
// under them, at one integrated loudness with its peaks well below the effects'.
constexpr double EFFECT_LUFS = -16, EFFECT_CEILING_DB = -1;
constexpr double MUSIC_LUFS = -18, MUSIC_CEILING_DB = -9;

// MIDI number of a note name such as "C4", "F#3" or "Bb2" (C4 = 60, A4 = 69); -1 when it is not one.
int noteNumber(std::string_view name);
// Frequency of a MIDI number (fractions allowed).
double midiHz(double midi);
// Frequency of a note name; a bad name stops the generator with a message, since it is a typo in a
// recipe.
double note(std::string_view name);

enum class Shape {
    Square,   // pulse with a duty cycle
    Triangle, // soft, hollow
    Saw,      // bright, buzzy
    Sine,     // pure
    Noise,    // random values held for one period of the pitch: low pitches rumble, high ones hiss
    Metal,    // short-cycle noise: a rough, ringing buzz at the pitch
    Pad,      // three detuned saws, softened: the music's one pad
};

enum class Filter { None, Low, High, Band };

struct Tone {
    Shape shape = Shape::Square;
    double start = 0;                                         // seconds into the mix
    double gate = 0.1;                                        // seconds held before the release
    double hz0 = 440, hz1 = 0, glideTime = 0, glideDelay = 0; // pitch path (hz1 0: no glide)
    double duty0 = 0.5, duty1 = -1;                           // pulse width, swept over the gate
    double attack = 0.002, decay = 0, sustain = 1, release = 0.01;
    double level = 1;
    double vibDepth = 0, vibHz = 6, vibDelay = 0; // semitones
    double tremDepth = 0, tremHz = 0;             // 0..1
    Filter filter = Filter::None;
    double cut0 = 1000, cut1 = 0, cutTime = 0, q = 0.707;
    double spread = 12;           // cents, the pad's detune
    std::vector<double> arpSteps; // semitone offsets cycled through
    double arpTime = 0;           // seconds per arpeggio step
    std::uint32_t seedValue = 1;

    Tone& at(double s) { return start = s, *this; }
    Tone& len(double s) { return gate = s, *this; }
    Tone& pitch(double hz) { return hz0 = hz, *this; }
    // Glides (exponentially, as the ear hears pitch) to `hz` over `seconds`, after `delay`.
    Tone& to(double hz, double seconds, double delay = 0) {
        return hz1 = hz, glideTime = seconds, glideDelay = delay, *this;
    }
    Tone& duty(double d) { return duty0 = d, *this; }
    Tone& dutyTo(double d) { return duty1 = d, *this; }
    Tone& env(double a, double d, double s, double r) {
        return attack = a, decay = d, sustain = s, release = r, *this;
    }
    // Struck: a quick attack, then a fall to silence over `d` seconds.
    Tone& pluck(double d, double a = 0.001) {
        return attack = a, decay = d, sustain = 0, release = 0.01, *this;
    }
    Tone& gain(double g) { return level = g, *this; }
    Tone& vibrato(double semitones, double rate, double delay = 0) {
        return vibDepth = semitones, vibHz = rate, vibDelay = delay, *this;
    }
    Tone& tremolo(double depth, double rate) { return tremDepth = depth, tremHz = rate, *this; }
    Tone& lowpass(double hz, double resonance = 0.707) {
        return filter = Filter::Low, cut0 = hz, q = resonance, *this;
    }
    Tone& highpass(double hz, double resonance = 0.707) {
        return filter = Filter::High, cut0 = hz, q = resonance, *this;
    }
    Tone& bandpass(double hz, double resonance = 1.5) {
        return filter = Filter::Band, cut0 = hz, q = resonance, *this;
    }
    // Moves the filter's cutoff to `hz` over `seconds` (exponentially).
    Tone& sweepFilter(double hz, double seconds) { return cut1 = hz, cutTime = seconds, *this; }
    Tone& detune(double cents) { return spread = cents, *this; }
    // The chip arpeggio: the pitch cycles through these offsets, one every `seconds`.
    Tone& arp(std::initializer_list<double> semitones, double seconds) {
        return arpSteps.assign(semitones), arpTime = seconds, *this;
    }
    Tone& seed(std::uint32_t s) { return seedValue = s ? s : 1, *this; }
};

inline Tone tone(Shape shape, double hz) {
    Tone t;
    t.shape = shape;
    return t.pitch(hz);
}
inline Tone square(double hz) {
    return tone(Shape::Square, hz);
}
inline Tone triangle(double hz) {
    return tone(Shape::Triangle, hz);
}
inline Tone saw(double hz) {
    return tone(Shape::Saw, hz);
}
inline Tone sine(double hz) {
    return tone(Shape::Sine, hz);
}
// Noise at a pitch: `hz` is how often it takes a new value (at or above the rate: white noise).
inline Tone noise(double hz) {
    return tone(Shape::Noise, hz);
}
inline Tone metal(double hz) {
    return tone(Shape::Metal, hz);
}
inline Tone pad(double hz) {
    return tone(Shape::Pad, hz);
}

// Adds one tone to `out` (which starts at time 0), clipped to the buffer's end.
void render(const Tone& tone, std::vector<float>& out, int rate);

class Mix {
  public:
    explicit Mix(double seconds, int rate = EFFECT_RATE);

    Mix& add(const Tone& tone);
    // Repeats the mix so far after `delay` seconds at `feedback`, each repeat softened by a low-pass:
    // a room for chimes and magic.
    Mix& echo(double delay, double feedback, double damping = 0.3);

    // Scales the samples so that the loudest is at `peakDb` dBFS.
    void normalise(double peakDb);
    // Fades the first `inMs` and the last `outMs` milliseconds so that neither end clicks.
    void fadeEdges(double inMs, double outMs);

    // A finished effect: the first and last milliseconds faded, brought to EFFECT_LUFS with its peaks
    // limited to EFFECT_CEILING_DB.
    art::Wave effect();

    int rate() const { return rate_; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

  private:
    int rate_;
    std::vector<float> samples_;
};

// A peak limiter: the gain dips smoothly wherever a sample would pass `ceilingDb` dBFS. With `loop`, the
// samples are one turn of a loop and the gain is continuous where the end meets the start.
void limit(std::vector<float>& samples, int rate, double ceilingDb, bool loop);
// Scales `samples` to `lufs` (a track's integrated loudness with `music`, else an effect's), limited to
// `ceilingDb`.
void loudnessTo(std::vector<float>& samples, int rate, double lufs, double ceilingDb, bool music);

// A deterministic generator for the few random choices a recipe makes.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1) {}
    std::uint32_t next() {
        state_ ^= state_ << 13, state_ ^= state_ >> 17, state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * (next() >> 8) * (1.0 / 16777216.0); }

  private:
    std::uint32_t state_;
};

} // namespace synth
