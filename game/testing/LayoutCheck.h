#pragma once
// The layout rules every screen keeps, judged on the draw log of one frame (engine/DrawLog.h): no text
// leaves the screen, no text overlaps another (their glyphs meet, or the outline of one falls on the
// glyphs of the other), and a text on a plate (a button, a panel, a tooltip's box) stays on the plate's
// face. A screen may declare overlaps it means (a title over a floating text)
// and texts that scroll through it (the credits).
#include <string>
#include <vector>

#include "engine/DrawLog.h"

namespace layout {

// Two texts by their characters ("*" stands for any text) that may overlap on a screen.
struct Overlap {
    std::string a, b;
};

struct Rules {
    std::vector<Overlap> overlaps;
    std::vector<std::string> scrolls; // texts (by their first line) that may cross the screen's edges
};

// One line per fault of the frame on a screen `width` x `height`; empty when the frame keeps the rules.
std::vector<std::string> check(const engine::DrawLog& log, int width, int height, const Rules& rules = {});

// "OptionsButtons", "Treasure": the class of the entity that made a draw, for the reports.
std::string ownerName(const engine::DrawRecord& r);

} // namespace layout
