#pragma once
// Level_Grid2: the walls of the ground level of a bridge level.
#include "scripts/LevelLayer.h"

class Level_Grid2 : public LevelGridLayer {
  public:
    // The sheet name is accepted like every layer's and ignored.
    explicit Level_Grid2(std::shared_ptr<const LevelDocument> asset, const std::string& tileMap = "")
        : LevelGridLayer(std::move(asset), "grid2", "solid2") {}
};
