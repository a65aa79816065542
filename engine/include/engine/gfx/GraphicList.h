#pragma once
// An ordered list of graphics drawn first to last (the first at the bottom) with one common offset:
// the list's x / y. Each member keeps its own offset, scroll factors and visibility; the list's scroll
// factors multiply the camera it passes on.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Graphic.h"

namespace engine {

class GraphicList : public Graphic {
  public:
    GraphicList();
    GraphicList(std::initializer_list<std::shared_ptr<Graphic>> members);

    // Appends; null, the list itself and members already listed are ignored.
    void add(std::shared_ptr<Graphic> graphic);
    void remove(const Graphic* graphic);
    void removeAll() { members_.clear(); }
    bool contains(const Graphic* graphic) const;

    // The members in draw order; reorder freely (clearing and re-adding keeps the capacity).
    const std::vector<std::shared_ptr<Graphic>>& members() const { return members_; }
    std::size_t count() const { return members_.size(); }

    // Steps every active member.
    void update() override;
    void render(Canvas& target, Point point, Point camera) override;

  private:
    std::vector<std::shared_ptr<Graphic>> members_;
};

} // namespace engine
