/*
 * Sets up an area hit that lasts as long as its animation, even when hidden, since the sprite also
 * serves as the timer.
 */
#include "mechanics/stunAttack.h"

#include "Assets.h"
#include "engine/Scene.h"

stunAttack::stunAttack(int x, int y, double Damage, std::optional<std::string> ownerType, bool visible,
                       std::string proc)
    : Entity(x, y) {
    this->Damage = Damage;
    this->ownerType = std::move(ownerType);
    this->proc = std::move(proc);
    magicBoltType.reset();
    meleeCounter = newIdentity();
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::STUNATTACK), 64, 64);
    spr->add("play", {0, 1, 2, 3, 3, 4, 4, 4, 5}, 0.5, false);
    spr->play("play");
    spr->centerOrigin();
    graphic = spr;
    this->visible = visible;
    setHitbox(0, 0); // the area has no extent before its first update
    setType("stunAttack");
}

void stunAttack::update() {
    // The origin of 32, 32 centres the square, reaching 32 pixels each way from the entity's
    // position.
    setHitbox(64, 64, 32, 32);
    if (spr->complete() && scene()) scene()->remove(this);
}
