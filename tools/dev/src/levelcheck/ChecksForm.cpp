// Form checks: the document set, the root, the grids and tile layers, element names and value domains.
#include <algorithm>
#include <cctype>
#include <set>

#include "Check.h"

namespace levelcheck {

namespace {

// Every sheet is laid out on one grid of 16 x 32 cells; a sheet the registry lacks is assumed to have it.
constexpr int kLayoutCells = 16 * 32;

int sheetCells(const Environment& env, const std::string& sheet) {
    const auto it = env.pictures.find(sheet);
    // A picture under 8 px on either side holds no whole cell and is treated like an absent one.
    // Otherwise whole 8 x 8 cells are counted: 128 x 256 gives 16 * 32 = 512.
    if (it == env.pictures.end() || it->second.w < 8 || it->second.h < 8) return kLayoutCells;
    return (it->second.w / 8) * (it->second.h / 8);
}

// Accepts digits with at most one leading minus, so "-1" and "007" pass while "", "-", "+3", " 3"
// and "1.5" don't.
bool isInteger(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A layer's text split at LF into its rows (a trailing LF makes a last, empty row).
std::vector<std::string_view> rowsOf(std::string_view t) {
    // The rows are views into t, so the text must outlive them. "01\n10\n" gives "01", "10" and
    // "", and an empty text gives one empty row, never an empty list.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t nl = t.find('\n', start);
        lines.push_back(t.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) return lines;
        start = nl + 1;
    }
}

// Messages give pixels, not cells: cell (3, 5) reads "(24, 40)".
std::string at(int cx, int cy) {
    return "(" + std::to_string(cx * 8) + ", " + std::to_string(cy * 8) + ")";
}

// Compares the set both ways: names that should be there but aren't, then documents that are there
// but shouldn't be. It is also the check that reports a failed parse, which the other form checks
// skip without a word.
void documentSet(const World& w, Report& r) {
    std::set<std::string> present;
    for (const auto& d : w.docs()) present.insert(d.name);
    for (const auto& n : levelNames())
        if (!present.count(n)) r.error(n, "the level document is missing");
    for (const auto& d : w.docs()) {
        // Tested before the general name test, so a forbidden name gets its own message and only
        // that one.
        if (isForbiddenName(d.name))
            r.error(d.name, "this name must not be a level document");
        else if (!isLevelName(d.name))
            r.error(d.name, "not a level name (names are exact and case-sensitive)");
        if (!d.parsed) {
            r.error(d.name, "does not parse as XML: " + d.parseError);
            continue;
        }
        // All missing attributes are gathered into one message, so a bare root gives one problem
        // and not six.
        std::string missing;
        for (const char* a : {"width", "height", "TileSet", "PitLevel", "BridgeGrid", "Darkness"})
            if (!d.hasRoot(a)) missing += std::string(missing.empty() ? "" : ", ") + a;
        if (!missing.empty()) r.error(d.name, "root attributes missing: " + missing);
    }
}

void sizes(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        // A missing attribute has already been reported by V01, so it is not reported again as a
        // bad size.
        if (!d.parsed || !d.hasRoot("width") || !d.hasRoot("height")) continue;
        const std::string size = d.rootText("width") + "x" + d.rootText("height");
        // The text is tested as well as the number, because a number alone doesn't show what
        // surrounded it. A width of 260 fails, as 260 % 8 is 4.
        if (!isInteger(d.rootText("width")) || !isInteger(d.rootText("height")) || d.width <= 0 ||
            d.height <= 0 || d.width % 8 || d.height % 8) {
            r.error(d.name, "width and height must be positive multiples of 8, not " + size);
            continue;
        }
        if (d.width > kMaxLevelSide || d.height > kMaxLevelSide) {
            r.error(d.name, "is " + size + ": no level is larger than " + std::to_string(kMaxLevelSide) +
                                " px a side (nothing else of it is checked)");
            continue;
        }
        // No continue follows, so a level that is too small can also be reported for breaking the
        // fixed size of its family.
        if (d.width < 136 || d.height < 168)
            r.error(d.name,
                    "is " + size + ": every level holds the hero box at (128, 164), so at least 136x168");
        const Family f = d.info.family;
        const bool demon = d.name.starts_with("ow_demon_");
        // Both sides must be 256 for these families, while the demon pass is tested apart because
        // it may also be 384 high.
        if ((f == Family::OwGrid || f == Family::OwExtra || f == Family::DwGrid) &&
            (d.width != 256 || d.height != 256))
            r.error(d.name, "grid areas and overworld extras are 256x256, not " + size);
        if (demon && !(d.width == 256 && (d.height == 256 || d.height == 384)))
            r.error(d.name, "the demon pass is 256x256 or 256x384, not " + size);
    }
}

void sheets(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        // Levels that don't draw their own sheet are skipped here; their tile indices are checked
        // against the theme sheets in themeIndices().
        if (!d.parsed || !drawsOwnSheet(d.name)) continue;
        const std::string ts = d.tileSet();
        if (!isSheetName(ts)) {
            r.error(d.name, "TileSet " + quote(ts) + " is none of the 15 tile sheets");
            continue;
        }
        // Stays empty for a level that may use any of the known sheets. The order decides when
        // several rules fit: the dark world comes before the name prefixes.
        std::string want;
        if (isDarkWorld(d.name))
            want = "TILES_DW";
        else if (d.name.starts_with("house"))
            want = "TILES_HOUSE_01";
        else if (d.name == "secret_up")
            want = "TILES_OW_SECRET";
        if (!want.empty() && ts != want) r.error(d.name, "TileSet is " + quote(ts) + ", not " + quote(want));
    }
}

