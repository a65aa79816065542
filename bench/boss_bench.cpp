// Boss floors at their peak: one full frame (update and render at 384 x 288) of a lit 384 x 384 floor
// with the hero (who never falls) and a boss at its busiest: a turret in the middle of its barrage (~100
// shots in flight), or a skeleton king whose room is full to the summon cap (64 enemies, its minions
// chasing).
#include <benchmark/benchmark.h>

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
    for (auto _ : state) {
        everything();
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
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
