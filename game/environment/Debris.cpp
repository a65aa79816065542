/*
 * Picks one of three rubble frames and a random mirroring at construction, then takes its layer
 * from its foot point.
 */
#include "environment/Debris.h"

#include "Assets.h"
#include "engine/Rng.h"
#include "engine/gfx/Spritemap.h"

Debris::Debris(int x, int y) : Entity(x + 8, y + 16) {
    auto spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::DEBRIS_01), 16, 16);
    spr->setFrame(engine::rand(3));
    spr->flipped = engine::rand(2) == 1;
    spr->originX = 8;
    spr->originY = 16;
    graphic = spr;
    setLayer(engine::toInt32(-this->y));
}
