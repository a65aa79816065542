#pragma once
// A wall torch: a flickering flame in the art of the current dungeon theme, with a light 11 px from its
// base in the direction the flame points.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "LightingSystem/Light.h"
#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Torch : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = 0;
    static constexpr int lightReach = 11;

    // (x, y) is the element's point; `dir` is "up", "left", "right" or "down". A torch with any other
    // direction has no place on a wall: it stays hidden and gives no light.
    Torch(int x, int y, std::string dir = "", std::int32_t torchType = 1);

    double animationCounter = 1; // time to the next flicker
    bool light = false;          // registered with the scene's lighting
    std::string dir;
    std::int32_t torchType = 1; // kept; it changes nothing
    std::shared_ptr<Light> TorchLight;
    std::shared_ptr<engine::Spritemap> spr;
    std::string_view sheet; // the registry name of the sprite's sheet

    void update() override;

  private:
    bool placed_ = false;
};
