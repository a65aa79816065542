#pragma once
// The equipment screen: player 1's nine slots as a three-by-three grid at the bottom centre, a backdrop
// per filled slot, an "L" per locked slot (above the item cells and the marker, hidden only under a
// tooltip that shows) and, under the grid, the armour-set bonus in force. It draws
// no item itself: it publishes every square's screen position in Global, makes one item cell per filled
// slot (one slot an update), flips the lock of the selected square on "stats", and leaves when the
// inventory button's flag drops.
//
// Squares (X, Y) run 1..3 left to right and top to bottom; lock N = 3 (X - 1) + Y counts down the columns.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class paperDoll : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000001;
    // The "L"s have an entity of their own, drawn above the cells and the selection marker.
    static constexpr std::int32_t lockLayer = -20000006;
    static constexpr int firstItem = 10, lastItem = 29;

    paperDoll();

    std::int32_t alignX = 0, alignY = 0; // the anchor, fixed when the screen is made
    std::int32_t itemNumber = firstItem;
    std::shared_ptr<engine::Spritemap> background;
    std::array<std::shared_ptr<engine::Spritemap>, 9> backdrops; // by lock number - 1
    std::array<std::shared_ptr<engine::Text>, 9> lockMarkers;
    std::shared_ptr<engine::Entity> locks; // draws lockMarkers
    std::shared_ptr<engine::Text> setName;
    std::array<std::shared_ptr<engine::Text>, 3> setLines;
    std::shared_ptr<engine::GraphicList> pictures;

    void added() override;
    void removed() override;
    void update() override;
    void render(engine::Canvas& target) override;
    // The set bonus from the sheet into the panel.
    void setItems();
    // Looks at one slot and adds a cell for it when it is filled; moves on to the next.
    void addItems();
};
