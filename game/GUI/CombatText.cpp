/*
 * Floats a short text, a flash copy and an icon away from a point. The kind is looked up in one
 * table for colour, icon, flash and motion, with fallbacks for numbers not listed. In update the
 * text leads: the icon and the flash take their scale from it, the icon its alpha too, and the
 * entity goes when the text has faded.
 */
#include "GUI/CombatText.h"

#include <algorithm>

#include "Assets.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

namespace {

// A kind's look and motion.
struct Look {
    std::int32_t kind;
    std::uint32_t colour;
    int icon;
    bool flash;
    // Marks a kind that climbs evenly: it gets no random sideways shift at the start and no drift.
    bool slowRise = false;
};

// clang-format off
constexpr Look kKinds[] = {
    {textkind::heal,      Global::colorGreen,      7, true},
    {textkind::outcome,   0xFFFFFF,                8, true},
    {textkind::foeHit,    Global::colorGrey,       8, true},
    {textkind::spare,     Global::colorGrey,       1, false},
    {textkind::holy,      0xFFFFFF,                5, true},
    {textkind::magic,     Global::colorghostBlue,  8, true},
    {textkind::cleave,    Global::orange,          8, true},
    {textkind::wound,     Global::colorLifeRed,    0, true},
    {textkind::charged,   Global::ChargePurple,    3, true},
    {textkind::lifeSteal, Global::colorGreen,      8, true},
    {textkind::chop,      Global::colorRedOrgange, 8, true},
    {textkind::ice,       Global::colorItemBlue,   8, true},
    {textkind::click,     Global::ClickPurple,     4, false},
    {textkind::stun,      Global::colorStunGold,   2, true},
    {textkind::special,   Global::colorRed,        8, true},
    {textkind::poison,    Global::colorgreenitem,  8, true},
    {textkind::gain,      Global::colorGold,       8, true, true},
    {textkind::chaos,     Global::colorBlackItems, 8, true},
};
// clang-format on

const Look* find(std::int32_t kind) {
    for (const Look& k : kKinds)
        if (k.kind == kind) return &k;
    // Null is an ordinary result, and each caller supplies its own fallback.
    return nullptr;
}

bool slowRise(std::int32_t kind) {
    const Look* k = find(kind);
    return k && k->slowRise;
}

} // namespace

std::uint32_t CombatText::colorOf(std::int32_t kind) {
    const Look* k = find(kind);
    // An unlisted number is its own colour: 0xFF8800 stays as it is, and -5 masks to 0xFFFFFB.
    // Listed numbers can't be used as colours this way.
    return k ? k->colour : static_cast<std::uint32_t>(kind) & 0xFFFFFF;
}

int CombatText::iconOf(std::int32_t kind) {
    const Look* k = find(kind);
    return k ? k->icon : 8;
}

CombatText::CombatText(int x, int y, std::string words, std::int32_t cType)
    : Entity(x, y - 16), cType(cType) {
    if (!slowRise(cType)) this->x += engine::rand(16) - 8;
    const Look* k = find(cType);
    const std::uint32_t colour = colorOf(cType);
    // Called twice with the same words, so the flash has the text's exact shape and covers it.
    auto make = [&] {
        auto t = std::make_shared<engine::Text>(words);
        t->setOutline(0x292929, 5);
        t->centerOrigin();
        t->color = colour;
        return t;
    };
    text = make();
    text->tintMode = engine::TintMode::Multiply;
    flash = make();
    flash->tintMode = engine::TintMode::Colorize;
    flash->tintAmount = 1;
    // An unlisted kind flashes too.
    flash->alpha = (!k || k->flash) ? 0.5 : 0;
    icon = std::make_shared<engine::Spritemap>(Assets::image(Assets::SMALLSTATS), 7, 7);
    icon->setFrame(iconOf(cType));
    icon->centerOrigin();
    // A quarter of the full width is half the width at the final scale of 0.5. A text 40 px wide
    // ends 10 px from its centre, which puts the icon's centre at 14, just beyond it.
    icon->x = text->width() / 4.0 + 4;
    pictures = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{text, flash, icon});
    graphic = pictures;
    driftX = engine::choose({true, false}) ? -0.1 : 0.1;
    // Stays hidden until the first update has set the scales and alphas.
    visible = false;
    setType("text");
    setLayer(drawLayer);
}

void CombatText::update() {
    visible = true;
    icon->alpha = text->alpha;
    // Settles at 1 when the text reaches 0.5, so the icon ends at its natural size.
    icon->scale = text->scale + 0.5;
    if (text->scale > 0.5) text->scale = std::max(0.5, text->scale - 0.03);
    flash->scale = text->scale;
    if (flash->alpha > 0) flash->alpha -= 0.03;
    if (slowRise(cType)) {
        y -= 0.1;
        text->alpha -= 0.005;
    } else {
        x += driftX;
        y -= ySpeed;
        // The speed starts at 0.4 and reaches about 0 after 16 updates, so the text rises, hangs
        // and then sinks. Below -0.25 the fade starts, and about ten steps of 0.1 finish it.
        ySpeed -= 0.025;
        if (ySpeed < -0.25) fading = true;
        if (fading) text->alpha -= 0.1;
    }
    if (text->alpha < 0.01 && scene()) scene()->remove(this);
}
