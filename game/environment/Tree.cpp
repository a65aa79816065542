/*
 * Draws a still tree whose foot is at the entity's point and takes its layer from that y, so lower
 * trees cover higher ones.
 */
#include "environment/Tree.h"

#include "Assets.h"
#include "engine/Rng.h"

Tree::Tree(int x, int y, std::int32_t frame) : Entity(x + 8, y + 16) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::TREE_01), 37, 37);
    spr->originX = 37 / 2.0;
    spr->originY = 37;
    spr->setFrame(frame);
    spr->flipped = engine::rand(2) == 0;
    graphic = spr;
    setHitbox(10, 10, 5, 16);
    setLayer(static_cast<std::int32_t>(-this->y));
    active = false; // it never changes
}
