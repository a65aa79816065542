/*
 * Draws a grid of tiles cut from a sheet picture onto a canvas, leaving out cells off the target
 * and tiles with nothing to show. The constructor fixes the grid's size and fetches the sheet's
 * tile kinds, which kindsOf() shares among maps with the same sheet and tile size. Single-cell
 * edits, clearing and loading all write through ownCells(), which copies the indices first if
 * another holder has them too, so maps can share one set through shareCells(). render() looks up
 * kinds and pixels by index with no bounds check, so each stored index must be negative or lie
 * inside the sheet.
 */
#include "engine/gfx/Tilemap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "Raster.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Scans every pixel's alpha and sorts whole tiles and their single rows into blank, opaque or
// mixed, so that render() can skip or copy them without looking at pixels. Both tile sizes must be
// at least 1, which the constructor sees to. Leftover pixels at the right and bottom edges belong
// to no tile: a 20 by 16 sheet of 8 by 8 tiles has 2 columns and 4 tiles.
std::shared_ptr<const Tilemap::SheetKinds> classify(const Canvas& sheet, int tileW, int tileH) {
    using Kind = Tilemap::Kind;
    auto out = std::make_shared<Tilemap::SheetKinds>();
    const int columns = sheet.width() / tileW, tiles = columns * (sheet.height() / tileH);
    out->tiles.resize(static_cast<std::size_t>(tiles));
    out->rows.resize(static_cast<std::size_t>(tiles) * tileH);
    // One partly clear pixel rules out both short cuts, because it has to be blended. Clear and
    // solid pixels side by side are mixed as well.
    auto kindOf = [](bool anyClear, bool anySolid, bool anyPartial) {
        if (!anySolid && !anyPartial) return Kind::Blank;
        if (!anyClear && !anyPartial) return Kind::Opaque;
        return Kind::Mixed;
    };
    // A sheet smaller than one tile gives 0 tiles, so the loop doesn't run and columns is never 0
    // in the divisions below.
    for (int t = 0; t < tiles; ++t) {
        const int sx = (t % columns) * tileW, sy = (t / columns) * tileH;
        bool tileClear = false, tileSolid = false, tilePartial = false;
        for (int y = 0; y < tileH; ++y) {
            bool anyClear = false, anySolid = false, anyPartial = false;
            for (int x = 0; x < tileW; ++x) {
                const std::uint32_t a = sheet.pixel(sx + x, sy + y) >> 24;
                if (a == 0)
                    anyClear = true;
                else if (a == 255)
                    anySolid = true;
                else
                    anyPartial = true;
            }
            out->rows[static_cast<std::size_t>(t) * tileH + y] = kindOf(anyClear, anySolid, anyPartial);
            // A tile's kind comes from all its rows together: one clear row among seven opaque
            // ones makes the tile mixed, though the seven can still be copied one by one.
            tileClear |= anyClear, tileSolid |= anySolid, tilePartial |= anyPartial;
        }
        out->tiles[static_cast<std::size_t>(t)] = kindOf(tileClear, tileSolid, tilePartial);
    }
    return out;
}

// The kinds of a sheet's tiles, worked out the first time a map is made from it. A sheet is a picture no
// one changes once maps draw from it; the cache holds it weakly, so a sheet let go (and a new picture at
// its address) is worked out afresh.
std::shared_ptr<const Tilemap::SheetKinds> kindsOf(const std::shared_ptr<const Canvas>& sheet, int tileW,
                                                   int tileH) {
    struct Known {
        std::weak_ptr<const Canvas> sheet;
        int tileW, tileH;
        std::shared_ptr<const Tilemap::SheetKinds> kinds;
    };
    static std::vector<Known> known;
    // When neither pointer orders before the other, both share one control block, so a reused
    // address isn't mistaken for the old sheet. The tile size is compared too, as the same picture
    // cut another way has other tiles.
    for (const Known& k : known)
        if (k.tileW == tileW && k.tileH == tileH && !k.sheet.owner_before(sheet) &&
            !sheet.owner_before(k.sheet) && !k.sheet.expired())
            return k.kinds;
    // Entries of sheets let go are dropped whenever a new one is added, which keeps the list from
    // growing without end.
    std::erase_if(known, [](const Known& k) { return k.sheet.expired(); });
    known.push_back({sheet, tileW, tileH, classify(*sheet, tileW, tileH)});
    return known.back().kinds;
}

} // namespace

