#pragma once
// The art of a dungeon's mouth on an overworld area, chosen by the area; once the mouth is closed (a
// Blocking stands in the scene) it shows the destroyed art for good.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Assets.h"
#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class DungeonEntrance : public engine::Entity {
  public:
    DungeonEntrance(int x = 0, int y = 0);

    std::shared_ptr<engine::Spritemap> spr;
    std::int32_t newFrame = 0;
    bool destroy = false;
    std::string_view sheet; // the registry name of the sprite's sheet

    void update() override;

  private:
    void show(assets::ImageRef ref, int w, int h, int frame);
};
