#pragma once
// The weapons the hero and the armed humans carry, and the shields and books of the off hand.
#include <string>

#include "Design.h"

namespace hero {

// The design of a weapon sheet by its sheet name (`SWORD_03`, `GREAT_AXE_08`, `BOW_STAFF_01` ...).
// `icon` asks for the compact version that fits an item icon.
Design weaponDesign(const std::string& sheet, bool icon);
// The material of a weapon's head or blade and of its trim, by rarity.
Ramp bladeMetal(int rarity);
Ramp hiltMetal(int rarity);

// Shields and off-hand books, as their item icons show them (outer face, front cover).
Raster shieldFace(const std::string& sheet, int w, int h);
Raster bookIcon(const std::string& sheet);

} // namespace hero
