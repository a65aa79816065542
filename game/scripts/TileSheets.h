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

} // namespace tilesheets
