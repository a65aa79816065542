// The hero's rig: one full rebuild of a dressed hero (seventeen pictures, the animations, the hand-over),
// and one frame of its body steps (tint, bob, attack motion, idle breath, weapon poses, facing, sort)
// with the rig's render at 384 x 288. The rebuild runs only on requests; the body steps run every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStore.h"
#include "ReferenceFrame.h"
#include "SoundPlayer.h"
#include "character/Player.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "mechanics/PlayerStats.h"

namespace {

std::unique_ptr<Player> dressedHero() {
    static const bool once = [] {
        bench::isolateStore();
        engine::log::setStderrLevel(engine::log::Level::Error);
        SoundPlayer::init();
        engine::engine().setSize(384, 288);
        return true;
    }();
    (void)once;
    PlayerStats::statsReset();
    PlayerStats::slotHelm_ID = "helm_07_a";
    PlayerStats::slotCape_ID = "cape_04_c";
    PlayerStats::slotChest_ID = "chest_08";
    PlayerStats::slotBoots_ID = "boots_07";
    PlayerStats::slotWeapon_01_ID = "sword_06";
    PlayerStats::slotWeapon_02_ID = "shield_05";
    PlayerStats::slotWeapon_01rarity = PlayerStats::slotWeapon_02rarity = 5;
    auto p = std::make_unique<Player>(192, 160, false);
    p->x = 192, p->y = 160;
    return p;
}

void BM_RigRebuild(benchmark::State& state) {
    auto p = dressedHero();
    for (auto _ : state) {
        p->equipment();
        benchmark::DoNotOptimize(p->helm.get());
    }
}
BENCHMARK(BM_RigRebuild)->Unit(benchmark::kMicrosecond);

void BM_RigBodyFrame(benchmark::State& state) {
    auto p = dressedHero();
    p->sheath = false;
    p->walk = true;
    p->mouseDown = true;
    p->dir = "right";
    engine::Canvas frame(384, 288);
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        p->tinting();
        p->animation_walk();
        p->animation_attack();
        p->idleAnimation();
        p->weaponFrames();
        p->frames();
        p->graphicSorting();
        if (p->graphic) {
            p->graphic->update();
            p->graphic->render(frame, {p->x, p->y}, {0, 0});
        }
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
}
BENCHMARK(BM_RigBodyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
