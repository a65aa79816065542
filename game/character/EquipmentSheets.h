#pragma once
// Which sheet, cut at which frame size, each equipment layer of a rig shows: the default picture of every
// layer, and the rows that an item identifier selects, for the hero and, where its own cuts differ, for
// the armed human. Lookups are exact on the identifier ("" is the empty slot); an identifier without a
// row keeps the layer's default picture.
//
// The sheet mostly follows from the identifier (armour one tier up: "helm_01" wears `HELM_02`; capes and
// weapons by the same number); the few that depart ("helm_11", the two swapped capes, "sword_01_z") are
// rows like any other, so the tables are the whole truth.
#include <optional>
#include <string_view>
#include <vector>

#include "Assets.h"

namespace equipment {

struct Sheet {
    assets::ImageRef image;
    int width = 0, height = 0; // 0 by 0: the whole picture is one frame
};

// Whose rig a lookup dresses. The armed human's rig was cut apart from the hero's and some of its frames
// differ ("axe_01" is 13 wide on it, its bare head a row taller); its rows say so beside the hero's.
enum class Wearer { hero, human };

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
Sheet defaultSheet(Layer layer, Wearer wearer = Wearer::hero);

// The row of an identifier in the helm, chest and boots tables (the hero's spin copies take the same rows,
// with their own exceptions).
std::optional<Sheet> helm(std::string_view id, Wearer wearer = Wearer::hero);
std::optional<Sheet> spinHelm(std::string_view id);
std::optional<Sheet> chest(std::string_view id, Wearer wearer = Wearer::hero);
std::optional<Sheet> spinChest(std::string_view id);
std::optional<Sheet> boots(std::string_view id, Wearer wearer = Wearer::hero);

// A cape row: the cape (and its spin copy) and the side flap (and its spin copy).
struct CapeSheets {
    Sheet cape, side;
};
std::optional<CapeSheets> cape(std::string_view id, Wearer wearer = Wearer::hero);

// Weapons that fit either hand: swords, spears, hammers, axes, daggers.
std::optional<Sheet> eitherHand(std::string_view id, Wearer wearer = Wearer::hero);
// The main hand: the weapons of either hand, then the two-handers, bows and staves.
std::optional<Sheet> mainHand(std::string_view id, Wearer wearer = Wearer::hero);
// The off hand's own rows: shields and books.
std::optional<Sheet> shieldOrBook(std::string_view id, Wearer wearer = Wearer::hero);
// The bolt a staff holds at its tip.
std::optional<Sheet> staffBolt(std::string_view id);

// What a book in the off hand gives: its element, and the rate of its page animation (none: the pages
// stay still).
struct Book {
    const char* element;
    std::optional<double> pageRate;
};
std::optional<Book> book(std::string_view id);

// A main-hand identifier without a row of its own: the first sword's frame, not the whole strip.
Sheet unlistedMainHand();

// Every row, for the content checks: the table it sits in, the identifier and the sheet, and the frames
// the rig's animations and poses name in it (frames 0 .. frames - 1).
struct Row {
    const char* table;
    std::string_view id;
    Sheet sheet;
    int frames;
};
std::vector<Row> allRows();

} // namespace equipment
