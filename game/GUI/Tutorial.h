#pragma once
// The controls help: a panel and the help text at the screen centre, shown while the game is paused.
// The panel is drawn at scale 4 where the screen and the text allow it, otherwise at the largest whole
// scale that fits below the pause menu's button and still holds the text, which stands in the middle of
// the panel.
// The play scene keeps one per level and adds it with the pause menu, so the opacity it loses (a little
// every update) stays lost for the level. A standalone panel also wears away with each "action". Any
// update outside a pause removes it.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class Tutorial : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000001;
    static constexpr int panelWidth = 99, panelHeight = 41;
    // The part of the panel inside its rim, where the text may stand (panel pixels).
    static constexpr engine::gfx::Rect face{3, 3, 93, 35};
    static const char* const helpText;

    // The panel's scale for a screen and the text's size as drawn: 4 at most.
    static int scaleFor(int screenWidth, int screenHeight, int textWidth, int textHeight);

    // x and y play no part: the panel stands at the screen centre.
    Tutorial(int x = 0, int y = 0, bool standalonge = false);

    bool standalonge = false;
    std::shared_ptr<engine::Spritemap> panel;
    std::shared_ptr<engine::Text> text;
    std::shared_ptr<engine::GraphicList> pictures;

    void update() override;
    double opacity() const { return panel->alpha; }

  private:
    void place();
};
