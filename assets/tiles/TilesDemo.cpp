// Two assetgen options for the tile sets and the autotiler:
//   --tiles-demo FILE [--scale N] [--only TEXT]  lays one role map out with the autotiler and draws it with
//                                               every set (or those whose name contains TEXT), to judge
//                                               seams, corners and looks side by side;
//   --tiles-check                               runs the autotiler over small fixtures with known answers
//                                               and checks every sheet (size, palette, opaque background
//                                               pieces); exits non-zero with one line per problem.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Autotiler.h"
#include "Registry.h"
#include "TileRender.h"

namespace tiles {

namespace {

const char* const SHEETS[] = {"TILES_01",  "TILES_02",  "TILES_03",        "TILES_04", "TILES_05",
                              "TILES_06",  "TILES_07",  "TILES_04_A",      "TILES_OW", "TILES_OW2",
                              "TILES_OW3", "TILES_OW4", "TILES_OW_SECRET", "TILES_DW", "TILES_HOUSE_01"};

struct Report {
    int problems = 0;
    void operator()(const std::string& what) {
        std::fprintf(stderr, "tiles: %s\n", what.c_str());
        ++problems;
    }
};

// A room of every role: walls of several thicknesses, both kinds of doorway, water, pits, cliffs, a path,
// stairs, a ledge, bridges, crowns, pillars and a patch of void.
RoleMap demoMap() {
    RoleMap m(64, 40);
    m.fillRect(0, 0, 64, 3, Role::Wall);  // north wall: three deep, so it shows top, upper and lower face
    m.fillRect(0, 38, 64, 2, Role::Wall); // south wall
    m.fillRect(0, 0, 2, 40, Role::Wall);  // west wall
    m.fillRect(62, 0, 2, 40, Role::Wall); // east wall
    m.fillRect(2, 16, 30, 3, Role::Wall); // a dividing wall with a north-south doorway
    m.fillRect(12, 16, 4, 3, Role::Doorway);
    m.fillRect(32, 3, 2, 20, Role::Wall); // a dividing wall with a west-east doorway
    m.fillRect(32, 8, 2, 4, Role::Doorway);
    m.fillRect(20, 0, 4, 3, Role::Doorway); // an opening in the outer wall
    m.fillRect(6, 6, 2, 2, Role::Wall);     // pillars
    m.fillRect(10, 6, 2, 2, Role::Wall);
    m.fillRect(14, 8, 3, 1, Role::Wall); // a thin wall
    m.fillRect(22, 6, 6, 4, Role::Wall); // a block with notches
    m.fillRect(26, 9, 2, 1, Role::Floor);
    m.set(22, 6, Role::Floor);
    m.fillRect(4, 22, 9, 6, Role::Water); // a pond with a bay and an island
    m.fillRect(6, 28, 4, 2, Role::Water);
    m.fillRect(12, 24, 3, 2, Role::Water);
    m.set(7, 24, Role::Floor), m.set(8, 24, Role::Floor);
    m.fillRect(18, 22, 8, 5, Role::Pit); // a pit field
    m.fillRect(20, 24, 2, 1, Role::Floor);
    m.fillRect(24, 27, 2, 3, Role::Pit);
    m.fillRect(36, 14, 10, 6, Role::Cliff); // a cliff, L-shaped, with a ledge beside it
    m.fillRect(36, 20, 4, 4, Role::Cliff);
    m.fillRect(42, 24, 12, 1, Role::Ledge);
    for (int y = 19; y < 36; ++y) m.fillRect(13, y, 2, 1, Role::Path); // paths
    m.fillRect(13, 34, 20, 2, Role::Path);
    m.fillRect(3, 10, 8, 3, Role::Path);
    m.fillRect(48, 5, 6, 6, Role::Path);
    m.fillRect(50, 7, 2, 2, Role::Floor);
    m.fillRect(40, 30, 2, 2, Role::StairsDown);
    m.fillRect(44, 30, 2, 2, Role::StairsUp);
    m.fillRect(58, 3, 2, 2, Role::StairsUp);
    m.fillRect(48, 27, 13, 4, Role::Pit); // a chasm crossed by a bridge; a stream crossed by another
    m.setBridge(50, 28, 9, 2, Bridge::WestEast);
    m.fillRect(55, 12, 3, 10, Role::Water);
    m.setBridge(55, 15, 3, 4, Bridge::NorthSouth);
    m.setBridge(44, 34, 4, 1, Bridge::WestEast);
    m.setCanopy(52, 33, 9, 5); // crowns over the south-east corner and a strip of the north wall
    m.setCanopy(36, 0, 10, 5);
    m.setCanopy(57, 35, 2, 1, false);
    m.fillRect(62, 20, 2, 4, Role::Void); // void behind a gap in the east wall
    return m;
}

bool inPalette(art::Color c) {
    if (art::alphaOf(c) == 0) return true;
    if (art::alphaOf(c) != 255) return false;
    return std::find(std::begin(art::db32::ALL), std::end(art::db32::ALL), c) != std::end(art::db32::ALL);
}

bool makeSheet(const std::string& name, art::Raster& out) {
    for (const auto& img : art::images())
        if (img.name == name) {
            out = img.make();
            return true;
        }
    return false;
}

// What a level could never show well: a sheet of the wrong size, colours off the palette, a background
// piece with holes, an index outside the layout. A sheet may stack several bands of the layout (the
// houses' regions); each band is held to it.
void checkSheet(const std::string& name, const art::Raster& sheet, const Layers& layers, Report& report) {
    if (sheet.w != SHEET_W || sheet.h == 0 || sheet.h % SHEET_H != 0) {
        report(name + ": " + std::to_string(sheet.w) + "x" + std::to_string(sheet.h) + ", the layout is " +
               std::to_string(SHEET_W) + "x" + std::to_string(SHEET_H) + " (or bands of it stacked)");
        return;
    }
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x)
            if (!inPalette(sheet.get(x, y))) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "%s: pixel (%d, %d) is %08x, not a palette colour",
                              name.c_str(), x, y, sheet.get(x, y));
                report(buf);
                return;
            }
    const int bands = sheet.h / SHEET_H;
    auto cellOf = [&](int band, int i) {
        return sheet.sub((i % COLUMNS) * CELL, band * SHEET_H + (i / COLUMNS) * CELL, CELL, CELL);
    };
    auto where = [&](int band, int i) {
        return std::to_string(i) + (bands > 1 ? " of band " + std::to_string(band) : std::string());
    };
    const std::set<int> used(layers.background.begin(), layers.background.end());
    for (int band = 0; band < bands; ++band)
        for (int i : used) {
            if (i == EMPTY || !validIndex(i)) continue;
            const art::Raster cell = cellOf(band, i);
            if (std::any_of(cell.px.begin(), cell.px.end(),
                            [](art::Color c) { return art::alphaOf(c) != 255; }))
                report(name + ": background piece " + where(band, i) + " is not opaque");
        }
    // Overlays must let the ground show: a detail or foreground piece that covers its whole cell would
    // hide it.
    const std::set<int> over = [&] {
        std::set<int> s(layers.detail.begin(), layers.detail.end());
        s.insert(layers.foreground.begin(), layers.foreground.end());
        return s;
    }();
    for (int band = 0; band < bands; ++band)
        for (int i : over) {
            if (i == EMPTY || !validIndex(i)) continue;
            if (i == CANOPY + BLOB_FULL || (i >= CANOPY_FILL && i < CANOPY_FILL + 9) ||
                (i >= WALL_DECO && i < WALL_DECO + 8))
                continue; // these may cover
            const art::Raster cell = cellOf(band, i);
            if (std::all_of(cell.px.begin(), cell.px.end(),
                            [](art::Color c) { return art::alphaOf(c) == 255; }) &&
                !(i >= PATH_EDGE + BLOB_FULL - 1 && i <= PATH_EDGE + BLOB_FULL) &&
                !(i >= WATER_EDGE + BLOB_FULL - 1 && i <= WATER_EDGE + BLOB_FULL))
                report(name + ": overlay piece " + where(band, i) + " has no transparent pixel");
        }
}

