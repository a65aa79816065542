#pragma once
// Small numeric helpers with the game's rounding rules.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Point {
    double x = 0, y = 0;
};

// Nearest integer, halves upward: 2.5 -> 3, -2.5 -> -2.
inline double roundHalfUp(double v) {
    return std::floor(v + 0.5);
}

// A store into a 32-bit integer: the fraction is cut toward zero; out-of-range and NaN saturate / give 0
// instead of being undefined.
inline std::int32_t toInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// A 32-bit counter plus an amount, held at the 32-bit limits instead of wrapping.
inline std::int32_t addSaturated(std::int32_t v, double amount) {
    return toInt32(static_cast<double>(v) + amount);
}

inline double clamp(double v, double lo, double hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline double sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
inline double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// Angle in degrees of the vector from (x1,y1) to (x2,y2): 0 right, 90 up on screen (y grows downward),
// in [0, 360).
double angleBetween(double x1, double y1, double x2, double y2);

} // namespace engine
