#pragma once
// Where the hero can stand and walk in the level on screen, and the way from one place to another.
//
// The level's collision grids are 8-px cells; the hero's 16 x 16 box is taken at cell corners: a node is
// the box whose top-left is the corner of cell (cx, cy), on the ground or on the bridge level (layer 1,
// entered on "solid5" cells, left on "solid4" ones). A node is open when none of its four cells stops the
// hero's layer (ground: "solid", "solid2", shut objects; bridge: "solid", "solid3", shut objects). A step
// onto a "jumpdown" band carries the hero down past it. Pits and exits other than the one sought are never
// stepped on: falling or leaving by accident is no way to anywhere.
//
// A box touching a "solid" wall is pushed a pixel off it every frame (unless a wall touches the other side
// too), so a node beside a wall really holds the box a pixel into the cells on the other side: a node is
// open only when those are free as well, and a step keeps the push across it of the node it leaves until
// the next frame, so the cells it steps into are also tried with that push. (A corridor exactly as tall as
// the hero, open below at one end, is a trap of this kind: the hero slips a pixel down and is stopped.)
//
// Ways are found by A* over the nodes, eight neighbours each (a diagonal needs both sides open), with a
// cost for hugging walls, for the zones a caller marks (a foe's reach, a camp fire that would make the
// hero sit) and for nodes never seen, so that the hero keeps to the middle of corridors.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Sight.h"

namespace autoplay {

// How far a wall pushes the hero's box, along each axis (-1, 0 or 1 pixels).
struct WallPush {
    int x = 0, y = 0;
};

class Terrain {
  public:
    enum Bit : std::uint16_t {
        Solid = 1,
        Solid2 = 2,
        Solid3 = 4,
        Solid4 = 8,
        Solid5 = 16,
        Pit = 32,
        Jump = 64,
        Object = 128, // a shut gate, a block, a statue: anything of type "solid" that is no grid
        ExitCell = 256,
        Foe = 512, // stops the hero as a wall does, but does not push it off
    };

    struct Node {
        int cx = -1, cy = -1, layer = 0;
        bool valid() const { return cx >= 0; }
        bool operator==(const Node&) const = default;
        // The hero's feet when its box stands on this node.
        double feetX() const { return cx * 8 + 8; }
        double feetY() const { return cy * 8 + 16; }
        Box box() const { return heroBox(feetX(), feetY()); }
    };

    // A new level: every cell clear.
    void reset(int cols, int rows);
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    bool usable() const { return cols_ >= 2 && rows_ >= 2; }
    void mark(int cx, int cy, Bit bit);
    bool has(int cx, int cy, unsigned bits) const;

    // The objects of this frame: shut gates and blocks, exits (by their index among the sight's exits)
    // and zones with an extra cost per node.
    void clearObjects();
    void addSolid(const Box& b, Bit bit = Object);
    void addExit(const Box& b, int index);
    void addCost(const Box& b, int cost);

    // Whether the box fits the layer anywhere it stands (every cell it touches lets the layer through).
    bool boxFree(const Box& b, int layer) const;
    // Whether no cell the box touches holds any of the bits (and it lies inside the level).
    bool clearOf(const Box& b, unsigned bits) const;
    // The exit a box touches, or -1.
    int exitAt(const Box& b) const;

    // The node the hero stands on: the one of the four around its box that is open, nearest first.
    Node nodeOf(double feetX, double feetY, int layer) const;

    struct Query {
        Node from;
        // The place sought: a node whose box meets `target` (touches it, with `touch`: the box moved a
        // pixel to a side meets it).
        Box target;
        bool touch = false;
        // A goal's box must keep off this one (standing beside a foe, not on it), when given.
        std::optional<Box> clear;
        int exit = -1; // the one exit that may be stepped on (the way sought), or -1
        // Stairs are stepped onto from above or below only: the hero creeps up them unless it faces
        // down, and one that came from the side creeps into the wall a stair well has over it.
        bool stairs = false;
        bool costSeen = false;  // make nodes never on screen dearer than seen ones (exploring prefers
        int maxExpand = 200000; //   the known ways)
        // Besides the target, any box this accepts is a goal (the hero's box at a node, or where it
        // stands); with `exact` only those are (the target then only guides the search).
        std::function<bool(const Box&)> accept;
        bool exact = false;
    };
    // The nodes from `from` to a goal, both included; empty when there is none.
    std::vector<Node> path(const Query& q) const;
    // Every node reachable from `from` (the exit allowed as in path), and how far in steps.
    std::vector<int> reach(const Node& from, int exit = -1) const;
    int index(const Node& n) const { return (n.cy * (cols_ - 1) + n.cx) * 2 + n.layer; }
    Node node(int index) const;
    int nodeCount() const { return usable() ? (cols_ - 1) * (rows_ - 1) * 2 : 0; }

    // What the hero has seen of the level: cells once on screen.
    void see(const Box& view);
    bool seen(int cx, int cy) const;

  private:
    struct Step {
        bool ok = false;
        Node to;
        int exit = -1;
    };
    using Push = WallPush;
    // The push the walls give a box on the node at (cx, cy).
    Push pushAt(int cx, int cy) const;
    // The hero on `from`'s layer (pushed as it stood there) steps into the box at (cx, cy).
    Step enter(int cx, int cy, int layer, int allowedExit, Push from = {}) const;
    unsigned cellsOf(int cx, int cy) const;                // the bits of a node's four cells
    unsigned cellsOf(int cx, int cy, const Push& p) const; // and of the cells a push moves it into
    int costAt(const Node& n) const;

    int cols_ = 0, rows_ = 0;
    std::vector<std::uint16_t> grid_;   // the level's own grids
    std::vector<std::uint16_t> object_; // this frame's objects
    std::vector<int> exitCell_;         // this frame's exits by cell, -1
    std::vector<int> cost_;             // this frame's zones
    std::vector<std::uint8_t> seen_;
};

} // namespace autoplay
