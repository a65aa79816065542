#include "character/Cursor.h"

#include <algorithm>

#include "Assets.h"
#include "FX/DialogueBox.h"
#include "FX/Effect.h"
#include "GUI/Button.h"
#include "GUI/Glif.h"
#include "GUI/Menu.h"
#include "GUI/inventory/paperDoll.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "scripts/Global.h"

namespace {

constexpr double stickStep = 0.5;

// A key step: one press moves one step, since the step consumes the action.
bool step(const char* action) {
    if (!Global::actionActive(action)) return false;
    Global::binder->consume(action);
    return true;
}

double axis(const char* action) {
    return Global::binder ? Global::binder->axis(action) : 0;
}

} // namespace

Cursor::Cursor(int x, int y) : engine::Entity(x, y) {
    Global::MouseX = x;
    Global::MouseY = y;
    auto& in = engine::input();
    in.pointerHidden = true; // the game draws its own pointer
    mouseframe = 7;
    lastWindowX_ = in.mouseWindowX();
    lastWindowY_ = in.mouseWindowY();

    picture = std::make_shared<engine::Spritemap>(Assets::image(Assets::MOUSE), 16, 18);
    picture->setFrame(mouseframe);
    picture->centerOrigin();
    graphic = picture;
    setHitbox(8, 8, 4, 4);
    setType("cursor");
    setLayer(drawLayer);
    visible = true;
}

Cursor::Presence Cursor::presence() const {
    Presence p;
    if (const engine::Scene* s = scene()) {
        p.paperDoll = s->has<paperDoll>();
        p.dialogueBox = s->has<DialogueBox>();
        p.menu = s->has<Menu>();
        p.glif = s->has<Glif>();
        p.button = s->has<Button>();
    }
    return p;
}

void Cursor::update() {
    const auto& in = engine::input();
    const auto& cam = engine::engine().camera;

    // Shown and hidden: "action" hides the pointer; a press or a move of the mouse brings it back.
    if (Global::actionActive("action")) {
        Global::ShowCursor = false;
        lastWindowX_ = in.mouseWindowX();
        lastWindowY_ = in.mouseWindowY();
    }
    if (!Global::ShowCursor &&
        (in.mousePressed() || in.mouseWindowX() != lastWindowX_ || in.mouseWindowY() != lastWindowY_)) {
        Global::ShowCursor = true;
        lastWindowX_ = in.mouseWindowX();
        lastWindowY_ = in.mouseWindowY();
    }

    // A pointer hidden in the last frame is parked out of every query.
    const bool atMouse = visible;
    if (visible) {
        x = in.mouseX() + cam.x;
        y = in.mouseY() + cam.y;
        setType("cursor");
    } else {
        x = y = 0;
        setType("");
    }
    visible = Global::visibleScreenShot && Global::ShowCursor;

    picture->setFrame(collideTypes({"enemy", "treasure", "item", "equiped"}, x, y) ? 8 : mouseframe);

    const Presence p = presence();
    if (collideTypes({"inventory", "paperdoll", "pickupItem", "list"}, x, y) || p.dialogueBox) {
        if (visible) Global::mouseCheck = true;
    } else {
        Global::mouseCheck = p.paperDoll || p.menu;
    }

    if (in.mousePressed()) created = true;
    // Only a pointer shown this frame at the mouse sets the points: a click while it is hidden, or in the
    // frame the press brings it back (it still sits parked), would send the hero to the level's corner.
    if (created && atMouse && visible && !Global::mouseCheck) {
        if (in.mouseDown()) setMousePoints(x, y);
        if (in.mouseReleased()) {
            if (engine::Scene* s = scene())
                s->create<Effect>(engine::toInt32(x), engine::toInt32(y), "Target");
            setMousePoints(x, y);
        }
    }

    if (in.anyKeyDown()) Global::mouseCheck = false;

    menuSelection(p);

    if (!p.paperDoll && !Global::mouseCheck) {
        keyTargets(Player1);
        keyTargets(Player2);
    }
}

void Cursor::setMousePoints(double px, double py) {
    Global::MouseAngleX = Global::MouseX = px;
    Global::MouseAngleY = Global::MouseY = py;
}

