/*
 * Holds the fixed tables that turn an enemy name into an outfit and a staff into an element, with
 * lookups over them. Humanoid::equipment copies the slots from the outfit and picks one entry from
 * each hand's list. The two picks are separate, so every pairing can occur: the Beggar's four main
 * weapons and two off-hand items give eight. Repeats act as weights, as with the Blue Knight's
 * great_sword_02, which fills two of six places and so comes up a third of the time.
 */
#include "enemies/level_01/HumanoidGear.h"

#include <algorithm>
#include <utility>

namespace humanoidgear {
namespace {

// clang-format off
// name, helm, chest, boots, main hand, off hand, cape, mini-boss, line, role
const std::vector<Outfit> kOutfits = {
    {"Knight", "helm_01", "chest_01", "boots_01",
     {"great_sword_01", "great_axe_01", "sword_01", "axe_01", "hammer_01"}, {"shield_01", "axe_01"}, "cape_01",
     false, "", ""},
    {"Blue Knight", "helm_04", "chest_04", "boots_04",
     {"sword_02", "axe_02", "great_sword_02", "hammer_02", "spear_02", "great_sword_02"}, {"shield_02"}, "cape_02",
     false, "", ""},
    {"Gold Knight", "helm_05", "chest_05", "boots_05",
     {"sword_03", "axe_03", "great_sword_03", "great_axe_03", "spear_03", "great_sword_03"}, {"shield_03"}, "cape_03",
     false, "", ""},
    {"Castle Knight", "helm_06", "chest_06", "boots_06",
     {"sword_01_a", "axe_01_a", "great_sword_01_a"}, {"shield_01_a"}, "cape_06", false, "", ""},
    {"Mech Notor", "helm_07_c", "chest_07_c", "boots_07_c", {"dagger_04"}, {"dagger_04"}, "cape_04_c",
     true, "I found you...", ""},
    {"Blood Mask", "helm_09_c", "chest_09_c", "boots_09_c", {"great_axe_06"}, {""}, "cape_06_c",
     true, "I eat...", ""},
    {"Warlock", "helm_07", "chest_07", "boots_07", {"sword_04"}, {"shield_04"}, "cape_04", false, "", ""},
    {"Wanderer", "helm_08", "chest_08", "boots_08", {"dagger_03"}, {"dagger_03"}, "cape_05", false, "", ""},
    {"Thief", "helm_01_a", "chest_01_a", "boots_01_a", {"dagger_01"}, {"dagger_01"}, "", false, "", ""},
    {"Beggar", "helm_01_b", "chest_01_b", "boots_01_b",
     {"sword_01", "axe_01", "hammer_01", "spear_01"}, {"shield_01", "sword_01"}, "", false, "", ""},
    {"Master Beggar", "helm_10_a", "chest_10_a", "boots_10_a", {"dagger_01"}, {"dagger_01"}, "cape_08",
     false, "", ""},
    {"Scout", "helm_01_a", "chest_01_a", "boots_01_a", {"bow_01"}, {""}, "cape_01", false, "", "Scout"},
    {"Master Scout", "helm_09_a", "chest_09_a", "boots_09_a", {"bow_06"}, {""}, "cape_06", false, "", "Scout"},
    {"Mage", "helm_03", "chest_03", "boots_03", {"staff_01"}, {"book_01"}, "cape_02", false, "", "Mage"},
};

// The element a staff gives the human's bolts (its bolt's sheet is the hero's).
constexpr std::pair<std::string_view, std::string_view> kStaffElements[] = {
    {"staff_01", "magic"}, {"staff_02", "ice"}, {"staff_03", "fire"},
};
// clang-format on

} // namespace

// The match is exact and case-sensitive, and the first row wins if a name is repeated. The pointer
// leads into the constant table, so it stays valid while the program runs and the caller must not
// free it.
const Outfit* outfit(std::string_view name) {
    const auto it =
        std::find_if(kOutfits.begin(), kOutfits.end(), [&](const Outfit& o) { return o.name == name; });
    return it == kOutfits.end() ? nullptr : &*it;
}

const std::vector<Outfit>& outfits() {
    return kOutfits;
}

// Humanoid asks only when the main weapon is a staff, and stores the answer as its bolt type. The
// Mage's staff_01 gives "magic".
std::string_view staffElement(std::string_view id) {
    for (const auto& [staff, element] : kStaffElements)
        if (staff == id) return element;
    return "";
}

} // namespace humanoidgear
