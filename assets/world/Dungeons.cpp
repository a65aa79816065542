// The seven dungeon layout families and the two towers.
//
// Every dungeon entry starts one of the families by the run's path, and every family is drawn with
// whichever theme is current, so no floor may count on a theme: the boss arena fits every boss and the
// guards are rolled from the theme's own table. A family is a chain of floors l0N_01 .. l0N_NN with the
// boss on the last; `links` says how floor k joins floor k+1 ('e' across an edge, 's' by stairs), and
// every join is walked both ways.
#include "Plan.h"

namespace world::plan {
namespace {

// The common order of a family of `n` floors: the upper rooms with the first key, the rest floor on 07,
// the middle ring with the pit field over floor 11, the lower ring of pits and chasms, the boss key three
// floors above the boss.
std::vector<FloorNote> chain(int n) {
    std::vector<FloorNote> r = {
        {1, Role::Hall},   {2, Role::Rooms},     {3, Role::KeyRoom}, {4, Role::KeyDoor},
        {5, Role::Plates}, {6, Role::Secret},    {7, Role::Rest},    {8, Role::Rooms},
        {9, Role::Latch},  {10, Role::PitField}, {11, Role::Under},  {12, Role::Treasure},
    };
    const Role lower[] = {Role::Chasm, Role::Pits, Role::Under, Role::Treasure,
                          Role::Chasm, Role::Pits, Role::Under};
    int k = 13;
    for (int i = 0; k <= n - 4; ++i, ++k) r.push_back({k, lower[i % 7]});
    r.push_back({n - 3, Role::BossKey});
    r.push_back({n - 2, Role::Descent});
    r.push_back({n - 1, Role::Ante});
    r.push_back({n, Role::Boss});
    return r;
}

std::vector<FloorNote> with(std::vector<FloorNote> r, int floor, Role role) {
    for (auto& f : r)
        if (f.floor == floor) f.role = role;
    return r;
}

} // namespace

const std::vector<Family>& families() {
    static const std::vector<Family> f = {
        // l01: long halls; the boss key waits in a vault beside floor 17, guarded by a necromancer
        {1,
         20,
         "halls",
         with(chain(20), 17, Role::Rooms),
         "seessesessesessesss",
         {{"l01_boss", "l01_17", Role::Vault, "bosskey"}},
         {"sword_02", "bow_02", "shield_03", "helm_05", "chest_05", "boots_05"},
         "soulcollector"},
        // l02: many small cells
        {2,
         20,
         "cells",
         chain(20),
         "seesesssesesseseses",
         {},
         {"sword_03", "staff_03", "spear_03", "shield_04", "helm_05_a", "boots_08"},
         "skeletonking"},
        // l03: crypt rooms round a central hall
        {3,
         20,
         "crypt",
         chain(20),
         "seessessssesessesss",
         {},
         {"blade_03", "great_axe_03", "bow_04", "shield_04", "helm_05_b", "chest_08"},
         "firenobglob"},
        // l04: caves
        {4,
         22,
         "caves",
         chain(22),
         "seesessesesessesesess",
         {},
         {"sword_04", "staff_04", "bow_05", "shield_05", "helm_08", "chest_09_a"},
         "leontocephaline"},
        // l05: a maze of corridors
        {5,
         22,
         "maze",
         chain(22),
         "seessessesesseseesess",
         {},
         {"sword_05", "bow_05", "shield_05", "chest_09_b", "boots_09_b", "helm_08"},
         "soulcollector"},
        // l06: crossing halls, and a west wing off floor 02
        {6,
         23,
         "cross",
         chain(23),
         "seessesesessesessesess",
         {{"l06_02b", "l06_02", Role::Wing, "plates"},
          {"l06_02c", "l06_02b", Role::Wing, "chest"},
          {"l06_02d", "l06_02c", Role::Wing, "stats"}},
         {"sword_06", "bow_06", "shield_06", "chest_09_c", "boots_09_c", "chest_10"},
         "skeletonking"},
        // l07: a church: naves and aisles
        {7,
         23,
         "nave",
         chain(23),
         "seesessesesessessesess",
         {},
         {"sword_07", "bow_07", "shield_07", "chest_10_a", "boots_10_a", "chest_10_b"},
         "firenobglob"},
    };
    return f;
}

const std::vector<Tower>& towers() {
    static const std::vector<Tower> t = {
        {"level_ep_f1_", 15, "ow_e14z", "fiendboss", "tower"},
        {"level_ep_f2_", 6, "ow_h06d", "ghostblobboss", "crypt"},
    };
    return t;
}

} // namespace world::plan
