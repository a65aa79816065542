#pragma once
// What an armed human wears, as data: the outfit of each name (a value listed twice has twice the
// chance), and the sheet and cut each identifier shows. The cuts are the human's own, not the hero's:
// its rig was drawn apart from the hero's and some frames differ ("axe_01" is 13 wide here).
#include <optional>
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

struct Cut {
    std::string_view sheet;
    int w = 0, h = 0;
};

// The helm, chest and boots sheets of an identifier ("" the bare head, chest or feet). An identifier
// without a row shows the bare one.
Cut helm(std::string_view id);
Cut chest(std::string_view id);
Cut boots(std::string_view id);

enum class WeaponClass { other, spear, twoHanded, staff, bow, dagger };
struct Weapon {
    Cut cut;
    WeaponClass cls = WeaponClass::other;
    std::string_view bolt, element; // a staff's bolt sheet and element
};
// The main-hand row of an identifier; null when it has none (an empty hand).
const Weapon* mainHand(std::string_view id);
// The off-hand sheet shown beside a one-handed weapon: a listed shield or book, else the basic shield.
Cut offHand(std::string_view id);

struct Cape {
    Cut cape, side;
};
// A listed cape and its side flap; nothing for "" or an unlisted one.
std::optional<Cape> cape(std::string_view id);

const char* className(WeaponClass cls);

} // namespace humanoidgear
