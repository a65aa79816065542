#pragma once
// A 32-bit ARGB picture in memory: the framebuffer, the lighting overlay, screenshots.
// The gfx module draws into it; this header holds only the storage.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height, std::uint32_t fill = 0) { resize(width, height, fill); }
    Canvas(const Canvas& other) : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}
    Canvas(Canvas&& other) noexcept
        : width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)) {
        other.touch();
    }
    Canvas& operator=(const Canvas& other) {
        width_ = other.width_, height_ = other.height_, pixels_ = other.pixels_;
        touch();
        return *this;
    }
    Canvas& operator=(Canvas&& other) noexcept {
        width_ = other.width_, height_ = other.height_, pixels_ = std::move(other.pixels_);
        touch(), other.touch();
        return *this;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // Writable pixels: the picture may change, so it takes a new version.
    std::uint32_t* data() {
        touch();
        return pixels_.data();
    }
    const std::uint32_t* data() const { return pixels_.data(); }
    // A stamp no other picture has had, renewed whenever the pixels may have changed: what is worked out
    // from a picture (a tinted copy) holds while its version stays.
    std::uint64_t version() const { return version_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    // Sides below 1 give an empty canvas.
    void resize(int width, int height, std::uint32_t fill = 0);
    void clear(std::uint32_t argb);

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::uint32_t pixel(int x, int y) const { return contains(x, y) ? pixels_[index(x, y)] : 0; }
    void setPixel(int x, int y, std::uint32_t argb) {
        if (contains(x, y)) pixels_[index(x, y)] = argb, touch();
    }

  private:
    void touch() { version_ = ++versions_; }
    static inline std::uint64_t versions_ = 0;
    std::uint64_t version_ = ++versions_;
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace engine
