#pragma once
// The puff of a dying boss and of a crumbling statue: grey (a flat grey silhouette at half size), big
// (twice the size) or plain; grey wins when both are asked.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Explosion : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -5001;

    Explosion(int x, int y, double angle = 0, bool grey = false, bool big = false);

    double angle = 0;
    std::shared_ptr<engine::Spritemap> spr;

    void update() override;
};
