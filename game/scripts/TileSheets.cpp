/*
 * Picks tile sheet names for levels and turns dungeon theme names into numbers. A level name goes
 * through forLevel to a checked sheet name, which sheet() can then fetch as a canvas. The theme
 * lookups share the head of the same name table, so the order of its entries is part of the
 * result.
 */
#include "scripts/TileSheets.h"

#include "Assets.h"
#include "engine/Log.h"
#include "mechanics/PlayerStats.h"

namespace tilesheets {
namespace {

// The seven dungeon themes first, in theme order.
constexpr std::string_view kTileSets[] = {"TILES_01",        "TILES_02",  "TILES_03",      "TILES_04",
                                          "TILES_05",        "TILES_06",  "TILES_07",      "TILES_04_A",
                                          "TILES_OW",        "TILES_OW2", "TILES_OW3",     "TILES_OW4",
                                          "TILES_OW_SECRET", "TILES_DW",  "TILES_HOUSE_01"};
// Only this many leading table entries are themes: "TILES_03" at index 2 gives 3, while
// "TILES_04_A" at index 7 gives 0.
constexpr int kThemes = 7;

} // namespace

Source source;

std::shared_ptr<const engine::Canvas> sheet(const std::string& name) {
    // An installed source replaces the registry entirely; a null from it is returned as it is.
    if (source) return source(name);
    return Assets::image(name);
}

std::string forLevel(std::string_view levelName, const std::string& tileSet) {
    // A name such as "l01_02" has none of these prefixes, so it follows the current theme and its
    // own tile set is ignored.
    const bool own = levelName.starts_with("ow") || levelName.starts_with("dw") ||
                     levelName.starts_with("house") || levelName.starts_with("secret");
    const std::string name = own ? tileSet : PlayerStats::tileMap;
    for (std::string_view known : kTileSets)
        if (name == known) return name;
    // The key holds the sheet name without the level, so several levels with the same bad name
    // share one warning.
    engine::log::warnOnce(engine::log::concat("sheet|", name), "Level ", levelName, ": \"", name,
                          "\" is no tile sheet; drawing with TILES_01");
    return "TILES_01";
}

int themeIndex(std::string_view tileMap) {
    for (int i = 0; i < kThemes; ++i)
        if (tileMap == kTileSets[i]) return i + 1;
    return 0;
}

namespace {

int known(std::string_view tileMap, std::string_view who, std::string_view instead) {
    const int k = themeIndex(tileMap);
    if (k == 0)
        engine::log::warnOnce(engine::log::concat("theme|", who, "|", tileMap), who, ": the dungeon theme \"",
                              tileMap, "\" is none of the seven; ", instead);
    return k;
}

} // namespace

int themeIndex(std::string_view tileMap, std::string_view who) {
    return known(tileMap, who, "nothing is added");
}

int themeRow(std::string_view tileMap, std::string_view who) {
    const int k = known(tileMap, who, "it takes the TILES_01 row");
    return k == 0 ? 1 : k;
}

} // namespace tilesheets
