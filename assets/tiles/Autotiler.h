#pragma once
// The autotiler: from a map of terrain roles per 8x8 cell to the four tile layers of a level document.
//
//     tiles::RoleMap map(32, 32);              // all Floor
//     map.fillRect(0, 0, 32, 3, tiles::Role::Wall);
//     map.set(10, 12, tiles::Role::Water);
//     tiles::Layers layers = tiles::autotile(map, seed);
//     doc << tiles::layerText(layers.background, layers.w, layers.h);
//
// The result depends only on the map, the seed and the options, so a document regenerates the same.
// Indices follow TileLayout.h and mean the same part in every sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "TileLayout.h"

namespace tiles {

// What a cell is. The generator owns the collision grids; `solid`/`pit` below say what the art assumes.
enum class Role : std::uint8_t {
    Floor,      // open ground of the set
    Path,       // walkable road, trail, aisle or carpet over the ground (edged against the floor)
    Wall,       // built wall: top and faces (tree lines in the forest, plaster in houses)
    Cliff,      // natural rock mass or cliff: top and rock faces
    Water,      // water, lava or chasm: not walkable
    Pit,        // a hole the hero falls into (the "pit" grid)
    Void,       // solid darkness, nothing to see
    Doorway,    // the opening of a gate through a wall (a shut gate entity stands on it)
    StairsDown, // a 2x2 flight down (a stairs exit's 16x16 box)
    StairsUp,   // a 2x2 flight up
    Ledge,      // a drop to hop down (the "jumpdown" band): walkable ground with a lip
};

// A bridge deck over a cell (drawn in the high layer, so a hero beneath passes under it).
enum class Bridge : std::uint8_t { None, WestEast, NorthSouth };

// Roles that block walking in the art's reading: walls, cliffs, water and the void.
constexpr bool solid(Role r) {
    return r == Role::Wall || r == Role::Cliff || r == Role::Water || r == Role::Void;
}

struct RoleMap {
    RoleMap() = default;
    RoleMap(int w, int h, Role fill = Role::Floor);

    int w = 0, h = 0;
    std::vector<Role> roles;          // w * h, row by row
    std::vector<Bridge> bridges;      // w * h
    std::vector<std::uint8_t> canopy; // w * h; 1: a tree crown (or beam, vault) over the cell, foreground
    std::vector<std::uint8_t> plain;  // w * h; 1: no scattered decoration here (under objects, exits, ...)

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    // Outside the map a cell reads as the nearest edge cell, so terrain runs on past the border.
    Role at(int x, int y) const;
    Bridge bridgeAt(int x, int y) const;
    bool canopyAt(int x, int y) const;

    void set(int x, int y, Role r);
    void fillRect(int x, int y, int rw, int rh, Role r);
    void setBridge(int x, int y, int rw, int rh, Bridge b);
    void setCanopy(int x, int y, int rw, int rh, bool on = true);
    void setPlain(int x, int y, int rw, int rh, bool on = true);
};

struct Options {
    double floorVariants = 0.3;     // share of floor and path cells drawn with a rarer variant
    double decoration = 0.045;      // share of open floor cells with a small decoration
    double largeDecoration = 0.002; // share of open floor cells starting a 2x2 decoration
    double wallDecoration = 0.06;   // share of plain faces with a detail (crack, banner, roots)
    double faceVariants = 0.25;     // share of plain faces drawn with an alternative
    bool shadows = true;            // floor darkened below and right of solid cells
};

// The four layers, w * h indices each, row by row; EMPTY where a layer shows nothing.
struct Layers {
    int w = 0, h = 0;
    std::vector<int> background, detail, high, foreground;
};

Layers autotile(const RoleMap& map, std::uint32_t seed, const Options& options = {});

// A layer in the level document's form: h lines of w comma-separated indices, joined by '\n', no
// trailing newline.
std::string layerText(const std::vector<int>& cells, int w, int h);

// What a face or top is, for callers that place objects against walls (torches on faces).
enum class WallPart : std::uint8_t { NotWall, Top, UpperFace, LowerFace };
WallPart wallPart(const RoleMap& map, int x, int y);

} // namespace tiles
