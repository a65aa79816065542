/*
 * Runs one fighter's attacks, blocking and stamina as an entity that follows its owner. Each
 * update moves to the owner, regenerates stamina, meets hostile damage sources while block is up,
 * then advances the swing timers of both hands. The order matters: blocking tests the zone shaped
 * by the update before, and a blow armed by combat() in one update is struck at the start of
 * combat() in the next, through attackTypes() and addLine(). The fields enemyCheck, block and dir
 * steer all this and are only read here.
 */
#include "mechanics/Combat.h"

#include "FX/Effect.h"
#include "engine/Math.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/DamageSource.h"
#include "mechanics/Facing.h"
#include "mechanics/Melee.h"
#include "mechanics/PlayerStats.h"
#include "mechanics/Projectile.h"

namespace {

using engine::roundHalfUp;

double cut(double v) {
    return std::trunc(v);
}

// One row of the special-attack roll: the outcome, its test, the damage of a hand from that hand's base
// damage, and whether it counts as a special attack for the click-hit rule.
struct RollRow {
    const char* outcome;
    std::int32_t Combat::*chance; // null: a flag row, tested in code
    double (*damage)(double base, double intel);
    bool spin;
};

// clang-format off
const RollRow kRoll[] = {
    {"DeathStrike", &Combat::deathStrike, [](double d, double) { return d * 10; }, true},
    {"SuperCrit",   &Combat::superCrit,   [](double d, double) { return d * 5; }, true},
    {"SuperCleave", &Combat::superCleave, [](double d, double) { return d * 4; }, true},
    {"SuperSmite",  &Combat::superSmite,  [](double d, double) { return roundHalfUp(d + 0.75 * d + 0.75 * d); }, true},
    {"Crit",        &Combat::crit,        [](double d, double) { return d * 3; }, true},
    {"Cleave",      &Combat::cleave,      [](double d, double) { return d * 2; }, true},
    {"Chop",        &Combat::chop,        [](double d, double) { return d; }, true},
    {"Holy",        &Combat::holy,        [](double d, double) { return roundHalfUp(d + 0.75 * d); }, true},
    {"SuperMagic",  &Combat::superProc,   [](double d, double i) { return d + i; }, true},
    {"Magic",       &Combat::proc,        [](double d, double i) { return d + i; }, true},
    {"Stun",        &Combat::stun,        [](double d, double) { return d; }, true},
    {"LifeSteal",   &Combat::lifeSteal,   [](double d, double) { return roundHalfUp(d / 3) + 1; }, true},
};
// clang-format on

} // namespace

Combat::Combat(int x, int y, double Damage, double STAM, OwnerRef owner, std::optional<std::string> ownerType,
               double attackSpeed, double armor, bool network, bool noMelee, double offAttackSpeed,
               double offDamage)
    : Entity(x, y), ownerType(std::move(ownerType)), network(network), Damage(Damage), offDamage(offDamage),
      noMelee(noMelee), STAM(STAM), MaxStam(STAM), armor(armor), attackSpeed(attackSpeed),
      offAttackSpeed(offAttackSpeed), ownerHint_(owner) {
    this->owner = owner.bind();
    setType("combat");
    setHitbox(8, 8, 4, 4);
}

void Combat::added() {
    // An owner that could not be bound in the constructor is tried once more on entry; after that
    // the hint is dropped.
    if (owner.expired()) owner = ownerHint_.bind();
    ownerHint_ = {};
}

void Combat::update() {
    // The off hand may start only after a main-hand blow: this latches while attackHit waits to be
    // struck, and combat() releases it when the off-hand round ends or the enemy is gone.
    if (attackHit) enemyOffCheck = enemyCheck;
    if (engine::Entity* o = fighter()) {
        x = o->x;
        y = o->y;
    }
    Stanima();
    blocking();
    combat();
}

bool Combat::mirrorsSheet() const {
    return ownerType == "player" && !network && !player2;
}

