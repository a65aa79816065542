#include "Overlay.h"

namespace engine::platform {

void drawOverlays(Canvas&) {}

} // namespace engine::platform
