#include "GUI/Button.h"

#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/gfx/GraphicList.h"
#include "engine/input/Input.h"

namespace {
constexpr double hotWhite = 0.25;
}

Button::Button(assets::ImageRef sheet, const std::string& caption) {
    sprite = std::make_shared<engine::Spritemap>(Assets::image(sheet), 62, 16);
    sprite->setFrame(0);
    sprite->centerOrigin();
    sprite->flipped = engine::rand(2) == 0;
    sprite->tintMode = engine::TintMode::Colorize;
    sprite->color = 0xFFFFFF;
    sprite->tintAmount = 0;
    sprite->face = plateFace;

    buttonText = std::make_shared<engine::Text>(caption);
    buttonText->scale = 0.5;
    buttonText->setOutline(0x000000, 2);
    buttonText->centerOrigin();

    graphic = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{sprite, buttonText});
    setHitbox(boxWidth, boxHeight, boxWidth / 2, boxHeight / 2);
}

void Button::setCaption(const std::string& caption) {
    buttonText->setText(caption);
    buttonText->centerOrigin();
}

void Button::setCaptionFont(std::shared_ptr<const engine::Font> font) {
    buttonText->setFont(std::move(font));
    buttonText->centerOrigin();
}

bool Button::pointerInside() const {
    const auto& in = engine::input();
    const auto& cam = engine::engine().camera;
    return collidePoint(x, y, in.mouseX() + cam.x, in.mouseY() + cam.y);
}

void Button::update() {
    // A click shows as a pressed (half-size) plate for the frame after it.
    if (mouseClick) {
        mouseClick = false;
        sprite->scale = 0.5;
    } else {
        sprite->scale = 1;
    }

    // Selection by keys only lights the plate: a selected button acts on "action", which its owner
    // reads, never on a press elsewhere on the screen.
    const bool inside = pointerInside();
    if (inside || seleceted) {
        sprite->tintAmount = hotWhite;
        if (inside && engine::input().mousePressed() && !mouseClick) mouseClick = true;
    } else {
        sprite->tintAmount = 0;
    }
}
