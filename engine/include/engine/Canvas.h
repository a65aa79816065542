#pragma once
// A 32-bit ARGB picture in memory: the framebuffer, the lighting overlay, screenshots.
// The gfx module draws into it; this header holds only the storage.
#include <cstdint>
#include <vector>

namespace engine {

class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height, std::uint32_t fill = 0) { resize(width, height, fill); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    // Sides below 1 give an empty canvas.
    void resize(int width, int height, std::uint32_t fill = 0);
    void clear(std::uint32_t argb);

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::uint32_t pixel(int x, int y) const { return contains(x, y) ? pixels_[index(x, y)] : 0; }
    void setPixel(int x, int y, std::uint32_t argb) {
        if (contains(x, y)) pixels_[index(x, y)] = argb;
    }

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace engine
