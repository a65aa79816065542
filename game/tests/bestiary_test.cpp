#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "enemies/level_02/BlueGhost.h"
#include "enemies/level_02/GhostBlob.h"
#include "enemies/level_03/SkelKnight.h"
#include "enemies/level_03/Zombie.h"
#include "enemies/level_04/Snake.h"
#include "enemies/level_05/LavaFat.h"
#include "enemies/level_06/DemonKnight.h"
#include "enemies/level_07/Beast.h"
#include "enemies/level_07/Slave.h"
#include "enemies/overworld/IceKnight.h"
#include "enemies/overworld/Spirit_01.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"

namespace {

struct Hero : engine::Entity {
    Hero(double px, double py) {
        x = px, y = py;
        setHitbox(8, 12, 4, 12);
        setType("player");
    }
};

class BestiaryTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09");
        PlayerStats::currentLevelName = "ow_c09";
        Global::PlayerX = Global::PlayerY = 1000;
    }
    template <typename T> std::shared_ptr<T> place(std::shared_ptr<T> e) {
        scene()->add(e);
        scene()->updateLists();
        scene()->updateLists();
        return e;
    }
};

using Maker = std::function<std::shared_ptr<Enemy>()>;
template <typename T> Maker make() {
    return [] { return std::make_shared<T>(100, 100); };
}

TEST_F(BestiaryTest, WalkersMatchTheirMemberRows) {
    struct Case {
        Maker make;
        const char* name;
        int w, h;
        double shadowX, shadowY;
        int lastDeadFrame;
    };
    const Case cases[] = {
        {make<Zombie>(), "Zombie", 17, 25, 1, 1, 18},
        {make<Spirit_01>(), "Spirit", 18, 25, 1, 1, 18},
        {make<DemonKnight>(), "Demon Knight", 17, 34, 1, 0.5, 12},
        {make<GhostBlob>(), "Glob", 15, 14, 1, 1, 12},
        {make<IceKnight>(), "IceKnight", 46, 52, 1.5, 1, 10},
        {make<SkelKnight>(), "Skeleton Knight", 30, 35, 1, 1, 12},
        {make<LavaFat>(), "Lava Fat", 32, 37, 1.5, 1, 8},
        {make<Beast>(), "Beast", 22, 25, 1.5, 1, 17},
        {make<BlueGhost>(), "Blue Ghost", 34, 39, 2, 1, 10},
        {make<Snake>(), "Snake", 17, 25, 1.5, 1, 17},
        {make<Slave>(), "Slave", 31, 29, 1, 1, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = c.make();
        EXPECT_EQ(e->enemyName, c.name);
        EXPECT_EQ(e->spr->frameWidth(), c.w);
        EXPECT_EQ(e->spr->frameHeight(), c.h);
        EXPECT_DOUBLE_EQ(e->shadow->scaleX, c.shadowX);
        EXPECT_DOUBLE_EQ(e->shadow->scaleY, c.shadowY);
        EXPECT_GT(e->heart->HP, 0); // from its stat row
        EXPECT_EQ(e->graphic, e->gfxList);
        // Dying plays "dead" to its last frame, then the body stops updating and stays drawn.
        place(e);
        e->heart->death = true;
        frames(120);
        EXPECT_EQ(e->spr->frame(), c.lastDeadFrame);
        EXPECT_FALSE(e->active);
        EXPECT_FALSE(e->shadow->visible);
        enter("ow_c09");
        saveGame::clearVar(); // the kill cleared the level
    }
}

TEST_F(BestiaryTest, SideViewKindsMirrorByFacingOrTarget) {
    auto snake = place(std::make_shared<Snake>(100, 100));
    auto ice = place(std::make_shared<IceKnight>(200, 100));
    snake->stoptimer = ice->stoptimer = 1000; // they stand
    struct Case {
        const char* dir;
        bool snakeFlipped, iceFlipped;
    };
    for (const Case& c : {Case{"left", false, false}, Case{"right", true, true}, Case{"up", true, true}}) {
        snake->combat->dir = ice->combat->dir = c.dir;
        frames(1);
        EXPECT_EQ(snake->spr->flipped, c.snakeFlipped) << c.dir;
        EXPECT_EQ(ice->spr->flipped, c.iceFlipped) << c.dir;
    }
    // Alerted with a hero in the scene, the knight faces its target whatever its facing.
    place(std::make_shared<Hero>(400, 108));
    ice->alerted = true;
    ice->playerX = 400;
    ice->combat->dir = "right";
    ice->update();
    EXPECT_TRUE(ice->spr->flipped);
    ice->playerX = 0;
    ice->update();
    EXPECT_FALSE(ice->spr->flipped);
}

TEST_F(BestiaryTest, AlertSpeedStaysAfterCalm) {
    auto snake = place(std::make_shared<Snake>(100, 100));
    EXPECT_DOUBLE_EQ(snake->runSpeed, 0.3);
    snake->alerted = true;
    snake->update();
    EXPECT_DOUBLE_EQ(snake->runSpeed, 0.4);
    snake->alerted = false;
    snake->combat->dir = "down";
    snake->stoptimer = 0;
    snake->stopped = false;
    const double y0 = snake->y;
    for (int i = 0; i < 30; ++i) snake->wandering();
    EXPECT_NEAR(snake->y - y0, 30 * 0.4 / 3, 1.0); // about 0.133 px per frame
}

} // namespace
