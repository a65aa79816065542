/*
 * Rolls an item from two JSON documents and builds its tooltip. Generate turns a kind into a
 * rarity, and that rarity's table row bounds the level and names the tiers to pick from. A kind
 * without a row, or missing data, ends the roll with a warning and leaves generated() false. The
 * tooltip is built hidden at the end of a roll and has no layout until Initialize runs; from then
 * on Update shows or hides it by overlap with a "player" entity.
 */
#include "mechanics/Items/GenericItem.h"

#include <algorithm>

#include "Assets.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Items/StatTypeEnum.h"
#include "scripts/Global.h"

namespace {

constexpr std::uint32_t kOutline = 0x292929;

std::shared_ptr<engine::Text> tooltipText(const std::string& text, std::uint32_t color) {
    auto t = std::make_shared<engine::Text>(text);
    t->scale = 0.5;
    t->setTextColor(color);
    t->setOutline(kOutline, 5);
    t->visible = false;
    return t;
}

std::shared_ptr<engine::Image> panel(std::uint32_t color, double alpha) {
    auto p = engine::Image::createRect(256, 256);
    p->color = color;
    p->alpha = alpha;
    p->visible = false;
    return p;
}

// The panel keeps its 256 by 256 picture and is only clipped to size. Fractions are cut and each
// side is held to 0..256, so a width of 80.7 shows 80 pixels.
void sizePanel(engine::Image& p, double x, double y, double w, double h) {
    p.x = x, p.y = y;
    p.setClipRect({0, 0, std::clamp(static_cast<int>(w), 0, 256), std::clamp(static_cast<int>(h), 0, 256)});
}

// The level, as a whole number where it is one.
std::string number(double v) {
    // The round trip through long long drops the fraction: 3.0 survives it and prints as "3",
    // while 2.5 does not and prints as "2.500000".
    if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
    return std::to_string(v);
}

// levelBound is the inclusive top of the level roll before Generate adds 1, so a bound of 15 gives
// final levels 1 to 16.
struct RarityRow {
    int rarity;
    std::uint32_t color;
    int levelBound;
    const char* itemTier;
    const char* prefixTier;
    const char* suffixTier; // null: no suffix
};

// Rarity 0 has no row, which is how the "special" kind ends without an item. A new value returned
// by rarityFor needs a row here, or its roll fails the same way.
constexpr RarityRow kRarities[] = {
    {7, Global::colorghostBlue, 15, "Tier07", "Tier07", "Tier07"},
    {5, Global::colorRed, 11, "Tier05", "Tier05", "Tier05"},
    {2, Global::colorItemBlue, 4, "Tier02", "Tier02", nullptr},
    {1, Global::colorGrey, 2, "Tier01", "Tier01", nullptr},
};

// A uniform entry of a tier of a document group, or null when the tier is missing or empty.
const nlohmann::json* pick(const std::shared_ptr<nlohmann::json>& doc, const char* group, const char* tier) {
    // Each key is tested before it is indexed, because operator[] on a const json object requires
    // the key to exist. The returned pointer refers into the document, so it is valid only while
    // the document lives unchanged.
    if (!doc || !doc->is_object() || !doc->contains(group)) return nullptr;
    const nlohmann::json& g = (*doc)[group];
    if (!g.is_object() || !g.contains(tier) || !g[tier].is_array() || g[tier].empty()) return nullptr;
    const nlohmann::json& list = g[tier];
    const nlohmann::json& entry = list[static_cast<std::size_t>(engine::rand(static_cast<int>(list.size())))];
    return entry.is_object() ? &entry : nullptr;
}

std::string textOf(const nlohmann::json& o, const char* key) {
    return o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}

double numberOf(const nlohmann::json& o, const char* key) {
    return o.contains(key) && o[key].is_number() ? o[key].get<double>() : 0;
}

} // namespace

