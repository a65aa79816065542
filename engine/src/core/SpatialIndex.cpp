/*
 * Files entities into hashed buckets by the grid cells their boxes cover, so a query collects
 * mainly those near its box. Each entity carries a record, indexed_, of the box and cells it was
 * filed under; erase() and sync() take it out by that record, not by where it stands now. An
 * entity whose box is too large or too far out goes to wide_, which candidates() adds to each
 * answer it gives.
 */
#include "SpatialIndex.h"

#include <algorithm>

namespace engine {
namespace {

bool sameBox(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Filling the gap with the last element avoids shifting the rest, at the cost of the list's order.
void eraseOne(std::vector<Entity*>& list, const Entity* e) {
    auto it = std::find(list.begin(), list.end(), e);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

} // namespace

SpatialIndex::Cells SpatialIndex::cellsOf(const Box& b) const {
    Cells c{0, 0, 0, 0, true};
    // Far out, or not finite (a comparison with NaN fails): listed apart.
    constexpr double kFar = 1e8;
    // For cells of one unit or more, this bound also keeps the conversions to int below in range.
    if (!(b.left > -kFar && b.right < kFar && b.top > -kFar && b.bottom < kFar)) return c;
    auto cellOf = [this](double v) {
        const double q = v * perCell_;
        // The cast rounds toward zero: -20 with cells of 32 is -0.625, which casts to 0 and is
        // then corrected to -1.
        const int i = static_cast<int>(q);
        return q < i ? i - 1 : i; // the floor, without a library call
    };
    c = {cellOf(b.left), cellOf(b.top), cellOf(b.right), cellOf(b.bottom), false};
    // A box over 8 by 8 cells is still listed cell by cell; 9 by 8 makes 72 and goes to the wide
    // list.
    if (static_cast<long long>(c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kMostCells) c.wide = true;
    return c;
}

void SpatialIndex::place(Entity& e, const Cells& c) {
    Entity::Indexed& r = e.indexed_;
    r.x0 = c.x0, r.y0 = c.y0, r.x1 = c.x1, r.y1 = c.y1, r.wide = c.wide;
    if (c.wide) {
        wide_.push_back(&e);
        return;
    }
    for (int cy = c.y0; cy <= c.y1; ++cy)
        for (int cx = c.x0; cx <= c.x1; ++cx) buckets_[bucket(cx, cy)].push_back(&e);
}

void SpatialIndex::unplace(Entity& e, const Cells& c) {
    if (c.wide) {
        eraseOne(wide_, &e);
        return;
    }
    // Cells that share a bucket put the entity there once each, so one entry is erased per cell.
    for (int cy = c.y0; cy <= c.y1; ++cy)
        for (int cx = c.x0; cx <= c.x1; ++cx) eraseOne(buckets_[bucket(cx, cy)], &e);
}

void SpatialIndex::insert(Entity& e) {
    Entity::Indexed& r = e.indexed_;
    r.in = true;
    r.box = e.boundsAt(e.x, e.y);
    place(e, cellsOf(r.box));
}

void SpatialIndex::erase(Entity& e) {
    Entity::Indexed& r = e.indexed_;
    if (!r.in) return;
    unplace(e, {r.x0, r.y0, r.x1, r.y1, r.wide});
    r.in = false;
}

bool SpatialIndex::current(const Entity& e) const {
    return sameBox(e.boundsAt(e.x, e.y), e.indexed_.box);
}

bool SpatialIndex::sync(Entity& e) {
    Entity::Indexed& r = e.indexed_;
    const Box now = e.boundsAt(e.x, e.y);
    if (sameBox(now, r.box)) return true;
    r.box = now;
    const Cells c = cellsOf(now);
    // A move within the same cells only renews the held box and leaves the buckets alone.
    if (c.wide != r.wide || c.x0 != r.x0 || c.y0 != r.y0 || c.x1 != r.x1 || c.y1 != r.y1) {
        unplace(e, {r.x0, r.y0, r.x1, r.y1, r.wide});
        place(e, c);
    }
    return false;
}

bool SpatialIndex::candidates(const Box& box, std::vector<Entity*>& out) {
    const Cells c = cellsOf(box);
    // Returns before anything is added, so out is unchanged on false; otherwise the finds are
    // appended to what it held.
    if (c.wide) return false;
    ++mark_;
    auto take = [&](Entity* e) {
        if (e->indexed_.mark == mark_) return;
        e->indexed_.mark = mark_;
        out.push_back(e);
    };
    for (int cy = c.y0; cy <= c.y1; ++cy)
        for (int cx = c.x0; cx <= c.x1; ++cx)
            for (Entity* e : buckets_[bucket(cx, cy)]) take(e);
    for (Entity* e : wide_) take(e);
    return true;
}

} // namespace engine
