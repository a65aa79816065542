#pragma once
// The deer: says the line of its level element; it lifts its head and flicks its tail now and then.
#include <string>

#include "NPC/Talker.h"

class Deer : public NPCTalker {
  public:
    Deer(int x = 0, int y = 0, std::string type = "Merchant", std::string line = "I am Error!");
};
