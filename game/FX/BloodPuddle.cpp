/*
 * Grows a tinted stain from nothing to full size, after added() has decided from its colour
 * whether it stays, hides or leaves the scene.
 */
#include "FX/BloodPuddle.h"

#include <algorithm>

#include "Assets.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

BloodPuddle::BloodPuddle(int x, int y, std::uint32_t color, std::string bloodType)
    : Entity(x, y), color(color), bloodType(std::move(bloodType)) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::BLOODPUDDLE), 30, 30);
    spr->setFrame(0);
    spr->centerOrigin();
    spr->tintMode = engine::TintMode::Multiply;
    spr->tintAmount = 1;
    // Keeps the low 24 bits, so 0xFF802010 tints as 0x802010.
    spr->color = color & 0xFFFFFF;
    spr->scale = 0;
    graphic = spr;
    setHitbox(8, 8, 4, 16);
    setLayer(drawLayer);
    setType("corpse");
}

void BloodPuddle::added() {
    if (color == Global::colorghostBlue || color == Global::colorBlackItems) {
        if (scene()) scene()->remove(this);
        return;
    }
    if (color == Global::colorGreen || color == Global::ColorFireOrange) {
        visible = false;
        // Clearing the colour after hiding makes these puddles the same as ones created with
        // colour 0.
        color = 0;
    }
    if (color == 0) visible = false;
    spr->color = color & 0xFFFFFF;
}

void BloodPuddle::update() {
    // Full size takes about 100 updates; min() stops rounding from carrying the scale past 1.
    if (spr->scale < 1) spr->scale = std::min(1.0, spr->scale + 0.01);
}
