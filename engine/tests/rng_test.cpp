/*
 * Checks the seeded generator and its helpers, then rounding, conversion to int and angles.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Math.h"
#include "engine/Rng.h"

using namespace engine;

TEST(Rng, SeededRunsRepeatAndStayInRange) {
    Rng a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = a.rand(100);
        EXPECT_EQ(v, b.rand(100));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 100);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(a.rand(0), 0);
    EXPECT_EQ(a.rand(-3), 0);
    // The draw count the traces carry: an empty range draws nothing, a reseed starts it again.
    EXPECT_EQ(a.draws(), b.draws());
    // A lower bound, which leaves rand free to take more than one draw per call.
    EXPECT_GE(a.draws(), 2000u);
    a.reseed(42);
    EXPECT_EQ(a.draws(), 0u);
    a.random();
    EXPECT_EQ(a.draws(), 1u);
}

// The roll runs from 0 to 99 and has to be below the chance, so 100 always passes and 0 never
// does.
TEST(Rng, ChanceIsGreaterThanRand100) {
    Rng r(7);
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(r.chance(100));
        EXPECT_FALSE(r.chance(0));
        EXPECT_FALSE(r.chance(-5));
    }
}

TEST(Rng, ChooseIsUniformAmongValues) {
    rng().reseed(3);
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) ++counts[choose({0, 1, 2})];
    // One standard deviation is about 26 here, so 120 leaves wide room.
    for (int c : counts) EXPECT_NEAR(c, 1000, 120);
}

TEST(Rounding, HalfUpAndInt32Truncation) {
    struct Case {
        double in, rounded;
        int truncated;
    } cases[] = {{2.5, 3, 2}, {-2.5, -2, -2}, {0.49, 0, 0}, {-0.5, 0, 0}, {-1.7, -2, -1}, {7.9999, 8, 7}};
    for (auto c : cases) {
        EXPECT_EQ(roundHalfUp(c.in), c.rounded) << c.in;
        EXPECT_EQ(toInt32(c.in), c.truncated) << c.in;
    }
    // Too large a value stops at the int maximum and NaN gives 0, where a plain cast would be
    // undefined.
    EXPECT_EQ(toInt32(1e20), 2147483647);
    EXPECT_EQ(toInt32(std::nan("")), 0);
}

// Degrees run counterclockwise on a screen whose y grows downward: a target above, at y = -1, is
// at 90.
TEST(Angles, FromAToB) {
    EXPECT_DOUBLE_EQ(angleBetween(0, 0, 1, 0), 0);
    EXPECT_DOUBLE_EQ(angleBetween(0, 0, 0, -1), 90);
    EXPECT_DOUBLE_EQ(angleBetween(0, 0, -1, 0), 180);
    EXPECT_DOUBLE_EQ(angleBetween(0, 0, 0, 1), 270);
}
