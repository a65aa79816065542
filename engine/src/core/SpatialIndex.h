#pragma once
// The grid a scene keeps of the entities of one collision type (Scene::indexType): each entity is listed
// in the cells its box covers, hashed into a fixed table of buckets, so a query tests only what stands near
// the box it asks about. A bucket may hold entities of far-off cells that hash alike; every candidate is
// tested exactly, so that only costs time.
//
// The grid holds each entity's box as it last saw it. The scene brings an entity's box up to date after
// its update, when the engine moves it or changes its shape, and every box at the start of each update
// pass; an entity moved by anything else in the pass is noticed (its box differs from the one held) at
// its own next update or at the end of the pass.
#include <cstdint>
#include <vector>

#include "engine/Entity.h"

namespace engine {

class SpatialIndex {
  public:
    explicit SpatialIndex(int cellSize) : perCell_(1.0 / cellSize) {}

    void insert(Entity& e);
    void erase(Entity& e);
    // Brings the entity's cells up to date with its box; false when its box was not the one held.
    bool sync(Entity& e);
    // Whether the entity's box is still the one held.
    bool current(const Entity& e) const;

    // Every entity whose held box may meet `box`, each once; false when the box covers too many cells
    // to be worth it (the caller then looks at every member).
    bool candidates(const Box& box, std::vector<Entity*>& out);

  private:
    static constexpr int kBuckets = 1024;
    static constexpr int kMostCells = 64; // an entity or query covering more cells is listed apart
    struct Cells {
        int x0, y0, x1, y1; // inclusive
        bool wide;          // too many, or not finite: in the wide list instead
    };
    Cells cellsOf(const Box& b) const;
    static std::size_t bucket(int cx, int cy) {
        const auto h =
            static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cy) * 19349663u;
        return h & (kBuckets - 1);
    }
    void place(Entity& e, const Cells& c);
    void unplace(Entity& e, const Cells& c);

    double perCell_; // 1 / the cell's side
    std::vector<Entity*> buckets_[kBuckets];
    std::vector<Entity*> wide_;
    std::uint64_t mark_ = 0; // query stamp, so an entity met in several buckets is taken once
};

} // namespace engine
