// The published position and the wall push-out of `checks`, and the click hit.
#include "character/Player.h"
#include "scripts/Global.h"

void Player::checks() {
    // 1. Where the hero stands, for the pointer, the camera and the enemies.
    (playerNumber == 1 ? Global::Player2X : Global::PlayerX) = engine::toInt32(x);
    (playerNumber == 1 ? Global::Player2Y : Global::PlayerY) = engine::toInt32(y);

    // 2. Out of the walls; touching one cancels the part of the walk that points into it.
    if (collide("solid", x + 1, y)) {
        x -= 1;
        moveTargetX() = x;
    }
    if (collide("solid", x - 1, y)) {
        x += 1;
        moveTargetX() = x;
    }
    if (collide("solid", x, y - 1)) {
        y += 1;
        moveTargetY() = y;
    }
    if (collide("solid", x, y + 1)) {
        y -= 1;
        moveTargetY() = y;
    }

    // The guard, the hold gauge, the charge phase, the body push-out, the stun and the reach come with
    // the fighting input.
}

void Player::stunAttackUpdate() {
    // The click hit comes with the fighting input.
}
