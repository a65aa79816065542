#pragma once
// How loud a sound is, as a listener hears it: K-weighted loudness (ITU-R BS.1770, one channel) with its
// block gating, plus plain peak and RMS levels and the level where a looped track joins its start. The
// generator balances the effects and the music with it, and the sound check measures what ships.
#include <vector>

namespace loudness {

// The level of silence, in place of minus infinity.
constexpr double SILENT = -200;

// Gated loudness in LUFS over blocks of `blockSeconds` with 75 % overlap (a sound shorter than one block
// is one block): blocks under -70 LUFS, then blocks more than 10 LU under the rest, are left out.
double gated(const std::vector<float>& samples, int rate, double blockSeconds);
// A track's integrated loudness: 400 ms blocks.
double integrated(const std::vector<float>& samples, int rate);
// An effect's loudness: 100 ms blocks, so that a short hit is measured over the time it sounds.
double effect(const std::vector<float>& samples, int rate);

double peakDb(const std::vector<float>& samples);
double rmsDb(const std::vector<float>& samples);
// The quietest RMS level (dBFS) of the windows of `windowSeconds` that end or begin at the loop point, or
// span it with the end wrapped onto the start: a dip at the join shows here.
double joinDb(const std::vector<float>& samples, int rate, double windowSeconds);

} // namespace loudness
