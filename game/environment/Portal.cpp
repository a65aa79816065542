/*
 * Plays one of two roles, fixed by the close flag. An opening portal runs "begin", then "play",
 * and waits for a click followed by the hero's touch to start the invasion scene. A closing portal
 * runs "end" once, may put a hero and a camera into the scene on the way, and removes itself when
 * the animation completes.
 */
#include "environment/Portal.h"

#include "Assets.h"
#include "character/Camera.h"
#include "character/Player.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/WorldRules.h"

Portal::Portal(int x, int y, bool close, bool enemy) : Entity(x, y), enemy(enemy), close(close) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::REDPORTAL), 48, 64);
    spr->centerOrigin();
    spr->x = 1;
    spr->y = -26;
    spr->tintMode = engine::TintMode::Colorize;
    spr->color = 0xFFFFFF;
    spr->tintAmount = 0;
    spr->add("begin", {0, 1, 2, 3}, 0.2, false);
    spr->add("play", {3, 4, 5, 4, 3, 4, 5, 4, 3}, 0.2, true);
    spr->add("end", {0, 1, 2, 3, 4, 5, 4, 3, 4, 5, 4, 3, 3, 4, 5, 4, 3,
                     4, 5, 4, 3, 3, 4, 5, 4, 3, 4, 5, 4, 3, 2, 1, 0},
             0.2, false);
    spr->play(close ? "end" : "begin");
    graphic = spr;
    setHitbox(32, 54, 16, 54);
}

void Portal::userInteraction() {
    // A selected portal has a half-strength white tint; a pointer over it replaces that with a
    // quarter-strength red.
    spr->tintAmount = mouseClick ? 0.5 : 0;
    spr->color = 0xFFFFFF;
    const bool over = world::pointerIn(*this);
    if (over) {
        spr->tintAmount = 0.25;
        spr->color = Global::colorRed;
    }
    // The selection lasts until the next press, so the hero has time to walk over; a press
    // elsewhere cancels it.
    if (world::mousePressed()) mouseClick = over;
}

void Portal::update() {
    setLayer(static_cast<std::int32_t>(-y));
    if (!close) {
        userInteraction();
        if (spr->currentAnim() == "begin" && spr->complete()) spr->play("play");
        if (mouseClick && world::hero(*this)) {
            Global::invaded = true;
            scenes::play(PlayerStats::savedLevelName.value_or(""), Global::invadeName.value_or(""));
        }
        // Keeps an opening portal away from the removal below, which would otherwise take it when
        // "begin" completes.
        return;
    }
    // Frame 3 comes up many times in "end"; playerAdd limits this to the first. An enemy portal
    // sets the flag too but adds nobody.
    if (!playerAdd && spr->frame() == 3) {
        playerAdd = true;
        if (!enemy) {
            // The hero comes out where the portal stands, whatever the level hand-over says.
            auto hero = std::make_shared<Player>(engine::toInt32(x), engine::toInt32(y));
            hero->x = x;
            hero->y = y;
            player = hero;
            scene()->add(hero);
            scene()->add(std::make_shared<Camera>());
            Global::invaded = false;
        }
    }
    if (spr->complete() && !removing()) scene()->remove(this);
}
