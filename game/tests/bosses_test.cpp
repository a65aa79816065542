// The boss encounters: waiting unhurt, the greeting, the fight and rest cycle with its volleys, summons,
// fury, guard and blinks, the three bosses with their own attack logic, and what each death pays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FX/DialogueBox.h"
#include "GUI/Treasure.h"
#include "GameFixture.h"
#include "character/Player.h"
#include "enemies/bosses/Baphomet.h"
#include "enemies/bosses/Demiurge.h"
#include "enemies/bosses/FireNobGlob.h"
#include "enemies/bosses/Gollum.h"
#include "enemies/bosses/LavaHydra.h"
#include "enemies/bosses/Leontocephaline.h"
#include "enemies/bosses/SkeletonKing.h"
#include "enemies/bosses/SoulCollector.h"
#include "enemies/bosses/Wizard.h"
#include "enemies/bosses/Yaldabaoth.h"
#include "enemies/level_03/SkelMinion.h"
#include "enemies/mini_boss/Boss_Fiend.h"
#include "enemies/mini_boss/Boss_Ghost.h"
#include "enemies/mini_boss/Boss_Necro.h"
#include "engine/Log.h"
#include "environment/GhostEgg.h"
#include "mechanics/Achievements.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/Projectile.h"
#include "network/GameServices.h"
#include "network/Steam.h"

namespace {

// An entity that is nothing but its "enemy" type. It fills the enemy cap in one test and keeps a
// level from counting as cleared in another.
struct Filler : engine::Entity {
    Filler() { setType("enemy"); }
};

// Runs bosses beside the world's real player, who is kept far away except when a test needs him
// near.
class BossTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The level is large enough to hold bosses up to x = 1500 and still leave the hero a far
        // corner at (1900, 1900).
        addLevel("ow_c09", LevelXml().size(2048, 2048).str());
        enter("ow_c09");
        PlayerStats::currentLevelName = "ow_c09";
        stand(1900, 1900); // far from every boss unless a test brings it
        frames(1);
    }
    Player* hero() { return world()->player.get(); }
    // The hero put somewhere with nowhere to walk to.
    void stand(double x, double y) {
        hero()->x = Global::MouseX = x;
        hero()->y = Global::MouseY = y;
    }
    // Projectiles that entered in the last frame and have not flown yet.
    int freshShots() {
        int n = 0;
        // removeCounter is 1 for a single frame after entry, so asking once per frame counts a
        // projectile once in its life.
        for (Projectile* p : all<Projectile>()) n += p->removeCounter == 1;
        return n;
    }
    // A boss does not have to stand at the numbers passed here: the king and the Leontocephaline
    // put at 400 are found at 408. Tests therefore place the hero relative to the boss's own x and
    // y.
    template <typename T> std::shared_ptr<T> put(int x = 400, int y = 400) {
        auto b = std::make_shared<T>(x, y);
        scene()->add(b);
        scene()->updateLists();
        scene()->updateLists();
        return b;
    }
    // The hero stands in line below the boss and the boss is clicked: the next frame greets.
    void greet(Enemy& b) {
        stand(b.x, b.y + 120);
        b.mouseClick = true;
        frames(1);
        // The hero leaves again at once, so that he neither touches the boss nor draws it into a
        // fight.
        stand(1900, 1900);
    }
    int boxes() { return scene()->classCount<DialogueBox>(); }
    void closeBoxes() {
        for (DialogueBox* d : all<DialogueBox>()) scene()->remove(d);
        scene()->updateLists();
    }
    // Greets and closes the box: the next frame is the first of the encounter.
    void begin(Enemy& b) {
        greet(b);
        // The greeting only queued its box. It must be in the lists before closeBoxes() looks for
        // it, or it would appear later and hold up the cycle.
        scene()->updateLists();
        closeBoxes();
    }
};

