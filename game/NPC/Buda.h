#pragma once
// Buda: always says the same line about the runes of its house.
#include <string>

#include "NPC/Talker.h"

class Buda : public NPCTalker {
  public:
    static constexpr const char* line = "Welcome to my home. These runes are enchanted with ghost magic.";
    Buda(int x = 0, int y = 0, std::string type = "Merchant", std::string ignored = "I am Error!");
};
