#pragma once
// The drawing rules a picture can be measured against, beyond its cuts: colours from the palette, the
// bestiary's feet on their origin row, helms down to the bottom of their frames, and frames that must
// differ where an animation or a talking portrait asks for movement.
#include <string>
#include <vector>

#include "Manifest.h"
#include "Raster.h"

namespace gen {

// One line per broken rule for the picture of registry entry `row` (empty: fine).
std::vector<std::string> checkSpriteRules(const Row& row, const art::Raster& picture);

// The rules' own fixtures, then every picture the sources make; 0 when all hold. `--sprite-check`.
int spriteSelfCheck(const std::vector<Row>& manifest, bool verbose);

} // namespace gen
