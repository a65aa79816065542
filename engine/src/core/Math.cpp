#include "engine/Math.h"

namespace engine {

double angleBetween(double x1, double y1, double x2, double y2) {
    // Screen y grows downward, so "up" is the negative y direction.
    double a = std::atan2(y1 - y2, x2 - x1) * 180.0 / M_PI;
    if (a < 0) a += 360;
    if (a >= 360) a -= 360;
    return a;
}

} // namespace engine
