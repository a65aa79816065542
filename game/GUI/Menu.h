#pragma once
// The pause menu: an overlay of the play scene with one button, "Main Menu", that leaves play for the
// title; "back" resumes play. While the game is paused the play scene calls update() directly instead of
// updating the scene, the first time in the frame that opened the menu.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class Menu : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000002;
    static constexpr int buttonY = 32; // the plate's centre below the screen's top
    static constexpr int plateBottom = buttonY + 8;

    // Always built at (0, 0); it keeps itself at the camera. Consumes "back" and "pause" at once, so the
    // press that opened the menu does not count as "back" in its first frame.
    Menu(int x = 0, int y = 0);

    std::shared_ptr<engine::Spritemap> sprite;
    std::shared_ptr<engine::Text> caption;
    // The button was chosen: the menu fades out and then returns to the title.
    bool mouseclick = false;

    void update() override;
};
