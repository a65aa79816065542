#pragma once
// The rising flame the fire boss scatters around itself: it flashes white, rises half a pixel an update
// and goes when its picture has played. "fire" is the only kind; any other has no picture.
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class MagicFX : public engine::Entity {
  public:
    MagicFX(int x, int y, std::string magicType = "fire");

    std::string magicType;
    std::shared_ptr<engine::Spritemap> spr;

    void update() override;

  private:
    bool remirrored_ = false;
};
