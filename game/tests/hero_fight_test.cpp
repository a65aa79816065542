// The hero's fighting input: the guard delay and the charge, the reach test, and the bow's and staff's
// draw, release and loose.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "character/Cursor.h"
#include "character/Player.h"
#include "engine/input/Input.h"
#include "mechanics/Arrow.h"
#include "mechanics/Combat.h"
#include "mechanics/Facing.h"
#include "mechanics/Heart.h"
#include "mechanics/MagicBolt.h"
#include "testing/TestFoe.h"

namespace {

std::shared_ptr<engine::Entity> box(const char* type, double x, double y, int w, int h) {
    auto e = std::make_shared<engine::Entity>(x, y);
    e->setHitbox(w, h, w / 2, h / 2);
    e->setType(type);
    return e;
}

class HeroFight : public GameFixture {
  protected:
    // The hero with this main-hand item on an open floor, stood up, its hold gauge run down once.
    Player& armed(const std::string& weapon) {
        PlayerStats::Health = 80;
        PlayerStats::Stam = 100;
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09");
        frames(1);
        PlayerStats::slotWeapon_01_ID = weapon; // the rig rebuild takes it
        world()->player->equipmentUpdate = true;
        frames(2);
        return *world()->player;
    }
    // A click near the top-left corner, below the HUD's level indicator (a click on a button is no fight).
    void mouse(bool down) {
        engine::input().mouseMoved(0, 30, 0, 30 * 4);
        engine::input().mouseButtonEvent(engine::MouseButton::Left, down);
    }
    // Frames until `done` holds, tested after each; limit + 1 if never.
    int until(const std::function<bool()>& done, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (done()) return n;
        }
        return limit + 1;
    }
    void place(const std::shared_ptr<engine::Entity>& e) {
        scene()->add(e);
        scene()->updateLists();
    }
    void pad(engine::PadButton b, bool down) {
        engine::input().padConnected(0, true);
        engine::input().padButtonEvent(0, b, down);
    }
    // A foe the reach test marks: a 16 px box 20 px ahead of the hero, over 10 and 20 px out.
    std::shared_ptr<engine::Entity> foeAhead(const Player& hero) {
        const auto ahead = facing::step(hero.dir).value_or(engine::Point{0, 0});
        auto foe = box("enemy", hero.x + ahead.x * 20, hero.y - 8 + ahead.y * 20, 16, 16);
        place(foe);
        return foe;
    }
};

TEST_F(HeroFight, TheMouseChargesFromItsTwelfthHeldFrameAndArmsOnTheFortyFifth) {
    Player& hero = armed("sword_01");
    mouse(true);
    EXPECT_EQ(until([&] { return hero.still; }), 12) << "1 - 12 x 0.09 is below 0.01";
    EXPECT_FALSE(hero.combat->chargedAttack);
    const double stam = hero.combat->STAM;
    EXPECT_EQ(until([&] { return hero.combat->chargedAttack; }), 33) << "the 34th charging frame";
    EXPECT_LT(hero.combat->STAM, stam - 9) << "10 stamina";
    mouse(false);
    frames(1);
    EXPECT_FALSE(hero.still);
    EXPECT_TRUE(hero.combat->chargedAttack) << "armed until used";
}

