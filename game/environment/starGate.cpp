/*
 * On entry the gate places six eyes around itself, and each removes itself if its boss is beaten.
 * update() asks the scene whether an eye remains and shows frame 1 once there is none.
 */
#include "environment/starGate.h"

#include "Assets.h"
#include "engine/Scene.h"
#include "scripts/Factory.h"

starGate::starGate(int x, int y) : Entity(x + 8, y - 8) {
    collidable = false;
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::STARGATE), 186, 116);
    spr->originX = 93;
    spr->originY = 116;
    spr->x = -1;
    spr->y = 3;
    spr->setFrame(0);
    graphic = spr;
    setLayer(engine::toInt32(-this->y));
}

void starGate::added() {
    struct Place {
        int eye, dx, dy;
    };
    // Added in this order, so equal layers draw alike every visit.
    static constexpr Place eyes[] = {{1, -51, -3}, {2, -38, -32}, {5, -8, -44},
                                     {6, -8, -79}, {4, 22, -32},  {3, 35, -3}};
    // The offsets count from the entity's point, already moved by the constructor: eye 1 goes 51
    // left and 3 up.
    const int gx = engine::toInt32(x), gy = engine::toInt32(y);
    for (const Place& p : eyes) {
        factory::Spot at{gx + p.dx, gy + p.dy};
        at.number = p.eye;
        factory::add(*scene(), "gateEye", at);
    }
}

void starGate::update() {
    if (!factory::has(*scene(), "gateEye")) spr->setFrame(1);
}
