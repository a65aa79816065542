#pragma once
// A light: a plain record that its owner creates, registers once with the scene's lighting, then moves
// and tints every frame, and hides for good by setting `removed`.
#include <cstdint>

class Light {
  public:
    Light(std::int32_t x = 0, std::int32_t y = 0, double scale = 1, double alpha = 1)
        : x(x), y(y), scale(scale), alpha(alpha) {}

    std::int32_t x = 0, y = 0; // level point of the light's centre
    double scale = 1;          // of the light image
    double alpha = 1;          // 0: no light
    bool removed = false;      // hidden for good; it stays in the list
    std::uint32_t color = 0;   // 0xRRGGBB the light image is tinted toward
};
