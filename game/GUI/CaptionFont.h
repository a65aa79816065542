#pragma once
// The narrow font of the option captions: capitals 3 px wide and 5 tall, so the longest caption
// ("Online(alpha): off") fits the 62-px button plate, outline included. Same sheet format and vertical
// metrics as the game's 8 x 8 font (8-px cells, baseline at row 6), so it drops into any `Text`.
#include <memory>

#include "engine/gfx/Font.h"

const std::shared_ptr<const engine::Font>& captionFont();
