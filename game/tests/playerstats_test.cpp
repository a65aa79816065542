// The character sheet: derived totals, the damage of both hands, bonusReset and statsReset.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/saveGame.h"
#include "store_fixture.h"

using P = PlayerStats;

// Checks the arithmetic of the static character sheet by writing its parts (item, bonus, level,
// weapon values) straight into PlayerStats, calling statsTotal, bonusReset or statsReset, and
// reading the fields back. The sheet is shared by the whole process, so the fixture has to bring
// it to a known state before each case. The store fixture comes up first because statsReset looks
// for the stored rotation there and writes one when none is found. Totals change only once
// statsTotal runs, so a case sets its parts first and reads afterwards.
struct Sheet : SaveStoreTest {
    void SetUp() override {
        SaveStoreTest::SetUp();
        P::statsReset();
        // Player 2 starts from the same clean sheet for these cases.
        P::Player2strBonus = P::Player2dexBonus = P::Player2conBonus = P::Player2intelBonus =
            P::Player2spiritBonus = 0;
        // statsReset leaves the scale types as they are, so a "str" left by an earlier case would
        // add strength to the damage of the next one.
        P::scaleType = P::offScaleType = P::Player2scaleType = P::Player2offScaleType = "";
        // Without these ids no set is worn, and statsTotal then clears player 1's bonus parts. The
        // expected sums below count on that.
        P::slotHelm_ID = P::slotChest_ID = P::slotBoots_ID = "";
    }
};

TEST_F(Sheet, NewCharacter) {
    P::statsTotal();
    // Each primary is 0 from items, 0 from bonuses, 1 from its level part and the fixed 9.
    for (int v : {P::str, P::dex, P::con, P::intel, P::spirit, P::Player2str, P::Player2con})
        EXPECT_EQ(v, 10);
    for (int v : {P::critBonus, P::cleaveBonus, P::procBonus, P::holyBonus}) EXPECT_EQ(v, 0);
    // Constitution 10 gives 10 * 5, plus 0 from items and the fixed 200.
    EXPECT_EQ(P::maxHealth, 250);
    EXPECT_EQ(P::maxStam, 110); // bonusReset leaves StamItem at 10
    EXPECT_EQ(P::Player2maxStam, 100);
    EXPECT_EQ(P::finalDamage, 0);
    EXPECT_EQ(P::oFinalDamage, 0);
}

TEST_F(Sheet, PrimariesAndTheirDerivedBonus) {
    // primary = item + bonus + level + 9; derived bonus = trunc(primary / 5 - 2), worked in floating point.
    struct Case {
        int primary, derived;
    };
    // The rows sit on both sides of each step. Primary 1 gives 0.2 - 2 = -1.8, cut to -1, where
    // whole-number division would give -2. Primary 6 gives -0.8, cut to 0, and 24 gives 2.8, cut
    // to 2.
    const Case cases[] = {{0, -2}, {1, -1}, {5, -1}, {6, 0},  {9, 0},
                          {10, 0}, {14, 0}, {15, 1}, {24, 2}, {25, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.primary);
        // Player 1: level parts 1, no set worn (its bonus parts are cleared), the rest from items.
        for (auto* item : {&P::dexItem, &P::strItem, &P::intelItem, &P::spiritItem}) *item = c.primary - 10;
        // Player 2: level 2 and a bonus of 3.
        P::Player2dexLevel = 2;
        P::Player2dexBonus = 3;
        // The 14 taken off is the level part 2, the bonus 3 and the fixed 9, so the total lands on
        // the same primary as player 1's. Only dexterity is set for player 2, hence only its crit
        // bonus is compared below.
        P::Player2dexItem = c.primary - 14;
        P::statsTotal();
        EXPECT_EQ(P::dex, c.primary);
        EXPECT_EQ(P::str, c.primary);
        EXPECT_EQ(P::Player2dex, c.primary);
        for (int bonus : {P::critBonus, P::cleaveBonus, P::procBonus, P::holyBonus, P::Player2critBonus})
            EXPECT_EQ(bonus, c.derived);
    }
}

// Constitution is 4 + 1 + 9 = 14, which makes health 70 + 30 + 200 = 300 and stamina 140 + 7 =
// 147. The fields without a primary behind them simply take their item part.
TEST_F(Sheet, SumsHealthAndStamina) {
    P::conItem = 4;
    P::HPItem = 30;
    P::StamItem = 7;
    P::armorItem = 5;
    P::armorBonus = 2; // cleared by setbonus: no set is worn
    P::blockItem = 6;
    P::regeItem = 3;
    P::runSpeedItem = 12;
    P::fury = 9; // no formula: keeps what it holds
    P::statsTotal();
    EXPECT_EQ(P::con, 14);
    EXPECT_EQ(P::maxHealth, 14 * 5 + 30 + 200);
    EXPECT_EQ(P::maxStam, 14 * 10 + 7);
    EXPECT_EQ(P::armor, 5);
    EXPECT_EQ(P::block, 6);
    EXPECT_EQ(P::regen, 3);
    EXPECT_EQ(P::runSpeed, 12);
    EXPECT_EQ(P::fury, 9);
}

