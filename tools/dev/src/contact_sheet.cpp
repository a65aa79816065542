// vh2dev contact-sheet OUT.png: every picture entry on one sheet, in registry order, each over a
// checkerboard (so transparency shows) with its name and size beneath. Small pictures are doubled so
// that the pixels can be judged; very large ones are shrunk to fit.
//
// vh2dev contact-sheet --screens OUT.png [--shots DIR] [--only a,b]: every screen of the layout walk
// (game/testing/ScreenWalk.h) at 320 x 180 (the screen of a 1280 x 720 window) and 480 x 270, one row a
// screen, each shot doubled under its name and what the layout check says of it; --shots also
// writes each shot at its own size. The exit status is 1 when a screen breaks a layout rule.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "Assets.h"
#include "Command.h"
#include "engine/Png.h"
#include "testing/LayoutCheck.h"
#include "testing/ScreenWalk.h"

namespace {

// A 3 x 5 label font, enough for entry names: five rows of three pixels, '#' set.
struct Glyph {
    char c;
    // Five groups of three with a space between them, 19 characters in all, so row r starts at r *
    // 4 and its pixel col is rows[r * 4 + col]; row 2, column 1 is index 9. A new glyph has to
    // keep this exact spacing.
    const char* rows; // "r0 r1 r2 r3 r4"
};

// The table is searched from front to back, so its order carries no meaning. The space has no
// entry and needs none: label() leaves its column blank.
constexpr Glyph kFont[] = {
    {'A', ".#. #.# ### #.# #.#"}, {'B', "##. #.# ##. #.# ##."}, {'C', ".## #.. #.. #.. .##"},
    {'D', "##. #.# #.# #.# ##."}, {'E', "### #.. ##. #.. ###"}, {'F', "### #.. ##. #.. #.."},
    {'G', ".## #.. #.# #.# .##"}, {'H', "#.# #.# ### #.# #.#"}, {'I', "### .#. .#. .#. ###"},
    {'J', "..# ..# ..# #.# .#."}, {'K', "#.# #.# ##. #.# #.#"}, {'L', "#.. #.. #.. #.. ###"},
    {'M', "#.# ### ### #.# #.#"}, {'N', "##. #.# #.# #.# #.#"}, {'O', ".#. #.# #.# #.# .#."},
    {'P', "##. #.# ##. #.. #.."}, {'Q', ".#. #.# #.# ##. .##"}, {'R', "##. #.# ##. #.# #.#"},
    {'S', ".## #.. .#. ..# ##."}, {'T', "### .#. .#. .#. .#."}, {'U', "#.# #.# #.# #.# ###"},
    {'V', "#.# #.# #.# #.# .#."}, {'W', "#.# #.# ### ### #.#"}, {'X', "#.# #.# .#. #.# #.#"},
    {'Y', "#.# #.# .#. .#. .#."}, {'Z', "### ..# .#. #.. ###"}, {'a', "... .## #.# #.# .##"},
    {'b', "#.. #.. ##. #.# ##."}, {'c', "... .## #.. #.. .##"}, {'d', "..# ..# .## #.# .##"},
    {'e', "... .#. ### #.. .##"}, {'f', ".## #.. ##. #.. #.."}, {'g', "... .## #.# .## ##."},
    {'h', "#.. #.. ##. #.# #.#"}, {'i', ".#. ... .#. .#. .#."}, {'j', "..# ... ..# #.# .#."},
    {'k', "#.. #.# ##. #.# #.#"}, {'l', "##. .#. .#. .#. ###"}, {'m', "... ##. ### #.# #.#"},
    {'n', "... ##. #.# #.# #.#"}, {'o', "... .#. #.# #.# .#."}, {'p', "... ##. #.# ##. #.."},
    {'q', "... .## #.# .## ..#"}, {'r', "... #.# ##. #.. #.."}, {'s', "... .## ##. ..# ##."},
    {'t', ".#. ### .#. .#. .##"}, {'u', "... #.# #.# #.# .##"}, {'v', "... #.# #.# #.# .#."},
    {'w', "... #.# #.# ### #.#"}, {'x', "... #.# .#. .#. #.#"}, {'y', "... #.# #.# .#. #.."},
    {'z', "... ### .#. #.. ###"}, {'0', "### #.# #.# #.# ###"}, {'1', ".#. ##. .#. .#. ###"},
    {'2', "##. ..# .#. #.. ###"}, {'3', "##. ..# .#. ..# ##."}, {'4', "#.# #.# ### ..# ..#"},
    {'5', "### #.. ##. ..# ##."}, {'6', ".## #.. ### #.# ###"}, {'7', "### ..# .#. .#. .#."},
    {'8', "### #.# ### #.# ###"}, {'9', "### #.# ### ..# ##."}, {'_', "... ... ... ... ###"},
    {'-', "... ... ### ... ..."}, {'.', "... ... ... ... .#."},
};

// Case matters, as 'A' and 'a' are separate entries. A character outside the font gives nullptr,
// which the caller has to test before indexing.
const char* rowsOf(char c) {
    for (const auto& g : kFont)
        if (g.c == c) return g.rows;
    return nullptr;
}

// Colours are ARGB with alpha in the top byte, the layout over() takes apart; all three are
// opaque.
constexpr std::uint32_t kInk = 0xFFFFFFFFu, kShade = 0xFF000000u, kGround = 0xFF222034u;

void plot(engine::Canvas& c, int x, int y, std::uint32_t argb) {
    c.setPixel(x, y, argb);
}

// Each character takes 4 px, three of glyph and one of gap, and the outline adds one more column:
// a caption of 6 characters is 25 px wide. This has to match the advance used in label(), since
// the packing reserves cells by it.
int labelWidth(const std::string& s) {
    return int(s.size()) * 4 + 1;
}

// White text with a dark outline, top-left at (x, y).
void label(engine::Canvas& c, const std::string& s, int x, int y) {
    // The outline of the whole string goes down before any ink. In a single pass the 3 x 3 shade
    // around one set pixel would blot out the ink of its neighbour, drawn just before.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char* rows = rowsOf(s[i]);
            // An unknown character is skipped but still counts in i, so the text after it keeps
            // its place and labelWidth() stays right.
            if (!rows) continue;
            const int gx = x + 1 + int(i) * 4, gy = y + 1;
            for (int r = 0; r < 5; ++r)
                for (int col = 0; col < 3; ++col) {
                    if (rows[r * 4 + col] != '#') continue;
                    if (pass == 0) {
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) plot(c, gx + col + dx, gy + r + dy, kShade);
                    } else {
                        plot(c, gx + col, gy + r, kInk);
                    }
                }
        }
}

