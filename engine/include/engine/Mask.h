#pragma once
// Collision shapes. An entity with no mask collides with its own hitbox; a mask replaces it.
// Every shape is half-open: a box [left, right) x [top, bottom); touching edges do not overlap.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Box& o) const {
        return left < o.right && right > o.left && top < o.bottom && bottom > o.top;
    }
    bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool empty() const { return right <= left || bottom <= top; }
};

class Mask {
  public:
    virtual ~Mask() = default;
    // Every query places the mask for an owner standing at (px, py).
    virtual Box bounds(double px, double py) const = 0;
    virtual bool overlapsBox(double px, double py, const Box& box) const = 0;
    virtual bool containsPoint(double px, double py, double x, double y) const = 0;
    // This mask at (px, py) against another at (ox, oy).
    virtual bool overlapsMask(double px, double py, const Mask& other, double ox, double oy) const;
};

// A rectangle offset from the owner's position.
class Hitbox final : public Mask {
  public:
    Hitbox(int width, int height, int x = 0, int y = 0) : width(width), height(height), x(x), y(y) {}
    int width, height, x, y;

    Box bounds(double px, double py) const override {
        return {px + x, py + y, px + x + width, py + y + height};
    }
    bool overlapsBox(double px, double py, const Box& box) const override {
        return bounds(px, py).overlaps(box);
    }
    bool containsPoint(double px, double py, double qx, double qy) const override {
        return bounds(px, py).contains(qx, qy);
    }
    bool overlapsMask(double px, double py, const Mask& other, double ox, double oy) const override {
        return other.overlapsBox(ox, oy, bounds(px, py));
    }
};

// A grid of solid and clear cells (8x8 by default), its top-left corner at the owner's position plus
// (x, y). Cells outside the grid are clear.
class Grid final : public Mask {
  public:
    Grid(int width, int height, int cellWidth = 8, int cellHeight = 8, int x = 0, int y = 0);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellWidth() const { return cellW_; }
    int cellHeight() const { return cellH_; }
    int x = 0, y = 0;

    bool cell(int column, int row) const;
    void setCell(int column, int row, bool solid = true);
    void clear();
    int solidCount() const;

    // Reads rows separated by '\n' (a '\r' before it is ignored), one character per cell, '1' solid and
    // anything else clear. Short rows leave their remaining cells clear; extra rows and columns are
    // dropped. Never reads or writes out of bounds.
    void loadFromString(std::string_view text);
    // The inverse: rows of '0'/'1' joined by '\n'.
    std::string saveToString() const;

    Box bounds(double px, double py) const override;
    bool overlapsBox(double px, double py, const Box& box) const override;
    bool containsPoint(double px, double py, double qx, double qy) const override;
    bool overlapsMask(double px, double py, const Mask& other, double ox, double oy) const override;

  private:
    int columns_ = 0, rows_ = 0, cellW_ = 8, cellH_ = 8;
    std::vector<std::uint8_t> cells_;
};

// Several masks acting as one: overlaps when any member does.
class MaskList final : public Mask {
  public:
    MaskList() = default;
    explicit MaskList(std::vector<std::shared_ptr<Mask>> masks) : masks(std::move(masks)) {}
    std::vector<std::shared_ptr<Mask>> masks;

    Box bounds(double px, double py) const override;
    bool overlapsBox(double px, double py, const Box& box) const override;
    bool containsPoint(double px, double py, double qx, double qy) const override;
    bool overlapsMask(double px, double py, const Mask& other, double ox, double oy) const override;
};

} // namespace engine
