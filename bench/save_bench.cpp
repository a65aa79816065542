// The full save of the character and run, and the end-of-frame commit that writes it to the file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchStore.h"
#include "Main.h"
#include "engine/Engine.h"
#include "mechanics/PlayerStats.h"
#include "scripts/saveGame.h"

namespace {

void BM_SaveAndCommit(benchmark::State& state) {
    bench::isolateStore();
    Main::registerFrameServices(); // the store's end-of-frame commit, as start-up registers it
    PlayerStats::statsReset();
    saveGame::resetEnemies(); // a store of realistic size
    saveGame::save();
    saveGame::exitSave();
    for (auto _ : state) {
        ++PlayerStats::coins;
        saveGame::save();
        engine::Engine::get().step(); // the commit runs after the update
    }
    state.counters["keys"] = static_cast<double>(saveGame::store().size());
}
BENCHMARK(BM_SaveAndCommit)->Unit(benchmark::kMicrosecond);

void BM_SaveOnly(benchmark::State& state) {
    bench::isolateStore();
    PlayerStats::statsReset();
    for (auto _ : state) saveGame::save();
    saveGame::exitSave();
}
BENCHMARK(BM_SaveOnly)->Unit(benchmark::kMicrosecond);

} // namespace
