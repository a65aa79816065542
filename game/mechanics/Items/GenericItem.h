#pragma once
// The item prototype: an item rolled from the two item data documents (the item list and the affix
// list) rather than from the catalogue. It has no record, is never stored and never equipped; the
// debug keys of the play scene lay one on the ground (`WorldItem`), where taking it only removes it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Entity.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"
#include "mechanics/Items/ItemSlotEnum.h"

// A stat name and its number, kept in the order the keys were first set.
using ItemStatList = std::vector<std::pair<std::string, double>>;

// One entry of the item list.
class ItemFromFile {
  public:
    explicit ItemFromFile(const nlohmann::json& entry);
    std::string Sprite;
    std::int32_t Frame = 0;
    std::string ItemName;
    std::optional<std::string> ItemType; // absent on one-handed weapons
    std::string ItemSlot;
    std::string ScaleType;
};

// The prototype's tooltip: a level line, the name in the item's colour and one row per stat, over three
// panels.
class ItemGUI {
  public:
    ItemGUI(std::string name, std::uint32_t color, double level, const ItemStatList& stats);

    bool initialized = false;
    std::uint32_t color = 0xFFFFFF;
    std::shared_ptr<engine::Text> levelText, nameText, statsText;
    std::shared_ptr<engine::Image> framePanel, namePanel, statsPanel;

    // Lays the tooltip out above the item's position and returns its six graphics in draw order.
    std::vector<std::shared_ptr<engine::Graphic>> Initialize();
    void SetVisible(bool visible);
};

class GenericItem : public engine::Entity {
  public:
    double Rarity = 0;
    double Level = 0;
    const ItemSlotEnum* ItemSlot = nullptr; // none when the entry's text names no slot
    std::string ItemName;
    std::uint32_t Color = 0xFFFFFF;
    std::shared_ptr<engine::Spritemap> Sprite;
    ItemStatList Stats;
    nlohmann::json Prefix = nlohmann::json::object(), Suffix = nlohmann::json::object();
    std::unique_ptr<ItemGUI> _ItemGUI;

    // The rarity a kind gives for a roll r of 0..99 (0: the kind chooses none).
    static int rarityFor(std::string_view kind, int r);
    // The value of a stat, 0 when the item has none.
    double stat(std::string_view name) const;
    // Whether the last generation built an item (false for "special" and for missing data).
    bool generated() const { return generated_; }

  protected:
    GenericItem(double x, double y) : Entity(x, y) {}
    void Generate(const std::string& kind);
    // Shows the tooltip while a hero overlaps the item, once the tooltip is laid out.
    void Update();

  private:
    void RandomizeStats();
    static std::shared_ptr<engine::Spritemap> GetSpriteFromAssets(const std::string& sheet,
                                                                  std::int32_t frame);
    void addStat(const std::string& name, double value);
    bool generated_ = false;
};
