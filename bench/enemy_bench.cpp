// Enemy budget: one full frame (update and render at 384 x 288) of a lit 384 x 384 floor with a hero and
// N alerted enemies of mixed kinds chasing, striking, casting and shooting, for N = 10, 40 and 160, and the
// curve from 0 to 320 (with those three). The probes dominate (up to 30 collision queries per enemy a
// frame); the cost should grow linearly with N.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchFloor.h"
#include "BenchStore.h"
#include "GameWorld.h"
#include "LightingSystem/Lighting.h"
#include "ReferenceFrame.h"
#include "SoundPlayer.h"
#include "enemies/level_01/Humanoid.h"
#include "enemies/level_02/Evil_Spirit.h"
#include "enemies/level_03/SkelArcher.h"
#include "enemies/level_03/SkelKnight.h"
#include "enemies/level_03/Zombie.h"
#include "enemies/level_04/Snake.h"
#include "enemies/level_06/DemonKnight.h"
#include "enemies/level_07/Beast.h"
#include "enemies/level_07/Slime.h"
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

// The hero as the enemies see it: a "player" box with a heart that never runs out.
struct Target : engine::Entity {
    std::shared_ptr<Heart> heart;
    Target(int px, int py) {
        x = px, y = py;
        setHitbox(8, 12, 4, 12);
        setType("player");
        heart = std::make_shared<Heart>(px, py, this, 8, 12, 1e12, "player");
    }
    void added() override { scene()->add(heart); }
    void update() override {
        heart->HP = 1e12;
        Global::PlayerX = static_cast<int>(x), Global::PlayerY = static_cast<int>(y);
    }
};

struct Setup {
    std::string doc = bench::openFloor(kSize, kSize, "TILES_03");
    Setup() {
        bench::isolateStore();
        engine::log::setStderrLevel(engine::log::Level::Error);
        SoundPlayer::init();
        LevelDocument::source = [this](std::string_view name) -> std::optional<std::string_view> {
            if (name == "l03_05") return std::string_view(doc);
            return std::nullopt;
        };
        PlayerStats::statsReset();
        PlayerStats::Shadows = true;
        engine::engine().setSize(kW, kH);
    }
};

void BM_EnemyFrame(benchmark::State& state) {
    static Setup setup;
    (void)setup;
    engine::engine().setScene(std::make_shared<GameWorld>("l03_05"));
    engine::engine().switchScene();
    auto& world = *dynamic_cast<GameWorld*>(engine::engine().scene());
    // The stand-in takes the hero's place: nothing else of type "player" stays.
    for (engine::Entity* e : std::vector<engine::Entity*>(world.typeList("player"))) world.remove(e);
    world.create<Target>(kSize / 2, kSize / 2);

    using Make = std::function<std::shared_ptr<Enemy>(int, int)>;
    const std::vector<Make> kinds{
        [](int x, int y) { return std::make_shared<Zombie>(x, y); },
        [](int x, int y) { return std::make_shared<Beast>(x, y); },
        [](int x, int y) { return std::make_shared<Snake>(x, y); },
        [](int x, int y) { return std::make_shared<SkelKnight>(x, y); },
        [](int x, int y) { return std::make_shared<DemonKnight>(x, y); },
        [](int x, int y) { return std::make_shared<Slime>(x, y); },
        [](int x, int y) { return std::make_shared<Evil_Spirit>(x, y); },
        [](int x, int y) { return std::make_shared<SkelArcher>(x, y); },
    };
    std::vector<std::shared_ptr<Enemy>> foes;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        // On a ring about the hero, so the melee kinds close in and strike while the others shoot.
        const double a = 6.2831853 * i / n, r = 60 + (i % 4) * 30;
        auto e = kinds[static_cast<std::size_t>(i) % kinds.size()](
            static_cast<int>(kSize / 2 + r * std::cos(a)), static_cast<int>(kSize / 2 + r * std::sin(a)));
        world.add(e);
        foes.push_back(e);
    }
    auto alert = [&] {
        for (auto& e : foes) e->alerted = true, e->stopAlert = 2;
    };
    engine::Canvas frame(kW, kH);
    for (int i = 0; i < 120; ++i) {
        alert();
        engine::engine().step();
    }
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        alert();
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
    state.counters["entities"] = static_cast<double>(world.count());
}
BENCHMARK(BM_EnemyFrame)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);
// The same floor's curve over the number of enemies.
BENCHMARK(BM_EnemyFrame)
    ->Name("BM_EnemyCurve")
    ->ArgName("enemies")
    ->Arg(0)
    ->Arg(80)
    ->Arg(320)
    ->Unit(benchmark::kMicrosecond);

// Armed humans: one full frame of the floor with 12 of them fighting about the hero, every name of the
// first themes (melee, scouts and mages), each drawing its whole rig.
void BM_HumanFloorFrame(benchmark::State& state) {
    static Setup setup;
    (void)setup;
    engine::engine().setScene(std::make_shared<GameWorld>("l03_05"));
    engine::engine().switchScene();
    auto& world = *dynamic_cast<GameWorld*>(engine::engine().scene());
    for (engine::Entity* e : std::vector<engine::Entity*>(world.typeList("player"))) world.remove(e);
    world.create<Target>(kSize / 2, kSize / 2);
    const char* names[] = {"Beggar",       "Thief",    "Scout",         "Knight",
                           "Mage",         "Wanderer", "Blue Knight",   "Gold Knight",
                           "Master Scout", "Warlock",  "Castle Knight", "Master Beggar"};
    std::vector<std::shared_ptr<Enemy>> foes;
    for (int i = 0; i < 12; ++i) {
        const double a = 6.2831853 * i / 12, r = 40 + (i % 3) * 20;
        auto e = std::make_shared<Humanoid>(static_cast<int>(kSize / 2 + r * std::cos(a)),
                                            static_cast<int>(kSize / 2 + r * std::sin(a)), names[i]);
        world.add(e);
        foes.push_back(e);
    }
    auto alert = [&] {
        for (auto& e : foes) e->alerted = true, e->stopAlert = 2;
    };
    engine::Canvas frame(kW, kH);
    for (int i = 0; i < 120; ++i) {
        alert();
        engine::engine().step();
    }
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        alert();
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
    state.counters["entities"] = static_cast<double>(world.count());
}
BENCHMARK(BM_HumanFloorFrame)->Unit(benchmark::kMicrosecond);

} // namespace
