#pragma once
// The attacking companion of every fighter. Each update it follows its owner and, in this order,
// regenerates stamina, turns the owner's block into a zone on its facing side that swallows the other
// side's hit lines, arrows, bolts and boss projectiles, and runs the swing timers of both hands; a strike
// rolls its special attack (`attackTypes`) and spawns a `Melee` hit line.
//
// The owner drives it through public fields (`enemyCheck`, `block`, `dir`, the strike modifiers) and reads
// back the swing flags, `ArrowShoot`, `ArrowDamage`, `attackType`, `blockedAttack` and `STAM`.
// Its collision type is "combat", or "block" while its owner blocks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "mechanics/OwnerRef.h"

class DamageSource;

class Combat : public engine::Entity, public Companion {
  public:
    // owner: the fighter; held weakly, bound when the Combat enters the scene if it was made in the
    // fighter's own constructor (before the fighter is shared).
    Combat(int x = 0, int y = 0, double Damage = 10, double STAM = 100, OwnerRef owner = {},
           std::optional<std::string> ownerType = std::nullopt, double attackSpeed = 0.02, double armor = 0,
           bool network = false, bool noMelee = false, double offAttackSpeed = 0.02, double offDamage = 0);

    // --- Owner (`owner`, of Companion) and side
    std::optional<std::string> ownerType;
    bool network = false; // a peer's replica: the roll is skipped
    bool player2 = false; // player 2's hero: it never writes player 1's sheet
    bool boss = false;    // no lunges and no pushes
    std::string dir = "combat";

    // --- Damage and the roll
    double Damage = 10, offDamage = 0;
    double DamageDrain = 0, offDamageDrain = 0;
    double Int = 0;
    double ArrowDamage = 0, offArrowDamage = 0;
    std::string attackType;
    std::optional<std::string> magicBoltType = "";
    std::uint32_t color = 0xFFFFFF, offColor = 0xFFFFFF;
    std::int32_t deathStrike = 0, superCrit = 0, superCleave = 0, superSmite = 0, crit = 0, cleave = 0,
                 chop = 0, holy = 0, superProc = 0, proc = 0, stun = 0, lifeSteal = 0, twoHandBonus = 0;
    bool chargedAttack = false, clickHit = false, sneakAttack = false, noMelee = false;
    bool spin = false;

    // --- Stamina
    double STAM = 100, MaxStam = 100;
    bool stamFullRegen = true;
    double stamFullRegenTimer = 1;
    double armor = 0;

    // --- Main-hand swing
    bool enemyCheck = false;
    double attackSwing = 0.9;
    double attackSpeed = 0.02;
    bool attackPrep = false, attackHit = false, attackCanHit = false, attackReset = false;
    double moveSpeed = 8;
    bool ArrowShoot = false;

    // --- Off-hand swing
    bool dualwield = false;
    bool enemyOffCheck = false;
    double offAttackSwing = 0.9;
    double offAttackSpeed = 0.02;
    bool offAttackPrep = false, offAttackHit = false, offAttackReset = false, offAttackWait = false;

    // --- Block
    bool block = false;
    bool blockedAttack = false;

    void added() override;
    void update() override;

    void Stanima();
    void blocking();
    void combat();
    void attackNow();
    void attackTypes();
    void sneakAttackMelee();
    void spinAttack();

    // The owner's live entity, or null once it is gone.
    engine::Entity* fighter() const { return owner.lock().get(); }

  private:
    void offhandStrike();
    void lunge(double distance);
    void push(const std::optional<std::string>& towards, double distance, double step);
    void shapeZone();
    void addLine(double damage, const std::optional<std::string>& lineDir, bool shield, std::string name,
                 std::optional<std::string> element, std::uint32_t colour, bool flipped);
    // The first source of `type` on the zone, when it is the other side's and not this fighter's own.
    DamageSource* hostile(const char* type);
    // A block's stamina: nothing while STAM is 0 or less; above it the cost plus `extra` when the cost is
    // above 0, else `least`.
    void payBlock(double cost, double extra, double least);
    bool mirrorsSheet() const;

    OwnerRef ownerHint_;
};
