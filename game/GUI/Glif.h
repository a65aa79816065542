#pragma once
// The title logo entity. It draws behind everything else on the title (the scene shows its own logo
// picture in front); its presence tells the pointer that the two-row title menu is up.
#include <cstdint>

#include "engine/Entity.h"

class Glif : public engine::Entity {
  public:
    // -200000000000 wrapped to 32 bits: larger than every other layer of the title, so drawn first.
    static constexpr std::int32_t drawLayer = 1863462912;

    Glif(int x, int y);
};
