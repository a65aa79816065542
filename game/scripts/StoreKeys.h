#pragma once
// The keys of the save store: the one table that `load`, the bulk routines of saveGame and the tests
// share, so that each key is spelled once, plus the key lists of the resets and the per-level patterns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace storekeys {

// Which routine reads or writes a key.
enum Routine : std::uint32_t {
    Load = 1u << 0,
    SaveStats = 1u << 1,     // player 1's keys, then the player-2 twins
    SaveItems = 1u << 2,     // player 1's equipment (then saveStats)
    SaveItems2 = 1u << 3,    // player 2's equipment (then saveStats)
    SaveGameworld = 1u << 4, // the run progress
    SaveOptions = 1u << 5,   // the four options, which `save` writes beside the run progress
    SaveAchievements = 1u << 6,
};

using Field = std::variant<std::int32_t*, double*, bool*, std::string*, std::optional<std::string>*>;

// The range `load` holds a stored number to: a damaged or hostile store may hold any number, and the
// game adds to these fields, multiplies them and places the hero by them. Each bound lies far beyond what
// play reaches and far enough below the 32-bit limit that no sum of play overflows from it.
struct Range {
    double lo, hi;
};
inline constexpr Range anyNumber{-2147483648.0, 2147483647.0};
inline constexpr Range counter{0, 1e9};             // coins, black coins, potions, keys
inline constexpr Range level{0, 1e6};               // levels, tiers, souls, kills, shrine gains
inline constexpr Range signedSum{-1e6, 1e6};        // item-stat sums, armour, damage, attack speeds
inline constexpr Range position{-8192, 8192};       // a level is at most 8192 pixels a side
inline constexpr Range affix{-1, 5};                // an affix index of a tier, -1 for none
inline constexpr Range rarity{-2, 7};               // the rarity codes of the items
inline constexpr Range saturating{0, 2147483647.0}; // wifeDificulty, which saturates at the 32-bit limit

struct Key {
    std::string name;
    Field field;
    std::uint32_t routines;
    Range range = anyNumber; // numbers only
};

// Every key bound to a field of PlayerStats, Global or Achievements, in the order the routines write them.
const std::vector<Key>& fieldKeys();
// The names a routine covers, in its order.
std::vector<std::string> keysOf(Routine routine);

// resetBosses: the boss and soul-quest flags it empties ("path" is redrawn beside them).
const std::vector<std::string>& resetBossKeys();
// resetKeys: "key0".."key20", "doorkey0".., "bossdoorkey0".., "treasure1".."treasure25".
const std::vector<std::string>& numberedKeys();
// resetEnemies: the room-cleared marks it empties, in its order (note "ow_a1", and no columns g and h).
const std::vector<std::string>& clearedLevels();
// Flags set by the death of each boss (the boss's own name).
const std::vector<std::string>& bossFlags();

// --- Single keys that their owners write and read directly ------------------------------------------------
inline constexpr const char* campfire = "campfire";
inline constexpr const char* LevelName = "LevelName";
inline constexpr const char* lastX = "lastX";
inline constexpr const char* lastY = "lastY";
inline constexpr const char* LevelStartX = "LevelStartX"; // where the hero entered the current level
inline constexpr const char* LevelStartY = "LevelStartY";
inline constexpr const char* Health = "Health";
inline constexpr const char* path = "path";
inline constexpr const char* fiends = "fiends";
inline constexpr const char* secretReturn = "secret"; // the level the secret room was entered from
inline constexpr const char* DISCOVERED = "DISCOVERED";
inline constexpr const char* Baphomet = "Baphomet";
inline constexpr const char* wife = "wife";
inline constexpr const char* wife_02 = "wife_02";
inline constexpr const char* sword_01_z = "sword_01_z";
inline constexpr const char* wifeDificulty = "wifeDificulty";
inline constexpr const char* soulLevel = "soulLevel";
inline constexpr const char* deathX = "deathX";
inline constexpr const char* deathY = "deathY";
inline constexpr const char* deathLevel = "deathLevel";
inline constexpr const char* newCharacter = "newCharacter";
inline constexpr const char* Music = "Music";
inline constexpr const char* FullScreen = "FullScreen";
inline constexpr const char* Shadows = "Shadows";
inline constexpr const char* MultiPlayer = "MultiPlayer";
inline constexpr const char* keys = "keys";
inline constexpr const char* bossKeys = "bossKeys";
inline constexpr const char* blackCoins = "blackCoins";
inline constexpr const char* coins = "coins";
inline constexpr const char* Player2coins = "Player2coins";
inline constexpr const char* coinCounter = "coinCounter";
inline constexpr const char* Player2coinCounter = "Player2coinCounter";
inline constexpr const char* tileMap = "tileMap";
inline constexpr const char* randomDungeonName = "randomDungeonName";
// A stat shrine's gain beside the item sum it raises ("strShrine" beside "strItem"; "Player2" twins).
std::string shrineKey(std::string_view stat,
                      bool player2 = false); // stat: "str", "dex", "con", "intel", "spirit"
// "TILES_01".."TILES_07": the random level last chosen for a dungeon theme (the theme's own name).
inline std::string themeLevel(std::string_view theme) {
    return std::string(theme);
}

// --- Per-level keys (L is the level name) -----------------------------------------------------------------
inline std::string cleared(std::string_view L) {
    return std::string(L);
}
// "IceKnight", "Spirit", "Spirit Boss", "Sand Ghost", "Black Ghost" after the level name.
inline std::string levelEnemy(std::string_view L, std::string_view enemy) {
    return std::string(L) + std::string(enemy);
}
inline std::string keyFlag(std::string_view L) {
    return "key" + std::string(L);
}
inline std::string bossKeyFlag(std::string_view L) {
    return "bossKey" + std::string(L);
}
inline std::string doorkey(std::string_view L) {
    return "doorkey" + std::string(L);
}
inline std::string bossdoorkey(std::string_view L) {
    return "bossdoorkey" + std::string(L);
}
inline std::string secretDoor(std::string_view L) {
    return "secret" + std::string(L);
}
inline std::string secretStay(std::string_view L) {
    return "secretStay" + std::string(L);
}
inline std::string treasure(std::string_view L) {
    return "treasure" + std::string(L);
}
inline std::string trigger(std::string_view L, int plate) {
    return "trigger" + std::string(L) + std::to_string(plate);
}
inline std::string crate(int order, std::string_view L) {
    return std::to_string(order) + std::string(L) + "crate";
}
inline std::string stats(std::string_view L) {
    return "stats" + std::string(L);
}

} // namespace storekeys
