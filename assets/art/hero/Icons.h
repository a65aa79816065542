#pragma once
// Item icons drawn from the equipment's own drawers, so each icon wears the sprite's materials.
#include <string>

#include "Kit.h"

namespace hero {

Raster helmIcon(const std::string& sheet);
Raster chestIcon(const std::string& sheet);
Raster bootIcon(const std::string& sheet);
Raster capeIcon(const std::string& sheet);

} // namespace hero
