#pragma once
// The HUD's inventory button, bottom right: "inventory" or a click opens and closes the equipment screen,
// "back" closes it. It writes player 1's equipment to the store on the first update after the screen has
// closed, whatever closed it. While the hero stands on loot it shows the item worn in that loot's slot,
// a tooltip beside the button, so the two can be compared.
#include <cstdint>
#include <memory>

#include "GUI/ItemTooltip.h"
#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "scripts/ScreenFlags.h"

class InventoryIco : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000001;
    static constexpr int size = 20;

    // The equipment screen is open. The screen, its marker and its cells leave when they find it false.
    static inline bool& open = screenflags::equipmentOpen;

    InventoryIco();

    std::shared_ptr<engine::Spritemap> icon;
    std::shared_ptr<engine::GraphicList> pictures;
    ItemTooltip tooltip;
    double token = 0;          // the loot hand-over's token last used
    bool compareShown = false; // the comparison tooltip shows a worn item
    double tint = 0;

    void update() override;
    void render(engine::Canvas& target) override;

    // Asks the play scene for the equipment screen and its selection marker (their units read this
    // button's flag, so the scene builds them: PlayServices).
    void openInv();
    // Builds the comparison from the worn item of the loot's category.
    void itemListNames();

    // The worn record of a loot category, and whether that slot is filled.
    struct Worn {
        ItemRecord record;
        bool filled = false;
    };
    static Worn wornFor(const std::string& treasureType);

  private:
    void layOut(); // the spot on the screen, for the screen's size
    double screenX_ = 0, screenY_ = 0;
    std::int32_t laidW_ = -1, laidH_ = -1;
};
