#include <gtest/gtest.h>

#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"

using namespace engine;

namespace {

// Its own Input, so no test depends on the shared one.
struct Binder : ::testing::Test {
    Input in;
    Actions actions{in};
    void SetUp() override {
        actions.bindKey("back", Key::Escape);
        actions.bindKey("pause", Key::Escape);
        actions.bindButton("back", PadButton::B);
        actions.bindButton("pause", PadButton::Start);
        actions.bindKey("action", Key::Space);
        actions.bindButton("action", PadButton::A);
        actions.bindKey("player2_action", Key::Keypad0);
        actions.bindButton("player2_action", PadButton::A, 1);
        actions.bindAxis("left-axis-x", PadAxis::LeftX, 0);
        actions.bindAxis("player2_left-axis-x", PadAxis::LeftX, 1);
        actions.bindAxis("push-right", PadAxis::LeftX, 0, +1, 0.5);
        actions.bindAxis("push-up", PadAxis::LeftY, 0, -1, 0.5);
    }
    void frame() { in.sample(); }
    void key(Key k, bool down) { in.keyEvent(k, down); }
};

TEST_F(Binder, OneKeyOnTwoActionsActivatesBothAndEachIsConsumedAlone) {
    key(Key::Escape, true);
    frame();
    EXPECT_TRUE(actions.isActive("back"));
    EXPECT_TRUE(actions.isActive("pause"));
    EXPECT_TRUE(actions.pressed("back"));
    EXPECT_TRUE(actions.pressed("pause"));
    actions.consume("pause");
    EXPECT_FALSE(actions.isActive("pause")); // at once, for later readers in the same update
    EXPECT_FALSE(actions.pressed("pause"));
    EXPECT_TRUE(actions.isActive("back"));
}

TEST_F(Binder, ConsumeHoldsUntilABoundControlIsPressedAnew) {
    key(Key::Space, true);
    frame();
    actions.consume("action");
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_FALSE(actions.isActive("action")) << i; // still held, still consumed
    }
    in.padButtonEvent(0, PadButton::A, true); // another bound control pressed: back again
    frame();
    EXPECT_TRUE(actions.isActive("action"));
    EXPECT_TRUE(actions.pressed("action"));
    EXPECT_FALSE(actions.pressed("back"));

    actions.consume("action");
    in.padButtonEvent(0, PadButton::A, false);
    key(Key::Space, false);
    frame();
    frame();
    key(Key::Space, true);
    frame();
    EXPECT_TRUE(actions.isActive("action")); // released and pressed again
    // A press and release between two samples still gives the consumed action back for one update.
    actions.consume("action");
    key(Key::Space, false);
    frame();
    key(Key::Space, true);
    key(Key::Space, false);
    frame();
    EXPECT_TRUE(actions.isActive("action"));
    EXPECT_TRUE(actions.pressed("action"));
    frame();
    EXPECT_FALSE(actions.isActive("action"));
}

TEST_F(Binder, ToleranceCountsUpdatesSinceThePress) {
    // 0.03 s at 60 updates a second: the update of the press and the next one.
    const struct {
        double tolerance;
        int activeUpdates; // of 10 updates held
    } cases[] = {{0.03, 2}, {0.05, 4}, {1.0 / 60, 2}, {0.001, 1}, {0, 10}, {-1, 10}};
    for (const auto& c : cases) {
        in.reset();
        key(Key::Space, true);
        int active = 0;
        for (int i = 0; i < 10; ++i) {
            frame();
            active += actions.isActive("action", c.tolerance) ? 1 : 0;
        }
        EXPECT_EQ(active, c.activeUpdates) << c.tolerance;
        key(Key::Space, false);
        frame();
        EXPECT_FALSE(actions.isActive("action", c.tolerance)) << c.tolerance;
    }
    // A second control pressed later renews the window while the first is still held.
    in.reset();
    key(Key::Space, true);
    for (int i = 0; i < 5; ++i) frame();
    in.padButtonEvent(0, PadButton::A, true);
    frame();
    EXPECT_TRUE(actions.isActive("action", 0.03));
}

