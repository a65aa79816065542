#pragma once
// A scene holds entities. Adding and removing are always queued and take effect in the adding step
// (updateLists) at the end of each update: removals first, then additions in queue order, where what an
// entity queues while entering enters in the same pass. A queued removal leaves the entity in every
// count and query until that step.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClassIndex.h"
#include "engine/Entity.h"

namespace engine {

class Canvas;
class SpatialIndex;

class Scene {
  public:
    Scene();
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- Hooks -------------------------------------------------------------------------------------
    virtual void begin() {} // became current: its constructor's entities have entered
    virtual void end() {}   // about to be replaced
    // Default: the scene's tweens, then every active entity in insertion order: its tweens, its
    // update(), then its graphic's update().
    virtual void update();
    // Visible entities from the highest layer to the lowest (lower draws on top); ties keep insertion.
    virtual void render(Canvas& target);

    // --- Membership ------------------------------------------------------------------------------------
    template <typename T> std::shared_ptr<T> add(std::shared_ptr<T> entity) {
        queueAdd(entity);
        return entity;
    }
    template <typename T, typename... Args> std::shared_ptr<T> create(Args&&... args) {
        return add(std::make_shared<T>(std::forward<Args>(args)...));
    }
    void remove(Entity* entity);
    void remove(const std::shared_ptr<Entity>& entity) { remove(entity.get()); }
    // Queues the removal of everything in the scene or queued to enter it now.
    void removeAll();
    // The adding step. The engine runs it after every update and around begin().
    void updateLists();
    bool hasPending() const { return !addQueue_.empty() || !removeQueue_.empty(); }

    // --- Queries ------------------------------------------------------------------------------------
    // Every entity in the scene, in insertion order.
    const std::vector<Entity*>& entities() const { return order_; }
    std::size_t count() const { return order_.size(); }
    std::shared_ptr<Entity> shared(const Entity* entity) const;

    // The entities of a collision type, in the order they took it.
    const std::vector<Entity*>& typeList(CollisionType type) const {
        return type.id() < types_.size() ? types_[type.id()] : kNoEntities;
    }
    int typeCount(CollisionType type) const { return static_cast<int>(typeList(type).size()); }
    Entity* typeFirst(CollisionType type) const;
    void getType(CollisionType type, std::vector<Entity*>& out) const;

    // Instances of exactly class T; changes only in the adding step.
    template <typename T> int classCount() const {
        const std::uint32_t id = classes::exact<T>();
        return id < byClass_.size() ? static_cast<int>(byClass_[id].members.size()) : 0;
    }
    // Instances of T or of a class derived from it, in insertion order. The scene keeps every class's
    // members as they enter and leave (only the adding step changes them), and each class asked about
    // learns once which of the scene's classes are its own, so none of these scans or casts.
    template <typename T> T* classFirst() const {
        const ClassView& v = view(classes::query<T>());
        Entity* first = nullptr;
        std::ptrdiff_t offset = 0;
        for (const ClassView::Member& m : v.members) {
            const std::vector<Entity*>& list = byClass_[m.cls].members;
            if (!list.empty() && (!first || list.front()->entry_ < first->entry_))
                first = list.front(), offset = m.offset;
        }
        return first ? classes::cast<T>(first, offset) : nullptr;
    }
    template <typename T> int classDerivedCount() const {
        int n = 0;
        for (const ClassView::Member& m : view(classes::query<T>()).members)
            n += static_cast<int>(byClass_[m.cls].members.size());
        return n;
    }
    template <typename T> void getClass(std::vector<T*>& out) const {
        forClass<T>([&out](T* t) {
            out.push_back(t);
            return false;
        });
    }
    template <typename T> bool has() const {
        for (const ClassView::Member& m : view(classes::query<T>()).members)
            if (!byClass_[m.cls].members.empty()) return true;
        return false;
    }
    // Calls `visit` with each instance of T or a derived class in insertion order until it returns true;
    // returns that instance, or null.
    template <typename T, typename F> T* forClass(F&& visit) const;

    // Keeps a grid of the entities of `type` while there are at least `from` of them (dropped again below
    // two thirds of that: fewer are searched in full faster than kept in a grid), so that colliding with
    // the type during the update pass looks only at what stands near (a missile among hundreds of its
    // kind). It rests on a promise about the type's entities: during the pass each one moves or changes
    // shape only in its own update, through the engine (moveBy, moveTowards, setHitbox, setMask ...), or
    // is told about with placed(). One that changes otherwise is noticed at its next update or at the end
    // of the pass; that is logged as an error and the type is searched in full from then on. Debug
    // builds check every answer against the full search.
    void indexType(CollisionType type, int from = 192, int cellSize = 32);

    Entity* collidePoint(CollisionType type, double px, double py) const;
    Entity* collideRect(CollisionType type, double rx, double ry, double rw, double rh) const;
    void collideRectInto(CollisionType type, double rx, double ry, double rw, double rh,
                         std::vector<Entity*>& out) const;
    Entity* nearestToPoint(CollisionType type, double px, double py) const;

