#pragma once
// The headless game fixture: boots Main in the headless shell with the test process's own store (a
// temporary XDG_DATA_HOME, store_environment.cpp), emptied for each test, a fixed seed and optionally an
// input script; serves level documents from strings; enters play scenes; steps frames; finds entities.
//
//     TEST_F(GameFixture, Something) {
//         addLevel("ow_c09", LevelXml().entity(R"(<torchlight x="16" y="0" dir="down"/>)").str());
//         GameWorld& world = enter("ow_c09");   // the scene is current and has begun
//         frames(10);
//         EXPECT_EQ(world.classCount<Torch>(), 1);
//     }
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets.h"
#include "GameWorld.h"
#include "Main.h"
#include "SoundPlayer.h"
#include "StartState.h"
#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/HeadlessShell.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Level.h"
#include "scripts/LevelDocument.h"
#include "scripts/saveGame.h"

// A level document built in a test: the root's attributes, the layers by element name, and the object
// elements of the three containers as raw XML.
struct LevelXml {
    int width = 256, height = 256;
    std::string tileSet = "TILES_OW", pitLevel = "none", bridgeGrid = "False";
    std::map<std::string, std::string> layers;
    std::vector<std::string> entities, exits, doors;

    LevelXml& size(int w, int h) { return width = w, height = h, *this; }
    LevelXml& layer(const std::string& element, std::string text) {
        return layers[element] = std::move(text), *this;
    }
    LevelXml& entity(std::string xml) { return entities.push_back(std::move(xml)), *this; }
    LevelXml& exit(std::string xml) { return exits.push_back(std::move(xml)), *this; }
    LevelXml& door(std::string xml) { return doors.push_back(std::move(xml)), *this; }

    // A bit string of the level's size with the listed cells (column, row) set.
    std::string bits(const std::vector<std::pair<int, int>>& set = {}) const {
        const int cols = width / 8, rows = height / 8;
        std::string out;
        for (int r = 0; r < rows; ++r) {
            if (r) out += '\n';
            for (int c = 0; c < cols; ++c) {
                bool on = false;
                for (const auto& [sc, sr] : set) on = on || (sc == c && sr == r);
                out += on ? '1' : '0';
            }
        }
        return out;
    }
    // Tile text of the level's size, every cell `index`.
    std::string tiles(int index) const {
        std::string out;
        for (int r = 0; r < height / 8; ++r) {
            if (r) out += '\n';
            for (int c = 0; c < width / 8; ++c) out += (c ? "," : "") + std::to_string(index);
        }
        return out;
    }

    std::string str() const {
        std::string s = "<level width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                        "\" TileSet=\"" + tileSet + "\" PitLevel=\"" + pitLevel + "\" BridgeGrid=\"" +
                        bridgeGrid + "\" Darkness=\".08\">";
        for (const auto& [element, text] : layers) s += "<" + element + ">" + text + "</" + element + ">";
        auto container = [&s](const char* name, const std::vector<std::string>& items) {
            s += std::string("<") + name + ">";
            for (const auto& i : items) s += i;
            s += std::string("</") + name + ">";
        };
        container("entities", entities);
        container("exits", exits);
        container("doors", doors);
        return s + "</level>";
    }
};

class GameFixture : public ::testing::Test {
  protected:
    // The level documents this build holds, in registry order.
    static std::vector<std::string> registryLevels() {
        std::vector<std::string> names;
        for (const auto& c : Assets::constants())
            if (c.kind == assets::Kind::Xml && Assets::text(c.name)) names.emplace_back(c.name);
        return names;
    }

    static constexpr std::uint64_t seed = 20240611;

    void SetUp() override {
        engine::engine().reset();
        engine::input().reset();
        Main::startUp(seed);
        saveGame::clearVar();
        LevelDocument::source = [this](std::string_view name) -> std::optional<std::string_view> {
            auto it = docs_.find(std::string(name));
            if (it == docs_.end()) return std::nullopt;
            return std::string_view(it->second);
        };
    }

    void TearDown() override {
        shell_.reset(); // finishes the shell: the exit hook runs
        main_.reset();
        engine::engine().reset();
        // Leave the shared state as a process starts, for the tests that run after in this process.
        startstate::reset();
    }

    // Start-up in the headless shell with a window of this size (activated, as a window is once up).
    void boot(int windowWidth = 1280, int windowHeight = 720) {
        engine::HeadlessOptions o;
        o.windowWidth = windowWidth;
        o.windowHeight = windowHeight;
        shell_ = std::make_unique<engine::HeadlessShell>(o);
        main_ = std::make_unique<Main>();
        shell_->start(main_->hooks());
    }

    // A level document the game can find by name.
    void addLevel(const std::string& name, std::string xml) { docs_[name] = std::move(xml); }

    // Makes a play scene of that name current (booting first when needed) and runs the frame that
    // switches to it: its constructor's entities have entered, begin() has run, and nothing of the new
    // scene has been updated yet. A fixture may enter a play scene of its own that stands in for some of
    // the play services.
    template <typename World = GameWorld>
    World& enter(const std::string& levelName, const std::string& userName = "") {
        if (!shell_) boot();
        auto world = std::make_shared<World>(levelName, userName);
        world->levelWatcher = levelWatcher;
        engine::engine().setScene(world);
        frames(1);
        if (!withHero) takeOutHero(*world);
        return *world;
    }
    // Fixtures that stand in for the hero with plain entities, and set its published position and the
    // sheet's health themselves, play without the scene's own hero.
    bool withHero = true;
    // Watches the load pass of every level entered from now on.
    std::function<void(const LevelPlaced&, const engine::Entity*)> levelWatcher;
    // Takes the play scene's hero out, with its Heart, its Combat and its light, before its first update.
    static void takeOutHero(GameWorld& world) {
        if (!world.player || world.player->scene() != &world) return;
        world.player->playerlight->removed = true;
        world.remove(world.player);
        world.updateLists();
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) shell_->frame();
    }
    // Drives the frames (counted from the shell's first frame) with an input script.
    void script(const std::string& text) {
        std::vector<engine::ScriptError> errors;
        ASSERT_TRUE(script_.parse(text, errors)) << (errors.empty() ? "" : errors[0].message);
        shell_->setScript(&script_);
    }
    // Keys as a window reports them; the next frame samples them.
    void keyDown(engine::Key key) { engine::input().keyEvent(key, true); }
    void keyUp(engine::Key key) { engine::input().keyEvent(key, false); }
    // One press: down for one frame, then up.
    void tap(engine::Key key) {
        keyDown(key);
        frames(1);
        keyUp(key);
    }

    engine::Scene* scene() const { return engine::engine().scene(); }
    GameWorld* world() const { return dynamic_cast<GameWorld*>(scene()); }
    template <typename T> T* find() const { return scene() ? scene()->classFirst<T>() : nullptr; }
    template <typename T> std::vector<T*> all() const {
        std::vector<T*> out;
        if (scene()) scene()->getClass(out);
        return out;
    }

    std::unique_ptr<engine::HeadlessShell> shell_;
    std::unique_ptr<Main> main_;
    std::map<std::string, std::string> docs_;
    engine::InputScript script_;
};
