#pragma once
// Where the game's enemies stand, from the point of the element that makes them: the box the world
// generator keeps clear of walls when it places an enemy element, and the box the level check holds
// every document to. The game's own enemies are measured against these
// (game/tests/enemytable_test.cpp), so the three cannot drift apart.
#include <string_view>

namespace footprints {

// Half-open pixels from the element's point: [x + x0, x + x1) x [y + y0, y + y1).
struct Box {
    int x0, y0, x1, y1;
};

// An enemy enters at its element's point, where it is turned away if its box meets a wall or an exit
// there, and then stands this far right and down.
constexpr int entryShift = 8;

// Boxes at the element's point, as the enemies enter. A random slot may make any kind of the seven
// themes' tables, mini-bosses included: all of them lie within `slotEnters`.
constexpr Box slotEnters{-22, -52, 23, 0};
struct Kind {
    std::string_view element;
    Box enters;
};
constexpr Kind kinds[] = {
    {"castleknight", {-4, -12, 4, 0}},    {"spirit", {-6, -16, 6, 0}},      {"blackghost", {-8, -23, 8, 0}},
    {"phantom", {-10, -30, 10, 0}},       {"iceknight", {-15, -34, 15, 0}}, {"necroboss", {-11, -36, 11, 0}},
    {"ghostbaby", {-7, -13, 8, 0}},       {"sandghost", {-15, -26, 15, 0}}, {"fiendboss", {-8, -16, 8, 0}},
    {"ghostblobboss", {-10, -18, 10, 0}},
};

// Where an enemy element's enemy stands once it has entered; a slot's for any other name.
constexpr Box stands(std::string_view element) {
    Box b = slotEnters;
    for (const Kind& k : kinds)
        if (k.element == element) b = k.enters;
    return {b.x0 + entryShift, b.y0 + entryShift, b.x1 + entryShift, b.y1 + entryShift};
}

} // namespace footprints
