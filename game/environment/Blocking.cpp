/*
 * Places an unseen solid box, 32 px square, ending 10 px above its point.
 */
#include "environment/Blocking.h"

Blocking::Blocking(int x, int y) : Entity(x + 9, y + 4) {
    setHitbox(32, 32, 16, 42);
    setType("solid");
    setLayer(engine::toInt32(-this->y));
    visible = false;
}
