// Tweens and timers count frames in 64-bit arithmetic.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Tween.h"

using namespace engine;

// The counts depend on double rounding. In exact decimals 1 - 99 * 0.01 is 0.01, which is not
// below the threshold, and a 100th step would be needed. The summed error tips it over on the
// 99th, and the other rows work the same way.
TEST(Timers, DoubleStepCounts) {
    struct Case {
        double start, step, threshold;
        bool falling;
        int steps;
    } cases[] = {
        {1, 0.01, 0.01, true, 99}, // a countdown from 1 by 0.01 falls below 0.01 on its 99th step
        {1, 0.015, 0.01, true, 66},
        {1, 0.005, 0.01, true, 198},
        {0, 0.05, 1, false, 20}, // twenty steps of 0.05 from 0 exceed 1
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " by " << c.step);
        double t = c.start;
        int n = 0;
        while (c.falling ? !(t < c.threshold) : !(t > c.threshold)) {
            t += c.falling ? -c.step : c.step;
            ++n;
        }
        EXPECT_EQ(n, c.steps);
    }
}

TEST(Tweens, OneShotRunsItsFramesThenEndsAndDetaches) {
    Scene scene;
    auto e = scene.create<Entity>();
    scene.updateLists();
    int completions = 0;
    auto t = std::make_shared<MultiVarTween>(0, TweenType::OneShot, [&] { ++completions; });
    double v = 0;
    // The tween writes into v on each update, so v must outlive it. Over 40 frames it runs from 0
    // to 10: 5 after 20, just short of 10 after 39, and exactly 10 on the 40th.
    t->tween(v, 10, 40, ease::sineInOut);
    e->addTween(t);
    for (int i = 0; i < 20; ++i) e->updateTweens();
    EXPECT_NEAR(v, 5, 1e-9) << "sine in-out is half way at half time";
    for (int i = 0; i < 19; ++i) e->updateTweens();
    EXPECT_EQ(completions, 0);
    EXPECT_LT(v, 10);
    e->updateTweens();
    EXPECT_EQ(v, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(e->hasTweens());
}

TEST(Tweens, LoopingAndPersist) {
    int ends = 0;
    NumTween loop(3, TweenType::Looping, [&] { ++ends; });
    loop.tween(0, 3, 3);
    for (int i = 0; i < 9; ++i) loop.step();
    // Nine steps of a three-frame loop complete it three times, and it stays active.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(loop.active);
    NumTween persist(2);
    persist.tween(1, 0, 2);
    persist.step();
    EXPECT_DOUBLE_EQ(persist.value, 0.5);
    // step() returns false on the step that finishes. The end value stays readable afterwards.
    EXPECT_FALSE(persist.step());
    EXPECT_FALSE(persist.active);
    EXPECT_DOUBLE_EQ(persist.value, 0);
}

TEST(Tweens, CircularMotion) {
    CircularMotion c;
    c.setMotionSpeed(100, 50, 16, 0, true, 1);
    EXPECT_NEAR(c.x, 116, 1e-9);
    EXPECT_NEAR(c.y, 50, 1e-9);
    // A quarter turn clockwise on screen goes from the right to below the centre.
    const int quarter = static_cast<int>(2 * M_PI * 16 / 4);
    for (int i = 0; i < 100; ++i) {
        // A quarter of the circumference is 2 * pi * 16 / 4, about 25.13. The bound of 100 keeps
        // the loop finite if elapsed() stops advancing.
        if (c.elapsed() >= 2 * M_PI * 16 / 4) break;
        c.step();
    }
    EXPECT_GT(c.y, 50);
    EXPECT_GE(quarter, 25);
    CircularMotion up;
    up.setMotion(0, 0, 10, 90, false, 4);
    EXPECT_NEAR(up.y, -10, 1e-9) << "90 degrees points up";
}
