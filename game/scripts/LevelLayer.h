#pragma once
// The two kinds of full-level terrain entity the level adds beside itself: a collision grid of one
// collision type (pits, bridge walls, under-passes, drop-downs) or a tile map at one draw layer (the
// high and the foreground tiles). Each stands at (0, 0), covers the whole level and reads its own element
// of the shared level document when it enters the scene; none has per-frame work.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/Mask.h"
#include "engine/gfx/Tilemap.h"
#include "scripts/LevelDocument.h"

class LevelGridLayer : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = 2000;

    LevelGridLayer(std::shared_ptr<const LevelDocument> asset, const char* element, const std::string& type);

    std::shared_ptr<const LevelDocument> xml;
    std::shared_ptr<engine::Grid> grid; // the collision mask, once entered

    void added() override;

  private:
    const char* element_;
};

class LevelTileLayer : public engine::Entity {
  public:
    LevelTileLayer(std::shared_ptr<const LevelDocument> asset, const char* element, std::string tileMap,
                   std::int32_t layer);

    std::shared_ptr<const LevelDocument> xml;
    std::string tileMap;                    // the tile sheet's name
    std::shared_ptr<engine::Tilemap> tiles; // the graphic, once entered

    void added() override;

  private:
    const char* element_;
};

// A tile map of the level's size from one tile-layer text, cut from the named sheet (nothing drawn when
// the sheet is missing).
std::shared_ptr<engine::Tilemap> buildTiles(const LevelDocument& xml, const char* element,
                                            const std::string& sheet);
