#include "engine/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/DrawLog.h"
#include "engine/Log.h"
#include "engine/Tween.h"

#include "Overlap.h"
#include "SpatialIndex.h"

namespace engine {
namespace {

std::uint64_t nextRenderOrder() {
    static std::uint64_t counter = 0;
    return ++counter;
}

void eraseOne(std::vector<Entity*>& list, const Entity* e) {
    auto it = std::find(list.begin(), list.end(), e);
    if (it != list.end()) list.erase(it);
}

} // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Entities may outlive the scene through other owners; they must not point back at it.
    for (auto& e : owned_) e->scene_ = nullptr;
    for (auto& e : addQueue_) e->addPending_ = false;
}

void Scene::queueAdd(std::shared_ptr<Entity> entity) {
    if (!entity || entity->addPending_) return;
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
        e->removed();
        e->removePending_ = false;
        e->scene_ = nullptr;
        auto it = std::find(order_.begin(), order_.end(), e);
        const auto index = static_cast<std::size_t>(it - order_.begin());
        leaving.push_back(std::move(owned_[index]));
        order_.erase(it);
        owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(index));
        eraseOne(typeMembers(e->type_), e);
        if (SpatialIndex* g = gridOf(e->type_)) g->erase(*e);
        leave(*e);
    }
    removeQueue_.clear();

    // Additions in queue order; what an added() hook adds enters in the same pass.
    for (std::size_t i = 0; i < addQueue_.size(); ++i) {
        std::shared_ptr<Entity> e = addQueue_[i];
        if (!e->addPending_) continue;
        e->addPending_ = false;
        e->scene_ = this;
        e->renderOrder_ = nextRenderOrder();
        owned_.push_back(e);
        order_.push_back(e.get());
        typeMembers(e->type_).push_back(e.get());
        e->typeStamp_ = ++typeStamps_;
        if (SpatialIndex* g = gridOf(e->type_)) g->insert(*e);
        enter(*e);
        e->added();
    }
    addQueue_.clear();
}

std::shared_ptr<Entity> Scene::shared(const Entity* entity) const {
    if (!entity || entity->scene_ != this) return nullptr;
    return std::const_pointer_cast<Entity>(entity->shared_from_this());
}

// --- Classes ---------------------------------------------------------------------------------------------

void Scene::enter(Entity& e) {
    if (e.class_ == UINT32_MAX) e.class_ = classes::id(typeid(e));
    if (e.class_ >= byClass_.size()) byClass_.resize(e.class_ + 1);
    ClassMembers& c = byClass_[e.class_];
    link(c, e.class_, e);
    e.entry_ = ++entries_;
    c.members.push_back(&e);
}

void Scene::leave(Entity& e) {
    eraseOne(byClass_[e.class_].members, &e);
}

// Tells the views made since the class was last seen whether it is one of theirs.
void Scene::link(ClassMembers& c, std::uint32_t cls, Entity& sample) const {
    for (; c.linked < views_.size(); ++c.linked) {
        const std::ptrdiff_t offset = queries_[c.linked]->offsetFor(cls, sample);
        if (offset != classes::Query::kUnrelated) views_[c.linked].members.push_back({cls, offset});
    }
}

const Scene::ClassView& Scene::makeView(classes::Query& q) const {
    if (q.id >= viewOf_.size()) viewOf_.resize(q.id + 1, kNoView);
    viewOf_[q.id] = static_cast<std::uint32_t>(views_.size());
    views_.emplace_back();
    queries_.push_back(&q);
    // The classes in the scene now learn of it; the others when they next enter.
    for (std::uint32_t cls = 0; cls < byClass_.size(); ++cls) {
        ClassMembers& c = byClass_[cls];
        if (!c.members.empty()) link(c, cls, *c.members.front());
    }
    return views_.back();
}

const std::vector<Entity*> Scene::kNoEntities;

std::vector<Entity*>& Scene::typeMembers(CollisionType type) {
    if (type.id() >= types_.size()) types_.resize(type.id() + 1);
    return types_[type.id()];
}

void Scene::changeType(Entity& e, CollisionType from, CollisionType to) {
    eraseOne(typeMembers(from), &e);
    if (SpatialIndex* g = gridOf(from)) g->erase(e);
    typeMembers(to).push_back(&e);
    e.typeStamp_ = ++typeStamps_;
    if (SpatialIndex* g = gridOf(to)) g->insert(e);
}

