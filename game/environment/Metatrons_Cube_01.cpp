/*
 * Animates a pickup that, once touched, sets the coin count, sticks to the hero's position and
 * fades out before removing itself. The touch is latched in get, so the effect runs on even when
 * the hero moves off.
 */
#include "environment/Metatrons_Cube_01.h"

#include <algorithm>

#include "Assets.h"
#include "engine/Scene.h"
#include "engine/gfx/GraphicList.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/WorldRules.h"

Metatrons_Cube_01::Metatrons_Cube_01(int x, int y) : Entity(x + 8, y + 16) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::METATRONS_CUBE), 15, 22);
    spr->centerOrigin();
    spr->x = 1;
    spr->y = -11;
    spr->add("play", {0, 1}, 0.1, true);
    spr->add("still", {1}, 0.1, false);
    spr->play("play");
    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    shadow->centerOrigin();
    shadow->alpha = 0.5;
    shadow->scaleX = 1.5;
    shadow->scaleY = 0.5;
    graphic = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{shadow, spr});
    setHitbox(15, 22, 7, 22);
    setType("potionpickup");
}

void Metatrons_Cube_01::update() {
    setLayer(static_cast<std::int32_t>(-y));
    if (world::hero(*this)) get = true;
    if (get) {
        // Payment happens on the first taken frame only; repeating it would wipe out coins gained
        // or spent during the fade.
        if (!paid_) {
            paid_ = true;
            setType("");
            // Whatever the hero held: the cube sets the coins, it does not add to them.
            PlayerStats::coins = coins;
        }
        visible = true;
        spr->play("still");
        x = Global::PlayerX;
        y = Global::PlayerY;
        setLayer(-5001);
        shadow->visible = false;
        if (spr->currentAnim() == "still" && spr->complete()) {
            // Scale goes from 1 to 2 in tenths while alpha falls from 1 at the same pace, so both
            // finish after about ten steps.
            if (spr->scale < 2) spr->scale = std::min(2.0, spr->scale + 0.1);
            spr->alpha -= 0.1;
            if (spr->alpha < 0.01) spr->visible = false;
        }
    }
    // Tested last, so next to an enemy this replaces the layer set earlier, even the -5001 of a
    // taken cube.
    if (collide("enemy", x, y - 8))
        setLayer(-20);
    else if (collide("enemy", x, y + 8))
        setLayer(0);
    // Repeated subtraction of 0.1 may not land exactly on zero, hence the small threshold.
    if (spr->alpha < 0.01 && !removing()) scene()->remove(this);
}
