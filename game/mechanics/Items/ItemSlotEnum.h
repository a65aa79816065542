#pragma once
// The equipment slots an item record names.
#include <string_view>

#include "Enum.h"

class ItemSlotEnum final : public Enum {
  public:
    static const ItemSlotEnum Amulet;
    static const ItemSlotEnum Hat;
    static const ItemSlotEnum Cape;
    static const ItemSlotEnum MainHand;
    static const ItemSlotEnum MainHandOffHand;
    static const ItemSlotEnum Chest;
    static const ItemSlotEnum OffHand;
    static const ItemSlotEnum Ring;
    static const ItemSlotEnum Boots;
    static const ItemSlotEnum Rune;

    // The constant named `name`, ignoring case unless `caseSensitive`; null when none matches.
    static const ItemSlotEnum* ParseConstant(std::string_view name, bool caseSensitive = false) {
        return Enum::ParseConstant<ItemSlotEnum>(name, caseSensitive);
    }

    static constexpr const char* qualifiedName = "mechanics/Items/ItemSlotEnum";

    // Defined beside the constants: any use of the type, even a lookup by type alone, then links them in
    // (and with them their registration) from the static library.
    ~ItemSlotEnum() override;

  private:
    using Enum::Enum;
};
