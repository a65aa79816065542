/*
 * Gives an entity its place in a scene, its collision queries and its movement. Changes of type,
 * layer, mask or position are stored here first and then reported to the scene, if there is one,
 * so that its lists can follow. Queries by type go through the scene and find nothing without one,
 * while tests against one entity, point or rectangle work alone. moveTowards() ends in moveBy(),
 * which moves in whole units and asks collideAny() before each one when solid types are given.
 */
#include "engine/Entity.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

#include "Overlap.h"

namespace engine {
// Members initialise in declaration order, not in the order written here, so maskRaw_ has to be
// declared before mask_: its value comes from the parameter that mask_ moves from.
Entity::Entity(double x, double y, std::shared_ptr<Graphic> graphic, std::shared_ptr<Mask> mask)
    : x(x), y(y), maskRaw_(mask.get()), graphic(std::move(graphic)), mask_(std::move(mask)) {}

Entity::~Entity() = default;

void Entity::render(Canvas& target) {
    if (graphic && graphic->visible) graphic->render(target, {x, y}, Engine::get().camera);
}

void Entity::setType(CollisionType type) {
    if (type == type_) return;
    const CollisionType old = type_;
    type_ = type;
    if (scene_) scene_->changeType(*this, old, type_);
}

void Entity::setMask(std::shared_ptr<Mask> mask) {
    mask_ = std::move(mask);
    maskRaw_ = mask_.get();
    placed();
}

void Entity::placed() {
    if (scene_ && indexed_.in) scene_->placed(*this);
}

void Entity::setLayer(std::int32_t layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (scene_) scene_->changeLayer(*this);
}

// --- Collision ------------------------------------------------------------------------------------------

Entity* Entity::collide(CollisionType type, double px, double py) const {
    if (!scene_ || !collidable) return nullptr;
    return scene_->firstAt(type, *this, px, py);
}

// Types are tried in the order given, so an overlap with an earlier type wins over one with a
// later type.
Entity* Entity::collideAny(const CollisionType* types, std::size_t count, double px, double py) const {
    for (std::size_t i = 0; i < count; ++i)
        if (Entity* e = collide(types[i], px, py)) return e;
    return nullptr;
}

Entity* Entity::collideTypes(const TypeList& types, double px, double py) const {
    return collideAny(types.data(), types.size(), px, py);
}

Entity* Entity::collideTypes(std::initializer_list<CollisionType> types, double px, double py) const {
    return collideAny(types.begin(), types.size(), px, py);
}

bool Entity::collideWith(const Entity& other, double px, double py) const {
    if (&other == this || !collidable || !other.collidable) return false;
    return overlapsAt(*this, px, py, other);
}

void Entity::collideInto(CollisionType type, double px, double py, std::vector<Entity*>& out) const {
    if (!scene_ || !collidable) return;
    scene_->allAt(type, *this, px, py, out);
}

// Does not look at collidable; Scene::collidePoint checks that flag before calling.
bool Entity::collidePoint(double px, double py, double pointX, double pointY) const {
    if (maskRaw_) return maskRaw_->containsPoint(px, py, pointX, pointY);
    return boundsAt(px, py).contains(pointX, pointY);
}

bool Entity::collideRect(double px, double py, double rx, double ry, double rw, double rh) const {
    const Box r{rx, ry, rx + rw, ry + rh};
    if (maskRaw_) return maskRaw_->overlapsBox(px, py, r);
    return boundsAt(px, py).overlaps(r);
}

// --- Movement ---------------------------------------------------------------------------------------------

void Entity::moveBy(double dx, double dy, const CollisionType* solid, std::size_t solidCount) {
    moveX_ += dx;
    moveY_ += dy;
    double wholeX = roundHalfUp(moveX_);
    double wholeY = roundHalfUp(moveY_);
    // The fraction is carried over: two calls with dx 0.4 move by 0 and then by 1, leaving -0.2.
    // The whole part is taken off before the walk, so what a collision cuts short is dropped, not
    // retried later.
    moveX_ -= wholeX;
    moveY_ -= wholeY;
    if (solidCount == 0 || !collidable) {
        x += wholeX;
        y += wholeY;
        if (wholeX != 0 || wholeY != 0) placed();
        return;
    }
    if (wholeX != 0) {
        const double step = wholeX > 0 ? 1 : -1;
        for (double left = std::fabs(wholeX); left > 0; --left) {
            // A handler that returns true stops the walk on this axis; false lets the entity step
            // into the other one. The x walk is finished first, so the y walk starts from the new
            // x and goes on even when x was blocked.
            if (Entity* e = collideAny(solid, solidCount, x + step, y); e && moveCollideX(*e)) break;
            x += step;
        }
    }
    if (wholeY != 0) {
        const double step = wholeY > 0 ? 1 : -1;
        for (double left = std::fabs(wholeY); left > 0; --left) {
            if (Entity* e = collideAny(solid, solidCount, x, y + step); e && moveCollideY(*e)) break;
            y += step;
        }
    }
    placed();
}

void Entity::moveTowards(double tx, double ty, double amount, const CollisionType* solid,
                         std::size_t solidCount) {
    double dx = tx - x, dy = ty - y;
    const double lengthSq = dx * dx + dy * dy;
    // From (0, 0) to (6, 8) with amount 2, k is 2 / 10 and the step is (1.2, 1.6). A target within
    // reach keeps its full offset, and a distance of 0 never gets to the division.
    if (lengthSq > amount * amount) {
        const double k = amount / std::sqrt(lengthSq);
        dx *= k;
        dy *= k;
    }
    moveBy(dx, dy, solid, solidCount);
}

// --- Tweens -----------------------------------------------------------------------------------------------

void Entity::addTween(std::shared_ptr<Tween> tween, bool start) {
    if (!tween) return;
    if (start) tween->start();
    tweens_.push_back(std::move(tween));
}

void Entity::removeTween(const Tween* tween) {
    std::erase_if(tweens_, [tween](const auto& t) { return t.get() == tween; });
}

void Entity::clearTweens() {
    tweens_.clear();
}

void Entity::updateTweens() {
    stepTweens(tweens_);
}

} // namespace engine
