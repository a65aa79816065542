#pragma once
// Level_JumpDown: the ledges that push whatever stands on them downward.
#include "scripts/LevelLayer.h"

class Level_JumpDown : public LevelGridLayer {
  public:
    // The sheet name is accepted like every layer's and ignored.
    explicit Level_JumpDown(std::shared_ptr<const LevelDocument> asset, const std::string& tileMap = "")
        : LevelGridLayer(std::move(asset), "jumpdown", "jumpdown") {}
};
