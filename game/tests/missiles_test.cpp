// The missiles and the two small sources: arrows, magic bolts, boss projectiles, the area hit and the
// life-steal orb.
#include <gtest/gtest.h>

#include "FX/BloodPuddle.h"
#include "FX/Gibs.h"
#include "LightingSystem/Lighting.h"
#include "combat_fixture.h"
#include "mechanics/Arrow.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/Projectile.h"
#include "mechanics/healthMod.h"
#include "mechanics/stunAttack.h"

namespace {

using Missiles = CombatFixture;

// The cases differ in the proc name only. All pass 7.0 as the fourth argument, yet the arrow's
// speed comes out as 2 or 2.5, so that argument has no say in it.
TEST_F(Missiles, ArrowSpeedDependsOnTheNameAloneAndItFliesThirtyTwoSteps) {
    struct Case {
        const char* proc;
        double speed, reach;
    };
    const Case cases[] = {{"Hit", 2, 109.2016}, {"Crit", 2.5, 176.2416}, {"", 2.5, 176.2416}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.proc);
        auto a = put<Arrow>(20, 100, 0, 7.0, nullptr, 3, "player", k.proc);
        EXPECT_DOUBLE_EQ(a->speed, k.speed);
        EXPECT_TRUE(SoundPlayer::arrow->playing());
        // The type serves as the arrow's state: it is "arrow" in flight and "arrowhit" once
        // stopped. The count is 33 because 32 updates move it and the next one ends the flight.
        const int stop = framesUntil([&] { return a->type() != "arrow"; }, 100);
        EXPECT_EQ(stop, 33);
        EXPECT_EQ(a->type(), "arrowhit");
        EXPECT_NEAR(a->x - 20, k.reach, 1e-6);
        // The arrow is shot level at angle 0 but still sinks: 3.2 over 32 steps is 0.1 a step on
        // average.
        EXPECT_NEAR(a->y - 100, 3.2, 1e-9);
        EXPECT_TRUE(SoundPlayer::arrowDie->playing());
        EXPECT_FALSE(a->shadow->visible);
        const int gone = framesUntil([&] { return a->scene() == nullptr; }, 100);
        EXPECT_EQ(gone, 40) << "stuck for 40 updates, from its stop on";
        fresh();
    }
}

TEST_F(Missiles, ArrowsStopOnWallsEachOtherAndBoltsButNotWhenSwallowed) {
    // Made in a wall: it stops in its first update, with its sound.
    put<Body>(100, 120, "solid", 40, 40);
    auto walled = put<Arrow>(100, 100, 0, 1, nullptr, 3, "player", "Hit");
    frames(1);
    EXPECT_EQ(walled->type(), "arrowhit");
    // An x of exactly 100 shows that the wall is noticed before the arrow takes its first step.
    EXPECT_DOUBLE_EQ(walled->x, 100);
    EXPECT_TRUE(SoundPlayer::arrowDie->playing());

    // Two arrows of either side stop each other.
    auto a = put<Arrow>(30, 30, 0, 1, nullptr, 3, "player", "Hit");
    // The second arrow starts two pixels to the right and flies at 180, straight at the first, so
    // a single update is enough for them to meet.
    auto b = put<Arrow>(32, 30, 180, 1, nullptr, 3, "enemy", "Hit");
    frames(1);
    EXPECT_EQ(a->type(), "arrowhit");
    EXPECT_EQ(b->type(), "arrowhit");
    // A stuck arrow stops nothing; a flying one passes over it.
    auto over = put<Arrow>(30, 30, 0, 1, nullptr, 3, "player", "Hit");
    frames(1);
    EXPECT_EQ(over->type(), "arrow");

    // Swallowed by a block zone: it stops silently and never becomes "arrowhit".
    fresh();
    Fighter guard = fighter(200, 200, "player");
    // With the heart inactive, only the guard's block is left to answer the arrow, so a plain hit
    // cannot be mistaken for a swallow.
    guard.heart->active = false;
    guard.combat->block = true;
    auto swallowed = put<Arrow>(200, 200, 90, 1, nullptr, 3, "enemy", "Hit");
    // The checks run after every frame, so even a brief change to "arrowhit" would be caught. The
    // loop ends early once the arrow has left the scene, and the 45 frames outlast the 33 an
    // unhindered flight takes.
    for (int i = 0; i < 45 && swallowed->scene(); ++i) {
        frames(1);
        EXPECT_NE(swallowed->type(), "arrowhit");
        EXPECT_FALSE(SoundPlayer::arrowDie->playing());
    }
    EXPECT_TRUE(swallowed->block);

    // Dodged: spent, it flies on.
    Fighter dodger = fighter(100, 100, "enemy");
    dodger.heart->dodge = 100;
    auto dodged = put<Arrow>(100, 94, 0, 1, nullptr, 3, "player", "Hit");
    frames(1);
    // An empty type marks the arrow as spent, while the unset block flag shows that it was not
    // stopped.
    EXPECT_EQ(dodged->type(), "");
    EXPECT_FALSE(dodged->block);
    const double x = dodged->x;
    frames(5);
    // A "Hit" arrow covers 109.2016 in 32 steps, about 3.4 a step, so five frames bring roughly 17
    // pixels and clear the bound of 15.
    EXPECT_GT(dodged->x, x + 15);
    EXPECT_DOUBLE_EQ(dodger.heart->HP, 60);
}

