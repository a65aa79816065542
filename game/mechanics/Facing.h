#pragma once
// The four facings, "up", "down", "left" and "right": the unit step of each on the screen (y grows
// downward) and the facing of an angle by its four sectors.
#include <optional>
#include <string>

#include "engine/Math.h"

namespace facing {

// The step of one pixel toward a facing; nothing for any other text (such as a Combat's "combat").
std::optional<engine::Point> step(const std::optional<std::string>& facing);

// Degrees, 0 right and 90 up: below 45 "right", below 135 "up", below 225 "left", below 315 "down", else
// "right".
std::string ofAngle(double degrees);

} // namespace facing
