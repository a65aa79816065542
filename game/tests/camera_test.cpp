// The camera (ramped follow, clamp or centre, the zoom pulse) and the two transitions.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/gfx/Image.h"
#include "scripts/SlideTransition.h"
#include "scripts/Transition.h"

namespace {

class View : public GameFixture {
  protected:
    // A level of this size entered with player 1 at (px, py); the screen is 320 x 180 (1280 x 720 at 4).
    GameWorld& arrive(int w, int h, int px, int py) {
        addLevel("ow_c09", LevelXml().size(w, h).str());
        Global::StartX = px, Global::StartY = py; // the hero arrives there
        return enter("ow_c09");
    }
    static engine::Point view() { return engine::engine().camera; }
};

TEST_F(View, FollowRampsUpFromAStandstillAndStopsOnArrival) {
    GameWorld& w = arrive(4096, 4096, 2000, 2000);
    Camera& cam = *w.playerCam;
    frames(3); // at its target: the speed drops to 0 each frame and regrows to 0.1
    EXPECT_NEAR(cam.spd, 0.1, 1e-12);

    // The hero publishes its position every frame: move the hero, with its move target, so it stays.
    w.player->x += 2000;
    Global::MouseX = w.player->x;
    const double start = cam.x;
    double expectedX = start, step = 0.1;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        expectedX += step;
        step += 0.1;
        EXPECT_NEAR(cam.x, expectedX, 1e-9) << "frame " << i;
        EXPECT_NEAR(view().x, cam.x - (step - 0.1), 1e-9) << "the view trails the camera by one frame";
    }
    frames(200);
    EXPECT_NEAR(cam.spd, 10.1, 1e-9); // tops out
    frames(300);
    EXPECT_DOUBLE_EQ(cam.x, Global::PlayerX - engine::engine().halfWidth); // landed exactly
    frames(1);
    EXPECT_NEAR(cam.spd, 0.1, 1e-12); // and the next walk starts slowly again
}

TEST_F(View, ViewStaysInsideTheLevelOrCentresASmallerOne) {
    struct Case {
        const char* name;
        int w, h, px, py;
        double vx, vy;
    };
    const Case cases[] = {
        {"top-left corner", 640, 480, 0, 0, 0, 0},
        {"bottom-right corner", 640, 480, 640, 480, 320, 300},
        {"inside", 640, 480, 300, 200, 140, 110},
        {"as wide as the screen", 320, 480, 300, 200, 0, 110},
        {"smaller than the screen", 256, 128, 250, 120, -32, -26},
    };
    for (const Case& c : cases) {
        arrive(c.w, c.h, c.px, c.py);
        // The level's first frame, drawn before anything updates, already shows the arrival area (the
        // case before left the view elsewhere).
        EXPECT_DOUBLE_EQ(view().x, c.vx) << c.name << ", first frame";
        EXPECT_DOUBLE_EQ(view().y, c.vy) << c.name << ", first frame";
        for (int i = 0; i < 3; ++i) {
            frames(1);
            EXPECT_DOUBLE_EQ(view().x, c.vx) << c.name;
            EXPECT_DOUBLE_EQ(view().y, c.vy) << c.name;
        }
    }
}

TEST_F(View, ALevelChangeShowsTheEntranceFromTheFirstFrame) {
    addLevel("ow_c09", LevelXml().size(640, 480).str());
    Global::StartX = 0, Global::StartY = 0;
    Global::LevelChange = true;
    Global::LevelStartX = 284, Global::LevelStartY = 184; // the hero arrives at (300, 200)
    enter("ow_c09");
    EXPECT_EQ(Global::PlayerX, 300);
    EXPECT_EQ(Global::PlayerY, 200);
    EXPECT_DOUBLE_EQ(view().x, 140);
    EXPECT_DOUBLE_EQ(view().y, 110);
}

TEST_F(View, ShakeIsAShortZoomPulseBackToTheWindowZoom) {
    arrive(640, 480, 300, 200);
    frames(1);
    const auto& e = engine::engine();
    ASSERT_EQ(e.screenScale, 4);
    Global::shakeScale = 2; // the scene lowers it to 1.5, 1, 0.5 before the camera sees it
    double peak = 0;
    for (int i = 0; i < 3; ++i) {
        frames(1);
        peak = e.screenScale * e.screenZoom;
        EXPECT_GT(peak, 4) << i;
    }
    EXPECT_NEAR(peak, 4.03, 1e-9);
    EXPECT_DOUBLE_EQ(e.screenOffset.x, 0); // the engine zooms about the centre: the picture stays centred
    frames(1);
    EXPECT_NEAR(e.screenScale * e.screenZoom, 3.98, 1e-9);
    frames(1);
    EXPECT_DOUBLE_EQ(e.screenZoom, 1);

    // Before any window zoom has been recorded (a window with no area at start) the picture keeps the
    // screen's own scale instead of shrinking away.
    Global::screenScale = 0;
    frames(30);
    EXPECT_DOUBLE_EQ(e.screenZoom, 1);
}

