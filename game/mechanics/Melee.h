#pragma once
// The hit line: made by a Combat for every strike and for the invisible riposte of a block. A thin line
// starts at the striker's middle and sweeps outward 2.5 px an update in the striker's facing, under a
// slash picture that stays anchored in the world near the spawn point, drifting 1 px an update. The line
// lives as long as the picture plays (it goes in its 12th update, 30 px out); walls, landing and being
// spent never stop it, so one line can hit every foe it crosses, each once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/DamageSource.h"

class Melee : public engine::Entity, public DamageSource {
  public:
    static constexpr std::int32_t spawnLayer = -100000000;
    static constexpr std::int32_t chargedLayer = -20000000; // a charged line draws above every world object
    static constexpr double sweep = 2.5;                    // line, px an update
    static constexpr double drift = 1;                      // picture, px an update

    Melee(int x = 0, int y = 0, std::shared_ptr<engine::Entity> owner = nullptr, double Damage = 1,
          std::optional<std::string> dir = "", std::optional<std::string> ownerType = std::nullopt,
          bool shield = false, std::string proc = "", std::optional<std::string> magicBoltType = "",
          std::uint32_t colour = 0xFFFFFF, bool flipped = false);

    std::int32_t initialX = 0, initialY = 0; // the spawn point
    bool flipped = false;                    // mirror an up or down picture (off-hand strikes)
    std::shared_ptr<engine::Spritemap> slash;
    double pictureX = 0, pictureY = 0; // where the slash picture stands in the level

    void added() override;
    void update() override;

    engine::Point picturePoint() const override { return {pictureX, pictureY}; }
    std::uint32_t pictureColor() const override { return slash->color; }

  private:
    void placePicture();
};
