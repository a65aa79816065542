#pragma once
// What the hero's body and the armed human's have in common: the worn layers under their own names, their
// standing heights, the identifiers worn and what the main weapon's kind makes of the wearer, and the
// steps both rebuilds take. The pictures come from the sheet tables (EquipmentSheets, each wearer's own
// cuts), the classes from the item kinds (itemList::kindOf). Each owner runs its own rebuild in its own
// order from these steps: PlayerRig adds the hero's plume, quiver, spin copies and kept pictures; the armed
// human's chest is its base's body sprite.
#include <memory>
#include <string>
#include <string_view>

#include "GUI/inventory/itemList.h"
#include "character/EquipmentSheets.h"
#include "engine/gfx/Spritemap.h"

class Rig {
  public:
    using Layer = std::shared_ptr<engine::Spritemap>;

    // --- The worn layers and their standing heights (the weapons': their base heights) ---
    Layer helm, chest, cape, capeSide, boots;
    Layer weapon_01, weapon_02; // main hand, off hand
    double helmPos = 0, chestPos = 0, capePos = 0, capeSidePos = 0, bootsPos = 0;
    double weapon_01Pos = 0, weapon_02Pos = 0;

    // --- What is worn ("" an empty slot) and the class of the main weapon ---
    std::string slotHelm_ID, slotCape_ID, slotChest_ID, slotBoots_ID, slotWeapon_01_ID, slotWeapon_02_ID;
    bool twoHanded = false, spear = false, staff = false, bow = false, dagger = false;

    // The class of the main weapon as the logs name it: "two-handed", "staff", "bow", "dagger", "spear"
    // or "other".
    const char* weaponClass() const;

    // Where a weapon sits in its hand. The pivot is taken from the layer's own frame, as
    // (width / wDiv, height / hDiv - hLess), so one row serves every cut of a class.
    struct Placement {
        double wDiv, hDiv, hLess;
        double x;
        bool flipped;
        double angle;
        double pos; // the base height the poses add to
    };

  protected:
    Rig() = default;
    ~Rig() = default;

    static Layer picture(const equipment::Sheet& sheet);
    // The class flags, from the kind of the main hand's identifier.
    void takeClass(std::string_view mainHand);
    // The class the placements go by: the first flag that holds, in the order bow, staff, two-handed,
    // dagger, spear (a peer's replica brings its flags, which need not agree); else one-handed.
    WeaponClass wielded() const;
    // Puts a weapon layer in its hand; returns the base height.
    static double place(engine::Spritemap& layer, const Placement& p);
    // The standing heights, and the body layers put there: a taller chest lifts the cape and the helm.
    void standingHeights();
};
