#pragma once
// The lost soul: left where the hero died with its soul; the hero's touch gives the soul back once and
// clears the stored place of death.
#include <string>

#include "NPC/Talker.h"

class Wife_02 : public Talker {
  public:
    // (x, y): the place of death; `line` is not used.
    Wife_02(int x = 0, int y = 0, std::string line = "I am Error!");

    void update() override;
};
