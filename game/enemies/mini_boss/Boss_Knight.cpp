/*
 * Dresses Slave's walker, clips and poses in a knight's sheet.
 */
#include "enemies/mini_boss/Boss_Knight.h"

const bestiary::Look Boss_Knight::look{"Boss Knight", Assets::BOSSKNIGHT, 36, 50, 4, 2, 1, true};
