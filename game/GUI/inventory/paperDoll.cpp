/*
 * Shows the worn equipment as a grid of nine squares with backdrops, lock marks and the set bonus
 * text, at a fixed place on the screen. The constructor lays everything out once; after that each
 * update refreshes the text and backdrops from the player's stats and creates at most one item
 * cell, until a counter reaches its end. The lock marks are drawn by a second entity on a layer of
 * its own, which enters and leaves the scene together with the doll. The doll takes itself out of
 * the scene once the equipment screen is no longer open.
 */
#include "GUI/inventory/paperDoll.h"

#include <string_view>

#include "Assets.h"
#include "GUI/ScreenFixed.h"
#include "GUI/SmallFont.h"
#include "GUI/inventory/DollGrid.h"
#include "GUI/inventory/InventoryIco.h"
#include "GUI/inventory/inventoryItem.h"
#include "GUI/inventory/itemList.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

namespace {

using P = PlayerStats;
using dollgrid::Square;

// The nine squares in lock order.
struct Squares {
    // Relies on the nine squares lying one after another in memory from lock 1. Their lock
    // numbers, less 1, index the backdrops and the lock markers.
    const Square* begin() const { return dollgrid::square(1); }
    const Square* end() const { return dollgrid::square(1) + 9; }
};
constexpr Squares kSquares;

std::shared_ptr<engine::Text> outlined(std::string_view s, double scale) {
    auto t = std::make_shared<engine::Text>(s);
    t->scale = scale;
    t->setOutline(0x292929, 5);
    return t;
}

// The lock markers over the cells and the marker. A marker under a tooltip that shows stays hidden, as
// the icons under it are covered; it is decided as the frame is drawn, once every cell has updated.
class LockMarks : public engine::Entity {
  public:
    explicit LockMarks(const paperDoll& doll) : doll_(doll) {
        setLayer(paperDoll::lockLayer);
        collidable = false;
        auto list = std::make_shared<engine::GraphicList>();
        for (const auto& l : doll.lockMarkers) list->add(l);
        graphic = list;
    }
    // Visibility is set here, just before drawing, on the same text objects the graphic list
    // holds. A marker's own x and y are offsets within the doll, so the doll's corner is added to
    // get the box that is tested against each tooltip.
    void render(engine::Canvas& target) override {
        std::vector<inventoryItem*> cells;
        if (scene()) scene()->getClass(cells);
        for (const Square& s : kSquares) {
            engine::Text& mark = *doll_.lockMarkers[s.lock - 1];
            const engine::DrawBox box{
                doll_.alignX + static_cast<int>(mark.x), doll_.alignY + static_cast<int>(mark.y),
                static_cast<int>(mark.scaledWidth()), static_cast<int>(mark.scaledHeight())};
            bool covered = false;
            for (const inventoryItem* c : cells)
                if (const auto tip = c->shownTooltip()) covered = covered || tip->intersects(box);
            mark.visible = s.locked && !covered;
        }
        screenfixed::draw(target, graphic.get(), doll_.alignX, doll_.alignY);
    }

  private:
    const paperDoll& doll_;
};

} // namespace

paperDoll::paperDoll() {
    // The cast drops the half pixel of an odd width: 401 gives 168.5, stored as 168.
    alignX = static_cast<std::int32_t>(Global::alignX / 2.0 - 32);
    alignY = Global::alignY - 108;
    setType("paperdoll");
    setLayer(drawLayer);
    setHitbox(51, 51, 0, 0);

    pictures = std::make_shared<engine::GraphicList>();
    background = std::make_shared<engine::Spritemap>(Assets::image(Assets::PAPERDOLL), 64, 64);
    background->x = -2;
    background->y = -2;
    pictures->add(background);
    for (const Square& s : kSquares) {
        // Squares step by 19 px while a backdrop is 21 px wide, so neighbours overlap by 2 px. The
        // stored screen position lies 3 px inside the backdrop's corner: for X = 3 the backdrop
        // stands at 38 and screenX is alignX + 41.
        s.screenX = alignX + 3 + 19 * (s.X - 1);
        s.screenY = alignY + 3 + 19 * (s.Y - 1);
        auto b = std::make_shared<engine::Spritemap>(Assets::image(Assets::PAPERDOLLICO), 21, 21);
        b->x = 19 * (s.X - 1);
        b->y = 19 * (s.Y - 1);
        b->visible = s.filled;
        backdrops[s.lock - 1] = b;
        pictures->add(b);
    }
    for (const Square& s : kSquares) {
        auto l = outlined("L", 1);
        l->setSize(8);
        l->x = 19 * (s.X - 1);
        l->y = 19 * (s.Y - 1);
        l->visible = s.locked;
        lockMarkers[s.lock - 1] = l;
    }
    // Must follow the loop above, since the constructor copies the marker pointers into its list.
    // The markers are left out of the doll's own pictures, which would draw them on the wrong
    // layer.
    locks = std::make_shared<LockMarks>(*this);
    // The set bonus's lines stand 7 px apart: the small face.
    setName = outlined("", 0.5);
    setName->setFont(smallFont());
    pictures->add(setName);
    for (int i = 0; i < 3; ++i) {
        setLines[i] = outlined("", 0.5);
        setLines[i]->setFont(smallFont());
        setLines[i]->setTextColor(Global::colorGold);
        setLines[i]->y = 76 + 7 * i;
        pictures->add(setLines[i]);
    }
    graphic = pictures;
    setItems();
    screenfixed::follow(*this, alignX, alignY);
}

