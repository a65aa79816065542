#pragma once
// The blacksmith: says the line of its level element; only its small box at the feet is touched.
#include <string>

#include "NPC/Talker.h"

class Blacksmith : public NPCTalker {
  public:
    Blacksmith(int x = 0, int y = 0, std::string type = "Merchant", std::string line = "I am Error!");
};
