#include "scripts/LevelLayer.h"

#include "scripts/TileSheets.h"

LevelGridLayer::LevelGridLayer(std::shared_ptr<const LevelDocument> asset, const char* element,
                               const std::string& type)
    : xml(std::move(asset)), element_(element) {
    setType(type);
    setLayer(drawLayer);
}

void LevelGridLayer::added() {
    grid = std::make_shared<engine::Grid>(xml->width(), xml->height());
    grid->loadFromString(xml->layer(element_));
    setMask(grid);
}

LevelTileLayer::LevelTileLayer(std::shared_ptr<const LevelDocument> asset, const char* element,
                               std::string tileMap, std::int32_t layer)
    : xml(std::move(asset)), tileMap(std::move(tileMap)), element_(element) {
    setLayer(layer);
    collidable = false;
}

void LevelTileLayer::added() {
    tiles = buildTiles(*xml, element_, tileMap);
    graphic = tiles;
}

std::shared_ptr<engine::Tilemap> buildTiles(const LevelDocument& xml, const char* element,
                                            const std::string& sheet) {
    auto map = std::make_shared<engine::Tilemap>(tilesheets::sheet(sheet), xml.width(), xml.height());
    map->loadFromString(xml.layer(element)); // logs unusable entries itself
    return map;
}