void paperDoll::added() {
    scene()->add(locks);
}

// The marks hold a reference to this doll, so they have to leave the scene with it. The check
// covers marks that are in no scene at this point.
void paperDoll::removed() {
    if (locks->scene()) locks->scene()->remove(locks.get());
}

void paperDoll::render(engine::Canvas& target) {
    screenfixed::draw(target, graphic.get(), alignX, alignY);
}

// Runs in the constructor and again on every update, so a changed set bonus shows at once. Each
// text is set before its width is read, because the centring depends on it: a name 40 wide starts
// at x = 10. A bonus line with a value below 1 is hidden.
void paperDoll::setItems() {
    setName->setText(P::setbonusName);
    setName->setTextColor(P::setbonusColor);
    setName->x = 30 - setName->scaledWidth() / 2;
    setName->y = 68 - setName->scaledHeight() / 2;
    const std::int32_t values[3] = {P::setbonusStat1, P::setbonusStat2, P::setbonusStat3};
    const std::optional<std::string>* names[3] = {&P::setbonusStat1Name, &P::setbonusStat2Name,
                                                  &P::setbonusStat3Name};
    for (int i = 0; i < 3; ++i) {
        setLines[i]->setText("+" + std::to_string(values[i]) + " " + names[i]->value_or(""));
        setLines[i]->visible = values[i] >= 1;
    }
    // Line 1 centred on x = 30; the others start where it starts.
    setLines[0]->x = 30 - setLines[0]->scaledWidth() / 2;
    // Applies even when the first line is hidden, as its text and width are still set.
    setLines[1]->x = setLines[2]->x = setLines[0]->x;
}

// Handles one slot per call, chosen by the counter, and stores the row's next value whether or not
// a cell was made. At 11 a worn amulet gets its cell and the counter goes to 22; without an amulet
// it goes to 22 all the same. The rows form a chain, so each next value but the last must match
// another row's first number, or the remaining slots are skipped.
void paperDoll::addItems() {
    struct Step {
        std::int32_t at, next;
        int lock;
        bool& filled;
        std::string& id;
        std::int32_t &level, &prefix, &sufix;
    };
    // clang-format off
    const Step steps[] = {
        {10, 11, 9, P::slotRune,      P::slotRune_ID,      P::slotRuneLevel,      P::slotRune_prefix,      P::slotRune_sufix},
        {11, 22, 1, P::slotAmulet,    P::slotAmulet_ID,    P::slotAmuletLevel,    P::slotAmulet_prefix,    P::slotAmulet_sufix},
        {22, 23, 3, P::slotRing,      P::slotRing_ID,      P::slotRingLevel,      P::slotRing_prefix,      P::slotRing_sufix},
        {23, 24, 2, P::slotWeapon_01, P::slotWeapon_01_ID, P::slotWeapon_01Level, P::slotWeapon_01_prefix, P::slotWeapon_01_sufix},
        {24, 25, 8, P::slotWeapon_02, P::slotWeapon_02_ID, P::slotWeapon_02Level, P::slotWeapon_02_prefix, P::slotWeapon_02_sufix},
        {25, 26, 4, P::slotHelm,      P::slotHelm_ID,      P::slotHelmLevel,      P::slotHelm_prefix,      P::slotHelm_sufix},
        {26, 27, 7, P::slotCape,      P::slotCape_ID,      P::slotCapeLevel,      P::slotCape_prefix,      P::slotCape_sufix},
        {27, 28, 5, P::slotChest,     P::slotChest_ID,     P::slotChestLevel,     P::slotChest_prefix,     P::slotChest_sufix},
        {28, 29, 6, P::slotBoots,     P::slotBoots_ID,     P::slotBootsLevel,     P::slotBoots_prefix,     P::slotBoots_sufix},
    };
    // clang-format on
    for (const Step& s : steps) {
        if (s.at != itemNumber) continue;
        if (s.filled && scene()) {
            // Lock 8 is the second weapon slot, the only one that can pass the off-hand flag on to
            // its cell.
            const bool offhand = s.lock == 8 && P::slotWeapon_02_offhand;
            scene()->add(
                std::make_shared<inventoryItem>(x, y, this, 0, s.id, s.level, offhand, s.prefix, s.sufix));
        }
        itemNumber = s.next;
        return;
    }
    itemNumber = lastItem; // a counter off the steps ends the round
}

void paperDoll::update() {
    setItems();
    if (!InventoryIco::open && scene()) scene()->remove(this);
    // Comes before addItems, which hands this entity's x and y to the new cell.
    screenfixed::follow(*this, alignX, alignY);
    if (itemNumber < lastItem) addItems();

    for (const Square& s : kSquares) backdrops[s.lock - 1]->visible = s.filled;
    // A bow or two-handed weapon in the main hand also shows the backdrop of lock 8, though that
    // slot may be empty. It has to follow the loop, which would otherwise hide it again.
    if (itemList::twoHanded(P::slotWeapon_01_ID)) backdrops[7]->visible = true;

    // Flips the lock of the selected square; the marker follows when the marks are next drawn.
    // With the selection off the doll there is no square and nothing flips, but the press is used
    // up all the same.
    if (Global::actionActive("stats")) {
        if (InventoryIco::open)
            if (const Square* s = dollgrid::squareAt(Global::itemSelectedX, Global::itemSelectedY)) {
                s->locked = !s->locked;
                engine::log::info("paperDoll: lock ", s->lock, s->locked ? " set" : " cleared");
            }
        Global::consumeAction("stats");
    }
}
