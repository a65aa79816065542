/*
 * Groups graphics so that they update and draw as one, in the order they were added; a list is
 * itself a graphic, so lists nest.
 */
#include "engine/gfx/GraphicList.h"

#include <algorithm>

namespace engine {

GraphicList::GraphicList() {
    active = true;
}

GraphicList::GraphicList(std::initializer_list<std::shared_ptr<Graphic>> members) : GraphicList() {
    for (const auto& g : members) add(g);
}

void GraphicList::add(std::shared_ptr<Graphic> graphic) {
    if (!graphic || graphic.get() == this || contains(graphic.get())) return;
    members_.push_back(std::move(graphic));
}

void GraphicList::remove(const Graphic* graphic) {
    std::erase_if(members_, [graphic](const auto& g) { return g.get() == graphic; });
}

bool GraphicList::contains(const Graphic* graphic) const {
    return std::any_of(members_.begin(), members_.end(),
                       [graphic](const auto& g) { return g.get() == graphic; });
}

void GraphicList::update() {
    // Indexed, with the size read anew each turn: a member that adds to this list while updating
    // would invalidate iterators.
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (members_[i]->active) members_[i]->update();
}

void GraphicList::render(Canvas& target, Point point, Point camera) {
    const Point at{point.x + x, point.y + y};
    // Scroll factors multiply down the nesting: a camera at 100 through a list at 0.5 and an image
    // at 0.5 shifts the image by 25.
    const Point seen{camera.x * scrollX, camera.y * scrollY};
    for (std::size_t i = 0; i < members_.size(); ++i) {
        Graphic& g = *members_[i];
        if (g.visible) g.render(target, at, seen);
    }
}

} // namespace engine
