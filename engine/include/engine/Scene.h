#pragma once
// A scene holds entities. Adding and removing are always queued and take effect in the adding step
// (updateLists) at the end of each update: removals first, then additions in queue order, where what an
// entity queues while entering enters in the same pass. A queued removal leaves the entity in every
// count and query until that step.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Entity.h"

namespace engine {

class Canvas;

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

    const std::vector<Entity*>& typeList(const std::string& type) const;
    int typeCount(const std::string& type) const { return static_cast<int>(typeList(type).size()); }
    Entity* typeFirst(const std::string& type) const;
    void getType(const std::string& type, std::vector<Entity*>& out) const;

    // Instances of exactly class T; changes only in the adding step.
    template <typename T> int classCount() const {
        auto it = classCounts_.find(std::type_index(typeid(T)));
        return it == classCounts_.end() ? 0 : it->second;
    }
    // Instances of T or of a class derived from it, in insertion order. The first one is remembered until
    // the next change of membership (only the adding step changes it), so asking every frame from every
    // entity costs one scan per class, not one per call.
    template <typename T> T* classFirst() const {
        ClassFirst& memo = classFirst_[std::type_index(typeid(T))];
        if (memo.membership != membership_) {
            memo.membership = membership_;
            memo.first = nullptr;
            for (Entity* e : order_)
                if (T* t = dynamic_cast<T*>(e)) {
                    memo.first = t;
                    break;
                }
        }
        return static_cast<T*>(memo.first);
    }
    // How many of them there are, counted once per membership like classFirst.
    template <typename T> int classDerivedCount() const {
        ClassTally& memo = classTally_[std::type_index(typeid(T))];
        if (memo.membership != membership_) {
            memo.membership = membership_;
            memo.count = 0;
            for (Entity* e : order_) memo.count += dynamic_cast<T*>(e) != nullptr;
        }
        return memo.count;
    }
    template <typename T> void getClass(std::vector<T*>& out) const {
        for (Entity* e : order_)
            if (auto* t = dynamic_cast<T*>(e)) out.push_back(t);
    }
    template <typename T> bool has() const { return classFirst<T>() != nullptr; }

    Entity* collidePoint(const std::string& type, double px, double py) const;
    Entity* collideRect(const std::string& type, double rx, double ry, double rw, double rh) const;
    void collideRectInto(const std::string& type, double rx, double ry, double rw, double rh,
                         std::vector<Entity*>& out) const;
    Entity* nearestToPoint(const std::string& type, double px, double py) const;

    // --- Tweens on the scene itself -------------------------------------------------------------------
    void addTween(std::shared_ptr<Tween> tween, bool start = false);
    void clearTweens() { tweens_.clear(); }

  private:
    friend class Entity;
    void queueAdd(std::shared_ptr<Entity> entity);
    void changeType(Entity& e, const std::string& from, const std::string& to);
    void changeLayer(Entity& e);

    std::vector<std::shared_ptr<Entity>> owned_; // parallel to order_
    std::vector<Entity*> order_;
    std::vector<std::shared_ptr<Entity>> addQueue_;
    std::vector<Entity*> removeQueue_;
    std::unordered_map<std::string, std::vector<Entity*>> types_;
    std::unordered_map<std::type_index, int> classCounts_;
    struct ClassFirst {
        std::uint64_t membership = 0; // the membership_ it was found under
        void* first = nullptr;        // the T* itself, cast once
    };
    mutable std::unordered_map<std::type_index, ClassFirst> classFirst_;
    struct ClassTally {
        std::uint64_t membership = 0;
        int count = 0;
    };
    mutable std::unordered_map<std::type_index, ClassTally> classTally_;
    std::uint64_t membership_ = 1;    // bumped whenever an entity enters or leaves
    std::vector<Entity*> renderList_; // reused every frame
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace engine

template <typename T> T* engine::Entity::collideClass(double px, double py) const {
    if (!scene_) return nullptr;
    for (Entity* e : scene_->entities()) {
        if (e == this || !e->collidable) continue;
        if (auto* t = dynamic_cast<T*>(e); t && collideWith(*e, px, py)) return t;
    }
    return nullptr;
}
