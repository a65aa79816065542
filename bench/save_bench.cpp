// The full save of the character and run, and the end-of-frame commit that writes it to the file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "mechanics/PlayerStats.h"
#include "scripts/saveGame.h"

namespace {

// The benchmark writes a store of its own under a temporary data directory.
void isolate() {
    static const bool done = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vh2bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) setenv("XDG_DATA_HOME", tmpl.c_str(), 1);
        return true;
    }();
    (void)done;
}

void BM_SaveAndCommit(benchmark::State& state) {
    isolate();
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
    isolate();
    PlayerStats::statsReset();
    for (auto _ : state) saveGame::save();
    saveGame::exitSave();
}
BENCHMARK(BM_SaveOnly)->Unit(benchmark::kMicrosecond);

} // namespace
