#pragma once
// The tile grammar: what every cell of a tile sheet means.
//
// All fifteen sheets (TILES_01..07, TILES_04_A, TILES_OW, TILES_OW2..4, TILES_OW_SECRET, TILES_DW,
// TILES_HOUSE_01) share this one layout: 16 columns x 32 rows of 8x8 cells (128 x 256 px), index
// n = row * 16 + column. Dungeon floors are drawn with whichever theme is current, and the world
// generator writes indices by role, so index n means the same part in every sheet; only the picture
// (palette, material) changes. Where a role makes little sense for a set (water in a house) the sheet
// still draws a fitting cell in its own palette.
//
// Layers: "bg" cells are opaque and go in background_tiles; "detail" cells are transparent overlays for
// detail_tiles; "high" for high_tiles (bridge decks, over a hero beneath); "fg" for foreground_tiles (over
// every object). docs/tiles.md has the table with pictures in words; Autotiler.h picks the pieces.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tiles {

constexpr int CELL = 8;
constexpr int COLUMNS = 16;
constexpr int ROWS = 32;
constexpr int CELLS = COLUMNS * ROWS;
constexpr int SHEET_W = COLUMNS * CELL;
constexpr int SHEET_H = ROWS * CELL;

// TILES_HOUSE_01 stacks one band of this layout per kind of house; a house's indices are offset by its
// band's CELLS. The band of a region's biome:
// (the devil's house takes HOUSE_DEMON whatever its region)
enum HouseBand : int {
    HOUSE_TIMBER,
    HOUSE_MUDBRICK,
    HOUSE_LODGE,
    HOUSE_CROFT,
    HOUSE_KEEP,
    HOUSE_DEMON,
    HOUSE_BANDS
};
inline int houseBand(std::string_view biome) {
    if (biome == "desert") return HOUSE_MUDBRICK;
    if (biome == "snow") return HOUSE_LODGE;
    if (biome == "highlands" || biome == "cave") return HOUSE_CROFT;
    if (biome == "castle") return HOUSE_KEEP;
    if (biome == "demon" || biome == "dark") return HOUSE_DEMON;
    return HOUSE_TIMBER; // forest, meadow
}

// The empty-cell marker of every tile layer: draws nothing.
constexpr int EMPTY = -1;

// ---- Edge pieces ("blob" sets of 47) -------------------------------------------------------------
// A piece is chosen by which of the 8 neighbours belong to the same terrain. A corner bit counts only
// when both sides next to it are set (otherwise that corner is already open), which leaves 47 masks.
enum Neighbour : std::uint8_t { N = 1, NE = 2, E = 4, SE = 8, S = 16, SW = 32, W = 64, NW = 128 };

constexpr std::uint8_t canonical(std::uint8_t m) {
    if (!(m & N) || !(m & E)) m &= std::uint8_t(~NE);
    if (!(m & S) || !(m & E)) m &= std::uint8_t(~SE);
    if (!(m & S) || !(m & W)) m &= std::uint8_t(~SW);
    if (!(m & N) || !(m & W)) m &= std::uint8_t(~NW);
    return m;
}

constexpr int BLOB_PIECES = 47;

namespace detail {
struct BlobTables {
    std::array<std::int8_t, 256> slotOf{};        // any mask -> slot
    std::array<std::uint8_t, BLOB_PIECES> mask{}; // slot -> canonical mask
};
constexpr BlobTables makeBlobTables() {
    BlobTables t{};
    int n = 0;
    for (int m = 0; m < 256; ++m)
        if (canonical(std::uint8_t(m)) == m) t.mask[std::size_t(n++)] = std::uint8_t(m);
    for (int m = 0; m < 256; ++m) {
        const std::uint8_t c = canonical(std::uint8_t(m));
        for (int s = 0; s < BLOB_PIECES; ++s)
            if (t.mask[std::size_t(s)] == c) t.slotOf[std::size_t(m)] = std::int8_t(s);
    }
    return t;
}
inline constexpr BlobTables BLOB = makeBlobTables();
} // namespace detail

