#pragma once
// The devil: says the line of its level element; only its small box in the middle is touched.
#include <string>

#include "NPC/Talker.h"

class Devil : public NPCTalker {
  public:
    Devil(int x = 0, int y = 0, std::string type = "Merchant", std::string line = "I am Error!");
};
