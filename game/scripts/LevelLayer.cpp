#include "scripts/LevelLayer.h"

#include <map>
#include <tuple>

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
    if (!xml.lasting()) {
        map->loadFromString(xml.layer(element)); // logs unusable entries itself
        return map;
    }
    // The registry's documents never change: each layer is read on the first visit, for the sheet it is
    // drawn from (an index past a sheet's tiles is an empty cell), and shared by every later one.
    using Key = std::tuple<const char*, std::string, std::string, int>;
    static std::map<Key, std::shared_ptr<const engine::Tilemap::Cells>> read;
    std::shared_ptr<const engine::Tilemap::Cells>& cells =
        read[{xml.document().data(), element, sheet, map->sheetTiles()}];
    if (cells) {
        map->shareCells(cells);
    } else {
        map->loadFromString(xml.layer(element));
        cells = map->cells();
    }
    return map;
}
