#pragma once
// The mute icon of the play scene: a click switches all sound off and on. The state is not stored.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Mute : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000001;

    Mute(int x = 0, int y = 0);

    std::shared_ptr<engine::Spritemap> sprite;

    void update() override;
};
