// The attacking companion: the special-attack roll, the swing timers of both hands, the block zone and
// its stamina costs, and the hit line it makes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "combat_fixture.h"
#include "mechanics/Arrow.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/Melee.h"
#include "mechanics/Projectile.h"

namespace {

// Every chance field of the roll at 0.
void noChances(Combat& c) {
    // Zeroing each chance makes a roll predictable: whatever a test sets to 100 afterwards is the
    // only chance left that can come up. The flags sneakAttack, chargedAttack and clickHit are not
    // touched here.
    c.deathStrike = c.superCrit = c.superCleave = c.superSmite = c.crit = c.cleave = c.chop = c.holy = 0;
    c.superProc = c.proc = c.stun = c.lifeSteal = c.twoHandBonus = 0;
}

// Each row builds its own Combat, so a flag or chance forced by one row cannot leak into the next.
// The damages are multiples or sums rounded to whole numbers: SuperCrit gives 5 x 10 = 50 and 5 x
// 4 = 20, while Magic adds Int to both hands, 10 + 3 = 13 and 4 + 3 = 7.
TEST(CombatRoll, EachRowForcedGivesItsOutcomeDamagesAndSpin) {
    struct Case {
        const char* outcome;
        void (*force)(Combat&);
        double main, off;
        bool spin;
    };
    // D 10, O 4, Int 3; the off hand's damage is 99 beforehand, so "unchanged" shows.
    const Case cases[] = {
        {"SneakAttack", [](Combat& c) { c.sneakAttack = true; }, 30, 99, true},
        {"DeathStrike", [](Combat& c) { c.deathStrike = 100; }, 100, 40, true},
        {"SuperCrit", [](Combat& c) { c.superCrit = 100; }, 50, 20, true},
        {"SuperCleave", [](Combat& c) { c.superCleave = 100; }, 40, 16, true},
        {"SuperSmite", [](Combat& c) { c.superSmite = 100; }, 25, 10, true},
        {"Crit", [](Combat& c) { c.crit = 100; }, 30, 12, true},
        {"Cleave", [](Combat& c) { c.cleave = 100; }, 20, 8, true},
        {"Chop", [](Combat& c) { c.chop = 100; }, 10, 4, true},
        {"Holy", [](Combat& c) { c.holy = 100; }, 18, 7, true},
        {"SuperMagic", [](Combat& c) { c.superProc = 100; }, 13, 7, true},
        {"Magic", [](Combat& c) { c.proc = 100; }, 13, 7, true},
        {"Stun", [](Combat& c) { c.stun = 100; }, 10, 4, true},
        {"LifeSteal", [](Combat& c) { c.lifeSteal = 100; }, 4, 2, true},
        {"ChargedHit", [](Combat& c) { c.chargedAttack = true; }, 15, 6, false},
        {"ClickHit", [](Combat& c) { c.clickHit = true; }, 13, 5, false},
        {"Hit", [](Combat&) {}, 10, 4, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.outcome);
        Combat c(0, 0, 10);
        c.offDamage = 4;
        c.Int = 3;
        c.offArrowDamage = 99;
        // Has to come before force(), since it would wipe the 100 that most rows set.
        noChances(c);
        k.force(c);
        c.attackTypes();
        EXPECT_EQ(c.attackType, k.outcome);
        EXPECT_DOUBLE_EQ(c.ArrowDamage, k.main);
        EXPECT_DOUBLE_EQ(c.offArrowDamage, k.off);
        EXPECT_EQ(c.spin, k.spin);
        // Holds for every row, not just ChargedHit: a roll leaves no charge behind, and where
        // ChargedHit won, its 15 is already in ArrowDamage.
        EXPECT_FALSE(c.chargedAttack);
    }
}

// The bonus takes over the outcome's name but multiplies the damage that outcome had already
// produced: a Crit of 30 becomes 60, and a plain hit of 10 becomes 20.
TEST(CombatRoll, TwoHandedBonusDoublesTheMainHandOnTopOfAnyOutcome) {
    struct Case {
        const char* first;
        void (*force)(Combat&);
        double main;
    };
    const Case cases[] = {
        {"Crit", [](Combat& c) { c.crit = 100; }, 60},
        {"Holy", [](Combat& c) { c.holy = 100; }, 36}, // 2 x nearest(17.5)
        {"Hit", [](Combat&) {}, 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        Combat c(0, 0, 10);
        c.offDamage = 4;
        noChances(c);
        // Set after noChances(), which also clears twoHandBonus.
        c.twoHandBonus = 100;
        k.force(c);
        c.attackTypes();
        EXPECT_EQ(c.attackType, "TwoHanded");
        EXPECT_DOUBLE_EQ(c.ArrowDamage, k.main);
    }
}

TEST(CombatRoll, ACritUsesUpTheChargeAndAReplicaKeepsWhatThePeerSet) {
    Combat c(0, 0, 10);
    noChances(c);
    c.crit = 100;
    c.chargedAttack = true;
    c.attackTypes();
    EXPECT_EQ(c.attackType, "Crit");
    // 30 is the plain Crit of 3 x 10. The charge's own factor, 10 to 15 in the table above, is not
    // added on top, yet the charge is still spent.
    EXPECT_DOUBLE_EQ(c.ArrowDamage, 30);
    EXPECT_FALSE(c.chargedAttack);

    // The last argument marks this Combat as a network replica. With crit and twoHandBonus both at
    // 100, a roll that ran would rename the outcome and replace the 77, so unchanged values prove
    // that it did not run.
    Combat replica(0, 0, 10, 100, nullptr, "player", 0.02, 0, true);
    replica.attackType = "Cleave";
    replica.ArrowDamage = 77;
    replica.crit = replica.twoHandBonus = 100;
    replica.attackTypes();
    EXPECT_EQ(replica.attackType, "Cleave");
    EXPECT_DOUBLE_EQ(replica.ArrowDamage, 77);
}

using CombatScene = CombatFixture;

// Counts updates from the start of a swing to three moments: the strike flag going up, the swing
// running out, and the next swing starting at 0.9. The recovery column agrees with 0.9 run down by
// the speed on each update: at 0.04 that is 22.5 steps, so the swing is below zero on update 23.
TEST_F(CombatScene, SwingTimingFollowsTheAttackSpeed) {
    struct Case {
        double speed;
        int flagged, recovery, restart;
    };
    const Case cases[] = {
        {0.02, 25, 45, 80}, {0.04, 13, 23, 45}, {0.08, 7, 12, 28}, {0.128, 4, 8, 21}, {0.256, 2, 4, 16}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.speed);
        Fighter f = fighter(100, 100, "player");
        noChances(*f.combat);
        f.combat->attackSpeed = k.speed;
        f.combat->enemyCheck = true;
        int flagged = 0, recovery = 0, restart = 0, strikes = 0;
        // Ends at the restart or after 100 updates. A swing that never restarts leaves restart at
        // 0 and fails the comparison below instead of looping forever.
        for (int n = 1; n <= 100 && !restart; ++n) {
            frames(1);
            const Combat& c = *f.combat;
            // Adds one for each update that ends with the flag up, so a flag left standing for two
            // updates would count as two strikes.
            strikes += c.attackHit;
            if (!flagged && c.attackHit) flagged = n;
            if (flagged && !recovery && c.attackSwing < 0 && c.attackReset) recovery = n;
            if (recovery && c.attackSwing == 0.9) restart = n;
            // The second condition matters on the first update: there n - 1 is 0, which equals a
            // flagged that has not been set yet.
            if (flagged == n - 1 && flagged) {
                EXPECT_FALSE(c.attackHit) << "performed in the next update";
                EXPECT_TRUE(c.ArrowShoot);
            }
        }
        EXPECT_EQ(flagged, k.flagged);
        EXPECT_EQ(recovery, k.recovery);
        EXPECT_EQ(restart, k.restart);
        EXPECT_EQ(strikes, 1) << "one strike per swing";
        // Removes this row's fighter, so that the next row again has a single one in the scene.
        fresh();
    }
}

// The scene is polled after each frame, and a line lives for several frames, so the same line
// turns up repeatedly. Its meleeCounter is remembered in order to count it once, under the hand
// that flipped tells.
TEST_F(CombatScene, OffHandStrikesOncePerSwingFlippedInItsOwnColour) {
    Fighter f = fighter(100, 100, "player");
    noChances(*f.combat);
    f.combat->dualwield = true;
    f.combat->offDamage = 4;
    f.combat->offColor = 0x123456;
    f.combat->enemyCheck = true;
    std::set<std::int32_t> seen; // by the lines' identities: a freed line's address may come back
    int off = 0, main = 0;
    for (int n = 0; n < 80; ++n) { // one whole main-hand swing
        frames(1);
        for (Melee* m : all<Melee>()) {
            // insert() reports false in second when the number is already in the set, which means
            // this line was counted in an earlier frame.
            if (!seen.insert(m->meleeCounter).second) continue;
            (m->flipped ? off : main)++;
            if (m->flipped) {
                EXPECT_DOUBLE_EQ(m->Damage, 4);
                EXPECT_EQ(m->slash->color, 0x123456u);
            }
        }
    }
    EXPECT_EQ(main, 1);
    EXPECT_EQ(off, 1);
}

// The two hands label the same outcome differently. A SuperSmite of the main hand is a line named
// Magic with the element SuperSmite, while the off hand's keeps the outcome as its name and the
// fighter's own element. Holy replaces the element for both hands, and Crit for neither.
TEST_F(CombatScene, LineNamesAndElementsPerHand) {
    struct Case {
        const char* outcome;
        void (*force)(Combat&);
        bool offHand;
        const char* name;
        const char* element;
    };
    const Case cases[] = {
        {"SuperSmite", [](Combat& c) { c.superSmite = 100; }, false, "Magic", "SuperSmite"},
        {"SuperSmite", [](Combat& c) { c.superSmite = 100; }, true, "SuperSmite", "fire"},
        {"Holy", [](Combat& c) { c.holy = 100; }, false, "Magic", "holy"},
        {"Holy", [](Combat& c) { c.holy = 100; }, true, "Magic", "holy"},
        {"Crit", [](Combat& c) { c.crit = 100; }, false, "Crit", "fire"},
        {"Crit", [](Combat& c) { c.crit = 100; }, true, "Crit", "fire"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.outcome) + (k.offHand ? " off" : " main"));
        Fighter f = fighter(100, 100, "player");
        noChances(*f.combat);
        k.force(*f.combat);
        // A value that no outcome uses, so a row shows whether the outcome replaced the element or
        // left the fighter's own.
        f.combat->magicBoltType = "fire";
        f.combat->dir = "right";
        (k.offHand ? f.combat->offAttackHit : f.combat->attackHit) = true;
        // The strike flag was raised by hand, so one update performs the strike without waiting
        // for a swing to build up.
        frames(1);
        std::vector<Melee*> lines = all<Melee>();
        // Must stop the test on failure, because the checks below index lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->proc, k.name);
        EXPECT_EQ(lines[0]->magicBoltType, k.element);
        EXPECT_EQ(lines[0]->boltType, "") << "a hit line is physical";
        EXPECT_EQ(lines[0]->flipped, k.offHand);
        // The feet are at y 100 and the body is 12 high, so its middle is 100 - 12 / 2 = 94.
        EXPECT_EQ(lines[0]->initialY, 94) << "from the owner's middle";
        fresh();
    }
}

