// Armour sets: first matching row wins, prefix rows catch mixed pieces, no match clears the parts.
#include <gtest/gtest.h>

#include <string>

#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

using P = PlayerStats;

namespace {

// Writes player one's three slots and calls setbonus directly, without statsTotal. The slots and
// results are static, so whatever one call leaves behind is still there for the next call and the
// next test.
void wear(const char* helm, const char* chest, const char* boots) {
    P::slotHelm_ID = helm;
    P::slotChest_ID = chest;
    P::slotBoots_ID = boots;
    P::setbonus();
}

} // namespace

TEST(SetBonus, Rows) {
    struct Case {
        const char *helm, *chest, *boots, *name;
        std::uint32_t colour;
        const char *label1, *label2;
        // part1 and part2 point at the static bonus fields themselves, so reading them after wear
        // gives the value setbonus has just left there.
        std::int32_t* part1;
        std::int32_t* part2;
        // Only the second amount varies between rows: 32 for Thief, 16 for the others. The first
        // is 16 throughout, so the loop checks it as a constant.
        std::int32_t amount2;
    };
    // Several rows share a tier to pin the order of matching. Three plain tier 07 pieces give
    // Warlock and three ending in _b give Wizard, but helm_07 with chest_07_a and boots_07_b falls
    // through to Sorcerer. In the same way helm_09_a, chest_09 and boots_09_x give Demon Devil,
    // while three _09_c pieces give Blood Mask. A prefix row tried ahead of the exact ones would
    // swallow them.
    const Case cases[] = {
        {"helm_01", "chest_01", "boots_01", "Bone Knight", Global::colorGrey, "Parry", "Run Speed",
         &P::parryBonus, &P::runSpeedBonus, 16},
        {"helm_01_a", "chest_01_a", "boots_01_a", "Thief", Global::colorGrey, "Dodge", "Run Speed",
         &P::dodgeBonus, &P::runSpeedBonus, 32},
        {"helm_07", "chest_07", "boots_07", "Warlock", Global::purple, "Strength", "Super Magic Proc",
         &P::strBonus, &P::superProcBonus, 16},
        {"helm_07", "chest_07_a", "boots_07_b", "Sorcerer", Global::purple, "Magic Armor", "Super Magic Proc",
         &P::magicArmorBonus, &P::superProcBonus, 16},
        {"helm_07_c", "chest_07_c", "boots_07_c", "Mech Notor", Global::purple, "Super Crit", "Run Speed",
         &P::superCritBonus, &P::runSpeedBonus, 16},
        {"helm_07_c", "chest_07_c", "boots_07_b", "Sorcerer", Global::purple, "Magic Armor",
         "Super Magic Proc", &P::magicArmorBonus, &P::superProcBonus, 16},
        {"helm_07_b", "chest_07_b", "boots_07_b", "Wizard", Global::purple, "intelligence",
         "Super Magic Proc", &P::dexBonus, &P::superProcBonus, 16},
        {"helm_10_b", "chest_10_b", "boots_10_b", "Dark Wizard", Global::colorBlackItems, "intelligence",
         "Super Proc", &P::intelBonus, &P::superProcBonus, 16},
        {"helm_09_c", "chest_09_c", "boots_09_c", "Blood Mask", Global::colorRed, "Life Steam", "DeathStrike",
         &P::lifeStealBonus, &P::deathStrikeBonus, 16},
        {"helm_09_a", "chest_09", "boots_09_x", "Demon Devil", Global::colorRed, "DeathStrike", "Health",
         &P::deathStrikeBonus, &P::conBonus, 16},
        {"helm_10", "chest_10_a", "boots_10", "The Dark One", Global::colorBlackItems, "Berserk", "Health",
         &P::berserkBonus, &P::conBonus, 16},
        {"helm_06", "chest_06", "boots_06", "Dungeon Knight", 0xFFFFFF, "Buff", "Super Smite", &P::buffBonus,
         &P::superSmiteBonus, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A match doesn't clear the parts of the set before it. Without this step the
        // superProcBonus left by Warlock could make the Sorcerer row pass even if Sorcerer never
        // set it.
        wear("", "", ""); // start from no set
        wear(c.helm, c.chest, c.boots);
        EXPECT_EQ(P::setbonusName, c.name);
        EXPECT_EQ(P::setbonusColor, c.colour);
        EXPECT_EQ(P::setbonusStat1Name, c.label1);
        EXPECT_EQ(P::setbonusStat2Name, c.label2);
        EXPECT_EQ(P::setbonusStat1, 16);
        EXPECT_EQ(P::setbonusStat2, c.amount2);
        // A match leaves the third amount alone, so this zero comes from the empty outfit worn
        // just before.
        EXPECT_EQ(P::setbonusStat3, 0);
        // The amounts above and the bonus fields are separate variables, so a row has to fill
        // both.
        EXPECT_EQ(*c.part1, 16);
        EXPECT_EQ(*c.part2, c.amount2);
    }
}

TEST(SetBonus, NoMatchClearsTheBonusPartsButKeepsTheColour) {
    // The first row differs from Bone Knight only in the suffix of its boots, and still gets
    // nothing, because tier 01 has no prefix row to catch it.
    struct Case {
        const char *helm, *chest, *boots;
    };
    // Mixed variants of exact-only tiers, tier 02, an empty slot, and player 1 wearing nothing.
    const Case cases[] = {{"helm_01", "chest_01", "boots_01_a"},
                          {"helm_02", "chest_02", "boots_02"},
                          {"helm_04", "chest_04", ""},
                          {"helm_07", "chest_09", "boots_10"},
                          {"", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.helm) + "," + c.chest + "," + c.boots);
        wear("helm_04", "chest_04", "boots_04"); // Blue Knight: armour and health
        // Stops here if the starting set didn't apply, since the zero checks below would then
        // prove nothing about clearing.
        ASSERT_EQ(P::armorBonus, 16);
        P::fury = 0;
        // Blue Knight gives none of these three, so they are filled by hand to show that clearing
        // reaches parts the last set didn't touch.
        P::furyBonus = P::chopBonus = P::spiritBonus = 5;
        P::critBonus = 7; // derived by statsTotal, not a set part
        wear(c.helm, c.chest, c.boots);
        EXPECT_EQ(P::setbonusName, "");
        EXPECT_EQ(P::setbonusStat1Name, "");
        EXPECT_EQ(P::setbonusStat3Name, "");
        EXPECT_EQ(P::setbonusStat1 + P::setbonusStat2 + P::setbonusStat3, 0);
        for (int v : {P::armorBonus, P::conBonus, P::furyBonus, P::chopBonus, P::spiritBonus})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(P::critBonus, 7);
        // The blue is left over from Blue Knight, as a miss resets the name, labels and amounts
        // but not the colour.
        EXPECT_EQ(P::setbonusColor, Global::colorItemBlue);
    }
}