// ---- the autotiler's fixtures: a map in characters, and the pieces it must produce ----

RoleMap fromText(const std::vector<std::string>& rows) {
    RoleMap m(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const char ch = rows[std::size_t(y)][std::size_t(x)];
            const Role r = ch == '#'   ? Role::Wall
                           : ch == '^' ? Role::Cliff
                           : ch == '~' ? Role::Water
                           : ch == 'o' ? Role::Pit
                           : ch == 'x' ? Role::Void
                           : ch == 'D' ? Role::Doorway
                           : ch == 'v' ? Role::StairsDown
                           : ch == 'A' ? Role::StairsUp
                           : ch == '=' ? Role::Path
                           : ch == '_' ? Role::Ledge
                                       : Role::Floor;
            m.set(x, y, r);
        }
    return m;
}

enum class Layer { Background, Detail, High, Foreground };

struct Expect {
    Layer layer;
    int x, y;
    int lo, hi; // the piece must lie in [lo, hi]
};
Expect at(Layer l, int x, int y, int index) {
    return {l, x, y, index, index};
}
Expect within(Layer l, int x, int y, int lo, int hi) {
    return {l, x, y, lo, hi};
}

struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<Expect> expect;
    void (*extra)(RoleMap&) = nullptr;
};

constexpr Layer BG = Layer::Background, DT = Layer::Detail, HI = Layer::High, FG = Layer::Foreground;

