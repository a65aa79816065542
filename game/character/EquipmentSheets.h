#pragma once
// Which sheet, cut at which frame size, each equipment layer of the hero shows: the default picture of
// every layer, and the rows that an item identifier selects. Lookups are exact on the identifier ("" is
// the empty slot); an identifier without a row keeps the layer's default picture.
//
// The rows held so far are the empty slots'; the rows of the worn items join them with the equipment rig.
#include <optional>
#include <string_view>

#include "Assets.h"

namespace equipment {

struct Sheet {
    assets::ImageRef image;
    int width = 0, height = 0; // 0 by 0: the whole picture is one frame
};

// The picture every rig rebuild gives a layer before the slots are looked up.
enum class Layer {
    helm,
    chest,
    cape,
    capeSide,
    boots,
    plume,
    weapon_01,
    weapon_02,
    arrow,
    arrows,
    magicBolt,
    shadow
};
Sheet defaultSheet(Layer layer);

// The row of an identifier in the helm, chest and boots tables (the spin copies take the same rows,
// with their own exceptions).
std::optional<Sheet> helm(std::string_view id);
std::optional<Sheet> spinHelm(std::string_view id);
std::optional<Sheet> chest(std::string_view id);
std::optional<Sheet> spinChest(std::string_view id);
std::optional<Sheet> boots(std::string_view id);

// A main-hand identifier without a row of its own: the first sword's frame, not the whole strip.
Sheet unlistedMainHand();

} // namespace equipment
