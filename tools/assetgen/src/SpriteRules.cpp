/*
 * Measures finished pictures against the drawing rules and words each broken rule as a line of
 * text. checkSpriteRules cuts the sheet into cells of the manifest row's frame size and picks
 * rules by the row's name: the palette rule holds for any non-empty picture, the others only for
 * names they cover. spriteSelfCheck first runs it over small drawn fixtures with a known verdict,
 * then over the registered pictures that have a manifest row.
 */
#include "SpriteRules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "Registry.h"

namespace gen {

using art::Color;
using art::Raster;

namespace {

// The bestiary's ordinary kinds and how many rows above the frame's bottom edge their origin sits. The
// outline under the feet lies on the origin row on every frame, so a kind does not bob or sink as it
// turns, strikes or dies.
// clang-format off
const std::map<std::string, int> feetUp = {
    {"BOSSKNIGHT", 4}, {"FIEND_01", 2}, {"FIEND_02", 2}, {"FIEND_03", 2}, {"DEMON_01", 2}, {"DEMON_02", 2},
    {"DEMON_MYSTIC", 1}, {"FETUS", 1}, {"ZOMBIE_01", 2}, {"SKELKNIGHT", 2}, {"SKELKMINION", 2},
    {"SKELKMINION_02", 2}, {"SKELARCHER", 2}, {"NECRO", 2}, {"LAVAWORM", 1}, {"LAVADINO", 2}, {"LAVAFAT", 1},
    {"GHOSTBLOB_01", 2}, {"BLUEGHOST_01", 2}, {"EYETOB", 2}, {"GHOST", 2}, {"GHOSTBABY", 2}, {"SANDGHOST", 2},
    {"TICK", 2}, {"SNAKE", 2}, {"BEAST", 2}, {"SLAVE", 4}, {"SLIME", 2}, {"EVIL_SPIRIT_01", 2},
    {"ICE_KNIGHT", 2}, {"SPIRIT_01", 2}, {"BLACKGHOST_01", 2}, {"SHROOM_01", 2}, {"CORPSE", 2},
};
// Frames that must differ, as pairs (a, b): up frames that show the back, not the face again.
const std::map<std::string, std::vector<std::pair<int, int>>> distinctFrames = {
    {"EVIL_SPIRIT_01", {{5, 0}, {6, 1}, {7, 2}, {8, 3}}},
    {"EVILSPIRITBOSS", {{5, 0}, {6, 1}, {7, 2}, {8, 3}}},
    {"ZOMBIE_01", {{13, 12}, {20, 19}}},
    {"SPIRIT_01", {{13, 12}, {20, 19}}},
};
// clang-format on

// Frames that must differ change at least this share of the figure's pixels: more than a blink.
constexpr double distinctShare = 0.08;

// A portrait talks: its mouth-open frame (1) differs from the closed one (0) in at least this share of
// the frame's pixels.
constexpr double portraitChange = 0.01;

bool onPalette(Color c) {
    // Forcing the alpha to opaque compares the colour alone, so a half-faded palette colour still
    // matches.
    const Color rgb = c | 0xFF000000u;
    for (Color p : art::db32::ALL)
        if (p == rgb) return true;
    return false;
}

struct Cell {
    int x0, y0, w, h;
};

// Cells come in reading order, so an index here is the frame number in the rules and messages. A
// remainder too small for a whole cell is dropped: 60 px of width at 26 per frame gives two cells.
std::vector<Cell> cellsOf(const Raster& p, int fw, int fh) {
    std::vector<Cell> out;
    // A zero frame size would keep the loops below from ever advancing.
    if (fw <= 0 || fh <= 0) return out;
    for (int y = 0; y + fh <= p.h; y += fh)
        for (int x = 0; x + fw <= p.w; x += fw) out.push_back({x, y, fw, fh});
    return out;
}

// The lowest opaque row of a cell, -1 when the cell is blank.
int lowestRow(const Raster& p, const Cell& c) {
    for (int y = c.h - 1; y >= 0; --y)
        for (int x = 0; x < c.w; ++x)
            if (p.opaque(c.x0 + x, c.y0 + y)) return y;
    return -1;
}

int figurePixels(const Raster& p, const Cell& c) {
    int n = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) n += p.opaque(c.x0 + x, c.y0 + y);
    return n;
}

// Compares whole colours, alpha included, at the same offset in both cells. The size is taken from
// `a`, so both cells must come from the same cut.
int differingPixels(const Raster& p, const Cell& a, const Cell& b) {
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) n += p.get(a.x0 + x, a.y0 + y) != p.get(b.x0 + x, b.y0 + y);
    return n;
}

