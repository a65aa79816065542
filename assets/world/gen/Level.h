#pragma once
// One level as the generator builds it: terrain by role per cell, the bridge layers, the four tile layers
// and the three containers of object elements; and its document text.
#include <string>
#include <utility>
#include <vector>

#include "Core.h"

namespace world {

// What a cell is. The collision grids and the tile layers both follow from it; the names follow the
// tile layout's roles.
enum class T : std::uint8_t {
    Floor,      // open ground, dungeon or house floor
    Path,       // trodden path, road, carpet, aisle
    Bridge,     // a deck over water (walkable)
    StairsDown, // steps going down (a stairs exit lies on them)
    StairsUp,   // steps going up
    Doorway,    // the opening of a gate or a house door
    Wall,       // built wall; the tree line of the forest
    Cliff,      // rock, boulders, furniture
    Water,      // water, lava or chasm by the sheet
    Pit,        // a hole to the level below
    Void,       // nothing
};

inline bool walkable(T t) {
    return t <= T::Doorway;
}
inline bool solidCell(T t) {
    return t > T::Doorway && t != T::Pit;
}

struct Element {
    std::string tag;
    int x = 0, y = 0;
    std::vector<std::pair<std::string, std::string>> attrs;
    Element& set(std::string k, std::string v) {
        for (auto& [kk, vv] : attrs)
            if (kk == k) {
                vv = std::move(v);
                return *this;
            }
        attrs.emplace_back(std::move(k), std::move(v));
        return *this;
    }
    Element& set(std::string k, int v) { return set(std::move(k), std::to_string(v)); }
    std::string attr(const std::string& k) const {
        for (const auto& [kk, vv] : attrs)
            if (kk == k) return vv;
        return {};
    }
};

struct Level {
    std::string name;
    int cw = 32, ch = 32; // size in cells
    std::string tileSet = "TILES_01";
    int tileBand = 0; // the band of a stacked tile set (houses): every index is offset by its CELLS
    std::string pitLevel = "none";
    bool bridge = false;                            // BridgeGrid "True": the bridge layers are built
    bool carryBridge = false;                       // writes the bridge layers even though they are not built
    Grid<T> t;                                      // terrain
    Grid<std::uint8_t> g2, g3, g4, g5, under, jump; // bridge layers (cells set to 1)
    Grid<int> bg, detail, high, fg;                 // tile indices, -1 empty
    std::vector<Element> entities, exits, doors;

    Level() = default;
    Level(std::string n, int w, int h, T fill)
        : name(std::move(n)), cw(w), ch(h), t(w, h, fill), g2(w, h), g3(w, h), g4(w, h), g5(w, h),
          under(w, h), jump(w, h), bg(w, h, -1), detail(w, h, -1), high(w, h, -1), fg(w, h, -1) {}
    int pw() const { return cw * CELL; }
    int ph() const { return ch * CELL; }
    Element& add(std::vector<Element>& box, std::string tag, int x, int y) {
        box.push_back(Element{std::move(tag), x, y, {}});
        return box.back();
    }
    Element& entity(std::string tag, int x, int y) { return add(entities, std::move(tag), x, y); }
    Element& exit(std::string tag, int x, int y) { return add(exits, std::move(tag), x, y); }
    Element& door(int x, int y) { return add(doors, "door", x, y); }
};

// The level document: root attributes, the grids as bit strings, the tile layers, the containers.
std::string documentText(const Level& level);

} // namespace world
