#pragma once
// A one-shot picture that marks a moment of combat or movement (a hit, a block, the first stride of a
// run, the spot the player clicked). The kind, given at construction, chooses everything from one table:
// sheet, frames, rate, mirroring, sound, shake and layer. The picture plays once, centred on the point;
// the effect never collides or moves and removes itself in the first update after the picture has played.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Effect : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000000;
    static constexpr std::int32_t targetLayer = 1; // "Target" lies under the world objects

    // An unknown kind is logged and plays nothing; it goes in its first update.
    Effect(std::int32_t x, std::int32_t y, std::string effectType);

    std::string effectType;
    std::shared_ptr<engine::Spritemap> spr;
    double animationSpeed = 0.3;
    double shakeValue = 2;

    void update() override;

    // Whether the table holds a kind of this name.
    static bool known(std::string_view kind);

  private:
    bool followsScreenshot_ = false;
};
