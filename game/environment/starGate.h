#pragma once
// The lock on the way to the final level: an arch with six boss eyes, open once no eye is left.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class starGate : public engine::Entity {
  public:
    starGate(int x = 0, int y = 0);

    std::shared_ptr<engine::Spritemap> spr;

    void added() override;
    void update() override;
};
