#pragma once
// The level names the game ships and what each name says about its level: family, grid cell, dungeon
// floor. Every rule of the check that depends on a level's role starts here.
#include <string>
#include <string_view>
#include <vector>

namespace levelcheck {

enum class Family {
    OwGrid,   // ow_a01 .. ow_h16
    OwExtra,  // ow_a1, ow_c16b.., ow_d14b, ow_e14x.., ow_f14b, ow_h05b.., ow_h06b..
    OwSingle, // ow_wife_01, ow_demon_01..03
    DwGrid,   // dw_a01 .. dw_f11
    DwShrine, // dw_sr
    Floor,    // l01_01 .. l07_23, l01_boss, l06_02b..d
    House,    // house_01 .. house_26
    Episode,  // level_ep_f1_.., level_ep_f2_..
    SecretRoom,
    Statue,
    ItemTest,
    Unknown,
};

struct LevelInfo {
    Family family = Family::Unknown;
    char row = 0;          // grid areas: 'a'.. from the bottom
    int column = 0;        // grid areas: 1..
    int dungeon = 0;       // floors: the layout family 1..7
    int floor = 0;         // floors: the floor number (side rooms: the floor they hang off)
    bool numbered = false; // floors: l0F_NN exactly (not l01_boss, l06_02b..d)
};

// The 424 level names in registry order.
const std::vector<std::string>& levelNames();
bool isLevelName(std::string_view name);
// Names that look like levels and are none (store keys, play-scene words).
bool isForbiddenName(std::string_view name);

LevelInfo classify(std::string_view name);

// Levels that draw their own `TileSet`; every other level draws the current theme's sheet.
bool drawsOwnSheet(std::string_view name);
bool isOverworld(std::string_view name); // "ow" prefix
bool isDarkWorld(std::string_view name); // "dw" prefix

// The dungeon layout families: boss floor number and first-floor names.
int bossFloorOf(int dungeon); // 20, 20, 20, 22, 22, 23, 23
std::string floorName(int dungeon, int floor);
bool isFirstFloor(std::string_view name);

// Roles fixed by the game's progression.
bool isStartArea(std::string_view name); // ow_d04, ow_a12, ow_d15, ow_a09
const std::vector<std::string>& startAreas();
// The entry level of theme k (1..7); "" for TILES_06, whose entry is level data.
std::string entryLevelOf(int theme);
// Theme 1..7 of a closure level (an entry closed by its boss), 0 otherwise.
int closureTheme(std::string_view name);
std::string wayOutOf(int theme); // ow_e09, ow_e01, ow_a16, ow_h13, ow_h09, dw_d11, ow_h05
bool isWayOut(std::string_view name);
// The levels whose cleared marks a rest or a death resets.
bool inResetList(std::string_view name);

// "TILES_0k" -> k, anything else 0.
int themeNumber(std::string_view sheet);
const std::vector<std::string>& sheetNames(); // the 15 tile sheets
bool isSheetName(std::string_view name);

} // namespace levelcheck
