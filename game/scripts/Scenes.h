#pragma once
// The switches between the game's scenes. Pages, menus and buttons ask for the next scene here instead
// of building it, so none of them needs another scene's header and the scenes never include each other
// in a circle. The scenes themselves are made by the game's makers (defaultMakers, in SceneMakers.cpp at
// the top of the game, the one unit that includes every scene), unless a test installs its own.
//
//     scenes::play("", PlayerStats::userCharacter);   // resume the stored level
//     scenes::options();
//
// Each call builds the scene at once (its constructor runs now) and makes it current at the end of the
// frame, as engine::Engine::setScene does.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace scenes {

using Maker = std::function<std::shared_ptr<engine::Scene>()>;
using PlayMaker =
    std::function<std::shared_ptr<engine::Scene>(const std::string& levelName, const std::string& userName)>;
struct Makers {
    Maker title, options, credits, ending;
    PlayMaker play;
};

// The makers of the game's own scenes; in use from the start, and again after every start-state reset.
const Makers& defaultMakers();
// Puts other makers in their place (tests); a switch with no maker is logged and changes nothing.
void install(Makers makers);

void title();
// The play scene of a level (see GameWorld for "" and "campfire"), for the character named.
void play(const std::string& levelName, const std::string& userName);
void options();
void credits();
void ending();

} // namespace scenes
