#include "mechanics/LootRoll.h"

#include "mechanics/PlayerStats.h"
#include "scripts/WorldRules.h"

namespace loot {

// The item catalogue and the ground item come with the items part of the game; until then the roll is
// reported with the list and the level range it would draw from.
void drop(std::string_view who, const LootRoll& roll, double x, double y) {
    const int low = PlayerStats::itemLevel;
    world::pending(who, "Treasure", x, y, std::string("one of ") + roll.list,
                   "item level " + std::to_string(low) + ".." + std::to_string(low + roll.levelSpan),
                   roll.suffix ? "prefix 0..5, sufix 0..5" : "prefix 0..5, sufix -1");
}

void shopItem(std::string_view who, const std::string& itemID, double x, double y) {
    world::pending(who, "Treasure", x, y, world::quoted(itemID), PlayerStats::itemLevel,
                   world::quoted("store"), "prefix -1, sufix -1");
}

} // namespace loot