std::string list(const std::vector<int>& frames) {
    std::string s;
    // Names at most eight frames to keep the message short; a longer list ends in ",...".
    for (std::size_t i = 0; i < frames.size() && i < 8; ++i) s += (i ? "," : "") + std::to_string(frames[i]);
    if (frames.size() > 8) s += ",...";
    return s;
}

bool isHelm(const std::string& name) {
    return name.rfind("HELM_", 0) == 0;
}

bool isPortrait(const std::string& name) {
    const auto at = name.find("PORT");
    // REDPORTAL names contain "PORT" as well, so they are ruled out by their prefix.
    return at != std::string::npos && at + 4 <= name.size() && name.rfind("REDPORTAL", 0) != 0;
}

} // namespace

std::vector<std::string> checkSpriteRules(const Row& row, const Raster& p) {
    std::vector<std::string> out;
    if (p.w <= 0 || p.h <= 0) return out;
    // Colours: the palette, with any alpha.
    int off = 0;
    // Fully transparent pixels are skipped, whatever colour bits they carry.
    for (Color c : p.px)
        if (art::alphaOf(c) && !onPalette(c)) ++off;
    if (off) out.push_back(std::to_string(off) + " pixels are off the palette");

    const auto cells = cellsOf(p, row.frameW, row.frameH);
    if (const auto it = feetUp.find(row.name); it != feetUp.end()) {
        // Rows count down from 0, so a 37 px frame with its origin 2 up needs its lowest opaque
        // row at 35.
        const int feet = row.frameH - it->second;
        std::vector<int> wrong;
        for (std::size_t f = 0; f < cells.size(); ++f) {
            const int low = lowestRow(p, cells[f]);
            // A blank cell gives -1 and passes, since it has no feet to place.
            if (low >= 0 && low != feet) wrong.push_back(int(f));
        }
        if (!wrong.empty())
            out.push_back("feet leave row " + std::to_string(feet) + " on frames " + list(wrong));
    }
    if (isHelm(row.name) && row.frameH > 0) {
        std::vector<int> wrong;
        for (std::size_t f = 0; f < cells.size(); ++f) {
            const int low = lowestRow(p, cells[f]);
            if (low >= 0 && low != row.frameH - 1) wrong.push_back(int(f));
        }
        if (!wrong.empty())
            out.push_back("the helm stops short of its frame's bottom on frames " + list(wrong));
    }
    if (const auto it = distinctFrames.find(row.name); it != distinctFrames.end())
        for (const auto& [a, b] : it->second) {
            // A sheet with fewer frames than the pair names is not judged on it; this must come
            // before the cells are indexed.
            if (std::size_t(std::max(a, b)) >= cells.size()) continue;
            const int changed = differingPixels(p, cells[a], cells[b]);
            // The share is taken of frame b's figure, so small and large figures are held alike.
            // With b blank, max keeps the limit at 0.08, above zero, so two blank frames still
            // count as a repeat.
            if (changed < distinctShare * std::max(1, figurePixels(p, cells[b])))
                out.push_back("frame " + std::to_string(a) + " repeats frame " + std::to_string(b) + " (" +
                              std::to_string(changed) + " pixels differ)");
        }
    if (isPortrait(row.name) && cells.size() >= 2) {
        const int changed = differingPixels(p, cells[0], cells[1]);
        // Here the share is of the whole frame: a 30x30 portrait needs at least 9 changed pixels.
        if (changed < portraitChange * row.frameW * row.frameH)
            out.push_back("the open mouth changes " + std::to_string(changed) + " pixels of the closed one");
    }
    return out;
}

