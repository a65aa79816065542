/*
 * Copies the hero's statistics from PlayerStats into text columns drawn at a fixed place on the
 * screen. The constructor fills every text, so the first draw is complete; after that, update
 * refreshes the main rows each time and the passive list at intervals. A view-only sheet goes when
 * the shared lifeIco::open flag is off or another sheet is present. The other kind saves on
 * construction and, on a mouse release, empties the scene and starts the saved level.
 */
#include "GUI/CharacterSheet.h"

#include <charconv>
#include <cmath>

#include "GUI/ScreenFixed.h"
#include "GUI/SmallFont.h"
#include "GUI/inventory/lifeIco.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/saveGame.h"

namespace {

using P = PlayerStats;

// The order must match the array in setRows, which also colours indices 4 and 5 as the two armour
// rows.
constexpr const char* kLabels[CharacterSheet::rows] = {
    "Damage",   "Off Damage", "Stam",         "Health",       "Armor", "Magic Resist",
    "Strength", "Dexterity",  "Constitution", "Intelligence", "Spirit"};

struct Passive {
    const char* label;
    // A function rather than a number, so that each rebuild of the list reads the statistic as it
    // is then.
    double (*value)();
};
// clang-format off
const Passive kPassives[] = {
    {"Run Speed",        [] { return P::runSpeed; }},
    {"Block",            [] { return double(P::block); }},
    {"Dodge",            [] { return double(P::dodge); }},
    {"Parry",            [] { return double(P::parry); }},
    {"Phase",            [] { return double(P::phase); }},
    {"Crit",             [] { return double(P::crit); }},
    {"SuperCrit",        [] { return double(P::superCrit); }},
    {"Cleave",           [] { return double(P::cleave); }},
    {"SuperCleave",      [] { return double(P::superCleave); }},
    {"Chop",             [] { return double(P::chop); }},
    {"DeathStrike",      [] { return double(P::deathStrike); }},
    {"Stun",             [] { return double(P::stun); }},
    {"Magic Proc",       [] { return double(P::proc); }},
    {"Super Magic Proc", [] { return double(P::superProc); }},
    {"Extra Damage",     [] { return P::damageItem; }},
    {"Life Steal",       [] { return double(P::lifeSteal); }},
    {"Regeneration",     [] { return double(P::regen); }},
    {"Smite",            [] { return double(P::holy); }},
    {"Super Smite",      [] { return double(P::superSmite); }},
    {"Buff",             [] { return double(P::buff); }},
    {"Berserk",          [] { return double(P::berserk); }},
};
// clang-format on

std::shared_ptr<engine::Text> halfText(std::uint32_t colour) {
    auto t = std::make_shared<engine::Text>("");
    // Rows stand 6 px apart: the small face's five rows leave each row's outline a row of its own.
    t->setFont(smallFont());
    t->scale = 0.5;
    t->setOutline(0, 5);
    t->setTextColor(colour);
    return t;
}

} // namespace

std::string CharacterSheet::number(double v) {
    // NaN and the infinities are handled first, because to_chars would spell them in its own way.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0"; // never "-0"
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating null, so the string is cut at the returned end. 13.0 gives
    // "13" and 13.5 gives "13.5".
    return std::string(buf, r.ptr);
}