std::vector<Case> cases() {
    const int top = WALL_TOP + blobSlot(N | NE | E | W | NW);
    return {
        {"a wall three deep shows its top, upper face and lower face; the floor below lies in its shadow",
         {"####", "####", "####", "....", "...."},
         {at(BG, 1, 0, top), at(BG, 1, 1, WALL_FACE), at(BG, 1, 2, WALL_FACE + FACE_LOWER),
          at(BG, 1, 3, FLOOR_SHADOW + SHADOW_N * 4 + parity(1, 3)), at(BG, 1, 4, FLOOR + parity(1, 4))}},
        {"a wall one cell thick is a lower face with a lip, capped at its ends; shadows fall right and below",
         {".....", ".###.", "....."},
         {at(BG, 1, 1, WALL_FACE + FACE_LOWER + FACE_LIP + FACE_CAP_LEFT),
          at(BG, 2, 1, WALL_FACE + FACE_LOWER + FACE_LIP),
          at(BG, 3, 1, WALL_FACE + FACE_LOWER + FACE_LIP + FACE_CAP_RIGHT),
          at(BG, 4, 1, FLOOR_SHADOW + SHADOW_W * 4 + parity(4, 1)),
          at(BG, 2, 2, FLOOR_SHADOW + SHADOW_N * 4 + parity(2, 2)),
          at(BG, 4, 2, FLOOR_SHADOW + SHADOW_CORNER * 4 + parity(4, 2))}},
        {"a cliff follows the same grammar with its own pieces",
         {"^^^", "^^^", "^^^", "..."},
         {at(BG, 1, 0, CLIFF_TOP + blobSlot(N | NE | E | W | NW)), at(BG, 1, 1, CLIFF_FACE),
          at(BG, 1, 2, CLIFF_FACE + FACE_LOWER)}},
        {"a north-south opening: sills, a frame on both walls, the arch on its top face row",
         {"###DD###", "###DD###", "###DD###", "........"},
         {at(BG, 3, 0, DOOR_SILL_NS), at(BG, 4, 2, DOOR_SILL_NS), at(DT, 2, 0, DOOR_JAMB + 2),
          at(DT, 2, 1, DOOR_JAMB + 0), at(DT, 2, 2, DOOR_JAMB + 1), at(DT, 5, 1, DOOR_JAMB + 3),
          at(DT, 5, 2, DOOR_JAMB + 4), at(FG, 3, 1, DOOR_LINTEL + 0), at(FG, 4, 1, DOOR_LINTEL + 2),
          at(FG, 3, 2, EMPTY), at(FG, 3, 0, EMPTY), at(BG, 2, 2, WALL_FACE + FACE_LOWER + FACE_CAP_RIGHT)}},
        {"a west-east opening: the face above takes the door's head, the top below its foot",
         {"..##..", "..##..", "..DD..", "..DD..", "..##..", "..##.."},
         {at(BG, 2, 2, DOOR_SILL_WE), at(BG, 3, 3, DOOR_SILL_WE), at(DT, 2, 1, DOOR_HEAD_WE),
          at(DT, 3, 1, DOOR_HEAD_WE), at(DT, 2, 4, DOOR_FOOT_WE), at(DT, 3, 4, DOOR_FOOT_WE),
          at(BG, 2, 1, WALL_FACE + FACE_LOWER + FACE_CAP_LEFT)}},
        {"water: open water inside, a shore overlay on the floor at its rim",
         {".....", ".~~~.", ".~~~.", ".~~~.", "....."},
         {within(BG, 2, 2, WATER, WATER + 3), at(DT, 2, 2, EMPTY), at(BG, 1, 1, FLOOR + parity(1, 1)),
          at(DT, 1, 1, WATER_EDGE + blobSlot(E | SE | S)),
          at(DT, 2, 1, WATER_EDGE + blobSlot(E | SE | S | SW | W))}},
        {"water runs up to a wall without a shore",
         {"###", "~~~", "~~~"},
         {within(BG, 1, 1, WATER, WATER + 3), at(DT, 1, 1, EMPTY)}},
        {"a pit: deep inside, rims where it meets the floor",
         {".....", ".ooo.", ".ooo.", ".ooo.", "....."},
         {within(BG, 2, 2, PIT, PIT + 1), at(BG, 1, 1, PIT_EDGE + blobSlot(E | SE | S)),
          at(BG, 2, 3, PIT_EDGE + blobSlot(N | NE | E | W | NW))}},
        {"a path: its inside, and a margin over the floor at its edge",
         {"......", ".====.", ".====.", ".====.", "......"},
         {within(BG, 2, 2, PATH, PATH + 3), at(DT, 1, 2, PATH_EDGE + blobSlot(N | NE | E | SE | S)),
          at(BG, 1, 2, FLOOR + parity(1, 2))}},
        {"stairs take their quarter of a 2x2 flight; a ledge shows its ends",
         {".vv..AA.", ".vv..AA.", "..___..."},
         {at(BG, 1, 0, STAIRS_DOWN + 0), at(BG, 2, 0, STAIRS_DOWN + 1), at(BG, 1, 1, STAIRS_DOWN + 2),
          at(BG, 2, 1, STAIRS_DOWN + 3), at(BG, 6, 1, STAIRS_UP + 3), at(BG, 2, 2, LEDGE + 1),
          at(BG, 3, 2, LEDGE), at(BG, 4, 2, LEDGE + 2)}},
        {"bridges: rails along their sides, ends where they land, in the high layer only",
         {"......", "......", "......", "......", "......"},
         {at(HI, 1, 1, BRIDGE_H + 0 * 3 + 0), at(HI, 2, 1, BRIDGE_H + 0 * 3 + 1),
          at(HI, 3, 2, BRIDGE_H + 2 * 3 + 2), at(HI, 4, 1, BRIDGE_V + 3 * 3 + 0),
          at(HI, 4, 2, BRIDGE_V + 3 * 3 + 1), at(HI, 4, 3, BRIDGE_V + 3 * 3 + 2), at(HI, 0, 0, EMPTY),
          within(BG, 2, 1, FLOOR, FLOOR + 15)},
         [](RoleMap& m) {
             m.setBridge(1, 1, 3, 2, Bridge::WestEast);
             m.setBridge(4, 1, 1, 3, Bridge::NorthSouth);
         }},
        {"crowns: a full crown inside, from the 3x3 fill by place; a lone one rounded all round",
         {"......", "......", "......", "......"},
         {at(FG, 1, 1, CANOPY_FILL + 4), at(FG, 4, 1, CANOPY + 0), at(FG, 5, 3, EMPTY)},
         [](RoleMap& m) {
             m.setCanopy(0, 0, 3, 3);
             m.setCanopy(4, 1, 1, 1);
         }},
        {"void is darkness, and a wall against it needs no rim",
         {"xx##", "xx##", "xx##", "...."},
         {at(BG, 0, 0, VOID_CELL), at(BG, 2, 0, WALL_TOP + blobSlot(0xFF & ~(SE | S | SW)))}},
    };
}

