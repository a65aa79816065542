/*
 * Draws one still picture on a fixed layer, with collision and updates both switched off.
 */
#include "environment/BossGaurd.h"

#include "Assets.h"

BossGaurd::BossGaurd(int x, int y) : Entity(x + 8, y + 87) {
    spr = std::make_shared<engine::Image>(Assets::image(Assets::BOSSGAURD));
    spr->originX = 193 / 2.0;
    spr->originY = 111;
    graphic = spr;
    setLayer(drawLayer);
    collidable = false;
    active = false;
}
