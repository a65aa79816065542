#pragma once
// The pickups an enemy's death lays on the ground, made in one place: an item of the catalogue, a black
// coin and a potion.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace enemydrops {

// One drop of an enemy's loot roll: the catalogue list it appends, the span added to the item level and
// whether it rolls a suffix as well as a prefix.
struct LootRow {
    const std::vector<std::string>* list;
    int levelSpan;
    bool bothAffixes;
    bool operator==(const LootRow&) const = default;
};

// The drops of one roll r (0..99) for an enemy of this name and rank: a boss makes up to two, every other
// enemy one, from its own group's first matching row.
std::vector<LootRow> lootRows(const std::string& name, bool boss, bool miniBoss, int r);

// An item `itemID` at (x, y) of item level `level`; prefix and sufix -1 for none. Every other flag of the
// ground item keeps its default (not owned, no upgrade, not a chest, not for sale, not equipped).
void treasure(engine::Scene& scene, double x, double y, const std::string& itemID, std::int32_t level,
              std::int32_t prefix, std::int32_t sufix);
void blackCoin(engine::Scene& scene, double x, double y);
void potion(engine::Scene& scene, double x, double y);

} // namespace enemydrops
