// Play-scene budgets: a level change (parse the document and build the scene up to the end of begin) of
// a level as large and as full as the world's largest, one full frame (update and render at 384 x 288)
// of a lit dungeon floor with and without the hero, a frame of the item test level with a dialogue box
// typing, and entering an overworld area with 128 areas seen (the mini-map reveals them and cuts its
// window).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Assets.h"
#include "BenchStore.h"
#include "FX/DialogueBox.h"
#include "GUI/Map.h"
#include "GameWorld.h"
#include "ReferenceFrame.h"
#include "character/Player.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Level.h"
#include "scripts/LevelDocument.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileSheets.h"
#include "scripts/saveGame.h"

namespace {

constexpr int kSide = 384; // boss floors and halls, the largest levels

std::string bits(int seed, int every) {
    engine::Rng r(static_cast<std::uint64_t>(seed));
    std::string s;
    for (int row = 0; row < kSide / 8; ++row) {
        if (row) s += '\n';
        for (int col = 0; col < kSide / 8; ++col)
            s += (row == 0 || col == 0 || row == kSide / 8 - 1 || col == kSide / 8 - 1 || r.rand(every) == 0)
                     ? '1'
                     : '0';
    }
    return s;
}

std::string tiles(int seed, int emptyEvery) {
    engine::Rng r(static_cast<std::uint64_t>(seed));
    std::string s;
    for (int row = 0; row < kSide / 8; ++row) {
        if (row) s += '\n';
        for (int col = 0; col < kSide / 8; ++col) {
            if (col) s += ',';
            s += (emptyEvery && r.rand(emptyEvery) != 0) ? "-1" : std::to_string(r.rand(64));
        }
    }
    return s;
}

// Every layer (a bridge level) and a full object table: torches on the walls, random enemy slots under
// a key, crates, chests, doors, exits and entrances.
std::string bigLevel() {
    std::string s = "<level width=\"384\" height=\"384\" TileSet=\"TILES_01\" PitLevel=\"l01_02\" "
                    "BridgeGrid=\"True\" Darkness=\".08\">";
    auto layer = [&](const char* e, const std::string& text) {
        s += std::string("<") + e + ">" + text + "</" + e + ">";
    };
    layer("grid", bits(1, 9));
    layer("pit", bits(2, 40));
    for (const char* e : {"grid2", "grid3", "grid4", "grid5", "under", "jumpdown"}) layer(e, bits(3, 60));
    layer("background_tiles", tiles(4, 0));
    layer("detail_tiles", tiles(5, 3));
    layer("high_tiles", tiles(6, 8));
    layer("foreground_tiles", tiles(7, 10));
    s += "<entities>";
    for (int i = 0; i < 12; ++i)
        s += "<torchlight x=\"" + std::to_string(32 + i * 28) + "\" y=\"0\" dir=\"down\" torchtype=\"1\"/>";
    s += "<key x=\"64\" y=\"64\" number=\"1\" droptype=\"noenemy\"/>";
    const char* slots[] = {"knight", "zombie", "ghost", "skelarcher", "tick", "snake"};
    for (int i = 0; i < 24; ++i)
        s += std::string("<") + slots[i % 6] + " x=\"" + std::to_string(40 + (i % 8) * 40) + "\" y=\"" +
             std::to_string(80 + (i / 8) * 60) + "\"/>";
    for (int i = 0; i < 10; ++i)
        s += "<crate x=\"" + std::to_string(48 + i * 24) + "\" y=\"300\" type=\"1\"/>";
    s += "<treasure x=\"180\" y=\"40\" itemID=\"sword_02\" level=\"1\" store=\"\" droptype=\"\"/>";
    s += "<displayName x=\"0\" y=\"0\" name=\"Grief Dungeon\"/></entities><exits>";
    for (int i = 0; i < 4; ++i)
        s += "<exit x=\"" + std::to_string(i * 96) + "\" y=\"368\" levelName=\"l01_03\" toEntrance=\"n" +
             std::to_string(i) + "\" stairs=\"\"/><entrance x=\"" + std::to_string(i * 96) +
             "\" y=\"340\" fromExit=\"s" + std::to_string(i) + "\"/>";
    s += "</exits><doors><door x=\"176\" y=\"160\" type=\"up\" openwith=\"noenemy\" key=\"0\" bossdoor=\"\" "
         "open=\"\" broken=\"\"/></doors></level>";
    return s;
}

std::shared_ptr<const engine::Canvas> dungeonSheet() {
    // 8 x 8 tiles of a 64-tile sheet, a few with holes, like a theme's set.
    auto c = std::make_shared<engine::Canvas>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            c->setPixel(x, y,
                        (y >= 48 && (x + y) % 3 == 0)
                            ? 0
                            : 0xFF000000u | static_cast<std::uint32_t>(x * 3) << 16 |
                                  static_cast<std::uint32_t>(y * 3) << 8 | 0x30);
    return c;
}

std::shared_ptr<const engine::Canvas> lightImage() {
    auto c = std::make_shared<engine::Canvas>(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const double d = std::hypot(x - 47.5, y - 47.5) / 48;
            c->setPixel(x, y, d >= 1 ? 0 : static_cast<std::uint32_t>(255 * (1 - d)) << 24);
        }
    return c;
}

struct Setup {
    std::string doc = bigLevel();
    std::shared_ptr<const engine::Canvas> sheet = dungeonSheet();
    Setup() {
        bench::isolateStore();
        engine::log::setStderrLevel(engine::log::Level::Error);
        LevelDocument::source = [this](std::string_view name) -> std::optional<std::string_view> {
            if (name == "l01_02" || name == "l01_03") return std::string_view(doc);
            // The world's own levels as the game reads them.
            if (Assets::registry().contains(name)) return Assets::text(name);
            return std::nullopt;
        };
        tilesheets::source = [this](const std::string&) { return sheet; };
        PlayerStats::statsReset();
        PlayerStats::tileMap = "TILES_03";
        engine::engine().setSize(384, 288);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_LevelChange(benchmark::State& state) {
    setup();
    PlayerStats::Shadows = true;
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        Global::LevelEntrance = "s2";
        engine::engine().setScene(std::make_shared<GameWorld>("l01_02"));
        engine::engine().switchScene();
        benchmark::DoNotOptimize(engine::engine().scene());
    }
    ref.report(state);
    state.counters["entities"] = static_cast<double>(engine::engine().scene()->count());
}
BENCHMARK(BM_LevelChange)->Unit(benchmark::kMicrosecond);

// Argument 1: with the hero, as a level is played; 0: the same floor with the hero taken out, the
// yardstick the hero's share of a frame is read against (budget: within 10 %).
void BM_LitDungeonFrame(benchmark::State& state) {
    setup();
    PlayerStats::Shadows = true;
    PlayerStats::Health = 80, PlayerStats::Stam = 100;
    Global::PlayerX = 200, Global::PlayerY = 200;
    auto world = std::make_shared<GameWorld>("l01_02");
    engine::engine().setScene(world);
    engine::engine().switchScene();
    // The hero stands where the floor is clear, so it neither falls nor drops nor is pushed out of a wall.
    Player& hero = *world->player;
    for (double y = 40; y < kSide - 40; y += 8)
        for (double x = 40; x < kSide - 40; x += 8)
            if (!hero.collideTypes({"solid", "solid2", "pit", "jumpdown", "exit", "enemy"}, x, y)) {
                hero.x = x, hero.y = y;
                Global::MouseX = x, Global::MouseY = y;
                y = kSide;
                break;
            }
    if (state.range(0) == 0) world->remove(world->player); // its Heart and Combat leave with it
    Lighting& lighting = *world->lighting;
    lighting.light->setSource(lightImage());
    lighting.light->centerOrigin();
    engine::Canvas frame(384, 288);
    for (int i = 0; i < 10; ++i) engine::engine().step(); // the torches register their lights
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
    state.counters["lights"] = static_cast<double>(lighting.lights.size());
    state.counters["same scene"] = engine::engine().scene() == world.get();
}
BENCHMARK(BM_LitDungeonFrame)->ArgName("hero")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DialogueFrame(benchmark::State& state) {
    setup();
    engine::engine().setScene(std::make_shared<GameWorld>("item_test_level"));
    engine::engine().switchScene();
    engine::Canvas frame(384, 288);
    const std::string line = "Welcome to my home. These runes are enchanted with ghost magic.";
    std::shared_ptr<DialogueBox> box;
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        // A new box before the old one has typed its line, so every frame measured is one of typing.
        if (!box || box->End) {
            if (box) engine::engine().scene()->remove(box);
            box = engine::engine().scene()->create<DialogueBox>(0, 0, line, false, "buda");
        }
        engine::engine().step();
        engine::engine().render(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ref.report(state);
}
BENCHMARK(BM_DialogueFrame)->Unit(benchmark::kMicrosecond);

void BM_EnterOverworldSeen(benchmark::State& state) {
    setup();
    std::vector<engine::StorePoint> seen;
    for (int i = 0; i < 128; ++i) seen.push_back({(i % 16) * 256.0, (i / 16) * 256.0});
    saveGame::saveVar(storekeys::DISCOVERED, seen);
    const bench::reference::VersusReference ref;
    for (auto _ : state) {
        engine::engine().setScene(std::make_shared<GameWorld>("ow_d04"));
        engine::engine().switchScene();
        benchmark::DoNotOptimize(engine::engine().scene()->classFirst<Map>());
    }
    ref.report(state);
}
BENCHMARK(BM_EnterOverworldSeen)->Unit(benchmark::kMicrosecond);

} // namespace