    // --- Tweens on the scene itself -------------------------------------------------------------------
    void addTween(std::shared_ptr<Tween> tween, bool start = false);
    void clearTweens() { tweens_.clear(); }

  private:
    friend class Entity;
    // The classes of the scene that are a queried class or derive from it, with the offset of that class
    // within theirs.
    struct ClassView {
        struct Member {
            std::uint32_t cls;
            std::ptrdiff_t offset;
        };
        std::vector<Member> members;
    };
    struct ClassMembers {
        std::vector<Entity*> members; // in insertion order
        std::uint32_t linked = 0;     // views_[0, linked) know whether this class is one of theirs
    };
    const ClassView& view(classes::Query& q) const {
        if (q.id < viewOf_.size() && viewOf_[q.id] != kNoView) return views_[viewOf_[q.id]];
        return makeView(q);
    }
    const ClassView& makeView(classes::Query& q) const;
    void link(ClassMembers& c, std::uint32_t cls, Entity& sample) const;
    void enter(Entity& e);
    void leave(Entity& e);

    void queueAdd(std::shared_ptr<Entity> entity);
    void changeType(Entity& e, CollisionType from, CollisionType to);
    // Collision queries with a type: through its grid while the update pass runs, else in full.
    Entity* firstAt(CollisionType type, const Entity& self, double px, double py) const;
    void allAt(CollisionType type, const Entity& self, double px, double py, std::vector<Entity*>& out) const;
    SpatialIndex* gridOf(CollisionType type) const {
        return type.id() < grids_.size() ? grids_[type.id()].get() : nullptr;
    }
    // The grid's candidates near `self` at (px, py), sorted by their place in the type's list, or false.
    bool near(SpatialIndex& grid, CollisionType type, const Entity& self, double px, double py) const;
    void placed(Entity& e);
    void lost(CollisionType type);
    std::vector<Entity*>& typeMembers(CollisionType type);
    static const std::vector<Entity*> kNoEntities;
    void changeLayer(Entity& e);

    std::vector<std::shared_ptr<Entity>> owned_; // parallel to order_
    std::vector<Entity*> order_;
    std::vector<std::shared_ptr<Entity>> addQueue_;
    std::vector<Entity*> removeQueue_;
    std::vector<std::vector<Entity*>> types_;          // by collision type number
    std::uint64_t typeStamps_ = 0;                     // stamps handed out as entities take a type
    std::vector<std::unique_ptr<SpatialIndex>> grids_; // by collision type number; null: searched in full
    struct GridWish {
        std::uint32_t type;
        int from, cellSize;
        bool lost = false;
    };
    std::vector<GridWish> wished_;      // the types indexType named
    void keepGrids();                   // at the start of the pass: made, dropped, brought up to date
    bool inPass_ = false;               // the update pass is running
    Entity* updating_ = nullptr;        // whose update it is running
    mutable std::vector<Entity*> near_; // a query's candidates, reused
    static constexpr std::uint32_t kNoView = UINT32_MAX;
    mutable std::vector<ClassMembers> byClass_;    // by exact class id
    mutable std::vector<std::uint32_t> viewOf_;    // by query id: the index into views_, or kNoView
    mutable std::vector<ClassView> views_;         // in the order they were first asked for
    mutable std::vector<classes::Query*> queries_; // parallel to views_
    std::uint64_t entries_ = 0;                    // entry stamps handed out
    struct Drawn {
        std::uint32_t layer; // 0 for the highest layer
        std::uint64_t stamp;
        Entity* entity;
    };
    std::vector<Drawn> renderList_, renderLate_; // reused every frame; renderList_ in the last frame's order
    std::uint64_t renderPasses_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace engine

template <typename T, typename F> T* engine::Scene::forClass(F&& visit) const {
    const ClassView& v = view(classes::query<T>());
    if (v.members.size() == 1) {
        const ClassView::Member& m = v.members.front();
        for (Entity* e : byClass_[m.cls].members)
            if (T* t = classes::cast<T>(e, m.offset); visit(t)) return t;
        return nullptr;
    }
    // Several classes: their lists merged by entry stamp, which is insertion order.
    std::vector<std::pair<std::uint64_t, T*>> all;
    for (const ClassView::Member& m : v.members)
        for (Entity* e : byClass_[m.cls].members) all.emplace_back(e->entry_, classes::cast<T>(e, m.offset));
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [stamp, t] : all)
        if (visit(t)) return t;
    return nullptr;
}

template <typename T> T* engine::Entity::collideClass(double px, double py) const {
    if (!scene_) return nullptr;
    return scene_->forClass<T>([&](T* t) {
        const Entity& e = *t;
        return &e != this && e.collidable && collideWith(e, px, py);
    });
}
