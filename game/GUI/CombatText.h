#pragma once
// A small floating word or number over a point: hit numbers, special-attack words, defensive outcomes,
// heal ticks and stat gains. The kind picks the colour, the small icon and whether a flash copy starts
// half lit. It pops up, drifts, fades and removes itself (35 updates; kind 14 rises slowly for 198).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class CombatText : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000000;

    CombatText(int x = 0, int y = 0, std::string text = "", std::int32_t cType = 0);

    std::int32_t cType = 0;
    std::shared_ptr<engine::Text> text, flash;
    std::shared_ptr<engine::Spritemap> icon;
    std::shared_ptr<engine::GraphicList> pictures;
    double driftX = 0;   // -0.1 or 0.1 px an update
    double ySpeed = 0.4; // up
    bool fading = false;

    void update() override;

    // The kind's colour (the kind number itself outside the table) and icon frame.
    static std::uint32_t colorOf(std::int32_t kind);
    static int iconOf(std::int32_t kind);
};
