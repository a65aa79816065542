#include "engine/Entity.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

namespace engine {
namespace {

// Whether `a` placed at (ax, ay) overlaps `b` where it stands.
bool overlapsAt(const Entity& a, double ax, double ay, const Entity& b) {
    const Mask* ma = a.mask().get();
    const Mask* mb = b.mask().get();
    if (!ma && !mb) return a.boundsAt(ax, ay).overlaps(b.boundsAt(b.x, b.y));
    if (!ma) return mb->overlapsBox(b.x, b.y, a.boundsAt(ax, ay));
    if (!mb) return ma->overlapsBox(ax, ay, b.boundsAt(b.x, b.y));
    return ma->overlapsMask(ax, ay, *mb, b.x, b.y);
}

} // namespace

Entity::Entity(double x, double y, std::shared_ptr<Graphic> graphic, std::shared_ptr<Mask> mask)
    : x(x), y(y), graphic(std::move(graphic)), mask_(std::move(mask)) {}

Entity::~Entity() = default;

void Entity::render(Canvas& target) {
    if (graphic && graphic->visible) graphic->render(target, {x, y}, Engine::get().camera);
}

Box Entity::boundsAt(double px, double py) const {
    if (mask_) return mask_->bounds(px, py);
    return {px - originX, py - originY, px - originX + width, py - originY + height};
}

void Entity::setType(const std::string& type) {
    if (type == type_) return;
    std::string old = std::move(type_);
    type_ = type;
    if (scene_) scene_->changeType(*this, old, type_);
}

void Entity::setLayer(std::int32_t layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (scene_) scene_->changeLayer(*this);
}

// --- Collision ------------------------------------------------------------------------------------------

template <typename F>
Entity* Entity::firstOverlap(const std::vector<Entity*>& candidates, double px, double py, F&& accept) const {
    for (Entity* e : candidates) {
        if (e == this || !e->collidable || !accept(*e)) continue;
        if (overlapsAt(*this, px, py, *e)) return e;
    }
    return nullptr;
}

Entity* Entity::collide(const std::string& type, double px, double py) const {
    if (!scene_ || !collidable) return nullptr;
    return firstOverlap(scene_->typeList(type), px, py, [](const Entity&) { return true; });
}

Entity* Entity::collideTypes(const TypeList& types, double px, double py) const {
    for (const auto& t : types)
        if (Entity* e = collide(t, px, py)) return e;
    return nullptr;
}

Entity* Entity::collideTypes(std::initializer_list<const char*> types, double px, double py) const {
    for (const char* t : types)
        if (Entity* e = collide(t, px, py)) return e;
    return nullptr;
}

bool Entity::collideWith(const Entity& other, double px, double py) const {
    if (&other == this || !collidable || !other.collidable) return false;
    return overlapsAt(*this, px, py, other);
}

void Entity::collideInto(const std::string& type, double px, double py, std::vector<Entity*>& out) const {
    if (!scene_ || !collidable) return;
    for (Entity* e : scene_->typeList(type))
        if (e != this && e->collidable && overlapsAt(*this, px, py, *e)) out.push_back(e);
}

bool Entity::collidePoint(double px, double py, double pointX, double pointY) const {
    if (mask_) return mask_->containsPoint(px, py, pointX, pointY);
    return boundsAt(px, py).contains(pointX, pointY);
}

bool Entity::collideRect(double px, double py, double rx, double ry, double rw, double rh) const {
    const Box r{rx, ry, rx + rw, ry + rh};
    if (mask_) return mask_->overlapsBox(px, py, r);
    return boundsAt(px, py).overlaps(r);
}

// --- Movement ---------------------------------------------------------------------------------------------

void Entity::moveBy(double dx, double dy, const TypeList& solidTypes) {
    moveX_ += dx;
    moveY_ += dy;
    double wholeX = roundHalfUp(moveX_);
    double wholeY = roundHalfUp(moveY_);
    moveX_ -= wholeX;
    moveY_ -= wholeY;
    if (solidTypes.empty() || !collidable) {
        x += wholeX;
        y += wholeY;
        return;
    }
    if (wholeX != 0) {
        const double step = wholeX > 0 ? 1 : -1;
        for (double left = std::fabs(wholeX); left > 0; --left) {
            if (Entity* e = collideTypes(solidTypes, x + step, y); e && moveCollideX(*e)) break;
            x += step;
        }
    }
    if (wholeY != 0) {
        const double step = wholeY > 0 ? 1 : -1;
        for (double left = std::fabs(wholeY); left > 0; --left) {
            if (Entity* e = collideTypes(solidTypes, x, y + step); e && moveCollideY(*e)) break;
            y += step;
        }
    }
}

void Entity::moveTowards(double tx, double ty, double amount, const TypeList& solidTypes) {
    double dx = tx - x, dy = ty - y;
    const double lengthSq = dx * dx + dy * dy;
    if (lengthSq > amount * amount) {
        const double k = amount / std::sqrt(lengthSq);
        dx *= k;
        dy *= k;
    }
    moveBy(dx, dy, solidTypes);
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