TEST_F(Binder, AxesHaveThresholdsDirectionsAndDeadZones) {
    const struct {
        double x, y;
        bool right, up;
        double axisX;
    } cases[] = {
        {0.0, 0.0, false, false, 0.0},   {0.1, 0.0, false, false, 0.0}, // inside the 0.2 dead zone
        {0.5, -0.5, false, false, 0.5},                                 // exactly the threshold: not past it
        {0.51, -0.51, true, true, 0.51}, {-0.9, 0.9, false, false, -0.9},
        {1.0, -1.0, true, true, 1.0},    {3.0, -3.0, true, true, 1.0}, // clamped to -1..1
    };
    for (const auto& c : cases) {
        in.padAxisEvent(0, PadAxis::LeftX, c.x);
        in.padAxisEvent(0, PadAxis::LeftY, c.y);
        frame();
        EXPECT_EQ(actions.isActive("push-right"), c.right) << c.x;
        EXPECT_EQ(actions.isActive("push-up"), c.up) << c.y;
        EXPECT_DOUBLE_EQ(actions.axis("left-axis-x"), c.axisX) << c.x;
    }
    // Pushing past the threshold is a press; staying there is not; coming back and pushing again is.
    in.padAxisEvent(0, PadAxis::LeftX, 0);
    frame();
    in.padAxisEvent(0, PadAxis::LeftX, 0.8);
    frame();
    EXPECT_TRUE(actions.pressed("push-right"));
    actions.consume("push-right");
    in.padAxisEvent(0, PadAxis::LeftX, 0.9);
    frame();
    EXPECT_FALSE(actions.isActive("push-right"));
    EXPECT_EQ(actions.axis("push-right"), 0);
    in.padAxisEvent(0, PadAxis::LeftX, 0.2);
    frame();
    in.padAxisEvent(0, PadAxis::LeftX, 0.7);
    frame();
    EXPECT_TRUE(actions.isActive("push-right"));
}

TEST_F(Binder, PadOneBindingsAnswerOnlyToPadOne) {
    in.padButtonEvent(0, PadButton::A, true);
    in.padAxisEvent(0, PadAxis::LeftX, -0.7);
    frame();
    EXPECT_TRUE(actions.isActive("action"));
    EXPECT_FALSE(actions.isActive("player2_action"));
    EXPECT_EQ(actions.axis("player2_left-axis-x"), 0);

    in.padButtonEvent(1, PadButton::A, true);
    in.padAxisEvent(1, PadAxis::LeftX, 0.6);
    frame();
    EXPECT_TRUE(actions.isActive("player2_action"));
    EXPECT_DOUBLE_EQ(actions.axis("player2_left-axis-x"), 0.6);
    EXPECT_DOUBLE_EQ(actions.axis("left-axis-x"), -0.7);
    EXPECT_DOUBLE_EQ(actions.axis("player2_action"), 1); // held by a button

    in.padConnected(1, false); // unplugged: lets go of everything it held
    frame();
    EXPECT_FALSE(actions.isActive("player2_action"));
    EXPECT_EQ(actions.axis("player2_left-axis-x"), 0);
    EXPECT_TRUE(actions.isActive("action"));
}

TEST_F(Binder, UnknownActionsAndPadsAreInactive) {
    key(Key::Space, true);
    frame();
    EXPECT_FALSE(actions.isActive("acton"));
    EXPECT_FALSE(actions.pressed("acton"));
    EXPECT_EQ(actions.axis("acton"), 0);
    actions.consume("acton");
    actions.bindButton("ghost", PadButton::A, 2);
    EXPECT_FALSE(actions.bound("ghost"));
}