TEST_F(HeroFight, ReachMarksOnlyWithSomethingTwentyPixelsOut) {
    struct Case {
        const char* name;
        const char* weapon;
        const char* type;
        double at; // centre of the box ahead, px
        int side;  // box side
        bool marked;
    };
    const Case cases[] = {
        {"a foe over 10 and 20 px", "sword_01", "enemy", 20, 16, true},
        {"a small foe within 10 px, nothing at 20", "sword_01", "enemy", 9, 2, false},
        {"a hidden wall 10 px ahead", "sword_01", "secret", 18, 2, true},
        {"no weapon", "", "enemy", 24, 12, false},
        {"a bow", "bow_01", "enemy", 24, 12, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Player& hero = armed(k.weapon);
        const auto ahead = facing::step(hero.dir);
        ASSERT_TRUE(ahead);
        place(box(k.type, hero.x + ahead->x * k.at, hero.y - 8 + ahead->y * k.at, k.side, k.side));
        frames(1);
        EXPECT_EQ(hero.combat->enemyCheck, k.marked);
    }
}

TEST_F(HeroFight, ABowLoosesOnTheTwentiethDrawingFrame) {
    Player& hero = armed("bow_01");
    hero.combat->STAM = hero.combat->MaxStam = 1000;
    mouse(true);
    EXPECT_EQ(until([&] { return world()->classCount<Arrow>() > 0; }), 20);
    std::vector<Arrow*> arrows;
    scene()->getClass(arrows);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->ownerType, "player");
    EXPECT_TRUE(arrows[0]->madeBy(&hero));
    EXPECT_LE(std::abs(arrows[0]->x - (hero.x + hero.arrow->x)), 5);
}

TEST_F(HeroFight, AStaffCastsOnReleaseAfterTwentyDrawingFramesOnce) {
    for (int held : {19, 20}) {
        SCOPED_TRACE(held);
        Player& hero = armed("staff_01");
        hero.combat->STAM = hero.combat->MaxStam = 1000;
        mouse(true);
        frames(held);
        const double stam = hero.combat->STAM;
        mouse(false);
        frames(6);
        EXPECT_EQ(world()->classCount<MagicBolt>(), held == 20 ? 1 : 0);
        if (held == 19) {
            EXPECT_GE(hero.combat->STAM, stam) << "a dropped draw costs nothing";
        } else {
            EXPECT_NEAR(stam - hero.combat->STAM, hero.damageDrain, 1.5) << "one cost for one release";
        }
    }
}