// Blends src over dst with straight alpha and returns an opaque colour; the alpha of dst is
// ignored, so dst is taken to be opaque. With alpha 128, a channel of 255 over 34 gives (255 * 128
// + 34 * 127) / 255 = 144, rounded down.
std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
    const unsigned a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    auto mix = [&](int shift) {
        const unsigned s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        // The two weights add up to 255, so the quotient is at most 255 and can't spill into the
        // next channel when shifted back.
        return ((s * a + d * (255 - a)) / 255) << shift;
    };
    return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

struct Tile {
    const assets::Entry* entry = nullptr;
    std::shared_ptr<const engine::Canvas> picture;
    // At most one of the two leaves 1: a picture small enough to be doubled is far below the sizes
    // at which shrinking starts.
    int scaleUp = 1, scaleDown = 1; // drawn size = size * up / down
    int w = 0, h = 0;               // drawn picture size
    std::string caption;
};

// A label covers 7 rows, five of glyph and one of outline above and below, so kLabelH leaves one
// row spare.
constexpr int kWidth = 2048, kGap = 6, kLabelH = 8;

// Copies `picture` onto `sheet` at (x, y), each pixel `k` x `k`.
void blit(engine::Canvas& sheet, const engine::Canvas& picture, int x, int y, int k) {
    // Walks the enlarged picture and divides back to the source, so with k = 2 the target column 5
    // reads source column 2. Transparent pixels show the plain sheet ground here, not a
    // checkerboard.
    for (int py = 0; py < picture.height() * k; ++py)
        for (int px = 0; px < picture.width() * k; ++px)
            sheet.setPixel(x + px, y + py, over(kGround, picture.pixel(px / k, py / k)));
}

// One shot held until both walks are over, because the sheet can't be sized before the number of
// rows is known.
struct ScreenShot {
    std::string name;
    engine::Canvas picture;
    std::vector<std::string> problems;
};

