#pragma once
// What the shells draw over the game after every render (the debug console).
namespace engine {
class Canvas;
}

namespace engine::platform {
void drawOverlays(Canvas& framebuffer);
}
