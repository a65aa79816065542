#pragma once
// The parsed model the checks run over: every level document parsed once, with its root attributes,
// its grids and tile layers (raw text for the form checks, cells as the game reads them), and its
// object elements in document order.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"
#include "Names.h"

namespace levelcheck {

// The eight collision grids in the order of the format.
enum GridId { Grid, Pit, Grid2, Grid3, Grid4, Grid5, Under, JumpDown, GridCount };
const char* gridElement(int id);

// The four tile layers.
enum LayerId { Background, Detail, High, Foreground, LayerCount };
const char* layerElement(int id);

struct Element {
    std::string container; // entities, exits, doors
    std::string name;
    std::vector<std::pair<std::string, std::string>> attrs;
    int x = 0, y = 0; // whole pixels as the loader reads them (0 when missing or not a number)
    int line = 0;     // 1-based line in the document, for messages
    int order = 0;    // position among all object elements of the document

    const std::string* find(std::string_view key) const;
    // The attribute's text, "" when missing (as the loader passes it).
    std::string text(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // A whole-number attribute as the loader reads it: leading number cut toward zero, else 0.
    int number(std::string_view key) const;
    // "<name x=.. y=..>" for messages.
    std::string where() const;
};

struct GridLayer {
    bool present = false;
    std::string text;                   // the element's text, untouched
    std::optional<std::string> export_; // exportMode
    std::vector<std::uint8_t> cells;    // cols * rows, as the game reads the text
};

struct TileLayer {
    bool present = false;
    std::string text;
    std::vector<int> cells; // cols * rows as written; -1 where the text holds no number
};

// The largest side the check models (the world's levels are 384 px at most); a larger one is a V02
// error and no cell model is built for it.
constexpr int kMaxLevelSide = 4096;

struct Document {
    std::string name;
    std::string origin; // "registry" or the file path
    LevelInfo info;

    bool parsed = false;
    std::string parseError;

    std::map<std::string, std::string> root; // attributes of the root element
    bool hasRoot(std::string_view key) const { return root.count(std::string(key)) != 0; }
    std::string rootText(std::string_view key) const;

    int width = 0, height = 0; // as the loader reads them
    bool sizeUsable = false;   // positive multiples of 8: the cell model below exists
    int cols = 0, rows = 0;

    std::array<GridLayer, GridCount> grids;
    std::array<TileLayer, LayerCount> layers;
    bool hasEntities = false, hasExits = false, hasDoors = false;
    std::map<std::string, int> topLevel; // how often each child element of the root appears
    std::vector<Element> elements;

    bool bridge() const { return rootText("BridgeGrid") == "True"; }
    std::string tileSet() const { return rootText("TileSet"); }
    std::string pitLevel() const { return rootText("PitLevel"); }

    // Elements of one name, in document order.
    std::vector<const Element*> all(std::string_view name) const;
    int count(std::string_view name) const;
    bool holds(std::string_view name) const { return count(name) > 0; }

    // Grid cell of a built layer (bridge layers only count when the level builds them).
    bool cell(int grid, int cx, int cy) const;
    bool built(int grid) const { return grid == Grid || grid == Pit || bridge(); }
    bool anySet(int grid) const;
    Rect bounds() const { return {0, 0, width, height}; }
};

// Parses one document. Never fails: what cannot be read is recorded for the form checks.
Document parseDocument(std::string name, std::string_view text, std::string origin);

} // namespace levelcheck
