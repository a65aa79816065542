/*
 * Runs the one-button pause overlay: each update pins the plate to the camera, acts on an earlier
 * choice, then reads the keys and the pointer for a new one. A choice only sets mouseclick; the
 * following update hides the button, clears Global::paused and switches to the title. "back"
 * instead removes the menu and lets play go on.
 */
#include "GUI/Menu.h"

#include "Assets.h"
#include "GUI/Button.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/gfx/GraphicList.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"

namespace {

constexpr int captionDrop = 4; // the caption sits this much below the plate's centre

} // namespace

Menu::Menu(int x, int y) : engine::Entity(x, y) {
    sprite = std::make_shared<engine::Spritemap>(Assets::image(Assets::BUTTON01), 62, 16);
    sprite->setFrame(0);
    sprite->centerOrigin();
    sprite->tintMode = engine::TintMode::Colorize;
    sprite->color = 0xFFFFFF;
    sprite->tintAmount = 0;
    sprite->face = Button::plateFace;

    caption = std::make_shared<engine::Text>("Main Menu", 0, captionDrop, 8);
    caption->centerOrigin();

    graphic = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{sprite, caption});
    // The origin (31, 8) is half the plate's size, so the hit area is centred on the entity like
    // the picture.
    setHitbox(62, 16, 31, 8);
    setLayer(drawLayer);
    visible = false;

    Global::consumeAction("back");
    Global::consumeAction("pause");
}

void Menu::update() {
    auto& eng = engine::engine();
    visible = true;
    // Fixed to the screen: the plate's centre stays at (screen width / 2, 32).
    x = eng.camera.x + eng.halfWidth;
    y = eng.camera.y + buttonY;

    // From a full alpha of 1 a single subtraction reaches 0, so the test below leaves for the
    // title in this same call.
    if (mouseclick) {
        sprite->tintAmount = 0;
        sprite->alpha -= 1;
        caption->alpha -= 1;
    }
    if (sprite->alpha < 0.01) {
        Global::paused = false;
        scenes::title();
        return;
    }

    if (Global::actionActive("action")) {
        Global::consumeAction("action");
        mouseclick = true;
    }

    const auto& in = engine::input();
    // The pointer is given in screen pixels, while the entity stands in level coordinates, hence
    // the camera offset.
    if (collidePoint(x, y, in.mouseX() + eng.camera.x, in.mouseY() + eng.camera.y)) {
        Global::mouseCheck = true;
        if (!mouseclick) {
            sprite->tintAmount = 0.25;
            if (in.mousePressed()) mouseclick = true;
        }
    } else {
        sprite->tintAmount = 0;
    }

    if (Global::actionActive("back")) {
        // Not yet entered when "back" comes in the opening frame: the scene's removal cancels the entry.
        if (engine::Scene* s = scene() ? scene() : eng.scene()) s->remove(this);
        Global::paused = false;
        Global::consumeAction("back");
        Global::consumeAction("pause");
    }
}