using Maker = std::function<std::shared_ptr<Enemy>()>;
template <typename T> Maker make() {
    return [] { return std::make_shared<T>(400, 400); };
}
// Reaches the encounter's fields from a plain Enemy. The cast is to a reference, so an enemy
// without these fields throws std::bad_cast instead of giving null.
BossFields& fields(Enemy& e) {
    return dynamic_cast<BossFields&>(e);
}

TEST_F(BossTest, EveryBossMatchesItsRow) {
    const EnemyTiers t = EnemyTiers::current();
    // The two flags are separate: Baphomet has neither, Gollum is a mini-boss only, and the rest
    // are bosses only.
    struct Case {
        Maker make;
        const char* name;
        bool boss, mini;
        int w, h;   // the sheet's frame
        int bw, bh; // the hitbox
        const char* line;
    };
    const Case cases[] = {
        {make<Wizard>(), "Wizard", true, false, 128, 104, 102, 83, "Step foward, so that I may see thee."},
        {make<SoulCollector>(), "Soul Collector", true, false, 128, 138, 102, 110,
         "A human? In the spirit world? I shall add you to my collection of souls!"},
        {make<SkeletonKing>(), "King Skeleton", true, false, 119, 148, 59, 49,
         "I am King Skeleton, now bow before me!"},
        {make<LavaHydra>(), "Lava Hydra", true, false, 173, 151, 86, 50,
         "These depths... Thy will be burned!"},
        {make<Yaldabaoth>(), "Yaldabaoth", true, false, 118, 102, 94, 81,
         "A human could never reach divinity through gnosis!"},
        {make<Baphomet>(), "Baphomet", false, false, 56, 59, 28, 19,
         "If thou doth not leave, thou willest die. Run, my love!"},
        {make<Gollum>(), "Gollum", false, true, 128, 80, 64, 26, "..."},
        {make<FireNobGlob>(), "Fire Nob Glob", true, false, 86, 108, 68, 86, "Nob glob glob glob?"},
        {make<Leontocephaline>(), "Leontocephaline", true, false, 235, 166, 188, 132,
         "A spirit!? In this sacred temple!? NOW DIE!"},
        {make<Demiurge>(), "Demiurge", true, false, 198, 166, 132, 110,
         "I am responsible for the creation of the physical universe, come forth."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = c.make();
        EXPECT_EQ(e->enemyName, c.name);
        EXPECT_EQ(e->boss, c.boss);
        EXPECT_EQ(e->miniBoss, c.mini);
        EXPECT_EQ(e->spr->frameWidth(), c.w);
        EXPECT_EQ(e->spr->frameHeight(), c.h);
        EXPECT_EQ(e->width, c.bw);
        EXPECT_EQ(e->height, c.bh);
        EXPECT_EQ(fields(*e).NPCDialogue, c.line);
        // A heart of its own: the sprite / 1.25, full, no magic armour or defensive chance.
        EXPECT_EQ(e->heart->width, static_cast<int>(c.w / 1.25));
        // The cast cuts the fraction off: a frame 104 high gives 83.2 and so 83. The heart follows
        // the sprite and not the hitbox: the king's heart is 148 / 1.25, so 118 high, over a
        // hitbox of 49.
        EXPECT_EQ(e->heart->height, static_cast<int>(c.h / 1.25));
        EXPECT_DOUBLE_EQ(e->heart->HP, e->maxHP);
        EXPECT_DOUBLE_EQ(e->heart->MaxHP, e->maxHP);
        EXPECT_EQ(e->heart->magicArmor + e->heart->dodge + e->heart->parry + e->heart->block, 0);
        // Baphomet is left out because its hit points come from the stored difficulty, which is
        // checked below.
        if (e->enemyName != "Baphomet") {
            EXPECT_DOUBLE_EQ(e->maxHP, t.bossHP);
        }
        EXPECT_EQ(e->bossPhase(), std::string("waiting"));
    }
    // Baphomet's hit points follow the stored wife difficulty.
    PlayerStats::wifeDificulty = 256;
    // The value is read while the boss is being built, so it is set first. Both results fit 264
    // times the difficulty plus 512: 264 * 256 + 512 = 68096 and 264 * 768 + 512 = 203264. A
    // defeat at 256 stores 768, so this is the step from one meeting to the next.
    EXPECT_DOUBLE_EQ(Baphomet().maxHP, 68096);
    PlayerStats::wifeDificulty = 768;
    EXPECT_DOUBLE_EQ(Baphomet().maxHP, 203264);
}

TEST_F(BossTest, AWaitingBossTakesNoLastingBlowAndStaysCalm) {
    for (const Maker& m : {make<Wizard>(), make<SkeletonKing>(), make<Gollum>(), make<Leontocephaline>(),
                           make<Demiurge>(), make<FireNobGlob>()}) {
        // The bosses are tested one at a time; each is taken out with its companions before the
        // next enters.
        auto b = m();
        SCOPED_TRACE(b->enemyName);
        scene()->add(b);
        scene()->updateLists();
        scene()->updateLists();
        // A finishing blow, as the heart would take it: the refill undoes it whichever updates first.
        b->heart->HP = -5;
        b->heart->death = true;
        b->heart->hit = true;
        // Two frames give both the heart and the boss a turn after the blow, in whichever order
        // they update.
        frames(2);
        EXPECT_FALSE(b->dead);
        EXPECT_DOUBLE_EQ(b->heart->HP, b->maxHP);
        EXPECT_FALSE(b->alerted);
        EXPECT_EQ(b->bossPhase(), std::string("waiting"));
        scene()->remove(b);
        b->removeWithCompanions();
        scene()->updateLists();
    }
}

TEST_F(BossTest, TheGreetingNeedsTheClickTheHeroInLineAndNoOpenBox) {
    auto b = put<Wizard>();
    // Clicked but the hero is off to the side: no greeting.
    b->mouseClick = true;
    frames(3);
    EXPECT_FALSE(b->begin);
    // In line below it, with another box open: it waits for the box to go.
    scene()->add(std::make_shared<DialogueBox>(0, 0, "Hello."));
    scene()->updateLists();
    stand(b->x, b->y + 120);
    frames(3);
    EXPECT_FALSE(b->begin);
    // No second click is made. The first one has stayed pending through the refused frames, and
    // the greeting comes as soon as the box is gone.
    closeBoxes();
    frames(1);
    EXPECT_TRUE(b->begin);
    scene()->updateLists();
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(find<DialogueBox>()->DialogueTextString, "Step foward, so that I may see thee.");
    // The greeting uses up the click, so it does not repeat on the next frame.
    EXPECT_FALSE(b->mouseClick);
    EXPECT_EQ(b->spr->frame(), 0);
    EXPECT_EQ(b->bossPhase(), std::string("greeting"));
    // The cycle stands still while the box is open.
    frames(10);
    // 300 is where the timer starts, so not even one step was taken during the ten frames.
    EXPECT_DOUBLE_EQ(b->changeTimer, 300);
}

TEST_F(BossTest, TouchAloneArmsTheGreeting) {
    auto b = put<SkeletonKing>();
    stand(b->x, b->y + 16); // its box just under the boss's
    frames(1);
    // The flag is still set, so touching has armed the greeting but not given it, since a greeting
    // would have cleared it. It follows once the hero stands in line below.
    EXPECT_TRUE(b->mouseClick);
    stand(b->x, b->y + 120);
    frames(1);
    EXPECT_TRUE(b->begin);
}

TEST_F(BossTest, UnhitABossStandsFor598FramesRestsFor303AndThenHunts) {
    auto b = put<LavaHydra>();
    begin(*b);
    std::vector<std::string> phases;
    // Entry i holds the phase after frame i + 1. Calm fills entries 0 to 597, rest fills 598 to
    // 899, and entry 900 is the first of the fight, since 598 + 302 = 900. No blow is struck at
    // any point, so the hunt starts from the cycle alone.
    for (int i = 0; i < 905; ++i) {
        frames(1);
        phases.push_back(b->bossPhase());
    }
    const auto count = [&](const char* p) {
        return std::count(phases.begin(), phases.end(), std::string(p));
    };
    EXPECT_EQ(count("calm"), 598);
    EXPECT_EQ(phases[597], "calm");
    EXPECT_EQ(phases[598], "resting");
    EXPECT_EQ(count("resting"), 302); // the 303rd rest frame ends in the reset
    EXPECT_EQ(phases[900], "fighting");
    EXPECT_TRUE(b->alerted);
}

TEST_F(BossTest, ARestingBossIsStunnedCalmAndHeals) {
    auto b = put<LavaHydra>();
    begin(*b);
    b->changeTimer = 1; // the next frame rests
    // Leaves room below the maximum, as healing could not be seen on a full heart.
    b->heart->HP = b->maxHP - 50;
    // Both flags are raised on purpose, to show that the rest clears them.
    b->alerted = true;
    b->combat->enemyCheck = true;
    frames(1);
    const double hp = b->heart->HP;
    frames(10);
    // Healing runs at 0.1 per frame, so ten frames give 1. The starting value is read after the
    // first rest frame, which keeps the change into the rest out of the sum.
    EXPECT_NEAR(b->heart->HP - hp, 1.0, 1e-9);
    EXPECT_FALSE(b->alerted);
    EXPECT_FALSE(b->combat->enemyCheck);
    EXPECT_DOUBLE_EQ(b->combat->attackSwing, 0.9);
    EXPECT_FALSE(b->HPinfo->visible);
}

// After a rest: the brutes' fury, the collector's guard and the wizard's blink come on fixed frames.
TEST_F(BossTest, WindowsAfterARest) {
    auto king = put<SkeletonKing>(300, 300);
    auto collector = put<SoulCollector>(900, 300);
    auto wizard = put<Wizard>(1500, 300);
    for (Enemy* e : std::vector<Enemy*>{king.get(), collector.get(), wizard.get()}) begin(*e);
    // The three encounters began one after another and are out of step by now. Giving them the
    // same timer value lines them up, so that a single frame count serves all three.
    for (Enemy* e : std::vector<Enemy*>{king.get(), collector.get(), wizard.get()})
        fields(*e).changeTimer = -150; // the next frame is the last of a rest
    frames(1);
    double lastPhase = wizard->phaseTimer;
    std::vector<int> fury, guard, blinks;
    for (int i = 1; i <= 420; ++i) {
        frames(1);
        if (king->combat->attackSpeed == 0.05) fury.push_back(i);
        if (collector->combat->block) guard.push_back(i);
        // phaseTimer runs down between blinks and is set back up by one, so a rise marks the frame
        // of a blink.
        if (wizard->phaseTimer > lastPhase) blinks.push_back(i);
        lastPhase = wizard->phaseTimer;
    }
    ASSERT_FALSE(fury.empty());
    EXPECT_EQ(fury.front(), 75);
    // The limit of 200 cuts out the first window, because the second opens on 75 + 126 = 201. Fury
    // holds for 50 frames, and the search from 130 on starts in the gap between the two.
    EXPECT_EQ(std::count_if(fury.begin(), fury.end(), [](int f) { return f < 200; }), 50);
    EXPECT_EQ(*std::find_if(fury.begin(), fury.end(), [](int f) { return f > 130; }), 75 + 126);
    ASSERT_FALSE(guard.empty());
    EXPECT_EQ(guard.front(), 150);
    EXPECT_EQ(std::count_if(guard.begin(), guard.end(), [](int f) { return f < 300; }), 100);
    // The guard follows the same pattern with longer steps: it starts at 150, holds for 100 frames
    // and returns at 150 + 251 = 401, which is why the loop runs to 420.
    EXPECT_EQ(*std::find_if(guard.begin(), guard.end(), [](int f) { return f > 300; }), 150 + 251);
    // The blinks are 151 frames apart, so a third would fall on 452, after the loop has ended.
    EXPECT_EQ(blinks, (std::vector<int>{150, 301}));
}

TEST_F(BossTest, TheWizardsRingBoltAt360FliesAsFarAsTheOthers) {
    auto w = put<Wizard>();
    begin(*w);
    w->changeTimer = 1;
    w->soulTimer = 1.5; // the first rest frame casts
    frames(1);
    scene()->updateLists();
    std::vector<std::shared_ptr<engine::Entity>> ring;
    // Holding shared pointers keeps the bolts alive even if they leave the scene, so the check
    // after the flight can still ask each one where it is.
    for (MagicBolt* m : all<MagicBolt>()) ring.push_back(scene()->shared(m));
    ASSERT_EQ(ring.size(), 8u);
    for (const auto& m : ring) {
        const double d = static_cast<MagicBolt&>(*m).Damage; // a rooting bolt carries double
        EXPECT_TRUE(d == w->Damage / 2 || d == w->Damage) << d;
    }
    // The bolts of a ring leave from one point, so the first one's position serves as the centre
    // for all eight.
    const double x0 = ring.front()->x, y0 = ring.front()->y;
    frames(40);
    std::set<int> reach;
    for (const auto& m : ring) {
        EXPECT_TRUE(m->scene()) << static_cast<MagicBolt&>(*m).angle;
        reach.insert(static_cast<int>(std::lround(std::hypot(m->x - x0, m->y - y0))));
    }
    // The set is sorted, so its ends are the shortest and the longest flight. A difference of 1 px
    // allows for rounding between slanted and straight directions.
    EXPECT_LE(*reach.rbegin() - *reach.begin(), 1);
}

TEST_F(BossTest, TheSkeletonKingRaisesAMinionEvery33RestFramesUpToTheCap) {
    auto k = put<SkeletonKing>();
    begin(*k);
    k->changeTimer = 1;
    // This is a whole rest. With a minion every 33 frames the last comes on frame 297, which makes
    // nine.
    frames(303);
    scene()->updateLists();
    EXPECT_EQ(scene()->classCount<SkelMinion>(), 9);

    // With 64 enemies in the scene no more rise.
    for (SkelMinion* m : all<SkelMinion>()) m->removeWithCompanions();
    for (int i = 0; i < 64; ++i) scene()->add(std::make_shared<Filler>());
    scene()->updateLists();
    k->changeTimer = 1;
    // Without the cap, 100 frames would have brought three minions, on frames 33, 66 and 99.
    frames(100);
    scene()->updateLists();
    EXPECT_EQ(scene()->classCount<SkelMinion>(), 0);
}

TEST_F(BossTest, TheSoulCollectorSendsSixVolleysOfEightInARest) {
    auto c = put<SoulCollector>();
    begin(*c);
    c->changeTimer = 1;
    // A bolt is seen again on each frame that it lives, and the set counts it once. Bolts that are
    // not lost souls are passed over, so 48 means six volleys of eight.
    std::set<std::int32_t> souls; // by the bolts' identities: a spent bolt's address may come back
    for (int i = 0; i < 303; ++i) {
        frames(1);
        for (MagicBolt* m : all<MagicBolt>())
            if (m->lostSoul()) souls.insert(m->meleeCounter);
    }
    EXPECT_EQ(souls.size(), 48u);
}

TEST_F(BossTest, GollumFightsFromItsFirstHitAndSummonsInPairs) {
    auto g = put<Gollum>();
    begin(*g);
    // Far longer than the 598 frames after which an unhit Lava Hydra goes to rest, so the standing
    // timer is Gollum's own rule and not a matter of waiting.
    frames(1000);
    EXPECT_DOUBLE_EQ(g->changeTimer, 300); // never hit: its cycle never starts
    scene()->updateLists();
    EXPECT_EQ(scene()->classCount<SkelMinion_02>(), 0);

    // It greets again at the hero's first touch.
    stand(g->x, g->y + 16);
    // The first frame notices the touch and the second gives the greeting.
    frames(2);
    scene()->updateLists();
    EXPECT_EQ(boxes(), 1);
    closeBoxes();

    stand(1900, 1900);
    // Being alerted is what starts Gollum's cycle, and setting it here takes the place of a first
    // hit.
    g->alerted = true;
    g->changeTimer = 1;
    std::vector<int> pairs;
    for (int i = 1; i <= 200; ++i) {
        const int before = scene()->classCount<SkelMinion_02>();
        frames(1);
        scene()->updateLists();
        // A frame counts only if exactly two arrive together, so minions coming singly would leave
        // the list empty.
        if (scene()->classCount<SkelMinion_02>() == before + 2) pairs.push_back(i);
    }
    // The pairs come 66 frames apart, starting on the 33rd. The next would be due on 231, beyond
    // the 200 frames watched.
    EXPECT_EQ(pairs, (std::vector<int>{33, 99, 165}));
    EXPECT_TRUE(g->alerted); // resting, it fights on
}

TEST_F(BossTest, TheLeontocephalineBarrage) {
    auto l = put<Leontocephaline>();
    begin(*l);
    std::vector<int> shots;
    // The length is chosen to take in the start of the second barrage, on frame 1052.
    for (int i = 1; i <= 1060; ++i) {
        frames(1);
        if (freshShots() > 0) shots.push_back(i);
    }
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.front(), 451);
    // Frames 451 to 601 are 151 in number, so there is a shot on each frame of the barrage. The
    // next one starts 601 frames after the first did.
    EXPECT_EQ(std::count_if(shots.begin(), shots.end(), [](int f) { return f <= 601; }), 151);
    EXPECT_EQ(*std::find_if(shots.begin(), shots.end(), [](int f) { return f > 601; }), 451 + 601);
    EXPECT_EQ(l->x, 408); // pinned where it entered
    EXPECT_EQ(l->layer(), 0);

    // Under a box its counter stands.
    scene()->add(std::make_shared<DialogueBox>(0, 0, "Hello."));
    scene()->updateLists();
    // The counter drives the barrage, so as long as it stands under the box the shots are put off
    // and not lost.
    const double counter = l->CombatCounter;
    frames(20);
    EXPECT_DOUBLE_EQ(l->CombatCounter, counter);
}

