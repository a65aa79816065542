#pragma once
// Where the hero can walk in one level. The hero's 16x16 box is taken at 8-px steps (a "node" is the
// box whose top-left is a cell corner, on the ground or beneath a bridge): walls are whole cells, so a
// box that fits between them at some pixel offset also fits at a cell corner, and a step between two
// free nodes sweeps only free cells. Objects are widened to the cells they touch.
//
// A step into a node is stopped by the stop list of the hero's layer (ground: "solid", "solid2",
// shut gates and hidden walls; beneath: "solid", "solid3"), ends the walk on an exit or a pit, is
// carried down a "jumpdown" band, and switches the layer on "solid5" (beneath) and "solid4" (back).
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "Model.h"
#include "Objects.h"

namespace levelcheck {

struct DoorInfo {
    const Element* element = nullptr;
    DoorKind kind = DoorKind::Unknown;
    Rect rect;
    CellSpan cells;
};

// Which doors stand open for a walk: one flag per door of the terrain.
using DoorPolicy = std::vector<std::uint8_t>;

class Terrain {
  public:
    explicit Terrain(const Document& doc);

    const Document& doc() const { return *doc_; }
    bool usable() const { return cols_ >= 2 && rows_ >= 2; }
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    bool pitsAreWalls() const { return pitsAreWalls_; }

    const std::vector<DoorInfo>& doors() const { return doors_; }
    const std::vector<const Element*>& exits() const { return exits_; }
    // Doors open by kind (hidden walls as asked); the rest shut.
    DoorPolicy policy(bool gates, bool keyDoors, bool hidden) const;

    int nodeCount() const { return (cols_ - 1) * (rows_ - 1) * 2; }
    int node(int cx, int cy, int layer) const { return ((cy * (cols_ - 1)) + cx) * 2 + layer; }
    int nodeX(int n) const { return (n / 2) % (cols_ - 1); }
    int nodeY(int n) const { return (n / 2) / (cols_ - 1); }
    int nodeLayer(int n) const { return n % 2; }
    Rect nodeRect(int n) const { return box(nodeX(n) * 8, nodeY(n) * 8, 16, 16); }

    // Nodes a hero box given in pixels can stand on (the box's own position rounded either way).
    std::vector<int> seeds(const Rect& hero) const;

    enum class StepKind { Blocked, Walk, Exit, Fall, OffLevel };
    struct Step {
        StepKind kind = StepKind::Blocked;
        int node = -1;       // Walk: the node stood on (after a push down a band)
        int exit = -1;       // Exit: index into exits()
        int door = -1;       // Blocked by a door only: index into doors()
        bool pushed = false; // carried down a band
    };
    // The hero at `from` (or arriving, from -1 with the layer given) moves into the box at (cx, cy).
    Step enter(int cx, int cy, int layer, const DoorPolicy& open) const;

    bool cellHas(int cx, int cy, unsigned bits) const;
    // The cells a box touches stop the hero as a fixed object does (a body it cannot walk through).
    void block(const Rect& px);
    enum Bits : unsigned {
        kSolid = 1,
        kPit = 2,
        kJump = 4,
        kSolid2 = 8,
        kSolid3 = 16,
        kSolid4 = 32,
        kSolid5 = 64,
        kUnder = 128,
        kFixed = 256, // statues, the grave, fixed push blocks
    };

  private:
    unsigned overlap(int cx, int cy) const; // bits of the 2x2 cells of a node
    int doorIn(int cx, int cy, const DoorPolicy& open) const;
    int exitIn(int cx, int cy) const;

    const Document* doc_;
    int cols_ = 0, rows_ = 0;
    bool pitsAreWalls_ = false;
    std::vector<unsigned> bits_;
    std::vector<int> doorCell_; // first door touching the cell, -1
    std::vector<int> exitCell_; // first exit touching the cell, -1
    std::vector<DoorInfo> doors_;
    std::vector<const Element*> exits_;
};

struct Reach {
    std::vector<std::uint8_t> seen; // per node
    std::vector<int> nodes;         // walkable nodes reached, in order
    std::set<int> exits;            // exits stepped on
    std::set<int> doors;            // doors that stopped a step
    bool falls = false;             // a pit was stepped into
    bool offLevel = false;          // carried off the level's bottom by a band

    bool reached(int node) const { return node >= 0 && node < int(seen.size()) && seen[std::size_t(node)]; }
    bool leaves() const { return !exits.empty() || falls || offLevel; }
};

// Every node reachable from the seeds (each entered on its own layer; arrivals are on the ground).
// `noJump` keeps the walk off "jumpdown" bands.
Reach flood(const Terrain& t, const std::vector<int>& seeds, const DoorPolicy& open, bool noJump = false);
// Adds more seeds to an earlier walk under the same policy.
void extend(const Terrain& t, Reach& r, const std::vector<int>& seeds, const DoorPolicy& open,
            bool noJump = false);

} // namespace levelcheck
