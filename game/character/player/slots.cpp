// Steps of the frame that the fighting input, the ranged weapons, the weapon poses, the attack motion, the
// weapon tint and the online sync fill. Until they join the game, each does nothing,
// so the frame keeps its order and a later piece changes only its own step.
#include "character/Player.h"

void Player::bowAttack() {}
void Player::staffMagicAttack() {}
void Player::bowControls() {}
void Player::staffControls() {}
void Player::rangedAttack() {}
void Player::netcode() {}
void Player::tinting() {}
void Player::weaponFrames() {}
void Player::animation_attack() {}
void Player::chargedAttackSpin() {}
void Player::spinAttackAnimation() {}