TEST_F(BossTest, TheDemiurgeShootsFromAHeadThenFromItsBody) {
    auto d = put<Demiurge>();
    begin(*d);
    std::vector<int> shots;
    std::vector<double> fromY;
    // Runs one frame and notes the shots that entered in it. Such a shot has not flown yet, so its
    // y is the point it was fired from.
    const auto step = [&](int i) {
        frames(1);
        for (Projectile* p : all<Projectile>())
            if (p->removeCounter == 1) {
                shots.push_back(i);
                fromY.push_back(p->y);
            }
    };
    for (int i = 1; i <= 220; ++i) step(i);
    // Shots near frames 100, 150 and 200 fit into the 220 frames. The assertion also guards the
    // indexing that follows.
    ASSERT_GE(shots.size(), 3u);
    EXPECT_NEAR(shots[0], 100, 3);
    EXPECT_NEAR(shots[1] - shots[0], 50, 3);
    EXPECT_NEAR(fromY[0], d->y - 64, 8);

    // A quarter of the full hit points is low enough to bring on the second phase.
    d->heart->HP = d->heart->MaxHP / 4;
    const std::size_t had = shots.size();
    // The frame numbers start again from 1 here, so what follows uses only the count and the y of
    // the first new shot. The loop ends with that shot, or after 120 frames without one.
    for (int i = 1; i <= 120 && shots.size() == had; ++i) step(i);
    ASSERT_GT(shots.size(), had);
    EXPECT_TRUE(d->phaseSwitch);
    EXPECT_EQ(d->bossPhase(), std::string("frenzy"));
    EXPECT_NEAR(fromY[had], d->y - 74, 8);
}

