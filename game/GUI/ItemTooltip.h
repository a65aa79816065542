#pragma once
// The box that shows one item: a level or price line, the display name in a colour, up to three stat
// lines, the scale line, and four background boxes. The loot on the ground, the HUD's loot comparison
// and the equipped item cells all show it; they differ only in the colour of the name, what the level
// line says, and where the column stands.
//
//     ItemTooltip tip;
//     tip.set(itemList::generate(record), ItemTooltip::LevelMode::Price, item.color);
//     tip.layout(0, ItemTooltip::scaleLineY); // column centre and scale line, from the owner's point
//     tip.addBoxes(list); ... tip.addTexts(list);
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "GUI/inventory/itemList.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Text.h"

class ItemTooltip {
  public:
    enum class LevelMode {
        Level,    // "Lvl " and the level as players count it
        Price,    // a shop item: its price in black coins, or its level when it costs nothing
        RuneAsOne // the level, a rune counting as level 1
    };

    // The six texts, before they are drawn.
    struct Lines {
        std::string level;
        std::uint32_t levelColor = 0xFFFFFF;
        std::string name;
        std::array<std::string, 3> stats{" ", " ", " "}; // an empty line holds one blank
        int statCount = 0;
        std::string scale = " ";
    };

    // The scale line's top, from the point a tooltip stands over (a loot's foot, a cell's middle).
    static constexpr double scaleLineY = -17;

    static Lines lines(const GeneratedItem& item, LevelMode mode);
    // Up to three stat lines by the two fixed orders and the label test; unused lines are " ".
    static std::array<std::string, 3> statLines(const ItemStats& stats, int& count);
    // "*Str", "*Dex", "*Str *Dex", "*Int", "*Spi" by scale type; one blank otherwise.
    static std::string scaleLine(std::string_view scaleType);

    ItemTooltip();

    // Fills the texts from an item; `nameColor` colours the name and its box.
    void set(const GeneratedItem& item, LevelMode mode, std::uint32_t nameColor);
    void set(const Lines& lines, std::uint32_t nameColor);
    // Places texts and boxes with the column centred on `centerX` and the scale line's top at `scaleY`,
    // both as offsets from the owner's point.
    void layout(double centerX, double scaleY);
    void setVisible(bool shown);
    bool visible() const { return visible_; }

    // Boxes first (outer, level, stat, name), then whatever the owner draws between, then the texts
    // (name, stat lines 1 to 3, scale line, level text).
    void addBoxes(engine::GraphicList& list) const;
    void addTexts(engine::GraphicList& list) const;

    const Lines& current() const { return lines_; }

    std::shared_ptr<engine::Image> outerBox, levelBox, statBox, nameBox;
    std::shared_ptr<engine::Text> levelText, nameText, scaleText;
    std::array<std::shared_ptr<engine::Text>, 3> statText;

  private:
    Lines lines_;
    bool visible_ = false;
};
