#pragma once
// The magic missile: a damage source of collision type "magicbolt" carrying an element, its animated
// picture over a small shadow and a coloured light of its own. It moves straight along its angle,
// orbits at the point its owner writes every update, or (a lost soul) drifts toward a target point.
// Every bolt ends alike: it stops, plays its element's burst once and leaves with its light.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "LightingSystem/Light.h"
#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/DamageSource.h"
#include "mechanics/OwnerRef.h"

namespace engine {
class Scene;
}

class MagicBolt : public engine::Entity, public DamageSource {
  public:
    static constexpr std::int32_t burstLayer = -20000;

    // The unnamed Boolean is accepted and has no effect. An angle of exactly 0 or 1 makes a short bolt
    // (2 updates of grace, 10 of life): the makers that want one (a heart's follow-ups and bursts, fire at
    // the feet) pass it on purpose. An `aimed` bolt (a staff's, a caster's, a spell ring's) keeps its full
    // grace and life whatever its aim happens to be.
    MagicBolt(int x = 0, int y = 0, double angle = 180, double speed = 1, OwnerRef owner = {},
              double Damage = 1, std::optional<std::string> ownerType = std::nullopt, bool unused = false,
              bool orbit = false, std::string proc = "", std::optional<std::string> element = "",
              std::uint32_t colour = 0, int targetX = 0, int targetY = 0, bool combo = true,
              bool aimed = false);

    double angle = 180, speed = 1;
    bool orbit = false;
    std::int32_t orbitX = 0, orbitY = 0;
    std::int32_t targetX = 0, targetY = 0;
    bool combo = true;
    double beginCounter = 1;
    double arrowCounter = 1;
    std::shared_ptr<Light> magicLight;
    bool addLight = false;
    std::shared_ptr<engine::Spritemap> spr;
    std::shared_ptr<engine::Spritemap> shadow;
    std::shared_ptr<engine::GraphicList> pictures;

    void update() override;
    void blocked();

    bool lostSoul() const { return boltType == "lostsoul"; }
    bool bursting() const { return bursting_; }

    std::uint32_t pictureColor() const override { return spr->color; }
    double boltAngle() const override { return angle; }
    bool boltCombo() const override { return combo; }
    std::uint32_t lightColor() const override { return magicLight->color; }

  private:
    bool bursting_ = false;
    double pictureX_ = 0, pictureY_ = 0;
};
