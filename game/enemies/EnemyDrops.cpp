/*
 * Picks which loot rows a death pays and puts the pickups into the scene. lootRows() only decides,
 * from name, rank and a roll the caller has drawn; the other functions cut the position to whole
 * pixels and add one new entity each.
 */
#include "enemies/EnemyDrops.h"

#include "GUI/Treasure.h"
#include "GUI/inventory/itemList.h"
#include "engine/Scene.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/blackCoin.h"

namespace enemydrops {

// A boss is settled before the kind's own row is asked for, so that row serves lower ranks only.
// For a plain enemy without one, 0 gives top, 1 to 34 common and 35 to 99 plain.
std::vector<LootRow> lootRows(const std::string& name, bool boss, bool miniBoss, int r) {
    const LootRow top{&itemList::level07Drop, 16, true}, rare{&itemList::level05Drop, 12, true},
        common{&itemList::level02Drop, 5, false}, plain{&itemList::level01Drop, 3, false};
    if (boss) {
        if (r < 2) return {top, common};
        if (r == 2) return {rare, common};
        return {common};
    }
    if (const auto& own = enemystats::rulesOf(name).loot) return {*own};
    if (miniBoss) return {r == 0 ? top : r == 1 ? rare : common};
    return {r == 0 ? top : r <= 34 ? common : plain};
}

void treasure(engine::Scene& scene, double x, double y, const std::string& itemID, std::int32_t level,
              std::int32_t prefix, std::int32_t sufix) {
    scene.add(std::make_shared<Treasure>(static_cast<int>(x), static_cast<int>(y), itemID, level, false,
                                         false, false, false, "", false, prefix, sufix));
}

void blackCoin(engine::Scene& scene, double x, double y) {
    // The leading :: is needed because this function hides the class of the same name.
    scene.add(std::make_shared<::blackCoin>(static_cast<int>(x), static_cast<int>(y)));
}

void potion(engine::Scene& scene, double x, double y) {
    scene.add(std::make_shared<PotionPickup>(static_cast<int>(x), static_cast<int>(y)));
}

} // namespace enemydrops
