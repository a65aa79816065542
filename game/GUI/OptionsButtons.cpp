#include "GUI/OptionsButtons.h"

#include "GUI/SmallFont.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "engine/platform/Shell.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

namespace {

// Chosen by a click, or by "action" while its row is selected.
bool chosen(const Button& b, int row) {
    return b.mouseClick || (Global::actionActive("action") && Global::itemSelectedY == row);
}

const char* onOff(bool on, const char* on_, const char* off) {
    return on ? on_ : off;
}

bool windowFullScreen() {
    const engine::Shell* shell = engine::shell();
    return shell ? shell->fullScreen() : PlayerStats::FullScreen;
}

// Toggles an option and stores it at once.
void toggle(bool& option, const char* key) {
    option = !option;
    saveGame::saveVar(key, option);
    Global::consumeAction("action");
}

} // namespace

OptionsButtons::OptionsButtons() {
    const auto sheet = Assets::BUTTON01;
    creditsButton = std::make_shared<Button>(sheet, "Credits");
    mainMenuButton = std::make_shared<Button>(sheet, "Main Menu");
    fullScreenButton = std::make_shared<Button>(sheet, "FullScreen: Off");
    musicButton = std::make_shared<Button>(sheet, "Music: Off");
    shadowsButton = std::make_shared<Button>(sheet, "Shadows: Off");
    onlineButton = std::make_shared<Button>(sheet, "Online(alpha): off");
    deleteButton = std::make_shared<Button>(sheet, "DeleteSave");
    // The longer captions are wider than a plate in the game font: the whole column uses the small one.
    for (const auto& b : {creditsButton, mainMenuButton, fullScreenButton, musicButton, shadowsButton,
                          onlineButton, deleteButton})
        b->setCaptionFont(smallFont());

    const auto& eng = engine::engine();
    const double zoom = Global::screenScale >= 1 ? Global::screenScale : 1;
    notice = std::make_shared<engine::Text>("");
    notice->scale = 0.5;
    notice->setTextColor(0x838383);
    notice->setOutline(0x292929, 5);
    notice->x = eng.halfWidth;
    // 34 window pixels above the bottom edge, whatever the zoom: the logical height minus 34 and then
    // divided by the zoom would put it over the top rows (at zoom 4 onto "Credits").
    notice->y = (eng.height * zoom - 34) / zoom;
    graphic = notice;
}

std::vector<std::shared_ptr<Button>> OptionsButtons::buttons() const {
    std::vector<std::shared_ptr<Button>> rows{creditsButton, mainMenuButton, fullScreenButton, musicButton,
                                              shadowsButton};
    if (!Global::flash) rows.push_back(onlineButton);
    rows.push_back(deleteButton);
    return rows;
}

void OptionsButtons::added() {
    Global::itemSelectedY = 0;
}

void OptionsButtons::deleteSave() {
    PlayerStats::soulLevel = 0;
    saveGame::saveVar(storekeys::soulLevel, 0);
    saveGame::load();
    saveGame::clearVar();
    PlayerStats::statsReset();
    saveGame::resetEnemies();
    saveGame::save(); // with the run values and all four options, so the wipe keeps the options
    saveGame::load();
}

void OptionsButtons::update() {
    auto& eng = engine::engine();

    // Layout and captions, every frame.
    const double cx = eng.halfWidth;
    const double top = eng.height / 2.5;
    mainMenuButton->x = cx, mainMenuButton->y = top;
    creditsButton->x = cx, creditsButton->y = top - 40;
    fullScreenButton->x = cx, fullScreenButton->y = top + 16;
    musicButton->x = cx, musicButton->y = top + 32;
    shadowsButton->x = cx, shadowsButton->y = top + 48;
    onlineButton->x = cx, onlineButton->y = top + 64;
    deleteButton->x = cx, deleteButton->y = top + 82;
    // The full-screen caption shows the window's real mode, which Enter on the title may have changed.
    fullScreenButton->setCaption(onOff(windowFullScreen(), "FullScreen: On", "FullScreen: Off"));
    musicButton->setCaption(onOff(PlayerStats::Music, "Music: On", "Music: Off"));
    shadowsButton->setCaption(onOff(PlayerStats::Shadows, "Shadows: On", "Shadows: Off"));
    onlineButton->setCaption(onOff(PlayerStats::MultiPlayer, "Online(alpha): On", "Online(alpha): off"));

    const int row = Global::itemSelectedY;
    mainMenuButton->seleceted = row == 1;
    fullScreenButton->seleceted = row == 2;
    musicButton->seleceted = row == 3;
    shadowsButton->seleceted = row == 4;
    onlineButton->seleceted = row == 5;
    deleteButton->seleceted = row == 6;

    // "Save Files Deleted" only once the wipe is on disk.
    if (noticePending_ && saveGame::committed()) {
        noticePending_ = false;
        notice->setText(deletedNotice);
        notice->originX = notice->width() / 2.0;
    }

    if (chosen(*deleteButton, 6)) {
        deleteSave();
        noticePending_ = true;
        Global::consumeAction("action");
    }

    if (chosen(*fullScreenButton, 2)) {
        // From the window's real mode, so the option stored is the mode the window ends up in.
        const bool on = !windowFullScreen();
        if (engine::Shell* shell = engine::shell()) shell->setFullScreen(on);
        PlayerStats::FullScreen = on;
        saveGame::saveVar(storekeys::FullScreen, on);
        Global::consumeAction("action");
    }

    if (chosen(*musicButton, 3)) toggle(PlayerStats::Music, storekeys::Music);
    if (chosen(*shadowsButton, 4)) toggle(PlayerStats::Shadows, storekeys::Shadows);
    if (chosen(*onlineButton, 5))
        Global::consumeAction("action"); // the online option is shown, never changed here

    if (mainMenuButton->mouseClick || Global::actionActive("back") ||
        (Global::actionActive("action") && row == 1)) {
        Global::consumeAction("back");
        Global::consumeAction("action");
        scenes::title();
    }

    if (creditsButton->mouseClick) scenes::credits();
}