TEST_F(CombatScene, RangedShotSneakStrikeAndAStillFacing) {
    Fighter f = fighter(100, 100, "player");
    noChances(*f.combat);
    // A ranged shot: the roll and ArrowShoot, no line, no lunge.
    f.combat->dir = "right";
    // Both flags go up together: attackHit makes the strike due and noMelee turns it into a shot.
    // The update uses up noMelee, so the next strike in this test makes a line again.
    f.combat->noMelee = f.combat->attackHit = true;
    frames(1);
    EXPECT_TRUE(f.combat->ArrowShoot);
    EXPECT_FALSE(f.combat->noMelee);
    EXPECT_EQ(count<Melee>(), 0);
    EXPECT_DOUBLE_EQ(f.body->x, 100);

    // The sneak strike: D x 4 though the roll says D x 3, and 25 stamina.
    f.combat->sneakAttack = f.combat->attackHit = true;
    // Read after the shot and just before the strike, so the difference holds this one update
    // only.
    const double stam = f.combat->STAM;
    frames(1);
    ASSERT_EQ(count<Melee>(), 1);
    Melee& line = *all<Melee>()[0];
    EXPECT_EQ(line.proc, "SneakAttack");
    EXPECT_DOUBLE_EQ(line.Damage, 40);
    // The two numbers differ on purpose: the line carries 4 x 10, while ArrowDamage keeps the
    // roll's 3 x 10.
    EXPECT_DOUBLE_EQ(f.combat->ArrowDamage, 30);
    EXPECT_DOUBLE_EQ(f.combat->STAM, stam - 25) << "no regeneration while a strike is due";
    EXPECT_DOUBLE_EQ(f.body->x, 101) << "the strike's 1 px lunge";

    // "combat" as the facing: no lunge, the zone stays 8 by 8, the line stays where it spawned.
    Fighter still = fighter(50, 50, "player");
    // No dir is set on this fighter, so it strikes with the facing it was built with.
    still.combat->attackHit = true;
    frames(1);
    EXPECT_DOUBLE_EQ(still.body->x, 50);
    EXPECT_EQ(still.combat->width, 8);
    EXPECT_EQ(still.combat->height, 8);
    Melee* spawned = nullptr;
    // The first fighter's line from the sneak strike is still in the scene, so the new one is
    // picked by where it started.
    for (Melee* m : all<Melee>())
        if (m->initialX == 50) spawned = m;
    ASSERT_NE(spawned, nullptr);
    frames(5);
    EXPECT_DOUBLE_EQ(spawned->x, 50);
    EXPECT_DOUBLE_EQ(spawned->y, 44);
}

