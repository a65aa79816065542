#pragma once
// One item lying in the play scene (collision type "treasure"): the loot of an enemy, a chest or a
// crate, an item pushed out of a slot, or a shop item. It holds only the item's record; everything
// else is regenerated from the catalogue. It shows a closed bag until nothing stands on it, then opens,
// bobs, shows its tooltip while a hero or the pointer is over it (of several under one hero, only the one
// a press would take), and is taken with "action" or a click, which equips the item at once (a shop item
// first costs black coins).
#include <cstdint>
#include <memory>
#include <string>

#include "GUI/ItemTooltip.h"
#include "GUI/inventory/Equipment.h"
#include "GUI/inventory/itemList.h"
#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"

class Treasure : public engine::Entity {
  public:
    static constexpr std::int32_t tooltipLayer = -20000004;
    static constexpr int openUpdates = 40; // the "open" animation: two frames at 0.05

    Treasure(int x = 0, int y = 0, std::string itemID = "", std::int32_t Level = 0, bool owned = false,
             bool upgrade = false, bool chest = false, bool sell = false, std::string store = "",
             bool equiped = false, std::int32_t prefix = -1, std::int32_t sufix = -1, bool show = false);

    // The record and the flags the loot was made with.
    std::string itemID;
    std::int32_t Level = 0;
    bool owned = false, upgrade = false, chest = false, sell = false;
    std::string store; // "store": a shop item
    bool equiped = false;
    std::int32_t prefix = -1, sufix = -1;
    bool show = false;
    std::int32_t ItemKeyID = 0;

    // Regenerated from the record by itemListNames: every value of the item, the names, the price.
    GeneratedItem item;
    std::string prefixName, suffixName;

    double treasureID = 0;   // the token handed to the loot comparison
    bool opened = false;     // nothing stood on it once; the "open" animation runs
    bool mouseClick = false; // the pointer was pressed on this loot and not yet elsewhere
    bool tooltipShown = false;
    bool tintRising = true;
    int bobCounter = 1;

    ItemTooltip tooltip;
    std::shared_ptr<engine::Spritemap> closedSprite, icon, shadow;
    std::shared_ptr<engine::GraphicList> gfx;

    ItemRecord record() const { return {itemID, Level, prefix, sufix}; }
    bool shopItem() const { return store == "store"; }
    // The "open" animation has ended: the loot shows its icon and can be taken.
    bool ready() const { return ready_; }

    void added() override;
    void update() override;

    // Regenerates the item's values from the record and rebuilds the tooltip texts.
    void itemListNames();
    // The take test, last step of every update.
    void userInteraction();
    // Debug: a loot of absurd power (the values are lost at the next regeneration).
    void makeOP();

    // The equip transaction, for player 1 and player 2.
    void equipedSnaps();
    void equipedSnaps2();
    // Whether player 1's lock of the item's slot refuses the take.
    bool CheckLock();
    // One record pushed out of a slot by the running equip: its values leave the taker's sums and it is
    // dropped here as a new loot.
    void unEquipItem(const std::string& itemID = "", std::int32_t level = 0, std::int32_t prefix = -1,
                     std::int32_t sufix = -1);

    // The loot comparison's tokens: a counter, so a new token never repeats the last one.
    static double nextToken();

    // Whether this is the loot that a press of `other` (a hero, or the pointer) would take: the first in
    // the scene's order of those it stands on.
    bool firstUnder(const engine::Entity& other) const;

  private:
    void equipFor(int player);
    void closedLook();
    void openedLook();
    void handOver();
    bool wallOrOutside() const;
    void saveEquipment() const; // the taking player's equipment, to the store

    bool ready_ = false;
    int taker_ = 0;
};
