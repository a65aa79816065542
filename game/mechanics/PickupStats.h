#pragma once
// A stat shrine: five stand in a row where the level places one; the hero takes one of the five per
// level, which adds 5 to one of player 1's primary item sums. Taking one makes the other four vanish,
// and the level remembers it, so later visits show no row.
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class PickupStats : public engine::Entity {
  public:
    static constexpr std::int32_t hoverLayer = -5001;

    // statType: "str", "dex", "int", "spr" or "con". The "int" shrine is the one a level places; it
    // stands at (x + 8, y + 16) and brings the other four.
    PickupStats(int x = 0, int y = 0, std::string statType = "str");

    std::string statType;
    bool get = false; // taken

    std::shared_ptr<engine::Spritemap> icon, shadow, labelBg;
    std::shared_ptr<engine::Text> label;
    std::shared_ptr<engine::GraphicList> gfx;

    // "+5 Strength" and the others; "" for an unknown type.
    static std::string labelText(std::string_view statType);

    void added() override;
    void update() override;

  private:
    bool playerPointInside() const;
    void take();
};
