/*
 * Plays a seven-frame burst once: the constructor builds the sprite and starts the sound straight
 * away, even before a scene holds the entity, and update takes it out when the animation
 * completes.
 */
#include "FX/Explosion.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Scene.h"

Explosion::Explosion(int x, int y, double angle, bool grey, bool big) : Entity(x, y), angle(angle) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::EXPLOSIONOFX), 16, 16);
    // Must not loop, because update waits for complete() to remove the entity.
    spr->add("play", {0, 1, 2, 3, 4, 5, 6}, 0.4, false);
    spr->play("play");
    spr->centerOrigin();
    if (grey) {
        spr->tintMode = engine::TintMode::Colorize;
        spr->color = 0xCCCCCC;
        spr->tintAmount = 1;
        spr->scale = 0.5;
    } else if (big) {
        spr->scale = 2;
    }
    graphic = spr;
    setType("");
    SoundPlayer::explode->play(0.25);
}

void Explosion::update() {
    setLayer(drawLayer);
    if (spr->complete() && scene()) scene()->remove(this);
}
