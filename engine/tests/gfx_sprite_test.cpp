// Sprite maps: cutting, and animation stepping as the game's timings count it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/gfx/Spritemap.h"

using namespace engine;

namespace {

std::shared_ptr<const Canvas> sheet(int w, int h) {
    return std::make_shared<const Canvas>(w, h, 0xFFFFFFFF);
}

std::vector<int> sequence(int frames) {
    std::vector<int> v;
    for (int i = 0; i < frames; ++i) v.push_back(i);
    return v;
}

// Updates until the one-shot completes; the number of updates it took.
int updatesToComplete(Spritemap& s, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
        s.update();
        if (s.complete()) return n;
    }
    return -1;
}

} // namespace

TEST(GfxSprite, CutsFramesInReadingOrder) {
    Spritemap s(sheet(6, 4), 2, 2);
    EXPECT_EQ(s.columns(), 3);
    EXPECT_EQ(s.frameCount(), 6);
    struct Case {
        int frame;
        gfx::Rect clip;
    } cases[] = {
        {0, {0, 0, 2, 2}}, {2, {4, 0, 2, 2}}, {4, {2, 2, 2, 2}}, {7, {2, 0, 2, 2}}, {-1, {4, 2, 2, 2}}};
    for (const auto& c : cases) {
        s.setFrame(c.frame);
        EXPECT_EQ(s.clipRect(), c.clip) << c.frame;
    }
    s.setFrame(1, 1);
    EXPECT_EQ(s.frame(), 4);

    Spritemap whole(sheet(6, 4)); // 0 x 0 takes the whole picture
    EXPECT_EQ(whole.frameCount(), 1);
    EXPECT_EQ(whole.width(), 6);
    Spritemap oversized(sheet(6, 4), 10, 3);
    EXPECT_EQ(oversized.frameWidth(), 6);
    EXPECT_EQ(oversized.frameCount(), 1);
    Spritemap missing(nullptr, 8, 8);
    EXPECT_EQ(missing.frameCount(), 0);
    missing.play("none");
    missing.update();
}

TEST(GfxSprite, OneShotCompletionCountsFollowTheRates) {
    struct Case {
        int frames;
        double rate;
        int updates;
    } cases[] = {
        {5, 0.3, 17}, {6, 0.3, 21}, {7, 0.3, 24},  {3, 0.1, 31}, {5, 0.1, 51},  {1, 0.1, 11},
        {9, 0.5, 18}, {7, 0.4, 18}, {3, 0.25, 12}, {6, 0.6, 11}, {7, 0.35, 21},
    };
    for (const auto& c : cases) {
        Spritemap s(sheet(16, 1), 1, 1);
        s.add("play", sequence(c.frames), c.rate, false);
        s.play("play");
        EXPECT_FALSE(s.complete());
        EXPECT_EQ(updatesToComplete(s), c.updates) << c.frames << " frames at " << c.rate;
        EXPECT_EQ(s.frame(), c.frames - 1) << "stops on its last frame";
        s.update();
        EXPECT_TRUE(s.complete());
        EXPECT_EQ(s.frame(), c.frames - 1);
    }
}

TEST(GfxSprite, RateOneTenthShowsANewFrameEveryTenUpdates) {
    Spritemap s(sheet(4, 1), 1, 1);
    s.add("walk", {0, 1, 2, 3}, 0.1, true);
    s.play("walk");
    std::vector<int> changes;
    int last = s.frame();
    for (int n = 1; n <= 62; ++n) {
        s.update();
        if (s.frame() != last) changes.push_back(n), last = s.frame();
    }
    EXPECT_EQ(changes, (std::vector<int>{11, 21, 31, 41, 51, 61}));
    EXPECT_FALSE(s.complete()) << "a loop never completes";
}

TEST(GfxSprite, PlayingTheCurrentAnimationDoesNothing) {
    int calls = 0;
    Spritemap s(sheet(8, 1), 1, 1, [&] { ++calls; });
    s.add("hit", {4, 5, 6}, 0.5, false);
    s.add("idle", {0, 1}, 0.5, true);
    s.play("hit");
    s.update();
    s.update(); // index 1
    s.play("hit");
    EXPECT_EQ(s.frame(), 5) << "mid-run";
    for (int i = 0; i < 4; ++i) s.update();
    ASSERT_TRUE(s.complete());
    EXPECT_EQ(calls, 1);
    s.play("hit");
    EXPECT_TRUE(s.complete()) << "even after it ended";
    EXPECT_EQ(s.frame(), 6);
    s.play("hit", true);
    EXPECT_FALSE(s.complete()) << "reset restarts";
    EXPECT_EQ(s.frame(), 4);

    // Showing a single frame ends the animation; playing it again then starts it over.
    s.setFrame(2);
    EXPECT_EQ(s.currentAnim(), "");
    EXPECT_TRUE(s.complete());
    s.update();
    EXPECT_EQ(s.frame(), 2);
    s.play("hit");
    EXPECT_EQ(s.frame(), 4);

    // A loop wraps and calls back at each wrap.
    calls = 0;
    s.play("idle");
    for (int i = 0; i < 8; ++i) s.update();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(s.frame(), 0);

    // An unknown name stops on the frame shown.
    s.update();
    s.play("nope");
    const int shown = s.frame();
    s.update();
    s.update();
    EXPECT_EQ(s.frame(), shown);
    EXPECT_TRUE(s.complete());
}

TEST(GfxSprite, AddingUnderAnExistingNameReplacesIt) {
    Spritemap s(sheet(8, 1), 1, 1);
    s.add("a", {1, 2, 3}, 1, false);
    s.add("a", {7}, 0.5, false);
    s.play("a");
    EXPECT_EQ(s.frame(), 7);
    EXPECT_EQ(updatesToComplete(s), 2);
    // Replacing the running animation keeps it running on the new frames.
    s.add("b", {0, 1, 2, 3}, 1, true);
    s.play("b");
    s.update();
    s.update(); // index 2
    s.add("b", {5, 6}, 1, true);
    EXPECT_EQ(s.currentAnim(), "b");
    EXPECT_EQ(s.frame(), 6);
    s.rate = 3; // the speed factor scales every animation
    s.update();
    EXPECT_EQ(s.frame(), 5);
}

// The game's one-shot effects: the animation steps after the owner's own update, so an effect that
// removes itself once complete goes in the update after completion (five frames at 0.3: the 18th).
TEST(GfxSprite, SceneStepsTheAnimationAfterItsOwner) {
    struct Effect : Entity {
        std::shared_ptr<Spritemap> spr =
            std::make_shared<Spritemap>(std::make_shared<const Canvas>(5, 1), 1, 1);
        int updates = 0, goneIn = 0;
        Effect() {
            spr->add("play", {0, 1, 2, 3, 4}, 0.3, false);
            spr->play("play");
            graphic = spr;
        }
        void update() override {
            ++updates;
            if (spr->complete() && !goneIn) {
                goneIn = updates;
                scene()->remove(this);
            }
        }
    };
    Engine::get().reset();
    auto scene = std::make_shared<Scene>();
    auto effect = scene->create<Effect>();
    Engine::get().setScene(scene);
    Engine::get().switchScene();
    for (int i = 0; i < 30 && !effect->goneIn; ++i) Engine::get().step();
    EXPECT_EQ(effect->goneIn, 18);
    Engine::get().reset();
}
