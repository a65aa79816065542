/*
 * Pins down the stats, sprites, timing and rewards of ordinary enemies, mini-bosses, fiends and
 * corpses. A test builds an enemy, usually puts it into the level with place(), sets fields such
 * as alerted, heart->death or a timer by hand, then advances time and reads the result. Time moves
 * in two ways: frames() runs the game, while a direct update() advances one enemy and leaves what
 * it spawns waiting for updateLists(). PlayerStats, Global and saveGame are shared global state,
 * and a kill can mark the level cleared, which turns later enemies away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "enemies/Corpse.h"
#include "enemies/Fiend.h"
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
#include "enemies/mini_boss/Boss_Beast.h"
#include "enemies/mini_boss/Boss_BlueGhost.h"
#include "enemies/mini_boss/Boss_DemonKnight.h"
#include "enemies/mini_boss/Boss_Evil_Spirit.h"
#include "enemies/mini_boss/Boss_Eyetob.h"
#include "enemies/mini_boss/Boss_Fiend.h"
#include "enemies/mini_boss/Boss_Ghost.h"
#include "enemies/mini_boss/Boss_GhostBlob.h"
#include "enemies/mini_boss/Boss_Knight.h"
#include "enemies/mini_boss/Boss_LavaFat.h"
#include "enemies/mini_boss/Boss_LavaWorm.h"
#include "enemies/mini_boss/Boss_Necro.h"
#include "enemies/mini_boss/Boss_Rogue.h"
#include "enemies/mini_boss/Boss_SkelArcher.h"
#include "enemies/mini_boss/Boss_SkelKnight.h"
#include "enemies/mini_boss/Boss_Slave.h"
#include "enemies/mini_boss/Boss_Snake.h"
#include "enemies/mini_boss/Boss_Spirit.h"
#include "enemies/mini_boss/Boss_Tick.h"
#include "enemies/mini_boss/Boss_Zombie.h"
#include "enemies/overworld/BlackGhost.h"
#include "enemies/overworld/IceKnight.h"
#include "enemies/overworld/Phantom.h"
#include "enemies/overworld/SandGhost.h"
#include "enemies/overworld/Shroom.h"
#include "enemies/overworld/Spirit_01.h"
#include "environment/GhostEgg.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/PotionPickup.h"
#include "mechanics/Projectile.h"
#include "mechanics/TeleportBox.h"

namespace {

// A bare entity that counts as the player through its type alone. The corpse test also retypes one
// to "solid" and uses it as a wall.
struct Hero : engine::Entity {
    Hero(double px, double py) {
        x = px, y = py;
        setHitbox(8, 12, 4, 12);
        setType("player");
    }
};

class BestiaryTest : public GameFixture {
  protected:
    // The level has to be registered before it can be entered. Its name also goes into
    // PlayerStats, because the cleared mark is saved under the level's name.
    void SetUp() override {
        GameFixture::SetUp();
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09");
        PlayerStats::currentLevelName = "ow_c09";
        // Puts the recorded player position far from the enemies, which the tests place at
        // coordinates of 400 or less.
        Global::PlayerX = Global::PlayerY = 1000;
    }
    // Adding only queues the entity. The first updateLists() lets it enter, and the second applies
    // what was requested during that entry, such as an enemy removing itself from a cleared level.
    // After this call a test can read the settled state.
    template <typename T> std::shared_ptr<T> place(std::shared_ptr<T> e) {
        scene()->add(e);
        scene()->updateLists();
        scene()->updateLists();
        return e;
    }
};

using Maker = std::function<std::shared_ptr<Enemy>()>;
// Gives back a factory instead of an enemy, so a table can list many types as plain rows. The
// enemy is built when its row is reached, not while the table is being filled.
template <typename T> Maker make() {
    return [] { return std::make_shared<T>(100, 100); };
}

TEST_F(BestiaryTest, WalkersMatchTheirMemberRows) {
    // One expected row: the name, the sprite's frame size (not the hitbox), the shadow's scale and
    // the frame on which the "dead" animation comes to rest.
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
        // Death is set on the heart directly, so neither damage nor armour plays a part. 120
        // frames are enough for the listed death animations to reach their last frame.
        e->heart->death = true;
        frames(120);
        EXPECT_EQ(e->spr->frame(), c.lastDeadFrame);
        EXPECT_FALSE(e->active);
        EXPECT_FALSE(e->shadow->visible);
        // Entering the level again gives the next row a fresh scene without this body. The saved
        // mark must go as well, or the next enemy would be turned away when it enters.
        enter("ow_c09");
        saveGame::clearVar(); // the kill cleared the level
    }
}

// For both kinds the unflipped sprite looks left. "up" mirrors just as "right" does, so a vertical
// facing does not fall back to the unflipped picture.
TEST_F(BestiaryTest, SideViewKindsMirrorByFacingOrTarget) {
    auto snake = place(std::make_shared<Snake>(100, 100));
    auto ice = place(std::make_shared<IceKnight>(200, 100));
    // A long stop timer keeps wandering from choosing a new direction over the one the test sets.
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
    // The target at 400 lies to the right of the knight at about 200, so it flips. With the target
    // at 0 it turns back, although dir still says "right", which shows that the target wins over
    // the facing. Both steps call update() directly, straight after playerX is set.
    ice->playerX = 400;
    ice->combat->dir = "right";
    ice->update();
    EXPECT_TRUE(ice->spr->flipped);
    ice->playerX = 0;
    ice->update();
    EXPECT_FALSE(ice->spr->flipped);
}

// The first alerted update raises runSpeed from 0.3 to 0.4, and calming down does not lower it
// again. Later wandering therefore uses the raised speed.
TEST_F(BestiaryTest, AlertSpeedStaysAfterCalm) {
    auto snake = place(std::make_shared<Snake>(100, 100));
    EXPECT_DOUBLE_EQ(snake->runSpeed, 0.3);
    snake->alerted = true;
    snake->update();
    EXPECT_DOUBLE_EQ(snake->runSpeed, 0.4);
    snake->alerted = false;
    snake->combat->dir = "down";
    // Ends any pause the snake may be in, so that the first wandering() call already moves it.
    snake->stoptimer = 0;
    snake->stopped = false;
    const double y0 = snake->y;
    for (int i = 0; i < 30; ++i) snake->wandering();
    // Wandering covers a third of runSpeed per call: 30 calls at 0.4 / 3 make 4 px downwards, give
    // or take 1.
    EXPECT_NEAR(snake->y - y0, 30 * 0.4 / 3, 1.0); // about 0.133 px per frame
}

TEST_F(BestiaryTest, TheOtherKindsMatchTheirMemberRows) {
    // A null type means that the enemy has no enemyType at all. hpBar says whether the health
    // display is part of the drawn list; both minions and the ghost larva go without it.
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
        // The null case is turned into nullopt first, because a std::string must not be built from
        // a null pointer.
        EXPECT_EQ(e->enemyType, c.type ? std::optional<std::string>(c.type) : std::nullopt);
        EXPECT_EQ(e->gfxList->contains(e->HPinfo.get()), c.hpBar);
        EXPECT_GT(e->heart->HP, 0);
    }
    EXPECT_EQ(DemonMystic().magicBoltType, "gem");
    EXPECT_EQ(GhostBaby().heart->HP, 6);
}

TEST_F(BestiaryTest, SkeletonMinionsCarryTheirOwnNumbers) {
    // Starts the purse at zero, so the total after the kill is exactly what this minion paid.
    PlayerStats::coins = 0;
    auto m = place(std::make_shared<SkelMinion>(100, 100));
    EXPECT_DOUBLE_EQ(m->heart->HP, 6);
    EXPECT_DOUBLE_EQ(m->Damage, 4);
    EXPECT_EQ(m->heart->gibType, "skel");
    EXPECT_EQ(m->width, 16);
    m->heart->death = true;
    frames(1);
    EXPECT_EQ(PlayerStats::coins, 25);
    // The coins arrive on the first frame after death, yet the minion does not count as looted.
    EXPECT_FALSE(m->looted);
}

// The first minion comes on frame 198 and the next on 198 + 250 = 448. The steps add up to the
// same points: 197 + 1 = 198, then 52 + 197 + 1 more make 448. The necro is never alerted here, so
// the count runs without a fight.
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
    // The shells are eggs retyped as "corpse". They fill the corpse limit by their type, but still
    // count as GhostEgg by class, so the final count of 10 means that none was added.
    for (int i = 0; i < 10; ++i) {
        auto shell = place(std::make_shared<GhostEgg>(20 * i, 300));
        shell->setType("corpse");
    }
    place(std::make_shared<Ghost>(100, 100));
    // Long enough to pass the first laying window, which opens on frame 198.
    frames(250);
    EXPECT_EQ(scene()->classCount<GhostEgg>(), 10);
}

TEST_F(BestiaryTest, TheDemonMysticBlinksEvery99AlertedFrames) {
    auto mystic = place(std::make_shared<DemonMystic>(100, 100));
    mystic->alerted = true;
    // 98 alerted updates leave no box and the 99th makes one. The flag is set again before that
    // last update, so it runs alerted whatever the earlier ones did to it.
    for (int i = 0; i < 98; ++i) mystic->update();
    // The updates ran outside a frame, so anything they added has to be taken into the lists
    // before it can be counted.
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
    // The pieces stay queued during these updates. All twenty enter together afterwards, and none
    // can fly off or expire before it is counted.
    for (int i = 0; i < 30; ++i) dino->update();
    scene()->updateLists();
    EXPECT_EQ(scene()->classCount<Projectile>(), 20);
    for (Projectile* p : all<Projectile>()) {
        // A piece carries a quarter of the dino's damage, so a full strike of twenty adds up to
        // five times that damage.
        EXPECT_DOUBLE_EQ(p->Damage, dino->Damage / 4);
        EXPECT_EQ(p->ownerType, "enemy");
    }
}

// begin falls while the creature is under ground and drops below 0.01 on the 66th update. The tick
// is alerted again before each update, while the worm is left to become alerted by itself.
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
    // The tick is still held in place on the last update before it comes out.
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
    // The pause is drawn from three lengths. 200 frames outlast even the longest, 90, so a shade
    // that has still not moved is asleep and not merely waiting for its timer.
    EXPECT_TRUE(shade->stoptimer == 30 || shade->stoptimer == 60 || shade->stoptimer == 90);
    const double x0 = shade->x, y0 = shade->y;
    frames(200);
    EXPECT_EQ(shade->x, x0);
    EXPECT_EQ(shade->y, y0);
    EXPECT_TRUE(shade->stopped);
}

TEST_F(BestiaryTest, AFiendCarriesTheNumbersItWasBuiltWith) {
    auto f = place(std::make_shared<Fiend>(100, 100));
    frames(1);
    // The expected numbers are read from the current tiers instead of being written out, so the
    // test follows the difficulty in force.
    const EnemyTiers t = EnemyTiers::current();
    EXPECT_DOUBLE_EQ(f->heart->HP, t.FiendHP);
    EXPECT_DOUBLE_EQ(f->combat->Damage, t.fiendDMG);
    EXPECT_DOUBLE_EQ(f->combat->attackSpeed, 0.015);
    // One sum covers four chances: with none of them negative, it is zero only if all are.
    EXPECT_EQ(f->combat->proc + f->combat->crit + f->heart->dodge + f->heart->parry, 0);
    EXPECT_EQ(f->width, 16);
    EXPECT_FALSE(f->gfxList->contains(f->HPinfo.get()));
    EXPECT_DOUBLE_EQ(f->runSpeed, 0.6);

    // The last enemy of a level, and still no cleared mark; the count grows.
    PlayerStats::coins = 0;
    f->heart->death = true;
    frames(1);
    EXPECT_FALSE(saveGame::loadVar("ow_c09").truthy());
    EXPECT_EQ(saveGame::loadVar("fiends").number(), 1);
    // The payout is the tier's cost times 250, with the fraction cut off by the cast.
    EXPECT_EQ(PlayerStats::coins, static_cast<int>(t.fiendCost * 250));
}

TEST_F(BestiaryTest, TheBossFiendPaysLittleButAlwaysLeavesAPotion) {
    PlayerStats::coins = 0;
    auto f = place(std::make_shared<Boss_Fiend>(100, 100));
    EXPECT_DOUBLE_EQ(f->heart->HP, EnemyTiers::current().MiniBossHP);
    f->heart->death = true;
    frames(1);
    // The potion is added during the death frame, so the lists are brought up to date before
    // counting.
    scene()->updateLists();
    EXPECT_EQ(PlayerStats::coins, 25);
    EXPECT_EQ(scene()->classCount<PotionPickup>(), 1);
}

TEST_F(BestiaryTest, ACorpseRollsOnceAndReleasesByItsTwoDraws) {
    using R = Corpse::Release;
    // The first draw decides whether anything comes out: 50 gives nothing, even beside a second
    // draw of 99, and 51 lets something out. The second draw then picks the kind: 95 is still a
    // plain fiend, 96 a boss fiend.
    EXPECT_EQ(Corpse::release(50, 99), R::nothing);
    EXPECT_EQ(Corpse::release(51, 95), R::fiend);
    EXPECT_EQ(Corpse::release(51, 96), R::bossFiend);

    // On a wall it goes at entry and never rolls.
    auto wall = place(std::make_shared<Hero>(100, 100));
    // The type has to change before the corpse is placed, because the corpse looks for a wall as
    // it enters.
    wall->setType("solid");
    auto walled = place(std::make_shared<Corpse>(100, 95));
    // Gone can mean already out of the scene or still marked for removal, and either will do.
    EXPECT_FALSE(walled->scene() && !walled->removing());
    EXPECT_FALSE(walled->spawn);

    // A fiend it releases stands at (x - 4, y - 8) of it once entered.
    for (int i = 0; i < 40 && scene()->classCount<Fiend>() == 0; ++i) {
        auto c = place(std::make_shared<Corpse>(200, 200));
        frames(2);
        EXPECT_FALSE(c->spawn);
    }
    ASSERT_GE(scene()->classCount<Fiend>(), 1);
    const Fiend* f = scene()->classFirst<Fiend>();
    // The corpse stood at (200, 200), so 200 - 4 = 196 and 200 - 8 = 192. This holds because the
    // loop stops before the fiend has moved.
    EXPECT_EQ(f->x, 196);
    EXPECT_EQ(f->y, 192);
}

TEST_F(BestiaryTest, MiniBossesMatchTheirClassRows) {
    const EnemyTiers t = EnemyTiers::current();
    // Sizes are again the sprite's frame, and hp is the tier value that a fresh heart must hold.
    // The glob boss takes TankHP where the other rows take MiniBossHP.
    struct Case {
        Maker make;
        const char* name;
        int w, h;
        double hp;
        const char* type;
    };
    const Case cases[] = {
        {make<Boss_Eyetob>(), "Eyetob Boss", 34, 50, double(t.MiniBossHP), "Mage"},
        {make<Boss_BlueGhost>(), "Boss Blue Ghost", 68, 78, double(t.MiniBossHP), nullptr},
        {make<Boss_Necro>(), "Necro Mage Boss", 34, 54, double(t.MiniBossHP), "Mage"},
        {make<Boss_Evil_Spirit>(), "Boss Evil Spirit", 64, 60, double(t.MiniBossHP), "Mage"},
        {make<Boss_DemonKnight>(), "Demon Knight Boss", 34, 68, double(t.MiniBossHP), nullptr},
        {make<Boss_Spirit>(), "Spirit Boss", 36, 50, double(t.MiniBossHP), nullptr},
        {make<Boss_Zombie>(), "Boss Zombie", 34, 50, double(t.MiniBossHP), nullptr},
        {make<Boss_Snake>(), "Snake Boss", 34, 58, double(t.MiniBossHP), nullptr},
        {make<Boss_SkelKnight>(), "Skeleton Knight Boss", 34, 67, double(t.MiniBossHP), nullptr},
        {make<Boss_SkelArcher>(), "Skeleton Archer Boss", 34, 50, double(t.MiniBossHP), "Scout"},
        {make<Boss_Slave>(), "Slave Boss", 62, 58, double(t.MiniBossHP), nullptr},
        {make<Boss_Tick>(), "Tick Boss", 46, 54, double(t.MiniBossHP), nullptr},
        {make<Boss_GhostBlob>(), "Glob Boss", 30, 28, double(t.TankHP), nullptr},
        {make<Boss_Rogue>(), "Rogue Boss", 34, 52, double(t.MiniBossHP), nullptr},
        {make<Boss_Ghost>(), "Ghost Boss", 67, 64, double(t.MiniBossHP), "Mage"},
        {make<Boss_LavaWorm>(), "Lava Worm Boss", 56, 40, double(t.MiniBossHP), nullptr},
        {make<Boss_Knight>(), "Boss Knight", 36, 50, double(t.MiniBossHP), nullptr},
        {make<Boss_LavaFat>(), "Lava Fat Boss", 64, 74, double(t.MiniBossHP), nullptr},
        {make<Boss_Beast>(), "Beast Boss", 44, 50, double(t.MiniBossHP), nullptr},
        {make<Boss_Fiend>(), "Fiend", 64, 40, double(t.MiniBossHP), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = c.make();
        EXPECT_TRUE(e->miniBoss);
        EXPECT_EQ(e->enemyName, c.name);
        EXPECT_EQ(e->spr->frameWidth(), c.w);
        EXPECT_EQ(e->spr->frameHeight(), c.h);
        EXPECT_DOUBLE_EQ(e->heart->HP, c.hp);
        EXPECT_EQ(e->enemyType, c.type ? std::optional<std::string>(c.type) : std::nullopt);
        EXPECT_TRUE(e->gfxList->contains(e->HPinfo.get()));
        // The heart's own mini-boss flag and the purple health display are checked after entry,
        // while the enemy's flag above is already there once it is built.
        place(e);
        EXPECT_TRUE(e->heart->miniBoss);
        EXPECT_EQ(e->HPinfo->color, Global::purple);
    }
    const Boss_Necro necro;
    // The hitbox is well inside the 34 by 54 frame listed above.
    EXPECT_EQ(necro.width, 22);
    EXPECT_EQ(necro.height, 36);
}

TEST_F(BestiaryTest, AClearedLevelKeepsOnlyTheFiendMiniBoss) {
    // Any truthy value under the level's name marks it cleared. The mini-boss zombie then leaves
    // as it enters, while the boss fiend stays, in keeping with the plain fiend, whose death
    // writes no such mark.
    saveGame::saveVar("ow_c09", "ow_c09");
    auto zombie = place(std::make_shared<Boss_Zombie>(100, 100));
    auto fiend = place(std::make_shared<Boss_Fiend>(200, 100));
    EXPECT_FALSE(zombie->scene() && !zombie->removing());
    EXPECT_TRUE(fiend->scene() && !fiend->removing());
}

TEST_F(BestiaryTest, TheMiniBossZombieRisesOnItsOwnFrames) {
    auto z = place(std::make_shared<Boss_Zombie>(100, 100));
    EXPECT_TRUE(z->spr->has("alive"));
    EXPECT_FALSE(z->spr->has("alive1"));
    z->combat->attackPrep = true;
    z->combat->dir = "left";
    // Called directly, so the chosen frame depends on the attack preparation and facing just set
    // and not on a whole update.
    z->specificAnimation();
    EXPECT_EQ(z->spr->frame(), 2);
}

} // namespace
