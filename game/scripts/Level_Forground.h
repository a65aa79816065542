#pragma once
// Level_Forground: the tiles drawn over every world object and under the overlays.
#include "scripts/LevelLayer.h"

class Level_Forground : public LevelTileLayer {
  public:
    static constexpr std::int32_t drawLayer = -1000000;

    Level_Forground(std::shared_ptr<const LevelDocument> asset, std::string tileMap)
        : LevelTileLayer(std::move(asset), "foreground_tiles", std::move(tileMap), drawLayer) {}

    std::shared_ptr<engine::Tilemap>& foreground_tiles = tiles; // the layer's tile map, once entered
};