TEST_F(BossTest, TheFireNobGlobsCycleAndIgnitions) {
    auto f = put<FireNobGlob>(400, 400);
    begin(*f);
    frames(800);
    EXPECT_DOUBLE_EQ(f->changeTimer, 256); // never hit: no cycle, no fire
    // Takes the place of a hit, without which the timer has just stood at 256 for 800 frames.
    f->alerted = true;
    std::vector<std::string> phases;
    for (int i = 0; i < 757; ++i) {
        frames(1);
        phases.push_back(f->bossPhase());
    }
    const auto firstFire = std::find(phases.begin(), phases.end(), "frenzy") - phases.begin();
    // Entries are counted from zero, so fire breaks out on the 256th frame after the alert. If it
    // never did, this would be 757, the length of the list.
    EXPECT_EQ(firstFire, 255);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "frenzy"), 300);
    // After 757 frames the timer is back at its starting value, so the run covers a full cycle.
    EXPECT_DOUBLE_EQ(f->changeTimer, 256);

    // A hero beside it through the fire phase: ignition bolts at most every 50 frames.
    f->changeTimer = 0;
    f->ignighted = false;
    std::vector<int> lit;
    for (int i = 1; i <= 150; ++i) {
        // The hero is put back beside the boss on each frame, so that neither his own steps nor
        // the boss's take him out of reach.
        stand(f->x + 10, f->y);
        frames(1);
        if (f->ignighted && f->ignightedTimer == 1) lit.push_back(i); // lit this frame
    }
    // With fewer than two ignitions the loop below would compare nothing and still pass.
    ASSERT_GE(lit.size(), 2u);
    for (std::size_t i = 1; i < lit.size(); ++i) EXPECT_GE(lit[i] - lit[i - 1], 50);
}

