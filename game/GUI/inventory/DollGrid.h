#pragma once
// The equipment grid that the equipment screen lays out and its item cells stand on: squares (X, Y) 1..3
// left to right and top to bottom, lock N = 3 (X - 1) + Y down the columns, each with its slot's filled
// flag, its lock and its published top-left in Global.
#include <cstdint>

namespace dollgrid {

struct Square {
    int lock, X, Y;
    bool& filled;
    bool& locked;
    std::int32_t &screenX, &screenY;
};

// Lock number 1..9; anything else is null.
const Square* square(int lock);
const Square* squareAt(int X, int Y);

} // namespace dollgrid
