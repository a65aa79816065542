#pragma once
// Rubble scattered over dungeon floors by the random population: a decoration with no box and no work.
#include "engine/Entity.h"

class Debris : public engine::Entity {
  public:
    Debris(int x = 0, int y = 0);
};
