/*
 * Shows a widening beam over a turning ring and moves both with the player's global position. The
 * beam's alpha is the only clock: update copies it to the ring, lowers it and removes the entity
 * once it runs out.
 */
#include "FX/LevelUp.h"

#include "Assets.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

LevelUp::LevelUp(int x, int y, std::int32_t player) : Entity(x + 8, y + 16), player(player) {
    setLayer(-(y + 16));
    beam = std::make_shared<engine::Spritemap>(Assets::image(Assets::LEVELUP), 8, 32);
    beam->setFrame(0);
    beam->originX = beam->width() / 2.0;
    // The origin at the foot makes the tripled height, 96 px, extend upward from the entity's
    // point.
    beam->originY = beam->height();
    beam->scaleX = 0.5;
    beam->scaleY = 3;
    ring = std::make_shared<engine::Spritemap>(Assets::image(Assets::LEVELUPGROUND), 35, 35);
    ring->setFrame(0);
    ring->centerOrigin();
    pictures = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{ring, beam});
    graphic = pictures;
}

void LevelUp::update() {
    // Copied before the beam is dimmed, so the ring trails it by one step.
    ring->alpha = beam->alpha;
    ring->angle += 1;
    beam->scaleX += 0.01;
    beam->alpha -= 0.01;
    x = player == 1 ? Global::Player2X : Global::PlayerX;
    y = player == 1 ? Global::Player2Y : Global::PlayerY;
    setLayer(engine::toInt32(-y + 8));
    if (beam->alpha < 0.01 && scene()) scene()->remove(this);
}
