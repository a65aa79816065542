// The world's entries in the asset registry: the 424 level documents and the mini-map picture, which is
// the overworld grid drawn from the areas' own tile layers, one 256 x 256 cell per area, row a at the
// bottom.
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "../../tiles/TileLayout.h"
#include "Blueprint.h"
#include "Registry.h"
#include "world/LevelNames.h"

namespace world {
namespace {

const art::Raster& sheet(const std::string& name) {
    static std::map<std::string, art::Raster> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    for (const auto& img : art::images())
        if (img.name == name) return cache.emplace(name, img.make()).first->second;
    throw std::logic_error("no tile set " + name);
}

void drawLayer(art::Raster& out, const art::Raster& tiles_, const Grid<int>& g, int ox, int oy) {
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const int i = g.at(x, y);
            if (i < 0 || i >= tiles::COLUMNS * (tiles_.h / CELL)) continue;
            const int sx = (i % tiles::COLUMNS) * CELL, sy = (i / tiles::COLUMNS) * CELL;
            for (int py = 0; py < CELL; ++py)
                for (int px = 0; px < CELL; ++px) {
                    const art::Color c = tiles_.get(sx + px, sy + py);
                    if (art::alphaOf(c)) out.blend(ox + x * CELL + px, oy + y * CELL + py, c);
                }
        }
}

// VH2_WORLD_SHOTS="DIR name name ..." writes those levels' layers as pictures while the map is drawn, to
// look at the terrain without the game (floors in the first theme).
void shots(const World& w) {
    const char* bp = std::getenv("VH2_WORLD_SHOTS");
    if (!bp) return;
    std::string text = bp, dir;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        if (dir.empty()) {
            dir = word;
            continue;
        }
        const auto it = w.built.find(word);
        if (it == w.built.end()) continue;
        const Level& l = it->second;
        const bool own = word.rfind("ow", 0) == 0 || word.rfind("dw", 0) == 0 ||
                         word.rfind("house", 0) == 0 || word.rfind("secret", 0) == 0;
        const art::Raster& s = sheet(own ? l.tileSet : "TILES_01");
        art::Raster pic(l.pw(), l.ph(), art::rgb(0x000000));
        drawLayer(pic, s, l.bg, 0, 0);
        drawLayer(pic, s, l.detail, 0, 0);
        if (l.bridge) drawLayer(pic, s, l.high, 0, 0);
        drawLayer(pic, s, l.fg, 0, 0);
        // objects as outlines: exits red, entrances green, entities yellow, doors blue
        auto frame = [&](int x, int y, int fw, int fh, art::Color c) { pic.rect(x, y, fw, fh, c); };
        for (const auto& e : l.exits)
            frame(e.x, e.y, 16, 16, e.tag == "entrance" ? art::rgb(0x00ff00) : art::rgb(0xff0000));
        for (const auto& e : l.entities) frame(e.x, e.y, 16, 16, art::rgb(0xffff00));
        for (const auto& d : l.doors) frame(d.x, d.y, 32, 32, art::rgb(0x3070ff));
        art::savePng(pic.scaled(2), dir + "/" + word + ".png");
    }
}

art::Raster miniMap() {
    const World& w = world();
    shots(w);
    art::Raster map(16 * 256, 8 * 256, art::rgb(0x222034));
    const char* const rows = "abcdefgh";
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 16; ++c) {
            const std::string name = std::string("ow_") + rows[r - 1] + two(c);
            const Level& l = w.built.at(name);
            const art::Raster& s = sheet(l.tileSet);
            const int ox = (c - 1) * 256, oy = (8 - r) * 256;
            drawLayer(map, s, l.bg, ox, oy);
            drawLayer(map, s, l.detail, ox, oy);
            if (l.bridge) drawLayer(map, s, l.high, ox, oy);
            drawLayer(map, s, l.fg, ox, oy);
        }
    // anything a layer left uncovered stays the backdrop colour, so the picture is opaque
    for (auto& p : map.px) p |= 0xFF000000u;
    return map;
}

void registerWorld() {
    for (const auto& name : levelnames::all())
        art::addLevel(name, [name] { return world().documents.at(name); });
    art::addImage("MapPNG", [] { return miniMap(); });
}

} // namespace
} // namespace world

static void worldLevels() {
    world::registerWorld();
}
ART_FAMILY(worldLevels);
