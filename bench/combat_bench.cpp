// Combat budgets: one full frame (update and render at 384 x 288) of 30 fighters in melee with their hit
// lines; of a lit floor with 200 arrows in flight, 300 particles (effects, sparks, prints, gibs) and 20
// lit bolts; and of that floor again after 2000 bolts have come and gone (their lights stay listed,
// marked removed).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchFloor.h"
#include "BenchStore.h"
#include "FX/Effect.h"
#include "FX/FootPrint.h"
#include "FX/Gibs.h"
#include "FX/SwordBuff.h"
#include "GameWorld.h"
#include "LightingSystem/Lighting.h"
#include "ReferenceFrame.h"
#include "SoundPlayer.h"
#include "character/Player.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Arrow.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Level.h"
#include "scripts/LevelDocument.h"

namespace {

constexpr int kW = 384, kH = 288;

std::shared_ptr<const engine::Canvas> lightImage() {
    auto c = std::make_shared<engine::Canvas>(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const double d = std::hypot(x - 47.5, y - 47.5) / 48;
            c->setPixel(x, y, d >= 1 ? 0 : static_cast<std::uint32_t>(255 * (1 - d)) << 24);
        }
    return c;
}

// A fighter that only fights: it swings at whatever stands before it, forever (its hit points do not
// run out in a benchmark's time).
struct Brawler : engine::Entity {
    std::shared_ptr<Heart> heart;
    std::shared_ptr<Combat> combat;
    Brawler(int px, int py, const std::string& side, const std::string& facing) {
        x = px, y = py;
        setHitbox(8, 12, 4, 12);
        setType(side);
        heart = std::make_shared<Heart>(px, py, this, 8, 12, 1e9, side);
        combat = std::make_shared<Combat>(px, py, 10, 100, this, side, 0.08);
        combat->dir = facing;
    }
    void added() override {
        scene()->add(heart);
        scene()->add(combat);
    }
    void update() override {
        combat->enemyCheck = true;
        combat->STAM = combat->MaxStam;
    }
};

struct Setup {
    std::string doc = bench::openFloor(kW, kH, "TILES_01");
    Setup() {
        bench::isolateStore();
        engine::log::setStderrLevel(engine::log::Level::Error);
        SoundPlayer::init();
        LevelDocument::source = [this](std::string_view name) -> std::optional<std::string_view> {
            if (name == "l01_05") return std::string_view(doc);
            return std::nullopt;
        };
        PlayerStats::statsReset();
        PlayerStats::Shadows = true;
        engine::engine().setSize(kW, kH);
        Global::PlayerX = kW / 2, Global::PlayerY = kH / 2;
    }
};

GameWorld& freshFloor() {
    static Setup setup;
    (void)setup;
    engine::engine().setScene(std::make_shared<GameWorld>("l01_05"));
    engine::engine().switchScene();
    GameWorld& world = *dynamic_cast<GameWorld*>(engine::engine().scene());
    world.lighting->light->setSource(lightImage());
    world.lighting->light->centerOrigin();
    return world;
}

void BM_MeleeFrame(benchmark::State& state) {
    GameWorld& world = freshFloor();
    // Fifteen pairs face to face, 10 px apart: every swing's line crosses the other's heart.
    for (int i = 0; i < 15; ++i) {
        const int x = 40 + (i % 5) * 64, y = 60 + (i / 5) * 80;
        world.create<Brawler>(x, y, "player", "right");
        world.create<Brawler>(x + 10, y, "enemy", "left");
    }
    engine::Canvas frame(kW, kH);
    for (int i = 0; i < 60; ++i) engine::engine().step();
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
    state.counters["entities"] = static_cast<double>(world.count());
}
BENCHMARK(BM_MeleeFrame)->Unit(benchmark::kMicrosecond);

// Arrows in twenty lanes 10 px apart (over the upper 200 px; the bolts orbit below), evenly spaced along
// each lane (ten to a lane for 200, twenty 19 px apart for 400), all flying right at one speed, so none
// meets another.
constexpr int kLanes = 20;
int laneY(int lane) {
    return 10 + lane * 10;
}

std::vector<std::shared_ptr<Arrow>> arrowLanes(GameWorld& world, int count) {
    std::vector<std::shared_ptr<Arrow>> arrows;
    for (int i = 0; i < count; ++i) {
        const int lane = i % kLanes, place = i / kLanes, perLane = (count + kLanes - 1) / kLanes;
        arrows.push_back(
            world.create<Arrow>(place * kW / perLane, laneY(lane), 0, 1, nullptr, 1, "enemy", "Crit"));
    }
    return arrows;
}

// Keeps the floor as it was set up: the hero standing, the arrows in flight (their time and speed renewed,
// wrapped back onto the screen) and 300 particles, what has played out replaced.
void topUp(GameWorld& world, std::vector<std::shared_ptr<Arrow>>& arrows, engine::Rng& r) {
    // The hero stands in the lanes: it is struck but never falls, so the floor stays the scene.
    if (world.player && world.player->heart) world.player->heart->HP = world.player->heart->MaxHP;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        Arrow& a = *arrows[i];
        a.arrowCounter = 1;
        a.speed = 2.5;
        a.y = laneY(static_cast<int>(i % kLanes)); // no sinking into the next lane
        if (a.x >= kW) a.x -= kW;
    }
    for (int n = world.classCount<Effect>(); n < 100; ++n)
        world.create<Effect>(r.rand(kW), r.rand(kH), r.rand(2) ? "Hit" : "Block");
    for (int n = world.classCount<SwordBuff>(); n < 100; ++n) world.create<SwordBuff>(r.rand(kW), r.rand(kH));
    for (int n = world.classCount<FootPrint>(); n < 84; ++n)
        world.create<FootPrint>(r.rand(kW), r.rand(kH), "up", Global::colorBloodRed);
    for (int n = world.classCount<Gibs>(); n < 16; ++n) world.create<Gibs>(r.rand(kW), r.rand(kH), "gem");
}

