// The fifteen tile sets: one style each, drawn by the shared painter in the shared layout.
//
// The seven dungeon themes take the stone and accent ramps the world objects of the same theme use
// (torches, crates, camp fires, door glows), so each theme reads at a glance:
//   TILES_01 Grief Dungeon       grey stone, blue          TILES_05 The Ancient Depths   basalt, lava
//   TILES_02 Tomb of Souls       sandstone, teal           TILES_06 Demonic Oubliette    violet, blood
//   TILES_03 Fortress of Frost   ice, frost blue           TILES_07 Black Church         black, gold
//   TILES_04 The Snake Pit       moss, earth and wood
// The regions: forest greens and browns, snow white/pale blue/grey, desert sand and ochre, highlands
// grey-green turf and stone, the dark world purples and near-black; the cave variant of theme 4 is earth,
// the secret room night blue and gold; houses wood and plaster in the forest, mud brick in the desert,
// stone in the snow, field stone in the highlands, dressed stone at the castle, black and blood for the
// devil.
#include <vector>

#include "Registry.h"
#include "TileArt.h"

namespace tileart {

namespace {

using D = Deco;
using LD = LargeDeco;

// Value-initialises the whole Style before setting the two identity fields, so a field that a
// theme leaves out holds what Style{} gives it rather than stack rubbish. The themes rely on this
// for bareRock, which they write only when it is true.
Style base(const char* name, std::uint32_t seed) {
    Style s{};
    s.name = name;
    s.seed = seed;
    return s;
}

// Builds the full list by value on each call: twenty styles under fifteen names, since
// TILES_HOUSE_01 appears six times and the other names once. The order of the push_back calls is
// part of the result. tileSets() joins neighbours that share a name and uses their order as the
// band order, so the house blocks must stay together and in sequence.
std::vector<Style> styles() {
    std::vector<Style> all;

    {
        // Each theme lives in its own block with a fresh s from base(), so nothing carries over
        // from the theme before. A block copied to start a new theme needs its own seed as well as
        // its own name: all twenty seeds here are different, even among the styles that share a
        // name.
        Style s = base("TILES_01", 0x0101);
        // The commas between these assignments are comma operators, not separators of a list: each
        // assignment is a full expression and they run left to right. Only the commas inside
        // braces separate the colours of one ramp.
        s.floor = Floor::Flagstones, s.ground = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ},
        s.groundDark = c::OPAL;
        s.groundAccent = c::DEEP_KOAMARU;
        // Path colours step over the ground's middle tone: SMOKEY_ASH, TOPAZ, HEATHER against
        // SMOKEY_ASH, DIM_GRAY, TOPAZ. The slabs therefore reach one tone lighter than the
        // flagstones, while pathEdge repeats groundDark so that both share the same dark line
        // colour.
        s.path = Path::Slabs, s.pathRamp = {c::SMOKEY_ASH, c::TOPAZ, c::HEATHER}, s.pathEdge = c::OPAL;
        s.pathTrim = c::ROYAL_BLUE;
        // Ramps list their darker colours first: wherever BLACK occurs in one it is the first
        // entry, and wherever WHITE occurs it is the last. Keep that direction when changing a
        // colour, or a single surface would be shaded against the rest of its set.
        s.wall = Mass::Bricks, s.wallTop = {c::DIM_GRAY, c::TOPAZ, c::HEATHER};
        s.wallFace = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.wallDark = c::VALHALLA;
        s.accent = {c::DEEP_KOAMARU, c::ROYAL_BLUE, c::CORNFLOWER};
        // Walls and cliffs share their face ramp and dark colour in this theme. What tells them
        // apart is the pattern, Bricks against Rock, and the top, where the cliff is one step
        // darker and equal to the ground ramp.
        s.cliff = Mass::Rock, s.cliffTop = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ};
        s.cliffFace = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.cliffDark = c::VALHALLA;
        s.liquid = Liquid::Water, s.liquidRamp = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::ROYAL_BLUE};
        s.liquidGlint = c::CORNFLOWER;
        s.pitWall = {c::VALHALLA, c::OPAL, c::SMOKEY_ASH}, s.pitDark = c::BLACK;
        s.bridge = {c::SMOKEY_ASH, c::TOPAZ, c::HEATHER}, s.stoneBridge = true;
        s.crown = Crown::Vault, s.crownRamp = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY},
        s.crownGlint = c::CORNFLOWER;
        s.frame = {c::DIM_GRAY, c::TOPAZ, c::HEATHER};
        // Twelve small decorations and two large ones is the count in every style. The built
        // interiors keep Crack and CrackB as the fifth and sixth entries, while TILES_04, its cave
        // variant, the four regions and the dark world have Pebbles and Stone there. Replace an
        // entry in place rather than inserting one, so that the others keep their positions.
        s.deco = {D::Moss,    D::Mushrooms, D::Web,   D::Rune,  D::Crack, D::CrackB,
                  D::Pebbles, D::Rubble,    D::Bones, D::Skull, D::Chain, D::Candle};
        s.large = {LD::Puddle, LD::BonePile};
        all.push_back(s);
    }
    {
        Style s = base("TILES_02", 0x0202);
        s.floor = Floor::Tiles, s.ground = {c::ROPE, c::STINGER, c::TWINE}, s.groundDark = c::OILED_CEDAR;
        s.groundAccent = c::ELF_GREEN;
        // The same three colours serve the mosaic path, the accent and the glowing liquid of this
        // theme. They are three separate fields, so a change of hue has to be made in all three
        // places to keep them matched.
        s.path = Path::Mosaic, s.pathRamp = {c::VENICE_BLUE, c::ELF_GREEN, c::VIKING},
        s.pathEdge = c::OILED_CEDAR;
        s.pathTrim = c::PANCHO;
        s.wall = Mass::Blocks, s.wallTop = {c::STINGER, c::TWINE, c::PANCHO};
        s.wallFace = {c::OILED_CEDAR, c::ROPE, c::STINGER}, s.wallDark = c::LOULOU;
        s.accent = {c::VENICE_BLUE, c::ELF_GREEN, c::VIKING};
        // Top, face and dark colour are all identical to those of the wall above. Only Mass::Rock
        // against Mass::Blocks separates a cliff from a wall here, so giving both the same Mass
        // would make them look alike.
        s.cliff = Mass::Rock, s.cliffTop = {c::STINGER, c::TWINE, c::PANCHO};
        s.cliffFace = {c::OILED_CEDAR, c::ROPE, c::STINGER}, s.cliffDark = c::LOULOU;
        s.liquid = Liquid::Glow, s.liquidRamp = {c::VENICE_BLUE, c::ELF_GREEN, c::VIKING};
        s.liquidGlint = c::LIGHT_STEEL;
        // The pit wall starts at LOULOU, the dark colour of walls and cliffs, and climbs through
        // the two darker face colours. It reads as the same sandstone one step deeper, with
        // VALHALLA below it.
        s.pitWall = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.pitDark = c::VALHALLA;
        s.bridge = {c::STINGER, c::TWINE, c::PANCHO}, s.stoneBridge = true;
        s.crown = Crown::Vault, s.crownRamp = {c::ROPE, c::STINGER, c::TWINE}, s.crownGlint = c::VIKING;
        s.frame = {c::ROPE, c::TWINE, c::PANCHO};
        s.deco = {D::Moss,    D::Web,    D::Sand,  D::Rune,  D::Crack,  D::CrackB,
                  D::Pebbles, D::Rubble, D::Bones, D::Skull, D::Candle, D::Shard};
        s.large = {LD::Emblem, LD::BonePile};
        all.push_back(s);
    }
    {
        Style s = base("TILES_03", 0x0303);
        // An ice theme is lighter than the other dungeons at its base: the ground already ends at
        // LIGHT_STEEL. The path then goes one step further, to WHITE, and its edge is TOPAZ, the
        // darkest ground tone, instead of groundDark.
        s.floor = Floor::Flagstones, s.ground = {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL},
        s.groundDark = c::VENICE_BLUE;
        s.groundAccent = c::CORNFLOWER;
        s.path = Path::Trodden, s.pathRamp = {c::HEATHER, c::LIGHT_STEEL, c::WHITE}, s.pathEdge = c::TOPAZ;
        s.pathTrim = c::VIKING;
        s.wall = Mass::Blocks, s.wallTop = {c::HEATHER, c::LIGHT_STEEL, c::WHITE};
        s.wallFace = {c::VENICE_BLUE, c::CORNFLOWER, c::LIGHT_STEEL}, s.wallDark = c::DEEP_KOAMARU;
        s.accent = {c::VENICE_BLUE, c::CORNFLOWER, c::VIKING};
        s.cliff = Mass::Rock, s.cliffTop = {c::HEATHER, c::LIGHT_STEEL, c::WHITE};
        // Wall and cliff have equal tops here, so the faces carry the difference: the cliff face
        // is the wall face moved one step down, from VENICE_BLUE, CORNFLOWER, LIGHT_STEEL to
        // DEEP_KOAMARU, VENICE_BLUE, CORNFLOWER. The dark colour moves down with it, from
        // DEEP_KOAMARU to VALHALLA.
        s.cliffFace = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::CORNFLOWER}, s.cliffDark = c::VALHALLA;
        // The last step jumps from VENICE_BLUE straight to LIGHT_STEEL, leaving out CORNFLOWER,
        // which gives the ice a harder contrast than the faces around it. TILES_OW2 uses this
        // exact ramp and glint, so frozen water looks the same in the dungeon and in the snow
        // region.
        s.liquid = Liquid::Ice, s.liquidRamp = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::LIGHT_STEEL};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::CORNFLOWER}, s.pitDark = c::VALHALLA;
        s.bridge = {c::HEATHER, c::LIGHT_STEEL, c::WHITE}, s.stoneBridge = true;
        s.crown = Crown::Vault, s.crownRamp = {c::VENICE_BLUE, c::CORNFLOWER, c::LIGHT_STEEL},
        s.crownGlint = c::WHITE;
        s.frame = {c::TOPAZ, c::HEATHER, c::WHITE};
        s.deco = {D::IceShards, D::SnowTuft, D::SnowDrift, D::Web,   D::Crack, D::CrackB,
                  D::Pebbles,   D::Rubble,   D::Bones,     D::Skull, D::Chain, D::Shard};
        s.large = {LD::IcePatch, LD::BonePile};
        all.push_back(s);
    }
    {
        Style s = base("TILES_04", 0x0404);
        s.floor = Floor::Cobbles, s.ground = {c::VALHALLA, c::OPAL, c::VERDIGRIS}, s.groundDark = c::BLACK;
        s.groundAccent = c::RAIN_FOREST;
        // One wood ramp, OILED_CEDAR, ROPE, TWINE, is used for boards, accent, bridge and frame.
        // That keeps everything made of timber in one colour against the green masonry.
        s.path = Path::Boards, s.pathRamp = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.pathEdge = c::LOULOU;
        s.pathTrim = c::STINGER;
        s.wall = Mass::Bricks, s.wallTop = {c::VERDIGRIS, c::DELL, c::RAIN_FOREST};
        s.wallFace = {c::OPAL, c::VERDIGRIS, c::DELL}, s.wallDark = c::VALHALLA;
        s.accent = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        s.cliff = Mass::Rock, s.cliffTop = {c::VERDIGRIS, c::DELL, c::RAIN_FOREST};
        // Brick walls and rock cliffs have the same mossy tops, but the faces part: greens for the
        // wall, browns for the cliff. A cliff edge therefore shows earth under the moss where a
        // wall shows overgrown brick.
        s.cliffFace = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.cliffDark = c::VALHALLA;
        s.liquid = Liquid::Swamp, s.liquidRamp = {c::OPAL, c::DELL, c::ELF_GREEN};
        s.liquidGlint = c::ATLANTIS;
        s.pitWall = {c::VALHALLA, c::OPAL, c::VERDIGRIS}, s.pitDark = c::BLACK;
        // The flag agrees with the ramp: wood colours go with stoneBridge false, grey or sandstone
        // ramps with true. The two are set by hand and nothing ties them together, so change them
        // as a pair.
        s.bridge = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.stoneBridge = false;
        s.crown = Crown::Leaves, s.crownRamp = {c::OPAL, c::DELL, c::RAIN_FOREST}, s.crownGlint = c::MANDY;
        s.frame = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        s.deco = {D::Moss,  D::Reeds, D::Mushrooms, D::Sprout, D::Pebbles, D::Stone,
                  D::Crack, D::Twigs, D::Bones,     D::Skull,  D::Leaves,  D::Web};
        s.large = {LD::Puddle, LD::LeafLitter};
        all.push_back(s);
    }
    {
        // Although the name begins with TILES_04, the whole name counts when sets are grouped, so
        // this becomes a sheet of its own and not a second band of the Snake Pit. It only shares
        // that theme's bridge and frame wood.
        Style s = base("TILES_04_A", 0x0414);
        s.floor = Floor::Dirt, s.ground = {c::OILED_CEDAR, c::ROPE, c::STINGER}, s.groundDark = c::LOULOU;
        s.groundAccent = c::DELL;
        s.path = Path::Gravel, s.pathRamp = {c::STINGER, c::RAIN_FOREST, c::TWINE},
        s.pathEdge = c::OILED_CEDAR;
        s.pathTrim = c::TWINE;
        s.wall = Mass::Rock, s.wallTop = {c::ROPE, c::STINGER, c::TWINE};
        s.wallFace = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.wallDark = c::VALHALLA;
        s.accent = {c::VERDIGRIS, c::DELL, c::RAIN_FOREST};
        // With bareRock set below, the cliff top must not blend into the floor: the ground is
        // OILED_CEDAR, ROPE, STINGER, and this top is a run of greens that shares no colour with
        // it. The wall top, by contrast, stays in the browns of the earth.
        s.cliff = Mass::Rock, s.cliffTop = {c::DELL, c::RAIN_FOREST, c::ATLANTIS};
        s.cliffFace = {c::OPAL, c::VERDIGRIS, c::DELL}, s.cliffDark = c::VALHALLA;
        s.bareRock = true; // mossy stone ledges over the dark earth
        s.liquid = Liquid::Water, s.liquidRamp = {c::OPAL, c::VENICE_BLUE, c::ELF_GREEN};
        s.liquidGlint = c::VIKING;
        s.pitWall = {c::VALHALLA, c::LOULOU, c::OILED_CEDAR}, s.pitDark = c::BLACK;
        s.bridge = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.stoneBridge = false;
        s.crown = Crown::Thorns, s.crownRamp = {c::LOULOU, c::OILED_CEDAR, c::ROPE},
        s.crownGlint = c::STINGER;
        s.frame = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        s.deco = {D::Moss,   D::Mushrooms, D::Sprout, D::Reeds, D::Pebbles, D::Stone,
                  D::Rubble, D::Crack,     D::Bones,  D::Twigs, D::Skull,   D::Web};
        s.large = {LD::Puddle, LD::BonePile};
        all.push_back(s);
    }
    {
        Style s = base("TILES_05", 0x0505);
        s.floor = Floor::Cobbles, s.ground = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.groundDark = c::VALHALLA;
        s.groundAccent = c::BROWN;
        s.path = Path::Slabs, s.pathRamp = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.pathEdge = c::LOULOU;
        s.pathTrim = c::BROWN;
        s.wall = Mass::Bricks, s.wallTop = {c::OILED_CEDAR, c::ROPE, c::STINGER};
        s.wallFace = {c::VALHALLA, c::LOULOU, c::OILED_CEDAR}, s.wallDark = c::BLACK;
        // The accent is the lava ramp again, and single colours from it return elsewhere: BROWN as
        // ground accent and path trim, TAHITI_GOLD as crown glint. Recolouring the lava means
        // following it through all of these fields.
        s.accent = {c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        s.cliff = Mass::Rock, s.cliffTop = {c::LOULOU, c::OILED_CEDAR, c::ROPE};
        s.cliffFace = {c::VALHALLA, c::LOULOU, c::OILED_CEDAR}, s.cliffDark = c::BLACK;
        s.liquid = Liquid::Lava, s.liquidRamp = {c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::VALHALLA, c::LOULOU, c::OILED_CEDAR}, s.pitDark = c::BLACK;
        s.bridge = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.stoneBridge = true;
        s.crown = Crown::Vault, s.crownRamp = {c::LOULOU, c::OILED_CEDAR, c::ROPE},
        s.crownGlint = c::TAHITI_GOLD;
        s.frame = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        // Ash stands both second and last, so the twelve entries hold eleven different
        // decorations. Repeats like this keep the count at twelve in themes with fewer fitting
        // motifs, and are found in other styles below too.
        s.deco = {D::Ember,   D::Ash,    D::Shard, D::Rune,  D::Crack, D::CrackB,
                  D::Pebbles, D::Rubble, D::Bones, D::Skull, D::Chain, D::Ash};
        s.large = {LD::Puddle, LD::Scorch};
        all.push_back(s);
    }
    {
        Style s = base("TILES_06", 0x0606);
        s.floor = Floor::Flagstones, s.ground = {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT},
        s.groundDark = c::BLACK;
        s.groundAccent = c::BROWN;
        s.path = Path::Mosaic, s.pathRamp = {c::LOULOU, c::CLAIRVOYANT, c::PLUM}, s.pathEdge = c::BLACK;
        s.pathTrim = c::MANDY;
        // Wall and cliff share every colour in this theme, so the pattern alone, Bricks against
        // Crystal, distinguishes built from grown rock.
        s.wall = Mass::Bricks, s.wallTop = {c::LOULOU, c::CLAIRVOYANT, c::PLUM};
        s.wallFace = {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT}, s.wallDark = c::BLACK;
        s.accent = {c::LOULOU, c::BROWN, c::MANDY};
        s.cliff = Mass::Crystal, s.cliffTop = {c::LOULOU, c::CLAIRVOYANT, c::PLUM};
        s.cliffFace = {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT}, s.cliffDark = c::BLACK;
        s.liquid = Liquid::Blood, s.liquidRamp = {c::LOULOU, c::BROWN, c::MANDY};
        s.liquidGlint = c::PLUM;
        // BLACK is both the darkest tone of the pit wall and pitDark, so the lower wall fades into
        // the hole with no visible edge. Themes such as TILES_01 start the wall at VALHALLA over a
        // BLACK pit, which leaves a faint step.
        s.pitWall = {c::BLACK, c::VALHALLA, c::LOULOU}, s.pitDark = c::BLACK;
        s.bridge = {c::LOULOU, c::CLAIRVOYANT, c::PLUM}, s.stoneBridge = true;
        s.crown = Crown::Thorns, s.crownRamp = {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT},
        s.crownGlint = c::BROWN;
        s.frame = {c::LOULOU, c::CLAIRVOYANT, c::PLUM};
        s.deco = {D::Blood,  D::Rune,    D::Web,   D::Blood, D::Crack, D::CrackB,
                  D::Rubble, D::Pebbles, D::Bones, D::Skull, D::Chain, D::Candle};
        s.large = {LD::BonePile, LD::Emblem};
        all.push_back(s);
    }
    {
        Style s = base("TILES_07", 0x0707);
        s.floor = Floor::Checker, s.ground = {c::VALHALLA, c::OPAL, c::SMOKEY_ASH}, s.groundDark = c::BLACK;
        // SMOKEY_ASH is also the lightest colour of the ground ramp, so accents on this floor stay
        // within its greys. The colour in the theme comes from the red carpet, its gold trim and
        // the accent ramp.
        s.groundAccent = c::SMOKEY_ASH;
        s.path = Path::Carpet, s.pathRamp = {c::LOULOU, c::BROWN, c::MANDY}, s.pathEdge = c::BLACK;
        s.pathTrim = c::TAHITI_GOLD;
        s.wall = Mass::Blocks, s.wallTop = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY};
        // The face begins at BLACK, the same as wallDark, so its darkest tone merges with the
        // shadow. The tops begin at OPAL and share only that colour with the face, and this keeps
        // the outline of a wall readable on a floor that is itself nearly black.
        s.wallFace = {c::BLACK, c::VALHALLA, c::OPAL}, s.wallDark = c::BLACK;
        s.accent = {c::STINGER, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        s.cliff = Mass::Rock, s.cliffTop = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY};
        s.cliffFace = {c::BLACK, c::VALHALLA, c::OPAL}, s.cliffDark = c::BLACK;
        s.liquid = Liquid::Ink, s.liquidRamp = {c::BLACK, c::VALHALLA, c::DEEP_KOAMARU};
        s.liquidGlint = c::STINGER;
        s.pitWall = {c::BLACK, c::VALHALLA, c::OPAL}, s.pitDark = c::BLACK;
        s.bridge = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.stoneBridge = true;
        s.crown = Crown::Vault, s.crownRamp = {c::VALHALLA, c::OPAL, c::SMOKEY_ASH},
        s.crownGlint = c::TAHITI_GOLD;
        s.frame = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY};
        s.deco = {D::Candle, D::Rune,    D::Web,   D::Blood, D::Crack, D::CrackB,
                  D::Rubble, D::Pebbles, D::Bones, D::Skull, D::Chain, D::Book};
        s.large = {LD::Emblem, LD::BonePile};
        all.push_back(s);
    }
    {
        Style s = base("TILES_OW", 0x1001);
        s.floor = Floor::Grass, s.ground = {c::DELL, c::CHRISTI, c::ATLANTIS}, s.groundDark = c::VERDIGRIS;
        s.groundAccent = c::RAIN_FOREST;
        s.path = Path::Trail, s.pathRamp = {c::STINGER, c::TWINE, c::PANCHO}, s.pathEdge = c::ROPE;
        s.pathTrim = c::ROPE;
        // For a wall of plants the two ramps mean different materials: greens on top for the
        // leaves, and bark browns for the face below. TILES_OW2 takes the same two ramps with
        // Mass::Pines, so the two regions differ in tree shape, not in tree colour.
        s.wall = Mass::Foliage, s.wallTop = {c::OPAL, c::DELL, c::ELF_GREEN};
        s.wallFace = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.wallDark = c::OPAL;
        s.accent = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        // The cliff top repeats the ground ramp exactly, so raised land carries the same grass as
        // the land below, and only the brown face marks the change of height. The bareRock themes
        // do the opposite and give the top other colours than the floor.
        s.cliff = Mass::Rock, s.cliffTop = {c::DELL, c::CHRISTI, c::ATLANTIS};
        s.cliffFace = {c::OILED_CEDAR, c::ROPE, c::STINGER}, s.cliffDark = c::LOULOU;
        s.liquid = Liquid::Water, s.liquidRamp = {c::VENICE_BLUE, c::ROYAL_BLUE, c::CORNFLOWER};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.pitDark = c::VALHALLA;
        s.bridge = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.stoneBridge = false;
        s.crown = Crown::Leaves, s.crownRamp = {c::OPAL, c::DELL, c::CHRISTI}, s.crownGlint = c::MANDY;
        s.frame = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        s.deco = {D::Tuft, D::TallGrass, D::Flowers, D::FlowersB, D::Pebbles,   D::Stone,
                  D::Tuft, D::Clover,    D::Leaves,  D::Twigs,    D::Mushrooms, D::Sprout};
        s.large = {LD::FlowerBed, LD::Puddle};
        all.push_back(s);
    }
    {
        Style s = base("TILES_OW2", 0x1002);
        s.floor = Floor::Snow, s.ground = {c::HEATHER, c::LIGHT_STEEL, c::WHITE}, s.groundDark = c::TOPAZ;
        s.groundAccent = c::DIM_GRAY;
        // The path is the snow ramp moved one step darker, TOPAZ, HEATHER, LIGHT_STEEL under
        // HEATHER, LIGHT_STEEL, WHITE, so it reads as trampled snow. TOPAZ is groundDark, the
        // first path tone and the edge at once, which gives the track a soft border instead of an
        // outline.
        s.path = Path::Trodden, s.pathRamp = {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL}, s.pathEdge = c::TOPAZ;
        s.pathTrim = c::DIM_GRAY;
        s.wall = Mass::Pines, s.wallTop = {c::OPAL, c::DELL, c::ELF_GREEN};
        s.wallFace = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.wallDark = c::VALHALLA;
        s.accent = {c::VENICE_BLUE, c::CORNFLOWER, c::VIKING};
        s.cliff = Mass::Rock, s.cliffTop = {c::SMOKEY_ASH, c::TOPAZ, c::HEATHER};
        s.cliffFace = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ}, s.cliffDark = c::OPAL;
        s.bareRock = true; // grey crags standing out of the snow
        s.liquid = Liquid::Ice, s.liquidRamp = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::LIGHT_STEEL};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::CORNFLOWER}, s.pitDark = c::VALHALLA;
        s.bridge = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.stoneBridge = false;
        s.crown = Crown::Needles, s.crownRamp = {c::OPAL, c::DELL, c::ELF_GREEN}, s.crownGlint = c::WHITE;
        s.frame = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        // Nine different decorations fill the twelve places: SnowTuft, IceShards and Twigs each
        // appear twice.
        s.deco = {D::SnowTuft, D::SnowDrift, D::IceShards, D::DryGrass, D::Pebbles,   D::Stone,
                  D::Crack,    D::Twigs,     D::Bones,     D::SnowTuft, D::IceShards, D::Twigs};
        s.large = {LD::IcePatch, LD::Ripples};
        all.push_back(s);
    }
    {
        Style s = base("TILES_OW3", 0x1003);
        s.floor = Floor::Sand, s.ground = {c::STINGER, c::TWINE, c::PANCHO}, s.groundDark = c::ROPE;
        s.groundAccent = c::RAIN_FOREST;
        // A gravel path on sand has to be darker than its ground to show at all: this ramp starts
        // at ROPE, the sand's groundDark, and ends at TWINE, the middle tone of the sand. Edge and
        // trim share one colour, so the trim adds no separate line.
        s.path = Path::Gravel, s.pathRamp = {c::ROPE, c::STINGER, c::TWINE}, s.pathEdge = c::OILED_CEDAR;
        s.pathTrim = c::OILED_CEDAR;
        s.wall = Mass::Blocks, s.wallTop = {c::STINGER, c::TWINE, c::PANCHO};
        s.wallFace = {c::ROPE, c::STINGER, c::TWINE}, s.wallDark = c::OILED_CEDAR;
        s.accent = {c::STINGER, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        // TAHITI_GOLD takes the middle place in both cliff ramps where the walls have STINGER or
        // TWINE. That ochre is what separates the natural mesas from the built walls, whose top
        // ramp is the same as the sand's.
        s.cliff = Mass::Rock, s.cliffTop = {c::ROPE, c::TAHITI_GOLD, c::TWINE};
        s.cliffFace = {c::OILED_CEDAR, c::ROPE, c::TAHITI_GOLD}, s.cliffDark = c::LOULOU;
        s.bareRock = true; // ochre sandstone mesas over the pale sand
        s.liquid = Liquid::Water, s.liquidRamp = {c::VENICE_BLUE, c::ELF_GREEN, c::VIKING};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::OILED_CEDAR, c::ROPE, c::STINGER}, s.pitDark = c::LOULOU;
        s.bridge = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.stoneBridge = false;
        s.crown = Crown::Leaves, s.crownRamp = {c::VERDIGRIS, c::DELL, c::RAIN_FOREST},
        s.crownGlint = c::TAHITI_GOLD;
        s.frame = {c::ROPE, c::TWINE, c::PANCHO};
        s.deco = {D::DryGrass, D::Sand,   D::Ripple, D::DryGrass, D::Pebbles, D::Stone,
                  D::Crack,    D::Ripple, D::Bones,  D::Skull,    D::Twigs,   D::Sand};
        s.large = {LD::Ripples, LD::BonePile};
        all.push_back(s);
    }
    {
        Style s = base("TILES_OW4", 0x1004);
        s.floor = Floor::Grass, s.ground = {c::OPAL, c::DELL, c::RAIN_FOREST}, s.groundDark = c::VALHALLA;
        s.groundAccent = c::TOPAZ;
        s.path = Path::Gravel, s.pathRamp = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ}, s.pathEdge = c::OPAL;
        s.pathTrim = c::OPAL;
        s.wall = Mass::Bricks, s.wallTop = {c::DIM_GRAY, c::TOPAZ, c::HEATHER};
        s.wallFace = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.wallDark = c::VALHALLA;
        s.accent = {c::DELL, c::RAIN_FOREST, c::ATLANTIS};
        // Built walls and escarpments use the same greys for top, face and dark colour, so Bricks
        // against Rock is the only difference between them. The tops share no colour with the
        // OPAL, DELL, RAIN_FOREST turf, which lets the bare rock stand out.
        s.cliff = Mass::Rock, s.cliffTop = {c::DIM_GRAY, c::TOPAZ, c::HEATHER};
        s.cliffFace = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.cliffDark = c::VALHALLA;
        s.bareRock = true; // grey escarpments over dark turf
        s.liquid = Liquid::Water, s.liquidRamp = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::CORNFLOWER};
        s.liquidGlint = c::LIGHT_STEEL;
        s.pitWall = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.pitDark = c::VALHALLA;
        s.bridge = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ}, s.stoneBridge = true;
        // The glint equals the lightest colour of the crown ramp, so these needles get no separate
        // highlight. The snow region's needles, by comparison, have a WHITE glint above a ramp
        // that ends at ELF_GREEN.
        s.crown = Crown::Needles, s.crownRamp = {c::OPAL, c::DELL, c::RAIN_FOREST},
        s.crownGlint = c::RAIN_FOREST;
        s.frame = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ};
        s.deco = {D::Tuft,   D::TallGrass, D::FlowersB, D::Clover, D::Pebbles, D::Stone,
                  D::Rubble, D::Moss,      D::Twigs,    D::Bones,  D::Tuft,    D::Stone};
        s.large = {LD::Puddle, LD::FlowerBed};
        all.push_back(s);
    }
    {
        Style s = base("TILES_OW_SECRET", 0x1005);
        s.floor = Floor::Starfield, s.ground = {c::VALHALLA, c::DEEP_KOAMARU, c::ROYAL_BLUE},
        s.groundDark = c::BLACK;
        s.groundAccent = c::VIKING;
        s.path = Path::Carpet, s.pathRamp = {c::LOULOU, c::CLAIRVOYANT, c::PLUM}, s.pathEdge = c::VALHALLA;
        s.pathTrim = c::GOLDEN_FIZZ;
        // Contrast is reversed here compared with the dungeons: pale walls and crystals on a floor
        // that runs from VALHALLA to ROYAL_BLUE. The dark colour of both is DEEP_KOAMARU, the
        // middle floor tone, so their shadows sink into the night floor.
        s.wall = Mass::Blocks, s.wallTop = {c::HEATHER, c::LIGHT_STEEL, c::WHITE};
        s.wallFace = {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL}, s.wallDark = c::DEEP_KOAMARU;
        s.accent = {c::STINGER, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        s.cliff = Mass::Crystal, s.cliffTop = {c::VIKING, c::LIGHT_STEEL, c::WHITE};
        s.cliffFace = {c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL}, s.cliffDark = c::DEEP_KOAMARU;
        s.liquid = Liquid::Glow, s.liquidRamp = {c::VENICE_BLUE, c::VIKING, c::LIGHT_STEEL};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::BLACK, c::VALHALLA, c::DEEP_KOAMARU}, s.pitDark = c::BLACK;
        s.bridge = {c::HEATHER, c::LIGHT_STEEL, c::WHITE}, s.stoneBridge = true;
        s.crown = Crown::Vault, s.crownRamp = {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL},
        s.crownGlint = c::GOLDEN_FIZZ;
        s.frame = {c::STINGER, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        s.deco = {D::Shard, D::Rune,   D::Candle, D::Shard,  D::Crack, D::Pebbles,
                  D::Rune,  D::CrackB, D::Book,   D::Candle, D::Chain, D::Cup};
        s.large = {LD::Emblem, LD::Puddle};
        all.push_back(s);
    }
    {
        Style s = base("TILES_DW", 0x1006);
        s.floor = Floor::Ashland, s.ground = {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT},
        s.groundDark = c::BLACK;
        s.groundAccent = c::PLUM;
        s.path = Path::Trail, s.pathRamp = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.pathEdge = c::VALHALLA;
        s.pathTrim = c::VALHALLA;
        s.wall = Mass::Crystal, s.wallTop = {c::LOULOU, c::CLAIRVOYANT, c::PLUM};
        s.wallFace = {c::BLACK, c::VALHALLA, c::DEEP_KOAMARU}, s.wallDark = c::BLACK;
        s.accent = {c::CLAIRVOYANT, c::PLUM, c::WHITE};
        // This top is the ground ramp shifted one step lighter: LOULOU, CLAIRVOYANT, PLUM over
        // VALHALLA, LOULOU, CLAIRVOYANT. It equals the top of the crystal walls as well, so crags
        // and crystals are separated by pattern and by the last colour of the face.
        s.cliff = Mass::Rock, s.cliffTop = {c::LOULOU, c::CLAIRVOYANT, c::PLUM};
        s.cliffFace = {c::BLACK, c::VALHALLA, c::LOULOU}, s.cliffDark = c::BLACK;
        s.bareRock = true; // lit violet crags over the near-black ash
        // The poison has the same ramp as the wall and cliff tops, so colour alone does not mark
        // it as liquid. The WHITE glint is the one tone that those surfaces lack.
        s.liquid = Liquid::Poison, s.liquidRamp = {c::LOULOU, c::CLAIRVOYANT, c::PLUM};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::BLACK, c::VALHALLA, c::DEEP_KOAMARU}, s.pitDark = c::BLACK;
        // The devil's house uses this very ramp with stoneBridge true. The colours do not decide
        // between planks and stone, so the flag has to be set correctly even when the ramp looks
        // obvious.
        s.bridge = {c::VALHALLA, c::LOULOU, c::OILED_CEDAR}, s.stoneBridge = false;
        s.crown = Crown::Thorns, s.crownRamp = {c::BLACK, c::VALHALLA, c::LOULOU},
        s.crownGlint = c::CLAIRVOYANT;
        s.frame = {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT};
        s.deco = {D::Moss,  D::Shard,  D::Rune,  D::Ash,   D::Pebbles, D::Stone,
                  D::Crack, D::Rubble, D::Bones, D::Skull, D::Twigs,   D::Ash};
        s.large = {LD::Puddle, LD::Scorch};
        all.push_back(s);
    }
    {
        Style s = base("TILES_HOUSE_01", 0x1007);
        s.floor = Floor::Planks, s.ground = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.groundDark = c::LOULOU;
        s.groundAccent = c::STINGER;
        s.path = Path::Carpet, s.pathRamp = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::ROYAL_BLUE},
        s.pathEdge = c::VALHALLA;
        s.pathTrim = c::PANCHO;
        // A house wall is dark on top and light on its face: timber tones from LOULOU to ROPE
        // above plaster from TWINE to WHITE. The crown beams repeat the ramp of the wall top, so
        // that roof timber and wall timber match.
        s.wall = Mass::Plaster, s.wallTop = {c::LOULOU, c::OILED_CEDAR, c::ROPE};
        s.wallFace = {c::TWINE, c::PANCHO, c::WHITE}, s.wallDark = c::LOULOU;
        s.accent = {c::VENICE_BLUE, c::CORNFLOWER, c::LIGHT_STEEL};
        s.cliff = Mass::Blocks, s.cliffTop = {c::DIM_GRAY, c::TOPAZ, c::HEATHER};
        s.cliffFace = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ}, s.cliffDark = c::OPAL;
        s.liquid = Liquid::Water, s.liquidRamp = {c::VENICE_BLUE, c::ROYAL_BLUE, c::CORNFLOWER};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.pitDark = c::VALHALLA;
        s.bridge = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.stoneBridge = false;
        s.crown = Crown::Beams, s.crownRamp = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.crownGlint = c::TOPAZ;
        s.frame = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        s.deco = {D::Straw, D::Web,   D::Candle, D::Book,  D::Crack, D::CrackB,
                  D::Cup,   D::Straw, D::Leaves, D::Twigs, D::Book,  D::Cup};
        s.large = {LD::Rug, LD::Emblem};
        all.push_back(s);
    }
    // The house set holds one band of the whole layout per kind of house, stacked in region order (see
    // tiles::HOUSE_BANDS): the levels of a house add its band's offset to every index. Band 0 above is the
    // timber hall of the forest and the meadows.
    {
        Style s = base("TILES_HOUSE_01", 0x1017); // desert: mud brick and fired-clay tiles
        // From here each block adds one more band to the house sheet. This one lands at index 1,
        // so its tiles start SHEET_H pixels down. The position comes from the push order alone;
        // neither the seed nor the comment beside it has a say.
        s.floor = Floor::Tiles, s.ground = {c::ROPE, c::TAHITI_GOLD, c::TWINE}, s.groundDark = c::OILED_CEDAR;
        s.groundAccent = c::VENICE_BLUE;
        s.path = Path::Mosaic, s.pathRamp = {c::VENICE_BLUE, c::ELF_GREEN, c::VIKING},
        s.pathEdge = c::OILED_CEDAR;
        s.pathTrim = c::PANCHO;
        s.wall = Mass::Blocks, s.wallTop = {c::STINGER, c::TWINE, c::PANCHO};
        s.wallFace = {c::ROPE, c::TWINE, c::PANCHO}, s.wallDark = c::OILED_CEDAR;
        s.accent = {c::VENICE_BLUE, c::ELF_GREEN, c::VIKING};
        // Wall and cliff are both Blocks with equal tops, so their faces have to differ: ROPE,
        // TWINE, PANCHO for the wall against the darker OILED_CEDAR, ROPE, STINGER for the cliff.
        s.cliff = Mass::Blocks, s.cliffTop = {c::STINGER, c::TWINE, c::PANCHO};
        s.cliffFace = {c::OILED_CEDAR, c::ROPE, c::STINGER}, s.cliffDark = c::LOULOU;
        s.liquid = Liquid::Water, s.liquidRamp = {c::VENICE_BLUE, c::ELF_GREEN, c::VIKING};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::LOULOU, c::OILED_CEDAR, c::ROPE}, s.pitDark = c::VALHALLA;
        s.bridge = {c::OILED_CEDAR, c::ROPE, c::TWINE}, s.stoneBridge = false;
        s.crown = Crown::Beams, s.crownRamp = {c::OILED_CEDAR, c::ROPE, c::STINGER}, s.crownGlint = c::TWINE;
        s.frame = {c::ROPE, c::TWINE, c::PANCHO};
        s.deco = {D::Sand, D::Web,  D::Candle,  D::Cup,   D::Crack, D::CrackB,
                  D::Cup,  D::Sand, D::Pebbles, D::Straw, D::Book,  D::Candle};
        s.large = {LD::Rug, LD::Emblem};
        all.push_back(s);
    }
    {
        Style s = base("TILES_HOUSE_01", 0x1027); // snow: a stone lodge with a slate floor
        // Floor pattern, ground ramp, groundDark and wall face are the same as in the castle band.
        // The two halls are told apart by the wall pattern, the carpet, the crown and the ground
        // accent, so take care not to even those out.
        s.floor = Floor::Flagstones, s.ground = {c::DIM_GRAY, c::TOPAZ, c::HEATHER},
        s.groundDark = c::SMOKEY_ASH;
        s.groundAccent = c::LIGHT_STEEL;
        // The carpet reds are those of TILES_07 and of the devil's house. The plain TWINE trim is
        // what keeps this one homely, where those two have gold.
        s.path = Path::Carpet, s.pathRamp = {c::LOULOU, c::BROWN, c::MANDY}, s.pathEdge = c::VALHALLA;
        s.pathTrim = c::TWINE;
        s.wall = Mass::Bricks, s.wallTop = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY};
        s.wallFace = {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL}, s.wallDark = c::DEEP_KOAMARU;
        s.accent = {c::VENICE_BLUE, c::CORNFLOWER, c::LIGHT_STEEL};
        s.cliff = Mass::Blocks, s.cliffTop = {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL};
        s.cliffFace = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ}, s.cliffDark = c::OPAL;
        s.liquid = Liquid::Ice, s.liquidRamp = {c::VENICE_BLUE, c::CORNFLOWER, c::LIGHT_STEEL};
        s.liquidGlint = c::WHITE;
        s.pitWall = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.pitDark = c::VALHALLA;
        s.bridge = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ}, s.stoneBridge = true;
        s.crown = Crown::Beams, s.crownRamp = {c::VALHALLA, c::OPAL, c::SMOKEY_ASH},
        s.crownGlint = c::LIGHT_STEEL;
        s.frame = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        s.deco = {D::Straw, D::Web,   D::Candle,  D::Book,  D::Crack, D::CrackB,
                  D::Cup,   D::Straw, D::Pebbles, D::Twigs, D::Book,  D::Candle};
        s.large = {LD::Rug, LD::Emblem};
        all.push_back(s);
    }
    {
        Style s = base("TILES_HOUSE_01", 0x1037); // highlands: a croft of field stone under turf
        s.floor = Floor::Cobbles, s.ground = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ}, s.groundDark = c::OPAL;
        s.groundAccent = c::RAIN_FOREST;
        s.path = Path::Carpet, s.pathRamp = {c::DELL, c::ELF_GREEN, c::RAIN_FOREST}, s.pathEdge = c::OPAL;
        s.pathTrim = c::TWINE;
        // Both masses are Rock in this band, so the green top over a grey face is what marks a
        // house wall. The cliff stays grey throughout, with its face one step darker than the
        // wall's.
        s.wall = Mass::Rock, s.wallTop = {c::VERDIGRIS, c::DELL, c::RAIN_FOREST};
        s.wallFace = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ}, s.wallDark = c::OPAL;
        s.accent = {c::DELL, c::RAIN_FOREST, c::TWINE};
        s.cliff = Mass::Rock, s.cliffTop = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ};
        s.cliffFace = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.cliffDark = c::VALHALLA;
        s.liquid = Liquid::Water, s.liquidRamp = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::CORNFLOWER};
        s.liquidGlint = c::LIGHT_STEEL;
        s.pitWall = {c::VALHALLA, c::OPAL, c::SMOKEY_ASH}, s.pitDark = c::BLACK;
        s.bridge = {c::OILED_CEDAR, c::ROPE, c::STINGER}, s.stoneBridge = false;
        s.crown = Crown::Beams, s.crownRamp = {c::VALHALLA, c::OILED_CEDAR, c::ROPE}, s.crownGlint = c::TWINE;
        s.frame = {c::OILED_CEDAR, c::ROPE, c::TWINE};
        s.deco = {D::Straw,   D::Moss,  D::Web,   D::Candle, D::Crack, D::CrackB,
                  D::Pebbles, D::Twigs, D::Straw, D::Cup,    D::Book,  D::Candle};
        s.large = {LD::Rug, LD::Puddle};
        all.push_back(s);
    }
    {
        // Band 4 carries seed 0x1057 and band 5 after it 0x1047, so the seeds do not follow the
        // band order. Sorting these blocks by seed would swap the castle and the devil's house in
        // the sheet, and levels that add a band offset would draw the wrong hall.
        Style s = base("TILES_HOUSE_01", 0x1057); // the castle: a guard hall of dressed stone
        s.floor = Floor::Flagstones, s.ground = {c::DIM_GRAY, c::TOPAZ, c::HEATHER},
        s.groundDark = c::SMOKEY_ASH;
        s.groundAccent = c::DEEP_KOAMARU;
        s.path = Path::Carpet, s.pathRamp = {c::DEEP_KOAMARU, c::ROYAL_BLUE, c::CORNFLOWER},
        s.pathEdge = c::VALHALLA;
        s.pathTrim = c::GOLDEN_FIZZ;
        s.wall = Mass::Blocks, s.wallTop = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ};
        s.wallFace = {c::TOPAZ, c::HEATHER, c::LIGHT_STEEL}, s.wallDark = c::OPAL;
        s.accent = {c::DEEP_KOAMARU, c::ROYAL_BLUE, c::GOLDEN_FIZZ};
        s.cliff = Mass::Bricks, s.cliffTop = {c::SMOKEY_ASH, c::DIM_GRAY, c::TOPAZ};
        s.cliffFace = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY}, s.cliffDark = c::VALHALLA;
        s.liquid = Liquid::Water, s.liquidRamp = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::ROYAL_BLUE};
        s.liquidGlint = c::CORNFLOWER;
        s.pitWall = {c::VALHALLA, c::OPAL, c::SMOKEY_ASH}, s.pitDark = c::BLACK;
        s.bridge = {c::SMOKEY_ASH, c::TOPAZ, c::HEATHER}, s.stoneBridge = true;
        s.crown = Crown::Vault, s.crownRamp = {c::OPAL, c::SMOKEY_ASH, c::DIM_GRAY},
        s.crownGlint = c::GOLDEN_FIZZ;
        s.frame = {c::DIM_GRAY, c::TOPAZ, c::HEATHER};
        s.deco = {D::Chain,   D::Web,    D::Candle, D::Book,   D::Crack, D::CrackB,
                  D::Pebbles, D::Rubble, D::Cup,    D::Candle, D::Rune,  D::Chain};
        s.large = {LD::Emblem, LD::Rug};
        all.push_back(s);
    }
    {
        Style s = base("TILES_HOUSE_01", 0x1047); // the devil's house: a hall of black and blood
        // The checker pattern comes from TILES_07, but ground ramp, groundDark and ground accent
        // are those of TILES_06. The blood below has that theme's ramp and glint too, which ties
        // this house to both dungeons.
        s.floor = Floor::Checker, s.ground = {c::VALHALLA, c::LOULOU, c::CLAIRVOYANT},
        s.groundDark = c::BLACK;
        s.groundAccent = c::BROWN;
        s.path = Path::Carpet, s.pathRamp = {c::LOULOU, c::BROWN, c::MANDY}, s.pathEdge = c::BLACK;
        s.pathTrim = c::GOLDEN_FIZZ;
        // The top runs from BLACK to LOULOU and the face from LOULOU to PLUM, so the two meet at a
        // shared colour. The face is the brighter part, the reverse of most dungeon walls above.
        s.wall = Mass::Blocks, s.wallTop = {c::BLACK, c::VALHALLA, c::LOULOU};
        s.wallFace = {c::LOULOU, c::CLAIRVOYANT, c::PLUM}, s.wallDark = c::BLACK;
        s.accent = {c::BROWN, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        s.cliff = Mass::Crystal, s.cliffTop = {c::LOULOU, c::CLAIRVOYANT, c::PLUM};
        s.cliffFace = {c::VALHALLA, c::LOULOU, c::BROWN}, s.cliffDark = c::BLACK;
        s.liquid = Liquid::Blood, s.liquidRamp = {c::LOULOU, c::BROWN, c::MANDY};
        s.liquidGlint = c::PLUM;
        s.pitWall = {c::BLACK, c::VALHALLA, c::LOULOU}, s.pitDark = c::BLACK;
        s.bridge = {c::VALHALLA, c::LOULOU, c::OILED_CEDAR}, s.stoneBridge = true;
        s.crown = Crown::Vault, s.crownRamp = {c::BLACK, c::VALHALLA, c::LOULOU}, s.crownGlint = c::BROWN;
        s.frame = {c::STINGER, c::TAHITI_GOLD, c::GOLDEN_FIZZ};
        s.deco = {D::Candle, D::Rune,   D::Skull, D::Chain, D::Crack, D::CrackB,
                  D::Bones,  D::Candle, D::Book,  D::Cup,   D::Rune,  D::Shard};
        s.large = {LD::Emblem, LD::Rug};
        all.push_back(s);
    }
    // The bands of the house end up as indices 0 to 5. A new kind of house belongs after the
    // devil's block: placing it earlier would shift every later band by SHEET_H and break the
    // offsets that levels add.
    return all;
}

