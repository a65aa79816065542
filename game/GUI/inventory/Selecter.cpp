/*
 * Places the marker on each update by turning the two selection coordinates into the centre of an
 * equipment square.
 */
#include "GUI/inventory/Selecter.h"

#include "Assets.h"
#include "GUI/ScreenFixed.h"
#include "GUI/inventory/InventoryIco.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

Selecter::Selecter() {
    setLayer(drawLayer);
    collidable = false;
    picture = std::make_shared<engine::Spritemap>(Assets::image(Assets::EFFECT_SELECTER), 26, 26);
    picture->centerOrigin();
    // Lit for 40 updates, then plain; it does not repeat.
    picture->add("select", {1, 0}, 0.025, false);
    picture->play("select");
    picture->active = true;
    graphic = picture;
    visible = false;
}

void Selecter::render(engine::Canvas& target) {
    screenfixed::draw(target, graphic.get(), screenX, screenY);
}

void Selecter::update() {
    const int X = Global::itemSelectedX, Y = Global::itemSelectedY;
    visible = X != 0 && Y != 0;
    // Columns take their x from the top row's slots and rows take their y from one slot each.
    // Adding 8 gives the centre of a 16 px square, so a slot at 100 puts the marker at 108.
    if (X == 1) screenX = Global::slotAmuletX + 8;
    if (X == 2) screenX = Global::slotHelmX + 8;
    if (X == 3) screenX = Global::slotCapeX + 8;
    if (Y == 1) screenY = Global::slotAmuletY + 8;
    if (Y == 2) screenY = Global::slotChestY + 8;
    if (Y == 3) screenY = Global::slotRuneY + 8;
    if (!InventoryIco::open && scene()) scene()->remove(this);
}