// Width and height are in pixels and only whole tiles count: 100 pixels of 16-pixel tiles make 6
// columns. A tile size below 1 becomes 1, which keeps the divisions valid, and a negative width or
// height gives a grid with no cells.
Tilemap::Tilemap(std::shared_ptr<const Canvas> sheet, int width, int height, int tileWidth, int tileHeight)
    : sheet_(std::move(sheet)), tileW_(std::max(1, tileWidth)), tileH_(std::max(1, tileHeight)) {
    columns_ = std::max(0, width / tileW_);
    rows_ = std::max(0, height / tileH_);
    own_ = std::make_shared<Cells>();
    own_->index.assign(static_cast<std::size_t>(columns_) * rows_, empty);
    cells_ = own_;
    // Without a sheet there are no kinds to fetch; render() returns before it would need them.
    if (!sheet_) return;
    sheetColumns_ = sheet_->width() / tileW_;
    sheetRows_ = sheet_->height() / tileH_;
    kinds_ = kindsOf(sheet_, tileW_, tileH_);
}

// A position off the grid is ignored, while an index outside the sheet empties the cell. render()
// relies on that change.
void Tilemap::setTile(int column, int row, int index) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    if (index < 0 || index >= sheetTiles()) index = empty;
    ownCells()[static_cast<std::size_t>(row) * columns_ + column] = index;
}

int Tilemap::tile(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return empty;
    return cells_->index[static_cast<std::size_t>(row) * columns_ + column];
}

void Tilemap::clear() {
    std::vector<std::int32_t>& cells = ownCells();
    std::fill(cells.begin(), cells.end(), empty);
}

// own_ is the writable pointer and cells_ the read-only one to the same cells. After shareCells()
// own_ is null, so the first write makes a private copy. Fetch the reference anew for each change,
// as a later copy or share leaves it pointing at other cells.
std::vector<std::int32_t>& Tilemap::ownCells() {
    // Cells another holder has too are copied before they change (own_ and cells_ are this map's two).
    if (!own_ || cells_.use_count() > 2) {
        own_ = std::make_shared<Cells>(*cells_);
        cells_ = own_;
    }
    return own_->index;
}

// Takes another holder's cells without copying them. A null set, or one with a different number of
// cells, is ignored and the map keeps what it has. Dropping own_ is what makes the next write
// copy.
void Tilemap::shareCells(std::shared_ptr<const Cells> cells) {
    if (!cells || cells->index.size() != cells_->index.size()) return;
    if (cells->unusable > 0) log::warn("tile map: ", cells->unusable, " unusable tile entries left empty");
    own_.reset();
    cells_ = std::move(cells);
}

