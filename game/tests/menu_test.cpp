// The pause menu: what it consumes on opening and on "back", and "Main Menu" by "action" or a click.
#include <gtest/gtest.h>

#include "GUI/Menu.h"
#include "frontend_fixture.h"

namespace {

using engine::Key;

// Stands in for the play scene's pause rule: while paused only the menu's frame runs, called directly.
class PausingScene : public engine::Scene {
  public:
    std::shared_ptr<Menu> menu;
    void update() override {
        if (!Global::paused && Global::binder->isActive("pause")) {
            menu = add(std::make_shared<Menu>());
            Global::paused = true;
        }
        if (Global::paused) {
            menu->update();
            return;
        }
        engine::Scene::update();
    }
};

struct MenuTest : FrontEndTest {
    std::shared_ptr<PausingScene> play;
    void SetUp() override {
        FrontEndTest::SetUp();
        play = enter(std::make_shared<PausingScene>());
        engine::engine().camera = {500, 300}; // the menu keeps to the screen wherever the camera is
        frame();
    }
    bool menuIn() const { return play->menu && play->menu->scene() == play.get() && !play->menu->removing(); }
};

TEST_F(MenuTest, TheOpeningPressIsNotBack) {
    key(Key::Escape, true);
    frame();
    ASSERT_TRUE(play->menu);
    EXPECT_TRUE(Global::paused);
    EXPECT_TRUE(play->menu->visible);
    frames(5); // Escape still held: it opened the menu, so it neither closes nor re-opens it
    EXPECT_TRUE(Global::paused);
    EXPECT_TRUE(menuIn());
    EXPECT_DOUBLE_EQ(play->menu->x, 500 + 192);
    EXPECT_DOUBLE_EQ(play->menu->y, 300 + 32);
    key(Key::Escape, false);
    frame();

    // A new press resumes, and the same press does not open the menu again.
    tap(Key::Escape);
    EXPECT_FALSE(Global::paused);
    EXPECT_FALSE(menuIn());
    EXPECT_FALSE(Global::binder->isActive("pause"));
    EXPECT_FALSE(Global::binder->isActive("back"));
    frame();
    EXPECT_FALSE(Global::paused);
}

TEST_F(MenuTest, ActionFadesOutThenReturnsToTheTitle) {
    tap(Key::Escape);
    tap(Key::Space);
    EXPECT_TRUE(play->menu->mouseclick);
    EXPECT_EQ(current(), play.get());
    frame();
    EXPECT_LT(play->menu->sprite->alpha, 0.01);
    EXPECT_FALSE(Global::paused);
    EXPECT_NE(dynamic_cast<LoginPage*>(current()), nullptr);
}

TEST_F(MenuTest, OnlyAClickInsideTheButtonCounts) {
    tap(Key::Escape);
    // The plate covers 161..223 by 24..40 on the screen.
    clickAt(100, 100);
    EXPECT_FALSE(play->menu->mouseclick);
    EXPECT_DOUBLE_EQ(play->menu->sprite->tintAmount, 0);
    mouseTo(170, 30);
    frame();
    EXPECT_TRUE(Global::mouseCheck);
    EXPECT_DOUBLE_EQ(play->menu->sprite->tintAmount, 0.25);
    clickAt(170, 30);
    EXPECT_TRUE(play->menu->mouseclick);
    frame();
    EXPECT_NE(dynamic_cast<LoginPage*>(current()), nullptr);
}

} // namespace
