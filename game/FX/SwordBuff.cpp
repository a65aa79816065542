#include "FX/SwordBuff.h"

#include "Assets.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

SwordBuff::SwordBuff(int x, int y, double angle, std::uint32_t colour) {
    this->x = x - 8 + engine::rand(16);
    this->y = y - 8 + engine::rand(16);
    setLayer(static_cast<std::int32_t>(-this->y - 8));

    sprite = std::make_shared<engine::Spritemap>(Assets::image(Assets::SWORDBUFF), 7, 7);
    sprite->add("play", {0, 1, 2}, 0.25, false);
    sprite->play("play");
    // Centred across, hanging from a point 16 px below its top: it shows 16 to 9 px above the spark.
    sprite->originX = sprite->width() / 2.0;
    sprite->originY = 16;
    sprite->tintMode = engine::TintMode::Multiply;
    sprite->color = colour & 0xFFFFFF;
    sprite->tintAmount = 1;
    graphic = sprite;
}

void SwordBuff::update() {
    y -= 0.25;
    sprite->alpha -= 0.05;
    if (sprite->alpha < 0.01 && scene()) scene()->remove(this);
}
