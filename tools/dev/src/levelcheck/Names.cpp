/*
 * Derives a level's role from its name. classify is the centre: it accepts registered names and
 * splits them into family, grid cell or dungeon floor, and isFirstFloor and inResetList build on
 * its answer. The progression's roles are fixed tables, those for themes and dungeons indexed from
 * 1 with an unused slot 0. The prefix tests skip the registry, so they also answer for names that
 * are no level.
 */
#include "Names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_set>

#include "world/LevelNames.h"

namespace levelcheck {

namespace {

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

bool digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Does not check its input: a character that is not a digit would be mixed into the result. The
// calls here pass at most two characters, so overflow cannot arise.
int number(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

} // namespace

// Built on first use and kept for the whole run, which lets isLevelName hold views into these
// strings.
const std::vector<std::string>& levelNames() {
    static const std::vector<std::string> names = levelnames::all();
    return names;
}

bool isLevelName(std::string_view name) {
    static const std::unordered_set<std::string_view> set(levelNames().begin(), levelNames().end());
    return set.count(name) != 0;
}

bool isForbiddenName(std::string_view name) {
    if (name.empty() || name == "campfire" || name == "lhub" || name == "secret_01" || name == "secret_02")
        return true;
    // l01_21 .. l08_40 and l08_01: store keys of the reset list, not levels.
    if (name.size() == 6 && name[0] == 'l' && name[1] == '0' && name[2] >= '1' && name[2] <= '8' &&
        name[3] == '_' && digits(name.substr(4))) {
        // Numbers 21 to 40 are forbidden unless the registry holds them as real floors, while l08
        // is forbidden from 1 to 40 without asking. So "l08_05" is forbidden and "l03_05" is not.
        const int f = number(name.substr(4));
        return (f >= 21 && f <= 40 && !isLevelName(name)) || (name[2] == '8' && f >= 1 && f <= 40);
    }
    return false;
}

bool drawsOwnSheet(std::string_view name) {
    return name.starts_with("ow") || name.starts_with("dw") || name.starts_with("house") ||
           name.starts_with("secret");
}
bool isOverworld(std::string_view name) {
    return name.starts_with("ow");
}
bool isDarkWorld(std::string_view name) {
    return name.starts_with("dw");
}

// Gives 0, which is no floor number, for a dungeon outside 1 to 7.
int bossFloorOf(int dungeon) {
    static constexpr std::array<int, 8> boss{0, 20, 20, 20, 22, 22, 23, 23};
    return dungeon >= 1 && dungeon <= 7 ? boss[std::size_t(dungeon)] : 0;
}

// Builds the name without checking that the level exists: (3, 7) gives "l03_07". The dungeon has
// to be a single digit to match the format.
std::string floorName(int dungeon, int floor) {
    return "l0" + std::to_string(dungeon) + "_" + two(floor);
}

// Side rooms are kept out by the numbered flag, as they carry the floor number they hang off.
bool isFirstFloor(std::string_view name) {
    const LevelInfo i = classify(name);
    return i.family == Family::Floor && i.numbered && i.floor == 1;
}

// An unregistered name comes back as Unknown with all fields at their defaults. The branches lean
// on that first test and look just closely enough to tell registered names apart.
LevelInfo classify(std::string_view name) {
    LevelInfo info;
    if (!isLevelName(name)) return info;
    if (name.starts_with("ow_")) {
        const std::string_view rest = name.substr(3);
        // A letter and exactly two digits make a grid cell: "ow_b07" is row b, column 7. "ow_a1"
        // is too short and "ow_c16b" too long, so both fall to OwExtra.
        if (rest.size() == 3 && rest[0] >= 'a' && rest[0] <= 'h' && digits(rest.substr(1))) {
            info.family = Family::OwGrid;
            info.row = rest[0];
            info.column = number(rest.substr(1));
        } else if (rest.starts_with("wife") || rest.starts_with("demon")) {
            info.family = Family::OwSingle;
        } else {
            info.family = Family::OwExtra;
        }
    } else if (name.starts_with("dw_")) {
        const std::string_view rest = name.substr(3);
        if (rest.size() == 3 && digits(rest.substr(1))) {
            info.family = Family::DwGrid;
            info.row = rest[0];
            info.column = number(rest.substr(1));
        } else {
            info.family = Family::DwShrine;
        }
    } else if (name[0] == 'l' && name.size() >= 6 && name[3] == '_' && name[1] == '0') {
        info.family = Family::Floor;
        info.dungeon = name[2] - '0';
        const std::string_view rest = name.substr(4);
        if (rest == "boss") {
            info.floor = 17; // the boss-key vault hangs off l01_17
        } else {
            // The first two characters are the floor, and anything after them marks a side room:
            // "l06_02b" gives floor 2 with numbered false.
            info.floor = number(rest.substr(0, 2));
            info.numbered = rest.size() == 2;
        }
    } else if (name.starts_with("house_")) {
        info.family = Family::House;
    } else if (name.starts_with("level_ep_")) {
        info.family = Family::Episode;
    } else if (name == "secret_up") {
        info.family = Family::SecretRoom;
    } else if (name == "statue") {
        info.family = Family::Statue;
    } else if (name == "item_test_level") {
        info.family = Family::ItemTest;
    }
    return info;
}

const std::vector<std::string>& startAreas() {
    static const std::vector<std::string> s{"ow_d04", "ow_a12", "ow_d15", "ow_a09"};
    return s;
}

bool isStartArea(std::string_view name) {
    const auto& s = startAreas();
    return std::find(s.begin(), s.end(), name) != s.end();
}

// Theme 6 gives the same empty text as a theme out of range, so callers cannot tell them apart by
// the result.
std::string entryLevelOf(int theme) {
    static const std::array<const char*, 8> entry{"",       "ow_c07", "ow_e05", "ow_b14",
                                                  "ow_f14", "ow_g15", "",       "ow_h04"};
    return theme >= 1 && theme <= 7 ? entry[std::size_t(theme)] : "";
}

// Theme 6 has to be skipped: its entry is the empty string, which would match an empty name.
int closureTheme(std::string_view name) {
    for (int k = 1; k <= 7; ++k)
        if (k != 6 && entryLevelOf(k) == name) return k;
    return 0;
}

std::string wayOutOf(int theme) {
    static const std::array<const char*, 8> out{"",       "ow_e09", "ow_e01", "ow_a16",
                                                "ow_h13", "ow_h09", "dw_d11", "ow_h05"};
    return theme >= 1 && theme <= 7 ? out[std::size_t(theme)] : "";
}

// No theme needs skipping here, because all seven entries are filled.
bool isWayOut(std::string_view name) {
    for (int k = 1; k <= 7; ++k)
        if (wayOutOf(k) == name) return true;
    return false;
}

bool inResetList(std::string_view name) {
    const LevelInfo i = classify(name);
    if (i.family == Family::Floor) return i.numbered && i.floor <= 40;
    // Has to be tested before the family, since classify files this name under OwExtra and the
    // next line would reject it.
    if (name == "ow_a1") return true;
    if (i.family != Family::OwGrid) return false;
    // In row a column 1 is left out; rows b to f count whole, and later rows not at all.
    if (i.row == 'a') return i.column >= 2;
    return i.row >= 'b' && i.row <= 'f';
}

// The exact length keeps variants out: "TILES_04" gives 4, "TILES_04_A" gives 0.
int themeNumber(std::string_view sheet) {
    if (sheet.size() == 8 && sheet.starts_with("TILES_0") && sheet[7] >= '1' && sheet[7] <= '7')
        return sheet[7] - '0';
    return 0;
}

const std::vector<std::string>& sheetNames() {
    static const std::vector<std::string> s{"TILES_01",        "TILES_02",  "TILES_03",      "TILES_04",
                                            "TILES_05",        "TILES_06",  "TILES_07",      "TILES_04_A",
                                            "TILES_OW",        "TILES_OW2", "TILES_OW3",     "TILES_OW4",
                                            "TILES_OW_SECRET", "TILES_DW",  "TILES_HOUSE_01"};
    return s;
}

bool isSheetName(std::string_view name) {
    const auto& s = sheetNames();
    return std::find(s.begin(), s.end(), name) != s.end();
}

} // namespace levelcheck
