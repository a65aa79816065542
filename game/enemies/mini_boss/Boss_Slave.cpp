/*
 * Doubles Slave's 31 by 29 frames and keeps its methods.
 */
#include "enemies/mini_boss/Boss_Slave.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Slave::look{"Slave Boss", Assets::BOSSSLAVE, 62, 58, 4, 1, 1, true};
