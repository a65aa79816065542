// The hit-receiving companion: which source it takes, mitigation and damage, finishing blows, the hit
// window, the defensive outcomes and their show, the on-hit rules by name and element, roots and stuns.
#include <gtest/gtest.h>

#include "FX/BloodPuddle.h"
#include "FX/FootPrint.h"
#include "FX/Gibs.h"
#include "combat_fixture.h"
#include "mechanics/Arrow.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/Melee.h"
#include "mechanics/healthMod.h"
#include "mechanics/stunAttack.h"

namespace {

// The helpers put a foe at (100, 100) and a strike at (100, 94), where the two overlap. The
// strikes have no owner and belong to the player's side by default, so neither the own-fighter
// rule nor the same-side rule turns them away. Nothing lands until the next frames() call, which
// leaves a test time to change the heart or the strike first.
class HeartTest : public CombatFixture {
  protected:
    // A foe standing at (100, 100) with its body, heart and combat.
    Fighter foe(double hp = 60, int armor = 0) { return fighter(100, 100, "enemy", hp, armor); }
    // A still hit line of the hero's side over the foe's body.
    std::shared_ptr<Melee> line(double damage, const std::string& name = "Hit",
                                const std::string& element = "", const std::string& side = "player") {
        return put<Melee>(100, 94, nullptr, damage, "", side, false, name, element);
    }
    // A bolt over the foe's body that never roots.
    std::shared_ptr<MagicBolt> bolt(double damage, const std::string& element,
                                    const std::string& name = "Hit", double angle = 90) {
        auto b = put<MagicBolt>(100, 94, angle, 0, nullptr, damage, "player", false, false, name, element);
        b->root = false;
        b->Damage = damage;
        return b;
    }
};

// The armour works as a percentage and the result is rounded: 7 against 50 leaves 3.5, dealt as 4.
// Against 100 or 250 nothing would be left, so 1 is dealt, and a plain 0 is raised to 1 too. A
// fraction gets no such lift: 0.4 is dealt as 0, while 2.5 becomes 3.
TEST_F(HeartTest, DamageAfterArmourIsRoundedAndNeverBelowOneUnlessAFraction) {
    struct Case {
        double damage;
        int armor;
        double dealt;
    };
    // Armour from 50 always cuts; 100 or more leaves 1.
    const Case cases[] = {{7, 0, 7}, {7, 50, 4},  {7, 100, 1}, {7, 250, 1},
                          {0, 0, 1}, {0.4, 0, 0}, {2.5, 0, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.damage) + " vs " + std::to_string(k.armor));
        Fighter f = foe(60, k.armor);
        line(k.damage);
        frames(1);
        EXPECT_DOUBLE_EQ(f.heart->HP, 60 - k.dealt);
        EXPECT_EQ(effects("Armor") > 0, k.armor > 0);
        fresh();
    }
}

