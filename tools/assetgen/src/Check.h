#pragma once
// Build-time checks of what the sources make. Each returns one line per problem (empty: fine).
#include <map>
#include <string>
#include <vector>

#include "Manifest.h"
#include "Raster.h"
#include "Registry.h"

namespace gen {

using art::Color;
using art::Raster;
using art::Wave;

// Frames of a cut on a w x h picture, in the engine's way: floor(w/fw) columns, floor(h/fh) rows.
int framesOf(int w, int h, Cut cut);

// The picture against its row: it holds min_frames frames of the main cut and of every further cut,
// the font grid, tile-set cells, opacity where the row asks for it.
std::vector<std::string> checkImage(const Row& row, const Raster& picture);

std::vector<std::string> checkWave(const Row& row, const Wave& wave);

std::vector<std::string> checkLevel(const std::string& xml);

// The item list and the affix list. `minFrames` gives each icon sheet's frame count, so that no
// entry names a frame the sheet lacks.
std::vector<std::string> checkItemList(const std::string& text, const std::map<std::string, int>& minFrames);
std::vector<std::string> checkAffixList(const std::string& text);

} // namespace gen
