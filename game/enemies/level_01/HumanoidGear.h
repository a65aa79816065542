#pragma once
// What an armed human wears, as data: the outfit of each name (a value listed twice has twice the chance)
// and the element its staff gives. The sheets and cuts the identifiers show are the hero's tables
// (character/EquipmentSheets), which hold the human's own cuts where they differ.
#include <string_view>
#include <vector>

namespace humanoidgear {

struct Outfit {
    std::string_view name;
    std::string_view helm, chest, boots;
    std::vector<std::string_view> mainHand, offHand;
    std::string_view cape;
    bool miniBoss = false;
    std::string_view line;      // the ambusher's line
    std::string_view enemyType; // "" melee, "Scout", "Mage"
};

// The outfit of a name; null for a name without one (it wears nothing).
const Outfit* outfit(std::string_view name);
// All of them, for tests and tools.
const std::vector<Outfit>& outfits();

// The element a staff gives the human's bolts; "" for anything else.
std::string_view staffElement(std::string_view id);

} // namespace humanoidgear
