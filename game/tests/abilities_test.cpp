// The hero's charged weapon abilities: what one cast makes by the gear in both hands, its stamina cost,
// the spin's three hits, the spell rings and the orbiting bolts, and the sneak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "FX/Effect.h"
#include "GameFixture.h"
#include "character/Player.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/stunAttack.h"

namespace {

// What the hero holds for one cast. An empty off means a free second hand.
struct Gear {
    const char* main;
    const char* off;
    std::optional<std::string> element; // the book's
};

// None of the tests steps a frame after SetUp. They call the ability methods of Player directly,
// so a timer or slot moves only when a test makes the call that moves it.
class AbilitiesTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        PlayerStats::Health = 80;
        PlayerStats::Stam = 100;
        addLevel("ow_c09", LevelXml().str());
        Global::StartX = 128, Global::StartY = 164;
        enter("ow_c09");
        // enter() stops before the new scene's first update; this frame gives it that update.
        frames(1);
    }
    Player& hero() const { return *world()->player; }
    // Puts the gear on as the rig's rebuild would mark it, with full stamina.
    Player& wear(const Gear& g) {
        Player& p = hero();
        const std::string main = g.main, off = g.off;
        p.slotWeapon_01_ID = main;
        p.slotWeapon_02_ID = off;
        // rfind with position 0 tests for a prefix, so "great_axe_01" and "blade_01" are
        // two-handed while "sword_01" sets none of these flags.
        p.twoHanded = main.rfind("great_", 0) == 0 || main.rfind("blade", 0) == 0;
        p.dagger = main.rfind("dagger", 0) == 0;
        p.bow = main.rfind("bow", 0) == 0;
        p.staff = main.rfind("staff", 0) == 0;
        p.offhand = off.rfind("shield", 0) == 0 || off.rfind("book", 0) == 0;
        // Anything in the second hand that is neither shield nor book counts as a second weapon.
        // It needs offhand from the line above, so the order matters.
        p.combat->dualwield = !off.empty() && !p.offhand;
        // Assigned even when unset, so that the element of an earlier case does not linger on the
        // same hero.
        p.magicBoltType2 = g.element;
        p.combat->STAM = 100;
        return p;
    }
    // What entered the scene since the last call.
    template <typename T> std::vector<T*> madeNow() {
        // Takes in the entities still waiting to enter, so that what a cast has just added can be
        // found.
        scene()->updateLists();
        std::vector<T*> out = all<T>();
        std::vector<T*> fresh;
        for (T* e : out)
            if (std::find(seen_.begin(), seen_.end(), e) == seen_.end())
                fresh.push_back(e), seen_.push_back(e);
        return fresh;
    }
    // Shared by all the types asked for. Asking for stunAttack leaves new bolts unseen for a later
    // MagicBolt call, while asking for Entity first sets a baseline for both.
    std::vector<engine::Entity*> seen_;
};

