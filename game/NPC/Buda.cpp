/*
 * Passes the fixed `line` to NPCTalker and discards the one it is given.
 */
#include "NPC/Buda.h"

Buda::Buda(int x, int y, std::string type, std::string)
    : NPCTalker(x, y, std::move(type), line, "buda", false) {
    dress(Assets::BUDA_01, 18, 22);
    spr->add("play", {0, 0, 0, 0, 0, 0, 0, 1}, 0.05, true);
    spr->play("play");
    bottomBox(18, 22);
}
