#pragma once
// The interface's small face, for texts stacked closer than the game font's height (the character
// sheet's 6-px rows, the tooltips' and the set bonus's 7-px lines, the smaller lines over a hero) and
// for the captions of the button plates: capitals and digits 3 px wide and 5 tall, and every other glyph
// within the same five rows (g j p q y and the comma raised onto the baseline), so lines 6 px apart keep
// one row between them for their outlines. Same sheet format and cell as the game's 8 x 8 font, so it
// drops into any `Text`.
#include <memory>

#include "engine/gfx/Font.h"

const std::shared_ptr<const engine::Font>& smallFont();