TEST_F(Sheet, DamageOfBothHands) {
    struct Case {
        const char *main, *off;
        double damage, oDamage, level, damageItem;
        int strItem, dexItem, intelItem, spiritItem; // with level parts 1: primary = item + 10
        double finalDamage, oFinalDamage;
    };
    // One primary adds itself less 10, and two add their sum less 20. The main hand also gets the
    // player level, the off hand only with a two-primary type. damageItem goes to both hands.
    // Types such as "con", "" or "bow?" add neither primary nor level: 9 + 1.5 = 10.5 at level 5.
    // In the second row the main hand is 8 + 12 + 3 + 4 - 10 = 17 and the off hand 8 + 12 + 4 - 10
    // = 14.
    const Case cases[] = {
        // "str", damage 8, str 12, level 3: 13 in the main hand, 10 in the off hand (no level there).
        {"str", "str", 8, 8, 3, 0, 2, 0, 0, 0, 13, 10},
        {"str", "str", 8, 8, 3, 4, 2, 0, 0, 0, 17, 14},
        {"strdex", "strdex", 5, 5, 3, 0, 2, 4, 0, 0, 5 + 12 + 14 + 3 - 20, 5 + 12 + 14 + 3 - 20},
        {"strspi", "strspi", 5, 6, 2, 0, 1, 0, 0, 6, 5 + 16 + 11 + 2 - 20, 6 + 11 + 16 + 2 - 20},
        {"dexint", "dexint", 1, 1, 1, 0, 0, 3, 5, 0, 1 + 13 + 15 + 1 - 20, 1 + 13 + 15 + 1 - 20},
        {"dex", "int", 2, 3, 4, 0, 0, 5, 6, 0, 2 + 15 + 4 - 10, 3 + 16 - 10},
        {"spi", "spi", 2, 2, 4, 0, 0, 0, 0, 7, 2 + 17 + 4 - 10, 2 + 17 - 10},
        {"con", "", 9, 4, 5, 1.5, 9, 9, 9, 9, 10.5, 5.5},
        {"bow?", "con", 9, 4, 5, 0, 0, 0, 0, 0, 9, 4},
    };
    // The sheet is not reset between rows, so each row has to assign every input of the formula. A
    // new input needs a column here, or it carries over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.main) + "/" + c.off);
        P::scaleType = c.main;
        P::offScaleType = c.off;
        P::damage = c.damage;
        P::oDamage = c.oDamage;
        P::playerLevel = c.level;
        P::damageItem = c.damageItem;
        P::strItem = c.strItem;
        P::dexItem = c.dexItem;
        P::intelItem = c.intelItem;
        P::spiritItem = c.spiritItem;
        P::statsTotal();
        EXPECT_EQ(P::finalDamage, c.finalDamage);
        EXPECT_EQ(P::oFinalDamage, c.oFinalDamage);
    }
}

// The main hand comes to 2 + 0 + 1 + 1 - 10 = -6 and the off hand to 3 + 0 + 1 - 10 = -6. Only the
// results are raised to 0; the weapon's own damage must survive for the next total.
TEST_F(Sheet, NegativeDamageCountsAsZeroAndKeepsTheWeapon) {
    P::scaleType = "str";
    P::offScaleType = "dex";
    P::damage = 2;
    P::oDamage = 3;
    P::strItem = -10; // str 0
    P::dexItem = -10; // dex 0
    P::damageItem = 1;
    P::statsTotal();
    EXPECT_EQ(P::finalDamage, 0);
    EXPECT_EQ(P::oFinalDamage, 0);
    EXPECT_EQ(P::damage, 2);
    EXPECT_EQ(P::oDamage, 3);
}

TEST_F(Sheet, PlayerTwoIsDerivedFromItsOwnTwins) {
    P::Player2scaleType = "str";
    P::Player2damage = 8;
    P::Player2playerLevel = 3;
    P::Player2strItem = 2;
    P::Player2damageItem = 1;
    P::Player2conItem = 1;
    P::Player2StamItem = 5;
    P::Player2blockBonus = 4; // no set bonus logic for player 2: its bonus parts stay
    // Player 1's strength becomes 60, so a formula for player 2 that read the wrong twin would
    // miss the expected 12 by far. With the right one the damage is 8 + 12 + 3 + 1 - 10 = 14.
    P::strItem = 50;
    P::statsTotal();
    EXPECT_EQ(P::Player2str, 12);
    EXPECT_EQ(P::Player2finalDamage, 14);
    EXPECT_EQ(P::Player2maxHealth, 11 * 5 + 200);
    EXPECT_EQ(P::Player2maxStam, 115);
    EXPECT_EQ(P::Player2block, 4);
}

