// HUD budget: one frame (update and render at 384 x 288) of a lit overworld area with the overlay and the
// buttons, the equipment screen open with its nine cells all showing their tooltips, and 40 floating
// texts kept alive.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Assets.h"
#include "BenchStore.h"
#include "GUI/CombatText.h"
#include "GUI/Treasure.h"
#include "GUI/inventory/InventoryIco.h"
#include "GUI/inventory/inventoryItem.h"
#include "GUI/inventory/paperDoll.h"
#include "GameWorld.h"
#include "ReferenceFrame.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/LevelDocument.h"

namespace {

// Builds one crowded interface scene up front, then times a step and a render of it per iteration.
// Equipment goes on through PlayerStats and Treasure before the world exists, the screen is
// flagged open before its paperDoll is added, and a few untimed steps let the cells appear before
// they are selected. The scene lives in the shared engine, so the loop drives it there and reads
// its counts through the world pointer.
void BM_HudFrame(benchmark::State& state) {
    bench::isolateStore();
    engine::log::setStderrLevel(engine::log::Level::Error);
    // The lambda captures nothing, so it can stay installed after this function returns.
    LevelDocument::source = [](std::string_view name) -> std::optional<std::string_view> {
        if (Assets::registry().contains(name)) return Assets::text(name);
        return std::nullopt;
    };
    engine::engine().setSize(384, 288);
    Global::alignX = 384, Global::alignY = 288;
    PlayerStats::statsReset();
    PlayerStats::Shadows = true;
    PlayerStats::Health = 80, PlayerStats::Stam = 100;
    // Each Treasure is a temporary destroyed within its own statement, so only what equipedSnaps
    // records outside it can last.
    for (const char* id : {"helm_07", "chest_07", "boots_07", "sword_03", "shield_01", "ring_01", "amulet_01",
                           "cape_01", "rune_str"})
        Treasure(0, 0, id, 6, false, false, false, false, "", false, 1, 2).equipedSnaps();

    auto world = std::make_shared<GameWorld>("ow_a09");
    engine::engine().setScene(world);
    engine::engine().switchScene();
    InventoryIco::open = true;
    world->add(std::make_shared<paperDoll>());
    for (int i = 0; i < 12; ++i) engine::engine().step(); // every cell made
    std::vector<inventoryItem*> cells;
    world->getClass(cells);
    for (inventoryItem* c : cells) c->selected = true; // each shows its tooltip

    engine::Canvas frame(384, 288);
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        // Tops the texts up before the step: with 37 alive, i runs 37 to 39 and adds three, at x
        // 250, 280 and 310, y 180.
        const int texts = world->classCount<CombatText>();
        for (int i = texts; i < 40; ++i)
            world->add(std::make_shared<CombatText>(40 + (i % 10) * 30, 60 + (i / 10) * 40, "123", i % 16));
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
    state.counters["cells"] = static_cast<double>(world->classCount<inventoryItem>());
    state.counters["texts"] = static_cast<double>(world->classCount<CombatText>());
    // The flag is static and outlives this run, so it is cleared for whatever runs next in the
    // process.
    InventoryIco::open = false;
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

} // namespace