void bridgeFlag(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.parsed || !d.hasRoot("BridgeGrid")) continue;
        const std::string b = d.rootText("BridgeGrid");
        // The match is exact, so "true" or an empty value is reported.
        if (b != "True" && b != "False")
            r.error(d.name, "BridgeGrid is " + quote(b) + ", not \"True\" or \"False\"");
    }
    // ow_c09 is held to one fixed form: the flag is \"False\", yet the grids from Grid2 to Grid5
    // must be there and no pit level may be set. bridgeElements() exempts it by name for the same
    // reason, so the two have to change together.
    if (const Document* c = w.find("ow_c09"); c && c->parsed) {
        if (c->rootText("BridgeGrid") != "False") r.error(c->name, "BridgeGrid must be \"False\"");
        // Counts through the enumerators, so Grid2 to Grid5 have to stay consecutive.
        for (int g = Grid2; g <= Grid5; ++g)
            if (!c->grids[std::size_t(g)].present)
                r.error(c->name, std::string("must carry ") + gridElement(g));
        if (c->pitLevel() != "none")
            r.error(c->name, "PitLevel must be \"none\", not " + quote(c->pitLevel()));
    }
}

void grids(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.parsed || !d.sizeUsable) continue;
        // Only these two are required of every level; the rest are demanded by bridgeElements()
        // when the bridge flag is set.
        for (int g : {Grid, Pit})
            if (!d.grids[std::size_t(g)].present)
                r.error(d.name, std::string("no ") + gridElement(g) + " element");
        for (int g = 0; g < GridCount; ++g) {
            const GridLayer& gl = d.grids[std::size_t(g)];
            if (!gl.present) continue;
            const std::string name = gridElement(g);
            // An absent exportMode counts as empty and is reported too. The checks of the text
            // still run after it.
            if (gl.export_.value_or("") != "Bitstring")
                r.error(d.name, name + ": exportMode must be \"Bitstring\"");
            const std::string& t = gl.text;
            // Comes before the whitespace test, since isspace also counts CR and would give a less
            // exact message for a file with CR LF line ends.
            if (t.find('\r') != std::string::npos) {
                r.error(d.name, name + ": rows must be split by LF alone (CR found)");
                continue;
            }
            // Also catches a trailing LF, which would otherwise show up below as one row too many.
            // The casts are needed because isspace is undefined for negative char values.
            if (!t.empty() &&
                (std::isspace((unsigned char)t.front()) || std::isspace((unsigned char)t.back()))) {
                r.error(d.name, name + ": leading or trailing whitespace around the bit string");
                continue;
            }
            const std::vector<std::string_view> lines = rowsOf(t);
            // The row count must be right before single rows are judged; with a row missing, the
            // row numbers in later messages could mislead.
            if (int(lines.size()) != d.rows) {
                r.error(d.name,
                        name + ": " + std::to_string(lines.size()) + " rows, not " + std::to_string(d.rows));
                continue;
            }
            for (std::size_t row = 0; row < lines.size(); ++row) {
                const auto& line = lines[row];
                const auto bad = line.find_first_not_of("01");
                // A foreign character takes precedence over a wrong length in the message, and the
                // first bad row ends the search, so a grid gives at most one row error.
                if (int(line.size()) != d.cols || bad != std::string_view::npos) {
                    r.error(d.name, name + ": row " + std::to_string(row) + " has " +
                                        (bad != std::string_view::npos
                                             ? "a character other than 0 and 1"
                                             : std::to_string(line.size()) + " cells, not " +
                                                   std::to_string(d.cols)));
                    break;
                }
            }
        }
    }
}

