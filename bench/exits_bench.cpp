// Exit and population budgets: the frame in which a stairs exit takes the hero to the next dungeon floor
// (the old scene emptied, the floor parsed and built, both spawners populating it), and one `reroll` in
// a level with few free points, or none (an attempt that spends its 200 draws and gives up).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Assets.h"
#include "BenchStore.h"
#include "GameWorld.h"
#include "Main.h"
#include "StartState.h"
#include "character/Player.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "mechanics/Enemie_Spawner.h"
#include "mechanics/Exit.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/LevelDocument.h"

namespace {

// A 256 x 256 floor walled everywhere but `pockets` clear 48 x 48 rooms along the diagonal.
std::string walledLevel(int pockets) {
    std::string grid;
    for (int row = 0; row < 32; ++row) {
        if (row) grid += '\n';
        for (int col = 0; col < 32; ++col) {
            bool open = false;
            for (int p = 0; p < pockets; ++p) {
                const int at = 5 + p * 8; // cells 5..10, 13..18, ...
                open = open || (row >= at && row < at + 6 && col >= at && col < at + 6);
            }
            grid += open ? '0' : '1';
        }
    }
    return "<level width=\"256\" height=\"256\" TileSet=\"TILES_03\" PitLevel=\"none\" BridgeGrid=\"False\" "
           "Darkness=\".08\"><grid>" +
           grid + "</grid><entities/><exits/><doors/></level>";
}

struct Setup {
    std::string few = walledLevel(2), none = walledLevel(0);
    Setup() {
        bench::isolateStore();
        engine::log::setStderrLevel(engine::log::Level::Error);
        Main::startUp(1);
        LevelDocument::source = [this](std::string_view name) -> std::optional<std::string_view> {
            if (name == "l03_90") return std::string_view(few);
            if (name == "l03_91") return std::string_view(none);
            if (Assets::registry().contains(name)) return Assets::text(name);
            return std::nullopt;
        };
        PlayerStats::statsReset();
        PlayerStats::tileMap = "TILES_03";
        PlayerStats::userCharacter = "Bench";
        engine::engine().setSize(384, 288);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void enter(const std::string& level) {
    engine::engine().setScene(std::make_shared<GameWorld>(level, PlayerStats::userCharacter));
    engine::engine().switchScene();
}

// From the middle floor of the third layout family down to the next: an ordinary floor, so both
// spawners populate it.
void BM_StairsLevelChange(benchmark::State& state) {
    setup();
    std::size_t entities = 0;
    for (auto _ : state) {
        state.PauseTiming();
        enter("l03_04");
        auto* world = dynamic_cast<GameWorld*>(engine::engine().scene());
        auto exit = std::make_shared<Exit>(64, 64, "l03_05", "", "stairs");
        exit->exitReady = 0;
        exit->stairsCounter = 0.04; // the 25th frame of the descent
        world->add(exit);
        world->updateLists();
        exit->setType("exit");
        world->player->x = 72, world->player->y = 80;
        state.ResumeTiming();
        exit->update();
        engine::engine().switchScene();
        benchmark::DoNotOptimize(engine::engine().scene());
        entities = engine::engine().scene()->count();
    }
    state.counters["entities"] = static_cast<double>(entities);
    const auto* now = dynamic_cast<const GameWorld*>(engine::engine().scene());
    state.counters["arrived"] = now && now->level && now->level->source == "l03_05";
}
BENCHMARK(BM_StairsLevelChange)->Unit(benchmark::kMicrosecond);

// Argument 1: two small rooms in a walled floor (most draws land on a wall); 0: none, every call spends
// the whole draw limit.
void BM_RerollFewFreePoints(benchmark::State& state) {
    setup();
    enter(state.range(0) ? "l03_90" : "l03_91");
    auto spawner = engine::engine().scene()->create<Enemie_Spawner>(0, 0);
    engine::engine().scene()->updateLists();
    spawner->setHitbox(32, 32);
    int found = 0;
    for (auto _ : state) found += spawner->reroll();
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RerollFewFreePoints)->ArgName("rooms")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
