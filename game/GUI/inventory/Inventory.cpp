/*
 * Runs the bag panel from its creation to its removal. The constructor fixes the layout and
 * publishes the slot positions, entering the scene brings in the equipment screen, and the first
 * nine updates each look at one slot. Closing goes through the shared flag InventoryIco::open:
 * update clears it on a resize or an outside press, and its last step removes the bag once the
 * flag is down or an equipment rebuild is requested.
 */
#include "GUI/inventory/Inventory.h"

#include "Assets.h"
#include "GUI/ScreenFixed.h"
#include "GUI/inventory/InventoryIco.h"
#include "GUI/inventory/inventoryItem.h"
#include "GUI/inventory/paperDoll.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/WorldRules.h"

double Inventory::equipTimer = 1;

namespace {

// One bag slot: its offset from the panel's corner, the published screen position, and the stored
// item, by reference.
struct BagSlot {
    int dx, dy;
    std::int32_t &x, &y;
    bool& filled;
    std::string& id;
    std::int32_t &level, &prefix, &sufix;
};

using P = PlayerStats;
using G = Global;
// clang-format off
const BagSlot kSlots[9] = {
    {2, 2,   G::slot01X, G::slot01Y, P::invSlot01, P::invSlot01_ID, P::invSlot01Level, P::invSlot01_prefix, P::invSlot01_sufix},
    {19, 2,  G::slot02X, G::slot02Y, P::invSlot02, P::invSlot02_ID, P::invSlot02Level, P::invSlot02_prefix, P::invSlot02_sufix},
    {36, 2,  G::slot03X, G::slot03Y, P::invSlot03, P::invSlot03_ID, P::invSlot03Level, P::invSlot03_prefix, P::invSlot03_sufix},
    {53, 2,  G::slot04X, G::slot04Y, P::invSlot04, P::invSlot04_ID, P::invSlot04Level, P::invSlot04_prefix, P::invSlot04_sufix},
    {3, 19,  G::slot05X, G::slot05Y, P::invSlot05, P::invSlot05_ID, P::invSlot05Level, P::invSlot05_prefix, P::invSlot05_sufix},
    {19, 19, G::slot06X, G::slot06Y, P::invSlot06, P::invSlot06_ID, P::invSlot06Level, P::invSlot06_prefix, P::invSlot06_sufix},
    {36, 19, G::slot07X, G::slot07Y, P::invSlot07, P::invSlot07_ID, P::invSlot07Level, P::invSlot07_prefix, P::invSlot07_sufix},
    {53, 19, G::slot08X, G::slot08Y, P::invSlot08, P::invSlot08_ID, P::invSlot08Level, P::invSlot08_prefix, P::invSlot08_sufix},
    {51, 35, G::slot09X, G::slot09Y, P::invSlot09, P::invSlot09_ID, P::invSlot09Level, P::invSlot09_prefix, P::invSlot09_sufix},
};
// clang-format on

} // namespace

Inventory::Inventory() {
    screenWidth = Global::alignX;
    screenHeight = Global::alignY;
    // Half of the panel's width of 71 is 35.5, so a screen 640 wide gives 284.5, cut to 284. The
    // position is worked out just once, since a resize closes the bag.
    alignX = static_cast<std::int32_t>(screenWidth / 2.0 - 35.5);
    alignY = screenHeight - 68;
    slotAlign();
    doll = std::make_shared<paperDoll>();
    panel = std::make_shared<engine::Spritemap>(Assets::image(Assets::BGINVENTORY), 71, 37);
    graphic = panel;
    setHitbox(67, 35, 0, 0);
    setType("inventory");
    setLayer(drawLayer);
    screenfixed::follow(*this, alignX, alignY);
}

void Inventory::slotAlign() {
    for (const BagSlot& s : kSlots) {
        s.x = alignX + s.dx;
        s.y = alignY + s.dy;
    }
}

void Inventory::added() {
    // The equipment screen is added here because the constructor has no scene yet.
    if (scene()) scene()->add(doll);
}

void Inventory::render(engine::Canvas& target) {
    screenfixed::draw(target, graphic.get(), alignX, alignY);
}

void Inventory::addItems() {
    if (itemNumber < 1 || itemNumber > 9) return;
    const BagSlot& s = kSlots[itemNumber - 1];
    // The store keeps only the bag's flags, so a flag may stand over an empty identifier: show nothing.
    if (s.filled && !s.id.empty() && scene())
        scene()->add(
            std::make_shared<inventoryItem>(x, y, this, itemNumber, s.id, s.level, false, s.prefix, s.sufix));
    // Moves on for empty slots too. After the ninth slot it stands at 10 and update stops calling.
    ++itemNumber;
}

void Inventory::update() {
    if (equipTimer > 0) equipTimer -= 0.05;
    if (Global::alignX != screenWidth || Global::alignY != screenHeight) InventoryIco::open = false;

    // The timer loses 0.05 per update, so it reads about 0.05 after nineteen updates and about 0
    // after twenty. Comparing with 0.01 allows for the rounding left by the repeated subtraction.
    if (engine::input().mousePressed() && equipTimer < 0.01) {
        // The bag and the equipment screen above it: the hit area here and shifted five ways.
        const double shifts[6][2] = {{0, 0}, {32, 0}, {-32, 0}, {0, -35}, {0, -70}, {0, 32}};
        bool inside = false;
        // Moving the 67 by 35 hit area by -35 and -70 covers the two bands directly above the bag,
        // and the sideways shifts widen it by 32 on either side. One hit among the six keeps the
        // screen open.
        for (const auto& d : shifts)
            inside = inside || collidePoint(x + d[0], y + d[1], world::pointerX(), world::pointerY());
        if (!inside) InventoryIco::open = false;
    }
    screenfixed::follow(*this, alignX, alignY);
    if (itemNumber <= 9) addItems();
    if ((!InventoryIco::open || Global::equipmentUpdate) && scene()) scene()->remove(this);
}
