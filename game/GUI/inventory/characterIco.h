#pragma once
// The HUD's level indicator, top left: the soul icon, "L." and the hero's level, and a bar of the coins
// gathered toward the next level (coins are the experience). It acts on nothing.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class characterIco : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000001;
    static constexpr int size = 20;
    static constexpr int barWidth = 42;

    explicit characterIco(std::int32_t playerNumber = 0);

    std::int32_t playerNumber = 0;
    std::shared_ptr<engine::Spritemap> icon;
    std::shared_ptr<engine::Text> levelText;
    std::shared_ptr<engine::GraphicList> pictures;
    // The back bar and the bar, shared by every level indicator.
    static std::shared_ptr<engine::Image> expBarBG, expBar;

    void update() override;
    void render(engine::Canvas& target) override;

    // Sets the bar's width from player 1's coins against the cost of the next level: 1 + 41 f px for
    // f between 0 and 1, the full 42 from 1 on, 1 px for a hero without a class.
    static void expBarFunction();
    static int barPixels();

  private:
    void layOut();    // the spot on the screen, for the screen's size
    void showLevel(); // the soul icon, the level text and the bars right of it
    double screenX_ = 0, screenY_ = 0;
    std::int32_t laidW_ = -1, laidH_ = -1;
};
