#pragma once
// What the shells show and save: the game's frame, with the debug console over it when it is shown.
namespace engine {
class Canvas;
}

namespace engine::platform {

// `frame` itself when nothing is drawn over it; else `scratch`, a copy with the overlays.
const Canvas& withOverlays(const Canvas& frame, Canvas& scratch);

} // namespace engine::platform