// A connection that writes unlocks and score uploads into a list as text, such as "unlock
// BossSlayer". It reports itself ready and never has a response. The list belongs to the test and
// is only borrowed, so the connection must be dropped before the list goes out of scope.
struct Recorder : GameServices {
    std::vector<std::string>* calls;
    explicit Recorder(std::vector<std::string>* c) : calls(c) {}
    bool ready() const override { return true; }
    void findLeaderboard(const std::string&) override {}
    std::string foundLeaderboard() const override { return ""; }
    void uploadScore(const std::string& board, std::int32_t score, UploadMethod) override {
        calls->push_back("upload " + board + " " + std::to_string(score));
    }
    void unlockAchievement(const std::string& name) override { calls->push_back("unlock " + name); }
    std::optional<Response> nextResponse() override { return std::nullopt; }
};

TEST_F(BossTest, WhatEachDeathPays) {
    struct Case {
        Maker make;
        const char* achievement;
        // advances stands for the raised levels, named for a save entry under the boss's name, and
        // staysAsBody for a boss still in the scene long after its death.
        bool advances, named, staysAsBody;
    };
    const Case cases[] = {
        {make<Yaldabaoth>(), "Yaldabaoth", true, true, false},
        {make<Gollum>(), "BossSlayer", false, false, false},
        {make<Baphomet>(), "GhostGirl", false, false, true},
    };
    // Another enemy stays, so no death writes the level's cleared mark that would turn the next away.
    scene()->add(std::make_shared<Filler>());
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        Steam::useConnection(std::make_unique<Recorder>(&calls));
        auto b = c.make();
        SCOPED_TRACE(b->enemyName);
        scene()->add(b);
        scene()->updateLists();
        scene()->updateLists();
        begin(*b);
        // Set back for each row, so the final value comes from the last one. Baphomet has to stay
        // at the end of the table for the check after the loop.
        PlayerStats::wifeDificulty = 256;
        // The stats carry over from row to row, so rewards are measured as differences from here.
        const int d = PlayerStats::dificultyLevel, il = PlayerStats::itemLevel,
                  dl = PlayerStats::dungeonLevel;
        const int coins = PlayerStats::Player2coins;
        const int treasures = scene()->classCount<Treasure>();
        b->heart->HP = 0;
        b->heart->death = true;
        frames(2);
        scene()->updateLists();
        EXPECT_TRUE(b->dead);
        // A boss that advances the game adds 18 to the difficulty, 4 to the item level and 1 to
        // the dungeon level. The others must leave all three as they were.
        EXPECT_EQ(PlayerStats::dificultyLevel, d + (c.advances ? 18 : 0));
        EXPECT_EQ(PlayerStats::itemLevel, il + (c.advances ? 4 : 0));
        EXPECT_EQ(PlayerStats::dungeonLevel, dl + (c.advances ? 1 : 0));
        EXPECT_EQ(PlayerStats::Player2coins - coins, static_cast<int>(b->cost * 250));
        EXPECT_EQ(saveGame::loadVar(b->enemyName).truthy(), c.named);
        EXPECT_NE(std::find(calls.begin(), calls.end(), std::string("unlock ") + c.achievement), calls.end());
        EXPECT_GT(scene()->classCount<Treasure>(), treasures);
        frames(300);
        // The test's own pointer keeps the boss alive after it has left, so its scene can still be
        // asked for.
        EXPECT_EQ(b->scene() != nullptr, c.staysAsBody);
        Steam::useConnection(nullptr);
    }
    EXPECT_EQ(PlayerStats::wifeDificulty, 768);
    // The raised difficulty must be in the save as well as in memory, so that a later meeting
    // starts from it.
    EXPECT_EQ(saveGame::loadVar("wifeDificulty").number(), 768);
}

