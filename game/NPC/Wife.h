#pragma once
// The ghost of the soul quest: talks like the other characters and, once its box has closed, gives the
// hero the soul and black coins, once per game cycle ("wife").
#include <array>
#include <string>

#include "NPC/Talker.h"

class Wife : public Talker {
  public:
    // `line` is the element's; the ghost says one of its own four.
    Wife(int x = 0, int y = 0, std::string line = "I am Error!");

    std::string NPCDialogue02, NPCDialogue03, NPCDialogue04;
    bool readyPrep = false; // its box has been opened
    bool ready = false;     // its box is gone: give the soul now

    void added() override;
    void update() override;

  private:
    void give();
};
