#pragma once
// An object of a scene: position, hitbox, collision type, draw layer, graphic and mask, with the hooks
// the scene calls. Scenes own entities through shared_ptr; keep back-references as weak_ptr.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/CollisionType.h"
#include "engine/Graphic.h"
#include "engine/Mask.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class Scene;
class Tween;

class Entity : public std::enable_shared_from_this<Entity> {
  public:
    Entity(double x = 0, double y = 0, std::shared_ptr<Graphic> graphic = nullptr,
           std::shared_ptr<Mask> mask = nullptr);
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // --- Hooks -------------------------------------------------------------------------------------
    virtual void added() {}   // entered a scene (during the scene's adding step)
    virtual void removed() {} // left it (during the scene's removing step)
    virtual void update() {}
    virtual void render(Canvas& target); // draws the graphic at the position, seen from the camera

    // --- Placement -----------------------------------------------------------------------------------
    double x = 0, y = 0;
    int width = 0, height = 0;    // hitbox size
    int originX = 0, originY = 0; // hitbox origin: the box's top-left is (x - originX, y - originY)
    void setHitbox(int w, int h, int ox = 0, int oy = 0) {
        width = w, height = h, originX = ox, originY = oy;
        placed();
    }
    void setOrigin(int ox, int oy) {
        originX = ox, originY = oy;
        placed();
    }
    void centerOrigin() {
        originX = width / 2, originY = height / 2;
        placed();
    }
    double left() const { return x - originX; }
    double top() const { return y - originY; }
    double right() const { return x - originX + width; }
    double bottom() const { return y - originY + height; }
    double centerX() const { return x - originX + width / 2.0; }
    double centerY() const { return y - originY + height / 2.0; }
    // To be called by code that moves or reshapes an entity other than itself during the scene's update
    // pass, when the entity's type is one the scene keeps a grid of (Scene::indexType); the engine's own
    // moves and shape changes call it.
    void placed();
    // The hitbox (or mask bounds) at a given position.
    Box boundsAt(double px, double py) const {
        if (maskRaw_) return maskRaw_->bounds(px, py);
        return {px - originX, py - originY, px - originX + width, py - originY + height};
    }
    // The mask, or null: kept beside the box, which every collision test reads with it.
    const Mask* maskRaw() const { return maskRaw_; }

    // --- State ---------------------------------------------------------------------------------------
    bool visible = true;    // rendered
    bool active = true;     // updated (tweens, update(), graphic)
    bool collidable = true; // found by collision queries

  private:
    const Mask* maskRaw_ = nullptr; // mask_.get()

  public:
    std::string name; // free label (debugging, tests)

    const std::string& type() const { return type_.name(); }
    CollisionType collisionType() const { return type_; }
    void setType(CollisionType type); // takes effect at once in every query and type count

    std::int32_t layer() const { return layer_; }
    void setLayer(std::int32_t layer); // lower layers are drawn later (on top)

    std::shared_ptr<Graphic> graphic;
    const std::shared_ptr<Mask>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Mask> mask);

    // The scene this entity is in; null before it enters and after it leaves.
    Scene* scene() const { return scene_; }
    // True while queued for removal (it still counts in every query until the next adding step).
    bool removing() const { return removePending_; }

    // --- Collision -----------------------------------------------------------------------------------
    // The first collidable entity of `type` (other than this) overlapping this entity placed at (px, py).
    Entity* collide(CollisionType type, double px, double py) const;
    Entity* collideTypes(const TypeList& types, double px, double py) const;
    Entity* collideTypes(std::initializer_list<CollisionType> types, double px, double py) const;
    // Whether this entity placed at (px, py) overlaps `other` (at its own position).
    bool collideWith(const Entity& other, double px, double py) const;
    // Every collidable entity of `type` overlapping this entity at (px, py), in scene order.
    void collideInto(CollisionType type, double px, double py, std::vector<Entity*>& out) const;
    // The first entity of class T (exactly or derived) overlapping this entity at (px, py). Defined in
    // Scene.h.
    template <typename T> T* collideClass(double px, double py) const;
    bool collidePoint(double px, double py, double pointX, double pointY) const;
    bool collideRect(double px, double py, double rx, double ry, double rw, double rh) const;

    // --- Movement ------------------------------------------------------------------------------------
    // Moves by (dx, dy). Fractions of a pixel are carried to later calls; whole pixels are taken one at
    // a time, x before y, and an axis stops at the first pixel where the hitbox would overlap one of
    // `solidTypes` (moveCollideX/Y decide). Without solid types the move is made at once.
    void moveBy(double dx, double dy, const TypeList& solidTypes = {}) {
        moveBy(dx, dy, solidTypes.data(), solidTypes.size());
    }
    void moveBy(double dx, double dy, std::initializer_list<CollisionType> solidTypes) {
        moveBy(dx, dy, solidTypes.begin(), solidTypes.size());
    }
    // Moves toward (tx, ty) along the straight line by at most `amount`.
    void moveTowards(double tx, double ty, double amount, const TypeList& solidTypes = {}) {
        moveTowards(tx, ty, amount, solidTypes.data(), solidTypes.size());
    }
    void moveTowards(double tx, double ty, double amount, std::initializer_list<CollisionType> solidTypes) {
        moveTowards(tx, ty, amount, solidTypes.begin(), solidTypes.size());
    }
    // Called when a move meets `hit`; return true to stop on that axis (the default), false to pass.
    virtual bool moveCollideX(Entity& hit) { return true; }
    virtual bool moveCollideY(Entity& hit) { return true; }
    double moveRemainderX() const { return moveX_; }
    double moveRemainderY() const { return moveY_; }
    void clearMoveRemainder() { moveX_ = moveY_ = 0; }

    // --- Tweens --------------------------------------------------------------------------------------
    // Tweens attached here are stepped each frame before update() while the entity is active.
    void addTween(std::shared_ptr<Tween> tween, bool start = false);
    void removeTween(const Tween* tween);
    void clearTweens();
    void updateTweens();
    bool hasTweens() const { return !tweens_.empty(); }

    // The insertion stamp that breaks ties between equal layers (internal to the scene).
    std::uint64_t renderOrder() const { return renderOrder_; }

  private:
    friend class Scene;
    friend class SpatialIndex;
    void moveBy(double dx, double dy, const CollisionType* solid, std::size_t solidCount);
    void moveTowards(double tx, double ty, double amount, const CollisionType* solid, std::size_t solidCount);
    Entity* collideAny(const CollisionType* types, std::size_t count, double px, double py) const;

    CollisionType type_;
    std::int32_t layer_ = 0;
    std::shared_ptr<Mask> mask_;
    Scene* scene_ = nullptr;
    bool addPending_ = false;
    bool removePending_ = false;
    std::uint64_t renderOrder_ = 0;
    std::uint64_t entry_ = 0;      // when it last entered its scene, in the scene's own count
    std::uint64_t typeStamp_ = 0;  // when it took its type there: the order of its type's list
    std::uint64_t renderPass_ = 0; // the scene's last render that drew it, and its place in that order
    std::uint32_t renderRank_ = 0;
    struct Indexed { // its place in its type's grid (SpatialIndex), if the type has one
        bool in = false, wide = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Box box;
        std::uint64_t mark = 0;
    } indexed_;
    std::uint32_t class_ = UINT32_MAX; // its exact class's number, learnt at its first entry
    double moveX_ = 0, moveY_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace engine