TEST(Input, SamplingGivesDownPressedReleasedOncePerUpdate) {
    Input in;
    in.keyEvent(Key::A, true);
    EXPECT_FALSE(in.keyDown(Key::A)); // nothing changes before the sample
    in.sample();
    EXPECT_TRUE(in.keyDown(Key::A));
    EXPECT_TRUE(in.keyPressed(Key::A));
    EXPECT_TRUE(in.anyKeyDown());
    EXPECT_TRUE(in.anyKeyPressed());
    in.keyEvent(Key::A, true); // a repeat is not a new press
    in.sample();
    EXPECT_TRUE(in.keyDown(Key::A));
    EXPECT_FALSE(in.keyPressed(Key::A));
    in.keyEvent(Key::A, false);
    in.sample();
    EXPECT_FALSE(in.keyDown(Key::A));
    EXPECT_TRUE(in.keyReleased(Key::A));
    EXPECT_FALSE(in.anyKeyDown());
    in.sample();
    EXPECT_FALSE(in.keyReleased(Key::A));

    // Touch is the left mouse button at the finger's point.
    in.touchEvent(true, 10.5, 20, 42, 80);
    in.sample();
    EXPECT_TRUE(in.mousePressed());
    EXPECT_DOUBLE_EQ(in.mouseX(), 10.5);
    EXPECT_EQ(in.mouseWindowY(), 80);
    in.touchEvent(false, 11, 21, 44, 84);
    in.sample();
    EXPECT_TRUE(in.mouseReleased(MouseButton::Left));
    EXPECT_FALSE(in.mouseDown(MouseButton::Right));

    // Losing the focus lets go of everything: no release event would ever come.
    in.keyEvent(Key::Left, true);
    in.mouseButtonEvent(MouseButton::Right, true);
    in.padButtonEvent(0, PadButton::Start, true);
    in.sample();
    in.releaseAll();
    in.sample();
    EXPECT_FALSE(in.keyDown(Key::Left));
    EXPECT_TRUE(in.keyReleased(Key::Left));
    EXPECT_FALSE(in.mouseDown(MouseButton::Right));
    EXPECT_FALSE(in.padDown(0, PadButton::Start));

    // Out-of-range codes are ignored, not written out of bounds.
    in.keyEvent(static_cast<Key>(9999), true);
    in.keyEvent(static_cast<Key>(-3), true);
    in.padButtonEvent(5, PadButton::A, true);
    in.padAxisEvent(-1, PadAxis::LeftX, 1);
    in.sample();
    EXPECT_FALSE(in.keyDown(static_cast<Key>(9999)));
    EXPECT_FALSE(in.anyKeyDown());
}

TEST(Keys, NamesAreScancodeNamesWithoutSpaces) {
    const struct {
        const char* name;
        Key key;
    } cases[] = {{"Space", Key::Space}, {"Escape", Key::Escape},    {"Left", Key::Left},
                 {"A", Key::A},         {"Keypad4", Key::Keypad4},  {"Return", Key::Return},
                 {"Tab", Key::Tab},     {"keypad 0", Key::Keypad0}, {"LEFTSHIFT", Key::LeftShift},
                 {"1", Key::D1},        {"F12", Key::F12},          {"KeypadEnter", Key::KeypadEnter}};
    for (const auto& c : cases) {
        ASSERT_TRUE(keyFromName(c.name).has_value()) << c.name;
        EXPECT_EQ(*keyFromName(c.name), c.key) << c.name;
        EXPECT_EQ(keyFromName(keyName(c.key)), c.key) << c.name;
    }
    EXPECT_EQ(keyName(Key::Keypad4), "Keypad4");
    EXPECT_EQ(static_cast<int>(Key::Space), 44); // the scancode itself
    for (const char* bad : {"", "Spacebar", "Keypad", "Enter", " "}) EXPECT_FALSE(keyFromName(bad)) << bad;
}

} // namespace
