#pragma once
// The heavy shot of the bosses and the beam of two enemy kinds: a damage source of collision type
// "projectile" whose element is "projectile", so hearts take it as a magic blow. It flies straight and
// fast through walls and everything else, spinning (beams and the "Leontocephaline" kind do not), and
// stops only when its time is up, when a heart or block zone takes it, or, for beams, on touching a hero
// of collision type "player". Its kind, `bossType`, picks the picture and the speed.
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/DamageSource.h"
#include "mechanics/OwnerRef.h"

class Projectile : public engine::Entity, public DamageSource {
  public:
    static constexpr std::int32_t drawLayer = -10000;

    // The speed argument is accepted and has no effect: the kind fixes the speed. Every maker passes
    // the side "enemy".
    Projectile(int x = 0, int y = 0, double angle = 180, double speed = 1, OwnerRef owner = {},
               double Damage = 1, std::optional<std::string> ownerType = std::nullopt,
               std::string bossType = "demiurge");

    std::string bossType;
    double angle = 180;
    double speed = 5;
    double removeCounter = 1;
    std::shared_ptr<engine::Spritemap> spr;

    void update() override;
    void blocked() {} // hearts and block zones set `block` directly

    bool beam() const { return bossType == "beam" || bossType == "beam_02"; }

  private:
    bool spins_ = true;
};
