/*
 * Plays a short three-frame picture, forwards or backwards depending on `steal`, and removes
 * itself when it is complete.
 */
#include "mechanics/healthMod.h"

#include "Assets.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

healthMod::healthMod(int x, int y, double Damage, bool steal) : Entity(x, y), Damage(Damage), steal(steal) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::EFFECT_LIFESTEAL), 16, 16);
    spr->add("gain", {0, 1, 2}, 0.1, false);
    spr->add("loose", {2, 1, 0}, 0.1, false);
    spr->play(steal ? "gain" : "loose");
    spr->centerOrigin();
    graphic = spr;
    setHitbox(2, 2, 0, 0);
    // A worth of 0 leaves the type empty, so collision tests for "HealthMod" pass over it.
    setType(Damage != 0 ? "HealthMod" : "");
    setLayer(drawLayer);
}

void healthMod::update() {
    if (!steal) {
        x = Global::PlayerX;
        y = Global::PlayerY - 8;
    }
    if (spr->complete() && scene()) scene()->remove(this);
}
