/*
 * Marks a 64 by 64 square centred on its point with the type "prevent".
 */
#include "environment/spawn_preventer.h"

spawn_preventer::spawn_preventer(int x, int y) : Entity(x, y) {
    setHitbox(64, 64, 32, 32);
    setType("prevent");
    setLayer(engine::toInt32(-this->y));
    visible = false;
}