// Slot 0..46 of a neighbour mask (slots are the canonical masks in ascending order: 0 = alone, 46 = all
// eight neighbours alike).
constexpr int blobSlot(std::uint8_t mask) {
    return detail::BLOB.slotOf[mask];
}
constexpr std::uint8_t blobMask(int slot) {
    return detail::BLOB.mask[std::size_t(slot)];
}
constexpr int BLOB_FULL = BLOB_PIECES - 1;
static_assert(blobSlot(0) == 0 && blobMask(BLOB_FULL) == 0xFF && blobSlot(0xFF) == BLOB_FULL);

// ---- Parity of 2x2 patterns ----------------------------------------------------------------------
// Floors are drawn as 16x16 patterns (flagstones, planks) cut in four cells; a cell takes the quarter
// of its map position: parity = (x & 1) + 2 * (y & 1).
constexpr int parity(int x, int y) {
    return (x & 1) + 2 * (y & 1);
}

// ---- Row 0-2: ground ---------------------------------------------------------------------------------
constexpr int FLOOR = 0;          // bg  + variant * 4 + parity; variant 0 the common one, 1..3 rarer
constexpr int FLOOR_VARIANTS = 4; //     (worn, cracked, mossy: they differ only inside the stones)
constexpr int FLOOR_SHADOW = 16;  // bg  + kind * 4 + parity: floor in the shadow of a wall
enum ShadowKind { SHADOW_N = 0, SHADOW_W = 1, SHADOW_NW = 2, SHADOW_CORNER = 3 };
//                                       N: solid above; W: solid left; NW: both; CORNER: only up-left
constexpr int PATH = 32;      // bg  + variant 0..3: inside of a path (road, trail, aisle carpet)
constexpr int WATER = 36;     // bg  + variant 0..3: open water (lava in theme 5, blood, void ...)
constexpr int PIT = 40;       // bg  + variant 0..1: deep inside a pit
constexpr int VOID_CELL = 42; // bg  solid darkness (outside the playfield)
constexpr int LEDGE = 43;     // bg  + ends: 0 none, 1 left end, 2 right end, 3 both; a drop to hop down
//                                       (cell 47 unused)

// ---- Rows 3-17: edge pieces (+ blobSlot(mask), mask = neighbours of the same terrain) ----------------
constexpr int PATH_EDGE = 48;  // detail  path with its margin; transparent where the floor shows
constexpr int WATER_EDGE = 96; // detail  water with its shore; transparent where the floor shows
constexpr int PIT_EDGE = 144;  // bg      pit with its rims (the north rim shows the pit's inner wall)
constexpr int WALL_TOP = 192;  // bg      the top of a wall, rimmed where it ends
constexpr int CLIFF_TOP = 240; // bg      the top of a cliff or rock mass

// ---- Rows 18-20: faces ---------------------------------------------------------------------------------
// A solid cell with open ground below is a lower face (it meets the floor: the one outlined edge); the
// solid cell above a lower face is an upper face. Index = base + lower * 8 + lip * 4 + capLeft * 2 +
// capRight; lip: nothing solid above, so a sliver of the top shows; cap: the face ends there.
constexpr int WALL_FACE = 288;  // bg
constexpr int CLIFF_FACE = 304; // bg
constexpr int FACE_LOWER = 8, FACE_LIP = 4, FACE_CAP_LEFT = 2, FACE_CAP_RIGHT = 1;
constexpr int WALL_FACE_ALT = 320;  // bg  0,1 upper; 2,3 lower: plain faces for variety (no lip, no cap)
constexpr int CLIFF_FACE_ALT = 324; // bg  the same for cliffs
constexpr int WALL_DECO = 328;      // detail  + 0..3 on a plain wall face (crack, banner, moss, grate)
constexpr int CLIFF_DECO = 332;     // detail  + 0..3 on a plain cliff face (roots, moss, crack, ore)

