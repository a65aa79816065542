#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "enemies/level_02/BlueGhost.h"
#include "enemies/level_02/Evil_Spirit.h"
#include "enemies/level_02/GhostBlob.h"
#include "enemies/level_03/Necro.h"
#include "enemies/level_03/SkelArcher.h"
#include "enemies/level_03/SkelKnight.h"
#include "enemies/level_03/SkelMinion.h"
#include "enemies/level_03/Zombie.h"
#include "enemies/level_04/Eyetob.h"
#include "enemies/level_04/Ghost.h"
#include "enemies/level_04/GhostBaby.h"
#include "enemies/level_04/Snake.h"
#include "enemies/level_04/Tick.h"
#include "enemies/level_05/LavaDino.h"
#include "enemies/level_05/LavaFat.h"
#include "enemies/level_05/LavaWorm.h"
#include "enemies/level_06/Demon.h"
#include "enemies/level_06/DemonKnight.h"
#include "enemies/level_06/DemonMystic.h"
#include "enemies/level_06/Fetus.h"
#include "enemies/level_06/Shades.h"
#include "enemies/level_07/Beast.h"
#include "enemies/level_07/Slave.h"
#include "enemies/level_07/Slime.h"
#include "enemies/overworld/BlackGhost.h"
#include "enemies/overworld/IceKnight.h"
#include "enemies/overworld/Phantom.h"
#include "enemies/overworld/SandGhost.h"
#include "enemies/overworld/Shroom.h"
#include "enemies/overworld/Spirit_01.h"
#include "environment/GhostEgg.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/Projectile.h"
#include "mechanics/TeleportBox.h"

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

