#pragma once
// The random population of a level, two per play scene: one for table enemies, region guardians and the
// corpses of cleared floors, one for debris. The play scene's begin step calls each 3 to 8 times; each
// call picks a free point away from walls, exits and the level's edge and adds what the level's kind
// and state allow there.
#include <cstdint>
#include <string>

#include "scripts/EnemyTable.h"

class Enemie_Spawner : public engine::Entity, public EnemyTable {
  public:
    Enemie_Spawner(int x = 0, int y = 0);

    bool noSpawn = false;
    std::int32_t xx = 0, yy = 0;

    // One spawn attempt: a debris attempt lays rubble, any other may add a table enemy, guardians or a
    // corpse.
    void spawn(bool debris = false);
    // A new free point into (xx, yy); false when the level offers none within the draw limit.
    bool reroll();

    void ow_01(int x, int y); // spirit guardian
    void ow_02(int x, int y); // ice knight guardian
    void ow_03(int x, int y); // sand ghost guardian
    void ow_04(int x, int y); // black ghost guardian
    void corpses(int x, int y);

    // Draws before an attempt gives up on finding a free point.
    static constexpr int drawLimit = 200;

  protected:
    void addEnemy(const EnemyKind& kind, int x, int y) override;

  private:
    void build(std::string_view cls, int x, int y);
    bool refused() const;
};