TEST_F(Missiles, BoltGraceAndLife) {
    struct Case {
        const char* name;
        double angle;
        bool aimed;
        int life;
    };
    // The short life of 10 needs two things at once: the bolt is unaimed and its angle is 0 or 1.
    // Aiming at 0 or leaving a bolt unaimed at 180 gives the full 50, so neither condition is
    // enough alone.
    const Case cases[] = {{"aimed up", 90, true, 50},
                          {"heart-made at 0", 0, false, 10},
                          {"heart-made at 1", 1, false, 10},
                          {"aimed exactly right", 0, true, 50},
                          {"unaimed at 180", 180, false, 50}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The speed is 0, so the bolt stays put and meets nothing; its life alone ends it.
        auto b = put<MagicBolt>(100, 100, k.angle, 0, nullptr, 4, "enemy", false, false, "Hit", "magic", 0, 0,
                                0, true, k.aimed);
        EXPECT_EQ(framesUntil([&] { return b->block; }, 100), k.life);
        EXPECT_TRUE(b->bursting());
        EXPECT_EQ(b->layer(), MagicBolt::burstLayer);
        fresh();
    }
}

TEST_F(Missiles, AStraightBoltPassesWallsDuringItsGrace) {
    put<Body>(150, 200, "solid", 200, 200);
    auto b = put<MagicBolt>(100, 100, 0, 1.5, nullptr, 4, "player", false, false, "Hit", "ice", 0, 0, 0, true,
                            true);
    // The wall already lies along the path, yet the bolt bursts only in the 20th frame. The
    // distance fits 19 steps of 2.25, which is 1.5 times the given speed: 19 * 2.25 = 42.75.
    EXPECT_EQ(framesUntil([&] { return b->block; }, 100), 20);
    EXPECT_NEAR(b->x - 100, 42.75, 1e-9);
    frames(5);
    EXPECT_NEAR(b->x - 100, 42.75, 1e-9) << "a bursting bolt stays";
}

TEST_F(Missiles, FireBoltsCarryHalfAndRootsDouble) {
    bool seenRoot = false, seenPlain = false;
    // Whether a fire bolt is a root varies from one construction to the next, so bolts are made
    // until both sorts have turned up. The cap of 40 keeps the loop finite, and the checks after
    // it fail if one sort never came.
    for (int i = 0; i < 40 && !(seenRoot && seenPlain); ++i) {
        MagicBolt fire(0, 0, 90, 1, nullptr, 3, "enemy", false, false, "Hit", "fire");
        // The order of the steps shows in the numbers: 3 halved is 1.5, rounded to 2, and a root
        // doubles that to 4. Doubling before halving would give 3.
        EXPECT_DOUBLE_EQ(fire.Damage, fire.root ? 4 : 2);
        MagicBolt soul(0, 0, 90, 1, nullptr, 3, "enemy", false, false, "lostsoul", "lostsoul");
        EXPECT_DOUBLE_EQ(soul.Damage, 3) << "a lost soul carries its own damage, root or not";
        (fire.root ? seenRoot : seenPlain) = true;
    }
    EXPECT_TRUE(seenRoot);
    EXPECT_TRUE(seenPlain);
}