CharacterSheet::CharacterSheet(bool viewOnly) : viewOnly(viewOnly) {
    // Making a sheet that is not view-only therefore writes a save, even if the sheet never enters
    // a scene.
    if (!viewOnly) saveGame::save();
    setType("list");
    setLayer(drawLayer);
    setHitbox(64, 13, 0, 0);
    pictures = std::make_shared<engine::GraphicList>();
    for (int i = 0; i < rows; ++i) {
        values[i] = halfText(Global::colorGold);
        labels[i] = halfText(0xFFFFFF);
        labels[i]->setText(kLabels[i]);
        // Rows 6 px apart, and a gap of 12 between the derived values and the attributes.
        const double y = 6.0 * i + (i >= 6 ? 6 : 0);
        // Row 5 stands at 30, row 6 at 42 and the last row at 66.
        values[i]->y = labels[i]->y = y;
        labels[i]->x = 24;
        pictures->add(values[i]);
        pictures->add(labels[i]);
    }
    // Each passive column is one text of many lines; a value and its label stay level because both
    // texts get the same line breaks.
    passiveValues = halfText(Global::colorGold);
    passiveLabels = halfText(0xFFFFFF);
    passiveValues->x = 92;
    passiveLabels->x = 106;
    pictures->add(passiveValues);
    pictures->add(passiveLabels);
    graphic = pictures;
    setRows();
    updatePassives();
    // At its spot from the start: a scene's entities are drawn once before their first update.
    screenY_ = Global::alignY - 118;
}

void CharacterSheet::render(engine::Canvas& target) {
    screenfixed::draw(target, graphic.get(), screenX_, screenY_);
}

void CharacterSheet::setRows() {
    // While the buff is on, both armour rows show 75 in place of the stored statistics, which are
    // left unchanged here.
    const bool buffed = P::buffArmor;
    const double shown[rows] = {P::finalDamage,   P::oFinalDamage,          P::maxStam,
                                P::maxHealth,     buffed ? 75.0 : P::armor, buffed ? 75.0 : P::magicArmor,
                                double(P::str),   double(P::dex),           double(P::con),
                                double(P::intel), double(P::spirit)};
    for (int i = 0; i < rows; ++i) values[i]->setText(number(shown[i]));
    values[4]->setTextColor(buffed ? Global::orange : 0x7F7F7F);
    values[5]->setTextColor(buffed ? Global::orange : Global::purple);
}

void CharacterSheet::updatePassives() {
    std::string v, l;
    for (const Passive& p : kPassives) {
        const double value = p.value();
        // Written as a negation so that NaN is skipped along with zero and negative values.
        if (!(value > 0)) continue;
        // The break goes before every entry but the first; a trailing one could add an empty line
        // to the height that placePassives measures.
        if (!l.empty()) {
            v += '\n';
            l += '\n';
        }
        v += number(value);
        l += p.label;
    }
    passiveValues->setText(v);
    passiveLabels->setText(l);
    // Has to follow the two setText calls, since the position depends on the new text's height.
    placePassives();
}

void CharacterSheet::placePassives() {
    // Aligned by the last line, which ends 76 px below the top, so a longer list grows upward.
    const double bottom = 76;
    // A list 30 px tall starts at 46; one taller than 76 starts above the sheet's top. An empty
    // list counts as having no height.
    passiveValues->y = passiveLabels->y =
        bottom - (passiveLabels->text().empty() ? 0 : passiveLabels->scaledHeight());
}

void CharacterSheet::update() {
    screenY_ = Global::alignY - 118;
    screenfixed::follow(*this, screenX_, screenY_);

    // Falls from 1 to below 0 in about twenty updates, so a changed passive can show that much
    // later than a changed main row.
    passiveTimer -= 0.05;
    if (passiveTimer < 0) {
        passiveTimer = 1;
        updatePassives();
    }
    // The count includes this sheet, so more than one means another is there, of either kind.
    if (viewOnly && scene() && scene()->classCount<CharacterSheet>() > 1) {
        scene()->remove(this);
        return;
    }
    setRows();
    if (!viewOnly && engine::input().mouseReleased()) {
        // Takes a copy of the name before the scene is emptied; an unset name becomes an empty
        // text.
        const std::string level = P::savedLevelName.value_or("");
        engine::log::info("CharacterSheet: the rest ends; reloading \"", level, "\"");
        // This sheet is among the entities removed, so the method returns right after starting the
        // new scene.
        if (engine::Scene* s = scene()) s->removeAll();
        // Nothing sets the invader's name, so the new scene has no user name.
        scenes::play(level, "");
        return;
    }
    if (viewOnly && !lifeIco::open && scene()) scene()->remove(this);
}