TEST_F(HeartTest, ArmourTenCutsATenthWhenItTriggers) {
    Fighter f = foe(1000, 10);
    int cut = 0, whole = 0;
    // At armour 10 the cut happens at random, so strikes are repeated until both outcomes have
    // been seen, at most 60 times. Even 60 full hits take 420 of the 1000 hit points, so the foe
    // cannot die on the way.
    for (int i = 0; i < 60 && (!cut || !whole); ++i) {
        const double hp = f.heart->HP;
        const int armourEffects = effects("Armor");
        auto l = line(7);
        frames(6); // past the hit window
        const double lost = hp - f.heart->HP;
        if (effects("Armor") > armourEffects) {
            EXPECT_DOUBLE_EQ(lost, 6) << "6.3 rounds to 6";
            ++cut;
        } else {
            EXPECT_DOUBLE_EQ(lost, 7);
            ++whole;
        }
        scene()->remove(l);
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(whole, 0);
}

TEST_F(HeartTest, ChoosesOneCandidateAnUpdateArrowFirst) {
    Fighter f = foe();
    // Both sources lie over the foe in the same update, but one is taken: 60 - 7 = 53. The line is
    // not lost, since it still lies there when the window closes, and 53 - 5 = 48.
    line(5);
    put<Arrow>(100, 94, 90, 1, nullptr, 7, "player", "Hit");
    frames(1);
    EXPECT_DOUBLE_EQ(f.heart->HP, 53) << "the arrow";
    EXPECT_EQ(framesUntil([&] { return f.heart->HP == 48; }, 10), 5) << "the line once the window closes";

    // An own-side candidate is rejected and hides the rest for that update.
    Fighter g = fighter(200, 100, "enemy");
    auto own = put<Arrow>(200, 94, 90, 1, nullptr, 7, "enemy", "Hit");
    put<Melee>(200, 94, nullptr, 5, "", "player", false, "Hit");
    frames(1);
    EXPECT_DOUBLE_EQ(g.heart->HP, 60);
    own->setType("");
    frames(1);
    EXPECT_DOUBLE_EQ(g.heart->HP, 55);
}

TEST_F(HeartTest, TheLastIdentityIsIgnoredAndANewHeartTakesIdentityZero) {
    Fighter f = foe();
    auto l = line(5);
    // The heart remembers the identity of the last source it took. The line keeps its identity, so
    // it costs 5 once and nothing more while it goes on lying there.
    frames(11); // the window has long closed; the line still lies over the foe
    EXPECT_DOUBLE_EQ(f.heart->HP, 55);

    Fighter g = fighter(200, 100, "enemy");
    auto zero = put<Melee>(200, 94, nullptr, 5, "", "player", false, "Hit");
    zero->meleeCounter = 0;
    frames(1);
    EXPECT_DOUBLE_EQ(g.heart->HP, 55);
}

TEST_F(HeartTest, HitWindowLengthByOutcome) {
    struct Case {
        const char* name;
        void (*set)(Heart&);
        const char* firstName;
        int secondLands; // the update a second source lands in
    };
    const Case cases[] = {
        {"landed Hit", [](Heart&) {}, "Hit", 6},
        {"Parry", [](Heart& h) { h.parry = 100; }, "Hit", 2},
        {"Block", [](Heart& h) { h.block = 100; }, "Hit", 2},
        {"Dodge", [](Heart& h) { h.dodge = 100; }, "Hit", 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fighter f = foe();
        k.set(*f.heart);
        // The arrow is taken before the line, so it meets the outcome under test, and the line is
        // the second source whose landing is timed.
        put<Arrow>(100, 94, 90, 1, nullptr, 7, "player", k.firstName);
        line(5);
        frames(1);
        f.heart->parry = f.heart->block = f.heart->dodge = 0;
        const double hp = f.heart->HP;
        // The update that took the arrow counts as the first. A result of 6 means the line waited
        // five updates for the window to close; 2 means that a parry or block opened none and the
        // line landed in the very next update.
        EXPECT_EQ(1 + framesUntil([&] { return f.heart->HP == hp - 5; }, 10), k.secondLands);
        fresh();
    }
}

TEST_F(HeartTest, AMagicBlowsFollowUpBoltLandsTwoUpdatesLater) {
    Fighter f = foe(1000);
    line(10, "Magic", "magic");
    frames(1);
    EXPECT_DOUBLE_EQ(f.heart->HP, 990);
    // This small counter closes the window early, so the follow-up bolt lands in update 3, where
    // an ordinary hit would hold it off until update 6.
    EXPECT_DOUBLE_EQ(f.heart->hitCounter, 0.1);
    std::vector<MagicBolt*> bolts = all<MagicBolt>();
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->proc, "Proc");
    EXPECT_DOUBLE_EQ(bolts[0]->angle, 1);
    EXPECT_EQ(bolts[0]->boltType, "magic");
    EXPECT_EQ(f.heart->gibType, "magic");
    EXPECT_EQ(1 + framesUntil([&] { return f.heart->HP < 990; }, 10), 3);
}

TEST_F(HeartTest, FinishingBlows) {
    struct Case {
        const char* name;
        double hp, damage;
        bool boss;
        bool burst;
        double hpAfter;
        bool deadAtOnce;
    };
    // In these rows a Crit that exceeds the hit points bursts the foe: 20 against 10 does, 10
    // against 10 does not. A boss is spared the burst, but its hit points still stop at 0, whereas
    // Hit and ClickHit run on to -10. Without a burst, death is noticed in the following update.
    const Case cases[] = {
        {"Crit", 10, 20, false, true, 0, true},         {"Crit", 10, 20, true, false, 0, false},
        {"Hit", 10, 20, false, false, -10, false},      {"Crit", 10, 10, false, false, 0, false},
        {"ClickHit", 10, 20, false, false, -10, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + (k.boss ? " boss" : ""));
        Fighter f = foe(k.hp);
        f.heart->miniBoss = k.boss;
        line(k.damage, k.name);
        frames(1);
        EXPECT_DOUBLE_EQ(f.heart->HP, k.hpAfter);
        EXPECT_EQ(count<Gibs>(), k.burst ? 1 : 0);
        EXPECT_EQ(f.heart->visibleDeath, !k.burst);
        EXPECT_EQ(f.heart->death, k.deadAtOnce);
        frames(1);
        EXPECT_TRUE(f.heart->death) << "the next update finds the hit points gone";
        fresh();
    }
}

TEST_F(HeartTest, HolyStunsAndMagicArmourEndsStunAndRoot) {
    Fighter f = foe();
    bolt(10, "holy");
    frames(1);
    EXPECT_TRUE(f.heart->stunned);
    EXPECT_DOUBLE_EQ(f.heart->HP, 50);
    EXPECT_EQ(effects("Phase"), 0);

    Fighter g = fighter(200, 100, "enemy");
    g.heart->magicArmor = 50;
    g.heart->stunned = true;
    // Leaves the stun far from over, so that it has to be the magic armour that ends it. The
    // armour also halves the bolt, 10 to 5, which gives 60 - 5 = 55.
    g.heart->statusCounter = 5;
    auto ice = put<MagicBolt>(200, 94, 90, 0, nullptr, 10, "player", false, false, "Hit", "ice");
    ice->root = true;
    ice->Damage = 10;
    frames(1);
    EXPECT_FALSE(g.heart->stunned);
    EXPECT_FALSE(ice->root);
    EXPECT_FALSE(g.heart->root->visible);
    EXPECT_DOUBLE_EQ(g.heart->HP, 55);
    EXPECT_EQ(effects("Phase"), 1);
}

TEST_F(HeartTest, AParriedBoltLeavesTheNextArrowToMagicArmour) {
    Fighter f = foe();
    f.heart->parry = 100;
    f.heart->magicArmor = 50;
    auto b = bolt(10, "magic");
    frames(1);
    EXPECT_EQ(b->type(), "");
    // The parried bolt is spent but leaves the magic mark set, and as a parry opens no window the
    // next source can land at once. That arrow is then treated as magic: magic armour 50 halves
    // its 10 and the foe drops to 55, not 50.
    EXPECT_TRUE(f.heart->magichit);
    EXPECT_FALSE(f.heart->hit);
    f.heart->parry = 0;
    const int phases = effects("Phase");
    put<Arrow>(100, 94, 90, 1, nullptr, 10, "player", "Crit");
    frames(1);
    EXPECT_DOUBLE_EQ(f.heart->HP, 55);
    EXPECT_EQ(effects("Phase"), phases + 1);
}

TEST_F(HeartTest, TurnedAwayOutcomesShowTheirTextEffectAndColour) {
    struct Case {
        const char* outcome;
        std::int32_t Heart::*chance;
        const char* text;
        int kind;
        std::uint32_t colour;
        bool window, shown, sourceBlocked;
    };
    const Case cases[] = {
        {"Dodge", &Heart::dodge, nullptr, 0, 0x000000, true, false, false},
        {"Phase", &Heart::phase, "Phase", 6, Global::colorghostBlue, true, false, false},
        {"Parry", &Heart::parry, "Parry", -2, 0xFFFFFF, false, true, true},
        {"Block", &Heart::block, "Block", -2, 0xFFFFFF, false, true, true},
        {"Regen", &Heart::regen, "Regen", 7, Global::colorGreen, true, false, true},
        {"Buff", &Heart::buff, "Buff", 4, Global::colorGold, true, true, true},
        {"Berserk", &Heart::berserk, "Berserk", 5, Global::colorBloodRed, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.outcome);
        Fighter f = foe();
        f.heart->color = 0x123456;
        (*f.heart).*k.chance = 100;
        auto l = line(5);
        frames(1);
        EXPECT_EQ(f.heart->attackType, k.outcome);
        EXPECT_DOUBLE_EQ(f.heart->HP, 60);
        EXPECT_EQ(effects(k.outcome), 1);
        if (k.text) {
            const CombatText* t = textOf(k.text);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->cType, k.kind);
        } else {
            EXPECT_TRUE(texts().empty());
        }
        EXPECT_EQ(f.heart->color, k.colour);
        EXPECT_EQ(f.heart->hit, k.window);
        EXPECT_EQ(f.body->visible, k.shown);
        EXPECT_EQ(l->type(), "") << "turned away: spent";
        EXPECT_EQ(l->block, k.sourceBlocked);
        fresh();
    }
}

