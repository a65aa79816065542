#include "FX/FootPrint.h"

#include <vector>

#include "Assets.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

namespace {
std::uint64_t nextSequence = 0;
}

FootPrint::FootPrint(int x, int y, std::optional<std::string> dir, std::uint32_t color)
    : Entity(x, y), dir(std::move(dir)), color(color), sequence_(++nextSequence) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::FOOTPRINT), 8, 8);
    spr->add("play", {0, 1, 2}, 0.1, false);
    spr->setFrame(0);
    spr->centerOrigin();
    spr->flipped = engine::choose({true, false});
    spr->tintMode = engine::TintMode::Multiply;
    spr->tintAmount = 1;
    spr->color = color & 0xFFFFFF;
    graphic = spr;
    setLayer(drawLayer);
}

void FootPrint::added() {
    if (dir == "up") spr->angle = 0;
    if (dir == "right") spr->angle = -90;
    if (dir == "down") spr->angle = 180;
    if (dir == "left") spr->angle = 90;
}

void FootPrint::update() {
    if (!scene()) return;
    int newer = 0;
    for (engine::Entity* e : scene()->entities())
        if (auto* p = dynamic_cast<FootPrint*>(e); p && p->sequence_ > sequence_) ++newer;
    if (newer >= kept) removeCounter -= 0.005;
    if (removeCounter < 0.01) spr->play("play");
    if (removeCounter < 0.01 && spr->complete() && spr->currentAnim() == "play") scene()->remove(this);
}
