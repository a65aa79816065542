/*
 * Turns a roll or a shop order into a Treasure in the current scene. A drop goes from list name to
 * catalogue list, then to a random entry, level and affixes, and both entry points end in the same
 * helper that hands the item to the scene. An unknown or empty list logs a warning and lays
 * nothing.
 */
#include "mechanics/LootRoll.h"

#include "GUI/Treasure.h"
#include "GUI/inventory/itemList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"

namespace {

// The table holds the addresses of the catalogue's lists, so a new list needs a row here before a
// roll can name it; an unknown name gives null.
const std::vector<std::string>* dropList(std::string_view name) {
    static const std::pair<std::string_view, const std::vector<std::string>*> kLists[] = {
        {"level01Drop", &itemList::level01Drop},   {"level02Drop", &itemList::level02Drop},
        {"level03Drop", &itemList::level03Drop},   {"level04Drop", &itemList::level04Drop},
        {"level05Drop", &itemList::level05Drop},   {"level06Drop", &itemList::level06Drop},
        {"level07Drop", &itemList::level07Drop},   {"level08Drop", &itemList::level08Drop},
        {"level01aDrop", &itemList::level01aDrop}, {"level04cDrop", &itemList::level04cDrop},
        {"level06cDrop", &itemList::level06cDrop},
    };
    for (const auto& [n, list] : kLists)
        if (n == name) return list;
    return nullptr;
}

// Without a current scene the item is simply discarded.
void place(std::shared_ptr<Treasure> loot) {
    if (engine::Scene* s = engine::engine().scene()) s->add(std::move(loot));
}

} // namespace

namespace loot {

void drop(std::string_view who, const LootRoll& roll, double x, double y) {
    const std::vector<std::string>* list = dropList(roll.list);
    if (!list || list->empty()) {
        engine::log::warn(who, ": no drop list named ", roll.list);
        return;
    }
    // The roller's working list is a copy of the drop list; one entry at a uniform index.
    const std::vector<std::string> working = *list;
    const std::string& id = engine::choose(working);
    // The span is inclusive, hence the + 1: an item level of 10 with a span of 2 gives 10, 11 or
    // 12.
    const int level = PlayerStats::itemLevel + engine::rand(roll.levelSpan + 1);
    const int prefix = engine::rand(6);
    // -1 stands for no suffix, and no random number is drawn for it.
    const int sufix = roll.suffix ? engine::rand(6) : -1;
    place(std::make_shared<Treasure>(static_cast<int>(x), static_cast<int>(y), id, level, false, false, false,
                                     false, "", false, prefix, sufix));
}

void shopItem(std::string_view, const std::string& itemID, double x, double y) {
    // The shop's level; the loot itself sets a shop item to the item level.
    place(std::make_shared<Treasure>(static_cast<int>(x), static_cast<int>(y), itemID,
                                     PlayerStats::itemLevel * 2, false, false, false, false, "store"));
}

} // namespace loot
