#pragma once
// The free push block: the hero pushes it one pixel a frame away from itself; a "solid" entity pushes
// it back, so it stops a pixel short of a wall. Its place is not stored.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class MoveableBlock : public engine::Entity {
  public:
    // `direction` "none" is fixed; any other value pushable. `levelType` changes nothing.
    MoveableBlock(int x = 0, int y = 0, std::string direction = "", std::int32_t levelType = 1);

    std::string direction;
    std::int32_t levelType = 1;
    std::shared_ptr<engine::Spritemap> spr;

    void update() override;
};

// The box both blocks share: 19 wide and 16 high, its bottom edge at the point, from 9 px left of it.
void blockBox(engine::Entity& block);
