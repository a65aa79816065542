#pragma once
// Level_Grid4: the cells that take the hero back onto the ground level.
#include "scripts/LevelLayer.h"

class Level_Grid4 : public LevelGridLayer {
  public:
    // The sheet name is accepted like every layer's and ignored.
    explicit Level_Grid4(std::shared_ptr<const LevelDocument> asset, const std::string& tileMap = "")
        : LevelGridLayer(std::move(asset), "grid4", "solid4") {}
};