// A name with several styles is one sheet of their bands, stacked in order.
void tileSets() {
    // One inner vector per sheet, holding its bands from top to bottom. With the list above this
    // gives fifteen groups: fourteen with a single style and the last with six.
    std::vector<std::vector<Style>> sets;
    // The temporary vector from styles() lives until the loop ends, so the reference is valid in
    // each pass. It is gone afterwards, which is why the groups store copies.
    for (const Style& s : styles()) {
        // Only the group added last is compared, so a name is joined only with its direct
        // neighbours. If another theme stood between two house blocks, there would be two groups
        // and two addImage calls under one name. The empty() test must come first, because back()
        // on an empty vector is undefined; front() is fine, as a new group gets its first style at
        // once.
        if (sets.empty() || sets.back().front().name != s.name) sets.emplace_back();
        sets.back().push_back(s);
    }
    // The lambda captures bands by value. sets is a local of this function, so a captured
    // reference would dangle if the painter were called after the return. Nothing is painted here:
    // paintSheet() runs only when the registered callable is invoked.
    for (const auto& bands : sets)
        art::addImage(bands.front().name, [bands] {
            // The sheet is as wide as one layout and as tall as its bands together: SHEET_H for a
            // single style, 6 * SHEET_H for the houses. The cast turns the unsigned count into an
            // int before the multiplication.
            Raster sheet(tiles::SHEET_W, tiles::SHEET_H * int(bands.size()));
            // Each band is painted as a complete sheet and copied to y = b * SHEET_H, so band 0
            // starts at 0 and the castle, band 4, at 4 * SHEET_H. A tile keeps its column in every
            // band, and its row moves by whole sheet heights.
            for (std::size_t b = 0; b < bands.size(); ++b)
                sheet.blit(paintSheet(bands[b]), 0, int(b) * tiles::SHEET_H);
            return sheet;
        });
}

} // namespace

// Stands outside the unnamed namespace but inside tileart, where tileSets is still found by its
// plain name. The function itself has internal linkage, so other source files cannot call it
// directly.
ART_FAMILY(tileSets);

} // namespace tileart
