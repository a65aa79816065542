// `assetgen --tiles-demo FILE [--scale N] [--only TEXT]`: lays one role map out with the autotiler and draws
// it with every tile set, so seams, corners and the look of each set can be judged side by side. It also
// checks what a level could never show well: a sheet of the wrong size, colours outside the palette, a
// background piece that is not opaque, an index outside the layout.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Autotiler.h"
#include "Registry.h"

namespace tiles {

namespace {

const char* const SHEETS[] = {"TILES_01",  "TILES_02",  "TILES_03",        "TILES_04", "TILES_05",
                              "TILES_06",  "TILES_07",  "TILES_04_A",      "TILES_OW", "TILES_OW2",
                              "TILES_OW3", "TILES_OW4", "TILES_OW_SECRET", "TILES_DW", "TILES_HOUSE_01"};

// A room of every role: walls of several thicknesses, both kinds of doorway, water, pits, cliffs, a path,
// stairs, a ledge, a bridge over a chasm, crowns, pillars and a patch of void.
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
    m.fillRect(22, 6, 6, 4, Role::Wall); // a block with a notch
    m.fillRect(26, 9, 2, 1, Role::Floor);
    m.set(22, 6, Role::Floor);
    // water: a pond with a bay and an island
    m.fillRect(4, 22, 9, 6, Role::Water);
    m.fillRect(6, 28, 4, 2, Role::Water);
    m.fillRect(12, 24, 3, 2, Role::Water);
    m.set(7, 24, Role::Floor), m.set(8, 24, Role::Floor);
    // a pit field
    m.fillRect(18, 22, 8, 5, Role::Pit);
    m.fillRect(20, 24, 2, 1, Role::Floor);
    m.fillRect(24, 27, 2, 3, Role::Pit);
    // a cliff, L-shaped, with a ledge beside it
    m.fillRect(36, 14, 10, 6, Role::Cliff);
    m.fillRect(36, 20, 4, 4, Role::Cliff);
    m.fillRect(42, 24, 12, 1, Role::Ledge);
    // a path from the doorway to the stairs, and a carpet of path in the north room
    for (int y = 19; y < 36; ++y) m.fillRect(13, y, 2, 1, Role::Path);
    m.fillRect(13, 34, 20, 2, Role::Path);
    m.fillRect(3, 10, 8, 3, Role::Path);
    m.fillRect(48, 5, 6, 6, Role::Path);
    m.fillRect(50, 7, 2, 2, Role::Floor);
    // stairs
    m.fillRect(40, 30, 2, 2, Role::StairsDown);
    m.fillRect(44, 30, 2, 2, Role::StairsUp);
    m.fillRect(58, 3, 2, 2, Role::StairsUp);
    // a chasm crossed by two bridges
    m.fillRect(48, 27, 13, 4, Role::Pit);
    m.setBridge(50, 28, 9, 2, Bridge::WestEast);
    m.fillRect(55, 12, 3, 10, Role::Water);
    m.setBridge(55, 15, 3, 4, Bridge::NorthSouth);
    m.setBridge(44, 34, 4, 1, Bridge::WestEast);
    // crowns over the south-east corner and a strip of the north wall
    m.setCanopy(52, 33, 9, 5);
    m.setCanopy(36, 0, 10, 5);
    m.setCanopy(57, 35, 2, 1, false);
    // void behind a window in the east wall
    m.fillRect(62, 20, 2, 4, Role::Void);
    return m;
}

void drawLayer(art::Raster& out, const art::Raster& sheet, const std::vector<int>& cells, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = cells[std::size_t(y) * w + x];
            if (i < 0 || i >= CELLS) continue;
            out.blit(sheet.sub((i % COLUMNS) * CELL, (i / COLUMNS) * CELL, CELL, CELL), x * CELL, y * CELL);
        }
}

bool inPalette(art::Color c) {
    if (art::alphaOf(c) == 0) return true;
    if (art::alphaOf(c) != 255) return false;
    for (art::Color p : art::db32::ALL)
        if (p == c) return true;
    return false;
}

} // namespace

int writeDemo(const std::string& path, int scale, const std::string& only) {
    const RoleMap map = demoMap();
    const Layers layers = autotile(map, 12345);
    int problems = 0;
    auto problem = [&](const std::string& what) {
        std::fprintf(stderr, "tiles demo: %s\n", what.c_str());
        ++problems;
    };

    std::vector<std::string> names;
    for (const char* name : SHEETS)
        if (only.empty() || std::string(name).find(only) != std::string::npos) names.push_back(name);
    for (const char* name : SHEETS) // an exact name picks that set alone
        if (only == name) names = {name};
    const int pw = map.w * CELL, ph = map.h * CELL, gap = 8;
    const int columns = std::min<int>(3, int(names.size())), rows = (int(names.size()) + 2) / 3;
    art::Raster board(std::max(1, columns) * (pw + gap) + gap, std::max(1, rows) * (ph + gap) + gap,
                      art::rgb(0x595652));
    int n = 0;
    for (const std::string& nameText : names) {
        const char* name = nameText.c_str();
        art::Raster sheet;
        bool found = false;
        for (const auto& img : art::images())
            if (img.name == name) sheet = img.make(), found = true;
        if (!found) {
            problem(std::string(name) + ": not registered");
            continue;
        }
        if (sheet.w != SHEET_W || sheet.h != SHEET_H)
            problem(std::string(name) + ": " + std::to_string(sheet.w) + "x" + std::to_string(sheet.h) +
                    ", the layout is " + std::to_string(SHEET_W) + "x" + std::to_string(SHEET_H));
        for (int y = 0; y < sheet.h; ++y)
            for (int x = 0; x < sheet.w; ++x)
                if (!inPalette(sheet.get(x, y))) {
                    char buf[96];
                    std::snprintf(buf, sizeof buf, "%s: pixel (%d, %d) is %08x, not a palette colour", name,
                                  x, y, sheet.get(x, y));
                    problem(buf);
                    y = sheet.h;
                    break;
                }
        // Every background piece the map uses must cover its cell.
        std::set<int> used(layers.background.begin(), layers.background.end());
        for (const auto* layer : {&layers.detail, &layers.high, &layers.foreground})
            for (int i : *layer)
                if (!validIndex(i)) problem("index " + std::to_string(i) + " outside the layout");
        for (int i : used) {
            if (!validIndex(i)) {
                problem("index " + std::to_string(i) + " outside the layout");
                continue;
            }
            if (i == EMPTY) continue;
            const art::Raster cell = sheet.sub((i % COLUMNS) * CELL, (i / COLUMNS) * CELL, CELL, CELL);
            for (art::Color c : cell.px)
                if (art::alphaOf(c) != 255) {
                    problem(std::string(name) + ": background piece " + std::to_string(i) + " is not opaque");
                    break;
                }
        }
        art::Raster view(pw, ph, art::rgb(0x000000));
        drawLayer(view, sheet, layers.background, map.w, map.h);
        drawLayer(view, sheet, layers.detail, map.w, map.h);
        drawLayer(view, sheet, layers.high, map.w, map.h);
        drawLayer(view, sheet, layers.foreground, map.w, map.h);
        board.blit(view, gap + (n % columns) * (pw + gap), gap + (n / columns) * (ph + gap));
        ++n;
    }
    if (scale > 1) board = board.scaled(scale);
    if (!art::savePng(board, path)) problem("cannot write " + path);
    return problems ? 1 : 0;
}

} // namespace tiles
