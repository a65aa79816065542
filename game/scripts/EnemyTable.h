#pragma once
// The random enemies of dungeon floors: one table per dungeon theme, shared by the level's random enemy
// slots and the random spawner. Each call draws two rolls, b (`randomBoss`) then e (`randomEnemy`),
// 0..99: e picks the row, and b above 90 picks the row's mini-boss where it has one.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Entity.h"

// One enemy a row makes: a class, and for the armed humans (`Humanoid`) the name they are built with.
struct EnemyKind {
    std::string_view cls;
    std::string_view name; // "" unless cls is "Humanoid"
    bool operator==(const EnemyKind&) const = default;
};

namespace enemytable {

// What one call makes for theme 1..7 and the rolls b and e, in the order made (two in one row of
// themes 4 and 5); nothing for another theme or a roll outside 0..99.
std::vector<EnemyKind> kinds(int theme, int b, int e);
// Builds the enemy of a kind at (x, y) through the factory.
std::shared_ptr<engine::Entity> make(const EnemyKind& kind, int x, int y);

} // namespace enemytable

// The seven methods level01..level07 over the one table; the level and the spawner each derive from it
// and say where a made enemy goes.
class EnemyTable {
  public:
    virtual ~EnemyTable() = default;

    std::int32_t randomEnemy = 0;
    std::int32_t randomBoss = 0;

    void level01(int x, int y) { roll(1, x, y); }
    void level02(int x, int y) { roll(2, x, y); }
    void level03(int x, int y) { roll(3, x, y); }
    void level04(int x, int y) { roll(4, x, y); }
    void level05(int x, int y) { roll(5, x, y); }
    void level06(int x, int y) { roll(6, x, y); }
    void level07(int x, int y) { roll(7, x, y); }
    // The method of the theme `tileMap`; nothing (and no roll) for any other theme.
    void byTheme(std::string_view tileMap, int x, int y);

  protected:
    // One enemy of the row at (x, y), in the order the row makes them.
    virtual void addEnemy(const EnemyKind& kind, int x, int y) = 0;

  private:
    void roll(int theme, int x, int y);
};
