/*
 * Owns a scene's entities, updates and draws them, and answers queries by collision type.
 * queueAdd() and remove() only mark and queue; updateLists() makes the change, so the lists hold
 * still while update() walks them. owned_ and order_ run in parallel, one holding the reference
 * and the other the raw pointer, and types_ files the same entities by type. An entity's scene_,
 * addPending_ and removePending_ record where it stands between those steps.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/DrawLog.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace engine {
namespace {

std::uint64_t nextRenderOrder() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Keeps the order of the rest, since typeFirst() and the collide queries return the first match in
// list order.
void eraseOne(std::vector<Entity*>& list, const Entity* e) {
    auto it = std::find(list.begin(), list.end(), e);
    if (it != list.end()) list.erase(it);
}

// Lets typeList() return a reference for an unknown type without adding an entry to the map.
const std::vector<Entity*> kNone;

} // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Entities may outlive the scene through other owners; they must not point back at it.
    for (auto& e : owned_) e->scene_ = nullptr;
    // queueAdd() refuses an entity with this flag set, so it must be cleared before the entity can
    // enter another scene.
    for (auto& e : addQueue_) e->addPending_ = false;
}

void Scene::queueAdd(std::shared_ptr<Entity> entity) {
    if (!entity || entity->addPending_) return;
    // An entity already here is taken only if it is on its way out: updateLists() handles removals
    // first, so it leaves and then enters again.
    if (entity->scene_ && (entity->scene_ != this || !entity->removePending_)) {
        if (entity->scene_ != this) log::warn("entity added to a second scene ignored");
        return;
    }
    entity->addPending_ = true;
    addQueue_.push_back(std::move(entity));
}

void Scene::remove(Entity* entity) {
    if (!entity) return;
    if (entity->addPending_) {
        // Never entered: it simply does not enter.
        entity->addPending_ = false;
        // The queue may hold the last reference, so the entity is not touched after this. If it
        // was to leave and come back, only the return is cancelled.
        std::erase_if(addQueue_, [entity](const auto& e) { return e.get() == entity; });
        return;
    }
    if (entity->scene_ != this || entity->removePending_) return;
    entity->removePending_ = true;
    removeQueue_.push_back(entity);
}

void Scene::removeAll() {
    for (Entity* e : order_) remove(e);
    for (auto& e : addQueue_) e->addPending_ = false;
    addQueue_.clear();
}

void Scene::updateLists() {
    std::vector<std::shared_ptr<Entity>> leaving; // keeps the removed alive until the step is over
    // Removals first; what a removed() hook removes leaves in the same pass.
    for (std::size_t i = 0; i < removeQueue_.size(); ++i) {
        Entity* e = removeQueue_[i];
        if (e->scene_ != this || !e->removePending_) continue;
        // Called while scene_ and the lists still include the entity, so the hook can use them.
        // removePending_ is still set, so a second remove() does nothing, while a queueAdd() of
        // the entity brings it back in the additions below.
        e->removed();
        e->removePending_ = false;
        e->scene_ = nullptr;
        auto it = std::find(order_.begin(), order_.end(), e);
        // One index serves both vectors, so they must be erased together to stay parallel.
        const auto index = static_cast<std::size_t>(it - order_.begin());
        leaving.push_back(std::move(owned_[index]));
        order_.erase(it);
        owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(index));
        if (auto t = types_.find(e->type_); t != types_.end()) eraseOne(t->second, e);
        if (auto c = classCounts_.find(std::type_index(typeid(*e))); c != classCounts_.end()) --c->second;
        ++membership_;
    }
    removeQueue_.clear();

    // Additions in queue order; what an added() hook adds enters in the same pass.
    for (std::size_t i = 0; i < addQueue_.size(); ++i) {
        // A copy, since added() may queue more entities and make the vector reallocate.
        std::shared_ptr<Entity> e = addQueue_[i];
        if (!e->addPending_) continue;
        e->addPending_ = false;
        e->scene_ = this;
        e->renderOrder_ = nextRenderOrder();
        owned_.push_back(e);
        order_.push_back(e.get());
        types_[e->type_].push_back(e.get());
        ++classCounts_[std::type_index(typeid(*e))];
        ++membership_;
        // Comes last so that the hook finds the entity fully listed. A remove() made here waits
        // for the next updateLists(), as the removals of this one are done.
        e->added();
    }
    addQueue_.clear();
}

std::shared_ptr<Entity> Scene::shared(const Entity* entity) const {
    // An entity still waiting to enter for the first time gives null too, as its scene_ is not yet
    // set.
    if (!entity || entity->scene_ != this) return nullptr;
    return std::const_pointer_cast<Entity>(entity->shared_from_this());
}

void Scene::changeType(Entity& e, const std::string& from, const std::string& to) {
    if (auto t = types_.find(from); t != types_.end()) eraseOne(t->second, &e);
    types_[to].push_back(&e);
}

void Scene::changeLayer(Entity& e) {
    // The new number draws the entity on top of those already in its layer.
    e.renderOrder_ = nextRenderOrder();
}

// --- Frame ---------------------------------------------------------------------------------------------

void Scene::update() {
    stepTweens(tweens_);
    for (std::size_t i = 0; i < order_.size(); ++i) {
        // remove() only queues, so an entity removed earlier in this pass still gets its update.
        Entity* e = order_[i];
        if (e->active) {
            if (e->hasTweens()) e->updateTweens();
            e->update();
        }
        // Not tied to the entity's own active flag: the graphic of an inactive entity is still
        // updated.
        if (e->graphic && e->graphic->active) e->graphic->update();
    }
}

void Scene::render(Canvas& target) {
    renderList_.clear();
    for (Entity* e : order_)
        if (e->visible) renderList_.push_back(e);
    std::sort(renderList_.begin(), renderList_.end(), [](const Entity* a, const Entity* b) {
        // Higher layers are drawn first and so end up behind: layer 10 goes under layer 0. Within
        // a layer the later number is on top, and as no two numbers are equal, the unstable
        // std::sort still gives one fixed order.
        if (a->layer_ != b->layer_) return a->layer_ > b->layer_;
        return a->renderOrder_ < b->renderOrder_;
    });
    if (drawLog) {
        for (Entity* e : renderList_) {
            drawLog->owner = e;
            e->render(target);
        }
        drawLog->owner = nullptr;
        return;
    }
    for (Entity* e : renderList_) e->render(target);
}

// --- Queries -------------------------------------------------------------------------------------------

const std::vector<Entity*>& Scene::typeList(const std::string& type) const {
    auto it = types_.find(type);
    return it == types_.end() ? kNone : it->second;
}

Entity* Scene::typeFirst(const std::string& type) const {
    const auto& list = typeList(type);
    return list.empty() ? nullptr : list.front();
}

void Scene::getType(const std::string& type, std::vector<Entity*>& out) const {
    const auto& list = typeList(type);
    out.insert(out.end(), list.begin(), list.end());
}

Entity* Scene::collidePoint(const std::string& type, double px, double py) const {
    for (Entity* e : typeList(type))
        if (e->collidable && e->collidePoint(e->x, e->y, px, py)) return e;
    return nullptr;
}

Entity* Scene::collideRect(const std::string& type, double rx, double ry, double rw, double rh) const {
    for (Entity* e : typeList(type))
        if (e->collidable && e->collideRect(e->x, e->y, rx, ry, rw, rh)) return e;
    return nullptr;
}

void Scene::collideRectInto(const std::string& type, double rx, double ry, double rw, double rh,
                            std::vector<Entity*>& out) const {
    for (Entity* e : typeList(type))
        if (e->collidable && e->collideRect(e->x, e->y, rx, ry, rw, rh)) out.push_back(e);
}

Entity* Scene::nearestToPoint(const std::string& type, double px, double py) const {
    Entity* best = nullptr;
    double bestSq = std::numeric_limits<double>::infinity();
    for (Entity* e : typeList(type)) {
        const double dx = e->x - px, dy = e->y - py, d = dx * dx + dy * dy;
        // A strict comparison, so of two at equal distance the earlier in the list wins. Distances
        // stay squared, as only their order matters.
        if (d < bestSq) bestSq = d, best = e;
    }
    return best;
}

void Scene::addTween(std::shared_ptr<Tween> tween, bool start) {
    if (!tween) return;
    if (start) tween->start();
    tweens_.push_back(std::move(tween));
}

} // namespace engine
