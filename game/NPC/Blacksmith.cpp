/*
 * Dresses the blacksmith with two one-shot animations for NPCTalker::update() to alternate, and
 * narrows the touch box to 16 by 16.
 */
#include "NPC/Blacksmith.h"

Blacksmith::Blacksmith(int x, int y, std::string type, std::string line)
    : NPCTalker(x, y, std::move(type), std::move(line), "blacksmith", true) {
    dress(Assets::BLACKSMITH, 51, 56);
    spr->add("play", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.2, false);
    spr->add("tail", {0}, 0.0025, false);
    spr->play("play");
    shadow->scaleX = 2;
    shadow->x = 6;
    shadow->alpha = 0.25;
    bottomBox(16, 16);
}