const Cursor::Steering Cursor::Player1 = {"move-up",        "move-down",          "move-left",
                                          "move-right",     "left-axis-x",        "left-axis-y",
                                          &Global::PlayerX, &Global::PlayerY,     &Global::MouseX,
                                          &Global::MouseY,  &Global::MouseAngleX, &Global::MouseAngleY};
const Cursor::Steering Cursor::Player2 = {"player2_move-up",    "player2_move-down",   "player2_move-left",
                                          "player2_move-right", "player2_left-axis-x", "player2_left-axis-y",
                                          &Global::Player2X,    &Global::Player2Y,     &Global::Mouse2X,
                                          &Global::Mouse2Y,     &Global::MouseAngle2X, &Global::MouseAngle2Y};

void Cursor::keyTargets(const Steering& k) {
    const double px = *k.heroX, py = *k.heroY;
    auto target = [&](double dx, double dy, bool setX, bool setY) {
        if (setX) *k.moveX = px + dx;
        if (setY) *k.moveY = py + dy;
        *k.aimX = px + dx / 5 * 512;
        *k.aimY = py + dy / 5 * 512;
    };
    const bool up = Global::actionActive(k.up), down = Global::actionActive(k.down);
    const bool left = Global::actionActive(k.left), right = Global::actionActive(k.right);
    // The first that holds; a single direction moves only its own coordinate of the move target.
    if (left && up)
        target(-5, -5, true, true);
    else if (right && up)
        target(5, -5, true, true);
    else if (left && down)
        target(-5, 5, true, true);
    else if (right && down)
        target(5, 5, true, true);
    else if (up)
        target(0, -5, false, true);
    else if (down)
        target(0, 5, false, true);
    else if (left)
        target(-5, 0, true, false);
    else if (right)
        target(5, 0, true, false);

    // The sticks, each test on its own, the vertical first: a diagonal stick aims level.
    const double sy = axis(k.axisY), sx = axis(k.axisX);
    if (sy < -stickStep) target(0, -5, false, true);
    if (sy > stickStep) target(0, 5, false, true);
    if (sx < -stickStep) target(-5, 0, true, false);
    if (sx > stickStep) target(5, 0, true, false);
}

void Cursor::menuSelection(const Presence& p) {
    const double stickY = axis("left-axis-y");
    const double stickX = axis("left-axis-x");
    const bool stickUp = stickY<-stickStep, stickDown = stickY> stickStep;
    const bool stickLeft = stickX<-stickStep, stickRight = stickX> stickStep;
    const bool stickOut = stickUp || stickDown || stickLeft || stickRight;
    // One step per deflection: the stick must come back within the threshold before the next.
    const bool stickFresh = stickOut && !stickLatch_;
    if (!stickOut) stickLatch_ = false;

    auto& row = Global::itemSelectedY;
    auto& column = Global::itemSelectedX;

    if (p.glif || p.button) {
        const int lastRow = p.glif ? 2 : 6;
        const int lastStickRow = p.glif ? 2 : 3; // the stick stops short on the option page
        if (step("move-down")) row = std::min(row + 1, lastRow);
        if (step("move-up")) row = std::max(row - 1, 1);
        if (stickFresh && stickUp) {
            row = std::max(row - 1, 1);
            stickLatch_ = true;
        } else if (stickFresh && stickDown) {
            if (row < lastStickRow) row = row + 1;
            stickLatch_ = true;
        }
    }

    if (p.paperDoll) {
        // A step along one axis first puts the other on the grid.
        auto moveColumn = [&](int by) {
            if (row == 0) row = 1;
            column = std::clamp(column + by, 1, 3);
        };
        auto moveRow = [&](int by) {
            if (column == 0) column = 1;
            row = std::clamp(row + by, 1, 3);
        };
        if (step("move-right")) moveColumn(1);
        if (step("move-left")) moveColumn(-1);
        if (step("move-down")) moveRow(1);
        if (step("move-up")) moveRow(-1);
        if (stickFresh) {
            if (stickUp)
                moveRow(-1);
            else if (stickDown)
                moveRow(1);
            else if (stickLeft)
                moveColumn(-1);
            else if (stickRight)
                moveColumn(1);
            stickLatch_ = true;
        }
    }
}