// ---- Rows 21-22: stairs and doorways -------------------------------------------------------------------
constexpr int STAIRS_DOWN = 336;  // bg  + quadrant 0 TL, 1 TR, 2 BL, 3 BR of a 2x2 flight going down
constexpr int STAIRS_UP = 340;    // bg  + quadrant, a flight going up
constexpr int DOOR_SILL_NS = 344; // bg  floor of an opening walked through north-south (gate "up"/"down")
constexpr int DOOR_SILL_WE = 345; // bg  floor of an opening walked through west-east (gate "left"/"right")
constexpr int DOOR_JAMB = 346;    // detail  + side * 3 + kind: the frame on a wall cell beside a north-south
//                                   opening; side 0 the wall left of it, 1 right; kind 0 upper face,
//                                   1 lower face, 2 top
constexpr int DOOR_LINTEL = 352; // fg  + 0 left end, 1 middle, 2 right end, 3 single: the arch over a
//                                   north-south opening, on its top face row
constexpr int DOOR_HEAD_WE = 356; // detail  over the face above a west-east opening
constexpr int DOOR_FOOT_WE = 357; // detail  over the top below a west-east opening
//                                   (cells 358-367 unused)

// ---- Rows 23-24: bridges (high layer) ------------------------------------------------------------------
// Index = base + across * 3 + along.
// BRIDGE_H runs west-east: across 0 north rail, 1 deck, 2 south rail, 3 a one-cell deck with both rails;
//   along 0 west end, 1 middle, 2 east end.
// BRIDGE_V runs north-south: across 0 west rail, 1 deck, 2 east rail, 3 a one-cell deck with both rails;
//   along 0 north end, 1 middle, 2 south end.
constexpr int BRIDGE_H = 368; // high
constexpr int BRIDGE_V = 380; // high
//                               (cells 392-399 unused)

// ---- Rows 25-26: decoration (detail layer, transparent) ------------------------------------------------
// Small pieces, one cell each; what they show depends on the set (tufts and flowers in the forest,
// cracks, bones and rubble in dungeons, pots and straw in houses). Groups, so a generator may choose
// by kind: 0-3 growth, 4-7 stones and cracks, 8-11 remains and litter.
constexpr int DECO = 400; // detail  + 0..11
constexpr int DECO_COUNT = 12;
constexpr int DECO_LARGE = 412;     // detail  + piece * 4 + quadrant (TL, TR, BL, BR): two 2x2 pieces
constexpr int DECO_LARGE_COUNT = 2; //         (a puddle or pool of the set's liquid; a bigger feature)
//                                    (cells 420-431 unused)

// ---- Rows 27-29: foreground ------------------------------------------------------------------------------
constexpr int CANOPY = 432; // fg  + blobSlot: tree crowns (beams in houses, vaults in dungeons)
// The inside of a crown (CANOPY + BLOB_FULL's place) in nine cells of one 24-px pattern, chosen by the
// cell's place: + (y % 3) * 3 + x % 3. One 8-px cell repeated would read as a grid of dots.
constexpr int CANOPY_FILL = 479; // fg
constexpr int CANOPY_FILL_CELLS = 3;
constexpr int canopyFill(int x, int y) {
    return CANOPY_FILL + (y % CANOPY_FILL_CELLS) * CANOPY_FILL_CELLS + x % CANOPY_FILL_CELLS;
}
// The inside of a rock mass (CLIFF_TOP + BLOB_FULL's place) in nine cells of one 24-px pattern, chosen by
// place as the crowns' fill is, so a plateau's top does not repeat every 8 px.
constexpr int CLIFF_TOP_FILL = 488; // bg
constexpr int cliffTopFill(int x, int y) {
    return CLIFF_TOP_FILL + (y % CANOPY_FILL_CELLS) * CANOPY_FILL_CELLS + x % CANOPY_FILL_CELLS;
}
//                             (cells 497-511 unused)

// Does `index` name a cell of the layout (or the empty marker)?
constexpr bool validIndex(int index) {
    return index == EMPTY || (index >= 0 && index < CELLS);
}

} // namespace tiles