TEST_F(AbilitiesTest, OneCastCombinesWhatTheGearGives) {
    struct Case {
        const char* name;
        Gear gear;
        std::size_t bashes, ringBolts, orbitBolts;
        bool spin, sneak, fury;
    };
    const Case cases[] = {
        {"dagger and fire book: spell and sneak",
         {"dagger_01", "book_03", "fire"},
         0,
         8,
         0,
         false,
         true,
         false},
        {"dagger and shield: bash and sneak",
         {"dagger_01", "shield_01", std::nullopt},
         1,
         0,
         0,
         false,
         true,
         false},
        {"great axe: spin", {"great_axe_01", "", std::nullopt}, 0, 0, 0, true, false, false},
        {"blade: two-handed, but it sneaks", {"blade_01", "", std::nullopt}, 0, 0, 0, false, true, false},
        {"sword and sword: fury", {"sword_01", "sword_02", std::nullopt}, 0, 0, 0, false, false, true},
        {"sword and poison book: six orbiting",
         {"sword_01", "book_05", "poison"},
         0,
         0,
         6,
         false,
         false,
         false},
        {"sword and ghost book: ring and orbit",
         {"sword_01", "book_08", "ghost"},
         0,
         8,
         6,
         false,
         false,
         false},
        {"sword alone: only the cost", {"sword_01", "", std::nullopt}, 0, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& p = wear(c.gear);
        // The result is dropped on purpose: whatever exists before the cast must not count as made
        // by it.
        madeNow<engine::Entity>();
        // One hero goes through the whole table, so everything a cast can set is put back first; a
        // timer left at 16 would look like a spin in the next case.
        p.chargeTimer = 0;
        p.combat->sneakAttack = false;
        PlayerStats::buffFurry = false;
        p.heart->buffCounter = 0;
        Global::shakeScale = 0;
        p.magicOrbCast();
        // Each cast costs 30 of the 100 that wear() gives, even where the gear adds nothing.
        EXPECT_DOUBLE_EQ(p.combat->STAM, 70);
        EXPECT_EQ(madeNow<stunAttack>().size(), c.bashes);
        std::size_t ring = 0, orbiting = 0;
        // The conditional yields the counter itself, so the increment lands on one of the two:
        // bolts with orbit set go to orbiting, the others to ring.
        for (MagicBolt* b : madeNow<MagicBolt>()) ++(b->orbit ? orbiting : ring);
        EXPECT_EQ(ring, c.ringBolts);
        EXPECT_EQ(orbiting, c.orbitBolts);
        // Comparing two booleans checks both directions: the timer must be 16 for the great axe
        // and must not be for the other rows.
        EXPECT_EQ(p.chargeTimer == 16, c.spin);
        EXPECT_EQ(p.combat->sneakAttack, c.sneak);
        EXPECT_EQ(PlayerStats::buffFurry, c.fury);
        if (c.fury) {
            EXPECT_DOUBLE_EQ(p.heart->buffCounter, 2);
        }
        EXPECT_DOUBLE_EQ(Global::shakeScale, c.bashes ? 2.0 : 0.0);
        // The shield or book is swollen by the cast.
        EXPECT_EQ(p.weapon_02->scale == 2, std::string(c.gear.off).rfind("shield", 0) == 0 ||
                                               std::string(c.gear.off).rfind("book", 0) == 0);
        // Without this the swelling would carry over: the great axe follows the shield and has an
        // empty off hand, so a scale still at 2 would fail its check.
        p.weapon_02->scale = 1;
        p.heart->aura->setFrame(0);
    }
}

TEST_F(AbilitiesTest, ABowOrAStaffAloneNeverCasts) {
    struct Case {
        Gear gear;
        bool casts;
    };
    const Case cases[] = {
        {{"bow_01", "", std::nullopt}, false},        {{"staff_01", "", std::nullopt}, false},
        {{"staff_01", "book_01", "magic"}, true},     {{"sword_01", "", std::nullopt}, false},
        {{"great_sword_01", "", std::nullopt}, true}, {{"dagger_01", "", std::nullopt}, true}};
    for (const Case& c : cases) {
        // Only the question is put here, nothing is cast. A lone sword answers no, although a
        // direct magicOrbCast() with it still takes the stamina, as the table above shows.
        EXPECT_EQ(wear(c.gear).castsOnArming(), c.casts) << c.gear.main << " " << c.gear.off;
    }
}

TEST_F(AbilitiesTest, FuryDuringABerserkOnlyChangesTheAura) {
    // Two weapons set dualwield, the gear that brings fury in the table above, so here only the
    // running berserk can keep the flag off.
    Player& p = wear({"sword_01", "axe_01", std::nullopt});
    PlayerStats::buffBerserk = true;
    PlayerStats::buffFurry = false;
    p.magicOrbCast();
    EXPECT_EQ(p.heart->aura->frame(), 7);
    EXPECT_FALSE(PlayerStats::buffFurry);
    EXPECT_DOUBLE_EQ(p.heart->buffCounter, 2);
    PlayerStats::buffBerserk = false;
}

TEST_F(AbilitiesTest, StaminaNeverEndsBelowZero) {
    struct Case {
        double before, after;
    };
    // Too little stamina does not prevent the call from taking its toll: 20 - 30 would be -10 and
    // ends at 0, as does a start below zero. 30 lands on 0 exactly and 50 leaves 20.
    for (const Case& c : {Case{-5, 0}, Case{20, 0}, Case{30, 0}, Case{50, 20}}) {
        Player& p = wear({"sword_01", "", std::nullopt});
        p.combat->STAM = c.before;
        p.magicOrbCast();
        EXPECT_DOUBLE_EQ(p.combat->STAM, c.after) << c.before;
    }
}

TEST_F(AbilitiesTest, TheSpinHitsOnItsCastFrameAnd16And30FramesLater) {
    Player& p = wear({"great_sword_01", "", std::nullopt});
    p.Damage = 40;
    p.magicOrbCast();
    // Clears away what the cast made by itself, so the hits counted below come from spinAttack().
    madeNow<engine::Entity>();
    std::vector<int> hitFrames;
    // Running on past frame 30 lets an unwanted fourth hit show up in the list.
    for (int frame = 0; frame < 34; ++frame) {
        // Set anew each frame, because spinAttack() clears it while the spin holds.
        p.heart->stunned = true;
        p.spinAttack();
        const bool held = p.chargeTimer > 1;
        EXPECT_EQ(p.heart->stunned, !held) << frame; // a stun is cancelled until the last 2 frames
        EXPECT_EQ(p.SpinFX->visible, held) << frame;
        for (stunAttack* hit : madeNow<stunAttack>()) {
            hitFrames.push_back(frame);
            // Half of the hero's Damage of 40 set above.
            EXPECT_DOUBLE_EQ(hit->Damage, 20);
            EXPECT_EQ(hit->proc, "SpinHit");
            EXPECT_FALSE(hit->visible);
        }
        p.MagicMoveUpdate();
    }
    EXPECT_EQ(hitFrames, (std::vector<int>{0, 16, 30}));
}

TEST_F(AbilitiesTest, RingAnglesAreNeverZeroAndDamageIsTheRoundedIntelligence) {
    Player& p = wear({"sword_01", "book_01", "magic"});
    // A half tells the ways of rounding apart: 2.5 must become 3, where cutting off or rounding to
    // even would give 2.
    p.combat->Int = 2.5;
    p.magicOrbCast();
    std::vector<double> angles;
    for (MagicBolt* b : madeNow<MagicBolt>()) {
        angles.push_back(b->angle);
        EXPECT_DOUBLE_EQ(b->Damage, b->root ? 6 : 3); // a rooting bolt doubles its own
        EXPECT_EQ(b->boltType, "magic");
    }
    // The bolt that points along zero degrees carries 360 instead. The list is compared in order,
    // so the first bolt must be the one at 90.
    EXPECT_EQ(angles, (std::vector<double>{90, 180, 270, 360}));
}

TEST_F(AbilitiesTest, AThreeBoltOrbitAfterASixBoltOneRefillsTheFirstThreeSlots) {
    Player& p = wear({"sword_01", "book_07", "chaos"});
    p.magicOrbCast();
    // A copy of the slots, so that the old bolts can still be compared after the second cast has
    // replaced some of them.
    const auto first = p.orbitMagic;
    for (const auto& b : first) ASSERT_NE(b, nullptr);
    p.angle = 30;
    p.magicBoltType2 = "ice";
    p.magicOrbCast();
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_TRUE(first[k]->block) << k; // every bolt of the last cast burst
        // Only slots 0 to 2 hold new bolts; 3 to 5 keep the burst ones until magicOrbs() runs.
        EXPECT_EQ(p.orbitMagic[k] == first[k], k >= 3) << k;
    }
    // The first new bolt points opposite to the hero's angle: 30 + 180.
    EXPECT_DOUBLE_EQ(p.orbitMagic[0]->angle, 210);
    EXPECT_EQ(p.heart->aura->frame(), 1);
    // The orbit step empties the slots of the burst ones and keeps the aura lit for the new.
    p.heart->buffCounter = 0;
    p.magicOrbs();
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(p.orbitMagic[k] != nullptr, k < 3) << k;
    EXPECT_DOUBLE_EQ(p.heart->buffCounter, 0.1);
}