TEST_F(HeartTest, TheOpenWindowHealsARegenAndDriftsAStunnedOwnerAway) {
    Fighter f = foe(50);
    f.heart->MaxHP = 60;
    f.heart->regen = 100;
    line(5);
    frames(1);
    f.heart->regen = 0;
    frames(5); // the window's five updates
    EXPECT_NEAR(f.heart->HP, 53, 1e-9) << "5 % of MaxHP";
    EXPECT_FALSE(f.heart->hit);

    Fighter g = fighter(200, 100, "enemy");
    g.heart->stunned = true;
    g.heart->statusCounter = 5;
    put<Melee>(200, 94, nullptr, 5, "right", "player", false, "Hit");
    frames(1);
    EXPECT_EQ(g.heart->collidedDir, "right");
    frames(5);
    const double pushed = g.body->x;
    EXPECT_GE(pushed, 201)
        << "0.32 px an update for the window's five updates: 1.6 px, moved in whole pixels";
    EXPECT_LE(pushed, 202);
    frames(10);
    EXPECT_DOUBLE_EQ(g.body->x, pushed) << "no push once the window has closed";
}

TEST_F(HeartTest, PlayerTwosBarShowsWhileHurt) {
    Fighter f = fighter(100, 100, "player", 40);
    f.heart->player2 = true;
    frames(1);
    EXPECT_FALSE(f.heart->healthBar->visible);
    f.heart->HP = 20;
    frames(1);
    EXPECT_TRUE(f.heart->healthBar->visible);
    EXPECT_TRUE(f.heart->healthBarBack->visible);
    // With 20 of 40 hit points the bar is 23 * 0.5 + 1 = 12.5 pixels wide; multiplying the scale
    // by 24 turns it into pixels. The last part sets the maximum to 0, where no such share can be
    // worked out.
    EXPECT_DOUBLE_EQ(f.heart->healthBar->scaleX * 24, 23 * 0.5 + 1);
    f.heart->MaxHP = 0;
    frames(1);
    EXPECT_FALSE(f.heart->healthBar->visible) << "no bar without a maximum";
}

