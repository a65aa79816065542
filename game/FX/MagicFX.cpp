/*
 * Plays a five-step flame once while update lifts it and drains its white tint, then removes it
 * when the animation completes.
 */
#include "FX/MagicFX.h"

#include "Assets.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

MagicFX::MagicFX(int x, int y, std::string magicType)
    : Entity(x + 8, y + 16), magicType(std::move(magicType)) {
    // The layer is set once from the starting point and does not follow the rise.
    setLayer(-(y + 16) - 32);
    // Another kind has no sheet: the picture is empty and the flame still plays out its time.
    auto sheet = this->magicType == "fire" ? Assets::image(Assets::MAGICFX_01) : nullptr;
    spr = std::make_shared<engine::Spritemap>(sheet, 16, 16);
    spr->add("play", {2, 1, 0, 1, 3}, 0.1, false);
    spr->play("play");
    spr->originX = spr->width() / 2.0;
    spr->originY = spr->height();
    spr->flipped = engine::choose({true, false});
    spr->tintMode = engine::TintMode::Colorize;
    spr->color = 0xFFFFFF;
    spr->tintAmount = 0.75;
    graphic = spr;
}

void MagicFX::update() {
    y -= 0.5;
    if (spr->tintAmount > 0) spr->tintAmount -= 0.1;
    // Frame 1 comes twice and can last several updates; the flag limits the new random mirroring
    // to its first sight.
    if (!remirrored_ && spr->frame() == 1) {
        remirrored_ = true;
        spr->flipped = engine::choose({true, false});
    }
    if (spr->complete() && scene()) scene()->remove(this);
}
