#include "environment/MoveableBlock.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "scripts/WorldRules.h"

void blockBox(engine::Entity& block) {
    block.setHitbox(19, 16, 9, 16);
    block.setType("solid");
    block.setLayer(static_cast<std::int32_t>(-block.y));
}

MoveableBlock::MoveableBlock(int x, int y, std::string direction, std::int32_t levelType)
    : Entity(x + 8, y + 16), direction(std::move(direction)), levelType(levelType) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::MOVEABLEBLOCK_01), 19, 25);
    spr->originX = 9;
    spr->originY = 25;
    graphic = spr;
    blockBox(*this);
}

void MoveableBlock::update() {
    setLayer(static_cast<std::int32_t>(-y));
    if (direction == "none") return;
    // Each side in turn: a touch there (the box moved 1 px that way) moves the block 1 px the other way.
    // The hero pushes first, then "solid" entities push back (the block leaves itself out).
    static constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (const char* pusher : {"player", "solid"}) {
        for (const auto& d : kSides) {
            if (!collide(pusher, x + d[0], y + d[1])) continue;
            x -= d[0];
            y -= d[1];
            world::playOnce(SoundPlayer::moveObject, 0.5);
        }
    }
}