ItemFromFile::ItemFromFile(const nlohmann::json& e)
    : Sprite(textOf(e, "Sprite")), Frame(static_cast<std::int32_t>(numberOf(e, "Frame"))),
      ItemName(textOf(e, "ItemName")), ItemSlot(textOf(e, "ItemSlot")), ScaleType(textOf(e, "ScaleType")) {
    if (e.contains("ItemType") && e["ItemType"].is_string()) ItemType = e["ItemType"].get<std::string>();
}

// Stats become text here, one row each such as "+5 Str"; later changes to the item's list do not
// reach the tooltip.
ItemGUI::ItemGUI(std::string name, std::uint32_t color, double level, const ItemStatList& stats)
    : color(color), framePanel(panel(0x000000, 1)), namePanel(panel(color, 0.5)),
      statsPanel(panel(kOutline, 0.5)) {
    levelText = tooltipText("Lvl " + number(level), 0xFFFFFF);
    nameText = tooltipText(name, color);
    std::string rows;
    for (const auto& [key, value] : stats) rows += "+" + number(value) + " " + key + "\n";
    statsText = tooltipText(rows, Global::colorGold);
}

// Offsets are relative to the item, with negative y above it: level at -38, name at -28, stats at
// -16. The texts are placed first because the panels take their position and size from them.
std::vector<std::shared_ptr<engine::Graphic>> ItemGUI::Initialize() {
    levelText->x = -levelText->scaledWidth() / 2;
    levelText->y = -38;
    nameText->x = -nameText->scaledWidth() / 2;
    nameText->y = levelText->y + 10;
    statsText->x = nameText->x;
    statsText->y = nameText->y + 12;

    const double w =
        std::max({levelText->scaledWidth(), nameText->scaledWidth(), statsText->scaledWidth()}) + 1;
    const double levelH = levelText->scaledHeight(), nameH = nameText->scaledHeight(),
                 statsH = statsText->scaledHeight();
    sizePanel(*framePanel, levelText->x - 1, levelText->y - 1, w + 2, levelH + nameH + statsH + 3);
    sizePanel(*namePanel, nameText->x, nameText->y, w, nameH + 1);
    sizePanel(*statsPanel, nameText->x, nameText->y + nameH + 1, w, statsH);
    initialized = true;
    // Panels come before texts so that the words are drawn over their backgrounds.
    return {framePanel, namePanel, statsPanel, levelText, nameText, statsText};
}

void ItemGUI::SetVisible(bool visible) {
    for (engine::Graphic* g :
         std::initializer_list<engine::Graphic*>{framePanel.get(), namePanel.get(), statsPanel.get(),
                                                 levelText.get(), nameText.get(), statsText.get()})
        g->visible = visible;
}

// For "boss", rolls 0 and 1 give 7, 2 gives 5 and the rest give 2. For a kind not named here, 0
// gives 7, 1 to 34 give 2 and 35 to 99 give 1, so rarity 5 comes only from the two boss kinds.
int GenericItem::rarityFor(std::string_view kind, int r) {
    if (kind == "special") return 0;
    if (kind == "boss") return r <= 1 ? 7 : r == 2 ? 5 : 2;
    if (kind == "miniboss") return r == 0 ? 7 : r == 1 ? 5 : 2;
    return r == 0 ? 7 : r <= 34 ? 2 : 1;
}

double GenericItem::stat(std::string_view name) const {
    for (const auto& [key, value] : Stats)
        if (key == name) return value;
    return 0;
}

// Equal names are summed, which keeps names unique: a prefix of Str 3 and a rolled Str 7 become
// one row, "+10 Str".
void GenericItem::addStat(const std::string& name, double value) {
    for (auto& [key, v] : Stats)
        if (key == name) {
            v += value;
            return;
        }
    Stats.emplace_back(name, value);
}