TEST_F(Sheet, BonusResetClearsEquipmentSumsButKeepsShrineGains) {
    P::strShrine = 5;
    P::conShrine = 10;
    P::strItem = 17;
    P::conItem = 12;
    P::dexItem = 3;
    P::critItem = P::crit = 4;
    P::furyItem = P::fury = 2;
    P::runSpeedItem = 20;
    P::runSpeed = 20;
    P::armor = P::armorItem = P::HPItem = 9;
    P::strBonus = 16;
    P::damage = P::damageItem = 6;
    P::str = 33;
    P::slotHelm = true;
    P::bonusReset();
    // The item sums fall back to the shrine part rather than to 0: 17 becomes 5 and 12 becomes 10.
    // Dexterity has no shrine gain, so it drops to 0.
    EXPECT_EQ(P::strItem, 5);
    EXPECT_EQ(P::conItem, 10);
    EXPECT_EQ(P::dexItem, 0);
    for (int v :
         {P::critItem, P::crit, P::furyItem, P::fury, P::runSpeedItem, P::armor, P::armorItem, P::HPItem})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(P::runSpeed, 0);
    EXPECT_EQ(P::StamItem, 10);
    // Left alone: primary totals, bonus parts, weapon values, slots.
    EXPECT_EQ(P::str, 33);
    EXPECT_EQ(P::strBonus, 16);
    EXPECT_EQ(P::damage, 6);
    EXPECT_EQ(P::damageItem, 6);
    EXPECT_TRUE(P::slotHelm);
}

