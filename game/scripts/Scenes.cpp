/*
 * Keeps one set of scene makers and routes each switch through go(), which runs the matching maker
 * and hands the new scene to the engine.
 */
#include "scripts/Scenes.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace scenes {
namespace {

Makers& installed() {
    static Makers m = defaultMakers();
    return m;
}

template <typename MakerT, typename... Args>
void go(const char* name, const MakerT& maker, const Args&... args) {
    // Calling an empty std::function would throw std::bad_function_call, so a missing maker is
    // caught here.
    if (!maker) {
        engine::log::error("scenes: no maker for the ", name, " scene; staying in the current one");
        return;
    }
    engine::engine().setScene(maker(args...));
}

} // namespace

// Replaces the whole set: a maker left empty in `makers` does not fall back to the default one.
void install(Makers makers) {
    installed() = std::move(makers);
}

void title() {
    go("title", installed().title);
}

void play(const std::string& levelName, const std::string& userName) {
    go("play", installed().play, levelName, userName);
}

void options() {
    go("options", installed().options);
}

void credits() {
    go("credits", installed().credits);
}

void ending() {
    go("ending", installed().ending);
}

} // namespace scenes