TEST_F(BossTest, TheLogFollowsTheEncounter) {
    // Lines left by earlier tests could otherwise satisfy the searches below.
    engine::log::clearRecent();
    auto k = put<SkeletonKing>();
    begin(*k);
    // Sends the king straight to his rest, which is why the log goes from greeting to resting with
    // no fight between. 40 frames take in the first minion on the 33rd.
    k->changeTimer = 1;
    frames(40);
    const auto has = [](const std::string& text) {
        for (const auto& line : engine::log::recent())
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("King Skeleton at (408, 408): greets: \"I am King Skeleton, now bow before me!\""));
    EXPECT_TRUE(has("phase waiting -> greeting"));
    EXPECT_TRUE(has("phase greeting -> resting"));
    EXPECT_TRUE(has("summons a skeleton minion"));
}

// The two summoning mini-bosses keep their twins' windows, counted from their first update.
TEST_F(BossTest, MiniBossSummonWindows) {
    // Neither mini-boss is alerted or greeted by the test; their windows run from the moment they
    // start updating.
    auto necro = put<Boss_Necro>(300, 300);
    auto ghost = put<Boss_Ghost>(900, 300);
    std::vector<int> minions, eggs;
    for (int i = 1; i <= 1260; ++i) {
        // Counted before the frame, so a rise afterwards belongs to frame i.
        const int m = scene()->classCount<SkelMinion>(), e = scene()->classCount<GhostEgg>();
        frames(1);
        scene()->updateLists();
        if (scene()->classCount<SkelMinion>() > m) minions.push_back(i);
        if (scene()->classCount<GhostEgg>() > e) eggs.push_back(i);
        // Each summons leaves at once: the windows, not the crowd, decide.
        for (SkelMinion* s : all<SkelMinion>()) s->removeWithCompanions();
        for (GhostEgg* g : all<GhostEgg>()) scene()->remove(g);
    }
    ASSERT_GE(minions.size(), 3u);
    EXPECT_EQ(minions[0], 198);
    EXPECT_EQ(minions[1], 198 + 250);
    EXPECT_EQ(minions[2], 198 + 500);
    // The ghost's second egg comes 1051 frames after its first, on 1249, which sets the length of
    // the run. The necro summons more often, so only its first three windows, on 198, 448 and 698,
    // are compared.
    EXPECT_EQ(eggs, (std::vector<int>{198, 198 + 1051}));
}

TEST_F(BossTest, TheBossFiendAsksForBossSlayer) {
    std::vector<std::string> calls;
    Steam::useConnection(std::make_unique<Recorder>(&calls));
    auto f = put<Boss_Fiend>();
    f->heart->HP = 0;
    f->heart->death = true;
    frames(1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "unlock BossSlayer"), calls.end());
    // The recorder points at the local list, so it is let go before the list is destroyed.
    Steam::useConnection(nullptr);
}

} // namespace
