// Houses, their characters and their shops.
//
// A new character carries nothing and no black coins: the first merchant of each start village keeps the
// free sword, which the game shows only until it has been taken once (anywhere) and before the first boss
// falls; every other ware has a price.
//
// A house is entered through the door in its host area's facade and left by its bottom edge. Every house
// holds something that keeps wandering enemies out (a character, a shrine or a chest). Shop chests sell
// the catalogue item they name, at its price; the shops grow with the region's danger. Lines are at most
// 78 characters with a space among the 22nd to 26th and the 42nd to 52nd characters, so the dialogue box
// breaks them into three lines.
#include "Plan.h"

namespace world::plan {

const std::vector<House>& houses() {
    static const std::vector<House> h = {
        // ow_d04, the forest village
        {"house_01",
         "ow_d04",
         "merchant",
         "Welcome, traveller. A blade and some armour will keep the forest spirits off.",
         {"sword_01_z", "sword_01", "axe_01", "bow_01", "shield_01", "helm_01"}},
        {"house_02", "ow_d04", "buda", "", {"rune_str", "rune_dex", "rune_int", "rune_spi", "rune_hp"}},
        {"house_03",
         "ow_d04",
         "deer",
         "This forest was quiet once. Now spirits walk among the trees every night.",
         {},
         0,
         true},
        // the forest
        {"house_04",
         "ow_b03",
         "merchant",
         "Fine goods for the road. The spirits of the forest fear good steel, friend.",
         {"helm_01_a", "chest_01_a", "boots_01_a", "helm_01_b", "chest_01_b", "boots_01_b"}},
        {"house_05", "ow_e03", "", "", {}, 4},
        {"house_06",
         "ow_c05",
         "merchant",
         "Fine goods for the road. The spirits of the forest fear good steel, friend.",
         {"spear_01", "dagger_01", "hammer_01", "staff_01", "cape_02", "chest_01"}},
        {"house_07",
         "ow_a05",
         "deer",
         "Past the grave, beyond the trees, the dead wife waits for her lost soul...",
         {},
         0,
         true},
        // ow_a09, the desert oasis
        {"house_08",
         "ow_a09",
         "merchant",
         "The desert takes the weak one. Buy well, and keep away from the sand ghosts.",
         {"sword_01_z", "sword_02", "bow_02", "shield_03", "helm_05", "boots_05"}},
        {"house_09",
         "ow_a09",
         "deer",
         "Rest by the fire a while. The road is long and the dark goes on forever.",
         {},
         0,
         true},
        // ow_a12, the desert camp
        {"house_10",
         "ow_a12",
         "merchant",
         "Sand in my boots again. Still, these wares are the best you will find here.",
         {"sword_01_z", "sword_03", "spear_03", "blade_03", "great_axe_03", "chest_05"}},
        {"house_11", "ow_a12", "", "", {}, 0, true, true},
        // the desert
        {"house_12",
         "ow_c11",
         "merchant",
         "Sand in my boots again. Still, these wares are the best you will find here.",
         {"sword_04", "sword_04_a", "shield_04", "staff_04", "bow_04", "helm_05_a"}},
        {"house_13", "ow_e11", "", "", {}, 3},
        {"house_14", "ow_b10", "deer",
         "Rest by the fire a while. The road is long and the dark goes on forever."},
        // ow_d15, the snow village
        {"house_15",
         "ow_d15",
         "merchant",
         "Cold hands, warm coin. These blades were forged for the endless war up here.",
         {"sword_01_z", "sword_05", "shield_05", "helm_08", "chest_08", "boots_08"}},
        {"house_16",
         "ow_d15",
         "deer",
         "The snow never melts up here. The ice knights still fight a war long lost.",
         {},
         0,
         true},
        {"house_17", "ow_d15", "", "", {}, 0, false, true},
        // the snow
        {"house_18",
         "ow_b15",
         "merchant",
         "Cold hands, warm coin. These blades were forged for the endless war up here.",
         {"sword_06", "bow_06", "shield_06", "helm_05_b", "chest_09_a", "boots_09_a"}},
        {"house_19", "ow_e16", "deer",
         "The snow never melts up here. The ice knights still fight a war long lost."},
        {"house_20", "ow_a14", "", "", {}, 0, false, true},
        // the courtyard beside the snake pit
        {"house_21",
         "ow_f14b",
         "merchant",
         "From the highlands, then? You will want something stronger than that blade.",
         {"sword_07", "bow_07", "shield_07", "chest_10", "boots_10", "chest_10_a"}},
        {"house_22", "ow_f14b", "", "", {}, 0, false, true},
        // the highlands
        {"house_23",
         "ow_h06b",
         "merchant",
         "Beyond the castle lies a crypt. Those who go down need the very best armour.",
         {"sword_08", "bow_08", "shield_08", "chest_11", "boots_11", "chest_10_b"}},
        {"house_24",
         "ow_g10",
         "deer",
         "Rest by the fire a while. The road is long and the dark goes on forever.",
         {},
         0,
         true},
        {"house_25",
         "ow_f03",
         "merchant",
         "From the highlands, then? You will want something stronger than that blade.",
         {"chest_09_b", "boots_09_b", "chest_09_c", "boots_09_c", "boots_10_a", "boots_10_b"}},
        {"house_26", "ow_h05b", "devil",
         "Souls, gold, it is all the same to me. Take what you can carry, mortal."},
    };
    return h;
}

} // namespace world::plan
