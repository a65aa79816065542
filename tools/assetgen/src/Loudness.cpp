/*
 * Measures levels of mono float samples, with full scale at 1. The gated measure filters the sound
 * through two stages, averages its energy over overlapping blocks and drops the quiet blocks in
 * two passes; the track and effect measures differ just in block length. The peak, RMS and join
 * levels work on the unfiltered samples. Silence or empty input gives the SILENT value.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace loudness {

namespace {

constexpr double PI = 3.14159265358979323846;

// Coefficients are already divided by a0. The last two inputs and outputs live in the struct, so
// each signal needs its own fresh filter.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K-weighting at any rate: a high shelf (+4 dB above about 1.7 kHz, the head's
// effect) and a high pass (the ear's loss of the lowest bass), from their analogue prototypes.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // The tangent compensates for the frequency warping of the digital form, so the corner stays
    // at f0 at any rate.
    const double k = std::tan(PI * f0 / rate), vh = std::pow(10.0, gainDb / 20),
                 vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(PI * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// Mean square 1 gives -0.691; zero is caught before the logarithm.
double toLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : SILENT;
}

} // namespace

double gated(const std::vector<float>& samples, int rate, double blockSeconds) {
    if (samples.empty() || rate <= 0) return SILENT;
    Biquad a = shelf(rate), b = highPass(rate);
    std::vector<double> z(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double k = b.run(a.run(samples[i]));
        z[i] = k * k;
    }
    // At 48000 Hz, 0.4 s gives blocks of 19200 and steps of 4800. The minimum of 1 keeps the loop
    // moving at tiny lengths.
    const std::size_t block = std::max<std::size_t>(1, std::size_t(blockSeconds * rate));
    const std::size_t step = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    if (z.size() <= block) {
        double sum = 0;
        for (double v : z) sum += v;
        blocks.push_back(sum / double(z.size()));
    } else {
        // Running sums make each block's energy one subtraction. A tail too short to fill a block
        // is not measured.
        std::vector<double> prefix(z.size() + 1, 0);
        for (std::size_t i = 0; i < z.size(); ++i) prefix[i + 1] = prefix[i] + z[i];
        for (std::size_t start = 0; start + block <= z.size(); start += step)
            blocks.push_back((prefix[start + block] - prefix[start]) / double(block));
    }
    // Averages energies, not decibels, and gives 0 when no block passes the gate.
    const auto meanOver = [&](double gateLufs) {
        double sum = 0;
        int n = 0;
        for (double m : blocks)
            if (toLufs(m) > gateLufs) sum += m, ++n;
        return n ? sum / n : 0.0;
    };
    const double absolute = meanOver(-70);
    if (absolute <= 0) return SILENT;
    // The second gate hangs on the first result: a mean of -20 LUFS sets it at -30.
    return toLufs(meanOver(toLufs(absolute) - 10));
}

double integrated(const std::vector<float>& samples, int rate) {
    return gated(samples, rate, 0.4);
}

double effect(const std::vector<float>& samples, int rate) {
    return gated(samples, rate, 0.1);
}

double peakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak > 0 ? 20 * std::log10(double(peak)) : SILENT;
}

double rmsDb(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return sum > 0 ? 10 * std::log10(sum / double(samples.size())) : SILENT;
}

double joinDb(const std::vector<float>& samples, int rate, double windowSeconds) {
    const std::size_t n = samples.size(), w = std::min(n, std::size_t(windowSeconds * rate));
    // Also keeps an empty sound from reaching the modulo by n.
    if (w == 0) return SILENT;
    double quietest = 0;
    bool first = true;
    // Windows that end at the loop point, straddle it, and begin at it.
    for (std::size_t back : {w, w / 2, std::size_t(0)}) {
        double sum = 0;
        for (std::size_t i = 0; i < w; ++i) {
            // With n = 10 and w = 4, the three passes read samples 6-9, then 8, 9, 0, 1, then 0-3.
            const float s = samples[(n - back + i) % n];
            sum += double(s) * s;
        }
        const double db = sum > 0 ? 10 * std::log10(sum / double(w)) : SILENT;
        if (first || db < quietest) quietest = db, first = false;
    }
    return quietest;
}

} // namespace loudness