const std::vector<int>& layerOf(const Layers& l, Layer which) {
    switch (which) {
    case Layer::Background:
        return l.background;
    case Layer::Detail:
        return l.detail;
    case Layer::High:
        return l.high;
    case Layer::Foreground:
        return l.foreground;
    }
    return l.background;
}

void checkAutotiler(Report& report) {
    // No scatter, so every cell has one right answer.
    Options exact;
    exact.floorVariants = exact.decoration = exact.largeDecoration = exact.wallDecoration =
        exact.faceVariants = 0;
    for (const Case& c : cases()) {
        RoleMap m = fromText(c.rows);
        if (c.extra) c.extra(m);
        const Layers l = autotile(m, 1, exact);
        for (const Expect& e : c.expect) {
            const int got = layerOf(l, e.layer)[std::size_t(e.y) * m.w + e.x];
            if (got < e.lo || got > e.hi)
                report(std::string(c.what) + ": cell (" + std::to_string(e.x) + ", " + std::to_string(e.y) +
                       ") is " + std::to_string(got) + ", expected " +
                       (e.lo == e.hi ? std::to_string(e.lo)
                                     : std::to_string(e.lo) + ".." + std::to_string(e.hi)));
        }
    }

    // Scatter: the same seed gives the same layers, another seed other decoration; none where kept plain
    // or off the floor.
    RoleMap m = demoMap();
    m.setPlain(40, 4, 12, 8);
    const Layers a = autotile(m, 7), b = autotile(m, 7), c2 = autotile(m, 8);
    if (a.background != b.background || a.detail != b.detail || a.high != b.high ||
        a.foreground != b.foreground)
        report("the same seed gave different layers");
    if (a.detail == c2.detail) report("another seed gave the same decoration");
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const int d = a.detail[std::size_t(y) * m.w + x];
            const bool deco = d >= DECO && d < DECO_LARGE + 4 * DECO_LARGE_COUNT;
            const std::size_t i = std::size_t(y) * m.w + x;
            if (deco && (m.roles[i] != Role::Floor || m.plain[i] || m.bridges[i] != Bridge::None))
                report("decoration " + std::to_string(d) + " at (" + std::to_string(x) + ", " +
                       std::to_string(y) + "), which is not open floor");
        }

    // The document form and hand-broken maps.
    if (layerText({1, 2, 3, -1}, 2, 2) != "1,2\n3,-1")
        report("layerText: \"" + layerText({1, 2, 3, -1}, 2, 2) + "\"");
    RoleMap broken(5, 4, Role::Wall);
    broken.roles.resize(3);
    broken.bridges.clear();
    const Layers bl = autotile(broken, 3);
    if (bl.background.size() != 20 || bl.detail.size() != 20)
        report("a map with short grids gave short layers");
}

} // namespace