// --- Grids -------------------------------------------------------------------------------------------------

void Scene::indexType(CollisionType type, int from, int cellSize) {
    for (const GridWish& w : wished_)
        if (w.type == type.id()) return;
    wished_.push_back({type.id(), std::max(from, 1), std::max(cellSize, 1)});
}

void Scene::keepGrids() {
    for (GridWish& w : wished_) {
        if (w.lost) continue;
        if (w.type >= grids_.size()) grids_.resize(w.type + 1);
        std::unique_ptr<SpatialIndex>& grid = grids_[w.type];
        const std::vector<Entity*>& members = typeList(CollisionType::fromId(w.type));
        const int n = static_cast<int>(members.size());
        if (grid && 3 * n < 2 * w.from) {
            for (Entity* e : members) e->indexed_.in = false;
            grid.reset();
        } else if (!grid && n >= w.from) {
            grid = std::make_unique<SpatialIndex>(w.cellSize);
            for (Entity* e : members) grid->insert(*e);
        } else if (grid) {
            for (Entity* e : members) grid->sync(*e);
        }
    }
}

void Scene::placed(Entity& e) {
    if (SpatialIndex* g = gridOf(e.type_)) g->sync(e);
}

void Scene::lost(CollisionType type) {
    log::error(
        "scene: an entity of type \"", type.name(),
        "\" moved outside its own update while the scene kept a grid of the type; it is searched in full "
        "from now on");
    for (Entity* e : typeList(type)) e->indexed_.in = false;
    grids_[type.id()].reset();
    for (GridWish& w : wished_)
        if (w.type == type.id()) w.lost = true;
}

bool Scene::near(SpatialIndex& grid, CollisionType type, const Entity& self, double px, double py) const {
    near_.clear();
    if (!grid.candidates(self.boundsAt(px, py), near_)) return false;
    // The entity whose update runs may have moved since the grid last saw it.
    if (updating_ && updating_->type_ == type &&
        std::find(near_.begin(), near_.end(), updating_) == near_.end())
        near_.push_back(updating_);
    std::sort(near_.begin(), near_.end(),
              [](const Entity* a, const Entity* b) { return a->typeStamp_ < b->typeStamp_; });
    return true;
}

Entity* Scene::firstAt(CollisionType type, const Entity& self, double px, double py) const {
    const std::vector<Entity*>& all = typeList(type);
    SpatialIndex* grid = inPass_ ? gridOf(type) : nullptr;
    if (!grid || !near(*grid, type, self, px, py)) return firstOverlap(self, all, px, py);
    Entity* found = firstOverlap(self, near_, px, py);
#ifndef NDEBUG
    if (Entity* full = firstOverlap(self, all, px, py); full != found) {
        log::error("scene: the grid of \"", type.name(), "\" answered otherwise than the full search");
        return full;
    }
#endif
    return found;
}

void Scene::allAt(CollisionType type, const Entity& self, double px, double py,
                  std::vector<Entity*>& out) const {
    const std::vector<Entity*>& all = typeList(type);
    SpatialIndex* grid = inPass_ ? gridOf(type) : nullptr;
    const std::vector<Entity*>& from = grid && near(*grid, type, self, px, py) ? near_ : all;
    [[maybe_unused]] const std::size_t start = out.size();
    for (Entity* e : from)
        if (e != &self && e->collidable && overlapsAt(self, px, py, *e)) out.push_back(e);
#ifndef NDEBUG
    if (&from == &near_) {
        std::vector<Entity*> full;
        for (Entity* e : all)
            if (e != &self && e->collidable && overlapsAt(self, px, py, *e)) full.push_back(e);
        if (!std::equal(full.begin(), full.end(), out.begin() + static_cast<std::ptrdiff_t>(start),
                        out.end())) {
            log::error("scene: the grid of \"", type.name(), "\" answered otherwise than the full search");
            out.resize(start);
            out.insert(out.end(), full.begin(), full.end());
        }
    }
#endif
}

void Scene::changeLayer(Entity& e) {
    e.renderOrder_ = nextRenderOrder();
}

// --- Frame ---------------------------------------------------------------------------------------------

