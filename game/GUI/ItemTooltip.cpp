/*
 * Turns an item into a few short text lines and stacks them over four background boxes. lines()
 * does the choosing without touching any graphic, set() puts the result into the texts, and
 * layout() measures those texts to place them and size the boxes. The order is therefore set(),
 * then layout(), then again both whenever the item changes. The graphics start hidden and are
 * shared with the owner's list through addBoxes() and addTexts(), so later changes here show there
 * without adding them again.
 */
#include "GUI/ItemTooltip.h"

#include <algorithm>

#include "GUI/SmallFont.h"
#include "scripts/Global.h"

namespace {

using Field = std::int32_t ItemStats::*;

struct Label {
    Field field;
    std::string_view text;
};

// Order A: the first line's order.
constexpr Label kOrderA[] = {
    {&ItemStats::damage, "Damage"},
    {&ItemStats::armor, "Armor"},
    {&ItemStats::magicArmor, "M.Armor"},
    {&ItemStats::runSpeed, "Run Speed"},
    {&ItemStats::str, "Str"},
    {&ItemStats::dex, "Dex"},
    {&ItemStats::hp, "Hp"},
    {&ItemStats::intell, "Int"},
    {&ItemStats::spi, "Spi"},
    {&ItemStats::block, "Block"},
    {&ItemStats::dodge, "Dodge"},
    {&ItemStats::parry, "Parry"},
    {&ItemStats::phase, "Phase"},
    {&ItemStats::superCrit, "Super Crit"},
    {&ItemStats::crit, "Crit"},
    {&ItemStats::superCleave, "Super Cleave"},
    {&ItemStats::cleave, "Cleave"},
    {&ItemStats::chop, "Chop"},
    {&ItemStats::stun, "Stun"},
    {&ItemStats::superProc, "Super Proc"},
    {&ItemStats::proc, "Proc"},
    {&ItemStats::deathStrike, "Death Strike"},
    {&ItemStats::lifeSteal, "Life Steal"},
    {&ItemStats::regen, "Regen"},
    {&ItemStats::damageItem, "Extra Damage"},
    {&ItemStats::berserk, "Berserk"},
    {&ItemStats::superSmite, "Super Smite"},
    {&ItemStats::holy, "Smite"},
    {&ItemStats::buff, "Buff"},
};

// Order B: order A without the damage, magic armour before armour.
const std::array<Label, 28>& orderB() {
    // Built once, on first use. The 28 is the length of kOrderA less its first row: a row added
    // there needs this size raised too, or the copy runs past the end of the array.
    static const std::array<Label, 28> b = [] {
        std::array<Label, 28> out{};
        std::copy(std::begin(kOrderA) + 1, std::end(kOrderA), out.begin());
        std::swap(out[0], out[1]);
        return out;
    }();
    return b;
}

std::string line(const ItemStats& s, const Label& l) {
    return "+" + std::to_string(s.*l.field) + " " + std::string(l.text);
}

// A plain substring test, so a shown "+3 Super Crit" also keeps out "Crit", and "+4 M.Armor" keeps
// out "Armor". It works one way only: "+3 Crit" does not keep out "Super Crit".
bool occurs(std::string_view label, const std::string& text) {
    return text.find(label) != std::string::npos;
}

constexpr std::uint32_t kOutline = 0x292929;

std::shared_ptr<engine::Text> makeText() {
    auto t = std::make_shared<engine::Text>();
    // The lines stand 7 px apart: the small face leaves their outlines a row between them.
    t->setFont(smallFont());
    t->scale = 0.5;
    t->setOutline(kOutline, 5);
    t->visible = false;
    return t;
}

// One pixel square, so the scale that sizeBox sets is the size in pixels. The colour itself is
// made opaque; see-through boxes get that from alpha alone.
std::shared_ptr<engine::Image> makeBox(std::uint32_t rgb, double alpha) {
    auto b = engine::Image::createRect(1, 1, 0xFF000000u | rgb);
    b->alpha = alpha;
    b->visible = false;
    return b;
}

// A text as drawn: its box and the outline around it, which is what the boxes behind it follow.
double drawnWidth(const engine::Text& t) {
    return t.scaledWidth() + 2;
}
double drawnHeight(const engine::Text& t) {
    return t.scaledHeight() + 2;
}

// A negative size is cut to 0, since a negative scale would not mean an empty box.
void sizeBox(engine::Image& box, double left, double top, double w, double h) {
    box.x = left;
    box.y = top;
    box.scaleX = std::max(0.0, w);
    box.scaleY = std::max(0.0, h);
}

} // namespace