void tileLayers(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.parsed || !d.sizeUsable) continue;
        const bool own = drawsOwnSheet(d.name);
        // The zero for other levels is never compared with anything, as the range test below runs
        // only for levels with a sheet of their own.
        const int cells = own ? sheetCells(w.env(), d.tileSet()) : 0;
        for (int l = 0; l < LayerCount; ++l) {
            const TileLayer& tl = d.layers[std::size_t(l)];
            const std::string name = layerElement(l);
            if (!tl.present) {
                // The High layer may be absent here; bridgeElements() requires it of bridge
                // levels.
                if (l != High) r.error(d.name, "no " + name + " element");
                continue;
            }
            const std::string& t = tl.text;
            const std::vector<std::string_view> lines = rowsOf(t);
            if (int(lines.size()) != d.rows) {
                r.error(d.name,
                        name + ": " + std::to_string(lines.size()) + " rows, not " + std::to_string(d.rows));
                continue;
            }
            // Ends both loops after the first fault, so a damaged layer gives one message and not
            // one for each cell.
            bool reported = false;
            for (std::size_t row = 0; row < lines.size() && !reported; ++row) {
                std::string_view line = lines[row];
                int n = 0;
                // Runs while start <= size, so that an empty last item is seen: "5,-1," gives "5",
                // "-1" and "", and the last is reported as not a whole number. For "3,4" start
                // ends at 4, past the size of 3, and the loop stops after two items.
                for (std::size_t start = 0; start <= line.size() && !reported;) {
                    const std::size_t comma = std::min(line.find(',', start), line.size());
                    const std::string_view item = line.substr(start, comma - start);
                    if (!isInteger(item)) {
                        r.error(d.name, name + ": row " + std::to_string(row) + " holds " + quote(item) +
                                            ", not a whole number");
                        reported = true;
                    } else if (own) {
                        const long v = std::strtol(std::string(item).c_str(), nullptr, 10);
                        // -1 stands for an empty cell, so a sheet of 512 cells allows -1 to 511.
                        if (v < -1 || v >= cells) {
                            r.error(d.name, name + ": index " + std::string(item) + " at " + at(n, int(row)) +
                                                " is no cell of " + d.tileSet() + " (" +
                                                std::to_string(cells) + " cells; -1 is empty)");
                            reported = true;
                        }
                    }
                    ++n;
                    start = comma + 1;
                }
                // n is the full count only if the row was read to its end, hence the test of
                // reported first.
                if (!reported && n != d.cols) {
                    r.error(d.name, name + ": row " + std::to_string(row) + " has " + std::to_string(n) +
                                        " indices, not " + std::to_string(d.cols));
                    reported = true;
                }
            }
        }
    }
}

// Works in two directions: with the flag set, the extra grids and the high layer must exist;
// without it, whatever they contain is reported as having no effect.
void bridgeElements(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.parsed) continue;
        if (d.bridge()) {
            std::string missing;
            for (int g = Grid2; g < GridCount; ++g)
                if (!d.grids[std::size_t(g)].present)
                    missing += std::string(missing.empty() ? "" : ", ") + gridElement(g);
            if (!d.layers[High].present) missing += std::string(missing.empty() ? "" : ", ") + "high_tiles";
            if (!missing.empty()) r.error(d.name, "BridgeGrid is \"True\" but these are missing: " + missing);
        } else if (d.name != "ow_c09") {
            std::string set;
            // Looks at contents and not at presence, so grids that are there but hold no set cell
            // give no warning.
            for (int g = Grid2; g < GridCount; ++g)
                if (d.anySet(g)) set += std::string(set.empty() ? "" : ", ") + gridElement(g);
            const auto& high = d.layers[High].cells;
            // A layer holding nothing but -1 counts as empty, and so does one without cells.
            if (std::any_of(high.begin(), high.end(), [](int v) { return v != -1; }))
                set += std::string(set.empty() ? "" : ", ") + "high_tiles";
            // A warning and not an error: the level still works, only without these parts.
            if (!set.empty()) r.warn(d.name, "BridgeGrid is not \"True\", so these are never built: " + set);
        }
    }
}

