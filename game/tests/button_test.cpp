// The menu button: a press counts only inside its box, a key selection only lights it, and a click is
// a one-frame flag.
#include <gtest/gtest.h>

#include "GUI/Button.h"
#include "frontend_fixture.h"

namespace {

// Each test starts from a fresh button, already placed in an entered scene and run for one frame
// before the test sends its own input.
struct ButtonTest : FrontEndTest {
    std::shared_ptr<Button> button;
    void SetUp() override {
        FrontEndTest::SetUp();
        auto scene = enter(std::make_shared<engine::Scene>());
        button = std::make_shared<Button>(Assets::BUTTON01, "Play Game");
        EXPECT_FALSE(button->mouseClick); // a new button never reads as clicked
        button->x = 192, button->y = 100; // its box: 142..242 by 92..108
        scene->add(button);
        frame();
    }
};

TEST_F(ButtonTest, PressCountsOnlyInsideTheBox) {
    // The box is half-open: x = 142 still counts, while x = 242 and y = 108 already miss. The tint
    // follows hover or selection, so a selected button stays at 0.25 even when the press lands
    // elsewhere.
    struct Case {
        const char* name;
        double mx, my;
        bool selected, press, clicked;
        double white;
    } cases[] = {
        {"press inside", 150, 95, false, true, true, 0.25},
        {"press on the left edge", 142, 100, false, true, true, 0.25},
        {"press just past the right edge", 242, 100, false, true, false, 0},
        {"press below", 192, 108, false, true, false, 0},
        {"selected, press elsewhere", 10, 10, true, true, false, 0.25},
        {"selected, press inside", 192, 100, true, true, true, 0.25},
        {"hover without a press", 192, 100, false, false, false, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, so a selection from the row before cannot light this one.
        button->seleceted = c.selected;
        mouseTo(c.mx, c.my);
        if (c.press)
            clickAt(c.mx, c.my);
        else
            frame();
        EXPECT_EQ(button->mouseClick, c.clicked);
        EXPECT_DOUBLE_EQ(button->sprite->tintAmount, c.white);
        frame(); // the flag lasts one frame
        EXPECT_FALSE(button->mouseClick);
    }
}

TEST_F(ButtonTest, ClickShowsThePressedPlateForOneFrame) {
    clickAt(192, 100);
    EXPECT_TRUE(button->mouseClick);
    // The plate changes one frame after the flag: scale is 1 on the click frame, 0.5 on the next,
    // then 1 again.
    EXPECT_DOUBLE_EQ(button->sprite->scale, 1);
    frame();
    EXPECT_DOUBLE_EQ(button->sprite->scale, 0.5);
    frame();
    EXPECT_DOUBLE_EQ(button->sprite->scale, 1);
}

TEST_F(ButtonTest, HeldMouseClicksOnce) {
    mouseTo(192, 100);
    // No release is sent, so the button stays down through all five frames; a flag that followed
    // the held state would add up to 5 instead of 1.
    engine::input().mouseButtonEvent(engine::MouseButton::Left, true);
    int clicks = 0;
    for (int i = 0; i < 5; ++i) {
        frame();
        clicks += button->mouseClick;
    }
    EXPECT_EQ(clicks, 1);
}

} // namespace
