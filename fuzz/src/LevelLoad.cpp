// A level document, as a damaged or hand-edited asset may hold it: the document is parsed, and the level
// is built and played for a few frames in the headless shell. Nothing may crash, the sizes stay in
// their bounds, and the scene stays a scene with a bounded number of entities.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Assets.h"
#include "Fuzz.h"
#include "GameWorld.h"
#include "Main.h"
#include "dev/src/levelcheck/Check.h"
#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessShell.h"
#include "scripts/Global.h"
#include "scripts/LevelDocument.h"
#include "scripts/StoreKeys.h"

namespace fuzz {

namespace {

// Levels of each kind of name (own tile set, dungeon floor, night world, house): the name decides the
// tile sheet, the darkness and what a floor spawns. The input's size picks one.
constexpr const char* kNames[] = {"ow_c09", "l03_02", "dw_c09", "house_03"};
constexpr std::size_t kMostEntities = 20000;
constexpr int kFrames = 3;

std::string_view current; // the input while it is being played

// The game, started once per process in the headless shell with a data directory of its own.
struct Game {
    std::unique_ptr<engine::HeadlessShell> shell;
    std::unique_ptr<Main> main;

    Game() {
        (void)dataHome();
        // The exit save at the end of the process walks the store's key table: build it before this
        // game, so it is torn down after it.
        (void)storekeys::fieldKeys();
        engine::engine().reset();
        engine::input().reset();
        engine::rng().reseed(20240611);
        // The input under its name; every other level (an exit, the fallback) from the registry.
        LevelDocument::source = [](std::string_view name) -> std::optional<std::string_view> {
            for (const char* n : kNames)
                if (name == n) return current;
            return Assets::text(name);
        };
        engine::HeadlessOptions o;
        o.windowWidth = 1280;
        o.windowHeight = 720;
        shell = std::make_unique<engine::HeadlessShell>(o);
        main = std::make_unique<Main>();
        shell->start(main->hooks());
    }
    ~Game() {
        shell.reset();
        main.reset();
        engine::engine().reset();
        LevelDocument::source = nullptr;
    }
};

Game& game() {
    static Game g;
    return g;
}

} // namespace

int levelLoad(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* name = kNames[size % std::size(kNames)];

    const LevelDocument doc(text, name);
    check(doc.width() >= 0 && doc.width() <= LevelDocument::maxSide, "a level's width is cut to its bounds");
    check(doc.height() >= 0 && doc.height() <= LevelDocument::maxSide,
          "a level's height is cut to its bounds");
    for (const char* layer : {"grid", "background_tiles", "detail_tiles", "pit", "high_tiles"})
        (void)doc.layer(layer);

    // The check's rules differ by kind of level more than the game's do: it reads the input as each.
    for (const char* as : kNames) {
        const levelcheck::World checked({levelcheck::parseDocument(as, text, "fuzz")});
        for (const levelcheck::Problem& p : levelcheck::run(checked))
            check(!p.level.empty() && !p.check.empty(), "every problem names its level and check");
    }

    Game& g = game();
    current = text;
    Global::LevelChange = false;
    Global::paused = false;
    engine::input().releaseAll();
    auto world = std::make_shared<GameWorld>(name);
    engine::engine().setScene(world);
    for (int i = 0; i < kFrames; ++i) {
        g.shell->frame();
        check(engine::engine().scene() != nullptr, "a scene is current");
        check(engine::engine().scene()->count() < kMostEntities,
              "a level holds a bounded number of entities");
    }
    if (world->level) {
        check(world->level->levelWidth() == doc.width(), "the level has its document's width");
        check(world->level->levelHeight() == doc.height(), "the level has its document's height");
    }
    current = {};
    return 0;
}

} // namespace fuzz
