/*
 * Runs the corner button that opens and closes the equipment screen, and the tooltip that sets the
 * worn item beside a loot. The flag open is shared with the bag, which can also clear it, so
 * update watches the flag for a close and saves then. The comparison is driven by Global: treasure
 * switches it on, treasureType names the slot and a changed treasureID asks for a new tooltip.
 */
#include "GUI/inventory/InventoryIco.h"

#include "Assets.h"
#include "GUI/ScreenFixed.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/PlayServices.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

InventoryIco::InventoryIco() {
    setType("inventory");
    setLayer(drawLayer);
    setHitbox(size, size, size / 2, size / 2);
    icon = std::make_shared<engine::Spritemap>(Assets::image(Assets::ICOINVENTORY), 20, 20);
    icon->centerOrigin();
    icon->tintMode = engine::TintMode::Colorize;
    icon->tintAmount = 0;
    pictures = std::make_shared<engine::GraphicList>();
    // The boxes, the button, then the texts.
    tooltip.addBoxes(*pictures);
    pictures->add(icon);
    tooltip.addTexts(*pictures);
    tooltip.layout(-64, 0);
    tooltip.setVisible(false);
    graphic = pictures;
    layOut(); // a scene's entities are drawn once before their first update
}

void InventoryIco::render(engine::Canvas& target) {
    screenfixed::draw(target, graphic.get(), screenX_, screenY_);
}

void InventoryIco::openInv() {
    if (PlayServices* play = PlayServices::of(scene())) play->openEquipment();
}

// Looks up the worn item by the loot's slot name. Hand items are known here as "weapon" and
// "shield", so an item type such as "1hand" matches no row and gives an empty result.
InventoryIco::Worn InventoryIco::wornFor(const std::string& t) {
    using P = PlayerStats;
    struct Row {
        const char* type;
        const bool& filled;
        const std::string& id;
        const std::int32_t &level, &prefix, &sufix;
    };
    const Row rows[] = {
        {"weapon", P::slotWeapon_01, P::slotWeapon_01_ID, P::slotWeapon_01Level, P::slotWeapon_01_prefix,
         P::slotWeapon_01_sufix},
        {"shield", P::slotWeapon_02, P::slotWeapon_02_ID, P::slotWeapon_02Level, P::slotWeapon_02_prefix,
         P::slotWeapon_02_sufix},
        {"chest", P::slotChest, P::slotChest_ID, P::slotChestLevel, P::slotChest_prefix, P::slotChest_sufix},
        {"helm", P::slotHelm, P::slotHelm_ID, P::slotHelmLevel, P::slotHelm_prefix, P::slotHelm_sufix},
        {"boots", P::slotBoots, P::slotBoots_ID, P::slotBootsLevel, P::slotBoots_prefix, P::slotBoots_sufix},
        {"cape", P::slotCape, P::slotCape_ID, P::slotCapeLevel, P::slotCape_prefix, P::slotCape_sufix},
        {"ring", P::slotRing, P::slotRing_ID, P::slotRingLevel, P::slotRing_prefix, P::slotRing_sufix},
        {"amulet", P::slotAmulet, P::slotAmulet_ID, P::slotAmuletLevel, P::slotAmulet_prefix,
         P::slotAmulet_sufix},
        {"rune", P::slotRune, P::slotRune_ID, P::slotRuneLevel, P::slotRune_prefix, P::slotRune_sufix},
    };
    for (const Row& r : rows)
        if (t == r.type) return {{r.id, r.level, r.prefix, r.sufix}, r.filled};
    return {};
}

void InventoryIco::itemListNames() {
    const Worn w = wornFor(Global::treasureType);
    const GeneratedItem item = itemList::generate(w.record);
    tooltip.set(item, ItemTooltip::LevelMode::RuneAsOne, item.color);
    // Laid out after set, because the offset uses the height of the new text: a scaled height of
    // 40 moves the tooltip up by 20.
    tooltip.layout(-64, -tooltip.scaleText->scaledHeight() / 2);
    // An unfilled slot has nothing to compare with, so the tooltip stays hidden.
    compareShown = w.filled;
    tooltip.setVisible(compareShown);
}

void InventoryIco::layOut() {
    laidW_ = Global::alignX;
    laidH_ = Global::alignY;
    // The icon is 20 wide and centred on this point, so at scale 1 it ends 2 pixels from the
    // screen's edge.
    screenX_ = laidW_ - 12;
    screenY_ = laidH_ - 12;
}

void InventoryIco::update() {
    if (laidW_ != Global::alignX || laidH_ != Global::alignY) layOut();
    screenfixed::follow(*this, screenX_, screenY_);
    visible = Global::visibleScreenShot;

    // Saving on close: the first update that finds the screen closed while the icon is still large.
    if (open) {
        // The scale also serves as the memory that the screen was open.
        icon->scale = 2;
    } else if (icon->scale == 2) {
        // Resetting the scale makes the save run once per close. A close made further down in this
        // update is saved by the next one.
        icon->scale = 1;
        saveGame::saveItems();
        engine::log::info("InventoryIco: equipment screen closed; equipment saved");
    }

    const bool action = Global::actionActive("inventory");
    const bool engaged = world::pointerIn(*this) || action;
    tint = 0;
    if (engaged) {
        const bool click = world::mousePressed();
        tint = 0.05;
        // The second branch must stay an else: as a separate test it would see open just set to
        // true and close the screen with the same press.
        if ((click || action) && !open) {
            openInv();
            open = true;
            // A mouse click clears the selected square, while opening with the action keeps the
            // last selection.
            if (click && !action) Global::itemSelectedX = Global::itemSelectedY = 0;
            tint = 0.5;
        } else if ((click || action) && open) {
            open = false;
            tint = 0.5;
        }
        Global::consumeAction("inventory");
    }
    if (Global::actionActive("back")) open = false;
    icon->tintAmount = tint;

    // Regenerates the item only when the token changes, not on every update. The token is kept
    // after the loot is gone, so the tooltip returns only under a different one.
    if (Global::treasure && Global::treasureID != token) {
        itemListNames();
        token = Global::treasureID;
    } else if (!Global::treasure && compareShown) {
        compareShown = false;
        tooltip.set(ItemTooltip::Lines{"", 0xFFFFFF, "", {" ", " ", " "}, 0, " "}, 0xFFFFFF);
        tooltip.setVisible(false);
    }
}
