#pragma once
// One item that player 1 wears, in its square of the equipment screen: the icon tinted by rarity, a
// marker while selected, and the item's tooltip. Selected by the pointer or by the keyboard and pad
// selection; "action" or a second press takes the item off (unless its slot is locked): its values leave
// the item sums, it drops at the hero's feet, the slot empties and the equipment is saved.
//
// The bag makes cells too (slot numbers 1 to 9); those only show their item on the bag's slot.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GUI/ItemTooltip.h"
#include "GUI/inventory/itemList.h"
#include "engine/DrawLog.h"
#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"

namespace engine {
class Scene;
}

class inventoryItem : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000003, tooltipLayer = -20000004;

    inventoryItem(double x, double y, const engine::Entity* maker, std::int32_t slotNumber,
                  std::string itemID, std::int32_t Level, bool offhand = false, std::int32_t prefix = -1,
                  std::int32_t sufix = -1);

    const engine::Entity* maker = nullptr; // kept, never acted on
    std::int32_t slotNumber = 0;           // 0 on the equipment screen, 1..9 in the bag
    std::string itemID;
    std::int32_t Level = 0, prefix = -1, sufix = -1;
    bool offhand = false;
    GeneratedItem item;
    bool selected = false, equiped = true;
    // The square on the grid and its lock number; 0 for an item without a type.
    int squareX = 0, squareY = 0, lock = 0;

    std::shared_ptr<engine::Spritemap> icon, marker;
    std::shared_ptr<engine::GraphicList> pictures;
    ItemTooltip tooltip;
    bool tintRising = true;

    void added() override;
    void update() override;
    void render(engine::Canvas& target) override;

    // Expands the record through the catalogue into the cell.
    void itemListNames();
    // Places the pictures on the centre of the square and the hit area on it.
    void equipedSnaps();
    // Takes the item off.
    void unEquipItem(const std::string& itemID, std::int32_t level, std::int32_t prefix, std::int32_t sufix);

    ItemRecord record() const { return {itemID, Level, prefix, sufix}; }
    bool inBag() const { return slotNumber > 0; }
    // Where the tooltip's outer box stands on the screen while it shows.
    std::optional<engine::DrawBox> shownTooltip() const;
    bool locked() const;

    // The cell colour of a rarity (for 6 and -2 not the catalogue's).
    static std::uint32_t rarityColor(std::int32_t rarity);
    // Whether a cell of the scene is selected: it has "action" to itself, so the hero and the loot let
    // it be in that update.
    static bool holdsAction(const engine::Scene& scene);

  private:
    double screenX_ = 0, screenY_ = 0;
};
