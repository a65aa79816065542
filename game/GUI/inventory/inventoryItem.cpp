/*
 * Runs one cell of the equipment screen or the bag from its record to its removal. The constructor
 * expands the record through itemList and finds the square and lock; added() builds the pictures
 * from that result. Each update reads the keyboard selection, places the cell, answers the action
 * and then handles the pointer. Both kinds of input end in unEquipItem(), which turns the worn
 * item into loot and saves.
 */
#include "GUI/inventory/inventoryItem.h"

#include <cmath>
#include <string_view>

#include "Assets.h"
#include "GUI/ScreenFixed.h"
#include "GUI/inventory/DollGrid.h"
#include "GUI/inventory/Equipment.h"
#include "GUI/inventory/InventoryIco.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/PlayServices.h"
#include "scripts/saveGame.h"

namespace {

std::shared_ptr<const engine::Canvas> iconSheet(std::string_view spr) {
    static constexpr std::string_view kSheets[] = {"ICONWEAPON", "ICONSHIELD", "ICONARMOR", "ICONCAPE",
                                                   "ICONRING",   "ICONAMULET", "ICONBOOK",  "ICONRUNE"};
    // Only the listed names reach Assets::image; any other gives null, and the cell is then built
    // without an icon.
    for (std::string_view s : kSheets)
        if (s == spr) return Assets::image(s);
    return nullptr;
}

// The square (X, Y) of an item type; (0, 0) for a type without one.
void squareOf(std::string_view type, bool offhand, int& X, int& Y) {
    struct Row {
        std::string_view type;
        int X, Y;
    };
    static constexpr Row kRows[] = {{"amulet", 1, 1}, {"2hand", 1, 2},   {"staff", 1, 2}, {"bow", 1, 2},
                                    {"ring", 1, 3},   {"helm", 2, 1},    {"chest", 2, 2}, {"boots", 2, 3},
                                    {"cape", 3, 1},   {"offhand", 3, 2}, {"rune", 3, 3}};
    X = Y = 0;
    // For these two types the hand decides the column: a dagger goes to (1, 2) in the main hand
    // and to (3, 2) in the off hand.
    if (type == "1hand" || type == "dagger") {
        X = offhand ? 3 : 1;
        Y = 2;
        return;
    }
    for (const Row& r : kRows)
        if (r.type == type) X = r.X, Y = r.Y;
}

// The bag slot's published top-left.
void bagSlot(int n, std::int32_t& x, std::int32_t& y) {
    using G = Global;
    // n must lie in 1 to 9, since n - 1 indexes both tables.
    std::int32_t* xs[] = {&G::slot01X, &G::slot02X, &G::slot03X, &G::slot04X, &G::slot05X,
                          &G::slot06X, &G::slot07X, &G::slot08X, &G::slot09X};
    std::int32_t* ys[] = {&G::slot01Y, &G::slot02Y, &G::slot03Y, &G::slot04Y, &G::slot05Y,
                          &G::slot06Y, &G::slot07Y, &G::slot08Y, &G::slot09Y};
    x = *xs[n - 1];
    y = *ys[n - 1];
}

} // namespace

// Codes without a case, such as 0 and -2, give white, and 6 shares purple with 3.
std::uint32_t inventoryItem::rarityColor(std::int32_t rarity) {
    switch (rarity) {
    case 7:
        return Global::colorghostBlue;
    case 6:
        return Global::purple;
    case 5:
        return Global::colorRed;
    case 4:
        return Global::colorgreenitem;
    case 3:
        return Global::purple;
    case 2:
        return Global::orange;
    case 1:
        return Global::colorItemBlue;
    case -1:
        return Global::colorGrey;
    default:
        return 0xFFFFFF;
    }
}

bool inventoryItem::holdsAction(const engine::Scene& scene) {
    std::vector<inventoryItem*> cells;
    scene.getClass(cells);
    // Bag cells are passed over because update() answers the action only on the grid. Cells that
    // are leaving or already emptied no longer count.
    for (const inventoryItem* c : cells)
        if (c->selected && c->equiped && !c->inBag() && !c->removing()) return true;
    return false;
}

