/*
 * Shows frame 0 of the 144 by 25 logo sheet, centred on the entity's position.
 */
#include "GUI/Glif.h"

#include "Assets.h"
#include "engine/gfx/Spritemap.h"

Glif::Glif(int x, int y) : engine::Entity(x, y) {
    auto sprite = std::make_shared<engine::Spritemap>(Assets::image(Assets::TITTLELOGO), 144, 25);
    sprite->setFrame(0);
    sprite->centerOrigin();
    graphic = sprite;
    setLayer(drawLayer);
}
