/*
 * Sets up a single looping animation, so NPCTalker::update() has no "tail" to choose.
 */
#include "NPC/Merchant.h"

Merchant::Merchant(int x, int y, std::string type, std::string line)
    : NPCTalker(x, y, std::move(type), std::move(line), "merchant", false) {
    dress(Assets::MERCHANT_01, 18, 21);
    spr->add("play", {0, 0, 0, 0, 0, 0, 0, 2}, 0.05, true);
    spr->play("play");
    bottomBox(18, 21);
}