// --- Fade -----------------------------------------------------------------------------------------------

TEST_F(View, StairsArrivalIsBlackForNineFramesAndClearAfterTwenty) {
    Global::slideDirection = "stairs";
    GameWorld& w = arrive(640, 480, 300, 200);
    Transition* fade = w.classFirst<Transition>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->layer(), -200000000);
    const auto canvas = fade->canvas; // outlives the fade
    for (int i = 1; i <= 9; ++i) {
        frames(1);
        EXPECT_DOUBLE_EQ(canvas->alpha, 1) << "update " << i;
    }
    frames(1);
    EXPECT_NEAR(canvas->alpha, 0.9, 1e-9);
    frames(9);
    EXPECT_EQ(w.classCount<Transition>(), 1);
    frames(1);
    EXPECT_EQ(w.classCount<Transition>(), 0);
    EXPECT_EQ(canvas->alpha, 0);
    EXPECT_EQ(canvas->width(), engine::engine().width); // it covers the screen
}

TEST_F(View, StairsArrivalCoversTheWholeScreenEvenWhileTheViewMovesUnderIt) {
    // A white floor under everything: any pixel the fade leaves uncovered shows white.
    struct Floor : engine::Entity {
        Floor() {
            auto img = engine::Image::createRect(4000, 4000, 0xFFFFFFFFu);
            img->scrollX = img->scrollY = 0;
            graphic = img;
            setLayer(100000);
        }
    };
    boot();
    engine::engine().camera = {0, 0}; // the previous level's view; the new one opens at (140, 110)
    Global::slideDirection = "stairs";
    PlayerStats::Shadows = false;
    GameWorld& w = arrive(640, 480, 300, 200);
    w.create<Floor>();
    const engine::Canvas& fb = engine::shell()->framebuffer();
    for (int i = 1; i <= 9; ++i) {
        frames(1);
        for (const auto& [px, py] :
             {std::pair{0, 0}, {fb.width() - 1, 0}, {0, fb.height() - 1}, {fb.width() - 1, fb.height() - 1}})
            EXPECT_EQ(fb.pixel(px, py), 0xFF000000u) << "update " << i << " at " << px << ", " << py;
    }
}

TEST_F(View, FadeToBlackTakesAbout334FramesThenCallsBackEveryFrame) {
    GameWorld& w = arrive(640, 480, 300, 200);
    std::vector<int> calls;
    int update = 0;
    w.create<Transition>(0, [&] { calls.push_back(update); });
    frames(1);
    for (update = 1; update <= 345; ++update) frames(1);
    EXPECT_EQ(calls, (std::vector<int>{343, 344, 345}));
}

// --- Slide ----------------------------------------------------------------------------------------------

TEST_F(View, SlidePansFromTheOldScreenIntoTheNewLevelIn40Frames) {
    struct Case {
        const char* name;
        std::string side;
        int w, h;
        double startX, startY, endX, endY;
    };
    // Screen 320 x 180; player 1 arrives at (200, 150).
    const Case cases[] = {
        {"down", "down", 640, 480, 40, -180, 40, 0},
        {"up", "up", 640, 480, 40, 480, 40, 300},
        {"right", "right", 640, 480, -320, 60, 0, 60},
        {"left", "left", 640, 480, 640, 60, 320, 60},
        {"up into a short level", "up", 640, 128, 40, 128, 40, -26},
        {"down into a narrow level", "down", 256, 480, -32, -180, -32, 0},
    };
    for (const Case& c : cases) {
        Global::slideImage = engine::Canvas(320, 180, 0xFF336699u);
        Global::slideDirection = c.side;
        GameWorld& w = arrive(c.w, c.h, 200, 150);
        SlideTransition* slide = w.classFirst<SlideTransition>();
        ASSERT_NE(slide, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(view().x, c.startX) << c.name;
        EXPECT_DOUBLE_EQ(view().y, c.startY) << c.name;
        EXPECT_DOUBLE_EQ(slide->x, c.startX) << c.name;
        EXPECT_DOUBLE_EQ(slide->y, c.startY) << c.name;
        frames(39);
        EXPECT_EQ(w.classCount<SlideTransition>(), 1) << c.name;
        EXPECT_DOUBLE_EQ(w.playerCam->spd, 0) << c.name << ": the camera waits";
        frames(1);
        EXPECT_EQ(w.classCount<SlideTransition>(), 0) << c.name;
        EXPECT_NEAR(view().x, c.endX, 1e-9) << c.name;
        EXPECT_NEAR(view().y, c.endY, 1e-9) << c.name;
    }
}

TEST_F(View, AShakeDuringASlideWaitsForTheSlide) {
    Global::slideImage = engine::Canvas(320, 180);
    Global::slideDirection = "left";
    arrive(640, 480, 200, 150);
    Global::shakeScale = 2;
    frames(10);
    EXPECT_DOUBLE_EQ(engine::engine().screenZoom, 1);
    EXPECT_DOUBLE_EQ(Global::shakeScale, 0); // and it has died away by the time the slide ends
}

} // namespace
