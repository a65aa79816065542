// The test opponent: it faces player 1 and swings at a hero in reach, logs what it takes and deals, and
// dies as an enemy does.
#include <gtest/gtest.h>

#include "FX/BloodPuddle.h"
#include "combat_fixture.h"
#include "mechanics/Melee.h"
#include "testing/TestFoe.h"

namespace {

// Adds a search of the foe's event log to the combat fixture.
class Foe : public CombatFixture {
  protected:
    // Matches part of an entry anywhere in the log, so an event stays found after later ones and
    // its order is not checked.
    bool logged(const TestFoe& foe, const std::string& part) const {
        for (const std::string& e : foe.events)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Foe, SwingsEveryEightyUpdatesAtAHeroInReachAndLosesTenAStrike) {
    Fighter hero = fighter(120, 100, "player");
    hero.body->setType("sneak"); // the foe's own box is left alone
    // The foe judges direction and reach by these globals, not by the hero's body, so the test
    // moves them alone later on.
    Global::PlayerX = 120, Global::PlayerY = 100;
    auto foe = put<TestFoe>(105, 100);
    frames(1);
    EXPECT_EQ(foe->combat->dir, "right");
    EXPECT_TRUE(foe->combat->enemyCheck);
    EXPECT_EQ(foe->type(), "enemy");
    // With the first frame this makes 160 updates, two swings of 80.
    frames(159);
    EXPECT_DOUBLE_EQ(hero.heart->HP, 40) << "two strikes of 10";
    EXPECT_TRUE(logged(*foe, "strike \"Hit\" d 10"));

    // Out of reach it stops; stunned it stops at once.
    Global::PlayerX = 200;
    frames(1);
    EXPECT_FALSE(foe->combat->enemyCheck);
    // Back in reach, so only the stun can now clear enemyCheck.
    Global::PlayerX = 120;
    foe->heart->stunned = true;
    foe->heart->statusCounter = 5;
    frames(1);
    EXPECT_FALSE(foe->combat->enemyCheck);
    EXPECT_DOUBLE_EQ(foe->combat->attackSwing, 0.9);
}

TEST_F(Foe, TakesNoneWhileTheHeroOverlapsIt) {
    auto foe = put<TestFoe>(100, 100);
    // A body of type "player" on the foe turns its type to "none"; the swing test uses "sneak" to
    // avoid this.
    put<Body>(100, 100, "player");
    frames(1);
    EXPECT_EQ(foe->type(), "none");
}

TEST_F(Foe, LogsBlowsAndItsDeathAndLeavesAPuddle) {
    // Of 15 HP the first blow of 10 leaves 5, and the second kills.
    auto foe = put<TestFoe>(100, 100, 15, 0);
    EXPECT_DOUBLE_EQ(foe->heart->HP, 15);
    frames(1);
    put<Melee>(100, 94, nullptr, 10, "", "player", false, "Hit");
    frames(1);
    EXPECT_TRUE(logged(*foe, "hit \"hit\" name \"Hit\" element \"\" d 10 HP 5"));
    put<Melee>(100, 94, nullptr, 10, "", "player", false, "Hit");
    frames(15); // the second line is met once the first has gone
    EXPECT_TRUE(foe->dead);
    EXPECT_TRUE(logged(*foe, "death"));
    // A dead foe has an empty type, and its heart and combat parts have left the scene.
    EXPECT_EQ(foe->type(), "");
    EXPECT_EQ(foe->heart->scene(), nullptr);
    EXPECT_EQ(foe->combat->scene(), nullptr);
    std::vector<BloodPuddle*> puddles = all<BloodPuddle>();
    ASSERT_EQ(puddles.size(), 1u);
    EXPECT_EQ(puddles[0]->color, Global::colorBloodRed);
}

TEST_F(Foe, ABurstFoeLeavesNoPuddleOfItsOwn) {
    auto foe = put<TestFoe>(100, 100, 5, 0);
    frames(1);
    // The foe has 5 HP and takes 10, just as at the killing blow above; the name "Crit" instead of
    // "Hit" makes it burst.
    put<Melee>(100, 94, nullptr, 10, "", "player", false, "Crit");
    frames(3);
    EXPECT_TRUE(logged(*foe, "death (burst)"));
    EXPECT_FALSE(foe->visible);
    EXPECT_EQ(all<BloodPuddle>().size(), 1u) << "only the gibs' own";
}

TEST(FoeSpecText, ParsesPositionHealthAndArmour) {
    struct Case {
        const char* text;
        bool ok;
        int x, y;
        double hp;
        int armor;
    };
    // Health defaults to 60 and armour to 0. Refused are a missing or non-numeric field, zero
    // health, negative armour, a fifth field and a space.
    const Case cases[] = {{"10,20", true, 10, 20, 60, 0},      {"10,20,99", true, 10, 20, 99, 0},
                          {"10,20,99,7", true, 10, 20, 99, 7}, {"-4,3", true, -4, 3, 60, 0},
                          {"10", false, 0, 0, 0, 0},           {"10,x", false, 0, 0, 0, 0},
                          {"10,20,0", false, 0, 0, 0, 0},      {"1,2,3,4,5", false, 0, 0, 0, 0},
                          {"10,20,5,-1", false, 0, 0, 0, 0},   {"10, 20", false, 0, 0, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        FoeSpec f;
        ASSERT_EQ(parseFoeSpec(k.text, f), k.ok);
        // The zeros in refused rows are fillers and are not compared.
        if (!k.ok) continue;
        EXPECT_EQ(f.x, k.x);
        EXPECT_EQ(f.y, k.y);
        EXPECT_DOUBLE_EQ(f.hp, k.hp);
        EXPECT_EQ(f.armor, k.armor);
    }
}

} // namespace
