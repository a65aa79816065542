/*
 * Only the look is new; Snake does all the work.
 */
#include "enemies/mini_boss/Boss_Snake.h"

#include "mechanics/Combat.h"

const bestiary::Look Boss_Snake::look{"Snake Boss", Assets::BOSSSNAKE, 34, 58, 2, 2, 1, true};
