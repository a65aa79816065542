#pragma once
// The options menu: full screen, music and shadows (each stored at once), the online option (shown,
// unchangeable), erasing the saved game, the credits and the way back to the title.
//
// Selection rows: 1 "Main Menu", 2 full screen, 3 music, 4 shadows, 5 online, 6 "DeleteSave". "Credits"
// has no row: only a click opens it.
#include <array>
#include <memory>
#include <vector>

#include "GUI/Button.h"
#include "engine/Entity.h"
#include "engine/gfx/Text.h"

class OptionsButtons : public engine::Entity {
  public:
    static constexpr const char* deletedNotice = "Save Files Deleted";

    OptionsButtons();

    std::shared_ptr<Button> creditsButton;
    std::shared_ptr<Button> mainMenuButton;   // row 1
    std::shared_ptr<Button> fullScreenButton; // row 2
    std::shared_ptr<Button> musicButton;      // row 3
    std::shared_ptr<Button> shadowsButton;    // row 4
    std::shared_ptr<Button> onlineButton;     // row 5
    std::shared_ptr<Button> deleteButton;     // row 6
    std::shared_ptr<engine::Text> notice;

    // Erases the saved game and starts a new character, keeping the options.
    static void deleteSave();

    // Added before the rows' owner itself (addWithButtons); the online row is not offered under `flash`.
    std::vector<std::shared_ptr<Button>> buttons() const;

    void added() override;
    void update() override;

  private:
    bool noticePending_ = false; // a wipe waits for its commit before the notice shows
};