std::shared_ptr<engine::Spritemap> GenericItem::GetSpriteFromAssets(const std::string& sheet,
                                                                    std::int32_t frame) {
    static constexpr std::string_view kSheets[] = {"ICONWEAPON", "ICONSHIELD", "ICONARMOR", "ICONCAPE",
                                                   "ICONRING",   "ICONAMULET", "ICONBOOK",  "ICONRUNE"};
    // A sheet outside this list gives null instead of an image lookup, so users of Sprite have to
    // test it.
    if (std::find(std::begin(kSheets), std::end(kSheets), sheet) == std::end(kSheets)) return nullptr;
    auto s = std::make_shared<engine::Spritemap>(Assets::image(sheet), 16, 16);
    s->setFrame(frame);
    return s;
}

void GenericItem::Generate(const std::string& kind) {
    // Cleared first so that a failed roll cannot report the success of an earlier one.
    generated_ = false;
    const int rarity = rarityFor(kind, engine::rand(100));
    const RarityRow* row = nullptr;
    for (const RarityRow& r : kRarities)
        if (r.rarity == rarity) row = &r;
    if (!row) {
        engine::log::warn("WorldItem: the kind \"", kind, "\" rolls no item");
        return;
    }
    const int level = engine::rand(row->levelBound + 1);
    const nlohmann::json* entry = pick(Global::ItemList, "Items", row->itemTier);
    const nlohmann::json* prefix = pick(Global::ItemAffixList, "Prefixes", row->prefixTier);
    const nlohmann::json* suffix =
        row->suffixTier ? pick(Global::ItemAffixList, "Suffixes", row->suffixTier) : nullptr;
    // A missing suffix is an error only where the row names a suffix tier. The check stands before
    // the first field is written, so a failed roll leaves no half-built item.
    if (!entry || !prefix || (row->suffixTier && !suffix)) {
        engine::log::warn("WorldItem: the item data hold no ", row->itemTier, " to roll from");
        return;
    }
    Rarity = rarity;
    Color = row->color;
    Level = level;

    const ItemFromFile item(*entry);
    Sprite = GetSpriteFromAssets(item.Sprite, item.Frame);
    ItemSlot = ItemSlotEnum::ParseConstant(item.ItemSlot);

    Prefix = *prefix;
    Suffix = suffix ? *suffix : nlohmann::json::object();
    ItemName = textOf(Prefix, "Name") + " " + item.ItemName;
    if (suffix) ItemName += " " + textOf(Suffix, "Name");
    // Only the prefix gives its stat; the suffix gives its name alone.
    Stats.clear();
    addStat(textOf(Prefix, "Stat"), numberOf(Prefix, "Value"));

    // Must come before RandomizeStats, which adds Level to weapon damage, and before the tooltip,
    // which prints it.
    Level += 1;
    RandomizeStats();
    _ItemGUI = std::make_unique<ItemGUI>(ItemName, Color, Level, Stats);
    generated_ = true;
}

void GenericItem::RandomizeStats() {
    const auto names = StatTypeEnum::GetConstants<StatTypeEnum>();
    const int n = engine::rand(3);
    for (int i = 0; i < n && names && names->size() > 1; ++i) {
        // Adding 1 skips index 0: with 26 constants the index runs from 1 to 25. The size test in
        // the loop condition keeps the argument of rand at 1 or more.
        const StatTypeEnum* s =
            (*names)[1 + static_cast<std::size_t>(engine::rand(static_cast<int>(names->size()) - 1))];
        addStat(s->Name(), engine::rand(19) + 1);
    }
    // At Level 3 this adds 9 to 18 damage, and the next line's slot gets 7 to 11. An unknown slot
    // is null and matches neither.
    if (ItemSlot == &ItemSlotEnum::MainHand) addStat("Damage", engine::rand(10) + 6 + Level);
    if (ItemSlot == &ItemSlotEnum::MainHandOffHand) addStat("Damage", engine::rand(5) + 4 + Level);
}

void GenericItem::Update() {
    if (!_ItemGUI || !_ItemGUI->initialized) return;
    _ItemGUI->SetVisible(collide("player", x, y) != nullptr);
}
