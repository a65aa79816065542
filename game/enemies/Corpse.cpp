/*
 * A corpse added on a wall or an exit leaves at once; any other makes one roll on its first
 * update, and spawn is the flag that prevents a second.
 */
#include "enemies/Corpse.h"

#include "Assets.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "scripts/Factory.h"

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
    // With a 51 and b 96 the mini-boss comes; a 50 gives nothing whatever b is. Over all draws
    // that is 51% nothing, about 47% fiend and 2% mini-boss.
    switch (release(a, b)) {
    case Release::nothing:
        break;
    case Release::fiend:
        factory::add(*scene(), "Fiend", {fx, fy});
        break;
    case Release::bossFiend:
        factory::add(*scene(), "Boss_Fiend", {fx, fy});
        break;
    }
}
