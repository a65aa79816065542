#include "enemies/level_01/HumanoidGear.h"

#include <algorithm>

namespace humanoidgear {
namespace {

using W = WeaponClass;

// clang-format off
// name, helm, chest, boots, main hand, off hand, cape, mini-boss, line, role
const std::vector<Outfit> kOutfits = {
    {"Knight", "helm_01", "chest_01", "boots_01",
     {"great_sword_01", "great_axe_01", "sword_01", "axe_01", "hammer_01"}, {"shield_01", "axe_01"}, "cape_01",
     false, "", ""},
    {"Blue Knight", "helm_04", "chest_04", "boots_04",
     {"sword_02", "axe_02", "great_sword_02", "hammer_02", "spear_02", "great_sword_02"}, {"shield_02"}, "cape_02",
     false, "", ""},
    {"Gold Knight", "helm_05", "chest_05", "boots_05",
     {"sword_03", "axe_03", "great_sword_03", "great_axe_03", "spear_03", "great_sword_03"}, {"shield_03"}, "cape_03",
     false, "", ""},
    {"Castle Knight", "helm_06", "chest_06", "boots_06",
     {"sword_01_a", "axe_01_a", "great_sword_01_a"}, {"shield_01_a"}, "cape_06", false, "", ""},
    {"Mech Notor", "helm_07_c", "chest_07_c", "boots_07_c", {"dagger_04"}, {"dagger_04"}, "cape_04_c",
     true, "I found you...", ""},
    {"Blood Mask", "helm_09_c", "chest_09_c", "boots_09_c", {"great_axe_06"}, {""}, "cape_06_c",
     true, "I eat...", ""},
    {"Warlock", "helm_07", "chest_07", "boots_07", {"sword_04"}, {"shield_04"}, "cape_04", false, "", ""},
    {"Wanderer", "helm_08", "chest_08", "boots_08", {"dagger_03"}, {"dagger_03"}, "cape_05", false, "", ""},
    {"Thief", "helm_01_a", "chest_01_a", "boots_01_a", {"dagger_01"}, {"dagger_01"}, "", false, "", ""},
    {"Beggar", "helm_01_b", "chest_01_b", "boots_01_b",
     {"sword_01", "axe_01", "hammer_01", "spear_01"}, {"shield_01", "sword_01"}, "", false, "", ""},
    {"Master Beggar", "helm_10_a", "chest_10_a", "boots_10_a", {"dagger_01"}, {"dagger_01"}, "cape_08",
     false, "", ""},
    {"Scout", "helm_01_a", "chest_01_a", "boots_01_a", {"bow_01"}, {""}, "cape_01", false, "", "Scout"},
    {"Master Scout", "helm_09_a", "chest_09_a", "boots_09_a", {"bow_06"}, {""}, "cape_06", false, "", "Scout"},
    {"Mage", "helm_03", "chest_03", "boots_03", {"staff_01"}, {"book_01"}, "cape_02", false, "", "Mage"},
};

// Helm, chest and boots by the tier part of the identifier: the sheet is one tier up.
struct Body {
    std::string_view tier;
    Cut helm, chest, boots;
};
const Body kBody[] = {
    {"",     {"HELM_01", 15, 15},   {"CHEST_01", 17, 12},   {"BOOTS_01", 15, 9}},
    {"01",   {"HELM_02", 15, 14},   {"CHEST_02", 17, 11},   {"BOOTS_02", 15, 9}},
    {"01_a", {"HELM_02_a", 15, 15}, {"CHEST_02_a", 17, 13}, {"BOOTS_02_a", 15, 9}},
    {"01_b", {"HELM_02_b", 15, 15}, {"CHEST_02_b", 17, 11}, {"BOOTS_02_b", 15, 9}},
    {"03",   {"HELM_04", 19, 18},   {"CHEST_04", 17, 12},   {"BOOTS_04", 15, 9}},
    {"04",   {"HELM_05", 15, 14},   {"CHEST_05", 17, 11},   {"BOOTS_05", 15, 9}},
    {"05",   {"HELM_06", 15, 15},   {"CHEST_06", 17, 12},   {"BOOTS_06", 15, 9}},
    {"06",   {"HELM_07", 15, 18},   {"CHEST_07", 17, 12},   {"BOOTS_07", 15, 9}},
    {"07",   {"HELM_08", 15, 14},   {"CHEST_08", 17, 12},   {"BOOTS_08", 15, 9}},
    {"07_c", {"HELM_08_c", 19, 23}, {"CHEST_08_c", 17, 12}, {"BOOTS_08_c", 15, 9}},
    {"08",   {"HELM_09", 15, 15},   {"CHEST_09", 17, 14},   {"BOOTS_09", 15, 9}},
    {"09_a", {"HELM_10_a", 15, 15}, {"CHEST_10_a", 17, 14}, {"BOOTS_10_a", 15, 9}},
    {"09_c", {"HELM_10_c", 13, 14}, {"CHEST_10_c", 17, 14}, {"BOOTS_10_c", 15, 9}},
    {"10_a", {"HELM_11_a", 15, 15}, {"CHEST_11_a", 17, 14}, {"BOOTS_11_a", 15, 9}},
};

struct WeaponRow {
    std::string_view id;
    Weapon weapon;
};
// "axe_06" and "bow_04" show the sheets of "axe_03" and "bow_03".
constexpr Weapon arm(Cut cut, W cls = W::other) {
    return {cut, cls, "", ""};
}
const WeaponRow kWeapons[] = {
    {"sword_01", arm({"SWORD_01", 9, 15})},         {"sword_01_a", arm({"SWORD_01_a", 9, 17})},
    {"sword_02", arm({"SWORD_02", 9, 17})},         {"sword_03", arm({"SWORD_03", 9, 18})},
    {"sword_04", arm({"SWORD_04", 9, 18})},         {"sword_06", arm({"SWORD_06", 11, 20})},
    {"hammer_01", arm({"HAMMER_01", 9, 14})},       {"hammer_02", arm({"HAMMER_02", 10, 15})},
    {"hammer_03", arm({"HAMMER_03", 11, 15})},
    {"axe_01", arm({"AXE_01", 13, 15})},            {"axe_01_a", arm({"AXE_01_a", 17, 16})},
    {"axe_02", arm({"AXE_02", 14, 16})},            {"axe_03", arm({"AXE_03", 14, 16})},
    {"axe_06", arm({"AXE_03", 16, 16})},
    {"spear_01", arm({"SPEAR_01", 9, 26}, W::spear)}, {"spear_02", arm({"SPEAR_02", 9, 27}, W::spear)},
    {"spear_03", arm({"SPEAR_03", 11, 28}, W::spear)},
    {"blade_01", arm({"BLADE_01", 20, 26}, W::twoHanded)}, {"blade_02", arm({"BLADE_02", 20, 26}, W::twoHanded)},
    {"blade_03", arm({"BLADE_03", 20, 26}, W::twoHanded)}, {"blade_04", arm({"BLADE_04", 20, 26}, W::twoHanded)},
    {"blade_05", arm({"BLADE_05", 20, 26}, W::twoHanded)},
    {"great_sword_01", arm({"GREAT_SWORD_01", 20, 26}, W::twoHanded)},
    {"great_sword_01_a", arm({"GREAT_SWORD_01_a", 20, 26}, W::twoHanded)},
    {"great_sword_02", arm({"GREAT_SWORD_02", 20, 26}, W::twoHanded)},
    {"great_sword_03", arm({"GREAT_SWORD_03", 20, 26}, W::twoHanded)},
    {"great_axe_01", arm({"GREAT_AXE_01", 20, 26}, W::twoHanded)},
    {"great_axe_02", arm({"GREAT_AXE_02", 20, 26}, W::twoHanded)},
    {"great_axe_03", arm({"GREAT_AXE_03", 20, 26}, W::twoHanded)},
    {"great_axe_06", arm({"GREAT_AXE_06", 20, 26}, W::twoHanded)},
    {"staff_01", {{"STAFF_01", 6, 25}, W::staff, "MAGICBOLT_01", "magic"}},
    {"staff_02", {{"STAFF_02", 8, 26}, W::staff, "MAGICBOLT_02", "ice"}},
    {"staff_03", {{"STAFF_03", 10, 27}, W::staff, "MAGICBOLT_03", "fire"}},
    {"bow_01", arm({"BOW_01", 9, 19}, W::bow)},     {"bow_02", arm({"BOW_02", 9, 19}, W::bow)},
    {"bow_03", arm({"BOW_03", 9, 19}, W::bow)},     {"bow_04", arm({"BOW_03", 9, 19}, W::bow)},
    {"bow_06", arm({"BOW_06", 9, 19}, W::bow)},
    {"dagger_01", arm({"DAGGER_01", 7, 12}, W::dagger)}, {"dagger_02", arm({"DAGGER_02", 7, 13}, W::dagger)},
    {"dagger_03", arm({"DAGGER_03", 7, 14}, W::dagger)}, {"dagger_04", arm({"DAGGER_04", 7, 14}, W::dagger)},
};

struct OffHandRow {
    std::string_view id;
    Cut cut;
};
const OffHandRow kOffHands[] = {
    {"shield_01", {"SHIELD_01", 12, 12}}, {"shield_01_a", {"SHIELD_01_a", 12, 13}},
    {"shield_02", {"SHIELD_02", 12, 14}}, {"shield_03", {"SHIELD_03", 12, 15}},
    {"shield_04", {"SHIELD_04", 12, 14}}, {"book_01", {"BOOK_01", 16, 16}},
    {"book_02", {"BOOK_02", 16, 16}},     {"book_03", {"BOOK_03", 16, 16}},
};
constexpr Cut kBasicShield{"SHIELD_01", 12, 12};

struct CapeRow {
    std::string_view id;
    Cape cape;
};
const CapeRow kCapes[] = {
    {"cape_01", {{"CAPE_01", 17, 16}, {"CAPESIDE_01", 15, 14}}},
    {"cape_02", {{"CAPE_02", 17, 16}, {"CAPESIDE_02", 15, 14}}},
    {"cape_03", {{"CAPE_03", 17, 16}, {"CAPESIDE_03", 15, 14}}},
    {"cape_04", {{"CAPE_04", 17, 16}, {"CAPESIDE_04", 15, 14}}},
    {"cape_04_c", {{"CAPE_04_c", 17, 16}, {"CAPESIDE_04_c", 15, 14}}},
    {"cape_05", {{"CAPE_05", 17, 16}, {"CAPESIDE_05", 15, 14}}},
    {"cape_06", {{"CAPE_06", 17, 16}, {"CAPESIDE_06", 15, 14}}},
    {"cape_06_c", {{"CAPE_06_c", 17, 16}, {"CAPESIDE_06_c", 15, 14}}},
    {"cape_07", {{"CAPE_07", 17, 16}, {"CAPESIDE_07", 15, 14}}},
    {"cape_08", {{"CAPE_08", 17, 16}, {"CAPESIDE_08", 15, 14}}},
};
// clang-format on

// The tier part of "kind_07_c" after the kind word: "07_c"; "" for the empty slot.
const Body& body(std::string_view id, std::string_view kind) {
    std::string_view tier;
    if (id.size() > kind.size() && id.substr(0, kind.size()) == kind && id[kind.size()] == '_')
        tier = id.substr(kind.size() + 1);
    for (const Body& b : kBody)
        if (b.tier == tier) return b;
    return kBody[0];
}

} // namespace

const Outfit* outfit(std::string_view name) {
    const auto it =
        std::find_if(kOutfits.begin(), kOutfits.end(), [&](const Outfit& o) { return o.name == name; });
    return it == kOutfits.end() ? nullptr : &*it;
}

const std::vector<Outfit>& outfits() {
    return kOutfits;
}

Cut helm(std::string_view id) {
    return body(id, "helm").helm;
}
Cut chest(std::string_view id) {
    return body(id, "chest").chest;
}
Cut boots(std::string_view id) {
    return body(id, "boots").boots;
}

const Weapon* mainHand(std::string_view id) {
    for (const WeaponRow& r : kWeapons)
        if (r.id == id) return &r.weapon;
    return nullptr;
}

Cut offHand(std::string_view id) {
    for (const OffHandRow& r : kOffHands)
        if (r.id == id) return r.cut;
    return kBasicShield;
}

std::optional<Cape> cape(std::string_view id) {
    for (const CapeRow& r : kCapes)
        if (r.id == id) return r.cape;
    return std::nullopt;
}

const char* className(WeaponClass cls) {
    switch (cls) {
    case W::spear:
        return "spear";
    case W::twoHanded:
        return "two-handed";
    case W::staff:
        return "staff";
    case W::bow:
        return "bow";
    case W::dagger:
        return "dagger";
    case W::other:
        break;
    }
    return "other";
}

} // namespace humanoidgear