TEST_F(BestiaryTest, TheOtherKindsMatchTheirMemberRows) {
    struct Case {
        Maker make;
        const char* name;
        int w, h;
        const char* type;
        bool hpBar;
    };
    const Case cases[] = {
        {make<SkelArcher>(), "Skeleton Archer", 17, 25, "Scout", true},
        {make<Evil_Spirit>(), "Evil Spirit", 32, 30, "Mage", true},
        {make<Slime>(), "Slime", 26, 37, "Mage", true},
        {make<Necro>(), "Necro Mage", 17, 27, "Mage", true},
        {make<Ghost>(), "Ghost", 33, 32, "Mage", true},
        {make<Eyetob>(), "Eyetob", 17, 25, "Mage", true},
        {make<DemonMystic>(), "Demon Mystic", 23, 35, "Mage", true},
        {make<LavaDino>(), "Lava Dino", 23, 27, nullptr, true},
        {make<Phantom>(), "Phantom", 31, 45, nullptr, true},
        {make<SkelMinion>(), "Skeleton Minion", 17, 25, nullptr, false},
        {make<SkelMinion_02>(), "Skeleton Minion", 17, 25, nullptr, false},
        {make<SandGhost>(), "Sand Ghost", 46, 40, nullptr, true},
        {make<GhostBaby>(), "Ghost Larva", 23, 20, nullptr, false},
        {make<Tick>(), "Tick", 23, 27, nullptr, true},
        {make<Demon>(), "Demon", 29, 32, nullptr, true},
        {make<LavaWorm>(), "Lava Worm", 28, 20, nullptr, true},
        {make<Fetus>(), "Fetus", 53, 33, nullptr, true},
        {make<Shroom>(), "Shroom", 13, 15, nullptr, true},
        {make<BlackGhost>(), "Black Ghost", 25, 35, nullptr, true},
        {make<Shades>(), "Shade", 15, 25, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = c.make();
        EXPECT_EQ(e->enemyName, c.name);
        EXPECT_EQ(e->spr->frameWidth(), c.w);
        EXPECT_EQ(e->spr->frameHeight(), c.h);
        EXPECT_EQ(e->enemyType, c.type ? std::optional<std::string>(c.type) : std::nullopt);
        EXPECT_EQ(e->gfxList->contains(e->HPinfo.get()), c.hpBar);
        EXPECT_GT(e->heart->HP, 0);
    }
    EXPECT_EQ(DemonMystic().magicBoltType, "gem");
    EXPECT_EQ(GhostBaby().heart->HP, 6);
}

TEST_F(BestiaryTest, SkeletonMinionsCarryTheirOwnNumbers) {
    PlayerStats::coins = 0;
    auto m = place(std::make_shared<SkelMinion>(100, 100));
    EXPECT_DOUBLE_EQ(m->heart->HP, 6);
    EXPECT_DOUBLE_EQ(m->Damage, 4);
    EXPECT_EQ(m->heart->gibType, "skel");
    EXPECT_EQ(m->width, 16);
    m->heart->death = true;
    frames(1);
    EXPECT_EQ(PlayerStats::coins, 25);
    EXPECT_FALSE(m->looted);
}

TEST_F(BestiaryTest, TheNecroRaisesOneMinionPerWindowFromItsCreation) {
    auto necro = place(std::make_shared<Necro>(100, 100));
    auto minions = [&] { return scene()->classCount<SkelMinion>(); };
    frames(197);
    EXPECT_EQ(minions(), 0);
    frames(1);
    EXPECT_EQ(minions(), 1);
    frames(52);
    EXPECT_EQ(minions(), 1);
    frames(197);
    EXPECT_EQ(minions(), 1); // the next window opens 250 frames after the first
    frames(1);
    EXPECT_EQ(minions(), 2);
}

TEST_F(BestiaryTest, TheGhostLaysNoEggWhileTenCorpsesLie) {
    for (int i = 0; i < 10; ++i) {
        auto shell = place(std::make_shared<GhostEgg>(20 * i, 300));
        shell->setType("corpse");
    }
    place(std::make_shared<Ghost>(100, 100));
    frames(250);
    EXPECT_EQ(scene()->classCount<GhostEgg>(), 10);
}

TEST_F(BestiaryTest, TheDemonMysticBlinksEvery99AlertedFrames) {
    auto mystic = place(std::make_shared<DemonMystic>(100, 100));
    mystic->alerted = true;
    for (int i = 0; i < 98; ++i) mystic->update();
    scene()->updateLists();
    EXPECT_EQ(scene()->classCount<TeleportBox>(), 0);
    mystic->alerted = true;
    mystic->update();
    scene()->updateLists();
    EXPECT_EQ(scene()->classCount<TeleportBox>(), 1);
}

TEST_F(BestiaryTest, EachStrikeOfABeamStrikerLoosesTwentyPieces) {
    auto dino = place(std::make_shared<LavaDino>(100, 100));
    dino->beamCannonCounter = 1; // a strike
    for (int i = 0; i < 30; ++i) dino->update();
    scene()->updateLists();
    EXPECT_EQ(scene()->classCount<Projectile>(), 20);
    for (Projectile* p : all<Projectile>()) {
        EXPECT_DOUBLE_EQ(p->Damage, dino->Damage / 4);
        EXPECT_EQ(p->ownerType, "enemy");
    }
}

TEST_F(BestiaryTest, BurrowersComeOutAfter66AlertedFrames) {
    auto tick = place(std::make_shared<Tick>(100, 100));
    auto worm = place(std::make_shared<LavaWorm>(300, 100)); // alerted on its own, hero or not
    tick->alerted = true;
    for (int i = 0; i < 65; ++i) {
        tick->alerted = true;
        tick->update();
        worm->update();
    }
    EXPECT_GT(tick->begin, 0.01);
    EXPECT_TRUE(tick->stop);
    tick->alerted = true;
    tick->update();
    worm->update();
    EXPECT_LT(tick->begin, 0.01);
    EXPECT_LT(worm->begin, 0.01);
    EXPECT_TRUE(worm->alerted);
}

TEST_F(BestiaryTest, TheShadeSleepsBeforeItFirstWanders) {
    auto shade = place(std::make_shared<Shades>(100, 100));
    EXPECT_TRUE(shade->stoptimer == 30 || shade->stoptimer == 60 || shade->stoptimer == 90);
    const double x0 = shade->x, y0 = shade->y;
    frames(200);
    EXPECT_EQ(shade->x, x0);
    EXPECT_EQ(shade->y, y0);
    EXPECT_TRUE(shade->stopped);
}

} // namespace
