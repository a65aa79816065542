#include "enemies/EnemyDrops.h"

#include "GUI/inventory/itemList.h"
#include "scripts/WorldRules.h"

namespace enemydrops {

std::vector<LootRow> lootRows(const std::string& name, bool boss, bool miniBoss, int r) {
    const LootRow top{&itemList::level07Drop, 16, true}, rare{&itemList::level05Drop, 12, true},
        common{&itemList::level02Drop, 5, false}, plain{&itemList::level01Drop, 3, false};
    if (boss) {
        if (r < 2) return {top, common};
        if (r == 2) return {rare, common};
        return {common};
    }
    if (name == "Gollum") return {top};
    if (name == "Mech Notor") return {{&itemList::level04cDrop, 8, true}};
    if (name == "Blood Mask") return {{&itemList::level06cDrop, 8, true}};
    if (miniBoss) return {r == 0 ? top : r == 1 ? rare : common};
    if (name == "Castle Knight") return {{&itemList::level01aDrop, 8, true}};
    return {r == 0 ? top : r <= 34 ? common : plain};
}

// The ground item, the black coin and the potion come with the items part of the game; until then each
// drop is reported with what it would be made with.
void treasure(engine::Scene&, double x, double y, const std::string& itemID, std::int32_t level,
              std::int32_t prefix, std::int32_t sufix) {
    world::pending("enemy loot", "Treasure", x, y, world::quoted(itemID), level,
                   "prefix " + std::to_string(prefix), "sufix " + std::to_string(sufix));
}

void blackCoin(engine::Scene&, double x, double y) {
    world::pending("enemy loot", "blackCoin", x, y);
}

void potion(engine::Scene&, double x, double y) {
    world::pending("enemy loot", "PotionPickup", x, y);
}

} // namespace enemydrops
