#include "GUI/Tutorial.h"

#include <algorithm>

#include "Assets.h"
#include "GUI/Menu.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

const char* const Tutorial::helpText =
    "Hold Down [Mouse Click, A BUTTON, SPACEBAR] \nto BLOCK any attack. \n\nTap [Mouse Click, A BUTTON, "
    "SPACEBAR] while in combat \nto instant strike.\n\nHold down [Mouse Click] \nto charge up and \nuse a "
    "WEAPON ABILITY.\n\n[WASD and left Analog stick] \ncan also be used to control the player.";

Tutorial::Tutorial(int, int, bool standalonge) : standalonge(standalonge) {
    setLayer(drawLayer);
    collidable = false;
    panel = std::make_shared<engine::Spritemap>(Assets::image(Assets::INFOICONBG), panelWidth, panelHeight);
    panel->centerOrigin();
    panel->scale = 4;
    panel->face = face;
    text = std::make_shared<engine::Text>(helpText);
    text->setSize(8);
    text->setAlign(engine::TextAlign::Center);
    text->centerOrigin();
    pictures = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{panel, text});
    pictures->scrollX = pictures->scrollY = 0;
    graphic = pictures;
    // A panel enters at the end of the frame that queued it and is drawn before its first update: one
    // queued outside a pause must never show.
    visible = Global::paused;
    place();
}

int Tutorial::scaleFor(int screenWidth, int screenHeight, int textWidth, int textHeight) {
    for (int k = 4; k > 1; --k) {
        const bool onScreen =
            panelWidth * k <= screenWidth && panelHeight * k <= screenHeight - Menu::plateBottom;
        const bool holdsText = face.w * k >= textWidth + 2 && face.h * k >= textHeight + 2;
        if (onScreen && holdsText) return k;
    }
    return 1;
}

void Tutorial::place() {
    const int W = Global::alignX, H = Global::alignY;
    const int k =
        scaleFor(W, H, static_cast<int>(text->scaledWidth()), static_cast<int>(text->scaledHeight()));
    panel->scale = k;
    // Centred on the screen, or as near as keeps the pause menu's button clear above it; the text in the
    // middle of the panel's face.
    const double halfHeight = panelHeight * k / 2.0;
    panel->x = W / 2.0;
    panel->y = std::max(H / 2.0, Menu::plateBottom + 2 + halfHeight);
    text->x = panel->x + (face.x + face.w / 2.0 - panelWidth / 2.0) * k;
    text->y = panel->y + (face.y + face.h / 2.0 - panelHeight / 2.0) * k;
}

void Tutorial::update() {
    place();
    double a = panel->alpha - 0.0001;
    if (standalonge && Global::actionActive("action")) {
        Global::consumeAction("action");
        a -= 0.25;
    }
    panel->alpha = text->alpha = a;
    visible = Global::paused;
    if (!Global::paused && scene()) scene()->remove(this);
}