void elements(const World& w, Report& r) {
    for (const auto& d : w.docs()) {
        if (!d.parsed) continue;
        // All three containers must exist, even if there is nothing to put in them.
        for (const char* c : {"entities", "exits", "doors"})
            if (!d.topLevel.count(c)) r.error(d.name, std::string("no ") + c + " container");
        for (const auto& [tag, n] : d.topLevel)
            if (n > 1) r.error(d.name, std::to_string(n) + " " + tag + " elements: only the first is read");
        for (const auto& e : d.elements) {
            // The name is judged together with its container, so an element known in one can be an
            // error in another. The rest is skipped for it, as its attributes have no agreed
            // meaning.
            if (!knownElement(e.container, e.name)) {
                r.error(d.name, e.where() + " is no element of the " + e.container + " container");
                continue;
            }
            // Has to come before the range test, which uses the parsed x and y and could not tell
            // a bad text from a number.
            if (!isInteger(e.text("x")) || !isInteger(e.text("y"))) {
                r.error(d.name, e.where() + ": x and y must be whole numbers (" + quote(e.text("x")) + ", " +
                                    quote(e.text("y")) + ")");
                continue;
            }
            // Tests only the element's own point, not its extent: in a level 256 px wide, x = 255
            // passes and x = 256 doesn't.
            if (d.sizeUsable && (e.x < 0 || e.y < 0 || e.x >= d.width || e.y >= d.height))
                r.error(d.name, e.where() + " lies outside the level");
        }
    }
}

// Checks attribute values by element name. Elements with no branch here pass untouched, so a new
// element with a limited set of values needs its own branch.
void domains(const World& w, Report& r) {
    // The comparison is by content, exact and case-sensitive. A set that lists "" accepts an empty
    // value as well.
    auto oneOf = [](const std::string& v, std::initializer_list<const char*> set) {
        return std::any_of(set.begin(), set.end(), [&](const char* s) { return v == s; });
    };
    auto digitIn = [&](const Element& e, const char* key, int lo, int hi) {
        const std::string v = e.text(key);
        // The text is tested first, so a value that is not a number can't slip through as whatever
        // it happens to parse to.
        return isInteger(v) && e.number(key) >= lo && e.number(key) <= hi;
    };
    for (const auto& d : w.docs()) {
        if (!d.parsed) continue;
        const bool ow = isOverworld(d.name);
        for (const auto& e : d.elements) {
            auto bad = [&](const char* key, const std::string& expected) {
                r.error(d.name, e.where() + ": " + key + " " + quote(e.text(key)) + " is not " + expected);
            };
            const std::string& n = e.name;
            if (n == "door") {
                if (!oneOf(e.text("type"), {"up", "left", "right", "down"}))
                    bad("type", "up, left, right or down");
                for (const char* k : {"open", "broken"})
                    if (!oneOf(e.text(k), {"", "True", "False"})) bad(k, "\"True\" or \"False\"");
                // A door that stands open has nothing to open it, so openwith is checked only on
                // the others.
                const bool standsOpen = doorKind(e) == DoorKind::Open;
                if (!standsOpen &&
                    !oneOf(e.text("openwith"), {"noenemy", "trigger", "key", "secret", "secretopen"}))
                    bad("openwith", "noenemy, trigger, key, secret or secretopen");
                if (!oneOf(e.text("bossdoor"), {"", "boss"}))
                    bad("bossdoor", "\"boss\" or empty");
                else if (e.text("bossdoor") == "boss" && e.text("openwith") != "key")
                    r.error(d.name,
                            e.where() + ": bossdoor \"boss\" on a door that does not open with a key");
            } else if (n == "torchlight") {
                if (!oneOf(e.text("dir"), {"up", "left", "right", "down"}))
                    bad("dir", "up, left, right or down");
            } else if (n == "moveable_block") {
                // The two kinds differ in one value: a free block may leave movetype empty, a
                // one-shot block has to name one. An unknown blocktype is reported alone, because
                // it is then unclear which set applies.
                if (!oneOf(e.text("blocktype"), {"0", "1"}))
                    bad("blocktype", "0 (free) or 1 (one-shot)");
                else if (e.text("blocktype") == "0") {
                    if (!oneOf(e.text("movetype"), {"", "none", "allways", "left", "right", "up", "down"}))
                        bad("movetype", "a direction, \"allways\" or \"none\"");
                } else if (!oneOf(e.text("movetype"), {"allways", "left", "right", "up", "down", "none"})) {
                    bad("movetype", "allways, left, right, up, down or none");
                }
            } else if (n == "treasure" || n == "randomtreasure") {
                // The chest kind is asked of "treasure" only; the other two attributes are checked
                // for both elements.
                if (n == "treasure" && !digitIn(e, "level", 0, 5)) bad("level", "a chest kind 0 to 5");
                // A single space is accepted like an empty value. Chests don't take \"noenemy\",
                // which the keys below do.
                if (!oneOf(e.text("droptype"), {"", " ", "trigger"}))
                    bad("droptype", "\"\", \" \" or \"trigger\"");
                if (!oneOf(e.text("store"), {"", "store"})) bad("store", "\"\" or \"store\"");
            } else if (n == "key" || n == "bosskey") {
                if (!oneOf(e.text("droptype"), {"", " ", "noenemy", "trigger"}))
                    bad("droptype", "\"\", \" \", \"noenemy\" or \"trigger\"");
            } else if (n == "campfire" && ow) {
                // The number 5 is missing from the set on purpose of the test, so a simple range
                // from 1 to 6 would accept too much. Outside the overworld the value is not
                // checked, and the same holds for crates below.
                if (!oneOf(e.text("firetype"), {"1", "2", "3", "4", "6"})) bad("firetype", "1, 2, 3, 4 or 6");
            } else if (n == "crate" && ow) {
                if (!oneOf(e.text("type"), {"1", "2", "3", "4", "6"})) bad("type", "1, 2, 3, 4 or 6");
            } else if (n == "landmark") {
                if (!digitIn(e, "statueType", 0, 5)) bad("statueType", "0 to 5");
            }
        }
    }
}

