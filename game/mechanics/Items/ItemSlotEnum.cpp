/*
 * Defines the ten slot constants and then registers their type under its qualified name. Other
 * code compares slots by address, so each constant must remain a single object.
 */
#include "mechanics/Items/ItemSlotEnum.h"

// In declaration order: the order gives each constant its index.
const ItemSlotEnum ItemSlotEnum::Amulet{Enum::typeOf<ItemSlotEnum>(qualifiedName), "Amulet"};
const ItemSlotEnum ItemSlotEnum::Hat{Enum::typeOf<ItemSlotEnum>(qualifiedName), "Hat"};
const ItemSlotEnum ItemSlotEnum::Cape{Enum::typeOf<ItemSlotEnum>(qualifiedName), "Cape"};
const ItemSlotEnum ItemSlotEnum::MainHand{Enum::typeOf<ItemSlotEnum>(qualifiedName), "MainHand"};
const ItemSlotEnum ItemSlotEnum::MainHandOffHand{Enum::typeOf<ItemSlotEnum>(qualifiedName),
                                                 "MainHandOffHand"};
const ItemSlotEnum ItemSlotEnum::Chest{Enum::typeOf<ItemSlotEnum>(qualifiedName), "Chest"};
const ItemSlotEnum ItemSlotEnum::OffHand{Enum::typeOf<ItemSlotEnum>(qualifiedName), "OffHand"};
const ItemSlotEnum ItemSlotEnum::Ring{Enum::typeOf<ItemSlotEnum>(qualifiedName), "Ring"};
const ItemSlotEnum ItemSlotEnum::Boots{Enum::typeOf<ItemSlotEnum>(qualifiedName), "Boots"};
const ItemSlotEnum ItemSlotEnum::Rune{Enum::typeOf<ItemSlotEnum>(qualifiedName), "Rune"};

ItemSlotEnum::~ItemSlotEnum() = default;

namespace {
// Initialisation within one source file runs from top to bottom, so this must stay below the
// constants: they are then already constructed when the type is registered.
const bool registered = Enum::initEnum<ItemSlotEnum>(ItemSlotEnum::qualifiedName);
}
