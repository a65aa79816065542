#include "mechanics/Combat.h"

#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"

Combat::Combat(int x, int y, double Damage, double STAM, engine::Entity* owner,
               std::optional<std::string> ownerType, double attackSpeed, double armor, bool network,
               bool noMelee, double offAttackSpeed, double offDamage)
    : engine::Entity(x, y), ownerType(std::move(ownerType)), network(network), Damage(Damage),
      offDamage(offDamage), noMelee(noMelee), STAM(STAM), MaxStam(STAM), armor(armor),
      attackSpeed(attackSpeed), offAttackSpeed(offAttackSpeed), ownerHint_(owner) {
    setHitbox(8, 8, 4, 4);
    setType("combat");
}

void Combat::added() {
    // Bound now: the owner was not yet shared when it made its companion.
    if (owner.expired() && ownerHint_ && ownerHint_->scene()) owner = scene()->shared(ownerHint_);
}

bool Combat::mirrorsSheet() const {
    return ownerType == "player" && !network && !player2;
}

void Combat::update() {
    if (auto o = owner.lock()) {
        x = o->x;
        y = o->y;
    }
    if (mirrorsSheet()) PlayerStats::Stam = STAM;
}
