// Movement toward a point: largest step, fraction carried, x before y, one pixel at a time.
#include <gtest/gtest.h>

#include "engine/Scene.h"

using namespace engine;

namespace {

struct Mover : Entity {
    Mover(double x, double y) : Entity(x, y) { setHitbox(8, 8); }
};

struct World {
    Scene scene;
    std::shared_ptr<Mover> mover;
    World(const char* bits, double x, double y) {
        auto wall = scene.create<Entity>();
        auto grid = std::make_shared<Grid>(64, 64);
        grid->loadFromString(bits);
        wall->setMask(grid);
        wall->setType("solid");
        mover = scene.create<Mover>(x, y);
        scene.updateLists();
    }
};

} // namespace

TEST(Movement, StopsExactlyAtAWallCellAndKeepsItsFraction) {
    // Wall column at cell 4 (x 32..39) on row 0.
    World w("00001", 0, 0);
    for (int i = 0; i < 30; ++i) w.mover->moveTowards(100, 0, 2.3, {"solid"});
    EXPECT_EQ(w.mover->x, 24) << "the box's right edge rests against the wall";
    // The fraction of the last step is still carried.
    EXPECT_NEAR(w.mover->moveRemainderX(), 2.3 * 30 - std::round(2.3 * 30), 1e-9);
}

TEST(Movement, CarriesFractionsToGiveTheAverageSpeed) {
    struct Case {
        double speed;
        int frames;
        double expected;
    } cases[] = {{0.025, 40, 1}, {0.025, 19, 0}, {0.025, 20, 1}, {0.5, 10, 5}, {1.25, 4, 5}, {0.3, 10, 3}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " x " << c.frames);
        World w("", 0, 0);
        for (int i = 0; i < c.frames; ++i) w.mover->moveTowards(1000, 0, c.speed, {"solid"});
        EXPECT_EQ(w.mover->x, c.expected);
    }
}

TEST(Movement, XBeforeYSlidesAlongWalls) {
    // Wall cell at (1,1): x 8..15, y 8..15. A diagonal move from (0,0) to (10,10) by at most 20.
    World w("00\n01", 0, 0);
    w.mover->moveTowards(10, 10, 20, {"solid"});
    // x goes first and may reach 10 (the box at y 0 does not meet the wall), then y stops at 0.
    EXPECT_EQ(w.mover->x, 10);
    EXPECT_EQ(w.mover->y, 0);
}

TEST(Movement, ThinWallsStopEvenLargeSteps) {
    World w("0001", 0, 0);
    w.mover->moveBy(40, 0, {"solid"});
    EXPECT_EQ(w.mover->x, 16) << "one pixel at a time, no tunnelling through cell 3";
}

TEST(Movement, RoundsHalfUpAndIgnoresWallsWithoutSolidTypes) {
    World w("01", 0, 0);
    w.mover->moveBy(2.5, -2.5);
    EXPECT_EQ(w.mover->x, 3);
    EXPECT_EQ(w.mover->y, -2);
    w.mover->collidable = false;
    w.mover->moveBy(10, 2.5, {"solid"});
    EXPECT_EQ(w.mover->x, 13) << "a non-collidable entity passes walls";
}

TEST(Movement, MoveCollideHookCanLetAMovePass) {
    struct Ghost : Entity {
        Ghost() { setHitbox(8, 8); }
        bool moveCollideX(Entity&) override {
            ++hits;
            return false;
        }
        int hits = 0;
    };
    Scene scene;
    auto wall = scene.create<Entity>(16, 0);
    wall->setHitbox(8, 8);
    wall->setType("solid");
    auto g = scene.create<Ghost>();
    scene.updateLists();
    g->moveBy(20, 0, {"solid"});
    EXPECT_EQ(g->x, 20);
    EXPECT_GT(g->hits, 0);
}
