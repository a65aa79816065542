#pragma once
// Drawing tile layers with a sheet: pictures of levels (the world map, previews, the tiles demo).
#include <vector>

#include "Autotiler.h"
#include "Raster.h"

namespace tiles {

// Draws one layer of w x h indices with `sheet` onto `out`, its top-left at (ox, oy). EMPTY and indices
// outside the sheet draw nothing.
void drawLayer(art::Raster& out, const art::Raster& sheet, const std::vector<int>& cells, int w, int h,
               int ox = 0, int oy = 0);

// The four layers in their drawing order (background, detail, high, then foreground when asked) on an
// opaque black ground, one pixel per level pixel.
art::Raster drawLevel(const Layers& layers, const art::Raster& sheet, bool foreground = true);

} // namespace tiles
