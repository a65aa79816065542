#pragma once
// What the check needs of the item catalogue and the character sheet: shop prices, and the names of
// the character sheet's fields (a chest whose itemID names a set field is never built).
#include <cstddef>
#include <string_view>

namespace levelcheck {

// The catalogue price in black coins, 0 for a free item, -1 for an identifier the catalogue lacks.
int itemCost(std::string_view id);
int catalogueSize();

bool isPlayerStatsField(std::string_view name);
// Generated at configure time from the character sheet's header.
extern const char* const playerStatsFields[];
extern const std::size_t playerStatsFieldCount;

} // namespace levelcheck