void mapPicture(const World& w, Report& r) {
    // Without a registry an absent picture proves nothing, so the check stays silent.
    if (!w.env().registry) return;
    const auto it = w.env().pictures.find("MapPNG");
    if (it == w.env().pictures.end())
        r.error("world", "MapPNG is missing");
    else if (it->second.w != 4096 || it->second.h != 2048)
        r.error("world", "MapPNG is " + std::to_string(it->second.w) + "x" + std::to_string(it->second.h) +
                             ", not 4096x2048");
}

// A level that doesn't draw its own sheet may be shown with any of the seven theme sheets, so an
// index must exist in all of them and the smallest sheet sets the limit. Sheets of 512 cells with
// one of 480 among them allow -1 to 479.
void themeIndices(const World& w, Report& r) {
    int cells = kLayoutCells;
    bool first = true;
    for (int k = 1; k <= 7; ++k) {
        const int c = sheetCells(w.env(), "TILES_0" + std::to_string(k));
        // The first sheet replaces the starting value outright, so a set in which every sheet has
        // more than 512 cells isn't held down to 512.
        cells = first ? c : std::min(cells, c);
        first = false;
    }
    for (const auto& d : w.docs()) {
        if (!d.parsed || !d.sizeUsable || drawsOwnSheet(d.name)) continue;
        for (int l = 0; l < LayerCount; ++l) {
            const TileLayer& tl = d.layers[std::size_t(l)];
            if (!tl.present) continue;
            for (std::size_t i = 0; i < tl.cells.size(); ++i) {
                // Cells are stored row by row, which is how the message finds the place: with 32
                // columns, i = 35 is column 3 of row 1, shown as (24, 8).
                const int v = tl.cells[i];
                if (v < -1 || v >= cells) {
                    r.error(d.name, std::string(layerElement(l)) + ": index " + std::to_string(v) + " at " +
                                        at(int(i) % d.cols, int(i) / d.cols) +
                                        " is not a cell of every theme sheet (" + std::to_string(cells) +
                                        " cells)");
                    // One message for each layer is enough; the next layer is still examined.
                    break;
                }
            }
        }
    }
}

} // namespace

// The ids are what Options::only selects by and what each problem carries, so they must stay
// unique over all groups. The order here is free, as checks() sorts the whole table, which is why
// V46 and V49 can stand beside V09.
void addFormChecks(std::vector<Check>& out) {
    out.push_back({"V01", "the document set, XML and root attributes", documentSet});
    out.push_back({"V02", "level sizes", sizes});
    out.push_back({"V03", "tile sheets of the levels that draw their own", sheets});
    out.push_back({"V04", "BridgeGrid values; ow_c09's fixed form", bridgeFlag});
    out.push_back({"V05", "bit-string grids", grids});
    out.push_back({"V06", "tile layers", tileLayers});
    out.push_back({"V07", "bridge elements and BridgeGrid", bridgeElements});
    out.push_back({"V08", "containers, element names, positions", elements});
    out.push_back({"V09", "attribute value domains", domains});
    out.push_back({"V46", "the mini-map picture", mapPicture});
    out.push_back({"V49", "theme-drawn tile indices", themeIndices});
}

} // namespace levelcheck