std::array<std::string, 3> ItemTooltip::statLines(const ItemStats& s, int& count) {
    std::array<std::string, 3> out{};
    // The first line takes the first positive stat of order A and keeps it; zero and negative
    // stats are never shown.
    for (const Label& l : kOrderA)
        if (out[0].empty() && s.*l.field > 0) out[0] = line(s, l);
    // Here each match overwrites the one before, so the last positive stat of order B wins. With
    // damage 5, armor 3, str 2 and crit 4 the lines are "+5 Damage", "+4 Crit" and "+2 Str".
    if (!out[0].empty())
        for (const Label& l : orderB())
            if (s.*l.field > 0 && !occurs(l.text, out[0])) out[1] = line(s, l);
    if (!out[1].empty())
        for (const Label& l : orderB())
            if (s.*l.field > 0 && !occurs(l.text, out[0]) && !occurs(l.text, out[1])) out[2] = line(s, l);
    // Lines fill from the top, so count is also the index of the first blank one, which layout()
    // relies on.
    count = 0;
    for (std::string& text : out) {
        if (text.empty())
            text = " ";
        else
            ++count;
    }
    return out;
}

// The match is exact and in lower case; whatever else comes in gives the single blank that
// layout() takes to mean no scale line.
std::string ItemTooltip::scaleLine(std::string_view t) {
    if (t == "str") return "*Str";
    if (t == "dex") return "*Dex";
    if (t == "strdex") return "*Str *Dex";
    if (t == "int") return "*Int";
    if (t == "spi") return "*Spi";
    return " ";
}

ItemTooltip::Lines ItemTooltip::lines(const GeneratedItem& item, LevelMode mode) {
    Lines l;
    const std::int32_t level = mode == LevelMode::RuneAsOne && item.itemType == "rune" ? 1 : item.level;
    l.level = itemList::levelText(level);
    // An item that costs nothing keeps its level text and the default white.
    if (mode == LevelMode::Price && item.cost > 0) {
        l.level = std::to_string(item.cost) + " Black Coins";
        l.levelColor = Global::colorHalfGold;
    }
    l.name = item.displayName();
    l.stats = statLines(item.stats, l.statCount);
    l.scale = scaleLine(item.scaleType);
    return l;
}

ItemTooltip::ItemTooltip()
    : outerBox(makeBox(0x000000, 1)), levelBox(makeBox(0x000000, 0.5)), statBox(makeBox(kOutline, 0.5)),
      nameBox(makeBox(0xFFFFFF, 0.5)), levelText(makeText()), nameText(makeText()),
      scaleText(makeText()), statText{makeText(), makeText(), makeText()} {
    scaleText->setTextColor(Global::colorGrey);
    for (auto& t : statText) t->setTextColor(Global::colorGold);
    // Every text of the tooltip stands on the outer box.
    outerBox->face = engine::gfx::Rect{0, 0, 1, 1};
}

void ItemTooltip::set(const GeneratedItem& item, LevelMode mode, std::uint32_t nameColor) {
    set(lines(item, mode), nameColor);
}

