#pragma once
// The invisible wall that closes the mouth of a beaten boss's dungeon where its entry was.
#include "engine/Entity.h"

class Blocking : public engine::Entity {
  public:
    Blocking(int x = 0, int y = 0);
};
