#pragma once
// What every entity that hurts a Heart on contact carries: the hit line (`Melee`, "melee"), the area hit
// (`stunAttack`, "stunAttack"), `Arrow` ("arrow"), `MagicBolt` ("magicbolt") and the boss `Projectile`
// ("projectile"). Hearts and block zones find a source by its collision type and read it through this
// record alone; a spent source has the collision type "".
//
// Texts that start unset are std::optional: an unset text compares unequal to every text, "" included,
// so a bolt whose element was never set counts as a magic hit.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/Math.h"

class DamageSource {
  public:
    virtual ~DamageSource() = default;

    double Damage = 1;                             // hit points taken before mitigation
    std::optional<std::string> ownerType;          // the maker's side; a side never hurts itself
    std::string proc;                              // special-attack name, or ""
    std::optional<std::string> boltType = "";      // magic element of the source itself; "" is physical
    std::optional<std::string> magicBoltType = ""; // element handed on to follow-up bolts
    std::optional<std::string> dir = "";           // direction of travel, where the kind has one
    bool root = false;                             // the hit roots the victim
    bool shield = false;                           // a riposte: it stuns and takes no hit points
    bool block = false;                            // landed on a heart or stopped
    std::int32_t meleeCounter = 0;                 // identity; a heart ignores the one it accepted last
    std::weak_ptr<engine::Entity> owner;           // the maker (a hit line's is its Combat)

    // A fresh identity, uniform from 0 to 99,999,998.
    static std::int32_t newIdentity();

    // The source as the entity it is (every source is one).
    engine::Entity& entity();
    const engine::Entity& entity() const;

    // Hearts count the hit as magic whenever the element is not "" (unset included).
    bool magic() const { return boltType != ""; }
    // The source is of that side: both sides set and equal. An unset side is no side, not even another
    // unset one, so two fighters whose sides were never set still hurt each other.
    bool ofSide(const std::optional<std::string>& side) const {
        return ownerType && side && *ownerType == *side;
    }
    // The source was made by this fighter, or by its Combat: a fighter's own hearts and zones ignore it.
    bool madeBy(const engine::Entity* fighter) const;

    // What hearts read beyond the record. The picture's point and colour: a hit line's slash picture
    // stays where the line began; arrows and bolts show theirs at their own position.
    virtual engine::Point picturePoint() const;
    virtual std::uint32_t pictureColor() const { return 0xFFFFFF; }
    // Of bolts only: the flight angle, whether a landed bolt bursts, and the colour of its light.
    virtual double boltAngle() const { return 0; }
    virtual bool boltCombo() const { return false; }
    virtual std::uint32_t lightColor() const { return 0; }
};
