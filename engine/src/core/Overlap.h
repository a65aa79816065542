#pragma once
// The overlap tests behind every collision query, shared by the entity's queries and the scene's grids.
#include <vector>

#include "engine/Entity.h"

namespace engine {

// Whether `a` placed at (ax, ay) overlaps `b` where it stands.
inline bool overlapsAt(const Entity& a, double ax, double ay, const Entity& b) {
    const Mask* ma = a.maskRaw();
    const Mask* mb = b.maskRaw();
    if (!ma && !mb) return a.boundsAt(ax, ay).overlaps(b.boundsAt(b.x, b.y));
    if (!ma) return mb->overlapsBox(b.x, b.y, a.boundsAt(ax, ay));
    if (!mb) return ma->overlapsBox(ax, ay, b.boundsAt(b.x, b.y));
    return ma->overlapsMask(ax, ay, *mb, b.x, b.y);
}

// The first collidable candidate other than `self` that `self` placed at (px, py) overlaps. A querier
// without a mask has one box for every candidate, and a candidate without one is a box: that case, by
// far the commonest, is tested inline.
inline Entity* firstOverlap(const Entity& self, const std::vector<Entity*>& candidates, double px,
                            double py) {
    if (self.maskRaw()) {
        for (Entity* e : candidates)
            if (e != &self && e->collidable && overlapsAt(self, px, py, *e)) return e;
        return nullptr;
    }
    const Box box = self.boundsAt(px, py);
    for (Entity* e : candidates) {
        if (e == &self || !e->collidable) continue;
        if (const Mask* m = e->maskRaw()) {
            if (m->overlapsBox(e->x, e->y, box)) return e;
        } else if (box.overlaps(e->boundsAt(e->x, e->y))) {
            return e;
        }
    }
    return nullptr;
}

} // namespace engine
