#include "character/EquipmentSheets.h"

#include <algorithm>
#include <vector>

namespace equipment {

namespace {

struct Row {
    std::string_view id;
    Sheet sheet;
};

std::optional<Sheet> lookup(const std::vector<Row>& rows, std::string_view id) {
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.id == id; });
    if (it == rows.end()) return std::nullopt;
    return it->sheet;
}

// clang-format off
const std::vector<Row>& helmRows() {
    static const std::vector<Row> rows = {
        {"", {Assets::HELM_01, 15, 14}},
    };
    return rows;
}
const std::vector<Row>& chestRows() {
    static const std::vector<Row> rows = {
        {"", {Assets::CHEST_01, 17, 11}},
    };
    return rows;
}
const std::vector<Row>& bootsRows() {
    static const std::vector<Row> rows = {
        {"", {Assets::BOOTS_01, 15, 9}},
    };
    return rows;
}
// clang-format on

} // namespace

Sheet defaultSheet(Layer layer) {
    switch (layer) {
    case Layer::helm:
        return {Assets::HELM_01, 15, 14};
    case Layer::chest:
        return {Assets::CHEST_01, 17, 9};
    case Layer::cape:
        return {Assets::CAPE_01, 17, 19};
    case Layer::capeSide:
        return {Assets::CAPESIDE_01, 15, 14};
    case Layer::boots:
        return {Assets::BOOTS_01, 15, 9};
    case Layer::plume:
        return {Assets::PLUME_01, 10, 10};
    case Layer::weapon_01:
        return {Assets::SWORD_01, 0, 0};
    case Layer::weapon_02:
        return {Assets::SHIELD_01, 12, 12};
    case Layer::arrow:
        return {Assets::ARROW, 16, 16};
    case Layer::arrows:
        return {Assets::ARROWS_01, 16, 16};
    case Layer::magicBolt:
        return {Assets::MAGICBOLT_01, 8, 8};
    case Layer::shadow:
        return {Assets::SHADOW_01, 13, 10};
    }
    return {Assets::HELM_01, 15, 14};
}

std::optional<Sheet> helm(std::string_view id) {
    return lookup(helmRows(), id);
}
std::optional<Sheet> spinHelm(std::string_view id) {
    return lookup(helmRows(), id);
}
std::optional<Sheet> chest(std::string_view id) {
    return lookup(chestRows(), id);
}
std::optional<Sheet> spinChest(std::string_view id) {
    return lookup(chestRows(), id);
}
std::optional<Sheet> boots(std::string_view id) {
    return lookup(bootsRows(), id);
}

Sheet unlistedMainHand() {
    return {Assets::SWORD_01, 9, 15};
}

} // namespace equipment
