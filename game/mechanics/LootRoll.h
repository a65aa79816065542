#pragma once
// The item a chest or a crate rolls: a drop list of the item catalogue, the range added to the item
// level, and whether the item gets a suffix as well as a prefix. The ground item is made from it.
#include <string>
#include <string_view>

struct LootRoll {
    std::string_view list; // "level01Drop" .. "level08Drop"
    int levelSpan = 0;     // itemLevel + 0..levelSpan
    bool suffix = false;   // prefix and suffix; else a prefix only
    bool operator==(const LootRoll&) const = default;
};

namespace loot {

// Lays the rolled item on the ground at (x, y) for `who`, every flag false and no shop marker.
void drop(std::string_view who, const LootRoll& roll, double x, double y);
// A priced shop item of `itemID` at (x, y), no affixes.
void shopItem(std::string_view who, const std::string& itemID, double x, double y);

} // namespace loot