// Fills the grid from text, a line per row and a field per column, and returns the number of
// unusable entries. A negative number leaves its cell empty and isn't counted; a blank field
// between separators, a field that isn't a whole number or an index past the sheet is. Missing
// rows and columns stay empty and surplus ones are ignored.
int Tilemap::loadFromString(std::string_view text, char colSep, char rowSep) {
    clear();
    int bad = 0;
    int row = 0;
    std::size_t pos = 0;
    while (pos <= text.size() && row < rows_) {
        std::size_t end = text.find(rowSep, pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        int column = 0;
        std::size_t p = 0;
        // An empty line still uses up a row and leaves its cells empty.
        while (column < columns_ && p <= line.size() && !line.empty()) {
            std::size_t q = line.find(colSep, p);
            if (q == std::string_view::npos) q = line.size();
            std::string_view field = line.substr(p, q - p);
            while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
            while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
            if (field.empty() && q == line.size()) break; // a trailing separator
            long long v = 0;
            const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
            // The number must use up the whole field: for "3x" from_chars reads 3 and stops at the
            // x, so the entry is bad. A value too big for long long comes back as an error code.
            if (field.empty() || ec != std::errc() || ptr != field.data() + field.size()) {
                ++bad;
            } else if (v >= 0) {
                if (v < sheetTiles())
                    setTile(column, row, static_cast<int>(v));
                else
                    ++bad;
            }
            ++column;
            p = q + 1;
        }
        ++row;
        if (end == text.size()) break;
        pos = end + 1;
    }
    if (bad > 0) log::warn("tile map: ", bad, " unusable tile entries left empty");
    own_->unusable = bad; // clear() made them this map's own
    return bad;
}

void Tilemap::render(Canvas& target, Point point, Point camera) {
    // Written as !(alpha > 0) so that NaN is turned away too.
    if (!sheet_ || columns_ == 0 || rows_ == 0 || !(alpha > 0) || target.empty()) return;
    const double ox = point.x + x - camera.x * scrollX, oy = point.y + y - camera.y * scrollY;
    if (!std::isfinite(ox) || !std::isfinite(oy)) return;
    // Rounds to the nearest pixel, halves going down: 2.5 gives 2 and 2.6 gives 3. The grid's
    // corner is rounded once for all cells, so neighbouring tiles never gain a gap or an overlap.
    const double leftD = std::ceil(ox - 0.5), topD = std::ceil(oy - 0.5);
    // Only the cells that meet the target.
    const double c0d = std::floor((0 - leftD) / tileW_), c1d = std::ceil((target.width() - leftD) / tileW_);
    // With 8-pixel tiles, the top at -20 and a target 16 high, this gives rows 2 to 4, with 5 as
    // the end. Row 2 spans -4 to 4 and is cut to its lower half further down.
    const double r0d = std::floor((0 - topD) / tileH_), r1d = std::ceil((target.height() - topD) / tileH_);
    // Clamps while the value is still a double, since converting one outside int's range is
    // undefined.
    auto cellIndex = [](double v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    const int c0 = cellIndex(c0d, columns_), c1 = cellIndex(c1d, columns_);
    const int r0 = cellIndex(r0d, rows_), r1 = cellIndex(r1d, rows_);
    if (c0 >= c1 || r0 >= r1) return;
    // Converted only here: some cell is now known to meet the target, which keeps both values
    // within int's range.
    const int left = static_cast<int>(leftD), top = static_cast<int>(topD);

    const gfx::raster::Fixed fx(colorTransform());
    if (fx.invisible()) return;
    const int sw = sheet_->width(), tw = target.width(), th = target.height();
    const std::uint32_t* src = sheet_->data();
    std::uint32_t* dst = target.data();
    // Locals, not members: the pixel stores could otherwise alias them and force a reload per row.
    const int tileW = tileW_, tileH = tileH_, sheetColumns = sheetColumns_, columns = columns_;
    const std::int32_t* cells = cells_->index.data();
    const Kind* kinds = kinds_->tiles.data();
    const Kind* rowKinds = kinds_->rows.data();
    gfx::raster::dispatch(
        blend, fx, static_cast<long long>(c1 - c0) * (r1 - r0) * tileW * tileH, [&](auto paint) {
            using P = decltype(paint);
            for (int r = r0; r < r1; ++r) {
                // The part of this cell row on the target, worked out once for the row.
                const int cellTop = top + r * tileH;
                const int y0 = std::max(cellTop, 0), y1 = std::min(cellTop + tileH, th);
                if (y1 <= y0) continue;
                const int v0 = y0 - cellTop;
                const std::int32_t* cellRow = cells + static_cast<std::size_t>(r) * columns;
                for (int c = c0; c < c1; ++c) {
                    const int t = cellRow[c];
                    if (t < 0) continue;
                    const Kind kind = kinds[t];
                    if (kind == Kind::Blank) continue;
                    const int cellLeft = left + c * tileW;
                    const int x0 = std::max(cellLeft, 0), x1 = std::min(cellLeft + tileW, tw);
                    if (x1 <= x0) continue;
                    const int w = x1 - x0;
                    // With 4 sheet columns and 8-pixel tiles, tile 10 starts at x 16. If its cell
                    // begins at -3, x0 is 0, so reading starts at 19 and w is 5.
                    const int sx = (t % sheetColumns) * tileW + (x0 - cellLeft);
                    const std::uint32_t* in =
                        src + static_cast<std::size_t>((t / sheetColumns) * tileH + v0) * sw + sx;
                    std::uint32_t* out = dst + static_cast<std::size_t>(y0) * tw + x0;
                    // The kind alone isn't enough: a paint that changes opaque pixels has to go
                    // through paint.row().
                    if (P::copiesOpaque && kind == Kind::Opaque) {
                        // A whole opaque tile: its rows are copied, the usual 8 pixels as a copy of fixed
                        // size.
                        if (w == 8)
                            for (int y = y0; y < y1; ++y, in += sw, out += tw)
                                std::memcpy(out, in, 8 * sizeof(std::uint32_t));
                        else
                            for (int y = y0; y < y1; ++y, in += sw, out += tw)
                                std::memcpy(out, in, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
                        continue;
                    }
                    // Starts v0 rows into the tile, as the pixels do, in the layout classify()
                    // filled: tileH entries per tile.
                    const Kind* rowKind = rowKinds + static_cast<std::size_t>(t) * tileH + v0;
                    for (int y = y0; y < y1; ++y, in += sw, out += tw, ++rowKind) {
                        // The loop's step still runs after a skip, so in, out and rowKind stay on
                        // the same row.
                        if (*rowKind == Kind::Blank) continue;
                        if (P::copiesOpaque && *rowKind == Kind::Opaque)
                            std::memcpy(out, in, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
                        else
                            paint.row(out, in, w);
                    }
                }
            }
        });
}

} // namespace engine
