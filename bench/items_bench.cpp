// Item budgets: generating every catalogue identifier with every pair of affix indexes, and one frame
// (update and render at 384 x 288) of 40 opened loots, 10 of them showing their tooltips.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GUI/Treasure.h"
#include "GUI/inventory/itemList.h"
#include "ReferenceFrame.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

namespace {

// Measures item generation through the static state of itemList, and then a crowd of loots in a
// local scene that the benchmark updates and renders itself. The first walks the whole catalogue
// in each iteration; the second lets the loots open untimed before heroes step onto some of them,
// and times frames only after that.
void BM_ItemGenerationEveryIdAndAffix(benchmark::State& state) {
    const auto ids = itemList::ids();
    std::int64_t items = 0;
    for (auto _ : state) {
        for (std::string_view id : ids)
            for (int prefix = -1; prefix <= 5; ++prefix)
                for (int sufix = -1; sufix <= 5; ++sufix) {
                    // Results land in static fields shared by all items, so each is cleared before
                    // the next. Indexes -1 to 5 give 7 x 7 = 49 items per identifier.
                    itemList::itemReset();
                    itemList::itemGeneration(id, prefix, sufix, 3);
                    benchmark::DoNotOptimize(itemList::damage);
                    ++items;
                }
    }
    // A total over all iterations, from which the library derives items per second.
    state.SetItemsProcessed(items);
}
BENCHMARK(BM_ItemGenerationEveryIdAndAffix)->Unit(benchmark::kMicrosecond);

// Only a type and a hitbox, with no update or render of its own, so it adds little to the frame.
struct Hero : engine::Entity {
    Hero(double x, double y) : Entity(x, y) {
        setType("player");
        setHitbox(16, 16, 8, 16);
    }
};

void BM_FrameOfFortyOpenLoots(benchmark::State& state) {
    engine::log::setStderrLevel(engine::log::Level::Error);
    engine::engine().setSize(384, 288);
    Global::levelWidth = 384, Global::levelHeight = 288;
    PlayerStats::statsReset();
    engine::Scene scene;
    const auto ids = itemList::ids();
    auto step = [&scene] {
        scene.update();
        scene.updateLists();
    };
    std::vector<std::pair<int, int>> spots;
    for (int i = 0; i < 40; ++i) {
        // Eight columns by five rows: i = 13 lands at 244, 92, and the last, i = 39, at 332, 248,
        // inside the canvas.
        const int x = 24 + (i % 8) * 44, y = 40 + (i / 8) * 52;
        spots.emplace_back(x, y);
        scene.add(
            std::make_shared<Treasure>(x, y, std::string(ids[static_cast<std::size_t>(i * 4) % ids.size()]),
                                       i % 12, false, false, false, false, "", false, i % 6, (i + 3) % 6));
    }
    scene.updateLists();
    for (int i = 0; i < 60; ++i) step(); // opened: nothing stood on them
    // Heroes step onto every fourth loot, which then shows its tooltip.
    for (int i = 0; i < 40; i += 4) scene.add(std::make_shared<Hero>(spots[i].first, spots[i].second));
    step();
    engine::Canvas canvas(384, 288);
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        scene.update();
        scene.updateLists();
        scene.render(canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
    ref.report(state);
    // Read after the timed frames; the cast skips the heroes, which share the scene.
    int shown = 0;
    for (engine::Entity* e : scene.entities())
        if (auto* t = dynamic_cast<Treasure*>(e)) shown += t->tooltipShown;
    state.counters["tooltips"] = shown;
}
BENCHMARK(BM_FrameOfFortyOpenLoots)->Unit(benchmark::kMicrosecond);

} // namespace