// Blocking: the zone swallows the other side's sources, at a stamina cost set by armour.
TEST_F(CombatScene, BlockCostsByKindAndArmour) {
    struct Case {
        const char* kind;
        double damage;
        int armor;
        double cost;
        double startStam;
    };
    // More armour makes a block cheaper: the same 30-damage melee costs 35 at armour 40 and 33 at
    // 250. In the last row stamina starts at -10.75, regenerates to -10 and stays there, yet the
    // source is still swallowed.
    const Case cases[] = {
        {"melee", 30, 40, 35, 100},    {"melee", 30, 250, 33, 100},   {"arrow", 10, 7, 12, 100},
        {"magicbolt", 10, 7, 11, 100}, {"projectile", 10, 7, 6, 100}, {"projectile", 3, 20, 1, 100},
        {"arrow", 2, 20, 5, 100},      {"melee", 30, 40, 0, -10.75}, // nothing taken at 0 or less
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + " " + std::to_string(k.armor));
        Fighter f = fighter(100, 100, "player");
        f.heart->active = false; // the zone alone meets the source
        f.combat->armor = k.armor;
        f.combat->STAM = k.startStam;
        f.combat->block = true;
        // The common base lets the checks below treat the four kinds alike, reaching the collision
        // type through entity().
        std::shared_ptr<DamageSource> src;
        const std::string kind = k.kind;
        if (kind == "melee")
            src = put<Melee>(100, 100, nullptr, k.damage, "", "enemy");
        else if (kind == "arrow")
            src = put<Arrow>(100, 100, 0, 1, nullptr, k.damage, "enemy", "Hit");
        else if (kind == "magicbolt")
            src = put<MagicBolt>(100, 100, 90, 1, nullptr, 1, "enemy");
        else
            src = put<Projectile>(100, 100, 0, 1, nullptr, k.damage, "enemy");
        // The bolt above is built with a damage of 1, so the row's value is written here for all
        // kinds before the zone meets the source.
        src->Damage = k.damage;
        frames(1);
        // Full regeneration ran first: from 100 it holds at 100; from below it adds 0.75.
        const double before = std::min(k.startStam + 0.75, 100.0);
        EXPECT_NEAR(f.combat->STAM, before - k.cost, 1e-9);
        // An empty type takes the source out of collisions, so it can hit nothing after the block.
        EXPECT_EQ(src->entity().type(), "") << "swallowed";
        EXPECT_TRUE(f.combat->blockedAttack);
        EXPECT_EQ(f.combat->type(), "block");
        EXPECT_DOUBLE_EQ(f.combat->stamFullRegenTimer, 0);
        fresh();
    }
}

