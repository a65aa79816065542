// The autoplayer's terrain: the ways it finds must be ways the hero's walk can take. Small levels drawn
// in cells ('#' wall, '.' floor, 'P' pit, 'J' drop-down band, 'X' the cells of exit 0), one case each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Terrain.h"

namespace {

using autoplay::Box;
using autoplay::Terrain;

Terrain level(const std::vector<std::string>& rows) {
    Terrain t;
    t.reset(int(rows[0].size()), int(rows.size()));
    t.clearObjects();
    Box exit{1e9, 1e9, -1e9, -1e9};
    for (int cy = 0; cy < int(rows.size()); ++cy)
        for (int cx = 0; cx < int(rows[std::size_t(cy)].size()); ++cx) {
            const char c = rows[std::size_t(cy)][std::size_t(cx)];
            if (c == '#') t.mark(cx, cy, Terrain::Solid);
            if (c == 'P') t.mark(cx, cy, Terrain::Pit);
            if (c == 'J') t.mark(cx, cy, Terrain::Jump);
            if (c == 'X')
                exit = {std::min(exit.x0, cx * 8.0), std::min(exit.y0, cy * 8.0),
                        std::max(exit.x1, cx * 8.0 + 8), std::max(exit.y1, cy * 8.0 + 8)};
        }
    if (exit.x0 < exit.x1) t.addExit(exit, 0);
    return t;
}

// The hero's node standing with its box's top-left at cell (cx, cy).
Terrain::Node at(int cx, int cy) {
    return {cx, cy, 0};
}

std::vector<Terrain::Node> way(const Terrain& t, Terrain::Node from, const Box& to, int exit = -1,
                               bool stairs = false) {
    Terrain::Query q;
    q.from = from;
    q.target = to;
    q.exit = exit;
    q.stairs = stairs;
    return t.path(q);
}

TEST(AutoplayTerrain, WaysAreOnlyThoseTheHerosWalkTakes) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Terrain::Node from, to;
        bool found;
    };
    const Case cases[] = {
        {"an open room",
         {"##########", "#........#", "#........#", "#........#", "#........#", "##########"},
         at(1, 1),
         at(7, 3),
         true},
        // A corridor as tall as the hero with walls above and below: no wall pushes it either way.
        {"a corridor as tall as the hero, walled on both sides",
         {"############", "#..........#", "#..........#", "############"},
         at(1, 1),
         at(9, 1),
         true},
        // Open below at its right end: the wall above pushes the hero a pixel down there, and a pixel
        // down it cannot step left under the corridor's lower wall.
        {"into that corridor from its end that is open below",
         {"############", "#..........#", "#..........#", "#######....#", "#..........#", "############"},
         at(8, 1),
         at(1, 1),
         false},
        {"out of it toward the open end",
         {"############", "#..........#", "#..........#", "#######....#", "#..........#", "############"},
         at(1, 1),
         at(8, 1),
         true},
        {"across a pit", {"#######", "#..P..#", "#..P..#", "#..P..#", "#######"}, at(1, 1), at(4, 1), false},
        {"over an exit that is not sought",
         {"#######", "#..X..#", "#..X..#", "#######"},
         at(1, 1),
         at(4, 1),
         false},
        // A drop-down band is taken downward only: the hero is carried past it.
        {"down a ledge", {"#####", "#...#", "#JJJ#", "#...#", "#...#", "#####"}, at(1, 1), at(1, 3), true},
        {"up a ledge", {"#####", "#...#", "#JJJ#", "#...#", "#...#", "#####"}, at(1, 3), at(1, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Terrain t = level(c.rows);
        EXPECT_EQ(!way(t, c.from, c.to.box()).empty(), c.found);
    }
}

// Stairs are stepped onto from above or below: a hero coming from the side of stairs under a wall creeps up
// into the wall as it starts down them, and is pushed off.
TEST(AutoplayTerrain, StairsAreSteppedOntoFromBelow) {
    const Terrain t =
        level({"##########", "######XX##", "#.....XX.#", "#........#", "#........#", "##########"});
    const auto stairs = way(t, at(1, 2), {48, 8, 64, 24}, 0, true);
    ASSERT_GE(stairs.size(), 2u);
    const Terrain::Node& last = stairs.back();
    const Terrain::Node& before = stairs[stairs.size() - 2];
    EXPECT_EQ(last.cx, before.cx);
    EXPECT_LT(last.cy, before.cy);
}

} // namespace
