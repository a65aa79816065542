// Effects, gibs, blood and footprints, and the small one-shot entities.
#include <gtest/gtest.h>

#include "FX/BloodPuddle.h"
#include "FX/Explosion.h"
#include "FX/FootPrint.h"
#include "FX/Gibs.h"
#include "FX/LevelUp.h"
#include "FX/MagicFX.h"
#include "FX/SwordBuff.h"
#include "GUI/CombatText.h"
#include "combat_fixture.h"

namespace {

using Fx = CombatFixture;

// Each kind is put into a scene and updated until it takes itself out. The shared pointer in the
// test keeps the object readable afterwards, so a null scene() marks the end, and 60 updates is
// well above the longest life in the table, 25.
TEST_F(Fx, EffectsLiveAsLongAsTheirPicture) {
    struct Case {
        const char* kind;
        int gone; // the update it removes itself in
    };
    const Case cases[] = {{"Hit", 18},   {"Block", 18},   {"Dodge", 22},      {"Buff", 22},
                          {"Phase", 25}, {"TransUp", 12}, {"TransRight", 12}, {"Target", 18}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        auto e = put<Effect>(50, 50, k.kind);
        EXPECT_EQ(e->type(), "");
        EXPECT_EQ(e->layer(), std::string(k.kind) == "Target" ? 1 : -2000000);
        EXPECT_EQ(framesUntil([&] { return e->scene() == nullptr; }, 60), k.gone);
    }
    // A "Chop" cuts the cleave sheet one pixel wider.
    EXPECT_EQ(Effect(0, 0, "Chop").spr->width(), 22);
    EXPECT_EQ(Effect(0, 0, "Cleave").spr->width(), 21);
}

TEST_F(Fx, EffectSoundsStartOnlyWhenIdleAndShakeIsSetNotAdded) {
    Effect first(0, 0, "Crit");
    ASSERT_TRUE(SoundPlayer::gib->playing());
    // The odd volume is a marker. Starting the clip again with a volume of its own would overwrite
    // 0.3, so finding it unchanged shows that the second Crit left the running sound alone.
    SoundPlayer::gib->setVolume(0.3);
    Effect second(0, 0, "Crit");
    EXPECT_DOUBLE_EQ(SoundPlayer::gib->volume(), 0.3) << "the second found it playing";

    // The silent case has to come first, because once the sheath sound has been started it would
    // still be playing when the blocked case is checked.
    SoundPlayer::block->play(1);
    Effect parry(0, 0, "Parry");
    EXPECT_FALSE(SoundPlayer::sheath->playing()) << "silent under block";
    SoundPlayer::block->stop();
    Effect parried(0, 0, "Parry");
    EXPECT_TRUE(SoundPlayer::sheath->playing());

    for (const char* kind : {"Stun", "Crit", "SneakAttack", "Cleave", "Chop"}) {
        // Starting from 1.5 tells setting from adding: a set gives 2 as expected, while adding 2
        // would give 3.5.
        Global::shakeScale = 1.5;
        Effect e(0, 0, kind);
        EXPECT_DOUBLE_EQ(Global::shakeScale, 2) << kind;
    }
    Global::shakeScale = 0;
    Effect calm(0, 0, "Hit");
    EXPECT_DOUBLE_EQ(Global::shakeScale, 0);
}

TEST_F(Fx, TargetFollowsTheScreenshotFlag) {
    Global::visibleScreenShot = false;
    auto t = put<Effect>(10, 10, "Target");
    EXPECT_FALSE(t->visible);
    EXPECT_DOUBLE_EQ(t->spr->alpha, 0.5);
    frames(3);
    EXPECT_FALSE(t->visible);
    // The flag is read again during updates, not just when the target is made, so one frame after
    // the change is enough to show it.
    Global::visibleScreenShot = true;
    frames(1);
    EXPECT_TRUE(t->visible);
}

TEST_F(Fx, GibsKindsPuddlesAndVanishing) {
    struct Case {
        const char* kind; // null: unset
        bool body;
        // No value means no puddle at all, while 0u means a puddle whose colour is 0, so the two
        // must stay apart.
        std::optional<std::uint32_t> puddle;
        bool vanishes;
        bool bottom;
    };
    const Case cases[] = {
        {"holy", false, 0u, false, true},
        {"lightning", false, std::nullopt, true, true},
        {"ghost", false, std::nullopt, true, false},
        {"chaos", false, std::nullopt, true, true},
        {"gem", false, std::nullopt, false, true},
        {"ice", false, Global::colorItemBlue, false, true},
        {"lava", false, 0u, false, true},
        {"skel", true, Global::colorItemBlue, false, false},
        {"alien", true, Global::orange, false, false},
        {"", true, Global::colorBloodRed, false, false},
        {"lostsoul", true, Global::colorBloodRed, false, true},
        {nullptr, true, Global::colorBloodRed, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind ? k.kind : "unset");
        std::optional<std::string> kind;
        if (k.kind) kind = k.kind;
        auto g = put<Gibs>(100, 100, kind);
        EXPECT_EQ(g->layer(), k.body ? 0 : -100);
        EXPECT_DOUBLE_EQ(g->spr->originY, k.bottom ? g->spr->height() : g->spr->height() / 2.0);
        EXPECT_DOUBLE_EQ(g->spr->scale, 1.5);
        // The puddles are gathered before the test runs an update, so a puddle has to arrive
        // together with its gibs. The size is asserted first because the colour check reads
        // element 0.
        std::vector<BloodPuddle*> puddles = all<BloodPuddle>();
        ASSERT_EQ(puddles.size(), k.puddle ? 1u : 0u);
        if (k.puddle) {
            EXPECT_EQ(puddles[0]->color, *k.puddle);
        }
        frames(10);
        EXPECT_DOUBLE_EQ(g->spr->scale, 1) << "shrinks to 1 in 10 updates";
        // Together with the 10 above this makes 85 updates: the vanishing kinds must be gone by
        // then and the others still lying there.
        frames(75);
        EXPECT_EQ(g->scene() == nullptr, k.vanishes);
        fresh();
    }
}

TEST_F(Fx, TheSeventeenthGibsClearsThemAllButNotThePuddles) {
    // Sixteen are allowed to lie together. The seventeenth takes itself out along with the rest,
    // hence 0 and not 1, while the puddles stay: 16 + 1 = 17.
    for (int i = 0; i < 16; ++i) put<Gibs>(10 * i, 100, "demon");
    frames(1);
    EXPECT_EQ(count<Gibs>(), 16);
    put<Gibs>(200, 100, "demon");
    frames(1);
    EXPECT_EQ(count<Gibs>(), 0);
    EXPECT_EQ(count<BloodPuddle>(), 17);
}

TEST_F(Fx, PuddleColoursOnEntry) {
    struct Case {
        std::uint32_t colour;
        bool stays, shown;
        // For a colour that stays but is hidden, the puddle's own colour becomes 0. In the two
        // rows that leave the scene this value is not compared, as the loop moves on first.
        std::uint32_t after;
    };
    const Case cases[] = {{Global::colorghostBlue, false, false, 0},
                          {Global::colorBlackItems, false, false, 0},
                          {Global::colorGreen, true, false, 0},
                          {Global::ColorFireOrange, true, false, 0},
                          {0, true, false, 0},
                          {Global::colorBloodRed, true, true, Global::colorBloodRed}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.colour);
        auto p = put<BloodPuddle>(100, 100, k.colour);
        frames(1);
        EXPECT_EQ(p->scene() != nullptr, k.stays);
        if (!k.stays) continue;
        EXPECT_EQ(p->visible, k.shown);
        EXPECT_EQ(p->color, k.after);
        EXPECT_EQ(p->type(), "corpse");
        // Placed at y 100, the puddle's box runs from 84 to 92: eight pixels high, ending eight
        // above the given y.
        EXPECT_EQ(p->top(), 84);
        EXPECT_EQ(p->bottom(), 92);
        frames(99);
        EXPECT_DOUBLE_EQ(p->spr->scale, 1);
        fresh();
    }
}

