#pragma once
// The seven dungeon themes. Each picks one pair of ramps, stone and accent, so the sets are told apart
// at a glance while sharing one tile layout; torches, crates, camp fires and door glows follow them.
// The tile sets of the same themes should take the same two ramps (and the flame for lit details):
//
//   theme     title                 stone ramp (shadow/base/light)   accent ramp (shadow/base/light)   flame
//   TILES_01  Grief Dungeon         595652 696a6a 847e87  grey       3f3f74 5b6ee1 639bff  blue        orange
//   TILES_02  Tomb of Souls         8a6f30 d9a066 eec39a  sandstone  306082 37946e 5fcde4  teal        ghost
//   cyan TILES_03  Fortress of Frost     9badb7 cbdbfc ffffff  ice        306082 639bff 5fcde4  frost blue
//   pale blue TILES_04  The Snake Pit         323c39 4b692f 8f974a  moss       663931 8f563b d9a066  earth
//   wood  orange TILES_05  The Ancient Depths    45283c 663931 8f563b  basalt     ac3232 df7126 fbf236  lava
//   yellow-hot TILES_06  Demonic Oubliette     222034 45283c 76428a  violet     45283c ac3232 d95763  blood
//   violet TILES_07  Black Church          000000 323c39 595652  black      8a6f30 df7126 fbf236  gold
//   crimson
#include <string>

#include "WorldArt.h"

namespace vhworld {

struct Theme {
    const char* tiles;  // the tile-set name the theme belongs to
    Ramp stone, accent; // the theme's two ramps
    Ramp flame;         // shadow, base, light of its fires; the core is flame.light or white
    Color flameCore;
    Ramp wood; // crates, logs and handles
};

inline const Theme THEMES[7] = {
    {"TILES_01",
     {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ},
     {c::DEEP_KOAMARU, c::ROYAL_BLUE, c::CORNFLOWER},
     {c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ},
     c::WHITE,
     {c::OILED_CEDAR, c::ROPE, c::TWINE}},
    {"TILES_02",
     {c::STINGER, c::TWINE, c::PANCHO},
     {c::VENICE_BLUE, c::ELF_GREEN, c::VIKING},
     {c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL},
     c::WHITE,
     {c::OILED_CEDAR, c::STINGER, c::TWINE}},
    {"TILES_03",
     {c::HEATHER, c::LIGHT_STEEL, c::WHITE},
     {c::VENICE_BLUE, c::CORNFLOWER, c::VIKING},
     {c::ROYAL_BLUE, c::CORNFLOWER, c::LIGHT_STEEL},
     c::WHITE,
     {c::OILED_CEDAR, c::ROPE, c::TWINE}},
    {"TILES_04",
     {c::OPAL, c::DELL, c::RAIN_FOREST},
     {c::OILED_CEDAR, c::ROPE, c::TWINE},
     {c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ},
     c::WHITE,
     {c::VERDIGRIS, c::STINGER, c::RAIN_FOREST}},
    {"TILES_05",
     {c::LOULOU, c::OILED_CEDAR, c::ROPE},
     {c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ},
     {c::TAHITI_GOLD, c::GOLDEN_FIZZ, c::WHITE},
     c::WHITE,
     {c::LOULOU, c::OILED_CEDAR, c::ROPE}},
    {"TILES_06",
     {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT},
     {c::LOULOU, c::BROWN, c::MANDY},
     {c::CLAIRVOYANT, c::PLUM, c::WHITE},
     c::WHITE,
     {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT}},
    {"TILES_07",
     {c::BLACK, c::OPAL, c::SMOKEY_ASH},
     {c::STINGER, c::TAHITI_GOLD, c::GOLDEN_FIZZ},
     {c::LOULOU, c::BROWN, c::MANDY},
     c::PANCHO,
     {c::VALHALLA, c::LOULOU, c::OILED_CEDAR}},
};

// "01" .. "07" for theme index 0 .. 6.
inline std::string themeNumber(int i) {
    return std::string("0") + char('1' + i);
}

} // namespace vhworld
