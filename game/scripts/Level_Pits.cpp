/*
 * Chooses the grid's type as the layer is built, from Global::pitLevelName: "pit" if that level
 * exists, otherwise "solid".
 */
#include "scripts/Level_Pits.h"

#include "engine/Log.h"
#include "scripts/Global.h"

namespace {

std::string pitType(const LevelDocument& xml) {
    if (LevelDocument::exists(Global::pitLevelName)) return "pit";
    engine::log::debug("Level ", xml.name(), ": the level below (\"", Global::pitLevelName,
                       "\") is no level; its pits are walls");
    return "solid";
}

} // namespace

// `asset` is copied, not moved: argument order is unspecified, and a move could empty it before
// pitType(*asset) reads it.
Level_Pits::Level_Pits(std::shared_ptr<const LevelDocument> asset, const std::string& tileMap)
    : LevelGridLayer(asset, "pit", pitType(*asset)) {}
