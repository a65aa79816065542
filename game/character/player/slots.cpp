// Steps of the frame that the weapon poses, the attack motion and the weapon tint fill. Until they join the
// game, each does nothing, so the frame keeps its order and a later piece changes only its own step.
#include "character/Player.h"

void Player::tinting() {}
void Player::weaponFrames() {}
// The attack motion's first step only: the Combat aims its block zone, its lines and its ripostes by the
// hero's facing. The lean and the weapon arcs come with the rig's attack poses.
void Player::animation_attack() {
    combat->dir = dir;
}
void Player::chargedAttackSpin() {}
void Player::spinAttackAnimation() {}