void Combat::Stanima() {
    // A blow struck or blocked sets the timer to 0, so about 100 quiet updates pass before fast
    // recovery. With MaxStam 100 that gives 0.75 an update against 0.01 before. An overshoot, such
    // as 99.5 to 100.25, is cut back by the last branch at the next pass.
    if (stamFullRegenTimer < 1) {
        stamFullRegenTimer += 0.01;
        stamFullRegen = false;
    } else {
        stamFullRegen = true;
    }
    if (!attackHit && !attackPrep) {
        if (stamFullRegen && STAM < MaxStam)
            STAM += MaxStam * 0.0075;
        else if (STAM < MaxStam)
            STAM += 0.01;
        else
            STAM = MaxStam;
    }
    if (mirrorsSheet()) PlayerStats::Stam = STAM;
}

// Returns a source only if it belongs neither to the fighter's side nor to the fighter himself; an
// entity on the zone that is no DamageSource counts as nothing.
DamageSource* Combat::hostile(const char* type) {
    engine::Entity* e = collide(type, x, y);
    auto* s = dynamic_cast<DamageSource*>(e);
    if (!s || s->ofSide(ownerType) || s->madeBy(fighter())) return nullptr;
    return s;
}

// extra is added only to a positive cost, and least replaces any other: an arrow of Damage 10
// against armor 6 costs 10 - 3 + 1 + 5 = 13, one of Damage 1 costs 5. Stamina of 0 or less pays
// nothing, but the last payment may take it below 0.
void Combat::payBlock(double cost, double extra, double least) {
    if (STAM > 0) STAM -= cost > 0 ? cost + extra : least;
}

void Combat::blocking() {
    auto effect = [this](int dy, int spread) {
        const int ex = engine::toInt32(x) - 8 + engine::rand(16);
        const int ey = engine::toInt32(y) + dy - engine::rand(spread);
        if (scene()) scene()->create<Effect>(ex, ey, "Block");
    };
    if (block) {
        if (DamageSource* line = hostile("melee"); line && !line->block) {
            if (!boss) push(line->dir, 0.32, 1);
            stamFullRegenTimer = 0;
            line->entity().setType("");
            blockedAttack = true;
            // Armor counts for only a hundredth here: 150 takes 1 off the damage, where it takes
            // 75 off an arrow's.
            payBlock(cut(line->Damage - cut(armor * 0.01)), 5, 5);
            effect(-8, 16);
            // The riposte: an invisible line that stuns the foes it meets and takes no hit points.
            addLine(0, dir, true, "", "", 0xFFFFFF, false);
        }
        if (DamageSource* arrow = hostile("arrow")) {
            stamFullRegenTimer = 0;
            arrow->entity().setType("");
            arrow->block = true;
            blockedAttack = true;
            payBlock(cut(arrow->Damage - roundHalfUp(armor / 2) + 1), 5, 5);
            effect(-16, 8);
        }
        if (DamageSource* bolt = hostile("magicbolt")) {
            stamFullRegenTimer = 0;
            bolt->entity().setType("");
            bolt->block = true;
            blockedAttack = true;
            payBlock(cut(bolt->Damage - roundHalfUp(armor / 2)), 5, 5);
            effect(-16, 8);
        }
        if (DamageSource* shot = hostile("projectile")) {
            engine::Entity* o = fighter();
            if (!boss) push(shot->dir, 1, 1); // projectiles carry no direction: nothing moves
            stamFullRegenTimer = 0;
            if (o && !collide("solid", x, y)) o->y += 1;
            shot->block = true;
            shot->entity().setType("");
            blockedAttack = true;
            const auto* p = dynamic_cast<const Projectile*>(shot);
            if (p && p->bossType == "Leontocephaline" && scene())
                for (int i = 0; i < 3; ++i) {
                    const int ex = engine::toInt32(x) - 8 + engine::rand(16);
                    const int ey = engine::toInt32(y) - 8 + engine::rand(16);
                    scene()->create<Effect>(ex, ey, "Projectile");
                }
            payBlock(cut(shot->Damage - roundHalfUp(armor / 2)), 0, 1);
            effect(-16, 8);
        }
    }
    setType(block ? "block" : "combat");
    shapeZone();
}

