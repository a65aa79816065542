/*
 * Draws the console on a copy, so the game's own frame never carries it.
 */
#include "Overlay.h"

#include "engine/Canvas.h"
#include "engine/platform/Console.h"

namespace engine::platform {

const Canvas& withOverlays(const Canvas& frame, Canvas& scratch) {
    if (!console::shown()) return frame;
    scratch = frame;
    console::draw(scratch);
    return scratch;
}

} // namespace engine::platform