TEST_F(AbilitiesTest, TheOrbitTurnsTwoDegreesAFrameAroundTheChest) {
    Player& p = wear({"sword_01", "book_05", "poison"});
    p.magicOrbCast();
    // One step of 2 degrees from here passes zero: 1 - 2 = -1, which must come out as 359.
    p.orbpos = 1;
    p.magicOrbs();
    EXPECT_EQ(p.orbpos, 359); // kept in [0, 360)
    // Slots 0 to 2 lie about 120 degrees apart and slots 3 to 5 fill the gaps, so an orbit of
    // three is evenly spread as well as one of six.
    const int offsets[6] = {0, 121, 243, 64, 185, 307};
    for (int k = 0; k < 6; ++k) {
        const double a = (359 + offsets[k]) * M_PI / 180;
        const auto& b = p.orbitMagic[static_cast<std::size_t>(k)];
        ASSERT_NE(b, nullptr);
        // Clockwise on screen from the slot's angle: at the set angle the point lies as the angle says.
        EXPECT_NEAR(b->orbitX, engine::toInt32(p.x + 16 * std::cos(a)), 1) << k;
        // Sine is subtracted because y grows downwards. Slot 1 stands at 359 + 121 = 480, that is
        // 120 degrees, so its bolt belongs about 8 px left of the hero and 22 px above its y; the
        // tolerance of 1 allows for whole pixels.
        EXPECT_NEAR(b->orbitY, engine::toInt32(p.y - 8 - 16 * std::sin(a)), 1) << k;
    }
}

TEST_F(AbilitiesTest, TheSneakFadesTheHeroAndMarksItsNextStrike) {
    Player& p = wear({"dagger_02", "", std::nullopt});
    // A value other than zero, so that the reset by the sneak can be seen.
    p.runTimer = 5;
    p.sneakAttack();
    EXPECT_DOUBLE_EQ(p.runTimer, 0);
    EXPECT_DOUBLE_EQ(p.helm->alpha, 0);
    EXPECT_TRUE(p.combat->sneakAttack);
    EXPECT_EQ(p.combat->attackType, "SneakAttack");
    const auto effects = madeNow<Effect>();
    // An assertion that stops the test, as the lines below read the first element. No baseline was
    // taken, so an effect left from the start of the scene would fail it too.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->effectType, "DodgeUp");
    EXPECT_DOUBLE_EQ(effects[0]->x, engine::toInt32(p.x));
    EXPECT_DOUBLE_EQ(effects[0]->y, engine::toInt32(p.y - 15));
}

} // namespace
