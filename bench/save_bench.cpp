// The full save of the character and run, the end-of-frame commit that writes it to the file, and the
// commit of a level change, which also folds the journal into the file (budget: with the level change
// itself, under 1 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchStore.h"
#include "Main.h"
#include "engine/Engine.h"
#include "mechanics/PlayerStats.h"
#include "scripts/StoreKeys.h"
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

// Argument 1: the run progress saved as a level begins (saveGameworld) and the frame's commit, which then
// folds the journal into the file; 0: the same keys written and committed without the fold, the yardstick.
// Before each, a level's worth of play (a minute of frames, each changing a few keys) fills the journal.
void BM_LevelChangeCommit(benchmark::State& state) {
    bench::isolateStore();
    Main::registerFrameServices();
    PlayerStats::statsReset();
    saveGame::resetEnemies();
    saveGame::save();
    saveGame::exitSave();
    const auto progress = storekeys::keysOf(storekeys::SaveGameworld);
    for (auto _ : state) {
        state.PauseTiming();
        for (int frame = 0; frame < 60; ++frame) {
            ++PlayerStats::coins;
            saveGame::saveVar("coins", PlayerStats::coins);
            saveGame::saveVar("lastX", frame);
            engine::Engine::get().step();
        }
        ++PlayerStats::dungeonLevel;
        state.ResumeTiming();
        if (state.range(0)) {
            saveGame::saveGameworld();
        } else {
            for (const std::string& key : progress) saveGame::saveVar(key, PlayerStats::dungeonLevel);
        }
        engine::Engine::get().step();
    }
    saveGame::exitSave();
}
BENCHMARK(BM_LevelChangeCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveOnly(benchmark::State& state) {
    bench::isolateStore();
    PlayerStats::statsReset();
    for (auto _ : state) saveGame::save();
    saveGame::exitSave();
}
BENCHMARK(BM_SaveOnly)->Unit(benchmark::kMicrosecond);

} // namespace