void Scene::update() {
    stepTweens(tweens_);
    // The grids see every box as it stands when the pass begins.
    keepGrids();
    inPass_ = true;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Entity* e = order_[i];
        if (SpatialIndex* g = gridOf(e->type_); g && !g->current(*e)) lost(e->type_);
        updating_ = e;
        if (e->active) {
            if (e->hasTweens()) e->updateTweens();
            e->update();
        }
        if (e->graphic && e->graphic->active) e->graphic->update();
        updating_ = nullptr;
        if (SpatialIndex* g = gridOf(e->type_)) g->sync(*e);
    }
    inPass_ = false;
    // What moved after its own update, by another's hand, is still out of place in its grid.
    for (std::size_t t = 0; t < grids_.size(); ++t)
        if (grids_[t])
            for (Entity* e : types_[t])
                if (!grids_[t]->current(*e)) {
                    lost(e->type_);
                    break;
                }
}

void Scene::render(Canvas& target) {
    // Sorted by keys laid out beside the entities: higher layers first, then the older stamp. The stamps
    // are all different, so the order is the same whatever the sort. Layers change little from one frame
    // to the next: the list starts in the last frame's order (each entity keeps its place in it), and an
    // insertion sort puts right what moved, falling back to a full sort when much has.
    const std::uint64_t pass = ++renderPasses_;
    const std::size_t last = renderList_.size();
    renderList_.assign(last, Drawn{0, 0, nullptr});
    renderLate_.clear();
    for (Entity* e : order_) {
        if (!e->visible) continue;
        const Drawn d{static_cast<std::uint32_t>(0x7FFFFFFF - static_cast<std::int64_t>(e->layer_)),
                      e->renderOrder_, e};
        if (e->renderPass_ == pass - 1 && e->renderRank_ < last && !renderList_[e->renderRank_].entity)
            renderList_[e->renderRank_] = d;
        else
            renderLate_.push_back(d);
    }
    std::erase_if(renderList_, [](const Drawn& d) { return !d.entity; });
    renderList_.insert(renderList_.end(), renderLate_.begin(), renderLate_.end());
    auto before = [](const Drawn& a, const Drawn& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.stamp < b.stamp;
    };
    std::size_t moves = 0;
    const std::size_t budget = 8 * renderList_.size() + 64;
    for (std::size_t i = 1; i < renderList_.size() && moves <= budget; ++i) {
        const Drawn d = renderList_[i];
        std::size_t j = i;
        for (; j > 0 && before(d, renderList_[j - 1]); --j, ++moves) renderList_[j] = renderList_[j - 1];
        renderList_[j] = d;
    }
    if (moves > budget) std::sort(renderList_.begin(), renderList_.end(), before);
    for (std::size_t i = 0; i < renderList_.size(); ++i) {
        renderList_[i].entity->renderRank_ = static_cast<std::uint32_t>(i);
        renderList_[i].entity->renderPass_ = pass;
    }
    if (drawLog) {
        for (const Drawn& d : renderList_) {
            drawLog->owner = d.entity;
            d.entity->render(target);
        }
        drawLog->owner = nullptr;
        return;
    }
    for (const Drawn& d : renderList_) d.entity->render(target);
}

// --- Queries -------------------------------------------------------------------------------------------

Entity* Scene::typeFirst(CollisionType type) const {
    const auto& list = typeList(type);
    return list.empty() ? nullptr : list.front();
}

void Scene::getType(CollisionType type, std::vector<Entity*>& out) const {
    const auto& list = typeList(type);
    out.insert(out.end(), list.begin(), list.end());
}

Entity* Scene::collidePoint(CollisionType type, double px, double py) const {
    for (Entity* e : typeList(type))
        if (e->collidable && e->collidePoint(e->x, e->y, px, py)) return e;
    return nullptr;
}

Entity* Scene::collideRect(CollisionType type, double rx, double ry, double rw, double rh) const {
    for (Entity* e : typeList(type))
        if (e->collidable && e->collideRect(e->x, e->y, rx, ry, rw, rh)) return e;
    return nullptr;
}

void Scene::collideRectInto(CollisionType type, double rx, double ry, double rw, double rh,
                            std::vector<Entity*>& out) const {
    for (Entity* e : typeList(type))
        if (e->collidable && e->collideRect(e->x, e->y, rx, ry, rw, rh)) out.push_back(e);
}

Entity* Scene::nearestToPoint(CollisionType type, double px, double py) const {
    Entity* best = nullptr;
    double bestSq = std::numeric_limits<double>::infinity();
    for (Entity* e : typeList(type)) {
        const double dx = e->x - px, dy = e->y - py, d = dx * dx + dy * dy;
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
