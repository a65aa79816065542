#pragma once
// A walk through every screen a player meets, each brought up in the real game (start-up in the
// headless shell, the shipped levels) as a player would see it, and one frame of it recorded: the
// picture and the draw log (engine/DrawLog.h) with the layout rules of that screen. The layout test
// checks every frame at two window sizes; `vh2dev contact-sheet --screens` lays the pictures out for a
// person to look at.
//
// Each screen starts from a fresh start-up and an empty save store, so the store must be a private one
// (the tests' own, or a directory of the tool's).
#include <functional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawLog.h"
#include "testing/LayoutCheck.h"

namespace screenwalk {

struct Shot {
    std::string screen;
    int width = 0, height = 0; // the logical screen
    engine::Canvas picture;
    engine::DrawLog log;
    layout::Rules rules; // what the screen declares
};

// The screens, in the walk's order.
std::vector<std::string> screens();

// Brings up each screen named (every screen when `only` is empty) on a logical screen of `width` x
// `height` and hands its frame to `take`, while the entities that drew it still exist (the log's owners
// point at them). The window is four times the screen; where the zoom rule would give that window
// another screen (it keeps the height between 134 and 200), the screen is set as asked after start-up.
// An unknown name is skipped.
void walk(int width, int height, const std::function<void(const Shot&)>& take,
          const std::vector<std::string>& only = {});

} // namespace screenwalk