// The zone lies on the facing side of the owner's box; the tests of an update use the shape of the one
// before, at the current position.
void Combat::shapeZone() {
    const engine::Entity* o = fighter();
    if (!o) return;
    const int w = o->width, h = o->height;
    // For an owner box 10 wide and 20 high with its origin at the bottom centre, right covers x +
    // 5 to x + 10, left x - 10 to x - 5, down y to y + 10 and up y - 30 to y - 20. Another dir
    // keeps the previous shape.
    if (dir == "right")
        setHitbox(w - w / 2, h, -(w / 2), h);
    else if (dir == "left")
        setHitbox(w - w / 2, h, w, h);
    else if (dir == "down")
        setHitbox(2 * (w / 2), h / 2, w / 2, 0);
    else if (dir == "up")
        setHitbox(2 * (w / 2), 3 * h / 2 - h, w / 2, 3 * h / 2);
}

void Combat::combat() {
    // Struck before enemyCheck is looked at, so a blow armed in the last update lands even if the
    // enemy has since gone.
    if (attackHit) attackNow();
    if (offAttackHit && !offAttackWait) offhandStrike();

    // attackSwing runs down from 0.9. Below 0.9 the fighter prepares, below 0.4 the blow is armed,
    // and below -0.5 - 10 * attackSpeed the round starts again. At attackSpeed 0.02 that is about
    // 25 updates to the blow and 80 for the round; the speed term adds about 10 updates whatever
    // the speed.
    if (enemyCheck) {
        attackSwing -= attackSpeed;
    } else {
        attackCanHit = false;
        attackSwing = 0.9;
        attackPrep = false;
        attackReset = true;
    }
    if (attackSwing < 0.9) {
        attackReset = false;
        if (!attackHit) attackPrep = true;
    }
    if (attackSwing < 0.4) {
        attackPrep = false;
        // attackCanHit stays set until the round restarts and so limits a round to one blow.
        if (!attackReset && !attackCanHit) {
            attackHit = true;
            attackCanHit = true;
            if (!boss) lunge(16);
        }
    }
    if (attackSwing < 0) attackReset = true;
    if (attackSwing < -0.5 - attackSpeed / 0.1 || !enemyCheck) {
        attackSwing = 0.9;
        attackPrep = false;
        attackReset = true;
        attackCanHit = false;
    }

    if (enemyOffCheck && dualwield) {
        offAttackSwing -= offAttackSpeed;
    } else {
        offAttackSwing = 0.9;
        offAttackPrep = false;
        offAttackHit = false;
        offAttackReset = true;
    }
    if (offAttackSwing < 0.9) {
        offAttackReset = false;
        if (!offAttackHit) offAttackPrep = true;
    }
    if (offAttackSwing < 0.4) {
        offAttackPrep = false;
        // Set again on each update below 0.4; offAttackWait, set by offhandStrike(), keeps this
        // from striking twice.
        if (!offAttackReset) offAttackHit = true;
    }
    // Must follow the test above, which arms the hand below 0 too; clearing it in the same update
    // leaves no second blow before the restart.
    if (offAttackSwing < 0) {
        offAttackWait = false;
        offAttackPrep = false;
        offAttackHit = false;
        offAttackReset = true;
    }
    if (offAttackSwing < -0.5 - offAttackSpeed / 0.1 || !enemyCheck) {
        offAttackSwing = 0.9;
        offAttackPrep = false;
        offAttackWait = false;
        offAttackHit = false;
        offAttackReset = true;
        enemyOffCheck = false;
    }
}

void Combat::attackNow() {
    attackTypes();
    stamFullRegenTimer = 0;
    if (sneakAttack) {
        sneakAttackMelee();
        sneakAttack = false;
    } else if (!noMelee) {
        // Holy blows and super smites of the main hand travel as magic lines of that element.
        if (attackType == "SuperSmite")
            addLine(ArrowDamage, dir, false, "Magic", "SuperSmite", color, false);
        else if (attackType == "Holy")
            addLine(ArrowDamage, dir, false, "Magic", "holy", color, false);
        else
            addLine(ArrowDamage, dir, false, attackType, magicBoltType, color, false);
    }
    clickHit = false;
    attackHit = false;
    ArrowShoot = true;
    if (!noMelee && !boss) lunge(1);
    noMelee = false;
}

