#include "environment/MoveableBlock_02.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "environment/MoveableBlock.h"
#include "scripts/WorldRules.h"

MoveableBlock_02::MoveableBlock_02(int x, int y, std::string direction, std::int32_t levelType)
    : Entity(x + 8, y + 16), direction(std::move(direction)), levelType(levelType) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::MOVEABLEBLOCK_02), 19, 12);
    spr->originX = 9;
    spr->originY = 12;
    graphic = spr;
    blockBox(*this);
    targetX = static_cast<std::int32_t>(this->x);
    targetY = static_cast<std::int32_t>(this->y);
}

void MoveableBlock_02::update() {
    if (targetOn) moveTowards(targetX, targetY, speed, {"solid"});
    setLayer(static_cast<std::int32_t>(-y));
    if (direction == "none" || activated) return;

    // The sides in the order they are tested: where the hero touches, and where that push sends the
    // block. A block of one direction takes only the push that sends it that way.
    struct Side {
        int dx, dy;     // the box moved toward the hero
        const char* to; // the direction the push sends the block
    };
    static constexpr Side kSides[] = {{1, 0, "left"}, {-1, 0, "right"}, {0, 1, "up"}, {0, -1, "down"}};
    const bool any = direction == "allways";
    for (const Side& s : kSides) {
        if (!any && direction != s.to) continue;
        if (!collide("player", x + s.dx, y + s.dy)) continue;
        activated = targetOn = true;
        targetX = static_cast<std::int32_t>(x) - s.dx * slide;
        targetY = static_cast<std::int32_t>(y) - s.dy * slide;
        world::playOnce(SoundPlayer::moveObject, 0.5);
        return;
    }
}