int writeDemo(const std::string& path, int scale, const std::string& only) {
    const RoleMap map = demoMap();
    const Layers layers = autotile(map, 12345);
    Report report;
    std::vector<std::string> names;
    for (const char* name : SHEETS)
        if (only.empty() || std::string(name).find(only) != std::string::npos) names.push_back(name);
    for (const char* name : SHEETS) // an exact name picks that set alone
        if (only == name) names = {name};
    const int pw = map.w * CELL, ph = map.h * CELL, gap = 8;
    const int columns = std::max(1, std::min<int>(3, int(names.size()))),
              rows = std::max(1, (int(names.size()) + 2) / 3);
    art::Raster board(columns * (pw + gap) + gap, rows * (ph + gap) + gap, art::rgb(0x595652));
    int n = 0;
    for (const std::string& name : names) {
        art::Raster sheet;
        if (!makeSheet(name, sheet)) {
            report(name + ": not registered");
            continue;
        }
        checkSheet(name, sheet, layers, report);
        board.blit(drawLevel(layers, sheet), gap + (n % columns) * (pw + gap),
                   gap + (n / columns) * (ph + gap));
        ++n;
    }
    if (scale > 1) board = board.scaled(scale);
    if (!art::savePng(board, path)) report("cannot write " + path);
    return report.problems ? 1 : 0;
}

int selfCheck() {
    Report report;
    checkAutotiler(report);
    const Layers layers = autotile(demoMap(), 12345);
    for (const char* name : SHEETS) {
        art::Raster sheet;
        if (!makeSheet(name, sheet))
            report(std::string(name) + ": not registered");
        else
            checkSheet(name, sheet, layers, report);
    }
    if (!report.problems)
        std::printf("tiles: the autotiler's fixtures and all %zu sets check out\n", std::size(SHEETS));
    return report.problems ? 1 : 0;
}

} // namespace tiles
