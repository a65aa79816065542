#pragma once
// The coin cube: touched by the hero it sets the coins to 1000, then follows the hero while it grows
// and fades. It stores nothing and lies in its level again on every visit.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Metatrons_Cube_01 : public engine::Entity {
  public:
    static constexpr int coins = 1000;

    Metatrons_Cube_01(int x = 0, int y = 0);

    bool get = false; // taken
    std::shared_ptr<engine::Spritemap> spr;
    std::shared_ptr<engine::Spritemap> shadow;

    void update() override;

  private:
    bool paid_ = false;
};
