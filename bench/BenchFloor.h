#pragma once
// The open lit floor the fighting benchmarks play on: no walls, a varied pattern of the set's first
// sixteen tiles, darkness .16 so the lighting overlay runs.
#include <string>

namespace bench {

inline std::string openFloor(int w, int h, const char* tileSet) {
    std::string tiles;
    for (int row = 0; row < h / 8; ++row) {
        if (row) tiles += '\n';
        for (int col = 0; col < w / 8; ++col)
            tiles += (col ? "," : "") + std::to_string((row * 7 + col) % 16);
    }
    return "<level width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" TileSet=\"" +
           tileSet + "\" PitLevel=\"none\" BridgeGrid=\"False\" Darkness=\".16\"><background_tiles>" + tiles +
           "</background_tiles><entities/><exits/><doors/></level>";
}

} // namespace bench
