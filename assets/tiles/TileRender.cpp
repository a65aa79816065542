/*
 * Copies 8x8 sheet cells into a picture by index, one layer at a time; a level is its layers
 * blended over each other in a fixed order.
 */
#include "TileRender.h"

namespace tiles {

void drawLayer(art::Raster& out, const art::Raster& sheet, const std::vector<int>& cells, int w, int h,
               int ox, int oy) {
    const int columns = sheet.w / CELL, rows = sheet.h / CELL;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * w + x;
            // Cells are read row by row, so once one lies past the end of a short vector, all
            // later ones do too.
            if (at >= cells.size()) return;
            const int i = cells[at];
            if (i < 0 || columns == 0 || i >= columns * rows) continue;
            // With 16 columns, index 43 is column 11, row 2, so its pixels start at (88, 16).
            const int sx = (i % columns) * CELL, sy = (i / columns) * CELL;
            for (int py = 0; py < CELL; ++py)
                for (int px = 0; px < CELL; ++px)
                    out.blend(ox + x * CELL + px, oy + y * CELL + py, sheet.get(sx + px, sy + py));
        }
}

art::Raster drawLevel(const Layers& layers, const art::Raster& sheet, bool foreground) {
    art::Raster out(layers.w * CELL, layers.h * CELL, art::rgb(0x000000));
    drawLayer(out, sheet, layers.background, layers.w, layers.h);
    drawLayer(out, sheet, layers.detail, layers.w, layers.h);
    drawLayer(out, sheet, layers.high, layers.w, layers.h);
    if (foreground) drawLayer(out, sheet, layers.foreground, layers.w, layers.h);
    return out;
}

} // namespace tiles