TEST_F(Missiles, ABurstingBoltStillHurtsAndAnOrbitNeverTimesOut) {
    Fighter f = fighter(100, 100, "enemy");
    auto b = put<MagicBolt>(100, 102, 90, 0, nullptr, 4, "player", false, false, "Hit", "ice");
    // Root is cleared by hand so that the case does not depend on how the bolt was constructed.
    b->root = false;
    b->blocked(); // burst against a wall beside the foe
    frames(1);
    EXPECT_LT(f.heart->HP, 60);

    auto orbit = put<MagicBolt>(50, 50, 0, 1.5, nullptr, 4, "player", false, true, "", "magic");
    put<Body>(50, 50, "solid", 40, 40);
    // 300 frames are far beyond the 50 an ordinary bolt lives, and a solid body sits on the orbit
    // all along. The centre is moved before each frame because the bolt takes its place from it in
    // its update; the last value is 50 + 299 % 7 = 55.
    for (int i = 0; i < 300; ++i) {
        orbit->orbitX = 50 + i % 7;
        orbit->orbitY = 50;
        frames(1);
    }
    EXPECT_FALSE(orbit->block);
    EXPECT_DOUBLE_EQ(orbit->x, 50 + 299 % 7);
    EXPECT_EQ(orbit->layer(), -50 - 4);
}

TEST_F(Missiles, ABoltsLightIsRegisteredThenRemoved) {
    ASSERT_TRUE(world()->lighting);
    auto b = put<MagicBolt>(100, 100, 90, 1, nullptr, 4, "player", false, false, "Hit", "fire", 0xFF6C00);
    // The light is not registered on construction but in the bolt's first update, hence the check
    // on both sides of one frame.
    EXPECT_FALSE(b->addLight);
    frames(1);
    EXPECT_TRUE(b->addLight);
    const auto& lights = world()->lighting->lights;
    EXPECT_NE(std::find(lights.begin(), lights.end(), b->magicLight), lights.end());
    EXPECT_EQ(b->magicLight->color, 0xFF6C00u);
    EXPECT_DOUBLE_EQ(b->magicLight->scale, 0.5);
    b->blocked();
    framesUntil([&] { return b->scene() == nullptr; }, 100);
    // The bolt has left the scene by now, but the test's handle still reaches its light, whose own
    // flag tells that it was given up.
    EXPECT_TRUE(b->magicLight->removed);
}

TEST_F(Missiles, LostSoulsBurstWithoutTheirSummoner) {
    // The null fifth argument is the absent summoner. The given angle is 90, yet the drift checked
    // below is along x, towards the point (200, 100).
    auto soul = put<MagicBolt>(100, 100, 90, 2, nullptr, 4, "enemy", false, false, "lostsoul", "lostsoul", 0,
                               200, 100);
    frames(1);
    EXPECT_TRUE(soul->bursting());
    EXPECT_NEAR(soul->x, 102.5, 1e-9) << "it drifts on while bursting";
}

TEST_F(Missiles, ProjectilesFlyNinetyEightStepsThroughEverything) {
    struct Case {
        const char* kind;
        double reach;
    };
    // The kind sets the pace, while the fourth argument stays 8 throughout: 98 steps of 3.25 make
    // 318.5, and 98 steps of 6.5 make 637. The block flag follows in the 99th update.
    const Case cases[] = {
        {"demiurge", 318.5}, {"Demiurge", 318.5}, {"Leontocephaline", 637}, {"beam_02", 637}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        put<Body>(60, 120, "solid", 40, 40);
        auto p = put<Projectile>(20, 100, 0, 8, nullptr, 5, "enemy", k.kind);
        EXPECT_EQ(p->layer(), -10000);
        EXPECT_EQ(framesUntil([&] { return p->block; }, 200), 99);
        EXPECT_NEAR(p->x - 20, k.reach, 1e-6);
        EXPECT_EQ(framesUntil([&] { return p->scene() == nullptr; }, 100), 11)
            << "its burst frame, then gone";
        fresh();
    }
}

TEST_F(Missiles, ProjectilesHitBehindWallsAndBeamsPassSneakingHeroes) {
    put<Body>(60, 110, "solid", 16, 40);
    Fighter hero = fighter(90, 100, "player");
    auto shot = put<Projectile>(20, 94, 0, 8, nullptr, 5, "enemy");
    // The limit of 40 frames is well under the 99 a free flight takes, so the flag can only come
    // from a hit. The wall at 60 stands before the hero at 90 and does not stop the shot.
    framesUntil([&] { return shot->block; }, 40);
    EXPECT_DOUBLE_EQ(hero.heart->HP, 55);
    EXPECT_EQ(effects("Hit"), 1);
    ASSERT_NE(textOf("5"), nullptr);
    EXPECT_EQ(textOf("5")->cType, 5);

    // The same body in the same place is tried under different types, so the type alone decides:
    // "sneak" and "other" let the beam through, and "player" below stops it.
    for (const char* type : {"sneak", "other"}) {
        SCOPED_TRACE(type);
        fresh();
        put<Body>(60, 100, type, 8, 12);
        auto beam = put<Projectile>(20, 94, 0, 8, nullptr, 5, "enemy", "beam");
        frames(10);
        EXPECT_FALSE(beam->block);
        EXPECT_GT(beam->x, 80);
    }
    fresh();
    put<Body>(60, 100, "player", 8, 12);
    auto beam = put<Projectile>(20, 94, 0, 8, nullptr, 5, "enemy", "beam");
    framesUntil([&] { return beam->block; }, 20);
    EXPECT_LT(beam->x, 70) << "a beam stops at the hero's first touch";
}

