#include "mechanics/TeleportBox.h"

#include "FX/Effect.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

TeleportBox::TeleportBox(std::int32_t x, std::int32_t y, OwnerRef owner)
    : Entity(x, y), owner(owner.bind()), oldX(x), oldY(y), dir(engine::rand(4)), ownerHint_(owner) {
    setHitbox(16, 16, 8, 16);
    visible = false;
    step();
}

void TeleportBox::added() {
    if (owner.expired()) owner = ownerHint_.bind();
}

void TeleportBox::step() {
    x += (dir == 0 || dir == 1) ? 1 : -1;
    y += (dir == 1 || dir == 2) ? 1 : -1;
}

void TeleportBox::land() {
    // The owner is placed without a collision test of its own: only walls stop the probe.
    if (auto o = owner.lock()) o->x = x, o->y = y;
    scene()->add(std::make_shared<Effect>(oldX, oldY - 15, "Dodge"));
}

void TeleportBox::update() {
    if (tpTimer > -3) tpTimer -= 0.1;
    if (!collide("solid", x, y)) {
        step();
    } else {
        if (tpTimer < 0.01) land();
        scene()->remove(this);
    }
    if (tpTimer < -2) {
        land(); // a wall met in this very update has placed the owner once already: two marks, one move
        scene()->remove(this);
    }
}
