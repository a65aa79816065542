#include "enemies/Corpse.h"

#include "Assets.h"
#include "enemies/Fiend.h"
#include "enemies/mini_boss/Boss_Fiend.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

Corpse::Corpse(int x, int y) : Entity(x, y) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::CORPSE), 21, 13);
    spr->setFrame(0);
    spr->originX = 21 / 2.0;
    spr->originY = 13;
    spr->flipped = engine::rand(2) == 1;
    graphic = spr;
    setType("corpse");
}

void Corpse::added() {
    // No hitbox: the spot under its position decides.
    if (scene()->collidePoint("solid", x, y) || scene()->collidePoint("exit", x, y)) {
        spawn = false;
        scene()->remove(this);
    }
}

void Corpse::update() {
    setLayer(engine::toInt32(-y));
    if (spawn) minion();
}

void Corpse::minion() {
    const int a = engine::rand(100), b = engine::rand(100);
    spawn = false;
    const int fx = static_cast<int>(x) - 12, fy = static_cast<int>(y) - 16;
    switch (release(a, b)) {
    case Release::nothing:
        break;
    case Release::fiend:
        scene()->add(std::make_shared<Fiend>(fx, fy));
        break;
    case Release::bossFiend:
        scene()->add(std::make_shared<Boss_Fiend>(fx, fy));
        break;
    }
}