TEST_F(Missiles, ASwallowedLeontocephalineShotShowsThreeEffects) {
    Fighter guard = fighter(100, 100, "player");
    guard.heart->active = false;
    guard.combat->block = true;
    // The shot is made right on the guard, so one frame is enough for the block to swallow it.
    put<Projectile>(100, 100, 0, 8, nullptr, 5, "enemy", "Leontocephaline");
    frames(1);
    EXPECT_EQ(effects("Projectile"), 3);
    EXPECT_EQ(effects("Block"), 1);
}

TEST_F(Missiles, AKillingShotBurstsABodyIntoGibsOverBloodRed) {
    // Health of 5 against damage of 10 makes the first hit deadly.
    Fighter f = fighter(100, 100, "player", 5);
    put<Projectile>(100, 94, 0, 8, nullptr, 10, "enemy", "demiurge");
    frames(2);
    EXPECT_TRUE(f.heart->death);
    std::vector<Gibs*> gibs = all<Gibs>();
    ASSERT_EQ(gibs.size(), 1u);
    EXPECT_EQ(gibs[0]->gibType, "projectile");
    std::vector<BloodPuddle*> puddles = all<BloodPuddle>();
    ASSERT_EQ(puddles.size(), 1u);
    EXPECT_EQ(puddles[0]->color, Global::colorBloodRed);
}

TEST_F(Missiles, AnAreaHitHurtsEachFoeOnceUnlessOneTurnsItAway) {
    Fighter a = fighter(90, 100, "enemy"), b = fighter(110, 100, "enemy");
    auto area = put<stunAttack>(100, 95, 10.0, "player", true, "Hit");
    EXPECT_EQ(area->width, 0) << "no extent before its first update";
    frames(19);
    // Both foes drop from 60 to 50, one hit of 10 each, although the area lasts many frames.
    EXPECT_DOUBLE_EQ(a.heart->HP, 50);
    EXPECT_DOUBLE_EQ(b.heart->HP, 50);
    EXPECT_EQ(area->scene(), nullptr) << "gone in its 19th update";

    fresh();
    Fighter c = fighter(90, 100, "enemy"), d = fighter(110, 100, "enemy");
    // Only this foe parries, yet the other keeps its 60 too: one parry spends the whole area, not
    // just the hit on the one who parried.
    c.heart->parry = 100;
    put<stunAttack>(100, 95, 10.0, "player", true, "Hit");
    frames(3);
    EXPECT_DOUBLE_EQ(c.heart->HP, 60);
    EXPECT_DOUBLE_EQ(d.heart->HP, 60) << "spared";

    fresh();
    // The three spin hits come apart in time; each is a source of its own and lands once the one before
    // has left the foe.
    Fighter e = fighter(100, 100, "enemy");
    // A new area comes every 6 frames while each lasts up to 19 updates, so they overlap. The 40
    // frames after the loop let the last one finish, and three hits of 5 bring 60 down to 45.
    for (int i = 0; i < 3; ++i) {
        put<stunAttack>(100, 95, 5.0, "player", false, "SpinHit");
        frames(6);
    }
    frames(40);
    EXPECT_DOUBLE_EQ(e.heart->HP, 45);
}

TEST_F(Missiles, OrbsRideOnPlayerOneOrPlayWhereMade) {
    // The player's position is set before the frame runs, because the riding orb takes it up in
    // its update: it is made at (10, 10) and moves to (150, 112), 8 above the player's y.
    Global::PlayerX = 150, Global::PlayerY = 120;
    auto worth = put<healthMod>(10, 10, 7.0);
    auto empty = put<healthMod>(10, 10, 0.0, true);
    EXPECT_EQ(worth->type(), "HealthMod");
    EXPECT_EQ(empty->type(), "");
    EXPECT_EQ(worth->width, 2);
    frames(1);
    EXPECT_DOUBLE_EQ(worth->x, 150);
    EXPECT_DOUBLE_EQ(worth->y, 112);
    EXPECT_DOUBLE_EQ(empty->x, 10);
    // The added 1 is the frame already run above, so the orb's whole life is 32 updates.
    EXPECT_EQ(1 + framesUntil([&] { return worth->scene() == nullptr; }, 50), 32);
}

} // namespace
