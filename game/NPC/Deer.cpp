/*
 * Gives the deer two slow one-shot animations to alternate and a touch box the size of its frame.
 */
#include "NPC/Deer.h"

Deer::Deer(int x, int y, std::string type, std::string line)
    : NPCTalker(x, y, std::move(type), std::move(line), "deer", true) {
    dress(Assets::DEER_01, 46, 52);
    spr->add("play", {0, 1}, 0.0025, false);
    spr->add("tail", {0, 2}, 0.0025, false);
    spr->play("play");
    shadow->scaleX = 2;
    shadow->x = 6;
    bottomBox(46, 52);
}
