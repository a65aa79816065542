// Hitboxes, grids from bit strings and mask lists at offsets; point and rectangle queries.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

struct Box8 : Entity {
    Box8(double x, double y, const char* t, int w = 8, int h = 8, int ox = 0, int oy = 0) : Entity(x, y) {
        setHitbox(w, h, ox, oy);
        setType(t);
    }
};

std::shared_ptr<Entity> wallGrid(Scene& scene, const char* bits, int w, int h, const char* type = "solid") {
    auto e = scene.create<Entity>();
    auto grid = std::make_shared<Grid>(w, h);
    grid->loadFromString(bits);
    e->setMask(grid);
    e->setType(type);
    return e;
}

} // namespace

TEST(Collision, HitboxesAtOffsets) {
    Scene scene;
    auto a = scene.create<Box8>(0, 0, "a");
    auto b = scene.create<Box8>(20, 0, "b", 8, 8, 4, 4); // box [16,24) x [-4,4)
    scene.updateLists();
    struct Case {
        double x, y;
        bool hits;
    } cases[] = {
        {8, 0, false},                       // [8,16) ends where b begins
        {9, 0, true},                        // [9,17) overlaps [16,24)
        {16, 4, false},                      // top edge 4 touches b's bottom 4: no overlap
        {16, 3, true},       {24, 0, false}, // left edge touches b's right edge
        {23.5, -11.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(a->collide("b", c.x, c.y) != nullptr, c.hits);
    }
    EXPECT_EQ(a->collide("a", 0, 0), nullptr) << "never itself";
    b->collidable = false;
    EXPECT_EQ(a->collide("b", 16, 0), nullptr);
}

TEST(Collision, GridFromBitStringAtOffsets) {
    Scene scene;
    // 4x3 cells; set cells: (1,0) (3,1) (0,2)
    auto wall = wallGrid(scene, "0100\n0001\n1000", 32, 24);
    wall->x = 100;
    wall->y = 50;
    auto hero = scene.create<Box8>(0, 0, "player");
    scene.updateLists();
    struct Case {
        double x, y;
        bool hits;
    } cases[] = {
        {108, 50, true},  // exactly on cell (1,0)
        {100, 50, false}, // cell (0,0) is clear and the box ends where (1,0) begins
        {101, 50, true},  // one pixel into (1,0)
        {116, 50, false}, // (2,0) clear; touches (1,0)'s right edge
        {124, 58, true},  // (3,1)
        {132, 58, false}, // right of the grid
        {100, 66, true},  // (0,2)
        {100, 74, false}, // below the grid
        {92, 66, false},  // left of the grid, touching
        {108.5, 42.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(hero->collide("solid", c.x, c.y) != nullptr, c.hits);
    }
    EXPECT_NE(scene.collidePoint("solid", 108, 50), nullptr);
    EXPECT_EQ(scene.collidePoint("solid", 107.9, 50), nullptr);
    EXPECT_NE(scene.collideRect("solid", 0, 0, 109, 51), nullptr);
    EXPECT_EQ(scene.collideRect("solid", 0, 0, 108, 51), nullptr);
}

TEST(Collision, BitStringsAreReadDefensively) {
    struct Case {
        const char* bits;
        int solid;
        std::string saved;
    } cases[] = {
        {"11\n1", 3, "11\n10"},           // short row: rest clear
        {"111\n11\n11\n11", 4, "11\n11"}, // long row and extra rows dropped
        {"1x\r\n01", 2, "10\n01"},        // foreign characters clear, CR ignored
        {"", 0, "00\n00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        Grid g(16, 16);
        g.loadFromString(c.bits);
        EXPECT_EQ(g.solidCount(), c.solid);
        EXPECT_EQ(g.saveToString(), c.saved);
    }
    Grid odd(20, 12); // sizes that are not whole cells keep whole cells only
    EXPECT_EQ(odd.columns(), 2);
    EXPECT_EQ(odd.rows(), 1);
    EXPECT_FALSE(odd.cell(-1, 0));
    EXPECT_FALSE(odd.cell(5, 5));
}

TEST(Collision, MaskListAndGridAgainstGrid) {
    Scene scene;
    auto e = scene.create<Entity>(0, 0);
    e->setMask(std::make_shared<MaskList>(std::vector<std::shared_ptr<Mask>>{
        std::make_shared<Hitbox>(4, 4, 0, 0), std::make_shared<Hitbox>(4, 4, 20, 0)}));
    e->setType("list");
    auto wall = wallGrid(scene, "0001", 32, 8);
    scene.updateLists();
    EXPECT_EQ(e->collide("solid", 0, 0), nullptr);
    EXPECT_NE(e->collide("solid", 4, 0), nullptr); // second member reaches cell 3
    auto other = scene.create<Entity>();
    auto g2 = std::make_shared<Grid>(16, 8);
    g2->loadFromString("01");
    other->setMask(g2);
    scene.updateLists();
    EXPECT_NE(other->collideWith(*wall, 16, 0), false); // its cell 1 at 24 meets the wall's cell 3
    EXPECT_FALSE(other->collideWith(*wall, 8, 0));
}

TEST(Collision, ClassQueriesAndCollideInto) {
    struct Crate : Box8 {
        Crate(double x) : Box8(x, 0, "solid") {}
    };
    Scene scene;
    auto hero = scene.create<Box8>(0, 0, "player");
    scene.create<Crate>(4);
    scene.create<Crate>(6);
    scene.create<Box8>(7, 0, "solid");
    scene.updateLists();
    EXPECT_NE(hero->collideClass<Crate>(0, 0), nullptr);
    EXPECT_EQ(hero->collideClass<Crate>(20, 0), nullptr);
    std::vector<Entity*> hits;
    hero->collideInto("solid", 0, 0, hits);
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_EQ(hero->collideTypes({"enemy", "solid"}, 0, 0), hits.front());
}

// A grid kept of a type answers every query of the update pass as the full search does: missiles that
// wander each in their own update (some pushed by the engine), one taking the type late, half of them
// leaving (the grid dropped) and as many coming (the grid made again), and a watcher that queries (for
// itself and, inside a missile's update, for that missile) and records both answers. An entity moved by
// another's hand is noticed, logged, and the type searched in full from then on.
TEST(Collision, TypeGridAnswersAsTheFullSearch) {
    struct Walk : Box8 {
        Rng rng;
        Entity* watcher = nullptr;
        std::vector<std::pair<Entity*, Entity*>>* seen = nullptr;
        Walk(double x, double y, std::uint64_t seed) : Box8(x, y, "m"), rng(seed) {}
        void update() override {
            x += rng.rand(7) - 3;
            y += rng.rand(7) - 3;
            if (rng.chance(5)) moveBy(rng.rand(21) - 10, 0, {"wall"});
            if (rng.chance(3)) setHitbox(4 + rng.rand(12), 4 + rng.rand(12));
            // A query made while this one's update runs sees it where it now stands.
            if (watcher && rng.chance(20)) {
                Entity* full = nullptr;
                for (Entity* e : scene()->typeList("m"))
                    if (e != watcher && e->collidable && watcher->collideWith(*e, watcher->x, watcher->y)) {
                        full = e;
                        break;
                    }
                seen->push_back({watcher->collide("m", watcher->x, watcher->y), full});
            }
        }
    };
    struct Watcher : Box8 {
        std::vector<std::pair<Entity*, Entity*>> seen;
        std::vector<std::vector<Entity*>> all, allFull;
        Watcher() : Box8(0, 0, "w", 40, 40) {}
        void update() override {
            for (double px = 0; px < 200; px += 25)
                for (double py = 0; py < 200; py += 25) {
                    Entity* full = nullptr;
                    std::vector<Entity*> every;
                    for (Entity* e : scene()->typeList("m"))
                        if (e->collidable && collideWith(*e, px, py)) {
                            if (!full) full = e;
                            every.push_back(e);
                        }
                    seen.push_back({collide("m", px, py), full});
                    all.emplace_back();
                    collideInto("m", px, py, all.back());
                    allFull.push_back(every);
                }
        }
    };
    Scene scene;
    scene.indexType("m", 50, 16); // kept from 50 walkers on, dropped below 34
    auto watcher = scene.create<Watcher>();
    std::vector<std::shared_ptr<Walk>> walkers;
    for (int i = 0; i < 60; ++i) {
        walkers.push_back(scene.create<Walk>(i * 37 % 200, i * 53 % 200, static_cast<std::uint64_t>(i)));
        walkers.back()->watcher = watcher.get(), walkers.back()->seen = &watcher->seen;
    }
    auto late = scene.create<Box8>(100, 100, "other");
    scene.updateLists();
    log::clearRecent();
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 10) late->setType("m");             // joins at the end of the type's list
        if (frame == 20) walkers[3]->collidable = false; // out of every answer, still in the grid
        if (frame == 30)                                 // half of them leave: the grid goes
            for (int i = 5; i < 35; ++i) scene.remove(walkers[static_cast<std::size_t>(i)]);
        if (frame == 40) // as many come: it is made again
            for (int i = 0; i < 30; ++i) {
                walkers.push_back(
                    scene.create<Walk>(i * 17 % 200, i * 29 % 200, 100 + static_cast<std::uint64_t>(i)));
                walkers.back()->watcher = watcher.get(), walkers.back()->seen = &watcher->seen;
            }
        if (frame % 7 == 0) walkers[8]->x += 50; // between passes: any change is fine
        scene.update();
        scene.updateLists();
    }
    ASSERT_GT(watcher->seen.size(), 3000u);
    for (const auto& [grid, full] : watcher->seen) ASSERT_EQ(grid, full);
    EXPECT_EQ(watcher->all, watcher->allFull);
    for (const std::string& line : log::recent()) EXPECT_EQ(line.find("grid"), std::string::npos) << line;

    // One walker pushed by another's hand in the pass: noticed, and the answers stay the full search's.
    struct Pusher : Entity {
        Entity* victim = nullptr;
        void update() override { victim->x += 30; }
    };
    auto pusher = scene.create<Pusher>();
    pusher->victim = walkers[0].get();
    scene.updateLists();
    watcher->seen.clear();
    for (int frame = 0; frame < 10; ++frame) {
        scene.update();
        scene.updateLists();
    }
    bool noticed = false;
    for (const std::string& line : log::recent())
        noticed = noticed || line.find("moved outside its own update") != std::string::npos;
    EXPECT_TRUE(noticed);
    for (const auto& [grid, full] : watcher->seen) ASSERT_EQ(grid, full);
}