void ItemTooltip::set(const Lines& l, std::uint32_t nameColor) {
    // Kept because layout() needs the stat count and the scale text after the strings have gone
    // into the graphics.
    lines_ = l;
    levelText->setText(l.level);
    levelText->setTextColor(l.levelColor);
    nameText->setText(l.name);
    nameText->setTextColor(nameColor);
    for (std::size_t i = 0; i < statText.size(); ++i) statText[i]->setText(l.stats[i]);
    scaleText->setText(l.scale);
    // The name box takes the name's colour, drawn as a solid picture of it.
    nameBox->setSource(engine::Image::createRect(1, 1, 0xFF000000u | nameColor)->source());
}

void ItemTooltip::layout(double cx, double scaleY) {
    const int n = lines_.statCount;
    // The last stat line 7 px above the scale line, each earlier one 7 px above the next; with no stat
    // line the empty first line stands where the scale line does.
    const double line1Y = scaleY - 7.0 * n;
    const double nameY = line1Y - 11;
    const double levelY = nameY - 10;

    nameText->x = cx - nameText->scaledWidth() / 2;
    nameText->y = nameY;
    levelText->x = cx - levelText->scaledWidth() / 2;
    levelText->y = levelY;
    // All three are placed whatever the count. Unused ones fall on or below the scale line but
    // hold only a blank. Stat and scale lines start at the name's left edge; only name and level
    // are centred.
    for (int i = 0; i < 3; ++i) {
        statText[i]->x = nameText->x;
        statText[i]->y = line1Y + 7.0 * i;
    }
    scaleText->x = nameText->x;
    scaleText->y = scaleY;

    double widest = 0;
    for (const auto* t : {&levelText, &nameText, &statText[0], &statText[1], &statText[2], &scaleText})
        widest = std::max(widest, drawnWidth(**t));
    const double W = std::max(1.0, widest) + 1;

    double statH = 0;
    // Neighbouring lines overlap by 2 px, taken off once for each join. With three lines drawn 9
    // px high that is 27 - 4 = 23, and a scale line of 9 px adds 9 - 5 = 4 more.
    if (n == 1) statH = drawnHeight(*statText[0]);
    if (n == 2) statH = drawnHeight(*statText[0]) + drawnHeight(*statText[1]) - 2;
    if (n == 3) statH = drawnHeight(*statText[0]) + drawnHeight(*statText[1]) + drawnHeight(*statText[2]) - 4;
    // With no stat line the scale line stands where line 1 would, and the stat box holds it alone.
    if (lines_.scale != " ") statH += n == 0 ? drawnHeight(*scaleText) : drawnHeight(*scaleText) - 5;

    const double levelH = drawnHeight(*levelText), nameH = drawnHeight(*nameText);
    // One pixel wider than the inner boxes on the left and right and starting one above the level
    // box, so it shows as a border around them.
    sizeBox(*outerBox, cx - (W + 2) / 2, levelY - 1, W + 2, statH + levelH + nameH + 3);
    sizeBox(*levelBox, cx - W / 2, levelY, W, levelH);
    sizeBox(*nameBox, cx - W / 2, nameY, W, nameH + 1);
    sizeBox(*statBox, cx - W / 2, line1Y, W, statH);
}

void ItemTooltip::setVisible(bool shown) {
    // The flag and the ten graphics change together here, so visible() agrees with what is drawn
    // as long as no one sets a graphic's own flag.
    visible_ = shown;
    for (auto* g : std::initializer_list<engine::Graphic*>{
             outerBox.get(), levelBox.get(), statBox.get(), nameBox.get(), levelText.get(), nameText.get(),
             statText[0].get(), statText[1].get(), statText[2].get(), scaleText.get()})
        g->visible = shown;
}

void ItemTooltip::addBoxes(engine::GraphicList& list) const {
    // The outer box is opaque black and has to go in first, or it would cover the three
    // half-transparent ones.
    list.add(outerBox);
    list.add(levelBox);
    list.add(statBox);
    list.add(nameBox);
}

void ItemTooltip::addTexts(engine::GraphicList& list) const {
    list.add(nameText);
    for (const auto& t : statText) list.add(t);
    list.add(scaleText);
    list.add(levelText);
}
