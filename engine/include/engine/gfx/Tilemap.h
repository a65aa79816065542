#pragma once
// A grid of tiles cut from one tile sheet (8 x 8 by default), numbered in reading order: index n is the
// sheet cell in column n mod k, row n div k, k = sheet width / tile width. A cell holds an index or is
// empty (draws nothing).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gfx/Image.h"

namespace engine {

class Tilemap : public Graphic, public PixelStyle {
  public:
    static constexpr int empty = -1;

    // A map of width x height pixels (columns = width / tileWidth, rows likewise, rounded down), all empty.
    // A null sheet draws nothing.
    Tilemap(std::shared_ptr<const Canvas> sheet, int width, int height, int tileWidth = 8,
            int tileHeight = 8);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int tileWidth() const { return tileW_; }
    int tileHeight() const { return tileH_; }
    int sheetTiles() const { return sheetColumns_ * sheetRows_; } // tiles the sheet holds

    // Out-of-range cells are ignored; an index that is negative or past the sheet's tiles empties the cell.
    void setTile(int column, int row, int index);
    void clearTile(int column, int row) { setTile(column, row, empty); }
    int tile(int column, int row) const; // `empty` for empty and out-of-range cells
    void clear();

    // Reads the level documents' tile text: rows separated by `rowSep`, indices within a row by `colSep`,
    // top row and left column first; a trailing '\r' on a row is ignored. Defensive: a missing or
    // unparsable entry, a negative index or one past the sheet's tiles gives an empty cell; entries past
    // the last column and rows past the last row are ignored; missing rows stay empty. Returns the number
    // of entries that were present but not a usable index (-1 and other negatives excepted, they are the
    // empty marker).
    int loadFromString(std::string_view text, char colSep = ',', char rowSep = '\n');

    void render(Canvas& target, Point point, Point camera) override;

  private:
    enum class Kind : std::uint8_t { Blank, Opaque, Mixed };
    std::shared_ptr<const Canvas> sheet_;
    int columns_ = 0, rows_ = 0, tileW_ = 8, tileH_ = 8;
    int sheetColumns_ = 0, sheetRows_ = 0;
    std::vector<std::int32_t> cells_;
    std::vector<Kind> kinds_;    // per sheet tile
    std::vector<Kind> rowKinds_; // per texel row of each sheet tile (tile x tileHeight + row)
};

} // namespace engine
