#pragma once
// The debug console: the log's recent lines (engine/Log.h) drawn over the game, newest at the bottom.
// The game shows and hides it (on Tab); every line also goes to stderr, shown or not. The shells draw
// it over what they show and save as screenshots; Shell::framebuffer() stays the game's own picture.
namespace engine {
class Canvas;
}

namespace engine::console {

// Header-only, so the game can flip it without linking the shells.
inline bool& shownFlag() {
    static bool shown = false;
    return shown;
}
inline bool shown() {
    return shownFlag();
}
inline void show(bool on) {
    shownFlag() = on;
}
inline void toggle() {
    shownFlag() = !shownFlag();
}

// Draws the console over `target` if it is shown: as many of the most recent lines as fit, at the
// default font's own size, on a darkened band.
void draw(Canvas& target);

} // namespace engine::console
