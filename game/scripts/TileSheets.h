#pragma once
// Which tile sheet a level draws with, and the sheets themselves. Every terrain layer, the level and the
// objects whose art follows the dungeon theme ask here, so none of them needs another's header.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Canvas;
}

namespace tilesheets {

// The tile sheet of a name from the registry; null (draws nothing) when missing. Tools and tests may
// install their own sheets in `source`.
using Source = std::function<std::shared_ptr<const engine::Canvas>(const std::string& name)>;
extern Source source;
std::shared_ptr<const engine::Canvas> sheet(const std::string& name);

// The sheet a level of this name draws with: its own `TileSet` for names beginning "ow", "dw", "house"
// or "secret", else the current dungeon theme; a name that is no tile sheet gives "TILES_01".
std::string forLevel(std::string_view levelName, const std::string& tileSet);

// 1 for "TILES_01" .. 7 for "TILES_07"; 0 for any other theme.
int themeIndex(std::string_view tileMap);
// The same for a lookup by the current theme that does nothing with a theme of no row (the enemy table,
// the theme boss): such a theme (a damaged store) is logged once per caller and theme.
int themeIndex(std::string_view tileMap, std::string_view who);
// The row, from 1, of a table of the seven themes (art, colours, ways out): a theme of no row takes the
// "TILES_01" row, logged once per caller and theme.
int themeRow(std::string_view tileMap, std::string_view who);

} // namespace tilesheets
