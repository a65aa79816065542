#pragma once
// How a companion or a source is told who made it. Fighters build their Heart and Combat in their own
// constructor, before anything shares them, so they pass a plain pointer (or an empty weak_from_this())
// and the companion binds the weak reference when it enters the scene. Later makers pass a shared or
// weak pointer directly.
#include <cstddef>
#include <memory>

#include "engine/Entity.h"

// A companion that acts for its fighter (a fighter's Combat): what it makes counts as the fighter's own,
// so the fighter's hearts and zones ignore it. Sources ask through this, not through the companion's
// class.
struct Companion {
    virtual ~Companion() = default;
    std::weak_ptr<engine::Entity> owner; // the fighter
};

struct OwnerRef {
    OwnerRef() = default;
    OwnerRef(std::nullptr_t) {}
    OwnerRef(engine::Entity* e) : raw(e) {}
    template <typename T> OwnerRef(const std::weak_ptr<T>& w) : weak(w) {}
    template <typename T> OwnerRef(const std::shared_ptr<T>& s) : weak(s), raw(s.get()) {}

    std::weak_ptr<engine::Entity> weak;
    engine::Entity* raw = nullptr;

    // The weak reference, made from the raw pointer once its entity is shared.
    std::weak_ptr<engine::Entity> bind() const {
        if (!weak.expired() || !raw) return weak;
        return raw->weak_from_this();
    }
};
