#pragma once
// What the plan asks of one level before its layout is drawn: its size, look and recipe, and its ports,
// the places where ways in and out must lie.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Plan.h"
#include "Core.h"
#include "Level.h"

namespace world {

enum class Side { Up, Down, Left, Right };
inline Side opposite(Side s) {
    switch (s) {
    case Side::Up:
        return Side::Down;
    case Side::Down:
        return Side::Up;
    case Side::Left:
        return Side::Right;
    default:
        return Side::Left;
    }
}
inline Side sideOf(char c) {
    return c == 'u' ? Side::Up : c == 'd' ? Side::Down : c == 'l' ? Side::Left : Side::Right;
}
inline bool horizontalEdge(Side s) {
    return s == Side::Up || s == Side::Down;
}

// One way in and out. Exits carry `out` names (their toEntrance); arrivals through the port are the
// entrances named `in`.
struct Port {
    enum Kind {
        Edge,   // an opening in the level's edge, covered by exits; arrivals one band inward
        Stairs, // a stairs exit on a flight of steps, the arrival at its foot
        Door,   // a house door in a facade: the hero walks up into it
        Arrive, // arrivals only (the way out of a dungeon ends at a cave mouth)
    } kind = Edge;
    std::string to;               // the level on the other side, or "random"
    Side side = Side::Down;       // Edge: which edge
    int offset = -1;              // Edge: first cell of the opening along the edge
    int count = 2;                // Edge, Door: exits side by side
    bool down = true;             // Stairs: the flight goes down
    std::string tag = "exit";     // exit, exit_ow, exit_house, exit_random, exit_dungeon
    std::string levelName;        // the exits' levelName ("" for exit_random)
    std::vector<std::string> out; // the exits' toEntrance, one per exit cell
    std::vector<std::string> in;  // the entrances at this port
    std::vector<std::pair<std::string, std::string>> attrs; // more exit attributes (tileMap, exit)
    std::string art; // "mouth" (a dungeonentrance over the stairs), "cave", "secret", ""
};

enum class Recipe {
    Area,  // an overworld or dark-world grid area
    Extra, // an outdoor level beyond the grids
    House,
    Floor, // a dungeon floor of a family
    Tower, // a floor of an optional tower
    SecretUp,
    Statue,
    ItemTest,
};

struct Blueprint {
    std::string name;
    Recipe recipe = Recipe::Area;
    int cw = 32, ch = 32;
    std::string sheet;            // TileSet
    char region = 'F';            // look of outdoor levels
    int gridCol = 0, gridRow = 0; // grid areas: column 1..16, row 1..8 (a = 1), dark world too
    bool dark = false;
    std::vector<Port> ports;
    std::string pitLevel = "none";
    // recipe data
    const plan::Area* area = nullptr;
    const plan::Extra* extra = nullptr;
    const plan::House* house = nullptr;
    std::vector<const plan::House*> hosted; // houses whose facade stands here
    const plan::Family* family = nullptr;
    int floor = 0; // family or tower floor number
    plan::Role role = plan::Role::Rooms;
    const plan::SideRoom* sideRoom = nullptr;
    const plan::Tower* tower = nullptr;
    std::vector<std::string> sideRooms; // side rooms opening from this floor
};

// Every level of the world, specified; then laid out. `levels()` runs once and keeps the result.
struct World {
    std::vector<Blueprint> blueprints;
    std::map<std::string, std::size_t> index;
    std::map<std::string, Level> built;
    std::map<std::string, std::string> documents;
    Blueprint& bp(const std::string& name) { return blueprints[index.at(name)]; }
};

World& world();

// Layout recipes, one per family of levels.
void layoutOutdoor(const Blueprint& s, Level& l);
void layoutHouse(const Blueprint& s, Level& l);
void layoutFloor(const Blueprint& s, Level& l, const World& w);
void layoutSingle(const Blueprint& s, Level& l);

// Terrain roles to the four tile layers.
void tile(Level& l, std::uint32_t seed);

} // namespace world