namespace {

// `broken` is the expected verdict: true when the checker must report at least one problem for the
// picture.
struct Fixture {
    const char* what;
    Row row;
    Raster picture;
    bool broken;
};

Row rowOf(const char* name, int fw, int fh) {
    Row r;
    r.name = name;
    r.frameW = fw, r.frameH = fh;
    return r;
}

// Draws one bar per frame, starting at row 1 and leaving a clear column on either side. Because of
// that start, a bar's height is also the index of its lowest row. `bottoms` needs an entry for
// each frame.
Raster bars(int frames, int fw, int fh, const std::vector<int>& bottoms, Color c = art::db32::ROPE) {
    Raster r(fw * frames, fh);
    for (int f = 0; f < frames; ++f) r.fillRect(f * fw + 1, 1, fw - 2, bottoms[std::size_t(f)], c);
    return r;
}

std::vector<Fixture> fixtures() {
    std::vector<Fixture> out;
    // SLIME: 26x37, origin 2 up, so the lowest row is 35: the bar from row 1 runs 35 rows.
    out.push_back({"feet on the origin row", rowOf("SLIME", 26, 37), bars(2, 26, 37, {35, 35}), false});
    out.push_back({"a frame standing 1 px high", rowOf("SLIME", 26, 37), bars(2, 26, 37, {35, 34}), true});
    out.push_back({"a frame sunk below the origin", rowOf("SLIME", 26, 37), bars(2, 26, 37, {36, 35}), true});
    out.push_back({"helm to the bottom", rowOf("HELM_02", 15, 14), bars(2, 15, 14, {13, 13}), false});
    out.push_back({"helm short of the bottom", rowOf("HELM_02", 15, 14), bars(2, 15, 14, {13, 11}), true});
    Raster offPalette = bars(1, 8, 8, {5});
    // The pixel lies inside the bar, and one stray pixel is enough to break the palette rule.
    offPalette.set(2, 2, art::rgb(0x123456));
    out.push_back({"one colour off the palette", rowOf("BUTTON02", 8, 8), offPalette, true});
    Raster faded = bars(1, 8, 8, {5});
    faded.fade(0.5);
    out.push_back({"faded palette colours", rowOf("BUTTON02", 8, 8), faded, false});
    out.push_back(
        {"a portrait that does not talk", rowOf("DEER_01_PORT", 30, 30), bars(2, 30, 30, {20, 20}), true});
    // The second bar is two rows shorter and 28 px wide, so 56 pixels differ, well over the 9
    // required.
    out.push_back({"a portrait that talks", rowOf("DEER_01_PORT", 30, 30), bars(2, 30, 30, {20, 18}), false});
    // The feet rule covers this name too, but 4 - 2 = 2 matches the bars, so only the repeated
    // frames are reported.
    out.push_back({"an up frame repeating a down frame", rowOf("EVIL_SPIRIT_01", 4, 4),
                   bars(9, 4, 4, {2, 2, 2, 2, 2, 2, 2, 2, 2}), true});
    return out;
}

} // namespace

int spriteSelfCheck(const std::vector<Row>& manifest, bool verbose) {
    int failures = 0;
    for (const auto& f : fixtures()) {
        const bool caught = !checkSpriteRules(f.row, f.picture).empty();
        // Fails both ways: a broken fixture that slips through and a good one that is refused.
        if (caught != f.broken) {
            std::fprintf(stderr, "assetgen: sprite rules: fixture '%s' %s\n", f.what,
                         f.broken ? "is not caught" : "is refused");
            ++failures;
        }
    }
    std::map<std::string, const Row*> rows;
    // The pointers refer into `manifest`, which stays unchanged while they are used. Of rows
    // sharing a name, the last one wins.
    for (const auto& r : manifest) rows[r.name] = &r;
    int pictures = 0;
    for (const auto& img : art::images()) {
        const auto it = rows.find(img.name);
        // A picture without a manifest row has no frame size to cut by, so it is passed over
        // without counting as a failure.
        if (it == rows.end()) continue;
        Raster picture;
        if (!art::makePicture(img, picture)) {
            // makePicture has already printed the reason; such a picture counts as a problem but
            // not among the pictures checked.
            ++failures;
            continue;
        }
        ++pictures;
        for (const auto& problem : checkSpriteRules(*it->second, picture)) {
            std::fprintf(stderr, "assetgen: %s: %s\n", img.name.c_str(), problem.c_str());
            ++failures;
        }
    }
    if (verbose || failures)
        std::fprintf(stderr, "assetgen: sprite rules: %d pictures, %d problems\n", pictures, failures);
    // The count is reduced to 0 or 1 because main returns it as the exit status, where a system
    // keeping only the low 8 bits would read 256 as success.
    return failures ? 1 : 0;
}

} // namespace gen