// The whole chain: a blocked melee line makes the blocker answer with a hidden line of damage 0,
// which travels right from the zone and stuns the enemy it meets.
TEST_F(CombatScene, ARiposteStunsTheStrikerForFiftyUpdatesWithoutHarm) {
    Fighter hero = fighter(100, 100, "player");
    Fighter foe = fighter(112, 100, "enemy");
    hero.combat->block = true;
    hero.combat->dir = "right";
    frames(1); // the zone takes its shape: 104..108 across
    // Placed only after the frame that shaped the zone. It has no owner, so the foe is stunned
    // because it stands in the answer's path, not because it struck.
    auto struck = put<Melee>(108, 94, nullptr, 30, "", "enemy", false, "Hit");
    frames(1);
    EXPECT_EQ(struck->type(), "");
    EXPECT_DOUBLE_EQ(hero.heart->HP, 60);
    std::shared_ptr<Melee> riposte;
    // shared() yields an owning pointer, so the line can still be read once the scene drops it.
    for (Melee* m : all<Melee>())
        if (m->shield) riposte = std::static_pointer_cast<Melee>(scene()->shared(m));
    ASSERT_TRUE(riposte);
    EXPECT_FALSE(riposte->visible);
    EXPECT_DOUBLE_EQ(riposte->Damage, 0);
    framesUntil([&] { return foe.heart->stunned; }, 12);
    // framesUntil() does not fail by itself when the limit runs out; it returns limit + 1. The
    // stun therefore has to be checked here before its length is measured.
    ASSERT_TRUE(foe.heart->stunned);
    EXPECT_TRUE(foe.heart->noDamage);
    EXPECT_DOUBLE_EQ(foe.heart->HP, 60);
    EXPECT_EQ(framesUntil([&] { return !foe.heart->stunned; }), 50);
}

