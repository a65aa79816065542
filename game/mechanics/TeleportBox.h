#pragma once
// A caster's blink: an invisible probe made at its owner's feet that slides one pixel along each axis
// per update on a random diagonal. When it meets a wall late enough, or when its time is up, it puts its
// owner where it stands and marks the start with a "Dodge" effect; a wall met in its first nine updates
// ends it with the owner left where it was. It has no collision type and is never drawn.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "mechanics/OwnerRef.h"

class TeleportBox : public engine::Entity {
  public:
    // The owner is held weakly: a probe whose owner has left the scene moves nothing.
    TeleportBox(std::int32_t x, std::int32_t y, OwnerRef owner);

    std::weak_ptr<engine::Entity> owner;
    std::int32_t oldX = 0, oldY = 0;
    std::int32_t dir = 0; // 0 up-right, 1 down-right, 2 down-left, 3 up-left
    double tpTimer = 1;

    void added() override;
    void update() override;

  private:
    void step();
    void land();

    OwnerRef ownerHint_;
};
