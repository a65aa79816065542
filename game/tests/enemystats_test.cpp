#include <gtest/gtest.h>

#include <limits>

#include "enemies/EnemyStats.h"
#include "scripts/Global.h"

namespace {

TEST(EnemyTiers, NewCharacterAndAfterTheFirstBoss) {
    struct Case {
        int d, n, i;
        EnemyTiers want;
    };
    const Case cases[] = {
        {1, 1, 1, {2706, 138, 50, 36, 26, 20, 22, 14, 18, 20, 12, 2.5, 1.5, 0.64, 0.32, 0.75, 0.16}},
        {19, 1, 5, {7458, 1290, 482, 360, 242, 128, 31, 23, 27, 29, 21, 12.5, 7.5, 3.2, 1.6, 3.75, 0.8}},
        // A new cycle adds 10 HP to every HP tier and 2 to every damage tier.
        {1, 2, 1, {2716, 148, 60, 46, 36, 30, 24, 16, 20, 22, 14, 2.5, 1.5, 0.64, 0.32, 0.75, 0.16}},
    };
    for (const Case& c : cases) {
        const EnemyTiers t = EnemyTiers::of(c.d, c.n, c.i);
        SCOPED_TRACE(testing::Message() << "d=" << c.d << " n=" << c.n << " i=" << c.i);
        EXPECT_EQ(t.bossHP, c.want.bossHP);
        EXPECT_EQ(t.MiniBossHP, c.want.MiniBossHP);
        EXPECT_EQ(t.TankHP, c.want.TankHP);
        EXPECT_EQ(t.rogueHP, c.want.rogueHP);
        EXPECT_EQ(t.MageHP, c.want.MageHP);
        EXPECT_EQ(t.FiendHP, c.want.FiendHP);
        EXPECT_EQ(t.bossDMG, c.want.bossDMG);
        EXPECT_EQ(t.tankDMG, c.want.tankDMG);
        EXPECT_EQ(t.rogueDMG, c.want.rogueDMG);
        EXPECT_EQ(t.mageDMG, c.want.mageDMG);
        EXPECT_EQ(t.fiendDMG, c.want.fiendDMG);
        EXPECT_DOUBLE_EQ(t.bossCost, c.want.bossCost);
        EXPECT_DOUBLE_EQ(t.minibossCost, c.want.minibossCost);
        EXPECT_DOUBLE_EQ(t.tankCost, c.want.tankCost);
        EXPECT_DOUBLE_EQ(t.rogueCost, c.want.rogueCost);
        EXPECT_DOUBLE_EQ(t.mageCost, c.want.mageCost);
        EXPECT_DOUBLE_EQ(t.fiendCost, c.want.fiendCost);
    }
}

TEST(EnemyStats, RowsReadTheirTierCells) {
    const EnemyTiers fresh = EnemyTiers::of(1, 1, 1);
    struct Case {
        const char* name;
        double cost, maxHP, Damage;
    };
    const Case cases[] = {
        {"Zombie", 0.64, 50, 14},          // tank throughout
        {"Demon", 0.32, 36, 16},           // a literal strike at every difficulty
        {"Mech Notor", 1.5, 1353, 22},     // half the boss HP tier
        {"Blood Mask", 1.5, 1353, 22},     //
        {"Glob Boss", 1.5, 50, 22},        // a mini-boss with tank HP
        {"Eyetob", 0.75, 26, 22},          // an ordinary kind on the boss damage tier
        {"Ghost Boss", 1.5, 138, 20},      // mini-boss on the mage damage tier
        {"Rogue Boss", 1.5, 138, 18},      // ... rogue
        {"Boss Knight", 1.5, 138, 14},     // ... tank
        {"Lava Hydra", 2.5, 2706, 44},     // twice the boss damage
        {"King Skeleton", 2.5, 2706, 44},  //
        {"Baphomet", 2.5, 68096, 44},      // 264 w + 512 with w = 256
        {"Castle Knight", 0.64, 138, 14},  // mini HP on a tank
        {"Skeleton Archer", 0.32, 50, 18}, // rogue cost and damage, tank HP
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterStats f;
        ASSERT_TRUE(enemystats::apply(c.name, fresh, 256, f));
        EXPECT_DOUBLE_EQ(f.cost, c.cost);
        EXPECT_DOUBLE_EQ(f.maxHP, c.maxHP);
        EXPECT_DOUBLE_EQ(f.Damage, c.Damage);
    }
    EXPECT_EQ(enemystats::rowCount(), 72);
}

TEST(EnemyStats, TheWifeCellSaturatesInsteadOfOverflowing) {
    FighterStats f;
    ASSERT_TRUE(
        enemystats::apply("Baphomet", EnemyTiers::of(1, 1, 1), std::numeric_limits<std::int32_t>::max(), f));
    EXPECT_DOUBLE_EQ(f.maxHP, std::numeric_limits<std::int32_t>::max());
}

TEST(EnemyStats, ARowSetsOnlyWhatItNames) {
    const EnemyTiers t = EnemyTiers::of(1, 1, 1);

    // "Thief" names no attack speed: the speed its weapon gave it stays.
    FighterStats thief;
    thief.attackSpeed = 0.042;
    ASSERT_TRUE(enemystats::apply("Thief", t, 256, thief));
    EXPECT_DOUBLE_EQ(thief.attackSpeed, 0.042);
    EXPECT_EQ(thief.crit, 15);
    EXPECT_DOUBLE_EQ(thief.maxStam, 100);
    EXPECT_FALSE(thief.gibType.has_value());
    EXPECT_FALSE(thief.magicBoltType.has_value());

    // "Demon Mystic" keeps the element its kind sets before the row.
    FighterStats mystic;
    mystic.magicBoltType = "gem";
    ASSERT_TRUE(enemystats::apply("Demon Mystic", t, 256, mystic));
    EXPECT_EQ(mystic.magicBoltType, "gem");
    EXPECT_EQ(mystic.gibType, "demon");
    EXPECT_EQ(mystic.regen, 25);

    // A proc chance with no element: its "Magic" bolt stays a magic hit with no element.
    FighterStats spirit;
    ASSERT_TRUE(enemystats::apply("Spirit", t, 256, spirit));
    EXPECT_EQ(spirit.proc, 15);
    EXPECT_FALSE(spirit.magicBoltType.has_value());
    EXPECT_EQ(spirit.color, Global::colorghostBlood);
    EXPECT_EQ(spirit.textColor, Global::colorGrey);

    FighterStats ghost;
    ASSERT_TRUE(enemystats::apply("Ghost", t, 256, ghost));
    EXPECT_DOUBLE_EQ(ghost.armor, -16);
    EXPECT_DOUBLE_EQ(ghost.runSpeed, 0.075);

    FighterStats leo;
    ASSERT_TRUE(enemystats::apply("Leontocephaline", t, 256, leo));
    EXPECT_DOUBLE_EQ(leo.runSpeed, 0);
}

TEST(EnemyStats, UnknownNamesChangeNothing) {
    for (const char* name : {"Fiend", "Skeleton Minion", "zombie", "", "Zombie "}) {
        FighterStats f;
        f.maxHP = 6;
        EXPECT_FALSE(enemystats::apply(name, EnemyTiers::of(1, 1, 1), 256, f)) << name;
        EXPECT_DOUBLE_EQ(f.maxHP, 6);
        EXPECT_DOUBLE_EQ(f.runSpeed, 0.3);
        EXPECT_EQ(f.color, 0xFF0000u);
    }
}

} // namespace
