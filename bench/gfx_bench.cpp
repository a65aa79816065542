// Renderer budgets: one full 384x288 frame (four 48x36-cell tile layers, 300 alpha sprites, the lighting
// overlay with a busy scene's twelve lights), its parts, the same frame as plain loops (the reference every
// frame benchmark is read against) and the x4 upscale of the framebuffer.
#include <benchmark/benchmark.h>

#include "ReferenceFrame.h"
#include "SyntheticFrame.h"
#include "engine/Canvas.h"
#include "engine/gfx/Present.h"

namespace {

using bench::synthetic::Frame;

void BM_FullFrame(benchmark::State& state) {
    Frame f;
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        f.draw();
        benchmark::DoNotOptimize(f.screen.data());
    }
    ref.report(state);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond);

// The yardstick: the full frame as plain loops. "differing pixels" counts where its first frame and the
// engine's first frame differ (0: both draw the same picture).
void BM_ReferenceFrame(benchmark::State& state) {
    Frame engineFrame;
    bench::reference::Frame f;
    engineFrame.draw();
    f.draw();
    int differ = 0;
    for (std::size_t p = 0; p < f.screen.size(); ++p) differ += f.screen[p] != engineFrame.screen.data()[p];
    for (auto _ : state) {
        f.draw();
        benchmark::DoNotOptimize(f.screen.data());
    }
    state.counters["differing pixels"] = differ;
}
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMicrosecond);

// The full frame's parts on their own: 0 the tile layers, 1 the sprites, 2 the lights painted on the
// overlay, 3 the overlay subtracted from the screen.
void BM_FramePart(benchmark::State& state) {
    Frame f;
    f.draw();
    void (Frame::*const parts[4])() = {&Frame::drawTiles, &Frame::drawSprites, &Frame::paintLights,
                                       &Frame::drawOverlay};
    const auto part = parts[state.range(0)];
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        (f.*part)();
        benchmark::DoNotOptimize(f.screen.data());
    }
    ref.report(state);
}
BENCHMARK(BM_FramePart)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_Upscale4(benchmark::State& state) {
    Frame f;
    f.draw();
    engine::Canvas window;
    for (auto _ : state) {
        engine::gfx::upscale(f.screen, window, 4);
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(BM_Upscale4)->Unit(benchmark::kMicrosecond);

} // namespace