TEST_F(Fx, FootprintsTurnByFacingAndTheNewestFiveStay) {
    struct Turn {
        const char* dir;
        double angle;
    };
    for (const Turn& t :
         {Turn{"up", 0}, Turn{"right", -90}, Turn{"down", 180}, Turn{"left", 90}, Turn{"combat", 0}})
        EXPECT_DOUBLE_EQ(put<FootPrint>(0, 0, t.dir)->spr->angle, t.angle) << t.dir;
    // The five prints of the angle check would otherwise count towards the limit of five below.
    fresh();

    for (int n : {5, 6, 12}) {
        SCOPED_TRACE(n);
        std::vector<std::shared_ptr<FootPrint>> prints;
        for (int i = 0; i < n; ++i) prints.push_back(put<FootPrint>(i, 0, "up"));
        // Long enough for the surplus to go: the next test measures 198 updates until the fade and
        // 31 more until removal, 229 in all.
        frames(400);
        EXPECT_EQ(count<FootPrint>(), 5);
        // With n = 12 these are prints 7 to 11. A count of 5 together with these five still
        // present leaves no room for an older survivor.
        for (int i = n - 5; i < n; ++i) EXPECT_NE(prints[i]->scene(), nullptr) << "print " << i;
        fresh();
    }
}

TEST_F(Fx, AnOldPrintFadesAfterOneHundredNinetyEightCrowdedUpdates) {
    auto oldest = put<FootPrint>(0, 0, "up");
    // Five newer prints make the first one the sixth, which is what starts its wait; with five or
    // fewer in the scene none goes.
    for (int i = 0; i < 5; ++i) put<FootPrint>(i, 0, "up");
    EXPECT_EQ(framesUntil([&] { return oldest->spr->currentAnim() == "play"; }, 300), 198);
    EXPECT_EQ(framesUntil([&] { return oldest->scene() == nullptr; }, 100), 31);
}

