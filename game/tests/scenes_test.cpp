// The scene switches: each asks its installed maker, and a switch with no maker changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "scripts/Scenes.h"

namespace {

struct Named : engine::Scene {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
};

TEST(Scenes, EachSwitchBuildsItsSceneAndOneWithNoMakerIsLogged) {
    engine::engine().reset();
    // Gives back a maker that captures the pointer by value; the literals passed in live as long
    // as the program.
    auto named = [](const char* n) { return [n] { return std::make_shared<Named>(n); }; };
    // The fourth maker is the ending's; it is null so that one switch has nothing to build.
    scenes::install({named("title"), named("options"), named("credits"), nullptr,
                     [](const std::string& level, const std::string& user) {
                         return std::make_shared<Named>("play " + level + " " + user);
                     }});
    struct Case {
        void (*go)();
        const char* expect; // "" : nothing is requested
    };
    const Case cases[] = {{scenes::title, "title"},
                          {scenes::options, "options"},
                          {scenes::credits, "credits"},
                          {[] { scenes::play("ow_c09", "Ann"); }, "play ow_c09 Ann"},
                          {scenes::ending, ""}};
    std::vector<std::string> errors;
    engine::log::setObserver([&](engine::log::Level l, const std::string& line) {
        if (l == engine::log::Level::Error) errors.push_back(line);
    });
    for (const Case& c : cases) {
        // Drops the request of the case before, which would otherwise still be found after ending
        // asks for nothing.
        engine::engine().reset();
        c.go();
        auto* requested = dynamic_cast<Named*>(engine::engine().requestedScene());
        EXPECT_EQ(requested ? requested->name : "", c.expect);
    }
    // The observer refers to the local errors list and must go before that does.
    engine::log::setObserver(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ending"), std::string::npos) << errors[0];
    // The makers outlast this test, so the defaults are put back for tests that run later in the
    // same process.
    scenes::install(scenes::defaultMakers());
    engine::engine().reset();
}

} // namespace
