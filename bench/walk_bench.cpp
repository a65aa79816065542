// Level changes in play: a walk of 63 changes through the world, made by the game's own exits. From a start
// area a walker (its own seeded choices; the game's generator is left alone) puts the hero on one of the
// level's exits, frame after frame, until the exit takes it to the next level, as walking onto it would.
// Every frame is updated and drawn at 384 x 288, the store commits and the pictures are decoded ahead as in
// play. The time is the update of
// each frame that changed the level (the old scene ended, the new one built, entered and begun); the
// counters give the median and the slowest change, and the levels and frames walked.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "Assets.h"
#include "BenchStore.h"
#include "GUI/LoginFields.h"
#include "GameWorld.h"
#include "Main.h"
#include "ReferenceFrame.h"
#include "character/Player.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "mechanics/Exit.h"
#include "mechanics/Heart.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/LevelDocument.h"

namespace {

constexpr int kChanges = 63;
constexpr int kFramesPerTry = 240; // an exit arms in 58 frames, a slide or the stairs take some more

struct Walk {
    std::vector<double> changes; // milliseconds
    std::set<std::string> levels;
    long frames = 0;
};

GameWorld* world() {
    return dynamic_cast<GameWorld*>(engine::engine().scene());
}

// One frame as the window runs it: the update (timed), then the picture.
double frame(engine::Canvas& screen) {
    const auto start = std::chrono::steady_clock::now();
    engine::engine().step();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    engine::engine().render(screen);
    return ms;
}

// Walks `changes` level changes further.
void walk(Walk& w, engine::Rng& choose, int changes, engine::Canvas& screen) {
    while (changes > 0) {
        GameWorld* here = world();
        if (!here || !here->player) {
            frame(screen);
            ++w.frames;
            continue;
        }
        std::vector<Exit*> exits;
        here->getClass(exits);
        std::erase_if(exits, [](const Exit* e) {
            return e->levelName != "random" && !LevelDocument::exists(e->levelName);
        });
        bool changed = false;
        for (int attempt = 0; attempt < 4 && !changed && !exits.empty(); ++attempt) {
            Exit* exit = exits[static_cast<std::size_t>(choose.rand(static_cast<int>(exits.size())))];
            for (int f = 0; f < kFramesPerTry && !changed; ++f) {
                // The hero stands on the exit's middle, never hurt: only the exit decides.
                Player& hero = *here->player;
                hero.x = exit->x + 8, hero.y = exit->y + 12;
                if (hero.heart) hero.heart->HP = hero.heart->MaxHP;
                const double ms = frame(screen);
                ++w.frames;
                if (world() != here) {
                    changed = true;
                    w.changes.push_back(ms);
                    if (GameWorld* next = world(); next && next->level) w.levels.insert(next->level->source);
                }
            }
        }
        if (!changed) {
            // A dead end: back to a start area, not counted as a change.
            engine::engine().setScene(std::make_shared<GameWorld>("ow_d04", PlayerStats::userCharacter));
            frame(screen);
            continue;
        }
        --changes;
    }
}

// The game started as vh2dev run starts it, once per process.
struct Started {
    bool seeded = [] {
        bench::isolateStore();
        engine::log::setStderrLevel(engine::log::Level::Error);
        engine::engine().reset();
        Main::startUp(1);
        return true;
    }();
    Main game;
    Started() {
        game.init();
        Assets::decodeAhead(); // as the game does from its second frame on
    }
};

void BM_WalkLevelChanges(benchmark::State& state) {
    static Started started;
    (void)started;
    LevelDocument::source = nullptr;
    PlayerStats::Shadows = true;
    engine::engine().setScene(std::make_shared<GameWorld>("ow_d04", PlayerStats::userCharacter));
    LoginFields::startGame();
    engine::Canvas screen(384, 288);
    engine::Rng choose(5);
    Walk w;
    walk(w, choose, kChanges, screen); // the first walk: every picture it needs decoded once
    w = {};
    for (auto _ : state) {
        const std::size_t before = w.changes.size();
        walk(w, choose, kChanges, screen);
        double sum = 0;
        for (std::size_t i = before; i < w.changes.size(); ++i) sum += w.changes[i];
        state.SetIterationTime(sum / 1000 / kChanges);
    }
    std::vector<double> t = w.changes;
    std::sort(t.begin(), t.end());
    if (!t.empty()) {
        state.counters["median ms"] = t[t.size() / 2];
        state.counters["p90 ms"] = t[t.size() * 9 / 10];
        state.counters["max ms"] = t.back();
    }
    state.counters["changes"] = static_cast<double>(t.size());
    state.counters["levels"] = static_cast<double>(w.levels.size());
    state.counters["frames"] = static_cast<double>(w.frames);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak RSS MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["x ref"] = t.empty() ? 0 : t[t.size() / 2] / 1000 / bench::reference::frameSeconds();
}
BENCHMARK(BM_WalkLevelChanges)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

} // namespace