void missileFloor(benchmark::State& state, int boltsGone, int arrowCount) {
    GameWorld& world = freshFloor();
    engine::Rng r(7);
    // Bolts that burst and leave: their lights stay in the lighting's list, marked removed.
    for (int made = 0; made < boltsGone;) {
        for (int i = 0; i < 100 && made < boltsGone; ++i, ++made)
            world
                .create<MagicBolt>(r.rand(kW), r.rand(kH), 90, 1, nullptr, 1, "enemy", false, false, "",
                                   "fire", 0xFF6C00)
                ->block = true;
        for (int i = 0; i < 30; ++i) engine::engine().step();
    }
    for (int i = 0; i < 20; ++i) {
        auto bolt = world.create<MagicBolt>(0, 0, 0, 1.5, nullptr, 1, "player", false, true, "", "magic",
                                            Global::colorghostBlue);
        bolt->orbitX = 20 + (i % 10) * 36, bolt->orbitY = 230 + (i / 10) * 30;
    }
    std::vector<std::shared_ptr<Arrow>> arrows = arrowLanes(world, arrowCount);
    engine::Canvas frame(kW, kH);
    for (int i = 0; i < 40; ++i) {
        topUp(world, arrows, r);
        engine::engine().step();
    }
    int flying = 0;
    bench::reference::VersusReference ref;
    for (auto _ : state) {
        ref.pause(state);
        topUp(world, arrows, r);
        ref.resume(state);
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
    for (const auto& a : arrows) flying += a->type() == "arrow";
    state.counters["entities"] = static_cast<double>(world.count());
    state.counters["flying"] = flying;
    state.counters["lights"] = static_cast<double>(world.lighting->lights.size());
    state.counters["same scene"] = engine::engine().scene() == &world;
}

void BM_MissileFloorFrame(benchmark::State& state) {
    missileFloor(state, 0, 200);
}
BENCHMARK(BM_MissileFloorFrame)->Unit(benchmark::kMicrosecond);

void BM_MissileFloorFrameAfter2000Bolts(benchmark::State& state) {
    missileFloor(state, 2000, 200);
}
BENCHMARK(BM_MissileFloorFrameAfter2000Bolts)->Unit(benchmark::kMicrosecond);

// The missile floor's curve over the number of arrows: the cost should grow linearly with them.
void BM_ArrowCurve(benchmark::State& state) {
    missileFloor(state, 0, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ArrowCurve)
    ->ArgName("arrows")
    ->Arg(0)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

} // namespace