TEST(SetBonus, AMatchClearsNothingElse) {
    wear("", "", "");
    wear("helm_07", "chest_07", "boots_07");   // Warlock: strength
    // Changing the helm alone is enough to miss the exact Warlock row and land on the prefix row.
    // The strength from Warlock stays at 16, because only a miss clears parts.
    wear("helm_07_a", "chest_07", "boots_07"); // now Sorcerer
    EXPECT_EQ(P::setbonusName, "Sorcerer");
    EXPECT_EQ(P::strBonus, 16);
    // No set wrote this 4. It survives the next match, which shows that a two-part row doesn't
    // reset the third amount.
    P::setbonusStat3 = 4;
    wear("helm_07", "chest_07", "boots_07");
    EXPECT_EQ(P::setbonusStat3, 4);
}

TEST(SetBonus, OnlyPlayerOnesPiecesCountAndTheTotalsIncludeTheSet) {
    // Player two wears a full Blue Knight while player one wears nothing, so a name or an armour
    // bonus appearing after the first total could only come from the wrong player's slots.
    P::player2slotHelm_ID = "helm_04";
    P::player2slotChest_ID = "chest_04";
    P::player2slotBoots_ID = "boots_04";
    P::Player2armorBonus = 0;
    P::slotHelm_ID = P::slotChest_ID = P::slotBoots_ID = "";
    P::armorItem = 1;
    // setbonus isn't called in this test: statsTotal has to work out the set by itself, before it
    // adds up the totals.
    P::statsTotal();
    EXPECT_EQ(P::setbonusName, "");
    EXPECT_EQ(P::Player2armorBonus, 0);
    P::slotHelm_ID = "helm_04";
    P::slotChest_ID = "chest_04";
    P::slotBoots_ID = "boots_04";
    P::statsTotal();
    // 1 from armorItem plus 16 from the set. The second total starts again from the parts, so
    // nothing is counted twice.
    EXPECT_EQ(P::armor, 17);
    EXPECT_EQ(P::con, P::conItem + 16 + P::conLevel + 9);
}
