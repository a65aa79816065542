#pragma once
// The area hit: a 64 x 64 square centred on a point that hurts every foe's heart inside it, each once,
// for as long as its picture plays. The hero's shield bash makes a visible one ("Stun"), its spin three
// hidden ones ("SpinHit"). It neither moves nor reacts to `block`; block zones never swallow it, and a
// heart that turns it away spends it for everyone.
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/DamageSource.h"

class stunAttack : public engine::Entity, public DamageSource {
  public:
    stunAttack(int x = 0, int y = 0, double Damage = 1, std::optional<std::string> ownerType = std::nullopt,
               bool visible = true, std::string proc = "Stun");

    std::shared_ptr<engine::Spritemap> spr;

    void update() override;
};
