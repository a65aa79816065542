/*
 * Turns two random rolls into the enemies of a dungeon theme. `byTheme` or a level method leads to
 * `roll`, which draws the rolls, looks them up with `kinds` and hands each result to the derived
 * class's `addEnemy`. The lookup draws nothing itself, so the same theme and rolls give the same
 * enemies; `make` is there to build a chosen kind.
 */
#include "scripts/EnemyTable.h"

#include "engine/Rng.h"
#include "scripts/Factory.h"
#include "scripts/TileSheets.h"

namespace enemytable {
namespace {

// Rows are searched from the top, so `last` must rise within a theme and end at 99. The span of a
// row is its chance: one ending at 24 after a start at 0 covers 25 of 100 rolls.
struct Row {
    int last;          // e up to this value (the rows run from 0 to 99)
    EnemyKind kind;    // made when b <= 90, or always when the row has no variant
    EnemyKind variant; // made when b > 90; an empty class: no variant
    bool both;         // with b > 90 the variant first and then the kind as well
};

constexpr EnemyKind H(std::string_view name) {
    return {"Humanoid", name};
}
constexpr EnemyKind K(std::string_view cls) {
    return {cls, ""};
}
constexpr EnemyKind none{};

// clang-format off
const std::vector<Row> kTable[7] = {
    // "TILES_01"
    {{24, H("Beggar"), K("Boss_Rogue"), false},
     {49, H("Thief"), K("Boss_Rogue"), false},
     {74, H("Scout"), K("Boss_Rogue"), false},
     {84, H("Knight"), K("Boss_Knight"), false},
     {99, H("Mage"), K("Boss_Knight"), false}},
    // "TILES_02"
    {{49, K("GhostBlob"), K("Boss_GhostBlob"), false},
     {74, K("Evil_Spirit"), K("Boss_Evil_Spirit"), false},
     {84, K("BlueGhost"), K("Boss_BlueGhost"), false},
     {99, H("Wanderer"), K("Boss_BlueGhost"), false}},
    // "TILES_03"
    {{24, K("Zombie"), K("Boss_Zombie"), false},
     {49, K("SkelKnight"), K("Boss_SkelKnight"), false},
     {74, K("SkelArcher"), K("Boss_SkelArcher"), false},
     {84, H("Blue Knight"), none, false},
     {99, K("Necro"), K("Boss_Necro"), false}},
    // "TILES_04"
    {{24, K("Tick"), K("Boss_Tick"), false},
     {49, K("Snake"), K("Boss_Snake"), false},
     {74, K("Eyetob"), K("Boss_Eyetob"), false},
     {84, K("Ghost"), K("Boss_Ghost"), true},
     {99, H("Gold Knight"), none, false}},
    // "TILES_05"
    {{24, K("LavaWorm"), K("Boss_LavaWorm"), false},
     {49, K("LavaFat"), K("Boss_LavaFat"), false},
     {74, H("Master Scout"), K("Boss_LavaWorm"), false},
     {84, K("LavaDino"), K("Boss_LavaWorm"), true},
     {99, K("LavaWorm"), K("Boss_LavaWorm"), false}},
    // "TILES_06"
    {{24, K("DemonKnight"), K("Boss_DemonKnight"), false},
     {34, K("Demon"), none, false},
     {49, K("Shades"), none, false},
     {74, K("Fetus"), none, false},
     {84, K("DemonMystic"), none, false},
     {99, H("Warlock"), none, false}},
    // "TILES_07"
    {{24, K("Beast"), K("Boss_Beast"), false},
     {34, K("Slave"), K("Boss_Slave"), false},
     {49, K("Slime"), none, false},
     {74, H("Master Beggar"), none, false},
     {99, K("Beast"), K("Boss_Beast"), false}},
};
// clang-format on

} // namespace

// For theme 4, b = 95 and e = 80 the row ending at 84 is reached, and as it has `both` set the
// result is Boss_Ghost, then Ghost. With b = 90 it is Ghost alone.
std::vector<EnemyKind> kinds(int theme, int b, int e) {
    if (theme < 1 || theme > 7 || e < 0 || e > 99) return {};
    for (const Row& row : kTable[theme - 1]) {
        if (e > row.last) continue;
        // A row without a variant gives its ordinary kind even on a high b, so Blue Knight appears
        // for any b.
        const bool variant = b > 90 && !row.variant.cls.empty();
        if (!variant) return {row.kind};
        if (row.both) return {row.variant, row.kind};
        return {row.variant};
    }
    return {};
}

std::shared_ptr<engine::Entity> make(const EnemyKind& kind, int x, int y) {
    return factory::make(kind.cls, {x, y, {}, kind.name});
}

} // namespace enemytable

void EnemyTable::byTheme(std::string_view tileMap, int x, int y) {
    // An index of 0 stands for no theme and ends here, before any random number is drawn.
    if (const int theme = tilesheets::themeIndex(tileMap, "EnemyTable")) roll(theme, x, y);
}

void EnemyTable::roll(int theme, int x, int y) {
    // The order of the two draws matters: swapping them would give other enemies for the same
    // random sequence.
    randomBoss = engine::rand(100);
    randomEnemy = engine::rand(100);
    for (const EnemyKind& kind : enemytable::kinds(theme, randomBoss, randomEnemy)) addEnemy(kind, x, y);
}
