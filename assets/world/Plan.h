#pragma once
// The world plan: what the world holds and how its levels join, as tables a person can read and edit.
// The generator (gen/) turns it into the level documents; docs/world.md explains the geography.
//
// Plan files: Overworld.cpp (regions, the overworld and dark-world maps, their areas, the extra areas and
// the links between them), Dungeons.cpp (the seven floor chains and the two towers), Houses.cpp (houses,
// characters, shops).
#include <string>
#include <vector>

namespace world::plan {

enum class Guardian { None, Spirit, SandGhost, IceKnight, BlackGhost };

// A region of the overworld or the dark world.
struct Region {
    char code;                // its letter in the map
    std::string title;        // the area title its areas show
    std::string sheet;        // tile set
    Guardian guardian;        // the title source of its areas (None: a displayName)
    int fireType;             // camp fire and crate art on its areas
    std::vector<int> statues; // landmark statueType values that belong here
    std::string biome;        // forest, desert, snow, highlands, dark, cave, castle, demon, meadow
};

// How two levels join. Edge: side of `a` ('u', 'd', 'l', 'r') faces the opposite side of `b`, both ways.
// Stairs: a stairs exit each way. Every link is walked both ways.
enum class Via { Edge, Stairs };
struct Link {
    std::string a, b;
    Via via;
    char side = 0; // for Edge: the side of `a`
    int width = 2; // exit cells across an edge opening (16 px each)
};

// What an overworld or dark-world area holds beyond its terrain. Rows name only the fields they need;
// `{}` marks the fields a row may leave out.
struct Area {
    std::string name;
    bool start = false; // a start area: title, camp fire, the free square round (128, 164), no guardian
    bool calm = false;  // a displayName of the region title instead of the guardian
    bool campfire = false;
    std::string entry{};              // the dungeon theme whose mouth is here ("TILES_0k")
    std::string wayOut{};             // the dungeon theme whose way out ends here
    std::string mouth{};              // "dark": the mouth art over stairs to another level (ow_d11)
    bool chest = false;               // a free chest somewhere off the path
    std::vector<std::string> holds{}; // characters and bosses that stand here
    std::string note{};               // for people
};

// The overworld, as on the mini-map: row h first, column 01 leftmost; one region letter per area.
extern const std::vector<std::string> overworldMap;
// The dark world: row f first, columns 01 to 11.
extern const std::vector<std::string> darkWorldMap;
const std::vector<Region>& regions();
const Region& region(char code);
// Neighbours in different regions that are linked, and neighbours in one region that are not.
const std::vector<std::pair<std::string, std::string>>& crossings();
const std::vector<std::pair<std::string, std::string>>& walls();
// Notes on grid areas (overworld and dark world) and on the extra areas.
const std::vector<Area>& areas();
// The levels outside the grids that the overworld and the dark world lead to, and their links.
struct Extra {
    std::string name;
    char region;      // its look and camp-fire type
    std::string kind; // graveyard, pass, camp, cave, courtyard, valley, climb, gate, final, shrine
    int w = 256, h = 256;
    std::vector<std::string> holds{}; // what stands in it besides its links (see docs/world.md)
    std::string note{};
    std::string dialogue{};          // the line of its character
    std::vector<std::string> shop{}; // shop chests beside its merchant
};
const std::vector<Extra>& extras();
const std::vector<Link>& links(); // every link besides the grids, the houses and the dungeon floors

// Houses: 256 x 192 interiors entered from a host area's facade.
struct Shop {
    std::string itemID; // a catalogue identifier with a price, or "sword_01_z"
};
struct House {
    std::string name, host;
    std::string character; // merchant, buda, deer, blacksmith, devil, or "" (a gamble or a quiet home)
    std::string dialogue;  // its line (Buda's is fixed in the game)
    std::vector<std::string> shop{}; // shop chests, in a row
    int gamble = 0;                  // a paid chest of kind 3 or 4, or 0
    bool campfire = false;
    bool stats = false; // a stat shrine
};
const std::vector<House>& houses();

// Dungeon floors. A family is a chain of floors 01..N, the boss on N; each floor has a role.
enum class Role {
    Hall,     // 01: entry hall, camp fire, the way back out
    Rooms,    // plain rooms
    KeyRoom,  // a key that drops once the guards fall
    KeyDoor,  // a key door on the way down
    Plates,   // push blocks onto plates; a trigger gate to a chest
    Secret,   // a hidden wall to the secret room; one chest
    Rest,     // camp fire, a merchant, the shortcut out
    Latch,    // latching plates open the way down
    PitField, // a field of pits over the next floor
    Under,    // plain rooms that catch falls from above
    Treasure, // a guarded chest
    Pits,     // holes to the next floor
    Chasm,    // a chasm crossed by a bridge
    BossKey,  // the boss key, dropped once the guards fall
    Descent,  // the long way down
    Ante,     // camp fire, a chest, the boss door
    Boss,     // the boss arena, the gate to the way out, the reward chest
    Vault,    // side room: a guarded boss key (l01_boss)
    Wing,     // side rooms (l06_02b..d)
};
struct FloorNote {
    int floor;
    Role role;
};
struct SideRoom {
    std::string name; // l01_boss, l06_02b ...
    std::string off;  // the floor it opens from
    Role role;
    std::string holds; // bosskey, plates, chest, stats
};
struct Family {
    int number;                   // 1..7: l0N_*
    int floors;                   // N
    std::string style;            // halls, cells, crypt, caves, maze, cross, nave
    std::vector<FloorNote> roles; // every floor's role
    std::string links;            // how floor k joins k+1, one letter per k: 'e' edge, 's' stairs
    std::vector<SideRoom> side;
    std::vector<std::string> shop; // the rest floor's merchant
    std::string bossElement;       // which of the four theme-boss elements its arena holds
};
const std::vector<Family>& families();

// The optional towers: floors joined by stairs, a mini-boss and a chest at the top.
struct Tower {
    std::string prefix; // level_ep_f1_
    int floors;
    std::string from; // the overworld level whose stairs lead in
    std::string boss; // fiendboss or ghostblobboss
    std::string style;
};
const std::vector<Tower>& towers();

} // namespace world::plan