TEST_F(HeartTest, BuffAndBerserkRunEightHundredAndOneUpdates) {
    Fighter f = foe();
    // The old values are set too because they are what the buff puts back when it ends, 20 and 5
    // in place of 75.
    f.heart->armor = f.heart->OldArmor = 20;
    f.heart->magicArmor = f.heart->OldMagicArmor = 5;
    f.heart->buff = 100;
    line(5);
    frames(1);
    f.heart->buff = 0;
    EXPECT_DOUBLE_EQ(f.heart->armor, 75);
    EXPECT_DOUBLE_EQ(f.heart->magicArmor, 75);
    frames(800);
    EXPECT_DOUBLE_EQ(f.heart->armor, 75);
    EXPECT_TRUE(f.heart->aura->visible);
    frames(1);
    EXPECT_DOUBLE_EQ(f.heart->armor, 20);
    EXPECT_DOUBLE_EQ(f.heart->magicArmor, 5);
    EXPECT_FALSE(f.heart->aura->visible);

    Fighter g = fighter(200, 100, "enemy", 30);
    g.heart->berserk = 100;
    put<Melee>(200, 94, nullptr, 5, "", "player", false, "Hit");
    frames(1);
    g.heart->berserk = 0;
    frames(801);
    // Berserk restores 0.01 an update: 30 + 801 * 0.01 = 38.01. The strike itself was turned away
    // and cost nothing.
    EXPECT_NEAR(g.heart->HP, 38.01, 1e-9);
    EXPECT_DOUBLE_EQ(g.heart->berserkCounter, 0);
}

