#pragma once
// An egg laid by the desert ghosts or placed by a level: it wobbles into a new pose now and then and,
// when a hero comes within 32 px, hatches a ghost larva and stays behind as an open shell that counts as
// a corpse.
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class GhostEgg : public engine::Entity {
  public:
    GhostEgg(int x = 0, int y = 0);

    double frameCounter = 1;
    std::shared_ptr<engine::Spritemap> spr;

    void update() override;
};
