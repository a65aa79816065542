#include "GUI/Tutorial.h"

#include "Assets.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

const char* const Tutorial::helpText =
    "Hold Down [Mouse Click, A BUTTON, SPACEBAR] \nto BLOCK any attack. \n\nTap [Mouse Click, A BUTTON, "
    "SPACEBAR] while in combat \nto instant strike.\n\nHold down [Mouse Click] \nto charge up and \nuse a "
    "WEAPON ABILITY.\n\n[WASD and left Analog stick] \ncan also be used to control the player.";

Tutorial::Tutorial(int, int, bool standalonge) : standalonge(standalonge) {
    setLayer(drawLayer);
    collidable = false;
    panel = std::make_shared<engine::Spritemap>(Assets::image(Assets::INFOICONBG), 99, 41);
    panel->centerOrigin();
    panel->scale = 4;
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

void Tutorial::place() {
    panel->x = Global::alignX / 2.0;
    panel->y = Global::alignY / 2.0;
    text->x = panel->x;
    text->y = panel->y + 64;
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
