#pragma once
// The life-steal orb. An orb worth something ("HealthMod") rides on player 1 from its first update, and
// the hero that touches it takes its worth as hit points; an empty orb (`steal`, worth 0) only plays its
// picture where the struck heart made it. Either goes when its picture has played.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class healthMod : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000;

    healthMod(int x, int y, double Damage = 1, bool steal = false);

    double Damage = 1;
    bool steal = false;
    std::shared_ptr<engine::Spritemap> spr;

    void update() override;
};
