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
    // A null sheet draws nothing. What the sheet's tiles hold is worked out once per sheet and shared by
    // every map made from it: a sheet must not change once maps draw from it.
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

    // The cells as read, which maps of the same size and sheet can share: a text read once serves every
    // map made from it (a map copies them only when a cell of its own changes).
    struct Cells {
        std::vector<std::int32_t> index; // row by row
        int unusable = 0;                // what loadFromString returned
    };
    const std::shared_ptr<const Cells>& cells() const { return cells_; }
    // Takes cells another map of the same size and sheet read (logging their unusable entries as reading
    // them does); cells of another size are ignored.
    void shareCells(std::shared_ptr<const Cells> cells);

    void render(Canvas& target, Point point, Point camera) override;

    enum class Kind : std::uint8_t { Blank, Opaque, Mixed };
    // What each tile of a sheet holds, so drawing can skip blank tiles and rows and copy opaque ones whole.
    struct SheetKinds {
        std::vector<Kind> tiles; // per sheet tile
        std::vector<Kind> rows;  // per texel row of each sheet tile (tile x tileHeight + row)
    };

  private:
    std::shared_ptr<const Canvas> sheet_;
    int columns_ = 0, rows_ = 0, tileW_ = 8, tileH_ = 8;
    int sheetColumns_ = 0, sheetRows_ = 0;
    std::vector<std::int32_t>& ownCells(); // the cells, made this map's own first if shared
    std::shared_ptr<const Cells> cells_;   // what it draws
    std::shared_ptr<Cells> own_;           // the same cells when this map made them, else null
    // Worked out once per sheet and tile size, and shared by every map drawn from it.
    std::shared_ptr<const SheetKinds> kinds_;
};

} // namespace engine