TEST_F(HeroFight, GuardInputsAndLowStamina) {
    enum Input { Mouse, ActionKey, BlockPad };
    struct Case {
        const char* name;
        Input input;
        double stam;
        bool guards;
        int chargeFrame; // first held frame of the charge phase
    };
    const Case cases[] = {
        {"the mouse", Mouse, 100, true, 12},
        {"\"action\"", ActionKey, 100, true, 1},
        {"\"block\"", BlockPad, 100, true, 1},
        {"the mouse at 1 stamina", Mouse, 1, false, 12},
        {"\"action\" at 1 stamina: no guard, so no short cut", ActionKey, 1, false, 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Player& hero = armed("sword_01");
        hero.combat->STAM = k.stam;
        auto hold = [&](bool down) {
            if (k.input == Mouse) mouse(down);
            if (k.input == ActionKey) down ? keyDown(engine::Key::Space) : keyUp(engine::Key::Space);
            if (k.input == BlockPad) pad(engine::PadButton::LeftShoulder, down);
        };
        hold(true);
        bool guarded = true;
        const int charge = until([&] {
            guarded = guarded && hero.combat->block;
            hero.combat->STAM = k.stam; // no refill, no drain
            return hero.still;
        });
        EXPECT_EQ(guarded, k.guards);
        EXPECT_EQ(charge, k.chargeFrame);
        hold(false);
        frames(1);
        EXPECT_FALSE(hero.combat->block);
    }
}

TEST_F(HeroFight, TheEleventhHeldFrameAfterALongReleaseSwitchesTheMeleeOff) {
    Player& hero = armed("sword_01");
    foeAhead(hero);
    frames(15); // the gauge settles below 0
    ASSERT_TRUE(hero.combat->enemyCheck);
    hero.combat->spin = false;
    pad(engine::PadButton::LeftShoulder, true); // a guard that is no click hit
    EXPECT_EQ(until([&] { return !hero.combat->enemyCheck; }), 11);
    pad(engine::PadButton::LeftShoulder, false);
    EXPECT_EQ(until([&] { return hero.combat->enemyCheck; }), 1) << "the first released frame";
}

TEST_F(HeroFight, AClickHitStrikesAtOnceThenHoldsTheReachAndTheGuardDelay) {
    Player& hero = armed("sword_01");
    auto foe = foeAhead(hero);
    frames(15);
    ASSERT_TRUE(hero.combat->enemyCheck);
    hero.combat->attackHit = false; // between swings
    keyDown(engine::Key::Space);    // "action", held on
    frames(1);
    EXPECT_EQ(hero.mouseClickTimer, 14.5) << "15, less the frame's own step";
    EXPECT_FALSE(hero.combat->attackHit) << "its Combat struck in the press frame";
    // The foe steps out and back: nothing is marked again before the 17th frame after the click.
    foe->x += 1000;
    int marked = 0, braced = 0;
    for (int n = 1; n <= 40; ++n) {
        if (n == 2) foe->x -= 1000;
        frames(1);
        if (!marked && hero.combat->enemyCheck) marked = n;
        if (!braced && hero.still) braced = n;
    }
    EXPECT_EQ(marked, 17);
    // The click-hit spin lets go of the held input through frame 29 (its cool-down is still 0.5 there);
    // the guard delay starts in the first frame after it.
    EXPECT_EQ(braced, 30) << "the held guard delay starts once the click-hit spin is over";
    keyUp(engine::Key::Space);
}

TEST_F(HeroFight, HeldAttackStrikesOncePerPress) {
    Player& hero = armed("sword_01");
    foeAhead(hero);
    frames(15);
    int strikes = 0;
    auto holdFor = [&](int n) {
        pad(engine::PadButton::RightShoulder, true);
        for (int i = 0; i < n; ++i) {
            hero.combat->attackHit = false; // every frame could take a strike
            frames(1);
            strikes += hero.mouseClickTimer == 14.5;
        }
        pad(engine::PadButton::RightShoulder, false);
        frames(1);
    };
    holdFor(60);
    EXPECT_EQ(strikes, 1) << "the latch holds while \"attack\" is held";
    holdFor(5);
    EXPECT_EQ(strikes, 2) << "a new press strikes again";
}

// After a special attack has rolled (`spin`), a mark is struck at once, and only once: the swing cycle,
// the click hit's cool-down and the guard go on as before.
TEST_F(HeroFight, AfterASpecialAttackAMarkIsStruckOnceAndTheFightKeepsItsRhythm) {
    struct Case {
        const char* what;
        std::function<void(Combat&)> roll;
    };
    const Case cases[] = {{"no special attack", [](Combat&) {}},
                          {"every blow a crit", [](Combat& c) { c.crit = 100; }},
                          {"after a sneak attack", [](Combat& c) { c.spin = true; }}};
    int plain = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player& hero = armed("sword_01");
        PlayerStats::damage = 1;
        PlayerStats::attackSpeed = 0.08;
        hero.equipmentUpdate = true;
        frames(1);
        hero.heart->HP = hero.heart->MaxHP = 1e6;
        c.roll(*hero.combat);
        auto foe = std::make_shared<TestFoe>(engine::toInt32(hero.x), engine::toInt32(hero.y) + 20, 1e9);
        place(foe);
        frames(200);
        int blows = 0, clicks = 0;
        for (const std::string& e : foe->events) {
            blows += e.find(": hit \"") != e.npos;
            clicks += e.find("name \"ClickHit\"") != e.npos;
        }
        if (!plain) plain = blows;
        EXPECT_GT(blows, 0);
        EXPECT_LE(blows, plain + 1) << "the swing cycle's blows and one at the new mark";
        EXPECT_LE(clicks, 1);

        // The foe steps out of reach and back: a new mark, struck at once when a special attack has rolled.
        foe->x += 1000;
        frames(40);
        foe->x -= 1000;
        const int clicked = until([&] { return hero.mouseClickTimer > 0; }, 10);
        EXPECT_EQ(clicked, hero.combat->spin ? 2 : 11) << "marked in the first frame, struck in the next";

        // "block" held: the foe's next blows are taken by the guard.
        frames(40);
        pad(engine::PadButton::LeftShoulder, true);
        const std::size_t held = foe->events.size();
        frames(170);
        pad(engine::PadButton::LeftShoulder, false);
        int landed = 0, turned = 0;
        for (std::size_t i = held; i < foe->events.size(); ++i) {
            landed += foe->events[i].ends_with("line landed");
            turned += foe->events[i].ends_with("line swallowed");
        }
        EXPECT_EQ(landed, 0);
        EXPECT_GT(turned, 0);
    }
}

