/*
 * Makes the layers' pictures, sets the class flags from the main hand and works out where weapons
 * and body layers sit.
 */
#include "character/Rig.h"

#include "Assets.h"

Rig::Layer Rig::picture(const equipment::Sheet& sheet) {
    return std::make_shared<engine::Spritemap>(Assets::image(sheet.image), sheet.width, sheet.height);
}

const char* Rig::weaponClass() const {
    if (twoHanded) return "two-handed";
    if (staff) return "staff";
    if (bow) return "bow";
    if (dagger) return "dagger";
    if (spear) return "spear";
    return "other";
}

void Rig::takeClass(std::string_view mainHand) {
    // Leaves at most one flag set; a kind outside these five clears them all, and wielded then
    // answers oneHanded.
    const WeaponClass c = itemList::kindOf(mainHand).cls;
    twoHanded = c == WeaponClass::twoHanded;
    spear = c == WeaponClass::spear;
    staff = c == WeaponClass::staff;
    bow = c == WeaponClass::bow;
    dagger = c == WeaponClass::dagger;
}

WeaponClass Rig::wielded() const {
    if (bow) return WeaponClass::bow;
    if (staff) return WeaponClass::staff;
    if (twoHanded) return WeaponClass::twoHanded;
    if (dagger) return WeaponClass::dagger;
    if (spear) return WeaponClass::spear;
    return WeaponClass::oneHanded;
}

double Rig::place(engine::Spritemap& layer, const Placement& p) {
    const double w = layer.frameWidth(), h = layer.frameHeight();
    layer.originX = w / p.wDiv;
    // A frame 32 high with hDiv 2 and hLess 4 pivots at 12. The layer's y is left to the caller.
    layer.originY = h / p.hDiv - p.hLess;
    layer.x = p.x;
    layer.flipped = p.flipped;
    layer.angle = p.angle;
    return p.pos;
}

void Rig::standingHeights() {
    chestPos = -3;
    // The chest must have its picture by now. helmPos builds on capePos: a chest 32 high gives
    // -26, then -28.
    capePos = 6 - chest->frameHeight();
    helmPos = capePos - 2;
    capeSidePos = -7;
    bootsPos = 0;
    helm->y = helmPos;
    chest->y = chestPos;
    cape->y = capePos;
    capeSide->y = capeSidePos;
    boots->y = bootsPos;
}
