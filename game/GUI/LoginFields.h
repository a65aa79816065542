#pragma once
// The title menu: "Play Game" (selection row 1) and "Options" (row 2).
#include <memory>

#include "GUI/Button.h"
#include "engine/Entity.h"

class LoginFields : public engine::Entity {
  public:
    LoginFields();

    std::shared_ptr<Button> playButton;
    std::shared_ptr<Button> optionsButton;

    // Loads the save store into the character sheet and sets the hero's starting health and stamina.
    // Runs right after the play scene has been built.
    static void startGame();
    // Builds the play scene (resuming the stored level, or a new save's start area) and runs startGame.
    static void startPlay();

    // Added before the menu itself (addWithButtons).
    std::vector<std::shared_ptr<Button>> buttons() const { return {playButton, optionsButton}; }

    void update() override;
};
