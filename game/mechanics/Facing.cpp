/*
 * Turns a facing's name into a one-pixel step and an angle into a facing's name.
 */
#include "mechanics/Facing.h"

namespace facing {

std::optional<engine::Point> step(const std::optional<std::string>& facing) {
    if (facing == "right") return engine::Point{1, 0};
    if (facing == "left") return engine::Point{-1, 0};
    if (facing == "down") return engine::Point{0, 1};
    if (facing == "up") return engine::Point{0, -1};
    return std::nullopt;
}

// A bound belongs to the next sector: exactly 45 gives "up", exactly 315 "right".
std::string ofAngle(double degrees) {
    if (degrees < 45) return "right";
    if (degrees < 135) return "up";
    if (degrees < 225) return "left";
    if (degrees < 315) return "down";
    return "right";
}

} // namespace facing
