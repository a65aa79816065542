/*
 * Turns the XML text of one level into a Document that the checks can query without touching XML
 * again. parseDocument loads the text, works out the size first because every cell array is
 * allocated from it, then walks the root's children once and hands grids and tile layers to
 * readGrid and readLayer. Reading is lenient: bad numbers, short rows and missing rows fall back
 * to default cells, while the raw text stays beside the cells for stricter checks. The lookups on
 * Element and Document are plain linear or map searches over what that one pass stored.
 */
#include "Model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <pugixml.hpp>

namespace levelcheck {

// The id indexes the table, so its order has to follow GridId; parseDocument matches element tags
// against these same strings. An id out of range gives "?" instead of reading past the table.
const char* gridElement(int id) {
    static const char* const names[GridCount] = {"grid",  "pit",   "grid2", "grid3",
                                                 "grid4", "grid5", "under", "jumpdown"};
    return id >= 0 && id < GridCount ? names[id] : "?";
}

// Works like gridElement: the table order has to follow LayerId.
const char* layerElement(int id) {
    static const char* const names[LayerCount] = {"background_tiles", "detail_tiles", "high_tiles",
                                                  "foreground_tiles"};
    return id >= 0 && id < LayerCount ? names[id] : "?";
}

namespace {

// An object's point is kept within this distance of the origin (levels are at most 8192 pixels a side).
constexpr int kFarOut = 1 << 20;

// A number as the loader reads it: the whole text as a decimal, cut toward zero; anything else 0.
int wholeNumber(const std::string& s) {
    if (s.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The number has to use up the whole text: "12.7" gives 12 and "-3.9" gives -3, but "12px"
    // gives 0. strtod also accepts "inf" and "nan", which the finite test turns into 0.
    if (end == s.c_str() || *end != '\0' || !std::isfinite(v)) return 0;
    // Clamped while still a double, because casting a value outside int's range is undefined.
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return int(std::trunc(v));
}

// Returns views into the given text, so that text must outlive them. A text with n newlines gives
// n + 1 lines: empty text gives one empty line, and a final newline adds an empty last one. A CR
// stays at the end of its line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

// Joins the direct text and CDATA children, since a grid's text may arrive in several pieces; text
// inside nested elements is left out.
std::string textOf(const pugi::xml_node& node) {
    std::string out;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

// Fills the cells row by row, with cell (c, r) at r * cols + c. Just the character '1' sets a
// cell; missing characters and rows stay 0 and surplus ones are ignored, so "010" in a grid four
// wide reads 0, 1, 0, 0. With an unusable size cols and rows are 0: the cells stay empty, but text
// and exportMode are still recorded.
void readGrid(GridLayer& g, const pugi::xml_node& node, int cols, int rows) {
    g.present = true;
    g.text = textOf(node);
    if (auto a = node.attribute("exportMode")) g.export_ = a.value();
    g.cells.assign(std::size_t(cols) * std::size_t(rows), 0);
    const auto lines = splitLines(g.text);
    for (int r = 0; r < rows && r < int(lines.size()); ++r)
        for (int c = 0; c < cols && c < int(lines[std::size_t(r)].size()); ++c)
            g.cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] =
                lines[std::size_t(r)][std::size_t(c)] == '1';
}

// Same layout as readGrid, but with comma-separated numbers and -1 as the default cell: "5,,7"
// reads 5, -1, 7.
void readLayer(TileLayer& t, const pugi::xml_node& node, int cols, int rows) {
    t.present = true;
    t.text = textOf(node);
    t.cells.assign(std::size_t(cols) * std::size_t(rows), -1);
    const auto lines = splitLines(t.text);
    for (int r = 0; r < rows && r < int(lines.size()); ++r) {
        std::string_view line = lines[std::size_t(r)];
        int c = 0;
        std::size_t start = 0;
        while (c < cols && start <= line.size()) {
            // The last item has no comma after it, so the search result is cut to the line's end;
            // start then becomes size + 1, which ends the loop.
            const std::size_t comma = std::min(line.find(',', start), line.size());
            const std::string item(line.substr(start, comma - start));
            char* end = nullptr;
            const long v = std::strtol(item.c_str(), &end, 10);
            // The item must be a number to its last character, so "7x" or a 7 followed by a CR
            // leaves -1. The clamp makes the cast from long to int lossless.
            if (!item.empty() && end && *end == '\0')
                t.cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] =
                    int(std::clamp(v, -1000000L, 1000000L));
            ++c;
            start = comma + 1;
        }
    }
}

} // namespace

// The first attribute of that name wins. The pointer goes into attrs and is valid while attrs is
// unchanged; null means missing, which differs from present but empty.
const std::string* Element::find(std::string_view key) const {
    for (const auto& [k, v] : attrs)
        if (k == key) return &v;
    return nullptr;
}

std::string Element::text(std::string_view key) const {
    const std::string* v = find(key);
    return v ? *v : std::string();
}

int Element::number(std::string_view key) const {
    return wholeNumber(text(key));
}

std::string Element::where() const {
    return "<" + name + " x=" + std::to_string(x) + " y=" + std::to_string(y) + "> (line " +
           std::to_string(line) + ")";
}

std::string Document::rootText(std::string_view key) const {
    const auto it = root.find(std::string(key));
    return it == root.end() ? std::string() : it->second;
}

// The pointers go into elements, so they are good just as long as that vector is neither changed
// nor destroyed.
std::vector<const Element*> Document::all(std::string_view name) const {
    std::vector<const Element*> out;
    for (const auto& e : elements)
        if (e.name == name) out.push_back(&e);
    return out;
}

int Document::count(std::string_view name) const {
    return int(
        std::count_if(elements.begin(), elements.end(), [&](const Element& e) { return e.name == name; }));
}

// Anything outside the level, on an unusable size or on a bridge layer the level does not build
// counts as clear. The bounds test has to come before the index; the grid id itself is not
// checked.
bool Document::cell(int grid, int cx, int cy) const {
    if (!sizeUsable || cx < 0 || cy < 0 || cx >= cols || cy >= rows || !built(grid)) return false;
    const auto& g = grids[std::size_t(grid)];
    return g.present && g.cells[std::size_t(cy) * std::size_t(cols) + std::size_t(cx)];
}

// Does not ask built(), so marks on a bridge layer count here even where cell() would answer
// false.
bool Document::anySet(int grid) const {
    const auto& g = grids[std::size_t(grid)];
    return g.present && std::any_of(g.cells.begin(), g.cells.end(), [](std::uint8_t v) { return v != 0; });
}

Document parseDocument(std::string name, std::string_view text, std::string origin) {
    Document d;
    d.name = std::move(name);
    d.origin = std::move(origin);
    // Needs just the name, so the level's role is known even when the text fails to parse.
    d.info = classify(d.name);

    pugi::xml_document xml;
    // Line ends are kept as written: a CR in a grid is a fault the form check reports.
    const unsigned options = pugi::parse_default & ~pugi::parse_eol;
    const pugi::xml_parse_result res = xml.load_buffer(text.data(), text.size(), options);
    // Collected before the result is examined, because the parse error message needs a line number
    // too.
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts.push_back(i + 1);
    auto lineOf = [&](std::ptrdiff_t offset) {
        if (offset < 0) return 0;
        return int(std::upper_bound(lineStarts.begin(), lineStarts.end(), std::size_t(offset)) -
                   lineStarts.begin());
    };
    if (!res) {
        d.parseError = std::string(res.description()) + " at line " + std::to_string(lineOf(res.offset));
        return d;
    }
    const pugi::xml_node rootNode = xml.document_element();
    if (!rootNode) {
        d.parseError = "no root element";
        return d;
    }
    d.parsed = true;
    // A repeated root attribute keeps its last value, unlike Element::find, which returns the
    // first.
    for (const auto& a : rootNode.attributes()) d.root[a.name()] = a.value();
    d.width = wholeNumber(d.rootText("width"));
    d.height = wholeNumber(d.rootText("height"));
    // A side of 384 gives 48 cells. If either side fails the test, cols and rows both stay 0 and
    // no cells are built.
    d.sizeUsable = d.width > 0 && d.height > 0 && d.width % 8 == 0 && d.height % 8 == 0 &&
                   d.width <= kMaxLevelSide && d.height <= kMaxLevelSide;
    if (d.sizeUsable) {
        d.cols = d.width / 8;
        d.rows = d.height / 8;
    }

    int order = 0;
    for (pugi::xml_node child = rootNode.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string tag = child.name();
        // Counts repeated elements too, including the second copy of a grid or layer, whose
        // content is not read below.
        ++d.topLevel[tag];
        bool used = false;
        for (int g = 0; g < GridCount && !used; ++g)
            if (tag == gridElement(g) && !d.grids[std::size_t(g)].present) {
                readGrid(d.grids[std::size_t(g)], child, d.cols, d.rows);
                used = true;
            }
        for (int l = 0; l < LayerCount && !used; ++l)
            if (tag == layerElement(l) && !d.layers[std::size_t(l)].present) {
                readLayer(d.layers[std::size_t(l)], child, d.cols, d.rows);
                used = true;
            }
        if (used) continue;
        // Unlike grids, repeated containers all add their children, and order keeps counting
        // across them.
        if (tag == "entities" || tag == "exits" || tag == "doors") {
            (tag == "entities" ? d.hasEntities : tag == "exits" ? d.hasExits : d.hasDoors) = true;
            for (pugi::xml_node e = child.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element) continue;
                Element el;
                el.container = tag;
                el.name = e.name();
                // The attributes must be stored before x and y are read, as number() looks them up
                // in attrs.
                for (const auto& a : e.attributes()) el.attrs.emplace_back(a.name(), a.value());
                // Cut far outside any level, so that the boxes built around a point cannot overflow;
                // such a point is still reported as outside.
                el.x = std::clamp(el.number("x"), -kFarOut, kFarOut);
                el.y = std::clamp(el.number("y"), -kFarOut, kFarOut);
                el.line = lineOf(e.offset_debug());
                el.order = order++;
                d.elements.push_back(std::move(el));
            }
        }
    }
    return d;
}

} // namespace levelcheck
