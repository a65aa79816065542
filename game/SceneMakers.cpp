// How each of the game's scenes is made, for the scene switches (scripts/Scenes.h). A unit without a
// header at the top of the game: it includes every scene, and nothing includes it, so the pages, menus
// and buttons that switch scenes never include one another.
#include <memory>

#include "CreditsPage.h"
#include "EndScreen.h"
#include "GameWorld.h"
#include "LoginPage.h"
#include "OptionsPage.h"
#include "scripts/Scenes.h"

const scenes::Makers& scenes::defaultMakers() {
    static const Makers makers{
        [] { return std::make_shared<LoginPage>(); },
        [] { return std::make_shared<OptionsPage>(); },
        [] { return std::make_shared<CreditsPage>(); },
        [] { return std::make_shared<EndScreen>(); },
        [](const std::string& levelName, const std::string& userName) {
            return std::make_shared<GameWorld>(levelName, userName);
        },
    };
    return makers;
}
