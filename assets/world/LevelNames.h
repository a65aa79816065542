#pragma once
// The 424 level names the game ships, in registry order. The one list: the generator registers these
// names, the world plan must lay out exactly these levels, and the level check holds the documents to
// them (the game's constants are tested against the registry the generator builds).
#include <string>
#include <vector>

namespace levelnames {

inline std::vector<std::string> all() {
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    std::vector<std::string> out;
    out.reserve(424);
    for (char row = 'a'; row <= 'h'; ++row)
        for (int col = 1; col <= 16; ++col) out.push_back(std::string("ow_") + row + two(col));
    out.push_back("ow_a1");
    for (char s = 'b'; s <= 'i'; ++s) out.push_back(std::string("ow_c16") + s);
    for (const char* n :
         {"ow_d14b", "ow_e14x", "ow_e14y", "ow_e14z", "ow_f14b", "ow_h05b", "ow_h05c", "ow_h05d", "ow_h05e",
          "ow_h06b", "ow_h06c", "ow_h06d", "ow_wife_01", "ow_demon_01", "ow_demon_02", "ow_demon_03"})
        out.push_back(n);
    for (char row = 'a'; row <= 'f'; ++row)
        for (int col = 1; col <= 11; ++col) out.push_back(std::string("dw_") + row + two(col));
    out.push_back("dw_sr");
    // The seven floor chains, each with its side rooms after its last floor.
    const int floors[7] = {20, 20, 20, 22, 22, 23, 23};
    for (int d = 1; d <= 7; ++d) {
        for (int f = 1; f <= floors[d - 1]; ++f) out.push_back("l0" + std::to_string(d) + "_" + two(f));
        if (d == 1) out.push_back("l01_boss");
        if (d == 6)
            for (const char* n : {"l06_02b", "l06_02c", "l06_02d"}) out.push_back(n);
    }
    for (int h = 1; h <= 26; ++h) out.push_back("house_" + two(h));
    for (int f = 1; f <= 15; ++f) out.push_back("level_ep_f1_" + two(f));
    for (int f = 1; f <= 6; ++f) out.push_back("level_ep_f2_" + two(f));
    for (const char* n : {"secret_up", "statue", "item_test_level"}) out.push_back(n);
    return out;
}

} // namespace levelnames
