#pragma once
// The tile sets' painter: one parametric routine draws every cell of the shared layout (TileLayout.h)
// from a Style (materials, palette ramps, decoration list). Sheets.cpp holds the fifteen styles.
#include <array>
#include <cstdint>
#include <string>

#include "../../tiles/TileLayout.h"
#include "Raster.h"

namespace tileart {

using art::Color;
using art::Ramp;
using art::Raster;
namespace c = art::db32;

// How the open ground is patterned (a 16x16 pattern cut in four cells).
enum class Floor : std::uint8_t {
    Flagstones, // irregular rectangular slabs
    Tiles,      // square tiles with a small inlay where four meet
    Cobbles,    // rounded stones
    Checker,    // polished slabs of two tones
    Grass,
    Sand,
    Snow,
    Dirt,
    Planks,
    Ashland,   // dark ground with sparse growth (the dark world)
    Starfield, // dark tiles with glints (the secret room)
};

enum class Path : std::uint8_t { Trail, Gravel, Slabs, Boards, Carpet, Trodden, Mosaic };

// Built walls and rock masses: how a top and a face look.
enum class Mass : std::uint8_t {
    Bricks,  // coursed stone
    Blocks,  // large dressed blocks (sandstone, ice)
    Foliage, // a tree line: crowns on top, trunks in the face
    Pines,   // snowy conifers
    Rock,    // natural strata
    Plaster, // a house wall: beam on top, plaster over wainscot
    Crystal, // dark faceted rock
};

enum class Liquid : std::uint8_t { Water, Ice, Swamp, Lava, Blood, Ink, Poison, Glow };

enum class Crown : std::uint8_t { Leaves, Needles, Beams, Vault, Thorns };

// A decoration piece: the drawing routines live in Deco.cpp. All lie flat (they are walked over).
enum class Deco : std::uint8_t {
    Tuft,
    TallGrass,
    Flowers,
    FlowersB,
    Mushrooms,
    Clover,
    Reeds,
    DryGrass,
    SnowTuft,
    IceShards,
    Moss,
    Sprout,
    Pebbles,
    Stone,
    Rubble,
    Crack,
    CrackB,
    Ripple,
    SnowDrift,
    Ember,
    Rune,
    Shard,
    Sand,
    Bones,
    Skull,
    Leaves,
    Twigs,
    Blood,
    Ash,
    Candle,
    Straw,
    Book,
    Chain,
    Web,
    Cup,
};
enum class LargeDeco : std::uint8_t {
    Puddle,
    Rug,
    BonePile,
    Scorch,
    FlowerBed,
    Emblem,
    LeafLitter,
    Ripples,
    IcePatch
};

struct Style {
    std::string name;
    std::uint32_t seed;

    Floor floor;
    Ramp ground;        // shadow, base, light of the ground
    Color groundDark;   // joints, mortar, the darkest ground
    Color groundAccent; // moss, flowers, inlay

    Path path;
    Ramp pathRamp;
    Color pathEdge; // the path's rim
    Color pathTrim; // carpet trim, slab inlay

    Mass wall;
    Ramp wallTop;
    Ramp wallFace;
    Color wallDark; // mortar and the deepest shade of the face
    Ramp accent;    // the theme's second ramp: trims, banners, glyphs, frames

    Mass cliff;
    Ramp cliffTop;
    Ramp cliffFace;
    Color cliffDark;
    // Rock masses show bare, broken stone on top instead of wearing the ground's cover, where the two
    // would otherwise be told apart only by their outline.
    bool bareRock = false;

    Liquid liquid;
    Ramp liquidRamp;
    Color liquidGlint;

    Ramp pitWall;
    Color pitDark;

    Ramp bridge;
    bool stoneBridge;

    Crown crown;
    Ramp crownRamp;
    Color crownGlint; // blossom, snow, rivets

    Ramp frame; // doorway jambs and lintels

    std::array<Deco, tiles::DECO_COUNT> deco;
    std::array<LargeDeco, tiles::DECO_LARGE_COUNT> large;
};

// The whole sheet, SHEET_W x SHEET_H.
Raster paintSheet(const Style& s);

// ---- shared helpers (Painter.cpp) ----
// A deterministic hash of a pixel in 0..1.
double hash2(int x, int y, std::uint32_t seed);
// Periodic value noise, 0..1 (period `wrap` in pixels).
double noise(double x, double y, std::uint32_t seed, int wrap, double scale);

// Decoration drawing (Deco.cpp): one 8x8 cell, or one 16x16 piece (cut in four by the painter).
Raster drawDeco(Deco d, const Style& s, std::uint32_t seed);
Raster drawLargeDeco(LargeDeco d, const Style& s);

} // namespace tileart