inventoryItem::inventoryItem(double x, double y, const engine::Entity* maker, std::int32_t slotNumber,
                             std::string itemID, std::int32_t Level, bool offhand, std::int32_t prefix,
                             std::int32_t sufix)
    : Entity(x, y), maker(maker), slotNumber(slotNumber), itemID(std::move(itemID)), Level(Level),
      prefix(prefix), sufix(sufix), offhand(offhand) {
    setType("equiped");
    setLayer(drawLayer);
    setHitbox(16, 16, 8, 8);
    itemListNames();
}

void inventoryItem::itemListNames() {
    item = itemList::generate(record());
    squareOf(item.itemType, offhand, squareX, squareY);
    const dollgrid::Square* sq = dollgrid::squareAt(squareX, squareY);
    lock = sq ? sq->lock : 0;
    const auto sheet = iconSheet(item.spr);
    icon = sheet ? std::make_shared<engine::Spritemap>(sheet, 16, 16) : nullptr;
    if (icon) {
        icon->setFrame(item.frame);
        icon->centerOrigin();
        icon->tintMode = engine::TintMode::Colorize;
        icon->tintAmount = 0;
        icon->color = rarityColor(item.rarity);
    }
}

bool inventoryItem::locked() const {
    const dollgrid::Square* sq = dollgrid::square(lock);
    return sq && sq->locked;
}

void inventoryItem::added() {
    tooltip.set(item, ItemTooltip::LevelMode::Level, rarityColor(item.rarity));
    // From the square's centre, by the loot's offsets from its foot point.
    tooltip.layout(0, ItemTooltip::scaleLineY);
    tooltip.setVisible(false);
    marker = std::make_shared<engine::Spritemap>(Assets::image(Assets::EFFECT_SELECTER), 26, 26);
    marker->centerOrigin();
    marker->add("select", {1, 0}, 0.025, false);
    marker->play("select");
    marker->visible = false;
    pictures = std::make_shared<engine::GraphicList>();
    tooltip.addBoxes(*pictures);
    if (icon) pictures->add(icon);
    tooltip.addTexts(*pictures);
    pictures->add(marker);
    graphic = pictures;
    // A cell with neither a square nor a bag slot has no place on the screen and stays hidden.
    visible = lock != 0 || inBag();
    equipedSnaps();
    // A cell that joins after the screen has closed leaves again at once.
    if (!InventoryIco::open && scene()) scene()->remove(this);
}

std::optional<engine::DrawBox> inventoryItem::shownTooltip() const {
    if (!tooltip.visible() || !scene()) return std::nullopt;
    const engine::Image& b = *tooltip.outerBox;
    // The position rounds down and the size rounds up to whole pixels: x 10.5 becomes 10 and width
    // 40.2 becomes 41.
    return engine::DrawBox{
        static_cast<int>(std::floor(screenX_ + b.x)), static_cast<int>(std::floor(screenY_ + b.y)),
        static_cast<int>(std::ceil(b.scaledWidth())), static_cast<int>(std::ceil(b.scaledHeight()))};
}

void inventoryItem::render(engine::Canvas& target) {
    screenfixed::draw(target, graphic.get(), screenX_, screenY_);
}

void inventoryItem::equipedSnaps() {
    std::int32_t sx = 0, sy = 0;
    // The bag slot is tested first because a bag item has a type, and so a square, as well.
    if (inBag()) {
        bagSlot(slotNumber, sx, sy);
    } else if (const dollgrid::Square* sq = dollgrid::squareAt(squareX, squareY)) {
        sx = sq->screenX;
        sy = sq->screenY;
    } else {
        collidable = false; // no square: nothing to point at
        return;
    }
    screenX_ = sx + 8;
    screenY_ = sy + 8;
    screenfixed::follow(*this, screenX_, screenY_);
}