// Walks the screens once per window size, checks each shot as it arrives, then draws both columns
// on one sheet. Returns 2 for bad arguments or when no screen was walked, 1 when a directory or
// the sheet can't be made or a layout rule is broken, 0 otherwise.
int screensSheet(const std::vector<std::string>& args) {
    std::string out, shots;
    std::vector<std::string> only;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A flag given last, with no value after it, fails this test and also the next one because
        // of its dashes, so it ends in the usage message.
        if ((args[i] == "--shots" || args[i] == "--only") && i + 1 < args.size()) {
            if (args[i] == "--shots") {
                shots = args[++i];
            } else {
                std::istringstream names(args[++i]);
                // Splits at commas, so "a,b" gives two names; repeating --only adds to the list
                // instead of replacing it.
                for (std::string n; std::getline(names, n, ',');) only.push_back(n);
            }
        } else if (out.empty() && args[i].rfind("--", 0) != 0) {
            out = args[i];
        } else {
            // An empty out is the sign of bad arguments for the test below, so a second file name
            // or an unknown flag also discards a name already taken.
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: vh2dev contact-sheet --screens OUT.png [--shots DIR] [--only a,b]\n");
        return 2;
    }
    // Every screen starts from an empty store: a directory of our own, never the player's save.
    std::string home = (std::filesystem::temp_directory_path() / "vh2dev-screens-XXXXXX").string();
    // mkdtemp writes the generated name over the X's in place, which is why it gets the string's
    // own buffer; home holds the real path from here on.
    if (!mkdtemp(home.data())) {
        std::fprintf(stderr, "vh2dev: cannot make a directory for the store\n");
        return 1;
    }
    // Has to come before the walk. The last argument replaces a value the caller's environment may
    // already hold.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    if (!shots.empty()) std::filesystem::create_directories(shots);

    constexpr int kSizes[2][2] = {{320, 180}, {480, 270}};
    // One list per window size. Row r of the sheet pairs columns[0][r] with columns[1][r], which
    // relies on both walks giving the same screens in the same order.
    std::vector<ScreenShot> columns[2];
    int broken = 0;
    for (int c = 0; c < 2; ++c)
        screenwalk::walk(
            kSizes[c][0], kSizes[c][1],
            [&](const screenwalk::Shot& s) {
                ScreenShot t{s.screen, s.picture, layout::check(s.log, s.width, s.height, s.rules)};
                const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
                for (const std::string& p : t.problems)
                    std::fprintf(stderr, "%s %s: %s\n", s.screen.c_str(), size.c_str(), p.c_str());
                // Counts shots, not faults: a screen that breaks rules at both sizes adds two,
                // however many problems each shot has.
                broken += t.problems.empty() ? 0 : 1;
                // The size is part of the file name, or the second walk would overwrite the shots
                // of the first.
                if (!shots.empty())
                    engine::png::writeFile(s.picture, shots + "/" + s.screen + "_" + size + ".png");
                columns[c].push_back(std::move(t));
            },
            only);
    // The error_code form keeps a failed clean-up from throwing; its result is ignored, since the
    // shots are already in memory.
    std::error_code ec;
    std::filesystem::remove_all(home, ec);

    const std::size_t rows = columns[0].size();
    if (rows == 0) {
        std::fprintf(stderr, "vh2dev: no screen of that name\n");
        return 2;
    }
    // The first shot of each column sets the size for all rows. Pictures of 320 x 180 and 480 x
    // 270 give w0 = 640, w1 = 960 and h = 540, hence rows of 8 + 2 + 540 + 6 = 556 px and a sheet
    // 18 + 1600 = 1618 px wide.
    const int w0 = columns[0][0].picture.width() * 2, w1 = columns[1][0].picture.width() * 2;
    const int h = std::max(columns[0][0].picture.height(), columns[1][0].picture.height()) * 2;
    const int rowH = kLabelH + 2 + h + kGap;
    engine::Canvas sheet(kGap * 3 + w0 + w1, kGap + int(rows) * rowH, kGround);
    for (std::size_t r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c) {
            const ScreenShot& t = columns[c][r];
            const int x = kGap + (c == 0 ? 0 : w0 + kGap), y = kGap + int(r) * rowH;
            const std::string size =
                std::to_string(t.picture.width()) + "x" + std::to_string(t.picture.height());
            const std::string verdict =
                t.problems.empty() ? "ok" : std::to_string(t.problems.size()) + " faults";
            // label() puts its first ink column at x + 1 to make room for the outline, so passing
            // x - 1 lines the text up with the picture's left edge.
            label(sheet, t.name + " " + size + " " + verdict, x - 1, y);
            blit(sheet, t.picture, x, y + kLabelH + 2, 2);
        }
    if (!engine::png::writeFile(sheet, out)) {
        std::fprintf(stderr, "vh2dev: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%zu screens at two sizes on %s (%dx%d), %d shots break a layout rule\n", rows, out.c_str(),
                sheet.width(), sheet.height(), broken);
    // The sheet is written even when rules are broken; only the exit status tells a script of it.
    return broken ? 1 : 0;
}

int contactSheet(const std::vector<std::string>& args) {
    // The mode is recognised only as the first argument; the rest is passed on without it.
    if (!args.empty() && args[0] == "--screens") return screensSheet({args.begin() + 1, args.end()});
    // A lone argument that looks like a flag is a request for help, never the name of the sheet to write.
    if (args.size() != 1 || args[0].starts_with("-")) {
        // Help that was asked for goes to stdout with status 0; the same text after a mistake goes
        // to stderr with status 2.
        const bool help = args.size() == 1 && (args[0] == "-h" || args[0] == "--help");
        std::fprintf(help ? stdout : stderr,
                     "usage: vh2dev contact-sheet OUT.png | --screens OUT.png [--shots DIR] [--only a,b]\n");
        return help ? 0 : 2;
    }
    std::vector<Tile> tiles;
    for (const auto& e : Assets::registry().entries()) {
        if (e.kind != assets::Kind::Image && e.kind != assets::Kind::Font) continue;
        Tile t;
        t.entry = &e, t.picture = Assets::image(e.name);
        // An entry whose picture can't be had is left out, so the count printed at the end is of
        // pictures drawn.
        if (!t.picture) continue;
        // Small pictures doubled; only what would not fit across the sheet shrunk.
        const int w = t.picture->width(), h = t.picture->height();
        // The longer side decides: 96 x 10 is drawn as 192 x 20, while 97 x 10 keeps its size. The
        // loop below finds the smallest whole divisor that fits 2036 px across and 1024 px down;
        // 4096 x 2048 needs 3, as half of it is still 2048 wide, and is drawn as 1365 x 682.
        if (std::max(w, h) <= 96) t.scaleUp = 2;
        while (w / t.scaleDown > kWidth - 2 * kGap || h / t.scaleDown > kWidth / 2) ++t.scaleDown;
        t.w = t.picture->width() * t.scaleUp / t.scaleDown;
        t.h = t.picture->height() * t.scaleUp / t.scaleDown;
        t.caption = std::string(e.name) + " " + std::to_string(t.picture->width()) + "x" +
                    std::to_string(t.picture->height());
        tiles.push_back(std::move(t));
    }
    if (tiles.empty()) {
        std::fprintf(stderr, "vh2dev: this build has no picture entries\n");
        return 1;
    }
    // Shelf packing in registry order.
    struct Place {
        int x, y;
    };
    // Runs parallel to tiles: at[i] is the top-left corner of tiles[i].
    std::vector<Place> at;
    int x = kGap, y = kGap, shelf = 0;
    for (const auto& t : tiles) {
        // A caption is often wider than a small picture, so the cell takes the wider of the two
        // and neighbouring captions can't overlap.
        const int cellW = std::max(t.w, labelWidth(t.caption)), cellH = t.h + kLabelH + 2;
        // Starts a new shelf when the cell would cross the right margin: at x = 1900 a cell of 150
        // px would end at 2050, past 2042. The x > kGap test stops a cell wider than the sheet
        // from leaving an empty shelf behind.
        if (x > kGap && x + cellW > kWidth - kGap) x = kGap, y += shelf + kGap, shelf = 0;
        at.push_back({x, y});
        x += cellW + kGap;
        shelf = std::max(shelf, cellH);
    }
    // The last shelf was never added to y, so its height is added here.
    engine::Canvas sheet(kWidth, y + shelf + kGap, kGround);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& t = tiles[i];
        const auto& p = *t.picture;
        for (int dy = 0; dy < t.h; ++dy)
            for (int dx = 0; dx < t.w; ++dx) {
                // Squares of 4 x 4 sheet pixels, counted from the tile's corner and not scaled
                // with the picture.
                const std::uint32_t check = ((dx / 4 + dy / 4) & 1) ? 0xFF6A6A72u : 0xFF8A8A92u;
                // Maps a drawn pixel back to its nearest source pixel: column 5 reads source
                // column 2 when doubled and 15 when shrunk by 3. As t.w and t.h were rounded down,
                // the result stays inside the picture.
                const int sx = dx * t.scaleDown / t.scaleUp, sy = dy * t.scaleDown / t.scaleUp;
                sheet.setPixel(at[i].x + dx, at[i].y + dy, over(check, p.pixel(sx, sy)));
            }
        label(sheet, t.caption, at[i].x - 1, at[i].y + t.h + 1);
    }
    if (!engine::png::writeFile(sheet, args[0])) {
        std::fprintf(stderr, "vh2dev: cannot write %s\n", args[0].c_str());
        return 1;
    }
    std::printf("%zu pictures on %s (%dx%d)\n", tiles.size(), args[0].c_str(), sheet.width(), sheet.height());
    // Only a note on stderr; names without an entry don't change the exit status.
    const auto missing = Assets::registry().missing();
    if (!missing.empty())
        std::fprintf(stderr, "vh2dev: %zu registry names have no entry yet\n", missing.size());
    return 0;
}

} // namespace

VH2DEV_COMMAND(
    "contact-sheet",
    "contact-sheet OUT.png | --screens OUT.png: every picture entry, or every screen, on one sheet",
    contactSheet);
