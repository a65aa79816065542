// The overworld: four regions on a 16 x 8 grid of areas, and the levels beyond its edges.
//
// Edit here to move a dungeon mouth, a start area or a village, to wall off two neighbours or to join
// two regions; the generator draws the terrain to fit (docs/world.md).
#include <stdexcept>

#include "Plan.h"

namespace world::plan {

// Row h is the top of the mini-map, row a the bottom; the columns are the areas' numbers 01..16.
//   F Grief Forest   D The Lost Desert   S Endless War (snow)   H The Highlands
const std::vector<std::string> overworldMap = {
    // 0000000001111111
    // 1234567890123456
    "HHHHHHHHHHHHHHHH", // h
    "HHHHHHHHHHHHHHHH", // g
    "HHHHHHHHHHHHHHHH", // f
    "FFFFFFFDDDDDSSSS", // e
    "FFFFFFFDDDDDSSSS", // d
    "FFFFFFFDDDDDSSSS", // c
    "FFFFFFFDDDDDSSSS", // b
    "FFFFFFFDDDDDSSSS", // a
};

// The dark world mirrors the overworld's lower five rows and one more: row f first, columns 01..11.
const std::vector<std::string> darkWorldMap = {
    "WWWWWWWWWWW", // f
    "WWWWWWWWWWW", // e
    "WWWWWWWWWWW", // d
    "WWWWWWWWWWW", // c
    "WWWWWWWWWWW", // b
    "WWWWWWWWWWW", // a
};

const std::vector<Region>& regions() {
    static const std::vector<Region> r = {
        {'F', "Grief Forest", "TILES_OW", Guardian::Spirit, 1, {2, 3, 4}, "forest"},
        {'D', "The Lost Desert", "TILES_OW3", Guardian::SandGhost, 3, {0, 1}, "desert"},
        {'S', "Endless War", "TILES_OW2", Guardian::IceKnight, 2, {5}, "snow"},
        {'H', "The Highlands", "TILES_OW4", Guardian::None, 4, {}, "highlands"},
        {'W', "Dark World", "TILES_DW", Guardian::BlackGhost, 6, {}, "dark"},
        // the extra areas' looks
        {'C', "", "TILES_04_A", Guardian::None, 4, {}, "cave"},
        {'K', "", "TILES_OW4", Guardian::None, 4, {}, "castle"},
        {'X', "", "TILES_DW", Guardian::None, 6, {}, "demon"},
        {'P', "", "TILES_OW4", Guardian::None, 6, {}, "highlands"}, // the climb to the gate
        {'M', "", "TILES_OW", Guardian::None, 1, {2, 3}, "meadow"},
        {'G', "", "TILES_OW", Guardian::None, 1, {3, 4}, "forest"}, // the graveyard
        {'N', "", "TILES_OW2", Guardian::None, 2, {5}, "snow"},     // the eastern pass
    };
    return r;
}

const Region& region(char code) {
    for (const auto& r : regions())
        if (r.code == code) return r;
    throw std::logic_error(std::string("no region ") + code);
}

const std::vector<std::pair<std::string, std::string>>& crossings() {
    static const std::vector<std::pair<std::string, std::string>> c = {
        // forest and desert
        {"ow_a07", "ow_a08"},
        {"ow_c07", "ow_c08"},
        {"ow_e07", "ow_e08"},
        // desert and snow
        {"ow_b12", "ow_b13"},
        {"ow_d12", "ow_d13"},
        // the three passes up into the highlands
        {"ow_e03", "ow_f03"},
        {"ow_e09", "ow_f09"},
        {"ow_e14", "ow_f14"},
    };
    return c;
}

const std::vector<std::pair<std::string, std::string>>& walls() {
    static const std::vector<std::pair<std::string, std::string>> w = {
        // a dungeon mouth fills the top of these areas
        {"ow_c07", "ow_d07"},
        {"ow_b14", "ow_c14"},
        {"ow_f14", "ow_g14"},
        {"ow_g15", "ow_h15"},
        {"ow_d11", "ow_e11"},
        // the forest's river valley: the west bank joins the east only by the fords below
        {"ow_b02", "ow_b03"},
        {"ow_c02", "ow_c03"},
        {"ow_d02", "ow_d03"},
        // dunes split the desert's north
        {"ow_e10", "ow_e11"},
        {"ow_d09", "ow_d10"},
        // the snow's frozen ridge
        {"ow_b15", "ow_b16"},
        {"ow_c15", "ow_c16"},
        // the highland escarpments
        {"ow_f05", "ow_g05"},
        {"ow_f06", "ow_g06"},
        {"ow_f07", "ow_g07"},
        {"ow_f11", "ow_g11"},
        {"ow_f12", "ow_g12"},
        {"ow_g02", "ow_h02"},
        {"ow_g08", "ow_h08"},
        {"ow_g13", "ow_h13"},
        // the dark world's mouth fills the top of its area
        {"dw_a01", "dw_b01"},
        // the gate to the dark world
        {"dw_b09", "dw_c09"},
        {"dw_c08", "dw_c09"},
        {"dw_c10", "dw_c09"},
        {"dw_d09", "dw_c09"},
    };
    return w;
}

const std::vector<Area>& areas() {
    static const std::vector<Area> a = {
        // the four start areas: a village each
        {.name = "ow_d04", .start = true, .campfire = true, .note = "forest village, three houses"},
        {.name = "ow_a09", .start = true, .campfire = true, .note = "desert oasis, two houses"},
        {.name = "ow_a12", .start = true, .campfire = true, .note = "desert camp, two houses"},
        {.name = "ow_d15", .start = true, .campfire = true, .note = "snow village, three houses"},
        // dungeon mouths: each starts its dungeon theme and closes when its boss is dead
        {.name = "ow_c07", .campfire = true, .entry = "TILES_01", .note = "Grief Dungeon"},
        {.name = "ow_e05", .campfire = true, .entry = "TILES_02", .note = "Tomb of Souls"},
        {.name = "ow_b14", .campfire = true, .entry = "TILES_03", .note = "Fortress of Frost"},
        {.name = "ow_f14", .campfire = true, .entry = "TILES_04", .note = "The Snake Pit"},
        {.name = "ow_g15", .campfire = true, .entry = "TILES_05", .note = "The Ancient Depths"},
        {.name = "ow_h04", .campfire = true, .entry = "TILES_07", .note = "Black Church"},
        // where the shortcuts out of each dungeon lead
        {.name = "ow_e09", .calm = true, .campfire = true, .wayOut = "TILES_01"},
        {.name = "ow_e01", .calm = true, .campfire = true, .wayOut = "TILES_02"},
        {.name = "ow_a16", .calm = true, .campfire = true, .wayOut = "TILES_03"},
        {.name = "ow_h13", .calm = true, .campfire = true, .wayOut = "TILES_04"},
        {.name = "ow_h09", .calm = true, .campfire = true, .wayOut = "TILES_05"},
        {.name = "ow_h05", .calm = true, .campfire = true, .wayOut = "TILES_07", .note = "foot of the climb"},
        // the mouth down into the dark world
        {.name = "ow_d11", .campfire = true, .mouth = "dark"},
        // the desert hub: the ghost who gives the soul, stairs to the shrine of statues
        {.name = "ow_c09", .calm = true, .holds = {"wife"}, .note = "hub"},
        // free chests off the beaten track
        {.name = "ow_a03", .chest = true},
        {.name = "ow_e07", .chest = true},
        {.name = "ow_b11", .chest = true},
        {.name = "ow_e13", .chest = true},
        {.name = "ow_g03", .chest = true},
        {.name = "ow_g12", .chest = true},
        {.name = "ow_f16", .chest = true},
        // the dark world
        {.name = "dw_d11", .campfire = true, .wayOut = "TILES_06", .note = "stairs up to ow_d11"},
        {.name = "dw_a01", .entry = "TILES_06", .note = "Demonic Oubliette"},
        {.name = "dw_c09", .holds = {"demiurge"}, .note = "sealed: Demiurge"},
        {.name = "dw_f01", .note = "stairs to the shrine"},
    };
    return a;
}

const std::vector<Extra>& extras() {
    static const std::vector<Extra> e = {
        {"ow_a1", 'G', "graveyard", 256, 256, {"wifegrave"}, "beyond ow_a01: the wife's grave"},
        {"ow_c16b", 'N', "pass"},
        {"ow_c16c", 'N', "pass"},
        {"ow_c16d", 'N', "pass"},
        {"ow_c16e", 'N', "pass"},
        {"ow_c16f", 'N', "pass"},
        {"ow_c16g", 'N', "pass"},
        {"ow_c16h", 'N', "pass"},
        {"ow_c16i", 'N', "pass", 256, 256, {"gollum", "chest", "stats"}, "the Ice Gollum's lair"},
        {"ow_d14b",
         'C',
         "camp",
         256,
         256,
         {"merchant", "campfire"},
         "merchant camp in a cave under ow_d14",
         "Deep in this cave even the bats pay me. Look around, take your time, hero.",
         {"helm_05", "chest_05", "boots_05", "bow_03", "staff_03", "shield_03"}},
        {"ow_e14x", 'C', "cave"},
        {"ow_e14y", 'C', "cave", 256, 256, {"key"}, "the key"},
        {"ow_e14z", 'C', "cave", 256, 256, {"keydoor"}, "the key door, stairs to the tower"},
        {"ow_f14b",
         'H',
         "courtyard",
         256,
         256,
         {"blacksmith", "campfire"},
         "blacksmith, two houses",
         "My forge is hot, but the snake pit is hotter. Come back when you need steel."},
        {"ow_h05b", 'P', "climb", 256, 256, {"campfire"}, "the devil's house"},
        {"ow_h05c", 'P', "climb"},
        {"ow_h05d", 'P', "climb"},
        {"ow_h05e", 'P', "climb"},
        {"ow_demon_01", 'X', "gate", 256, 384, {"campfire"}},
        {"ow_demon_02", 'X', "gate", 256, 384},
        {"ow_demon_03", 'X', "gate", 256, 384, {"stargate"}, "the star gate"},
        {"ow_h06b", 'K', "valley", 256, 256, {"castleknight"}, "castle gate, a house"},
        {"ow_h06c", 'K', "valley", 256, 256, {"castleknight"}},
        {"ow_h06d", 'K', "valley", 256, 256, {"castleknight"}, "stairs to the crypt"},
        {"ow_wife_01", 'M', "final", 256, 256, {"campfire", "newgame"}, "the end of the cycle"},
        {"dw_sr",
         'W',
         "shrine",
         256,
         256,
         {"devil", "stats", "chest3"},
         "the devil's shrine",
         "So you found my little shrine. Pray at the stones, and pay for the chest."},
    };
    return e;
}

const std::vector<Link>& links() {
    static const std::vector<Link> l = {
        {"ow_a01", "ow_a1", Via::Edge, 'l'},
        {"ow_c16", "ow_c16b", Via::Edge, 'r'},
        {"ow_c16b", "ow_c16c", Via::Edge, 'r'},
        {"ow_c16c", "ow_c16d", Via::Edge, 'r'},
        {"ow_c16d", "ow_c16e", Via::Edge, 'r'},
        {"ow_c16e", "ow_c16f", Via::Edge, 'r'},
        {"ow_c16f", "ow_c16g", Via::Edge, 'r'},
        {"ow_c16g", "ow_c16h", Via::Edge, 'r'},
        {"ow_c16h", "ow_c16i", Via::Edge, 'r'},
        {"ow_d14", "ow_d14b", Via::Stairs},
        {"ow_e14", "ow_e14x", Via::Stairs},
        {"ow_e14x", "ow_e14y", Via::Edge, 'r'},
        {"ow_e14y", "ow_e14z", Via::Edge, 'u'},
        {"ow_e14z", "level_ep_f1_01", Via::Stairs},
        {"ow_f14", "ow_f14b", Via::Stairs},
        {"ow_h05", "ow_h05b", Via::Edge, 'u'},
        {"ow_h05b", "ow_h05c", Via::Edge, 'u'},
        {"ow_h05c", "ow_h05d", Via::Edge, 'r'},
        {"ow_h05d", "ow_h05e", Via::Edge, 'u'},
        {"ow_h05e", "ow_demon_01", Via::Edge, 'u'},
        {"ow_demon_01", "ow_demon_02", Via::Stairs},
        {"ow_demon_02", "ow_demon_03", Via::Stairs},
        {"ow_demon_03", "dw_c09", Via::Stairs},
        {"ow_h06", "ow_h06b", Via::Edge, 'u'},
        {"ow_h06b", "ow_h06c", Via::Edge, 'l'},
        {"ow_h06c", "ow_h06d", Via::Edge, 'u'},
        {"ow_h06d", "level_ep_f2_01", Via::Stairs},
        {"ow_d11", "dw_d11", Via::Stairs},
        {"ow_c09", "statue", Via::Stairs},
        {"dw_c09", "ow_wife_01", Via::Stairs},
        {"dw_f01", "dw_sr", Via::Stairs},
    };
    return l;
}

} // namespace world::plan
