/*
 * Makes the sound itself: turns note names into frequencies, renders one Tone at a time and
 * finishes whole buffers. The render function passes each sample through envelope, pitch,
 * oscillator, filter and tremolo, then adds it to what the buffer already holds, so layers mix by
 * repeated calls. Mix owns such a buffer for sound effects; add and echo change it in place and
 * return it for chaining, and effect fades, levels and copies it out. limit and loudnessTo work on
 * any buffer and can treat it as a loop.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Loudness.h"

namespace synth {

namespace {

constexpr double PI = 3.14159265358979323846;

// One period of a sine, read with linear interpolation: vibrato, tremolo and the sine shape run per
// sample over minutes of music, so std::sin would dominate the render.
struct SineTable {
    static constexpr int SIZE = 2048;
    // One entry more than SIZE, so that interpolating from the last index still has a right-hand
    // neighbour.
    std::array<float, SIZE + 1> v{};
    SineTable() {
        for (int i = 0; i <= SIZE; ++i) v[std::size_t(i)] = float(std::sin(2 * PI * i / SIZE));
    }
};

double sinCycle(double phase) { // phase in cycles, any value
    static const SineTable table;
    // Taking off the floor wraps negative phases as well: -0.25 becomes 0.75 and reads entry 1536.
    const double p = (phase - std::floor(phase)) * SineTable::SIZE;
    const int i = int(p);
    const double f = p - i;
    return table.v[std::size_t(i)] + (table.v[std::size_t(i) + 1] - table.v[std::size_t(i)]) * f;
}

// Band-limited step correction, so that squares and saws do not alias into hiss at high notes.
double polyBlep(double t, double dt) {
    // t is the phase from 0 to 1 and dt its advance per sample. Only the sample on either side of
    // the step is changed: at t = 0 the result is -1, which pulls a square's +1 to 0, the middle
    // of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double squareAt(double phase, double dt, double duty) {
    double v = phase < duty ? 1.0 : -1.0;
    v += polyBlep(phase, dt);
    // The phase measured from the falling edge, so it is 0 where phase equals duty and the same
    // correction fits there with its sign reversed.
    double shifted = phase + 1 - duty;
    shifted -= std::floor(shifted);
    v -= polyBlep(shifted, dt);
    return v - (2 * duty - 1); // no DC: a narrow pulse would otherwise thump at every note edge
}

double sawAt(double phase, double dt) {
    return 2 * phase - 1 - polyBlep(phase, dt);
}

// Topology-preserving state-variable filter: stable while its cutoff sweeps.
struct Svf {
    // ic1 and ic2 are the filter's memory. tune changes only the coefficients, so it can be called
    // in the middle of a note without a break in the sound.
    double ic1 = 0, ic2 = 0, a1 = 1, a2 = 0, a3 = 0, k = 1.414;
    void tune(double cutoff, double q, double rate) {
        // The tangent grows without bound toward half the sample rate, so the cutoff is kept below
        // that.
        cutoff = std::clamp(cutoff, 20.0, rate * 0.45);
        const double g = std::tan(PI * cutoff / rate);
        k = 1 / std::max(q, 0.05);
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double run(double v0, Filter mode) {
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (mode) {
        case Filter::Low:
            return v2;
        case Filter::High:
            return v0 - k * v1 - v2;
        case Filter::Band:
            return v1;
        case Filter::None:
            break;
        }
        return v0;
    }
};

// The 31-step sequence of a 5-bit shift register (taps 5 and 3), as +1/-1.
const std::array<float, 31>& metalCycle() {
    static const std::array<float, 31> cycle = [] {
        std::array<float, 31> c{};
        // Any start but zero works: from zero the feedback bit would stay zero and the register
        // would never change.
        unsigned r = 1;
        for (auto& v : c) {
            v = (r & 1) ? 1.0f : -1.0f;
            const unsigned bit = ((r >> 0) ^ (r >> 2)) & 1;
            r = (r >> 1) | (bit << 4);
        }
        return c;
    }();
    return cycle;
}

} // namespace

// Returns -1 for anything but a letter, an optional '#' or 'b' and a one-digit octave, which may
// be negative. "C4" gives 0 + 12 * 5 = 60 and "Bb2" gives 10 + 12 * 3 = 46.
int noteNumber(std::string_view name) {
    if (name.size() < 2) return -1;
    static constexpr int BASE[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1;
    int n = BASE[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++n, ++i;
    else if (name[i] == 'b')
        --n, ++i;
    if (i >= name.size()) return -1;
    bool negative = false;
    if (name[i] == '-') negative = true, ++i;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
    const int octave = (name[i] - '0') * (negative ? -1 : 1);
    return n + 12 * (octave + 1);
}

double midiHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

// For names that must be right: a bad one ends the program, where noteNumber lets the caller
// report it.
double note(std::string_view name) {
    const int n = noteNumber(name);
    if (n < 0) {
        std::fprintf(stderr, "synth: '%s' is not a note name\n", std::string(name).c_str());
        std::exit(1);
    }
    return midiHz(n);
}

// Never lengthens the buffer: what runs past its end is cut off. The start must not be negative,
// since it becomes an index into out.
void render(const Tone& t, std::vector<float>& out, int rate) {
    const double fs = rate;
    const long first = std::lround(t.start * fs);
    if (first >= long(out.size()) || t.level == 0) return;
    // Even a release of zero gets 2 ms, because stopping a wave at once would click.
    const double release = std::max(t.release, 0.002);
    const long gateEnd = std::lround(t.gate * fs);
    if (gateEnd <= 0) return;
    const long total = std::min<long>(gateEnd + std::lround(release * fs), long(out.size()) - first);
    if (total <= 0) return;

    // Pitch path, advanced by a constant ratio per sample.
    double hz = t.hz0;
    const long glideFrom = std::lround(t.glideDelay * fs);
    const long glideTo = glideFrom + std::max(1L, std::lround(t.glideTime * fs));
    const bool glides = t.hz1 > 0 && t.hz0 > 0;
    // Equal ratios make a glide even to the ear. From 150 to 45 Hz in n samples each step
    // multiplies by 0.3 to the power 1/n.
    const double glideStep = glides ? std::pow(t.hz1 / t.hz0, 1.0 / double(glideTo - glideFrom)) : 1.0;

    std::vector<double> arpRatio;
    for (double s : t.arpSteps) arpRatio.push_back(std::pow(2.0, s / 12));
    const long arpLen = std::max(1L, std::lround(t.arpTime * fs));

    // The depth in semitones as a frequency ratio less one, so a depth of 0 gives 0 and skips the
    // vibrato.
    const double vibRange = std::pow(2.0, t.vibDepth / 12) - 1;
    const long vibFrom = std::lround(t.vibDelay * fs);

    // Envelope: linear attack, exponential decay toward the sustain level, release to exact silence.
    const long attackLen = std::max(1L, std::lround(t.attack * fs));
    // After the decay time, e to the -5, or about 0.7 % of the fall, is still left.
    const double decayStep = t.decay > 0 ? std::exp(-5.0 / (t.decay * fs)) : 0.0;
    double decayLeft = 1; // the part of (1 - sustain) still to fall
    double levelAtGate = -1;
    // Measured from the clipped total, so a release cut short by the end of the buffer still falls
    // to zero there.
    const long releaseLen = std::max(1L, total - gateEnd);

    // Filter, with the pad's own softening when none is asked for.
    Filter mode = t.filter;
    double cutoff = t.cut0, q = t.q;
    if (t.shape == Shape::Pad && mode == Filter::None) {
        mode = Filter::Low;
        // Follows the pitch within limits: a pad at 220 Hz is cut at 660 Hz, one at 100 Hz at 400
        // Hz.
        cutoff = std::clamp(t.hz0 * 3, 400.0, 2400.0);
        q = 0.6;
    }
    const bool sweeps = mode != Filter::None && t.cut1 > 0 && t.cutTime > 0;
    const long cutLen = std::max(1L, std::lround(t.cutTime * fs));
    const double cutStep = sweeps ? std::pow(t.cut1 / t.cut0, 1.0 / double(cutLen)) : 1.0;
    Svf svf;
    if (mode != Filter::None) svf.tune(cutoff, q, fs);

    // Start each wave at zero: a quarter into the triangle, half way through the saw.
    double phase = t.shape == Shape::Triangle ? 0.25 : t.shape == Shape::Saw ? 0.5 : 0.0;
    // Three saws start at scattered phases, so their jumps do not fall together at the start of
    // the note.
    double padPhase[3] = {0.5, 0.17, 0.83};
    const double padRatio[3] = {std::pow(2.0, -t.spread / 1200), 1.0, std::pow(2.0, t.spread / 1200)};
    // Layers of noise that start together would otherwise repeat one sequence and reinforce it.
    std::uint32_t rng = t.seedValue * 2654435761u ^ std::uint32_t(first * 40503u) ^ std::uint32_t(t.hz0 * 97);
    // The xorshift below would stay at zero for good if it started there.
    if (rng == 0) rng = 1;
    double held = 0;
    int metalIndex = 0;
    const auto& metalSeq = metalCycle();

    float* dst = out.data() + first;
    for (long i = 0; i < total; ++i) {
        // Envelope.
        double env;
        if (i < gateEnd) {
            if (i < attackLen)
                env = double(i) / attackLen;
            else {
                if (t.decay > 0)
                    decayLeft *= decayStep;
                else
                    decayLeft = 0;
                env = t.sustain + (1 - t.sustain) * decayLeft;
            }
        } else {
            if (levelAtGate < 0) {
                // Captured once when the gate closes, so the release begins at the level reached.
                // A gate of 5 ms within an attack of 10 ms releases from 0.5.
                levelAtGate = i < attackLen ? double(i) / attackLen : t.sustain + (1 - t.sustain) * decayLeft;
            }
            const double u = double(i - gateEnd) / releaseLen;
            env = levelAtGate * (1 - u) * (1 - u);
        }

        // Pitch.
        if (glides && i >= glideFrom && i < glideTo) hz *= glideStep;
        double f = hz;
        // Applied to f and not to hz, so arpeggio and vibrato leave the glide's own pitch
        // undisturbed.
        if (!arpRatio.empty()) f *= arpRatio[std::size_t((i / arpLen) % long(arpRatio.size()))];
        if (vibRange != 0 && i >= vibFrom) f *= 1 + vibRange * sinCycle(t.vibHz * double(i - vibFrom) / fs);
        // At most half a cycle per sample, so the two ranges that polyBlep corrects cannot
        // overlap.
        const double dt = std::min(f / fs, 0.5);

        // Oscillator.
        double v = 0;
        switch (t.shape) {
        case Shape::Square: {
            double d = t.duty0;
            if (t.duty1 >= 0) d += (t.duty1 - t.duty0) * std::min(1.0, double(i) / gateEnd);
            v = squareAt(phase, dt, std::clamp(d, 0.02, 0.98));
            phase += dt;
            break;
        }
        case Shape::Triangle:
            v = 4 * std::fabs(phase - 0.5) - 1;
            phase += dt;
            break;
        case Shape::Saw:
            v = sawAt(phase, dt);
            phase += dt;
            break;
        case Shape::Sine:
            v = sinCycle(phase);
            phase += f / fs;
            break;
        case Shape::Noise:
            phase += f / fs;
            // Draws a new value each time the phase wraps and holds it in between, so the pitch
            // sets how coarse the noise is; at the sample rate every sample is new. The first
            // sample draws too, or it would hold zero.
            if (phase >= 1 || i == 0) {
                rng ^= rng << 13, rng ^= rng >> 17, rng ^= rng << 5;
                held = (rng >> 8) * (2.0 / 16777216.0) - 1;
            }
            v = held;
            break;
        case Shape::Metal:
            // One cycle is all 31 steps, hence the factor: at 440 Hz the sequence moves 13640
            // steps a second, and the loop below can take several in one sample.
            phase += f * 31 / fs;
            while (phase >= 1) phase -= 1, metalIndex = (metalIndex + 1) % 31;
            v = metalSeq[std::size_t(metalIndex)];
            break;
        case Shape::Pad:
            for (int k = 0; k < 3; ++k) {
                const double pdt = std::min(f * padRatio[k] / fs, 0.5);
                v += sawAt(padPhase[k], pdt);
                padPhase[k] += pdt;
                if (padPhase[k] >= 1) padPhase[k] -= 1;
            }
            v *= 0.45;
            break;
        }
        if (phase >= 1) phase -= std::floor(phase);

        if (mode != Filter::None) {
            if (sweeps && i < cutLen) {
                cutoff *= cutStep;
                // The cutoff moves on every sample, but the filter is retuned only on every
                // eighth, which saves most of the tangents.
                if ((i & 7) == 0) svf.tune(cutoff, q, fs);
            }
            v = svf.run(v, mode);
        }
        // The quarter cycle makes the tremolo start at full level. A depth of 0.4 then swings the
        // gain between 1 and 0.6.
        if (t.tremDepth > 0) v *= 1 - t.tremDepth * (0.5 - 0.5 * sinCycle(t.tremHz * double(i) / fs + 0.25));
        dst[i] += float(v * env * t.level);
    }
}

// Rounds to the nearest sample; a negative length gives an empty buffer.
Mix::Mix(double seconds, int rate)
    : rate_(rate), samples_(std::size_t(std::max(0.0, seconds) * rate + 0.5)) {}

Mix& Mix::add(const Tone& tone) {
    render(tone, samples_, rate_);
    return *this;
}

Mix& Mix::echo(double delay, double feedback, double damping) {
    const std::size_t d = std::size_t(std::max(1.0, delay * rate_));
    double low = 0;
    for (std::size_t i = d; i < samples_.size(); ++i) {
        // Reads samples that already carry echo, so each repeat feeds the next. Unlike the loop's
        // echo, repeats past the end are lost.
        low += (1 - damping) * (samples_[i - d] - low);
        samples_[i] += float(feedback * low);
    }
    return *this;
}

void Mix::normalise(double peakDb) {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    // A silent buffer has no peak to scale by and is left alone.
    if (peak <= 0) return;
    const float scale = float(std::pow(10.0, peakDb / 20) / peak);
    for (float& s : samples_) s *= scale;
}

// Both fades follow half a cosine and start from exactly zero at the outermost sample. Each is
// capped at the buffer's length, so in a short sound they overlap.
void Mix::fadeEdges(double inMs, double outMs) {
    const std::size_t n = samples_.size();
    const std::size_t in = std::min(n, std::size_t(inMs * rate_ / 1000));
    const std::size_t out = std::min(n, std::size_t(outMs * rate_ / 1000));
    for (std::size_t i = 0; i < in; ++i) samples_[i] *= float(0.5 - 0.5 * std::cos(PI * double(i) / in));
    for (std::size_t i = 0; i < out; ++i)
        samples_[n - 1 - i] *= float(0.5 - 0.5 * std::cos(PI * double(i) / out));
}

void limit(std::vector<float>& samples, int rate, double ceilingDb, bool loop) {
    const std::size_t n = samples.size();
    if (n == 0) return;
    const float ceiling = float(std::pow(10.0, ceilingDb / 20));
    std::vector<float> gain(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float a = std::fabs(samples[i]);
        // The gain each sample needs on its own: with a ceiling of 0.5, a peak of 0.8 needs 0.625.
        gain[i] = a > ceiling ? ceiling / a : 1.0f;
    }
    // The gain falls over 2 ms before a peak (a backward pass) and recovers over 80 ms after it (a forward
    // pass); each pass only lowers the gain, so no sample ends above the ceiling. Round a loop, both
    // passes run twice so the gain at the join matches on both sides.
    const float attack = float(1 - std::exp(-1.0 / (0.002 * rate)));
    const float release = float(1 - std::exp(-1.0 / (0.08 * rate)));
    const std::size_t laps = loop ? 2 : 1;
    float g = 1;
    for (std::size_t k = 0; k < laps * n; ++k) {
        const std::size_t i = n - 1 - k % n;
        // The gain drifts back toward 1 but is capped by what this sample needs, so moving
        // backward draws a slope that leads down into each peak.
        g = std::min(gain[i], g + (1 - g) * attack);
        gain[i] = g;
    }
    g = 1;
    for (std::size_t k = 0; k < laps * n; ++k) {
        const std::size_t i = k % n;
        g = std::min(gain[i], g + (1 - g) * release);
        gain[i] = g;
    }
    for (std::size_t i = 0; i < n; ++i) samples[i] *= gain[i];
}

// The music flag chooses the loudness measure and also makes the limiter treat the buffer as a
// loop.
void loudnessTo(std::vector<float>& samples, int rate, double lufs, double ceilingDb, bool music) {
    const auto measure = [&] {
        return music ? loudness::integrated(samples, rate) : loudness::effect(samples, rate);
    };
    // Limiting takes a little loudness off, so the gain is found again a few times.
    for (int round = 0; round < 4; ++round) {
        const double now = measure();
        // Silence has no useful loudness, and the gain worked out from it would be enormous.
        if (now <= loudness::SILENT) return;
        const float gain = float(std::pow(10.0, (lufs - now) / 20));
        for (float& s : samples) s *= gain;
        limit(samples, rate, ceilingDb, music);
    }
}

// Changes the Mix itself before copying it out, so a second call would fade the edges again. The
// check for bad samples comes last to cover every stage.
art::Wave Mix::effect() {
    fadeEdges(2, 8);
    loudnessTo(samples_, rate_, EFFECT_LUFS, EFFECT_CEILING_DB, false);
    fadeEdges(2, 8);
    for (float s : samples_) {
        if (!std::isfinite(s)) {
            std::fprintf(stderr, "synth: an effect rendered a sample that is not a number\n");
            std::exit(1);
        }
    }
    return art::Wave{rate_, samples_};
}

} // namespace synth
