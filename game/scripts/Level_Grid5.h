#pragma once
// Level_Grid5: the cells that take the hero under the bridge.
#include "scripts/LevelLayer.h"

class Level_Grid5 : public LevelGridLayer {
  public:
    // The sheet name is accepted like every layer's and ignored.
    explicit Level_Grid5(std::shared_ptr<const LevelDocument> asset, const std::string& tileMap = "")
        : LevelGridLayer(std::move(asset), "grid5", "solid5") {}
};
