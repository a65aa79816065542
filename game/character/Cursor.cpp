#include "character/Cursor.h"

#include <algorithm>

#include "Assets.h"
#include "FX/DialogueBox.h"
#include "GUI/Button.h"
#include "GUI/Glif.h"
#include "GUI/Menu.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "scripts/Global.h"

std::int32_t Cursor::mouseframe = 7;

namespace {

constexpr double stickStep = 0.5;

bool actionActive(const char* action) {
    return Global::binder && Global::binder->isActive(action);
}

// A key step: one press moves one step, since the step consumes the action.
bool step(const char* action) {
    if (!actionActive(action)) return false;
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
        // The equipment screen is not built yet; no scene holds one.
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
    if (actionActive("action")) {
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
    // The heroes' move targets and aim points from the mouse go here when the hero lands.

    if (in.anyKeyDown()) Global::mouseCheck = false;

    menuSelection(p);

    // The heroes' move targets and aim points from the keys and the sticks go here when the hero lands.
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