TEST_F(HeartTest, NameRulesShowTextsAndTimers) {
    struct Case {
        const char* name;
        double hp, damage;
        const char* text;
        int kind;
        const char* effect;
        int effectCount;
        double hpAfter, status;
    };
    // Chop deals 18 for a damage of 10 against 83 hit points, leaving 65, and its text shows the
    // damage dealt, not the damage given.
    const Case cases[] = {
        {"Chop", 83, 10, "18 Chop!", 8, "Chop", 1, 65, 3},
        {"Crit", 60, 10, "10 Crit!", 12, "Crit", 1, 50, 3},
        {"SuperCrit", 60, 10, "10 SuperCrit!", 12, "Crit", 2, 50, 3},
        {"SneakAttack", 60, 10, "10 Surprise!", 12, "SneakAttack", 4, 50, 2},
        {"DeathStrike", 60, 10, "10 DeathStrike!", 12, "SneakAttack", 4, 50, 2},
        {"Cleave", 60, 10, "10 Cleave", 4, "Cleave", 1, 50, 3},
        {"TwoHanded", 60, 10, "10 Smash!", 12, "Cleave", 1, 50, 3},
        {"ChargedHit", 60, 10, "10!", 6, "ChargedHit", 1, 50, 2.5},
        {"ClickHit", 60, 10, "10", 10, "ClickHit", 1, 50, 3},
        {"Hit", 60, 10, "10", -1, "Hit", 1, 50, 3},
        {"Stun", 60, 10, "10", 11, "Stun", 1, 50, 20},
        {"LifeSteal", 60, 10, "10 LifeSteal", 7, nullptr, 0, 50, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fighter f = foe(k.hp);
        line(k.damage, k.name);
        frames(1);
        const CombatText* t = textOf(k.text);
        ASSERT_NE(t, nullptr) << texts().size();
        EXPECT_EQ(t->cType, k.kind);
        if (k.effect) {
            EXPECT_EQ(effects(k.effect), k.effectCount);
        }
        EXPECT_DOUBLE_EQ(f.heart->HP, k.hpAfter);
        EXPECT_DOUBLE_EQ(f.heart->statusCounter, k.status);
        fresh();
    }
}

// The timer counts down 0.1 an update, so 20 lasts 200 updates. A fire bolt named Stun first gets
// that 20 and then the 4 of its element, and the later write decides: 40 updates. A plain Hit
// leaves 3, or 30 updates.
TEST_F(HeartTest, StunLengthsFollowTheLastRuleThatWroteTheTimer) {
    struct Case {
        const char* name;
        bool useBolt;
        const char* element;
        int lasts;
        bool stunned;
    };
    const Case cases[] = {
        {"Stun", false, "", 200, true}, {"Stun", true, "fire", 40, true}, {"Hit", false, "", 30, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + " " + k.element);
        Fighter f = foe(1000);
        if (k.useBolt)
            bolt(10, k.element, k.name, 0); // a still bolt: it makes no burst
        else
            line(10, k.name);
        frames(1);
        EXPECT_EQ(f.heart->stunned, k.stunned);
        f.heart->stunned = true; // follow the timer alone
        EXPECT_EQ(framesUntil([&] { return !f.heart->stunned; }), k.lasts);
        fresh();
    }
}

TEST_F(HeartTest, ElementBurstsAndRoots) {
    struct Case {
        const char* element;
        bool root;
        double angle;
        int bolts;        // bolts made by the landing
        bool rootPicture; // a root picture shows and hides the owner
        double status;
    };
    // A bolt with an angle bursts: fire and poison make 4, lightning and chaos 3. The same fire
    // bolt at angle 0 makes none. Rooting changes the count for fire, to 12, but not for poison,
    // while rooting ice and magic show a root picture instead.
    const Case cases[] = {
        {"fire", false, 90, 4, false, 4},      {"poison", false, 90, 4, false, 4},
        {"lightning", false, 90, 3, false, 2}, {"chaos", false, 90, 3, false, 2},
        {"fire", false, 0, 0, false, 4},       {"ice", false, 90, 0, false, 10},
        {"ice", true, 90, 0, true, 10},        {"magic", true, 90, 0, true, 8},
        {"fire", true, 90, 12, false, 1},      {"poison", true, 90, 4, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.element) + (k.root ? " root" : "") + " at " + std::to_string(k.angle));
        Fighter f = foe(1000);
        auto b = bolt(10, k.element, "Hit", k.angle);
        b->root = k.root;
        frames(1);
        EXPECT_EQ(count<MagicBolt>() - 1, k.bolts);
        for (MagicBolt* m : all<MagicBolt>())
            if (m != b.get()) {
                // Angle 0 is what stops a chain reaction: as the row for fire at angle 0 shows,
                // such bolts burst no further when they land.
                EXPECT_DOUBLE_EQ(m->angle, 0);
                EXPECT_FALSE(m->combo);
            }
        EXPECT_EQ(f.heart->root->visible, k.rootPicture);
        EXPECT_DOUBLE_EQ(f.heart->statusCounter, k.status);
        if (k.root) {
            EXPECT_TRUE(f.heart->stunned);
        }
        frames(1);
        EXPECT_EQ(f.body->visible, !k.rootPicture);
        fresh();
    }
}

