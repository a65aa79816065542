#pragma once
// The game's one speech display: a band near the top of the screen that types a line letter by letter
// beside the speaker's portrait and removes itself 50 frames after the line is complete. Its presence
// in the scene is what the rest of the game tests: enemies stand still, the pointer sets no move
// target, and no character starts another conversation while one exists.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class DialogueBox : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000000;
    static constexpr int bandTop = 32;

    // (x, y) is the speaker's place and `flag` has no effect; both are kept for the callers.
    DialogueBox(int x = 0, int y = 0, std::string line = "I am Error.", bool flag = false,
                std::string portraitKey = "");

    // The portrait asset of a key (exact match); the merchant for any other key.
    static std::string_view portraitFor(std::string_view key);

    std::string DialogueTextString;
    std::shared_ptr<engine::Text> DialogueText;
    std::shared_ptr<engine::Spritemap> PortBGImage;
    std::shared_ptr<engine::Spritemap> BG;
    double CharNumberIncreaseLette = -1;
    double CharNumberIncrease = 1;
    bool ClickEnd = false;
    int Row = 1, oldRow = 1;
    bool End = false;
    double EndCounter = 1;

    void update() override;

  private:
    void letterStep();
    void layOut();
    std::string shown_;
};
