/*
 * Ownership and identity checks shared by damage sources; `madeBy` follows the maker and, if that
 * is a companion, one step further to the companion's owner.
 */
#include "mechanics/DamageSource.h"

#include "engine/Rng.h"
#include "mechanics/OwnerRef.h"

std::int32_t DamageSource::newIdentity() {
    return engine::rand(99999999);
}

engine::Entity& DamageSource::entity() {
    // The reference cast throws std::bad_cast for a source that is not an entity.
    return dynamic_cast<engine::Entity&>(*this);
}

const engine::Entity& DamageSource::entity() const {
    return dynamic_cast<const engine::Entity&>(*this);
}

bool DamageSource::madeBy(const engine::Entity* fighter) const {
    if (!fighter) return false;
    const std::shared_ptr<engine::Entity> maker = owner.lock();
    if (!maker) return false;
    if (maker.get() == fighter) return true;
    const auto* companion = dynamic_cast<const Companion*>(maker.get());
    return companion && companion->owner.lock().get() == fighter;
}

engine::Point DamageSource::picturePoint() const {
    const engine::Entity& self = entity();
    return {self.x, self.y};
}