TEST_F(Sheet, StatsResetGivesANewCharacterAndLeavesTheRest) {
    // Set what it resets, and what it must leave, to odd values.
    P::playerLevel = P::Player2playerLevel = 9;
    P::dungeonLevel = 4;
    P::dificultyLevel = P::newGameLevel = P::itemLevel = 37;
    P::tileMap = "TILES_05";
    P::strLevel = P::Player2spiLevel = 6;
    P::coins = P::Player2coins = P::keys = P::bossKeys = 3;
    P::maxHealth = P::Player2maxHealth = 500;
    P::damage = P::oDamage = P::Player2damage = P::attackSpeed = P::Player2offAttackSpeed = 7;
    P::magicArmor = P::Player2armor = 5;
    P::slot4Locked = P::invSlot03 = P::slotCape = true;
    P::invSlot03_ID = P::slotCape_ID = P::player2slotRing_ID = "x";
    P::str = P::Player2intel = 44;
    P::strItem = P::Player2conItem = P::strBonus = P::Player2dexBonus = 3;
    P::strShrine = 5;
    Global::StartX = Global::LevelStartX = 1;
    Global::MouseY = 2;

    // From here down to the call come the fields that statsReset must not touch. Their odd values
    // would expose a reset that reaches too far.
    P::blackCoins = 40;
    P::Player2blackCoins = 41;
    P::soulLevel = 1;
    P::coinCounter = 12.5;
    P::potions = 2;
    P::Health = 33;
    P::Stam = 44;
    P::deathX = 5;
    P::deathLevel = "l01_02";
    P::savedLevelName = "ow_b03";
    P::randomDungeonName = "ow_d07";
    P::wifeDificulty = 768;
    P::TILES_03 = "l05_01";
    P::Music = false;
    P::Shadows = true;
    P::slotCapeLevel = 12;
    P::slotCape_prefix = 2;
    P::slotWeapon_01rarity = 6;
    P::slotWeapon_02_offhand = true;
    P::scaleType = "str";
    P::finalDamage = 99;
    P::blockBonus = 16;
    P::player2slotRing = true;

    P::statsReset();

    EXPECT_EQ(P::playerLevel, 1);
    EXPECT_EQ(P::Player2playerLevel, 1);
    EXPECT_EQ(P::dungeonLevel, 0);
    EXPECT_EQ(P::dificultyLevel, 1);
    EXPECT_EQ(P::newGameLevel, 1);
    EXPECT_EQ(P::itemLevel, 1);
    EXPECT_EQ(P::tileMap, "TILES_01");
    EXPECT_EQ(P::strLevel, 1);
    EXPECT_EQ(P::Player2spiLevel, 1);
    for (int v : {P::coins, P::Player2coins, P::keys, P::bossKeys, P::magicArmor, P::Player2armor,
                  P::strBonus, P::Player2dexBonus, P::Player2conItem, P::strShrine, P::HPItem})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(P::strItem, 0);
    EXPECT_EQ(P::StamItem, 10); // bonusReset runs last
    // These are plain starting values, not results of the formulas. The next statsTotal replaces
    // them, giving 250 health for a new character.
    EXPECT_EQ(P::maxHealth, 40);
    EXPECT_EQ(P::maxStam, 100);
    EXPECT_EQ(P::Player2maxHealth, 40);
    for (double v : {P::damage, P::oDamage, P::Player2damage, P::attackSpeed, P::Player2offAttackSpeed})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(P::slot4Locked || P::invSlot03 || P::slotCape);
    EXPECT_EQ(P::invSlot03_ID, "");
    EXPECT_EQ(P::slotCape_ID, "");
    EXPECT_EQ(P::player2slotRing_ID, "");
    EXPECT_EQ(P::str, 10);
    EXPECT_EQ(P::Player2intel, 10);
    EXPECT_EQ(Global::StartX, 128);
    EXPECT_EQ(Global::LevelStartX, 128);
    EXPECT_EQ(Global::MouseX, 128);
    EXPECT_EQ(Global::StartY, 164);
    EXPECT_EQ(Global::LevelStartY, 164);
    EXPECT_EQ(Global::MouseY, 164);

    EXPECT_EQ(P::blackCoins, 40);
    EXPECT_EQ(P::Player2blackCoins, 41);
    EXPECT_EQ(P::soulLevel, 1);
    EXPECT_EQ(P::coinCounter, 12.5);
    EXPECT_EQ(P::potions, 2);
    EXPECT_EQ(P::Health, 33);
    EXPECT_EQ(P::Stam, 44);
    EXPECT_EQ(P::deathX, 5);
    EXPECT_EQ(P::deathLevel, "l01_02");
    EXPECT_EQ(P::savedLevelName, "ow_b03");
    EXPECT_EQ(P::randomDungeonName, "ow_d07");
    EXPECT_EQ(P::wifeDificulty, 768);
    EXPECT_EQ(P::TILES_03, "l05_01");
    EXPECT_FALSE(P::Music);
    EXPECT_TRUE(P::Shadows);
    EXPECT_EQ(P::slotCapeLevel, 12);
    EXPECT_EQ(P::slotCape_prefix, 2);
    EXPECT_EQ(P::slotWeapon_01rarity, 6);
    EXPECT_TRUE(P::slotWeapon_02_offhand);
    EXPECT_EQ(P::scaleType, "str");
    // The final damage and the block bonus stay stale after a reset. The damage is put right by
    // the next statsTotal, so a reader of totals has to run that first.
    EXPECT_EQ(P::finalDamage, 99);
    EXPECT_EQ(P::blockBonus, 16);
    EXPECT_TRUE(P::player2slotRing); // player 2's slot flags are not among the reset fields
}

TEST_F(Sheet, StatsResetDrawsTheRotationOnlyWhenNoneIsStored) {
    // An empty store: drawn from 1 to 7 and stored as a number.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // Without emptying the store each round, the first draw would be kept and the other 299
        // rounds would test nothing. With even odds, 300 draws make a missing number practically
        // impossible.
        saveGame::clearVar();
        P::statsReset();
        auto stored = saveGame::loadVar("path");
        ASSERT_TRUE(stored.isNumber());
        EXPECT_EQ(stored.number(), P::path);
        seen.insert(P::path);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // A stored rotation (a text from resetBosses included) is kept and nothing is written.
    saveGame::clearVar();
    saveGame::saveVar("path", "3");
    // The text is committed first, so that the committed check at the end can show that statsReset
    // wrote nothing. Path 6 differs from the stored 3 to show that the reset does not copy the
    // stored value either.
    saveGame::exitSave();
    P::path = 6;
    P::statsReset();
    EXPECT_EQ(P::path, 6);
    EXPECT_EQ(saveGame::loadVar("path").text(), "3");
    EXPECT_TRUE(saveGame::committed());
}

TEST_F(Sheet, WearingNothingLosesEverythingButShrines) {
    // A shrine's gain is stored with its own key and survives the next entry and the naked-hero reset.
    P::strShrine += 5;
    P::strItem += 5;
    saveGame::saveVar("strShrine", P::strShrine);
    saveGame::saveVar("strItem", P::strItem);
    // This zeroes the shrine part in memory, so the 5 can only come back through the load.
    // bonusReset then cuts strItem to the shrine's 5, and the total is 5 + 1 + 9 = 15.
    P::statsReset();
    saveGame::load();
    P::bonusReset();
    P::statsTotal();
    EXPECT_EQ(P::strItem, 5);
    EXPECT_EQ(P::str, 15);
}
