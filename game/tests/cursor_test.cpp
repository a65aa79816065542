// The pointer: showing and hiding, the interface flag, the picture frame, and the menu selection of the
// title menu, the option buttons and the equipment screen.
#include <gtest/gtest.h>

#include "GUI/Button.h"
#include "GUI/Glif.h"
#include "GUI/Menu.h"
#include "character/Cursor.h"
#include "frontend_fixture.h"

namespace {

using engine::Key;

// Screens that come with other parts of the game (the equipment screen, the dialogue box).
class ScreenCursor : public Cursor {
  public:
    bool paperDoll = false, dialogue = false;

  protected:
    Presence presence() const override {
        Presence p = Cursor::presence();
        p.paperDoll = paperDoll;
        p.dialogueBox = dialogue;
        return p;
    }
};

// An entity of a given collision type under the pointer's usual spot.
std::shared_ptr<engine::Entity> thing(const char* type, double x, double y) {
    auto e = std::make_shared<engine::Entity>(x, y);
    e->setHitbox(20, 20, 10, 10);
    e->setType(type);
    return e;
}

struct CursorTest : FrontEndTest {
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<ScreenCursor> cursor;
    void SetUp() override {
        FrontEndTest::SetUp();
        scene = enter(std::make_shared<engine::Scene>());
        cursor = scene->add(std::make_shared<ScreenCursor>());
        frame();
    }
    void stick(double y, double x = 0) {
        engine::input().padConnected(0, true);
        engine::input().padAxisEvent(0, engine::PadAxis::LeftY, y);
        engine::input().padAxisEvent(0, engine::PadAxis::LeftX, x);
    }
    // One deflection and back.
    void flick(double y, double x = 0) {
        stick(y, x);
        frame();
        stick(0);
        frame();
    }
};

TEST_F(CursorTest, TitleRowsAndButtonRows) {
    struct Case {
        const char* name;
        bool glif;
        int keyRows, stickRows;
    } cases[] = {
        {"title menu", true, 2, 2},
        {"option buttons", false, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAll();
        frame();
        cursor = scene->add(std::make_shared<ScreenCursor>());
        scene->add(std::make_shared<Button>(Assets::BUTTON01, "x"));
        if (c.glif) scene->add(std::make_shared<Glif>(0, 0));
        frame();
        Global::itemSelectedY = 0;
        for (int i = 0; i < 8; ++i) tap(Key::Down);
        EXPECT_EQ(Global::itemSelectedY, c.keyRows);
        for (int i = 0; i < 8; ++i) tap(Key::Up);
        EXPECT_EQ(Global::itemSelectedY, 1);
        for (int i = 0; i < 8; ++i) flick(0.9);
        EXPECT_EQ(Global::itemSelectedY, c.stickRows);
        for (int i = 0; i < 8; ++i) flick(-0.9);
        EXPECT_EQ(Global::itemSelectedY, 1);
    }
}

TEST_F(CursorTest, KeyPressAndStickDeflectionEachStepOnce) {
    scene->add(std::make_shared<Button>(Assets::BUTTON01, "x"));
    frame();
    key(Key::Down, true);
    frames(10);
    key(Key::Down, false);
    EXPECT_EQ(Global::itemSelectedY, 1);
    stick(0.9);
    frames(10);
    EXPECT_EQ(Global::itemSelectedY, 2);
    stick(0.6); // eased off but still past the threshold: not back yet
    frame();
    stick(0.9);
    frame();
    EXPECT_EQ(Global::itemSelectedY, 2);
    flick(0);
    flick(0.9);
    EXPECT_EQ(Global::itemSelectedY, 3);
}

TEST_F(CursorTest, EquipmentScreenGrid) {
    cursor->paperDoll = true;
    struct Case {
        const char* name;
        std::vector<Key> presses;
        int column, row;
    } cases[] = {
        {"first down", {Key::Down}, 1, 1},
        {"first right", {Key::Right}, 1, 1},
        {"first up", {Key::Up}, 1, 1},
        {"to the far corner",
         {Key::Right, Key::Right, Key::Right, Key::Right, Key::Down, Key::Down, Key::Down, Key::Down},
         3,
         3},
        {"back to the start",
         {Key::Down, Key::Down, Key::Left, Key::Left, Key::Left, Key::Up, Key::Up, Key::Up},
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global::itemSelectedX = Global::itemSelectedY = 0;
        for (Key k : c.presses) tap(k);
        EXPECT_EQ(Global::itemSelectedX, c.column);
        EXPECT_EQ(Global::itemSelectedY, c.row);
    }
    // A diagonal stick takes the first direction in the order up, down, left, right.
    Global::itemSelectedX = Global::itemSelectedY = 2;
    flick(-0.9, 0.9);
    EXPECT_EQ(Global::itemSelectedX, 2);
    EXPECT_EQ(Global::itemSelectedY, 1);
    flick(0, -0.9);
    EXPECT_EQ(Global::itemSelectedX, 1);
}

TEST_F(CursorTest, ActionHidesAndTheMouseShows) {
    engine::engine().camera = {100, 50};
    EXPECT_FALSE(Global::ShowCursor);
    mouseTo(40, 30);
    frame();
    EXPECT_TRUE(Global::ShowCursor);
    EXPECT_TRUE(cursor->visible); // drawn while shown
    frame();
    EXPECT_DOUBLE_EQ(cursor->x, 140);
    EXPECT_DOUBLE_EQ(cursor->y, 80);
    EXPECT_EQ(cursor->type(), "cursor");

    tap(Key::Space);
    EXPECT_FALSE(Global::ShowCursor);
    EXPECT_FALSE(cursor->visible);
    frame();
    EXPECT_DOUBLE_EQ(cursor->x, 0); // parked out of every query
    EXPECT_EQ(cursor->type(), "");
    frames(3);
    EXPECT_FALSE(Global::ShowCursor); // the mouse has not moved

    clickAt(40, 30); // a press at the same spot shows it again
    EXPECT_TRUE(Global::ShowCursor);
    EXPECT_TRUE(cursor->created);
    Global::visibleScreenShot = false; // while a level-change picture is taken
    frame();
    EXPECT_FALSE(cursor->visible);
    Global::visibleScreenShot = true;
}

TEST_F(CursorTest, InterfaceFlagAndPictureFrame) {
    mouseTo(60, 60);
    frames(2);
    Cursor::mouseframe = 9;
    frame();
    EXPECT_EQ(cursor->picture->frame(), 9);
    EXPECT_FALSE(Global::mouseCheck);

    auto window = scene->add(thing("inventory", 60, 60));
    frames(2);
    EXPECT_TRUE(Global::mouseCheck);
    key(Key::A, true); // any key held: the keys steer, not the interface
    frame();
    EXPECT_FALSE(Global::mouseCheck);
    key(Key::A, false);
    frame();
    EXPECT_TRUE(Global::mouseCheck);
    scene->remove(window);
    frames(2);
    EXPECT_FALSE(Global::mouseCheck);

    scene->add(thing("enemy", 60, 60));
    frames(2);
    EXPECT_EQ(cursor->picture->frame(), 8);

    // An open pause menu or equipment screen counts as the interface wherever the pointer is.
    auto menu = scene->add(std::make_shared<Menu>());
    frames(2);
    EXPECT_TRUE(Global::mouseCheck);
    scene->remove(menu);
    cursor->paperDoll = true;
    frames(2);
    EXPECT_TRUE(Global::mouseCheck);
    cursor->paperDoll = false;

    // Hidden over a dialogue, the flag keeps its value.
    cursor->dialogue = true;
    Global::mouseCheck = true;
    key(Key::Space, true);
    frame();
    key(Key::Space, false);
    Global::mouseCheck = true;
    frame();
    EXPECT_TRUE(Global::mouseCheck);
}

} // namespace