void inventoryItem::update() {
    const bool onGrid = lock != 0 && !inBag();
    // 1. The keyboard and pad selection.
    if (onGrid) {
        // While either coordinate is set, a cell on any other square loses its selection. At (0,
        // 0) nothing changes, which lets a selection made with the pointer last.
        if (Global::itemSelectedX == squareX && Global::itemSelectedY == squareY)
            selected = true;
        else if (Global::itemSelectedX != 0 || Global::itemSelectedY != 0)
            selected = false;
    }
    // 2. The rarity pulse.
    if (icon && item.rarity > 1) {
        // The tint climbs from 0 to 0.5 in 50 updates and falls back in another 50. The 1e-9
        // margins are needed because repeated steps of 0.01 do not land exactly on the limits.
        icon->tintAmount += tintRising ? 0.01 : -0.01;
        if (tintRising && icon->tintAmount >= 0.5 - 1e-9) tintRising = false;
        if (!tintRising && icon->tintAmount <= 1e-9) tintRising = true;
    }
    // 3., 4.
    equipedSnaps();
    // Set before the pointer is handled, so a selection made by a press shows its marker from the
    // next update.
    if (marker) marker->visible = selected;
    // 5. "action" on a selected cell; used up even when the lock refuses.
    if (onGrid && selected && Global::actionActive("action")) {
        // unEquipItem() clears equiped, so an action and a press in the same update cannot drop
        // the item twice.
        if (!locked() && equiped) unEquipItem(itemID, Level, prefix, sufix);
        Global::consumeAction("action");
    }
    // A selected cell shows its tooltip.
    if (selected) tooltip.setVisible(true);
    // 7. The pointer.
    const bool pointed = (onGrid || inBag()) && collide("cursor", x, y) != nullptr;
    const bool press = engine::input().mousePressed();
    if (pointed) {
        tooltip.setVisible(true);
        if (press) {
            // The first press selects and a second one takes the item off. A press on a selected
            // bag cell changes nothing.
            if (!selected) {
                selected = true;
            } else if (!inBag()) {
                if (!locked() && equiped) unEquipItem(itemID, Level, prefix, sufix);
                // This matters for a locked slot, where the item stays: the press then drops the
                // selection, unless the keyboard selection is set and holds it.
                if (Global::itemSelectedX == 0 || Global::itemSelectedY == 0) selected = false;
            }
        }
    } else {
        if (!selected) tooltip.setVisible(false);
        // A press elsewhere ends the selection after the tooltip test above, so the tooltip goes
        // on the next update.
        if (press && selected) selected = false;
    }
    // The tooltip above everything while it shows.
    setLayer(tooltip.visible() ? tooltipLayer : drawLayer);
    // Gone with the closed screen.
    if (!InventoryIco::open && scene()) scene()->remove(this);
}

void inventoryItem::unEquipItem(const std::string& id, std::int32_t level, std::int32_t pre,
                                std::int32_t suf) {
    Equipment eq = Equipment::of(0);
    // The sums lose the stats this cell expanded, level included, while the loot is made from the
    // arguments. Both must describe the same item, which is why update() passes the cell's own
    // fields.
    eq.addSums(item.stats, -1);
    // The loot's unit reads the cells, so the play scene lays it.
    if (PlayServices* play = PlayServices::of(scene()))
        play->dropLoot(Global::PlayerX, Global::PlayerY, {id, level, pre, suf});
    Global::requestEquipment(0);
    if (scene()) scene()->remove(this);
    equiped = false;
    selected = false;

    // An emptied slot keeps 100 for both affixes.
    auto emptied = [](Equipment::Slot& slot) {
        slot.empty();
        slot.prefix = slot.sufix = 100;
    };
    const std::string_view type = item.itemType;
    // When plainSlot() finds no slot for the type, the branches below choose by type and hand.
    if (Equipment::Slot* plain = eq.plainSlot(type)) {
        emptied(*plain);
    } else if (type == "2hand" || type == "bow") {
        eq.offHand.empty(); // as equipping a two-hander empties it
        eq.clearOffHandValues();
        emptied(eq.mainHand);
        eq.clearMainHandValues();
    } else if (type == "staff" || ((type == "1hand" || type == "dagger") && !offhand)) {
        // A staff empties the main hand alone, unlike the bow and the 2hand types above.
        emptied(eq.mainHand);
        eq.clearMainHandValues();
    } else if (type == "1hand" || type == "dagger" || type == "offhand") {
        emptied(eq.offHand);
        eq.clearOffHandValues();
    }
    if (offhand) eq.offhandWeapon = false;
    engine::log::info("inventoryItem: took off ", id, " (", type, ")");
    // Saving comes after the slot has been emptied; done earlier, it would run while the item was
    // still worn.
    saveGame::saveItems();
}
