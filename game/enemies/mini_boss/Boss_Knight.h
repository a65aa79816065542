#pragma once
// A knight mini-boss of the first dungeon, taking the slots of the knights and mages. Its sheet is laid
// out frame for frame like the slave's and it moves as the slave does (a four-way walker that stops
// walking beside the hero, never mirrored), so it is the slave in another look. A mini-boss.
#include "enemies/level_07/Slave.h"

class Boss_Knight : public Slave {
  public:
    Boss_Knight(int x = 0, int y = 0) : Slave(x, y, look) {}

    static const bestiary::Look look;
};
