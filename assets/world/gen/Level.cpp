/*
 * Turns a Level into XML text, built up in one string that the helpers append to in document
 * order. documentText writes the root attributes, then the bit grids, the tile layers, and last
 * the entities, exits and doors. The bridge flags decide which optional grids and layers appear.
 * The level is only read, and the caller gets the text back.
 */
#include "Level.h"

namespace world {
namespace {

// Appends to out rather than replacing it. Apostrophes pass unchanged, which is valid because
// attribute values here are always wrapped in double quotes.
void escaped(std::string& out, const std::string& s) {
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// Rows are parted by newlines, with none before the first or after the last: a 3 by 2 grid gives
// 101, a newline, then 010 right before the closing tag.
template <class F> void bits(std::string& out, const char* tag, int w, int h, F set) {
    out += "  <";
    out += tag;
    out += " exportMode=\"Bitstring\">";
    for (int y = 0; y < h; ++y) {
        if (y) out += '\n';
        for (int x = 0; x < w; ++x) out += set(x, y) ? '1' : '0';
    }
    out += "</";
    out += tag;
    out += ">\n";
}

// The size comes from the grid itself, not from the level's cell counts as in bits.
void tiles(std::string& out, const char* tag, const Grid<int>& g) {
    out += "  <";
    out += tag;
    out += '>';
    for (int y = 0; y < g.h; ++y) {
        if (y) out += '\n';
        for (int x = 0; x < g.w; ++x) {
            if (x) out += ',';
            out += std::to_string(g.at(x, y));
        }
    }
    out += "</";
    out += tag;
    out += ">\n";
}

// Only attribute values are escaped; tags and keys go out raw, so they must already be valid XML
// names.
void container(std::string& out, const char* tag, const std::vector<Element>& elements) {
    out += "  <";
    out += tag;
    if (elements.empty()) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    for (const auto& e : elements) {
        out += "    <" + e.tag + " x=\"" + std::to_string(e.x) + "\" y=\"" + std::to_string(e.y) + '"';
        for (const auto& [k, v] : e.attrs) {
            out += ' ' + k + "=\"";
            escaped(out, v);
            out += '"';
        }
        out += "/>\n";
    }
    out += "  </";
    out += tag;
    out += ">\n";
}

} // namespace

std::string documentText(const Level& l) {
    std::string out;
    // A size guess to limit regrowth, not a cap: 32 x 24 cells reserve 16384 bytes.
    out.reserve(std::size_t(l.cw) * std::size_t(l.ch) * 16 + 4096);
    const bool dark = l.name.rfind("dw", 0) == 0;
    out += "<level width=\"" + std::to_string(l.pw()) + "\" height=\"" + std::to_string(l.ph()) +
           "\" TileSet=\"";
    escaped(out, l.tileSet);
    out += "\" PitLevel=\"";
    escaped(out, l.pitLevel);
    out += std::string("\" BridgeGrid=\"") + (l.bridge ? "True" : "False") + "\" Darkness=\"" +
           (dark ? ".16" : ".08") + "\">\n";
    bits(out, "grid", l.cw, l.ch, [&](int x, int y) { return solidCell(l.t.at(x, y)); });
    bits(out, "pit", l.cw, l.ch, [&](int x, int y) { return l.t.at(x, y) == T::Pit; });
    // With carryBridge alone these four grids are still written, though BridgeGrid reads False.
    if (l.bridge || l.carryBridge) {
        bits(out, "grid2", l.cw, l.ch, [&](int x, int y) { return l.g2.at(x, y) != 0; });
        bits(out, "grid3", l.cw, l.ch, [&](int x, int y) { return l.g3.at(x, y) != 0; });
        bits(out, "grid4", l.cw, l.ch, [&](int x, int y) { return l.g4.at(x, y) != 0; });
        bits(out, "grid5", l.cw, l.ch, [&](int x, int y) { return l.g5.at(x, y) != 0; });
    }
    if (l.bridge) {
        bits(out, "under", l.cw, l.ch, [&](int x, int y) { return l.under.at(x, y) != 0; });
        bits(out, "jumpdown", l.cw, l.ch, [&](int x, int y) { return l.jump.at(x, y) != 0; });
    }
    tiles(out, "background_tiles", l.bg);
    tiles(out, "detail_tiles", l.detail);
    if (l.bridge) tiles(out, "high_tiles", l.high);
    tiles(out, "foreground_tiles", l.fg);
    container(out, "entities", l.entities);
    container(out, "exits", l.exits);
    container(out, "doors", l.doors);
    out += "</level>\n";
    return out;
}

} // namespace world