// Both sources are of the same side and stand on the same spot; they differ in kind and owner. The
// bolt carries the fighter's body as its owner and passes, so the side alone does not decide.
TEST_F(CombatScene, AZoneTakesNoSourceOfItsOwnFighter) {
    Fighter f = fighter(100, 100, "player");
    f.heart->active = false;
    f.combat->block = true;
    auto bolt = put<MagicBolt>(100, 100, 90, 1, f.body, 10, "other");
    auto foreign = put<Arrow>(100, 100, 90, 1, nullptr, 10, "other", "Hit");
    frames(1);
    EXPECT_EQ(bolt->type(), "magicbolt") << "its own bolt is not swallowed";
    EXPECT_EQ(foreign->type(), "") << "another's is";
}

TEST_F(CombatScene, OnlyPlayerOnesLocalCompanionsWriteTheSheet) {
    struct Case {
        const char* name;
        bool network, player2;
        const char* side;
        bool writes;
    };
    const Case cases[] = {{"local hero", false, false, "player", true},
                          {"replica", true, false, "player", false},
                          {"player 2", false, true, "player", false},
                          {"enemy", false, false, "enemy", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // These are statics that outlive fresh(), so each row resets them to a value that neither
        // 42 nor 50 can be mistaken for.
        PlayerStats::Health = PlayerStats::Stam = -1;
        // The body is of type "player" even in the enemy row, so it is the side given to the
        // companions that keeps the sheet unwritten.
        auto body = put<Body>(100, 100, "player");
        auto heart = put<Heart>(100, 100, body, 8, 12, 42, k.side, 0, k.network);
        heart->player2 = k.player2;
        auto combat = put<Combat>(100, 100, 10.0, 50.0, body, k.side, 0.02, 0.0, k.network);
        combat->player2 = k.player2;
        frames(1);
        // Compares two truths, so a row fails both when a value that should be written is missing
        // and when one that should not be written appears.
        EXPECT_EQ(PlayerStats::Health == 42, k.writes);
        EXPECT_EQ(PlayerStats::Stam == 50, k.writes);
        fresh();
    }
}

TEST_F(CombatScene, HitLineSweepsUnderAnAnchoredPicture) {
    struct Case {
        const char* dir;
        double dx, dy;      // line travel per update
        double px, py;      // picture start from the spawn point
        int w, h;           // line box
        double angle, turn; // picture
    };
    const Case cases[] = {{"left", -2.5, 0, -10, -6, 2, 24, 90, 1},
                          {"right", 2.5, 0, 8, 0, 2, 24, -90, -1},
                          {"down", 0, 2.5, 0, 8, 24, 2, 180, 0},
                          {"up", 0, -2.5, 0, -8, 24, 2, 0, 0},
                          {"combat", 0, 0, 0, 0, 8, 8, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dir);
        auto line = put<Melee>(100, 100, nullptr, 5, k.dir, "player", false, "Hit");
        EXPECT_EQ(line->width, k.w);
        EXPECT_EQ(line->height, k.h);
        EXPECT_DOUBLE_EQ(line->slash->angle, k.angle);
        EXPECT_TRUE(line->visible);
        EXPECT_TRUE(SoundPlayer::slash->playing());
        frames(1);
        // Turns the travel into a unit step, -1, 0 or 1 per axis, because the picture moves 1 px
        // for every 2.5 px of the line.
        const double ux = k.dx / 2.5, uy = k.dy / 2.5;
        EXPECT_DOUBLE_EQ(line->x, 100 + k.dx);
        EXPECT_DOUBLE_EQ(line->y, 100 + k.dy);
        // The picture is drawn from the line's position: it stands 1 px out from its anchor.
        EXPECT_DOUBLE_EQ(line->x + line->slash->x, 100 + k.px + ux);
        EXPECT_DOUBLE_EQ(line->y + line->slash->y, 100 + k.py + uy);
        EXPECT_DOUBLE_EQ(line->slash->angle, k.angle + k.turn);
        EXPECT_EQ(line->layer(), engine::toInt32(-line->y - 15));
        // One frame has already run above, hence the 1 +. The shared pointer keeps the line
        // readable after it has left the scene.
        const int gone = 1 + framesUntil([&] { return line->scene() == nullptr; });
        EXPECT_EQ(gone, 12);
        // The line moves on its last update too: 12 x 2.5 = 30 px from the spawn point, or 0 for
        // "combat".
        EXPECT_DOUBLE_EQ(std::hypot(line->x - 100, line->y - 100), std::hypot(k.dx, k.dy) * 12);
    }
}

TEST_F(CombatScene, HiddenAndChargedLines) {
    auto riposte = put<Melee>(100, 100, nullptr, 0, "up", "player", true);
    auto click = put<Melee>(100, 100, nullptr, 5, "up", "player", false, "ClickHit");
    auto charged = put<Melee>(100, 100, nullptr, 5, "up", "player", false, "ChargedHit");
    EXPECT_FALSE(riposte->visible);
    EXPECT_FALSE(click->visible);
    EXPECT_TRUE(charged->visible);
    frames(1);
    // A charged line has a fixed layer instead of the one worked out from y. It is checked after
    // an update, since that is when the other lines' layer follows their position.
    EXPECT_EQ(charged->layer(), Melee::chargedLayer);
}

} // namespace
