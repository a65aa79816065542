#pragma once
// Level_Under: the cells under a bridge, where the hero on the bridge casts no light.
#include "scripts/LevelLayer.h"

class Level_Under : public LevelGridLayer {
  public:
    // The sheet name is accepted like every layer's and ignored.
    explicit Level_Under(std::shared_ptr<const LevelDocument> asset, const std::string& tileMap = "")
        : LevelGridLayer(std::move(asset), "under", "under") {}
};
