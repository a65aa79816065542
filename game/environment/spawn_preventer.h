#pragma once
// The invisible square every exit puts around itself so that no random point lies next to it.
#include "engine/Entity.h"

class spawn_preventer : public engine::Entity {
  public:
    spawn_preventer(int x = 0, int y = 0);
};
