#pragma once
// A breakable crate: the hero walking into it or a stopped arrow inside it makes it swell, and after 8
// frames of contact in a row it breaks, stays broken on later visits and may drop a black coin, a potion
// or, rarely, an item.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/LootRoll.h"

class Crate : public engine::Entity {
  public:
    static constexpr double swell = 0.032, breakAt = 1.25, shrink = 0.01;

    // `type` picks the art on "ow" levels; `orderNumber` is the crate's place among the level's crates.
    Crate(int x = 0, int y = 0, std::int32_t type = 1, std::int32_t orderNumber = 0);

    std::int32_t orderNumber = 0;
    std::shared_ptr<engine::Spritemap> spr;
    bool broken() const { return type().empty(); }

    // The item of the rare drop for a roll s of 0..99.
    static LootRoll itemFor(int s);

    void added() override;
    void update() override;

  private:
    void breakOpen();
    void drop();
};
