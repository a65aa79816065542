#pragma once
// Level_Pits: the pits; a hero who falls in continues in the level below (`PitLevel`). When the level
// below is no level at all (such as "none"), the pits are walls instead, so nothing falls into nothing.
#include "scripts/LevelLayer.h"

class Level_Pits : public LevelGridLayer {
  public:
    // Reads `pitLevelName` of Global, which the level has set before building its layers. The sheet name
    // is accepted like every layer's and ignored.
    explicit Level_Pits(std::shared_ptr<const LevelDocument> asset, const std::string& tileMap = "");
};
