#pragma once
// The merchant: says the line of its level element.
#include <string>

#include "NPC/Talker.h"

class Merchant : public NPCTalker {
  public:
    Merchant(int x = 0, int y = 0, std::string type = "Merchant", std::string line = "I am Error!");
};
