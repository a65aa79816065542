// Steps of the frame that the weapon poses, the attack motion and the weapon tint fill. Until they join the
// game, each does nothing, so the frame keeps its order and a later piece changes only its own step.
#include "character/Player.h"

void Player::tinting() {}
void Player::weaponFrames() {}
void Player::animation_attack() {}
void Player::chargedAttackSpin() {}
void Player::spinAttackAnimation() {}