TEST_F(Fx, CombatTextsLiveThirtyFiveFramesOrRiseSlowly) {
    struct Case {
        int kind;
        int gone;
        double flash;
        std::uint32_t colour;
    };
    const Case cases[] = {{-1, 35, 0.5, Global::colorGrey},
                          {10, 35, 0, Global::ClickPurple},
                          {1, 35, 0, Global::colorGrey},
                          {14, 198, 0.5, Global::colorGold},
                          {0x123456, 35, 0.5, 0x123456}}; // outside the table: the kind is the colour
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        auto t = put<CombatText>(100, 100, "12", k.kind);
        EXPECT_FALSE(t->visible) << "until its first update";
        EXPECT_DOUBLE_EQ(t->y, 84);
        if (k.kind == 14) {
            EXPECT_DOUBLE_EQ(t->x, 100) << "a slow riser does not stray";
        }
        EXPECT_DOUBLE_EQ(t->flash->alpha, k.flash);
        EXPECT_EQ(t->text->color, k.colour);
        EXPECT_EQ(framesUntil([&] { return t->scene() == nullptr; }, 300), k.gone);
    }
}

TEST_F(Fx, SmallEffects) {
    Explosion grey(10, 10, 0, true, true), big(10, 10, 0, false, true), plain(10, 10);
    EXPECT_DOUBLE_EQ(grey.spr->scale, 0.5) << "grey wins over big";
    EXPECT_DOUBLE_EQ(big.spr->scale, 2);
    EXPECT_DOUBLE_EQ(plain.spr->scale, 1);
    EXPECT_TRUE(SoundPlayer::explode->playing());
    auto boom = put<Explosion>(10, 10);
    EXPECT_EQ(framesUntil([&] { return boom->scene() == nullptr; }, 40), 19);
    EXPECT_EQ(boom->layer(), Explosion::drawLayer);

    Global::PlayerX = 150, Global::PlayerY = 120;
    auto beam = put<LevelUp>(100, 100, 0);
    EXPECT_DOUBLE_EQ(beam->x, 108);
    EXPECT_DOUBLE_EQ(beam->y, 116);
    // Before its first update the beam stands at an offset from the given point, (100 + 8, 100 +
    // 16). The update then moves it to the player's position, which is why that was set first.
    frames(1);
    EXPECT_DOUBLE_EQ(beam->x, 150);
    EXPECT_DOUBLE_EQ(beam->y, 120);
    EXPECT_EQ(beam->layer(), -112);
    // The update spent above is added back, so 99 counts the whole life. The flame below does the
    // same with its 8 updates of flash, giving 52 in total.
    EXPECT_EQ(1 + framesUntil([&] { return beam->scene() == nullptr; }, 200), 99);

    auto flame = put<MagicFX>(100, 100, "fire");
    EXPECT_DOUBLE_EQ(flame->y, 116);
    EXPECT_EQ(framesUntil([&] { return flame->spr->tintAmount <= 0; }, 60), 8) << "the white flash";
    EXPECT_EQ(8 + framesUntil([&] { return flame->scene() == nullptr; }, 60), 52);

    auto spark = put<SwordBuff>(100, 100, 45.0, 0xD07EFFu);
    EXPECT_DOUBLE_EQ(spark->sprite->angle, 0) << "the angle changes nothing";
    EXPECT_EQ(framesUntil([&] { return spark->scene() == nullptr; }, 60), 20);
}

} // namespace
