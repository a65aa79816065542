/*
 * Runs a piece of loot from closed drop to equipped item. added() generates the item from its
 * record and shows the closed picture; update() opens it once nobody stands on it, and from then
 * on handOver decides whether its tooltip shows. userInteraction turns a press by a hero standing
 * on it into a take, which goes through equipFor: the item's stats are added, it is put into the
 * equipment, and whatever it displaced is dropped as new loot. Global::treasureID,
 * Global::treasure and Global::treasureType tell the rest of the game which loot is being shown.
 */
#include "GUI/Treasure.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "mechanics/Achievements.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/PlayServices.h"
#include "scripts/ScreenFlags.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

namespace {

// The eight icon sheets an item can name; anything else shows the plain treasure icon.
std::shared_ptr<const engine::Canvas> iconSheet(std::string_view spr) {
    static constexpr std::string_view kSheets[] = {"ICONWEAPON", "ICONSHIELD", "ICONARMOR", "ICONCAPE",
                                                   "ICONRING",   "ICONAMULET", "ICONBOOK",  "ICONRUNE"};
    for (std::string_view s : kSheets)
        if (s == spr) return Assets::image(s);
    return Assets::image(Assets::ICONTREASURE);
}

// The lock of player 1's slot that an item type goes to; null for a type without a slot.
const bool* lockOf(std::string_view itemType) {
    struct Row {
        std::string_view type;
        const bool* lock;
    };
    // The rows hold pointers rather than values, so a table built once still gives each lock's
    // state at the moment of asking.
    static const Row kRows[] = {
        {"rune", &PlayerStats::slot9Locked},  {"amulet", &PlayerStats::slot1Locked},
        {"ring", &PlayerStats::slot3Locked},  {"helm", &PlayerStats::slot4Locked},
        {"cape", &PlayerStats::slot7Locked},  {"chest", &PlayerStats::slot5Locked},
        {"boots", &PlayerStats::slot6Locked},
    };
    for (const Row& r : kRows)
        if (r.type == itemType) return r.lock;
    return nullptr;
}

bool weaponHandType(std::string_view t) {
    return t == "2hand" || t == "bow" || t == "staff" || t == "1hand" || t == "dagger" || t == "offhand";
}

} // namespace

// The counter is shared by every loot and only goes up, so no two calls return the same value; the
// first call gives 10001.
double Treasure::nextToken() {
    // Above the hand-over's start value (below 10000), so the first loot shown is always new to it.
    static double counter = 10000;
    return ++counter;
}

Treasure::Treasure(int x, int y, std::string itemID, std::int32_t Level, bool owned, bool upgrade, bool chest,
                   bool sell, std::string store, bool equiped, std::int32_t prefix, std::int32_t sufix,
                   bool show)
    : Entity(x, y), itemID(std::move(itemID)), Level(Level), owned(owned), upgrade(upgrade), chest(chest),
      sell(sell), store(std::move(store)), equiped(equiped), prefix(prefix), sufix(sufix), show(show) {
    // A shop item ignores the level passed in. This has to come before the record is first used,
    // since the item is generated from it.
    if (shopItem()) this->Level = PlayerStats::itemLevel;
    treasureID = nextToken();
    setType("treasure");
    // The origin (8, 16) makes the entity's point the middle of the loot's bottom edge.
    setHitbox(16, 16, 8, 16);
    setLayer(static_cast<std::int32_t>(-this->y - 16));

    closedSprite = std::make_shared<engine::Spritemap>(Assets::image(Assets::BLANKTREASURE), 15, 18);
    closedSprite->originX = 7.5;
    closedSprite->originY = 18;
    closedSprite->tintMode = engine::TintMode::Colorize;
    closedSprite->tintAmount = 0.5;
    closedSprite->add("play", {0, 1, 0, 1}, 0.1, true);
    // Played once without looping, so that complete() can report its end; update() waits for that
    // before showing the icon.
    closedSprite->add("open", {1, 2}, 0.05, false);

    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    shadow->centerOrigin();
    shadow->y = 4;
    gfx = std::make_shared<engine::GraphicList>();
    graphic = gfx;
}

void Treasure::added() {
    if (itemID.empty()) {
        // Out of every query at once: until it has gone it would push the item dropped beside it away.
        setType("");
        scene()->remove(this);
        return;
    }
    itemListNames();
    closedLook();
}

// Rebuilds the item and everything shown of it from the record, so whatever was in item before is
// replaced.
void Treasure::itemListNames() {
    item = itemList::generate(record());
    prefixName = std::string(item.prefixName());
    suffixName = std::string(item.suffixName());

    // The icon object is kept while its sheet stays the same, because gfx may already hold it.
    if (!icon || icon->source() != iconSheet(item.spr)) {
        icon = std::make_shared<engine::Spritemap>(iconSheet(item.spr), 16, 16);
        icon->originX = 8;
        icon->originY = 16;
        icon->tintMode = engine::TintMode::Colorize;
    }
    icon->setFrame(item.frame);
    icon->color = item.color;
    icon->tintAmount = 0;
    closedSprite->color = item.color;

    tooltip.set(item, shopItem() ? ItemTooltip::LevelMode::Price : ItemTooltip::LevelMode::Level, item.color);
    tooltip.layout(0, ItemTooltip::scaleLineY);
    tooltip.setVisible(tooltipShown);
}