// Calls attackTypes() again, so the off hand gets its own outcome and attackType is overwritten.
// Only "Holy" is renamed "Magic" here; a "SuperSmite" keeps its name.
void Combat::offhandStrike() {
    attackTypes();
    stamFullRegenTimer = 0;
    if (!noMelee) {
        if (attackType == "Holy")
            addLine(offArrowDamage, dir, false, "Magic", "holy", offColor, true);
        else
            addLine(offArrowDamage, dir, false, attackType, magicBoltType, offColor, true);
    }
    offAttackWait = true;
    offAttackHit = false;
    noMelee = false;
    if (!boss) lunge(1);
}

// Settles the name and damage of a blow. A network fighter who is not sneaking rolls nothing, so
// attackType and the damages keep the values they already have.
void Combat::attackTypes() {
    if (sneakAttack) {
        attackType = "SneakAttack";
        ArrowDamage = Damage * 3;
        spin = true;
    } else if (!network) {
        const RollRow* hit = nullptr;
        // The first row to succeed ends the search, so a row's real chance shrinks with those
        // above it: behind a lone 1 in 5, another 1 in 5 comes up 16 times in 100.
        for (const RollRow& row : kRoll)
            if (engine::chance(this->*row.chance)) {
                hit = &row;
                break;
            }
        if (hit) {
            attackType = hit->outcome;
            ArrowDamage = hit->damage(Damage, Int);
            offArrowDamage = hit->damage(offDamage, Int);
            spin = true;
        } else if (chargedAttack) {
            attackType = "ChargedHit";
            ArrowDamage = roundHalfUp(Damage + 0.5 * Damage);
            offArrowDamage = roundHalfUp(offDamage + 0.5 * offDamage);
        } else if (clickHit) {
            attackType = "ClickHit";
            ArrowDamage = roundHalfUp(Damage + 0.25 * Damage);
            offArrowDamage = roundHalfUp(offDamage + 0.25 * offDamage);
        } else {
            attackType = "Hit";
            ArrowDamage = Damage;
            offArrowDamage = offDamage;
        }
    }
    // Comes on top of the outcome above and replaces its name: with Damage 12, a "Crit" of 36
    // becomes a "TwoHanded" of 72. The off hand's damage is not doubled.
    if (!network && engine::chance(twoHandBonus)) {
        attackType = "TwoHanded";
        ArrowDamage *= 2;
    }
    chargedAttack = false;
}

// The line does Damage * 4, while attackTypes() set ArrowDamage to Damage * 3. The 25 stamina is
// taken without a test and may leave STAM below 0.
void Combat::sneakAttackMelee() {
    addLine(Damage * 4, dir, false, "SneakAttack", "", 0xFFFFFF, false);
    sneakAttack = false;
    STAM -= 25;
}

void Combat::spinAttack() {
    for (const char* d : {"left", "right", "down", "up"})
        addLine(Damage, d, false, "ClickHit", magicBoltType, color, false);
}

void Combat::addLine(double damage, const std::optional<std::string>& lineDir, bool shield, std::string name,
                     std::optional<std::string> element, std::uint32_t colour, bool flipped) {
    // The line starts half the owner's height above his y: y 100 and height 20 give 90. Without an
    // owner or a scene no line is made.
    engine::Entity* o = fighter();
    if (!o || !scene()) return;
    scene()->create<Melee>(engine::toInt32(o->x), engine::toInt32(o->y - o->height / 2.0), shared_from_this(),
                           damage, lineDir, ownerType, shield, std::move(name), std::move(element), colour,
                           flipped);
}

// A lunge names enemies and players as obstacles besides "solid", where push() names only "solid".
// Without a direction neither moves the owner.
void Combat::lunge(double distance) {
    engine::Entity* o = fighter();
    const auto step = facing::step(dir);
    if (!o || !step) return;
    o->moveTowards(o->x + step->x * distance, o->y + step->y * distance, moveSpeed,
                   {"solid", "enemy", "player"});
}

void Combat::push(const std::optional<std::string>& towards, double distance, double step) {
    engine::Entity* o = fighter();
    const auto unit = facing::step(towards);
    if (!o || !unit) return;
    o->moveTowards(o->x + unit->x * distance, o->y + unit->y * distance, step, {"solid"});
}
