/*
 * Polls what stands on the plate and keeps the answer in the collision type itself, which down()
 * reads back, so there is no separate flag to fall out of step.
 */
#include "environment/TriggerPlate.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "scripts/WorldRules.h"

TriggerPlate::TriggerPlate(int x, int y) : Entity(x + 10, y + 16) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::TRIGGERTILE), 16, 16);
    spr->originX = 8;
    spr->originY = 16;
    spr->x = -1;
    graphic = spr;
    setHitbox(16, 16, 8, 16);
    setLayer(drawLayer);
    setDown(false);
}

bool TriggerPlate::pressed() const {
    return world::hero(*this) || collide("solid", x, y);
}

void TriggerPlate::setDown(bool down) {
    setType(down ? "" : "trigger");
    spr->setFrame(down ? 1 : 0);
}

// A plate already covered on entry goes down without the sound.
void TriggerPlate::added() {
    if (pressed()) setDown(true);
}

void TriggerPlate::update() {
    const bool on = pressed();
    if (on == down()) return;
    setDown(on);
    world::playOnce(SoundPlayer::trigger, 0.5);
}
