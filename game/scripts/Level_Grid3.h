#pragma once
// Level_Grid3: the walls of the level under a bridge.
#include "scripts/LevelLayer.h"

class Level_Grid3 : public LevelGridLayer {
  public:
    // The sheet name is accepted like every layer's and ignored.
    explicit Level_Grid3(std::shared_ptr<const LevelDocument> asset, const std::string& tileMap = "")
        : LevelGridLayer(std::move(asset), "grid3", "solid3") {}
};
