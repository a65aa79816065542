#pragma once
// The pickups an enemy's death lays on the ground, made in one place: an item of the catalogue, a black
// coin and a potion.
#include <cstdint>
#include <string>
#include <vector>

#include "enemies/EnemyStats.h"

namespace engine {
class Scene;
}

namespace enemydrops {

using enemystats::LootRow;

// The drops of one roll r (0..99) for an enemy of this name and rank: a boss makes up to two, every other
// enemy one, its kind's own row where it has one, else its rank's by the roll.
std::vector<LootRow> lootRows(const std::string& name, bool boss, bool miniBoss, int r);

// An item `itemID` at (x, y) of item level `level`; prefix and sufix -1 for none. Every other flag of the
// ground item keeps its default (not owned, no upgrade, not a chest, not for sale, not equipped).
void treasure(engine::Scene& scene, double x, double y, const std::string& itemID, std::int32_t level,
              std::int32_t prefix, std::int32_t sufix);
void blackCoin(engine::Scene& scene, double x, double y);
void potion(engine::Scene& scene, double x, double y);

} // namespace enemydrops
