#pragma once
// The bag: a panel of nine slots at the bottom centre that brings an equipment screen with it and shows
// the filled bag slots. A window resize or a press outside the bag and the screen above it closes the
// whole screen. Nothing in the game opens it; while one is in the scene no loot is taken.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class paperDoll;

class Inventory : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000001;

    // Falls with every update of any bag from the start of the game; presses close the screen only once
    // it is down (after twenty updates).
    static double equipTimer;

    Inventory();

    std::int32_t alignX = 0, alignY = 0;
    std::int32_t screenWidth = 0, screenHeight = 0;
    std::int32_t itemNumber = 1;
    std::shared_ptr<engine::Spritemap> panel;
    std::shared_ptr<paperDoll> doll;

    void added() override;
    void update() override;
    void render(engine::Canvas& target) override;
    // Publishes the nine bag slot positions.
    void slotAlign();
    // Looks at one bag slot and shows its item when it holds one.
    void addItems();
};
