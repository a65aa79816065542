// Boss floors at their peak: one full frame (update and render at 384 x 288) of a lit 384 x 384 floor
// with the hero (who never falls) and a boss at its busiest: a turret in the middle of its barrage (~100
// shots in flight), the same with forty enemies about (the busiest scene of play), or a skeleton king
// whose room is full to the summon cap (64 enemies, its minions chasing). Besides the mean, each reports
// the median frame and the 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchFloor.h"
#include "BenchStore.h"
#include "GameWorld.h"
#include "ReferenceFrame.h"
#include "SoundPlayer.h"
#include "character/Player.h"
#include "enemies/bosses/Leontocephaline.h"
#include "enemies/bosses/SkeletonKing.h"
#include "enemies/level_03/SkelMinion.h"
#include "enemies/level_06/Demon.h"
#include "enemies/level_06/DemonKnight.h"
#include "enemies/level_06/DemonMystic.h"
#include "enemies/level_06/Fetus.h"
#include "enemies/level_06/Shades.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "mechanics/Heart.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/LevelDocument.h"

namespace {

constexpr int kSize = 384, kW = 384, kH = 288;

struct Setup {
    std::string doc = bench::openFloor(kSize, kSize, "TILES_06");
    Setup() {
        bench::isolateStore();
        engine::log::setStderrLevel(engine::log::Level::Error);
        SoundPlayer::init();
        LevelDocument::source = [this](std::string_view name) -> std::optional<std::string_view> {
            if (name == "l06_23") return std::string_view(doc);
            return std::nullopt;
        };
        PlayerStats::statsReset();
        PlayerStats::Shadows = true;
        engine::engine().setSize(kW, kH);
    }
};

GameWorld& floorWithHero() {
    static Setup setup;
    (void)setup;
    engine::engine().setScene(std::make_shared<GameWorld>("l06_23"));
    engine::engine().switchScene();
    auto& world = *dynamic_cast<GameWorld*>(engine::engine().scene());
    world.player->x = Global::MouseX = kSize / 2;
    world.player->y = Global::MouseY = kSize - 40;
    return world;
}

void frames(benchmark::State& state, GameWorld& world, int warmUp, const std::function<void()>& hold) {
    engine::Canvas frame(kW, kH);
    // The hero never falls: the frame stays the same floor.
    const auto everything = [&] {
        world.player->heart->HP = world.player->heart->MaxHP;
        hold();
    };
    for (int i = 0; i < warmUp; ++i) {
        everything();
        engine::engine().step();
    }
    const bench::reference::VersusReference ref;
    std::vector<double> times; // each frame's, for the median and the 99th percentile
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        everything();
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    ref.report(state);
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median us"] = times[times.size() / 2];
        state.counters["p99 us"] = times[times.size() * 99 / 100];
    }
    state.counters["entities"] = static_cast<double>(world.count());
}

void BM_BarrageFrame(benchmark::State& state) {
    GameWorld& world = floorWithHero();
    auto boss = world.create<Leontocephaline>(kSize / 2, 120);
    boss->begin = true;
    // Held inside its barrage: about a hundred shots stay in flight.
    frames(state, world, 100, [&] {
        if (boss->CombatCounter > 0.4 || boss->CombatCounter < -0.5) boss->CombatCounter = 0.4;
    });
}
BENCHMARK(BM_BarrageFrame)->Unit(benchmark::kMicrosecond);

// The busiest scene of play: that barrage with forty alerted enemies of the floor's theme about the hero.
void BM_BarrageWithFortyFrame(benchmark::State& state) {
    GameWorld& world = floorWithHero();
    auto boss = world.create<Leontocephaline>(kSize / 2, 120);
    boss->begin = true;
    using Make = std::function<std::shared_ptr<Enemy>(int, int)>;
    const std::vector<Make> kinds{
        [](int x, int y) { return std::make_shared<DemonKnight>(x, y); },
        [](int x, int y) { return std::make_shared<Demon>(x, y); },
        [](int x, int y) { return std::make_shared<Shades>(x, y); },
        [](int x, int y) { return std::make_shared<Fetus>(x, y); },
        [](int x, int y) { return std::make_shared<DemonMystic>(x, y); },
    };
    std::vector<std::shared_ptr<Enemy>> foes;
    for (int i = 0; i < 40; ++i)
        foes.push_back(world.add(
            kinds[static_cast<std::size_t>(i) % kinds.size()](40 + (i % 10) * 32, 200 + (i / 10) * 30)));
    frames(state, world, 100, [&] {
        if (boss->CombatCounter > 0.4 || boss->CombatCounter < -0.5) boss->CombatCounter = 0.4;
        for (auto& e : foes) e->alerted = true, e->stopAlert = 2;
    });
}
BENCHMARK(BM_BarrageWithFortyFrame)->Unit(benchmark::kMicrosecond);

void BM_SummonCapFrame(benchmark::State& state) {
    GameWorld& world = floorWithHero();
    auto king = world.create<SkeletonKing>(kSize / 2, 120);
    king->begin = true;
    for (int i = 0; i < 63; ++i) world.create<SkelMinion>(40 + (i % 9) * 36, 60 + (i / 9) * 40);
    // Held in its rest, summoning on every pose, at the cap.
    frames(state, world, 60, [&] {
        if (king->changeTimer > 0 || king->changeTimer < -140) king->changeTimer = 0;
    });
}
BENCHMARK(BM_SummonCapFrame)->Unit(benchmark::kMicrosecond);

} // namespace
