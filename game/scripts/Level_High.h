#pragma once
// Level_High: the bridge tops, drawn over the level's tiles and under every world object; the hero
// under a bridge (layer 1001) passes beneath them.
#include "scripts/LevelLayer.h"

class Level_High : public LevelTileLayer {
  public:
    static constexpr std::int32_t drawLayer = 1000;

    Level_High(std::shared_ptr<const LevelDocument> asset, std::string tileMap)
        : LevelTileLayer(std::move(asset), "high_tiles", std::move(tileMap), drawLayer) {}

    std::shared_ptr<engine::Tilemap>& high_tiles = tiles; // the layer's tile map, once entered
};
