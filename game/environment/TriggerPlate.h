#pragma once
// A pressure plate. While up it carries the collision type "trigger", which is its whole interface:
// trigger gates, keys and chests act when no entity of that type is left. The hero or a "solid" entity
// (a block, a wall cell) standing on it holds it down; it rises again when left.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class TriggerPlate : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = 0;

    TriggerPlate(int x = 0, int y = 0);

    std::shared_ptr<engine::Spritemap> spr;
    bool down() const { return type().empty(); }

    void added() override;
    void update() override;

  protected:
    // The hero or a "solid" entity on the plate.
    bool pressed() const;
    void setDown(bool down);
};