TEST_F(HeartTest, AMagicFireLinesChainEnds) {
    // So many hit points keep the foe alive through the whole chain: the line makes a follow-up
    // bolt with a small angle, that bolt bursts, and the pieces have angle 0 and make nothing
    // more.
    Fighter f = foe(100000);
    line(10, "Magic", "fire");
    int most = 0;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        most = std::max(most, count<MagicBolt>());
    }
    EXPECT_GT(most, 1) << "the follow-up burst";
    EXPECT_EQ(count<MagicBolt>(), 0);
    EXPECT_LT(f.heart->HP, 100000 - 10);
}

TEST_F(HeartTest, AnEnemysLifeStealMakesNoOrbWorthSomething) {
    for (const char* side : {"enemy", "player"}) {
        SCOPED_TRACE(side);
        Fighter victim = fighter(100, 100, std::string(side) == "enemy" ? "player" : "enemy");
        line(10, "LifeSteal", "", side);
        frames(1);
        int empty = 0, worth = 0;
        // The conditional picks one of the two counters and the increment applies to it. In both
        // cases one orb of damage 0 appears; a player's life steal adds one that carries a value.
        for (healthMod* o : all<healthMod>()) (o->Damage == 0 ? empty : worth)++;
        EXPECT_EQ(empty, 1);
        EXPECT_EQ(worth, std::string(side) == "enemy" ? 0 : 1);
        EXPECT_NE(textOf("10 LifeSteal"), nullptr);
        fresh();
    }
    // A magic life steal shows its text and makes no orb worth something either.
    Fighter f = foe();
    bolt(10, "magic", "LifeSteal");
    frames(1);
    for (healthMod* o : all<healthMod>()) EXPECT_DOUBLE_EQ(o->Damage, 0);
}

