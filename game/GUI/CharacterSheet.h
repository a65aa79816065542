#pragma once
// The character sheet: the hero's derived statistics and attributes in two columns at the bottom left,
// and beside them the passive bonuses that are above 0. The view-only sheet follows the HUD's sheet
// button; the rest sheet ends a rest at a camp fire: it saves the whole game when made, and the next
// mouse release reloads the rest level as a new play scene.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Text.h"

class CharacterSheet : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000000;
    static constexpr int rows = 11;

    explicit CharacterSheet(bool viewOnly = false);

    bool viewOnly = false;
    std::array<std::shared_ptr<engine::Text>, rows> values, labels;
    std::shared_ptr<engine::Text> passiveValues, passiveLabels;
    std::shared_ptr<engine::GraphicList> pictures;
    double passiveTimer = 1;

    void update() override;
    void render(engine::Canvas& target) override;
    // Rebuilds the passive list from the sheet.
    void updatePassives();
    // Sets rows 1 to 11 from the sheet, with their colours.
    void setRows();

    // A number as the sheet shows it: the shortest form that reads back the same (13, 13.5).
    static std::string number(double v);

  private:
    void placePassives();
    double screenX_ = 8, screenY_ = 0;
};
