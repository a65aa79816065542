// Steps of the frame that the charged abilities fill. Until they join the game, each does nothing, so the
// frame keeps its order and a later piece changes only its own step.
#include "character/Player.h"

void Player::magicOrbCast() {}
void Player::magicOrbs() {}
void Player::spinAttack() {}
void Player::sneakAttack() {}