TEST_F(HeartTest, AHeartIgnoresSourcesOfItsOwnFighter) {
    Fighter hero = fighter(100, 100, "player");
    // The side "other" is neither the hero's nor the foe's, so the side rule lets it through and
    // the owner alone decides. The melee names the hero's combat as owner and the arrow the hero's
    // body; both must be recognised.
    auto own = put<Melee>(100, 94, hero.combat, 10, "", "other", false, "Hit");
    auto shot = put<Arrow>(100, 94, 90, 1, hero.body, 10, "other", "Hit");
    frames(1);
    EXPECT_DOUBLE_EQ(hero.heart->HP, 60);
    Fighter foe = fighter(200, 100, "enemy");
    put<Arrow>(200, 94, 90, 1, hero.body, 10, "other", "Hit");
    frames(1);
    EXPECT_DOUBLE_EQ(foe.heart->HP, 50) << "an \"other\" source of the hero still hurts foes";
}

TEST_F(HeartTest, AnUnsetSideIsTheSideOfNothing) {
    // A heart of no side takes a line of no side.
    Fighter f = foe();
    // Two equal sides normally reject each other, but two unset ones do not count as a match: the
    // line lands and 60 - 10 = 50.
    f.heart->ownerType = std::nullopt;
    line(10)->ownerType = std::nullopt;
    frames(1);
    EXPECT_DOUBLE_EQ(f.heart->HP, 50);
    // A guard of no side takes a line of no side.
    fresh();
    Fighter g = fighter(100, 100, "player");
    g.heart->active = false; // the zone alone meets the line
    g.combat->ownerType = std::nullopt;
    g.combat->block = true;
    put<Melee>(100, 100, nullptr, 10, "", std::nullopt);
    frames(1);
    EXPECT_TRUE(g.combat->blockedAttack);
}

TEST_F(HeartTest, FootprintsEveryElevenUpdatesOnAPuddleAndAHundredAfter) {
    Fighter f = foe();
    put<BloodPuddle>(100, 100, Global::colorBloodRed);
    f.heart->dir = "left";
    frames(1);
    EXPECT_EQ(f.heart->bloodcolor, Global::colorBloodRed);
    EXPECT_EQ(count<FootPrint>(), 1) << "the first step in it";
    std::vector<int> made; // the frames a print appeared in
    // Up to update 40 there are at most four prints, under the limit of five, so none fades and a
    // rising count means a new one. The prints come 11 updates apart: 1, 12, 23, 34.
    for (int n = 2, prints = 1; n <= 40; ++n) {
        frames(1);
        if (count<FootPrint>() > prints) made.push_back(n);
        prints = count<FootPrint>();
    }
    EXPECT_EQ(made, (std::vector<int>{12, 23, 34}));
    // Walk off: prints go on for 100 updates after the last touch.
    f.body->x = 200;
    frames(1);
    const int onLeaving = count<FootPrint>();
    // 100 updates at one print per 11 make about nine, hence 8 to 10; the remaining 50 would show
    // prints that go on too long. Surplus prints take 198 updates before they fade, so none has
    // left the count by now.
    frames(150);
    const int after = count<FootPrint>() - onLeaving;
    EXPECT_GE(after, 8);
    EXPECT_LE(after, 10);
}

} // namespace
