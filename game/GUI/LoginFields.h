#pragma once
// The title menu: "Play Game" (selection row 1) and "Options" (row 2), and the login notice under them:
// the outcome of a login, which "Wrong account name or password" shows for two seconds.
#include <memory>

#include "GUI/Button.h"
#include "engine/Entity.h"
#include "engine/gfx/Text.h"

class LoginFields : public engine::Entity {
  public:
    LoginFields();

    std::shared_ptr<Button> playButton;
    std::shared_ptr<Button> optionsButton;
    std::shared_ptr<engine::Text> loginNotice;
    double noticeTime = 0; // seconds the wrong-login text has shown

    static constexpr const char* wrongLogin = "Wrong account name or password";
    void setLoginNotice(const std::string& text);

    // Loads the save store into the character sheet and sets the hero's starting health and stamina.
    // Runs right after the play scene has been built.
    static void startGame();
    // Builds the play scene (resuming the stored level, or a new save's start area) and runs startGame.
    static void startPlay();

    // Added before the menu itself (addWithButtons).
    std::vector<std::shared_ptr<Button>> buttons() const { return {playButton, optionsButton}; }

    void update() override;
};