TEST_F(HeroFight, AShotCarriesTheSideOfTheHeroInThatFrame) {
    for (bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "overlapping an enemy" : "in the open");
        Player& hero = armed("bow_01");
        hero.combat->STAM = hero.combat->MaxStam = 1000;
        if (beside) place(box("enemy", hero.x, hero.y - 8, 8, 8));
        mouse(true);
        ASSERT_LE(until([&] { return world()->classCount<Arrow>() > 0; }), 20);
        mouse(false);
        std::vector<Arrow*> arrows;
        scene()->getClass(arrows);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0]->ownerType, beside ? "other" : "player");
    }
}

TEST_F(HeroFight, TheHerosSwordFellsAFoeTwentyPixelsAhead) {
    Player& hero = armed("sword_01");
    PlayerStats::damage = 10; // the sums an equip leaves
    PlayerStats::attackSpeed = 0.08;
    hero.equipmentUpdate = true;
    frames(1);
    auto foe = std::make_shared<TestFoe>(engine::toInt32(hero.x), engine::toInt32(hero.y) + 20);
    place(foe);
    EXPECT_LE(until([&] { return foe->dead; }, 400), 400);
    int blows = 0;
    for (const std::string& e : foe->events) blows += e.find("name \"Hit\" element \"\" d 10") != e.npos;
    EXPECT_EQ(blows, 6) << "60 hit points";
    EXPECT_NE(foe->events.back().find("death"), std::string::npos);
}

TEST_F(HeroFight, AReleaseWhoseShotIsDroppedRaisesItAgain) {
    Player& hero = armed("staff_01");
    hero.combat->STAM = hero.combat->MaxStam = 1000;
    mouse(true);
    frames(25);
    mouse(false);
    frames(1); // the release raises the shot; the Combat strikes
    ASSERT_TRUE(hero.combat->ArrowShoot);
    hero.combat->chargedAttack = true; // a charge armed before the loose drops the shot
    EXPECT_LE(until([&] { return world()->classCount<MagicBolt>() > 0; }, 10), 10)
        << "the draw is cast after all, not held forever";
    EXPECT_EQ(world()->classCount<MagicBolt>(), 1);
}

TEST_F(HeroFight, ThePointerOverTheInterfaceHoldsTheDrawButNotTheRelease) {
    Player& hero = armed("bow_01");
    auto hold = [&](int n) {
        for (int i = 0; i < n; ++i) {
            hero.combat->STAM = 0; // no full draw: the draw grows and waits for the release
            frames(1);
        }
    };
    mouse(true); // the press shows the pointer
    hold(15);
    const Cursor* cursor = find<Cursor>();
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(cursor->visible);
    // A piece of the interface under the pointer, put in and taken out.
    auto panel = box("inventory", cursor->x, cursor->y, 32, 32);
    const double drawn = hero.arrowSpeed;
    EXPECT_NEAR(drawn, 0.75, 1e-9);
    place(panel);
    hold(10);
    EXPECT_EQ(hero.arrowSpeed, drawn) << "no draw over the interface";
    scene()->remove(panel);
    hold(10);
    EXPECT_GT(hero.arrowSpeed, 1) << "the draw grows again (the pointer's flag is the last frame's)";
    place(panel);
    mouse(false);
    EXPECT_LE(until([&] { return world()->classCount<Arrow>() > 0; }, 5), 5) << "the release still shoots";
}

} // namespace