void Treasure::closedLook() {
    gfx->removeAll();
    gfx->add(shadow);
    gfx->add(closedSprite);
    closedSprite->play("play");
}

// The tooltip's boxes go in first and its texts last, with the shadow and icon between them.
void Treasure::openedLook() {
    gfx->removeAll();
    tooltip.addBoxes(*gfx);
    gfx->add(shadow);
    gfx->add(icon);
    tooltip.addTexts(*gfx);
}

void Treasure::makeOP() {
    item.stats.damage = item.stats.superCrit = item.stats.regen = 100;
    item.attackSpeed = 100;
    item.stats.str = item.stats.dex = item.stats.intell = item.stats.spi = 100;
    item.stats.hp = 1000;
}

// Touching the level's edge still counts as inside: right() may equal levelWidth.
bool Treasure::wallOrOutside() const {
    if (collide("solid", x, y)) return true;
    return left() < 0 || top() < 0 || right() > Global::levelWidth || bottom() > Global::levelHeight;
}

void Treasure::update() {
    if (!icon) return; // an empty loot, on its way out
    // The boxes and texts follow the tooltip's visibility (setVisible keeps them together).
    tooltip.setVisible(tooltipShown);

    // Items of rarity above 1 pulse: the tint climbs by 0.01 per update until it passes 0.5, then
    // falls until it drops below 0, about 50 updates each way.
    if (item.rarity > 1) {
        icon->tintAmount += tintRising ? 0.01 : -0.01;
        if (tintRising && icon->tintAmount > 0.5) tintRising = false;
        if (!tintRising && icon->tintAmount < 0) tintRising = true;
    }

    // A loot dropped under a hero stays closed until the hero steps off, so it cannot be taken
    // back by the press that dropped it. Once set, opened stays set.
    if (!opened && !collideTypes({"player", "combat", "enemy"}, x, y)) {
        opened = true;
        closedSprite->play("open");
    }
    if (opened && !ready_ && closedSprite->complete()) {
        ready_ = true;
        openedLook();
    }
    if (ready_) handOver();
    // handOver may have changed tooltipShown, so it is applied again within the same update.
    tooltip.setVisible(tooltipShown);

    // Loot that ends up in a wall or off the level is brought to player 1's position, where it can
    // be reached.
    if (wallOrOutside()) {
        x = Global::PlayerX;
        y = Global::PlayerY;
    }
    // Overlapping loots are shoved apart diagonally, for example from (100, 100) to (116, 84). If
    // that spot is taken too, the next update shoves again; if it is in a wall, the test above
    // fetches the loot back.
    if (collide("treasure", x, y)) {
        x += engine::rand(2) ? 16 : -16;
        y += engine::rand(2) ? 16 : -16;
    }

    if (!upgrade) {
        // The counter runs from 100 down to 0, a cycle of 101 updates. The icon dips a pixel at 75
        // and rises one at 25, and the shadow grows and shrinks to match.
        if (--bobCounter < 0) bobCounter = 100;
        if (bobCounter == 100 || bobCounter == 50) icon->y = 0;
        if (bobCounter == 75) icon->y = 1;
        if (bobCounter == 25) icon->y = -1;
        if (bobCounter == 100 || bobCounter == 50) shadow->scale = 0.5;
        if (bobCounter == 75) shadow->scale = 0.6;
        if (bobCounter == 25) shadow->scale = 0.4;
    } else {
        icon->y = 0;
        shadow->scale = 1;
    }

    // Set after the moves above, so the depth follows the final y: at y = 100 the layer is -116. A
    // shown tooltip overrides this.
    setLayer(tooltipShown ? tooltipLayer : static_cast<std::int32_t>(-y - 16));
    userInteraction();
}

// Every loot under the same hero walks the same scene list, so all of them agree on one winner.
// Loots whose type was cleared in added() are passed over.
bool Treasure::firstUnder(const engine::Entity& other) const {
    std::vector<Treasure*> loots;
    scene()->getClass(loots);
    for (const Treasure* t : loots)
        if (t->collidable && t->type() == "treasure" && t->collideWith(other, t->x, t->y)) return t == this;
    return false;
}

