#pragma once
// The yardstick every frame benchmark is read against: the synthetic frame (SyntheticFrame.h) drawn as
// plain C loops over the same data, one pixel at a time, with the renderer's arithmetic written out
// (nearest sampling, 16.16 tints, exact /255 rounding) and no abstraction: no graphics objects, no row
// kernels, no vector lanes. It draws the very pixels the engine draws.
//
// `VersusReference` reports a benchmark's time per iteration as a multiple of a reference frame timed
// just before and just after it (counter "x ref"), so figures from a busy, swinging machine compare.
#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "SyntheticFrame.h"

namespace bench::reference {

struct Frame {
    Frame();
    void draw();

    std::vector<std::uint32_t> screen, overlay;
    std::vector<std::uint32_t> tiles, sheet, light; // 128 x 128, 64 x 16, 96 x 96
    std::vector<int> cells[synthetic::kLayers];
    std::vector<synthetic::Sprite> sprites;
    std::vector<double> timers; // each sprite's animation
    std::vector<int> frames;
};

// The median time of a reference frame over a short burst, in seconds.
double frameSeconds();

// Made just before a benchmark's loop and reported just after it: the loop's wall time per iteration
// divided by the reference frame's (the mean of bursts timed before and after).
class VersusReference {
  public:
    VersusReference();
    // Stand-ins for state.PauseTiming() / ResumeTiming(), so the paused time is left out here too.
    void pause(benchmark::State& state);
    void resume(benchmark::State& state);
    void report(benchmark::State& state) const;

  private:
    double before_, paused_ = 0;
    std::chrono::steady_clock::time_point start_, pausedAt_;
};

} // namespace bench::reference
