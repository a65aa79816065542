/*
 * Dresses the devil for alternating animations; its 16 by 16 box is centred on its point, reaching
 * 8 pixels below the feet.
 */
#include "NPC/Devil.h"

Devil::Devil(int x, int y, std::string type, std::string line)
    : NPCTalker(x, y, std::move(type), std::move(line), "devil", true) {
    dress(Assets::DEVIL, 51, 59);
    spr->add("play", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 0.2, false);
    spr->add("tail", {0}, 0.0025, false);
    spr->play("play");
    shadow->scaleX = 2;
    shadow->x = 6;
    setHitbox(16, 16, 8, 8);
}