void Treasure::handOver() {
    auto showAs = [this] {
        // While this loot stays the one shown, the two numbers match and nothing changes. Taking a
        // fresh number for both marks a change of loot.
        if (Global::treasureID != treasureID) Global::treasureID = treasureID = nextToken();
        Global::treasureType = std::string(item.catType);
        tooltipShown = true;
    };
    auto hide = [this] {
        if (!tooltipShown) return;
        // Leaving with a new number of its own makes the next showing count as new, even if no
        // other loot was shown in between.
        treasureID = nextToken();
        tooltipShown = false;
    };
    // Of the loots under one hero (or the pointer) only the one a press would take shows its tooltip:
    // the first of them to update, which takes the press before the others see it.
    const engine::Entity* hero = collide("player", x, y);
    // The pointer counts only when no hero stands here.
    const engine::Entity* pointer = hero ? nullptr : collide("cursor", x, y);
    if (hero && firstUnder(*hero)) {
        Global::treasure = true;
        showAs();
    } else if (hero) {
        hide();
    } else if (!pointer) {
        // Only the loot that was showing clears the flag; otherwise each untouched loot in the
        // scene would wipe what another had just set.
        if (tooltipShown) Global::treasure = false;
        hide();
    } else if (firstUnder(*pointer)) {
        Global::treasure = false;
        showAs();
    } else {
        hide();
    }
}

void Treasure::userInteraction() {
    const bool pointerOver = collide("cursor", x, y) != nullptr;
    // Remembers whether the press began on this loot. A click counts only if the button is also
    // released over it.
    if (engine::input().mousePressed()) mouseClick = pointerOver;

    engine::Entity* hero = collide("player", x, y);
    if (!hero) return;
    // The play scene tells its heroes apart and knows its screens.
    const PlayServices* play = PlayServices::of(scene());
    const int number = play ? play->playerNumberOf(*hero) : 0;
    const char* action = number == 0 ? "action" : "player2_action";
    // A selected cell of the equipment screen has player 1's "action" to itself.
    const bool cellHasAction = number == 0 && play && play->cellHoldsAction();
    // Player numbers other than 0 and 1 never ask, and only player 1 can take with the mouse.
    const bool asks = number == 0 ? (mouseClick && pointerOver && engine::input().mouseReleased()) ||
                                        (Global::actionActive(action) && !cellHasAction)
                                  : number == 1 && Global::actionActive(action);
    if (!asks) return;

    // Refusals are silent; the press is used up either way, so nothing else acts on it. While the bag
    // is shown nothing is taken.
    const bool paid = !shopItem() || PlayerStats::blackCoins >= item.cost;
    const bool bagShown = play && play->bagShown();
    // The locks belong to player 1's slots, so a take by player 2 skips CheckLock.
    if (paid && ready_ && !bagShown && (number == 1 || !CheckLock())) {
        if (shopItem()) {
            PlayerStats::blackCoins -= item.cost;
            saveGame::saveVar(storekeys::blackCoins, PlayerStats::blackCoins);
        }
        if (number == 0)
            equipedSnaps();
        else
            equipedSnaps2();
        // Comes after the equip, which uses scene() to drop the displaced items.
        scene()->remove(this);
        Global::treasure = false;
    }
    Global::consumeAction(action);
}

// True means the take is refused. Hand items are refused if either slot 2 or slot 8 is locked,
// whichever hand they would go to; a type with no slot listed is never refused.
bool Treasure::CheckLock() {
    const GeneratedItem i = itemList::generate(record());
    if (const bool* lock = lockOf(i.itemType)) return *lock;
    return weaponHandType(i.itemType) && (PlayerStats::slot2Locked || PlayerStats::slot8Locked);
}

void Treasure::equipedSnaps() {
    equipFor(0);
}

void Treasure::equipedSnaps2() {
    equipFor(1);
}

void Treasure::equipFor(int player) {
    // Set first, because unEquipItem and saveEquipment read it to pick the player's equipment and
    // save.
    taker_ = player;
    screenflags::equipmentOpen = false; // a take closes the equipment screen
    itemListNames();
    SoundPlayer::itemdrop->play(1);
    Equipment eq = Equipment::of(player);
    // The new item's stats go in here and those of each displaced item come out in unEquipItem:
    // swapping +5 strength for +8 changes the sum by 8 - 5 = 3.
    eq.addSums(item.stats, +1);
    Global::requestEquipment(player);
    const auto displaced = eq.put(item, record());
    for (const ItemRecord& r : displaced) unEquipItem(r.itemID, r.Level, r.prefix, r.sufix);
    if (item.catType == "weapon" && item.rarity > 5) {
        // The services report an unlock once; the request itself is made on every take.
        engine::log::info("EpicWeapon requested for ", item.itemID);
        Achievements::achieveGet("EpicWeapon");
    }
    // unEquipItem saves as well, but it does not run when nothing was displaced.
    saveEquipment();
}

void Treasure::saveEquipment() const {
    if (taker_ == 1)
        saveGame::saveItems2();
    else
        saveGame::saveItems();
}

void Treasure::unEquipItem(const std::string& id, std::int32_t level, std::int32_t pre, std::int32_t suf) {
    // Only the record of the old item is kept, so its stats are generated again. They must equal
    // what was added when it was equipped, or the sums drift.
    const GeneratedItem old = itemList::generate({id, level, pre, suf});
    Equipment::of(taker_).addSums(old.stats, -1);
    if (engine::Scene* s = scene())
        s->add(std::make_shared<Treasure>(static_cast<int>(x), static_cast<int>(y), id, level, true, false,
                                          false, false, "", false, pre, suf, false));
    saveEquipment();
}
