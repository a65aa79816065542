#pragma once
// The materials every picture is shaded from: three tones (shadow, base, light) taken from one ramp of
// the palette, light from the top left. One table for the hero, the bestiary and the world's objects;
// a second name for the same tones says what a family paints with them.
#include "Raster.h"

namespace art::mat {

namespace p = db32;

// clang-format off
// skin and hair
inline constexpr Ramp skin{p::ROPE, p::TWINE, p::PANCHO};
inline constexpr Ramp skinFair{p::TWINE, p::PANCHO, p::PANCHO};
// wood and hide
inline constexpr Ramp wood{p::OILED_CEDAR, p::ROPE, p::TWINE};
inline constexpr Ramp hair = wood, skinDark = wood, hide = wood;
inline constexpr Ramp oldWood{p::OILED_CEDAR, p::ROPE, p::STINGER};
inline constexpr Ramp darkWood{p::LOULOU, p::OILED_CEDAR, p::ROPE};
inline constexpr Ramp leather = darkWood;
// metal and stone
inline constexpr Ramp steel{p::DIM_GRAY, p::HEATHER, p::LIGHT_STEEL};
inline constexpr Ramp paleSteel{p::TOPAZ, p::HEATHER, p::LIGHT_STEEL};
inline constexpr Ramp linen = paleSteel, paleStone = paleSteel;
inline constexpr Ramp iron{p::SMOKEY_ASH, p::DIM_GRAY, p::TOPAZ};
inline constexpr Ramp rags = iron, greyStone = iron;
inline constexpr Ramp ironDark{p::OPAL, p::SMOKEY_ASH, p::TOPAZ};
inline constexpr Ramp darkIron{p::VALHALLA, p::OPAL, p::SMOKEY_ASH};
inline constexpr Ramp shadeCloth = darkIron, darkStone = darkIron;
inline constexpr Ramp blackSteel{p::BLACK, p::VALHALLA, p::DEEP_KOAMARU};
inline constexpr Ramp shadow = blackSteel;
inline constexpr Ramp stone{p::OPAL, p::DIM_GRAY, p::HEATHER};
inline constexpr Ramp gold{p::STINGER, p::TAHITI_GOLD, p::GOLDEN_FIZZ};
inline constexpr Ramp paleGold{p::STINGER, p::TWINE, p::GOLDEN_FIZZ};
inline constexpr Ramp brass{p::VERDIGRIS, p::STINGER, p::TWINE};
inline constexpr Ramp sack = brass;
inline constexpr Ramp bronze{p::OILED_CEDAR, p::STINGER, p::TWINE};
// bone, cloth, sand
inline constexpr Ramp bone{p::TOPAZ, p::LIGHT_STEEL, p::WHITE};
inline constexpr Ramp fur = bone;
inline constexpr Ramp boneWarm{p::TWINE, p::PANCHO, p::WHITE};
inline constexpr Ramp whiteCloth{p::HEATHER, p::LIGHT_STEEL, p::WHITE};
inline constexpr Ramp boneCold = whiteCloth, spectre = whiteCloth;
inline constexpr Ramp sand{p::STINGER, p::TWINE, p::PANCHO};
inline constexpr Ramp rope = sand;
// flesh
inline constexpr Ramp blood{p::OILED_CEDAR, p::BROWN, p::MANDY};
inline constexpr Ramp darkBlood{p::LOULOU, p::BROWN, p::MANDY};
inline constexpr Ramp rot{p::DELL, p::RAIN_FOREST, p::ATLANTIS};
// greens
inline constexpr Ramp green{p::DELL, p::CHRISTI, p::ATLANTIS};
inline constexpr Ramp leaf = green;
inline constexpr Ramp moss{p::VERDIGRIS, p::DELL, p::RAIN_FOREST};
inline constexpr Ramp teal{p::OPAL, p::ELF_GREEN, p::CHRISTI};
inline constexpr Ramp poison{p::ELF_GREEN, p::CHRISTI, p::ATLANTIS};
// blues
inline constexpr Ramp blue{p::DEEP_KOAMARU, p::ROYAL_BLUE, p::CORNFLOWER};
inline constexpr Ramp ice{p::VENICE_BLUE, p::CORNFLOWER, p::VIKING};
inline constexpr Ramp frost{p::CORNFLOWER, p::VIKING, p::LIGHT_STEEL};
inline constexpr Ramp paleIce{p::CORNFLOWER, p::LIGHT_STEEL, p::WHITE};
inline constexpr Ramp magic{p::VENICE_BLUE, p::VIKING, p::WHITE};
// purples
inline constexpr Ramp purple{p::LOULOU, p::CLAIRVOYANT, p::PLUM};
inline constexpr Ramp night{p::VALHALLA, p::LOULOU, p::CLAIRVOYANT};
inline constexpr Ramp pink{p::CLAIRVOYANT, p::MANDY, p::PLUM};
inline constexpr Ramp chaos{p::CLAIRVOYANT, p::PLUM, p::WHITE};
// fire and light
inline constexpr Ramp lava{p::BROWN, p::TAHITI_GOLD, p::GOLDEN_FIZZ};
inline constexpr Ramp fire = lava;
inline constexpr Ramp ember{p::OILED_CEDAR, p::BROWN, p::TAHITI_GOLD};
inline constexpr Ramp charred{p::VALHALLA, p::LOULOU, p::OILED_CEDAR};
inline constexpr Ramp lightning{p::BROWN, p::MANDY, p::WHITE};
inline constexpr Ramp holy{p::TAHITI_GOLD, p::GOLDEN_FIZZ, p::WHITE};
// clang-format on

} // namespace art::mat
